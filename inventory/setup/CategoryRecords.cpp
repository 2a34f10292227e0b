// The name of a category by its number.
#include "inventory/setup/CategoryRecords.h"

#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"

// Finds one active category by its number and copies its name out. nameOut is assigned only after
// a row was found, so a caller's preset text survives a failure.
bool GetCategoryName(const juxString& categoryNo, juxString& nameOut) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(u"categories", u"identitycategoryno", categoryNo) ||
        database->RecordsetMoveFirst(rows.Id()) != 1) {
        return false;
    }
    nameOut = rows.GetFieldValue(u"categoryname");
    return true;
}
