// Reading the rights of a login.
#include "employees/records/UserPermissions.h"

#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

namespace {

void GrantEverything(UserRights& rights) {
    for (const UserRightsColumn& column : kUserRightsColumns) {
        rights.*column.flag = 1;
    }
}

} // namespace

bool LoadUserPermissions(const juxString& employeeNumber, const juxString& userName, UserRights& rights) {
    rights.Clear();
    if (userName.EqualsNoCase(kAdministratorUserName)) {
        GrantEverything(rights);
        return true;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return false;
    }
    const uint32_t id = recordset.Id();
    if (!recordset.OpenActiveRows(kUserPermissionsTable, kUserPermissionsEmployeeColumn, employeeNumber) ||
        !database->RecordsetMoveFirst(id)) {
        return true;
    }
    ReadUserRightsColumns([&recordset](const char16_t* column) { return recordset.GetFieldValue(column); },
                          rights);
    // At login a limit of 0 means no limit for a user who may give discounts.
    if (rights.DiscountLimit == 0.0 && rights.IssueDiscounts != 0) {
        rights.DiscountLimit = 100.0;
    }
    return true;
}
