// Columns and indexes of the version, setup, address and security tables.
#include "schema/SetupSecurityTables.h"

namespace {

// One row: versionno, the program version that last ran the schema procedure, as decimal text ("11.97").
constexpr juxSchemaColumn kDatabaseVersion[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"versionno", 20),
};

// One row of global settings. Opening hours are four integers per weekday (start hour, start minute,
// end hour, end minute), Monday's without a day suffix.
constexpr juxSchemaColumn kGeneralSetup[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"lookandfeel", 80),
    SchemaInteger(u"starthour", 80),
    SchemaInteger(u"startminute", 80),
    SchemaInteger(u"endhour", 80),
    SchemaInteger(u"endminute", 80),
    SchemaInteger(u"starthourTuesday", 80),
    SchemaInteger(u"startminuteTuesday", 80),
    SchemaInteger(u"endhourTuesday", 80),
    SchemaInteger(u"endminuteTuesday", 80),
    SchemaInteger(u"starthourWednesday", 80),
    SchemaInteger(u"startminuteWednesday", 80),
    SchemaInteger(u"endhourWednesday", 80),
    SchemaInteger(u"endminuteWednesday", 80),
    SchemaInteger(u"starthourThursday", 80),
    SchemaInteger(u"startminuteThursday", 80),
    SchemaInteger(u"endhourThursday", 80),
    SchemaInteger(u"endminuteThursday", 80),
    SchemaInteger(u"starthourFriday", 80),
    SchemaInteger(u"startminuteFriday", 80),
    SchemaInteger(u"endhourFriday", 80),
    SchemaInteger(u"endminuteFriday", 80),
    SchemaInteger(u"starthourSaturday", 80),
    SchemaInteger(u"startminuteSaturday", 80),
    SchemaInteger(u"endhourSaturday", 80),
    SchemaInteger(u"endminuteSaturday", 80),
    SchemaInteger(u"starthourSunday", 80),
    SchemaInteger(u"startminuteSunday", 80),
    SchemaInteger(u"endhourSunday", 80),
    SchemaInteger(u"endminuteSunday", 80),
    SchemaText(u"printsmallreceipts", 1),
    SchemaText(u"autoshipinvoices", 1),
    SchemaInteger(u"appointmentincrement", 80),
    SchemaText(u"cash_register_port", 10),
    SchemaText(u"cash_register_baudrate", 10),
    SchemaText(u"cash_register_parity", 10),
    SchemaText(u"cash_register_bitdata", 10),
    SchemaText(u"cash_register_stopbit", 10),
    SchemaInteger(u"startingcustomerno", 80),
    SchemaText(u"dateformatpart1", 10),
    SchemaText(u"dateformatpart2", 10),
    SchemaText(u"dateformatpart3", 10),
    SchemaText(u"telephoneformat", 20),
    SchemaText(u"invoicenote", 255),
    SchemaText(u"useStandardDialogs", 1),
    SchemaText(u"currencyname", 30),
    SchemaText(u"currencysymbol", 10),
    SchemaText(u"weeksPerSchedule", 2),
    SchemaText(u"allowpaymentdeletion", 1),
    SchemaText(u"employeePasswordRequired", 1),
    SchemaText(u"printerMarginsLeft", 5),
    SchemaText(u"printerMarginsTop", 5),
    SchemaText(u"printerMarginsRight", 5),
    SchemaText(u"printerMarginsBottom", 5),
    SchemaText(u"creditcardFeePercent", 20),
    SchemaText(u"creditcardApplyeFee", 1),
};

// One row per distinct address of an owner; identityaddressno from the counter "IDENTITYADDRESSNO".
// sdate is asked for a second time before addresstype, as older programs did; the column exists by
// then, so that call changes nothing.
constexpr juxSchemaColumn kAddresses[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityaddressno").Key(),
    SchemaText(u"addressowner", 1),
    SchemaInteger(u"addressownerid").Key(),
    SchemaText(u"addressname", 50),
    SchemaText(u"address", 60),
    SchemaText(u"addressLine2", 60),
    SchemaText(u"city", 35),
    SchemaText(u"state", 20),
    SchemaText(u"zipcode", 15),
    SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"sdate", 10),
    SchemaText(u"addresstype", 1),
};
constexpr juxSchemaIndex kAddressesIndexes[] = {SchemaIndex(u"addressownerid")};

// One row: the administrator's password, enciphered by the field cipher as base64 text. A text column
// of 10 holds 30 characters, the cipher text of a password of up to 16 UTF-8 bytes (24 characters).
constexpr juxSchemaColumn kAdminLogin[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"username", 10),
    SchemaText(u"userpassword", 10),
};
constexpr juxSchemaIndex kAdminLoginIndexes[] = {SchemaUniqueIndex(u"username")};

// One row per employee: each right a flag, DiscountLimit the highest discount in percent.
constexpr juxSchemaColumn kUserPermissions[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"IsAdministrator", 1),
    SchemaText(u"SetupCustomers", 1),
    SchemaText(u"SetupEmployees", 1),
    SchemaText(u"SetupSuppliers", 1),
    SchemaText(u"SetupTaxcodes", 1),
    SchemaText(u"OtherSetups", 1),
    SchemaText(u"SetupCategories", 1),
    SchemaText(u"SetupRoles", 1),
    SchemaText(u"SetupEmployeesSchedule", 1),
    SchemaText(u"SetupJobTitles", 1),
    SchemaText(u"SetupProducts", 1),
    SchemaText(u"SetupMerchantAccounts", 1),
    SchemaText(u"SetupAndManageBankAccounts", 1),
    SchemaText(u"ViewReports", 1),
    SchemaText(u"DeletePayments", 1),
    SchemaText(u"IssueRefunds", 1),
    SchemaText(u"IssueCredits", 1),
    SchemaText(u"CreateGiftCertificates", 1),
    SchemaText(u"ProcessSales", 1),
    SchemaText(u"ProcessReturns", 1),
    SchemaText(u"ProcessPurchaseOrders", 1),
    SchemaText(u"ProcessLayaways", 1),
    SchemaText(u"IssueDiscounts", 1),
    SchemaText(u"DiscountLimit", 5),
    SchemaText(u"VoidInvoices", 1),
    SchemaText(u"ChangeItemPrice", 1),
    SchemaText(u"OpenCashDrawer", 1),
};
constexpr juxSchemaIndex kUserPermissionsIndexes[] = {SchemaUniqueIndex(u"identityemployeeno")};

constexpr juxSchemaTable kTables[] = {
    {u"databaseversion", kDatabaseVersion, {}},
    {u"generalsetup", kGeneralSetup, {}},
    {u"addresses", kAddresses, kAddressesIndexes},
    {u"adminlogin", kAdminLogin, kAdminLoginIndexes},
    {u"user_permissions", kUserPermissions, kUserPermissionsIndexes},
};

} // namespace

std::span<const juxSchemaTable> SetupSecurityTables() {
    return kTables;
}
