// The rewrite in place of the rows that have a line, keeping those that have none.
#include "station/daily/KeptRowsRewrite.h"

#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

// Fits a list of lines onto stored rows by overwriting, deleting and appending in one pass over a
// recordset. The caller's callbacks decide which rows take part and fill them; both work on the
// current row, so the cursor moves only after they have run. The second function opens the
// recordset, hands it to the first and writes back at the end.
bool RewriteKeptRows(juxDatabase& database, uint32_t id, size_t lineCount,
                     const std::function<bool()>& takesPart,
                     const std::function<void(size_t line)>& writeLine) {
    size_t written = 0;
    // Index of the current row from 0; it grows with each move but not with a deletion, which
    // brings the next row to the same place.
    int64_t position = 0;
    int more = database.RecordsetMoveFirst(id);
    while (more == 1) {
        if (!takesPart()) {
            more = database.RecordsetMoveNext(id);
            ++position;
            continue;
        }
        if (written < lineCount) {
            writeLine(written++);
            more = database.RecordsetMoveNext(id);
            ++position;
            continue;
        }
        int64_t rows = 0;
        // The count is taken before the deletion. With 5 rows, deleting at position 2 goes on (2 <
        // 4), while deleting at position 4 ends the walk.
        if (database.RecordsetGetRowCount(id, rows) != 1 || database.RecordsetDeleteCurrentRow(id, -1) != 1) {
            return false;
        }
        // The rows after it moved up one place, so the next row is current now, unless it was the last.
        more = position < rows - 1 ? 1 : 0;
    }
    // Three lines over two rows taking part leave written at 2, so one row is appended.
    for (; written < lineCount; ++written) {
        if (database.RecordsetAddRow(id, -1) != 1) {
            return false;
        }
        writeLine(written);
    }
    return true;
}

bool RewriteKeptRowsOf(juxDatabase& database, const juxString& table, const juxString& column,
                       const juxString& value, size_t lineCount,
                       const std::function<bool(juxScopedRecordset& row)>& takesPart,
                       const std::function<void(uint32_t id, size_t line)>& writeLine) {
    juxScopedRecordset recordset(database);
    if (!recordset.OpenActiveRows(table, column, value)) {
        return false;
    }
    const uint32_t id = recordset.Id();
    const bool rewritten = RewriteKeptRows(
        database, id, lineCount, [&] { return takesPart(recordset); },
        [&](size_t line) { writeLine(id, line); });
    // The write-back is skipped after a failed rewrite, so a partial change never reaches the
    // table.
    return rewritten && database.RecordsetUpdate(id, -1) == 1;
}
