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
    database->RecordsetAddFilterColumn(id, kUserPermissionsEmployeeColumn, u"=", employeeNumber, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    if (!database->RecordsetOpen(id, kUserPermissionsTable) || !database->RecordsetMoveFirst(id)) {
        return true;
    }
    for (const UserRightsColumn& column : kUserRightsColumns) {
        juxString text;
        database->RecordsetGetFieldValue(id, column.column, text);
        rights.*column.flag = RightFromColumnText(text);
    }
    juxString limit;
    database->RecordsetGetFieldValue(id, kDiscountLimitColumn, limit);
    const double wholeLimit = DiscountLimitFromColumnText(limit);
    rights.DiscountLimit = wholeLimit == 0.0 && rights.IssueDiscounts != 0 ? 100.0 : wholeLimit;
    return true;
}
