/*
 * One recordset carries the write from filter to close; a step that fails skips the ones after it
 * and leaves the result 0.
 */
#include "schema/StoreDatabaseVersion.h"

int StoreDatabaseVersion(juxDatabase* database, const juxString& version) {
    if (database == nullptr) {
        return 0;
    }
    uint32_t id = 0;
    if (!database->CreateRecordset(id)) {
        return 0;
    }
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    int stored = 0;
    if (database->RecordsetOpen(id, u"databaseversion")) {
        // A row is added only when the move finds none, so repeated calls overwrite one row.
        const bool hasRow = database->RecordsetMoveFirst(id) != 0 || database->RecordsetAddRow(id, -1) != 0;
        if (hasRow && database->RecordsetSetFieldValue(id, u"versionno", version, -1)) {
            stored = database->RecordsetUpdate(id, -1) != 0 ? 1 : 0;
        }
    }
    database->RecordsetClose(id);
    return stored;
}
