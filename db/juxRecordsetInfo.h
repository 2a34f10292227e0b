// The description of one recordset, shared by the record-file and the SQL database: its id, row limit,
// open state, local row file, counts, table, sort, filters, aggregates, groupings and columns.
//
// The database object owns its recordsets in creation order and finds one by a linear search for its
// id (FindRecordset); an unknown id answers no recordset.
#pragma once

#include "core/juxString.h"
#include "db/juxDbEntryStore.h"
#include "db/juxFilterColumn.h"
#include "db/juxRowFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// A recordset's index of one column for finding values: the rows' values of the column in lower case,
// in value order and, for equal values, in row order. The SQL recordset drops it at any write to its
// rows; the record-file recordset keeps the greatest change mark of its files (juxRowFile) that it was
// built at and builds it again once that mark has moved.
struct juxFindIndex {
    int column = -1;
    int64_t rowCount = 0;
    uint64_t changeMark = 0;
    std::vector<std::pair<juxString, int64_t>> entries;

    // The row that the find rule (juxRowFinder) answers for the sought text, -1 when none: the first
    // row whose value equals it ignoring case, else the first whose value starts with it. Values
    // compared in lower case are equal exactly when they are equal ignoring case.
    int64_t Find(const juxString& sought) const;
};

// Every findable row's value of the column (in lower case) with its row, added in any order.
using juxFindIndexFill = std::function<void(std::vector<std::pair<juxString, int64_t>>& entries)>;

// Where a column of an SQL recordset lies in its row image: the column record's index (-1: no such
// column), the first character and the width.
struct juxColumnPlace {
    int index = -1;
    int offset = 0;
    int width = 0;
};

// The places of the recordset's columns by the names callers asked for, exactly as spelt, so that a
// name is searched among the columns once. Spellings are few (about one per column): a list searched
// in order costs less than hashing the name.
using juxColumnPlaces = std::vector<std::pair<std::u16string, juxColumnPlace>>;

class juxRecordsetInfo;

// The column's place in the row, found by name ignoring the case of A to Z (index -1: no such column).
// A name found is kept in the recordset's columnPlaces as spelt, so the next look-up of that spelling
// is one hash look-up; whoever changes the columns empties the table.
juxColumnPlace juxFindColumnPlace(juxRecordsetInfo& recordset, const juxString& name);

class juxRecordsetInfo {
  public:
    juxRecordsetInfo();
    juxRecordsetInfo(const juxRecordsetInfo&) = delete;
    juxRecordsetInfo& operator=(const juxRecordsetInfo&) = delete;
    virtual ~juxRecordsetInfo() = default;

    uint32_t id = static_cast<uint32_t>(-1);
    // 0 or below means no limit.
    int64_t rowLimit = -1;
    int open = 0;
    // Owned; absent only when it could not be made, and then every row operation fails.
    std::unique_ptr<juxRowFile> rowFile;
    juxString rowFilePath;
    // SQL: the place in the row file (a row number of its own) that holds the image of row n (visible rows
    // first, then the deleted ones). A row past the end of this list lies at the place of its own number.
    // Sorts and shifts move these numbers, not the images.
    std::vector<int64_t> rowPlaces;
    // Kept by the record-file database; the SQL implementation does not use it.
    int modified = 0;
    int64_t currentRow = 0;
    // The rows the caller sees, numbered 0 to rowCount - 1.
    int64_t rowCount = 0;
    // SQL: rows marked deleted, waiting behind the visible rows until the write-back.
    int64_t deletedRowCount = 0;
    int64_t selectedRowCount = 0;
    // The record-file database's in-memory filter.
    int64_t filteredRowCount = 0;
    juxString lastErrorText;
    juxString tableName;
    // Empty after an open.
    juxString sortColumn;
    int sortAscending = 0;
    // Whether the last sort compared numbers (record-file database): a repeated sort is skipped only
    // when it would compare the same way.
    int sortNumeric = 0;
    // A grouped recordset is read-only.
    int grouped = 0;
    std::vector<juxFilterColumn> filters;
    std::vector<juxAggregate> aggregates;
    std::vector<juxString> groupByColumns;
    // Built by the SQL recordset's first find in a column; any write to the rows drops it.
    std::unique_ptr<juxFindIndex> findIndex;
    // The sum of the column widths, in characters.
    int rowLength = 0;
    std::vector<juxColumnRecord> columns;
    // Filled by the look-ups of the columns by name (juxFindColumnPlace); emptied whenever columns change.
    juxColumnPlaces columnPlaces;
    // Record-file: the place of the column every change stamps (index -1: none), looked up once;
    // index -2 until then. Whoever changes the columns sets it back to -2.
    juxColumnPlace stampPlace{-2, 0, 0};
    // Record-file: where the entry of row n lies (the visible rows first, then the deleted ones waiting
    // for the update): an entry number of entries, or -offset for a row untouched since the open, whose
    // entry is the open's for the row record at offset and is kept nowhere.
    std::vector<int64_t> entrySlots;
    // Record-file: the entries that differ from the open's, in memory.
    juxDbEntryStore entries;
};

using juxRecordsetList = std::vector<std::unique_ptr<juxRecordsetInfo>>;

// The recordset of the id, or null (not owned).
// RecordsetFindRow through the recordset's index: the index is made again by fill when there is none
// or it is of another column, row count or change mark. 1 with the current row moved to the answer,
// 0 (the current row kept) when no row answers.
int FindRowByIndex(juxRecordsetInfo& recordset, int column, uint64_t changeMark, const juxString& value,
                   const juxFindIndexFill& fill);

juxRecordsetInfo* FindRecordset(const juxRecordsetList& recordsets, uint32_t id);
