// How a UserRights record and a row of table user_permissions map onto each other: the column of each
// flag (a column holds "Y" or "N" and carries the flag's own name) and the discount limit column, with
// the reading rules that the login's reader and the permissions dialog share. The recordset work stays
// with each of them; this holds the names, the text rules and the walk over the columns.
#pragma once

#include "core/UserRights.h"
#include "core/juxString.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

// The administrator, the one user who is not an employee: every right without a row, the password in
// table adminlogin. Compared without regard to letter case.
inline constexpr const char16_t* kAdministratorUserName = u"ADMIN";

inline constexpr const char16_t* kUserPermissionsTable = u"user_permissions";
inline constexpr const char16_t* kUserPermissionsEmployeeColumn = u"identityemployeeno";
inline constexpr const char16_t* kDiscountLimitColumn = u"DiscountLimit";

struct UserRightsColumn {
    const char16_t* column;
    int UserRights::*flag;
};

// The 23 flags in the order the login reads them (the discount limit comes between IssueDiscounts and
// ProcessSales).
inline constexpr std::array<UserRightsColumn, 23> kUserRightsColumns = {{
    {u"IsAdministrator", &UserRights::IsAdministrator},
    {u"SetupCustomers", &UserRights::SetupCustomers},
    {u"SetupEmployees", &UserRights::SetupEmployees},
    {u"SetupSuppliers", &UserRights::SetupSuppliers},
    {u"SetupTaxcodes", &UserRights::SetupTaxcodes},
    {u"OtherSetups", &UserRights::OtherSetups},
    {u"SetupCategories", &UserRights::SetupCategories},
    {u"SetupRoles", &UserRights::SetupRoles},
    {u"SetupEmployeesSchedule", &UserRights::SetupEmployeesSchedule},
    {u"SetupJobTitles", &UserRights::SetupJobTitles},
    {u"SetupProducts", &UserRights::SetupProducts},
    {u"SetupMerchantAccounts", &UserRights::SetupMerchantAccounts},
    {u"SetupAndManageBankAccounts", &UserRights::SetupAndManageBankAccounts},
    {u"ViewReports", &UserRights::ViewReports},
    {u"DeletePayments", &UserRights::DeletePayments},
    {u"IssueRefunds", &UserRights::IssueRefunds},
    {u"IssueCredits", &UserRights::IssueCredits},
    {u"CreateGiftCertificates", &UserRights::CreateGiftCertificates},
    {u"IssueDiscounts", &UserRights::IssueDiscounts},
    {u"ProcessSales", &UserRights::ProcessSales},
    {u"ProcessReturns", &UserRights::ProcessReturns},
    {u"ProcessPurchaseOrders", &UserRights::ProcessPurchaseOrders},
    {u"ProcessLayaways", &UserRights::ProcessLayaways},
}};

// 1 when the stored text is "Y" ignoring case ("Yes" and "1" refuse).
inline int RightFromColumnText(const juxString& text) {
    return text.EqualsNoCase(u"Y") ? 1 : 0;
}

// "Y" for a granted flag, "N" otherwise.
inline juxString RightToColumnText(int flag) {
    return juxString(flag != 0 ? u"Y" : u"N");
}

// The stored limit as a whole number: base 10, the fraction cut off, empty or non-numeric text 0.
inline double DiscountLimitFromColumnText(const juxString& text) {
    return static_cast<double>(text.ToInt());
}

// The limit in decimal, its fraction cut off (a limit out of the range of int is held to it).
inline juxString DiscountLimitToColumnText(double limit) {
    const double held = std::clamp(limit, static_cast<double>(std::numeric_limits<int>::min()),
                                   static_cast<double>(std::numeric_limits<int>::max()));
    return juxString::FromInt(static_cast<int>(held));
}

// The stored row through column reads: every flag by RightFromColumnText and the limit as its whole
// number, as stored (the login's rule for a 0 limit is its own).
inline void ReadUserRightsColumns(const std::function<juxString(const char16_t* column)>& read,
                                  UserRights& rights) {
    for (const UserRightsColumn& column : kUserRightsColumns) {
        rights.*column.flag = RightFromColumnText(read(column.column));
    }
    rights.DiscountLimit = DiscountLimitFromColumnText(read(kDiscountLimitColumn));
}

// The reverse: every flag "Y" or "N" and the limit as a whole number, through column writes.
inline void
WriteUserRightsColumns(const UserRights& rights,
                       const std::function<void(const char16_t* column, const juxString& text)>& write) {
    for (const UserRightsColumn& column : kUserRightsColumns) {
        write(column.column, RightToColumnText(rights.*column.flag));
    }
    write(kDiscountLimitColumn, DiscountLimitToColumnText(rights.DiscountLimit));
}
