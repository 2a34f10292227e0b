// The SQL database object's recordsets: their definition, the open (the statement, then the rows into
// the row file), the close and the caller flags and text of a row.
#include "db/sql/juxDbSQL.h"

#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "db/SqliteDatabase.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlStatementText.h"
#include "db/sql/SqlTransactionScope.h"
#include "db/sql/juxDbSQLParts.h"

#include <algorithm>
#include <utility>

using namespace juxDbSQLParts;

// Keeps a set of recordsets by id, turns each one's definition into a SELECT and copies the result
// into a local row file, where rows are then read and marked by number. A caller creates a
// recordset, adds filters, aggregates, group columns and a row limit, then opens it; these are
// read only at the open. RecordsetOpen checks the state, BuildOpenStatement fixes the columns and
// the SQL text, and FetchOpenRows runs it and fills the file. Methods give 1 for success and 0 for
// failure. Except for the close, lookups find nothing while the object is disconnected.
SqlRecordset* juxDbSQL::FindConnected(uint32_t id) {
    if (m_connected) {
        for (const auto& recordset : m_recordsets) {
            if (recordset && recordset->id == id) {
                return recordset.get();
            }
        }
    }
    return nullptr;
}

// Gives null alike for an unknown id, a lost connection and a recordset that is defined but not
// open. Callers answer 0 in all three cases and set no error text of their own.
SqlRecordset* juxDbSQL::FindOpen(uint32_t id) {
    SqlRecordset* recordset = FindConnected(id);
    return recordset != nullptr && recordset->open ? recordset : nullptr;
}

// Stores the text on the recordset and hands it to SetError too. Callers return the result as
// their own failure, and RecordsetOpen goes on to fetch when BuildOpenStatement returns nonzero,
// so this has to stay 0.
int juxDbSQL::RecordsetFail(juxRecordsetInfo& recordset, const char16_t* operation, const juxString& text) {
    recordset.lastErrorText = text;
    return SetError(operation, text);
}

namespace {

// Whether a value is its own escaped text in every dialect: ASCII without a character that any of
// the escapings doubles or puts a backslash before.
bool EscapesToItself(std::u16string_view value) {
    // A needless false costs only a pass through EscapeLiteral, while a wrong true would put a raw
    // character into a statement. A dialect whose escaping touches a further character needs that
    // character added here.
    return std::none_of(value.begin(), value.end(), [](char16_t unit) {
        return unit >= 0x80 || unit == 0 || unit == u'\n' || unit == u'\r' || unit == u'\\' ||
               unit == u'\'' || unit == u'"' || unit == 0x1A;
    });
}

} // namespace

// Appends to the caller's buffer, so a long statement can be built without a string for each
// value. Plain text such as 1024 is copied directly as '1024'; O'Brien holds a quote and goes
// through EscapeLiteral for the current database type. An empty value gives two quotes with
// nothing between them, not NULL.
void juxDbSQL::AppendLiteral(std::u16string& out, std::u16string_view value) {
    out += u'\'';
    if (EscapesToItself(value)) {
        out.append(value);
    } else {
        out.append(EscapeLiteral(juxString(value), m_databaseType, GetLiteralEscaper()).View());
    }
    out += u'\'';
}

juxString juxDbSQL::ValueLiteral(const juxString& value) {
    std::u16string literal;
    AppendLiteral(literal, value.View());
    return juxString(std::u16string_view(literal));
}

// ---- Definition ------------------------------------------------------------------------------------

int juxDbSQL::CreateRecordset(uint32_t& id) {
    // Without a connection id is left as it was, so a caller may use it only after a result of 1.
    if (!m_connected) {
        return 0;
    }
    auto recordset = std::make_unique<SqlRecordset>();
    recordset->id = static_cast<uint32_t>(NextRecordsetId());
    id = recordset->id;
    m_recordsets.push_back(std::move(recordset));
    return 1;
}

// The limit is read while the rows are fetched: setting it on an open recordset drops none of its
// rows. Zero or less means no limit.
int juxDbSQL::RecordsetSetMaxRows(uint32_t id, int64_t rows) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->rowLimit = rows;
    return 1;
}

// The two unnamed numbers are accepted and ignored. Column and operator are not checked here; a
// filter that cannot be turned into a condition shows up as a failed open.
int juxDbSQL::RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                       const juxString& value, int, int numeric, int) {
    juxRecordsetInfo* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    for (const juxFilterColumn& filter : recordset->filters) {
        // Column, operator and value are compared ignoring case, so City = Oslo after CITY = OSLO
        // adds nothing and still reports success. The numeric setting is not part of the
        // comparison: the first filter's stays.
        if (filter.column.EqualsNoCase(column) && filter.op.EqualsNoCase(op) &&
            filter.value.EqualsNoCase(value)) {
            return 1;
        }
    }
    recordset->filters.emplace_back(column, op, value, numeric);
    return 1;
}

int juxDbSQL::RecordsetClearFilters(uint32_t id) {
    SqlRecordset* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->filters.clear();
    return 1;
}

// Function and column are stored unchecked and in order of arrival, which becomes their order in
// the result, after the group columns. One aggregate is enough to make the open a grouped one when
// grouping is enabled.
int juxDbSQL::RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) {
    SqlRecordset* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->aggregates.emplace_back(function, column);
    return 1;
}

int juxDbSQL::RecordsetAddGroupBy(uint32_t id, const juxString& column) {
    SqlRecordset* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    recordset->groupByColumns.push_back(column);
    return 1;
}

// ---- Open --------------------------------------------------------------------------------------------

int juxDbSQL::RecordsetOpen(uint32_t id, const juxString& table) {
    SqlRecordset* recordset = FindConnected(id);
    if (recordset == nullptr) {
        return 0;
    }
    // An open recordset already owns a row file and row counts, so a second open is refused before
    // anything is reset.
    if (recordset->open) {
        return RecordsetFail(*recordset, u"RecordsetOpen", u"This recordset is already open");
    }
    recordset->tableName = table;
    // A failed open may have left columns behind; without this reset the next attempt would append
    // to them. Filters, aggregates and group columns are kept, so the same definition can be
    // opened again.
    recordset->columns.clear();
    recordset->columnPlaces.clear();
    recordset->rowLength = 0;
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    // Group columns alone do not group: without an aggregate they are ignored and the open reads
    // all the table's columns.
    const bool grouped = m_groupingEnabled != 0 && !recordset->aggregates.empty();
    juxString sql;
    return BuildOpenStatement(*recordset, table, grouped, sql) ? FetchOpenRows(*recordset, sql, grouped) : 0;
}

// Fills recordset.columns and the SELECT list side by side, one item for each column and in the
// same order, because some dialects read the fields by position. Grouping by shift with a SUM over
// hours gives the columns shift and hours, and a statement that selects shift and the sum, then
// ends in GROUP BY shift. Returns 0, with the error set, for an unknown table, a bad name, an
// overlong row or an unusable filter.
int juxDbSQL::BuildOpenStatement(juxRecordsetInfo& recordset, const juxString& table, bool grouped,
                                 juxString& sql) {
    juxTableDefinition definition;
    if (!LoadTableDefinition(table, definition)) {
        return RecordsetFail(recordset, u"RecordsetOpen", u"Invalid table name");
    }
    // Statements name the table as the schema spells it.
    recordset.tableName = definition.tableName;

    // Summed in 64 bits and narrowed to int only after the check against MaxRowLength, so that
    // many wide columns cannot wrap round to a small length.
    int64_t rowLength = 0;
    std::vector<juxString> items;
    auto addColumn = [&](const juxString& name, int width, int kind) {
        juxColumnRecord column;
        column.name = name;
        column.width = width;
        column.kind = kind;
        recordset.columns.push_back(column);
        rowLength += width;
    };
    if (!grouped) {
        for (const juxTableDefinition::Column& column : definition.columns) {
            addColumn(column.name, column.width, 0);
            items.push_back(column.name);
        }
    } else {
        for (const juxString& name : recordset.groupByColumns) {
            // Names reach the statement unquoted.
            if (!IsPlainIdentifier(name)) {
                return RecordsetFail(recordset, u"RecordsetOpen", u"Invalid column name: " + name);
            }
            // Stands when the table definition has no column of that name; the name still goes
            // into the statement, and the server decides.
            int width = MissingGroupColumnWidth;
            for (const juxTableDefinition::Column& column : definition.columns) {
                if (column.name.EqualsNoCase(name)) {
                    width = column.width;
                    break;
                }
            }
            addColumn(name, width, 0);
            items.push_back(name);
        }
        for (const juxAggregate& aggregate : recordset.aggregates) {
            if (!IsPlainIdentifier(aggregate.column)) {
                return RecordsetFail(recordset, u"RecordsetOpen",
                                     u"Invalid column name: " + aggregate.column);
            }
            const juxString item =
                SqlStatementText::AggregateItem(aggregate.function, aggregate.column, m_databaseType);
            // An aggregate that yields no SQL text is left out before addColumn, so that columns
            // and items stay in step.
            if (item.IsEmpty()) {
                continue;
            }
            addColumn(aggregate.column, AggregateColumnWidth, juxColumnRecord::kAggregateKind);
            items.push_back(item);
        }
    }
    if (rowLength > SqlRow::MaxRowLength) {
        recordset.columns.clear();
        recordset.columnPlaces.clear();
        return RecordsetFail(recordset, u"RecordsetOpen", u"The rows of this table are too long.");
    }
    recordset.rowLength = static_cast<int>(rowLength);

    // Aggregates without group columns are still a grouped open, but have no GROUP BY: the whole
    // filtered table then gives a single row. The dialect's option follows SELECT directly, so a
    // non-empty one must bring its own trailing blank.
    const bool groups = grouped && !recordset.groupByColumns.empty();
    sql = u"SELECT " + juxString(groups ? GetDialect().groupedSelectOption : u"") + SqlStatementText::JoinNames(items) +
          u" FROM " + definition.tableName;
    if (!recordset.filters.empty()) {
        juxString condition;
        const juxNumericReader numbers = [this](const juxString& text) {
            return SqlStatementText::NumericExpression(text, m_databaseType);
        };
        // The filters go into WHERE, so they choose the table's rows before grouping and do not
        // test the aggregated values.
        if (!BuildWhereClause(recordset.filters, 1, m_databaseType, condition, GetLiteralEscaper(), numbers)) {
            return RecordsetFail(recordset, u"RecordsetOpen", u"Invalid filter");
        }
        sql += u" WHERE " + condition;
    }
    if (groups) {
        sql += u" GROUP BY " + SqlStatementText::JoinNames(recordset.groupByColumns);
    }
    return 1;
}

// Runs the statement and packs its rows into a new row file. Once the cursor is open, each way out
// closes it first and commits the transaction after that.
int juxDbSQL::FetchOpenRows(SqlRecordset& recordset, const juxString& sql, bool grouped) {
    SqlTransactionScope transaction(*this, 1);
    if (!CursorOpen(recordset, sql)) {
        transaction.Commit();
        recordset.currentRow = 0;
        return 0;
    }
    // The places are looked up before the row file is made, since CreateRowFile takes the key
    // column's width.
    recordset.keyPlace = FindColumnPlace(recordset, kKeyColumn);
    recordset.stampPlace = FindColumnPlace(recordset, kStampColumn);
    recordset.createdPlace = FindColumnPlace(recordset, kCreatedColumn);
    if (!CreateRowFile(recordset, recordset.keyPlace.width)) {
        CursorClose();
        transaction.Commit();
        return RecordsetFail(recordset, u"RecordsetOpen", u"The row file could not be created.");
    }
    // One flag for each column, in the order of recordset.columns.
    recordset.keyColumns.clear();
    for (const juxColumnRecord& column : recordset.columns) {
        recordset.keyColumns.push_back(column.name.EqualsNoCase(kKeyColumn));
    }
    recordset.open = 1;
    recordset.grouped = grouped ? 1 : 0;
    recordset.rowCount = 0;
    recordset.deletedRowCount = 0;
    recordset.selectedRowCount = 0;
    recordset.filteredRowCount = 0;
    // The fields CursorGetRow would give each column record, trimmed, packed straight into the row
    // file; a field that the transport gives as plain ASCII bytes is not converted at all.
    SqlTransport* link = Link();
    const bool byPosition = GetDialect().readsFieldsByPosition;
    const size_t fields = m_cursorFieldNames.size();
    SqlRowStore& rows = recordset.rows;
    while (CursorFetchNext()) {
        rows.StartRow();
        for (size_t i = 0; i < recordset.columns.size(); ++i) {
            const juxColumnRecord& column = recordset.columns[i];
            // By position, column i takes field i, and a column beyond the last field gets -1;
            // with three columns and two fields the third is -1. Otherwise the index kept in the
            // column record counts.
            const int field = byPosition ? (i < fields ? static_cast<int>(i) : -1) : column.resultIndex;
            std::string_view bytes;
            if (field < 0 || column.width <= 0) {
                // A column without a field or width still adds an empty value, so that the values
                // after it stay under their own columns.
                rows.AddUnits({});
            } else if (link->GetFieldAscii(field, bytes)) {
                rows.AddNarrow(Trimmed(bytes));
            } else {
                rows.AddUnits(Trimmed(link->GetFieldUnits(field)));
            }
        }
        // The row's number is the count so far, and the count grows only when EndRow succeeds. The
        // numbers therefore run from 0 without gaps, as IsVisibleRow expects.
        if (rows.EndRow(recordset.rowCount)) {
            ++recordset.rowCount;
        }
        // Tested after a row is stored: a limit of 100 stops at the hundredth without fetching
        // another. In a grouped open it counts groups, not table rows.
        if (recordset.rowLimit > 0 && recordset.rowCount >= recordset.rowLimit) {
            break;
        }
    }
    // The end of the rows and a broken fetch both end the loop; this flag tells them apart. It and
    // the error text are taken before CursorClose and Commit, so that neither call can disturb
    // them.
    const bool cutShort = m_cursorFailed;
    const juxString reason = cutShort ? link->GetError() : juxString();
    CursorClose();
    transaction.Commit();
    recordset.currentRow = 0;
    if (cutShort) {
        // Some of the rows are no answer: the open fails rather than give too few.
        DeleteRowFile(recordset);
        // Back to closed, so FindOpen no longer finds it and the same id may be opened again.
        recordset.open = 0;
        recordset.rowCount = 0;
        return RecordsetFail(recordset, u"RecordsetOpen", reason);
    }
    // A result without rows is a successful open too: currentRow is 0 and rowCount is 0, which
    // HasCurrentRow takes as no current row.
    return 1;
}

int juxDbSQL::RecordsetClose(uint32_t id) {
    // Closing touches nothing on the server: the local files go even after a disconnect.
    const auto found = std::find_if(m_recordsets.begin(), m_recordsets.end(),
                                    [id](const auto& recordset) { return recordset && recordset->id == id; });
    if (found == m_recordsets.end()) {
        return 0;
    }
    // The row file goes first, while the recordset that describes it still exists. After the
    // erase, pointers got from FindConnected or FindOpen for this id are invalid.
    DeleteRowFile(**found);
    m_recordsets.erase(found);
    return 1;
}

// ---- Caller flags and text of a row -------------------------------------------------------------------

int juxDbSQL::RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSetRowCustomID", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    // The row is read whole, changed in the buffer and written back whole, so the values and flags
    // not touched here survive. The other setters below work the same way.
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    buffer.SetCustomId(text);
    return WriteRow(*recordset, row, buffer) ? 1 : 0;
}

int juxDbSQL::RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    // The number must lie from 0 to rowCount - 1. On any failure out keeps the caller's value.
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetGetRowCustomID", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    out = buffer.GetCustomId();
    return 1;
}

int juxDbSQL::RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSetRowCustomChangedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    // Both flags are set on each call, so a caller who wants to change one has to pass the other's
    // present value as well.
    buffer.SetFlag(SqlRow::NewFlag, first != 0);
    buffer.SetFlag(SqlRow::ChangedFlag, second != 0);
    return WriteRow(*recordset, row, buffer) ? 1 : 0;
}

int juxDbSQL::RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetSetRowCustomDeletedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    // Only marks the row: rowCount and deletedRowCount stay the same, so the row keeps its number
    // and can still be read.
    buffer.SetFlag(SqlRow::DeletedFlag, flag != 0);
    return WriteRow(*recordset, row, buffer) ? 1 : 0;
}

int juxDbSQL::RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetGetRowCustomChangedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    // Written only after the row was read, so after a result of 0 neither output has been changed.
    first = buffer.GetFlag(SqlRow::NewFlag) ? 1 : 0;
    second = buffer.GetFlag(SqlRow::ChangedFlag) ? 1 : 0;
    return 1;
}

int juxDbSQL::RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) {
    SqlRecordset* recordset = FindOpen(id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!IsVisibleRow(*recordset, row)) {
        return RecordsetFail(*recordset, u"RecordsetGetRowCustomDeletedFlags", kInvalidRow);
    }
    SqlRow buffer(recordset->rowLength);
    if (!ReadRow(*recordset, row, buffer)) {
        return 0;
    }
    // Gives the mark alone; a 0 in flag counts as not marked only when the method itself returned
    // 1.
    flag = buffer.GetFlag(SqlRow::DeletedFlag) ? 1 : 0;
    return 1;
}
