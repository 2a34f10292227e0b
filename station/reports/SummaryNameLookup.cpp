/*
 * Finds one name by key among a table's active rows; without a database, a successful open or a
 * matching row the answer is an empty string.
 */
#include "station/reports/SummaryNameLookup.h"

#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"

juxString ReadActiveName(const juxString& table, const juxString& keyColumn, const juxString& key,
                         const juxString& nameColumn) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return juxString();
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(table, keyColumn, key) ||
        database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return juxString();
    }
    // Only the first matching row is read.
    return recordset.GetFieldValue(nameColumn);
}
