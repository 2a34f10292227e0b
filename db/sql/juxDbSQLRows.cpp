// The SQL database object's recordset rows and values, their write-back by RecordsetUpdate, and the
// structure of the open recordset.
#include "db/sql/juxDbSQL.h"

#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlStatementText.h"
#include "db/sql/SqlTransactionScope.h"
#include "db/sql/juxDbSQLParts.h"

#include <algorithm>
#include <utility>

using namespace juxDbSQLParts;

namespace {

// The UTF-8 of units, as juxString::ToUtf8 gives it, into out (whose room is reused).
void PutUtf8(std::u16string_view units, std::string& out) {
    // Text made only of units below 0x80 has the same bytes in UTF-8, so it is narrowed unit by
    // unit into the existing buffer. A single higher unit sends the whole text through ToUtf8.
    // Empty text takes this path too and leaves out empty.
    if (std::all_of(units.begin(), units.end(), [](char16_t unit) { return unit < 0x80; })) {
        out.resize(units.size());
        std::transform(units.begin(), units.end(), out.begin(),
                       [](char16_t unit) { return static_cast<char>(unit); });
        return;
    }
    out = juxString(units).ToUtf8();
}

// As juxString::EqualsNoCase.
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    // The sizes are compared first because this form of std::equal reads as many units from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               return juxString::ToLowerChar(x) == juxString::ToLowerChar(y);
           });
}

} // namespace

// ---- Rows and values -------------------------------------------------------------------------------

int juxDbSQL::RecordsetAddRow(uint32_t id, int) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    // The new row must take place rowCount, where the first deleted row stands, so that row is
    // copied behind the others first. With 3 visible and 2 deleted rows, row 3 goes to place 5,
    // the new row takes place 3, and the deleted ones stand at 4 and 5.
    if (recordset->deletedRowCount > 0) {
        // The rows waiting for deletion stay together behind the visible ones.
        SqlRow moved(recordset->rowLength);
        if (!ReadRow(*recordset, recordset->rowCount, moved) ||
            !WriteRow(*recordset, recordset->rowCount + recordset->deletedRowCount, moved)) {
            return 0;
        }
    }
    SqlRow* row = NewRow(*recordset, recordset->rowCount);
    if (row == nullptr) {
        return 0;
    }
    // NewFlag makes RecordsetUpdate send an INSERT for this row instead of an UPDATE.
    row->SetFlag(SqlRow::NewFlag, true);
    ++recordset->rowCount;
    // The new row becomes current before any value is set, because SetPlaceValue edits the current
    // row.
    recordset->currentRow = recordset->rowCount - 1;
    juxString today;
    GetTodayDate(today);
    // Both values belong to the moment of the add: the stamp is read once for them.
    juxString now;
    if (!recordset->grouped) {
        SetPlaceValue(*recordset, recordset->createdPlace, kCreatedColumn, today, now);
        // The empty value is not what gets stored: for the stamp column SetPlaceValue puts the
        // clock's text in its place, and now already holds that text if setting the created date
        // read it.
        SetPlaceValue(*recordset, recordset->stampPlace, kStampColumn, juxString(), now);
    }
    // The row was added at the end whatever its values, so the order recorded by the last sort no
    // longer holds.
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    return 1;
}

int juxDbSQL::RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value, int) {
    SqlRecordset* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    // The key is given by the insert and later picks the row in UPDATE and DELETE, so callers may
    // not set it. Grouped recordsets are refused because RecordsetUpdate does not write them back.
    if (column.EqualsNoCase(kKeyColumn) || !recordset->open || recordset->grouped) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetSetFieldValue", kCurrentNotSet);
    }
    juxString now;
    if (!SetPlaceValue(*recordset, FindColumnPlace(*recordset, column), column.View(), value, now)) {
        return 0;
    }
    // A new value in the sort column can leave the row out of order, so the recorded sort is
    // dropped. Setting another column by name keeps it.
    if (column.EqualsNoCase(recordset->sortColumn)) {
        recordset->sortColumn = juxString();
        recordset->sortAscending = 0;
    }
    return 1;
}

// Sets one column of the current row, for both RecordsetAddRow and RecordsetSetFieldValue. An
// empty now means the clock has not been read yet; calls that pass the same string on share one
// stamp.
int juxDbSQL::SetPlaceValue(SqlRecordset& recordset, const ColumnPlace& place, std::u16string_view column,
                            const juxString& value, juxString& now) {
    if (place.index < 0) {
        return RecordsetFail(recordset, u"RecordsetSetFieldValue",
                             u"Invalid column name: " + juxString(column));
    }
    const ColumnPlace& stamp = recordset.stampPlace;
    const auto readClock = [&]() -> const juxString& {
        if (now.IsEmpty()) {
            GetNowStampMs(now);
        }
        return now;
    };
    // The stamp column takes the moment of the call, whatever the value.
    const juxString& text = place.index == stamp.index ? readClock() : value;
    // The check comes before EditRow, so a refused value leaves the row and its flags as they
    // were.
    if (!IsValidColumnValue(text, recordset.columns[static_cast<size_t>(place.index)].kind)) {
        return RecordsetFail(recordset, u"RecordsetSetFieldValue", u"Invalid column value");
    }
    // The row is changed where the store keeps it: fields set one after the other pack it once.
    SqlRow* row = EditRow(recordset, recordset.currentRow);
    if (row == nullptr) {
        return 0;
    }
    row->SetFlag(SqlRow::ChangedFlag, true);
    // RecordsetUpdate skips rows marked as written, so a row that is already in the table must
    // lose that mark to be sent again. A new row still waits for its INSERT and needs no change
    // here.
    if (!row->GetFlag(SqlRow::NewFlag)) {
        row->SetFlag(SqlRow::WrittenFlag, false);
    }
    // The old units are copied out before SetValue overwrites their slot. The comparison below
    // then takes both texts as the slot holds them, not as the caller passed them.
    m_previousValue.assign(row->GetUnits(place.offset, place.width));
    row->SetValue(place.offset, place.width, text);
    // Only a change beyond letter case moves the stamp: turning "Paid" into "PAID" is stored, and
    // the row still counts as changed, but the stamp stays.
    if (stamp.index >= 0 && !EqualIgnoringCase(m_previousValue, row->GetUnits(place.offset, place.width))) {
        row->SetValue(stamp.offset, stamp.width, readClock());
    }
    return 1;
}

int juxDbSQL::RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) {
    // Emptied keeping its room: a caller that reads field after field into one string reuses it.
    out = u"";
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldValue", kCurrentNotSet);
    }
    const ColumnPlace place = FindColumnPlace(*recordset, column);
    if (place.index < 0) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldValue", u"Invalid column name: " + column);
    }
    // Only this column is read, into a buffer the object keeps between calls, so reading one field
    // does not build a whole row.
    if (!ReadValue(*recordset, recordset->currentRow, place, m_fieldUnits)) {
        return 0;
    }
    // Trimmed where it was read, then assigned as a terminated text (a value holds no zero
    // character), so out keeps its room.
    const size_t last = m_fieldUnits.find_last_not_of(u' ');
    // A value of nothing but spaces gives npos: out stays empty and the call still succeeds.
    // Otherwise the end is cut first and the start skipped: for "  ab  " last is 3, four units
    // remain, and the copy starts at unit 2.
    if (last != std::u16string::npos) {
        m_fieldUnits.resize(last + 1);
        out = m_fieldUnits.c_str() + m_fieldUnits.find_first_not_of(u' ');
    }
    return 1;
}

int juxDbSQL::RecordsetGetFieldAll(uint32_t id, juxDictionary& out) {
    out.Clear();
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldAll", kCurrentNotSet);
    }
    SqlRow row(recordset->rowLength);
    if (!ReadRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    // A row is one run of slots in column order, so a column's offset is the sum of the widths
    // before it. Widths 10, 8 and 20 give the offsets 0, 10 and 18.
    int offset = 0;
    for (const juxColumnRecord& column : recordset->columns) {
        juxString value = row.GetValue(offset, column.width);
        out.Set(column.name, value.Trim());
        offset += column.width;
    }
    return 1;
}

// Flags row n as deleted without moving it or touching the counts, which the callers adjust
// afterwards. The caller lends the row buffer, so a loop over many rows needs just one.
bool juxDbSQL::MarkRowDeleted(SqlRecordset& recordset, int64_t n, SqlRow& row) {
    if (!ReadRow(recordset, n, row)) {
        return false;
    }
    if (row.GetFlag(SqlRow::DeletedFlag)) {
        return true;
    }
    // Clearing WrittenFlag makes RecordsetUpdate look at the row again. NewFlag is left alone,
    // since it tells there that the row was never stored and needs no DELETE.
    row.SetFlag(SqlRow::WrittenFlag, false);
    row.SetFlag(SqlRow::DeletedFlag, true);
    return WriteRow(recordset, n, row);
}

// Closes the gap that the deleted row start - 1 leaves among the visible rows. If that row is the
// last visible one, no row has to move.
int juxDbSQL::ShiftRowsDown(SqlRecordset& recordset, int64_t start) {
    if (start == 0) {
        return 1;
    }
    if (!IsVisibleRow(recordset, start)) {
        return 0;
    }
    // The rows move by their places alone: row start - 1 takes the last place, which its caller
    // writes next.
    MapRowPlaces(recordset, recordset.rowCount + recordset.deletedRowCount);
    const auto first = recordset.rowPlaces.begin() + (start - 1);
    // With 4 visible rows a b c d and start 2, the places become a c d b: c and d move up, and the
    // place of b ends at 3, just in front of the rows deleted earlier.
    std::rotate(first, first + 1, recordset.rowPlaces.begin() + recordset.rowCount);
    // The row numbers from start - 1 on now mean other rows, so an index built before the shift
    // cannot be kept.
    recordset.findIndex.reset();
    return 1;
}

int juxDbSQL::RecordsetDeleteCurrentRow(uint32_t id, int) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!HasCurrentRow(*recordset)) {
        return RecordsetFail(*recordset, u"RecordsetDeleteCurrentRow", kInvalidRow);
    }
    SqlRow row(recordset->rowLength);
    if (!ReadRow(*recordset, recordset->currentRow, row)) {
        return 0;
    }
    if (row.GetFlag(SqlRow::DeletedFlag)) {
        return 1;
    }
    row.SetFlag(SqlRow::WrittenFlag, false);
    row.SetFlag(SqlRow::DeletedFlag, true);
    // The order matters: the shift needs the old rowCount to find the last visible place. After
    // the decrement, rowCount is the number of that very place, now the first of the deleted rows,
    // and the flagged row is written there.
    ShiftRowsDown(*recordset, recordset->currentRow + 1);
    --recordset->rowCount;
    ++recordset->deletedRowCount;
    const bool written = WriteRow(*recordset, recordset->rowCount, row);
    // The current row keeps its number and so becomes the row that followed the deleted one. Only
    // at the end does it step back, and it becomes -1 when no row is left.
    if (recordset->currentRow > recordset->rowCount - 1) {
        recordset->currentRow = recordset->rowCount - 1;
    }
    return written ? 1 : 0;
}

int juxDbSQL::RecordsetDeleteAll(uint32_t id, int) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    int result = 1;
    SqlRow row(recordset->rowLength);
    for (int64_t n = 0; n < recordset->rowCount; ++n) {
        if (!MarkRowDeleted(*recordset, n, row)) {
            result = 0;
        }
    }
    // No row has to move: the visible rows stand directly before the deleted ones, so changing the
    // counts joins both blocks. The sum must be taken before rowCount is cleared.
    recordset->deletedRowCount += recordset->rowCount;
    recordset->rowCount = 0;
    return result;
}

int juxDbSQL::RecordsetTrimToSize(uint32_t id, int64_t rows) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr || rows < 0) {
        return 0;
    }
    if (rows >= recordset->rowCount) {
        return 1;
    }
    int result = 1;
    SqlRow row(recordset->rowLength);
    // The cut rows are the tail of the visible block and so already border on the deleted rows.
    // Trimming 10 visible and 2 deleted rows to 7 flags rows 9, 8 and 7, leaving 7 visible and 5
    // deleted.
    for (int64_t n = recordset->rowCount - 1; n >= rows; --n) {
        if (!MarkRowDeleted(*recordset, n, row)) {
            result = 0;
        }
    }
    recordset->deletedRowCount += recordset->rowCount - rows;
    recordset->rowCount = rows;
    return result;
}

// ---- Write-back ------------------------------------------------------------------------------------

bool juxDbSQL::RunWriteBackStatement(juxRecordsetInfo& recordset, const juxString& sql) {
    if (ExecuteSQL(sql, 1)) {
        return true;
    }
    // The error is copied to the recordset because RecordsetGetLastErrorText reads it there, not
    // from the object.
    recordset.lastErrorText = m_lastErrorText;
    return false;
}

bool juxDbSQL::WriteBackDelete(SqlRecordset& recordset, int64_t n, SqlRow& row, int keyOffset, int keyWidth) {
    const juxString key = row.GetValue(keyOffset, keyWidth);
    // Without a key no statement can name the row, so nothing is sent and this does not count as a
    // failure.
    if (key.IsEmpty()) {
        return true;
    }
    if (!RunWriteBackStatement(
            recordset, SqlStatementText::Delete(recordset.tableName, kKeyColumn,
                                                EscapeLiteral(key, m_databaseType, GetLiteralEscaper())))) {
        return false;
    }
    // The row keeps its place among the deleted ones; the mark stops the next RecordsetUpdate from
    // sending the DELETE again.
    row.SetFlag(SqlRow::WrittenFlag, true);
    WriteRow(recordset, n, row);
    return true;
}

bool juxDbSQL::WriteBackUpdate(SqlRecordset& recordset, int64_t n, SqlRow& row, int keyOffset, int keyWidth) {
    const juxString key = row.GetValue(keyOffset, keyWidth);
    std::vector<juxString> names;
    std::vector<juxString> literals;
    int offset = 0;
    // The flags are kept per row, not per column, so the UPDATE carries each column that has
    // characters, not just the ones that were set.
    for (const juxColumnRecord& column : recordset.columns) {
        // A column that holds no characters here (no character column) keeps what the table has.
        if (!column.name.EqualsNoCase(kKeyColumn) && column.width > 0) {
            names.push_back(column.name);
            literals.push_back(ValueLiteral(row.GetValue(offset, column.width)));
        }
        // The offset also moves past columns left out of the statement, or the later values would
        // be cut from the wrong slots.
        offset += column.width;
    }
    if (key.IsEmpty() || names.empty()) {
        return true;
    }
    if (!RunWriteBackStatement(
            recordset, SqlStatementText::Update(recordset.tableName, names, literals, kKeyColumn,
                                                EscapeLiteral(key, m_databaseType, GetLiteralEscaper())))) {
        return false;
    }
    row.SetFlag(SqlRow::WrittenFlag, true);
    row.SetFlag(SqlRow::NewFlag, false);
    row.SetFlag(SqlRow::ChangedFlag, false);
    WriteRow(recordset, n, row);
    return true;
}

// The columns chosen here must match, in number and order, the values that InsertValues,
// AppendInsertLiterals and WriteBackBoundInsert produce. The key is named even at width 0, since
// its value comes from MakeUniqueId and not from the row.
std::vector<juxString> juxDbSQL::InsertColumnNames(const juxRecordsetInfo& recordset) {
    std::vector<juxString> names;
    for (const juxColumnRecord& column : recordset.columns) {
        if (column.name.EqualsNoCase(kKeyColumn) || column.width > 0) {
            names.push_back(column.name);
        }
    }
    return names;
}

std::vector<juxString> juxDbSQL::InsertValues(const SqlRecordset& recordset, const SqlRow& row,
                                              const juxString& key) {
    std::vector<juxString> values;
    int offset = 0;
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        const int width = recordset.columns[i].width;
        // keyColumns runs parallel to columns and marks the key, whose slot in a new row is passed
        // over in favour of the key made for this insert.
        if (recordset.keyColumns[i]) {
            values.push_back(key);
        } else if (width > 0) {
            values.push_back(row.GetValue(offset, width));
        }
        offset += width;
    }
    return values;
}

// Writes the same values as InsertValues, but as literals straight from the row's slots, so a
// large batch needs no string per value.
void juxDbSQL::AppendInsertLiterals(std::u16string& out, const SqlRecordset& recordset, const SqlRow& row,
                                    const juxString& key) {
    int offset = 0;
    bool first = true;
    for (size_t i = 0; i < recordset.columns.size(); ++i) {
        const int width = recordset.columns[i].width;
        if (recordset.keyColumns[i] || width > 0) {
            // The comma depends on whether a value was written, not on i: if column 0 has no
            // characters and is skipped, column 1 must still start without a comma.
            if (!first) {
                out += u',';
            }
            first = false;
            AppendLiteral(out, recordset.keyColumns[i] ? key.View() : row.GetUnits(offset, width));
        }
        offset += width;
    }
}

// The row is copied because RecordsetUpdate reads the next row into the same buffer while this one
// waits. The key stays beside the row until the server has accepted the insert, so a refused row
// keeps its old key slot.
juxDbSQL::PendingInsert juxDbSQL::PrepareInsert(int64_t n, const SqlRow& row) {
    PendingInsert pending{n, row, juxString()};
    MakeUniqueId(pending.key);
    return pending;
}

juxString juxDbSQL::InsertText(const juxRecordsetInfo& recordset, const std::vector<juxString>& names,
                               const std::vector<juxString>& values) {
    std::vector<juxString> literals;
    literals.reserve(values.size());
    for (const juxString& value : values) {
        literals.push_back(ValueLiteral(value));
    }
    return SqlStatementText::Insert(recordset.tableName, names, literals);
}

void juxDbSQL::MarkInserted(SqlRow& row, const juxString& key, int keyOffset, int keyWidth) {
    // Without room for the key in the row, the insert still stands, but the row cannot keep its
    // key for a later UPDATE or DELETE.
    if (keyWidth > 0) {
        row.SetValue(keyOffset, keyWidth, key);
    }
    row.SetFlag(SqlRow::WrittenFlag, true);
    // With NewFlag cleared, a later edit of this row is sent as an UPDATE by its key and not as a
    // second INSERT.
    row.SetFlag(SqlRow::NewFlag, false);
    row.SetFlag(SqlRow::ChangedFlag, false);
}

void juxDbSQL::InsertStored(SqlRecordset& recordset, PendingInsert& pending, int keyOffset, int keyWidth) {
    MarkInserted(pending.row, pending.key, keyOffset, keyWidth);
    WriteRow(recordset, pending.n, pending.row);
}

bool juxDbSQL::WriteBackInserts(SqlRecordset& recordset, std::vector<PendingInsert>& rows,
                                const std::vector<juxString>& names, int keyOffset, int keyWidth) {
    // The batch calls ExecuteSQL directly, so its refusal is not copied to the recordset's error
    // text; the single inserts below decide that. One row alone goes straight to them.
    if (rows.size() > 1) {
        // SqlStatementText::InsertRows' text, made in one buffer from the rows' slots.
        std::u16string text =
            (u"INSERT INTO " + recordset.tableName + u"(" + SqlStatementText::JoinNames(names) + u") VALUES ")
                .Str();
        for (size_t i = 0; i < rows.size(); ++i) {
            text += i == 0 ? u"(" : u",(";
            AppendInsertLiterals(text, recordset, rows[i].row, rows[i].key);
            text += u')';
        }
        // A refused statement stores none of its rows: they are tried one by one below.
        if (ExecuteSQL(juxString(std::u16string_view(text)), 1)) {
            for (PendingInsert& pending : rows) {
                InsertStored(recordset, pending, keyOffset, keyWidth);
            }
            return true;
        }
    }
    bool all = true;
    for (PendingInsert& pending : rows) {
        if (RunWriteBackStatement(
                recordset, InsertText(recordset, names, InsertValues(recordset, pending.row, pending.key)))) {
            InsertStored(recordset, pending, keyOffset, keyWidth);
        } else {
            // A refused row does not stop the ones after it. It keeps its flags, so the next
            // RecordsetUpdate tries it again, with a fresh key.
            all = false;
        }
    }
    return all;
}

bool juxDbSQL::WriteBackBoundInsert(SqlRecordset& recordset, int64_t n, SqlRow& row,
                                    const std::vector<juxString>& names, int keyOffset, int keyWidth) {
    juxString key;
    MakeUniqueId(key);
    // The values are bound as UTF-8 made straight from the row's slots; their texts are made only
    // for the observer and for a refusal's log.
    m_boundValues.resize(names.size());
    // next counts the values bound, apart from the column index, because columns without
    // characters take a slot in neither the names nor the values.
    size_t next = 0;
    int offset = 0;
    for (size_t i = 0; i < recordset.columns.size() && next < m_boundValues.size(); ++i) {
        const int width = recordset.columns[i].width;
        if (recordset.keyColumns[i]) {
            PutUtf8(key.View(), m_boundValues[next++]);
        } else if (width > 0) {
            PutUtf8(row.GetUnits(offset, width), m_boundValues[next++]);
        }
        offset += width;
    }
    const auto text = [&] { return InsertText(recordset, names, InsertValues(recordset, row, key)); };
    // This insert goes straight to the transport, so the method itself does the check for a lost
    // locked transaction, the observer's notice and the error handling. The text reported here is
    // the one NoteLockedFailure kept from the first lock failure.
    if (LockedTransactionLost()) {
        recordset.lastErrorText = m_lockedFailureText;
        SetError(u"ExecuteSQL", m_lockedFailureText);
        return false;
    }
    if (m_statementObserver) {
        NotifyStatement(text());
    }
    if (!Link()->ExecuteBound(m_boundValues)) {
        StatementFailed(text());
        recordset.lastErrorText = m_lastErrorText;
        return false;
    }
    m_lastErrorNumber = 0;
    // Marks the connection as having a pending write; without it EndIdleReadSnapshot could commit
    // this insert before its transaction is due to end.
    m_writtenSinceEnd = true;
    MarkInserted(row, key, keyOffset, keyWidth);
    WriteRow(recordset, n, row);
    return true;
}

// Goes through the visible and the deleted rows in one transaction and lets each row's flags
// choose its statement: none, DELETE, INSERT or UPDATE. A refused row makes the result 0, but the
// rows after it are still sent.
int juxDbSQL::RecordsetUpdate(uint32_t id, int) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    SqlRow row(recordset->rowLength);
    SqlTransactionScope transaction(*this, 0);
    const ColumnPlace& key = recordset->keyPlace;
    int result = 1;
    // New rows wait in a batch for one multi-row INSERT; any other statement sends them first, so the
    // statements keep the rows' order.
    const size_t batchRows = static_cast<size_t>(std::max(GetDialect().insertBatchRows, 1));
    std::vector<PendingInsert> inserts;
    const std::vector<juxString> insertNames = InsertColumnNames(*recordset);
    // Where the transport has prepared statements, new rows go one by one through one INSERT with
    // bound values, prepared at the first new row (-1: not tried yet).
    int bound = -1;
    const auto sendInserts = [&] {
        if (!inserts.empty() && !WriteBackInserts(*recordset, inserts, insertNames, key.offset, key.width)) {
            result = 0;
        }
        // The batch is emptied even after a failure, because WriteBackInserts has by then tried
        // each of its rows alone.
        inserts.clear();
    };
    // The deleted rows stand behind the visible ones, so the loop must run past rowCount to reach
    // them.
    const int64_t total = recordset->rowCount + recordset->deletedRowCount;
    for (int64_t n = 0; n < total; ++n) {
        if (!ReadRow(*recordset, n, row)) {
            continue;
        }
        const bool deleted = row.GetFlag(SqlRow::DeletedFlag);
        const bool written = row.GetFlag(SqlRow::WrittenFlag);
        const bool added = row.GetFlag(SqlRow::NewFlag);
        const bool changed = row.GetFlag(SqlRow::ChangedFlag);
        if (written) {
            continue;
        }
        bool ok = true;
        if (deleted && added) {
            // Added and deleted before it was ever stored: nothing to send.
            row.SetFlag(SqlRow::WrittenFlag, true);
            WriteRow(*recordset, n, row);
        } else if (deleted) {
            sendInserts();
            ok = WriteBackDelete(*recordset, n, row, key.offset, key.width);
        } else if (added) {
            // The statement is prepared at most once per call. A result of 0 means the transport
            // cannot do it, and the new rows are then collected for the multi-row INSERT.
            if (bound < 0) {
                const std::vector<juxString> marks(insertNames.size(), juxString(u"?"));
                bound =
                    Link()->PrepareBound(SqlStatementText::Insert(recordset->tableName, insertNames, marks));
            }
            if (bound) {
                ok = WriteBackBoundInsert(*recordset, n, row, insertNames, key.offset, key.width);
            } else {
                inserts.push_back(PrepareInsert(n, row));
                if (inserts.size() >= batchRows) {
                    sendInserts();
                }
            }
        } else if (changed) {
            sendInserts();
            ok = WriteBackUpdate(*recordset, n, row, key.offset, key.width);
        }
        if (!ok) {
            result = 0;
        }
    }
    // Sends the last, partly filled batch: with batches of 100 and 250 new rows in a row, two go
    // out in the loop and 50 rows remain for here.
    sendInserts();
    // Only a positive value means a statement was prepared; -1 says that no new row came up.
    if (bound > 0) {
        Link()->EndBound();
    }
    // A commit that fails has stored nothing: that must not read as success.
    if (!transaction.Commit()) {
        // The text is saved before the rollback, which can fail as well and put its own error in
        // place of the commit's.
        recordset->lastErrorText = m_lastErrorText;
        transaction.Rollback();
        return 0;
    }
    // A 0 here means that at least one row was refused, while the accepted ones are committed;
    // after a failed commit the method has already returned.
    return result;
}

// ---- Structure -------------------------------------------------------------------------------------

int juxDbSQL::RecordsetGetFieldCount(uint32_t id, int& count) {
    // FindConnected also yields a recordset that is not open, so the column calls below do not
    // depend on an open one or on a current row.
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    count = static_cast<int>(recordset->columns.size());
    return 1;
}

int juxDbSQL::RecordsetGetFieldName(uint32_t id, int index, juxString& name) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    // The bounds are checked before the output is touched, so a wrong index leaves the caller's
    // variable as it was.
    if (index < 0 || index >= static_cast<int>(recordset->columns.size())) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldName", kInvalidColumnIndex);
    }
    name = recordset->columns[static_cast<size_t>(index)].name;
    return 1;
}

int juxDbSQL::RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || index >= static_cast<int>(recordset->columns.size())) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldInfo", kInvalidColumnIndex);
    }
    const juxColumnRecord& column = recordset->columns[static_cast<size_t>(index)];
    name = column.name;
    // The kind goes out as a decimal number in text form, the same value that IsValidColumnValue
    // is given when a field is set.
    type = juxString::FromInt(column.kind);
    size = column.width;
    return 1;
}

int juxDbSQL::RecordsetGetFieldSize(uint32_t id, int index, int& size) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || index >= static_cast<int>(recordset->columns.size())) {
        return RecordsetFail(*recordset, u"RecordsetGetFieldSize", kInvalidColumnIndex);
    }
    // The size is the number of characters the row reserves for the column; 0 marks a column that
    // write-back leaves out unless it is the key.
    size = recordset->columns[static_cast<size_t>(index)].width;
    return 1;
}

int juxDbSQL::RecordsetIsConnected(uint32_t id) {
    juxRecordsetInfo* recordset = FindConnected(id);
    // An unknown recordset and one that is known but not open both give 0, so callers cannot tell
    // them apart here.
    return recordset != nullptr ? recordset->open : 0;
}

int juxDbSQL::RecordsetGetLastErrorText(uint32_t id, juxString& out) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    // Reading the text does not clear it, so it may belong to an earlier call than the last one.
    out = recordset->lastErrorText;
    return 1;
}
