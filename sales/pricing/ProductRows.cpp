// Reading and rewriting the rows of one product in volumediscount and productoptions.
#include "sales/pricing/ProductRows.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"

namespace {

// Opens one product's active rows under two filters and, building on that, makes the stored row
// count match a list before a callback fills the rows one by one.
constexpr const char16_t* kProductColumn = u"identityitemno";

} // namespace

bool OpenProductRows(juxDatabase& database, juxScopedRecordset& rows, const juxString& table,
                     const juxString& productNumber) {
    if (!rows.IsCreated()) {
        return false;
    }
    // Both filters have to be in place before the open, which reads the table through them.
    database.RecordsetAddFilterColumn(rows.Id(), kProductColumn, u"=", productNumber, 1, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    return database.RecordsetOpen(rows.Id(), table) != 0;
}

bool RewriteProductRows(
    const juxString& table, const juxString& productNumber, int64_t rowCount,
    const std::function<void(juxDatabase& database, uint32_t id, int64_t row)>& writeRow) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!OpenProductRows(*database, rows, table, productNumber)) {
        return false;
    }
    const uint32_t id = rows.Id();
    int64_t stored = 0;
    database->RecordsetGetRowCount(id, stored);
    // With 3 rows stored and 5 listed two are appended; with 5 stored and 3 listed the last two
    // go.
    if (rowCount > stored) {
        for (int64_t added = stored; added < rowCount; ++added) {
            database->RecordsetAddRow(id, -1);
        }
    } else if (rowCount < stored) {
        // The update deletes the rows past the first rowCount from the table.
        database->RecordsetTrimToSize(id, rowCount);
    }
    // Adding or trimming can leave another row current, so writing restarts at the first.
    database->RecordsetMoveFirst(id);
    for (int64_t row = 0; row < rowCount; ++row) {
        // An appended row has no product number yet, and without one OpenProductRows would not
        // find it again.
        database->RecordsetSetFieldValue(id, kProductColumn, productNumber, -1);
        writeRow(*database, id, row);
        database->RecordsetMoveNext(id);
    }
    return database->RecordsetUpdate(id, -1) != 0;
}
