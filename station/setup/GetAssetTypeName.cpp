// Looking up an asset type's name by its number.
#include "station/setup/GetAssetTypeName.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

// Looks the number up among the active asset types and returns the name found; without a database,
// a successful query or a matching row, the caller gets the number back.
juxString GetAssetTypeName(const juxString& number) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return number;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kAssetTypesTable, u"identityassetno", number) ||
        !database->RecordsetMoveFirst(recordset.Id())) {
        return number;
    }
    return recordset.GetFieldValue(u"assettype");
}
