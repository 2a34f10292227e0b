// The record-file database's recordsets: their definition, the open through the row chain or the side
// index, the grouped open, the close and the counts and caller tags of the row entries
// (docs/formats/record-file-recordset.md).
#include "db/juxDb.h"

#include "core/juxGlobals.h"
#include "db/juxDbGroupTotals.h"
#include "db/juxPrivateFileName.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace juxDbFormat;

namespace {

// The most names a recordset's row file tries before its open fails.
constexpr int MaxRowFileNames = 64;

} // namespace

// ==== Recordsets: definition and opening =============================================================

juxRecordsetInfo* juxDb::KnownRecordset(const char16_t* operation, uint32_t id) {
    // The connection is tested before the id, so on a closed database even an unknown id is
    // reported as not connected. The returned pointer is borrowed from m_recordsets and dies when
    // RecordsetClose erases the recordset.
    if (!m_open) {
        Fail(operation, ReasonNotConnected);
        return nullptr;
    }
    juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        Fail(operation, ReasonInvalidRecordset);
    }
    return recordset;
}

// Adds to KnownRecordset the test that the recordset is open and has its row file. logNotOpen
// matters for that test alone: an unknown id or a closed database is still reported through Fail.
juxRecordsetInfo* juxDb::OpenRecordset(const char16_t* operation, uint32_t id, bool logNotOpen) {
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset != nullptr && (!recordset->open || !recordset->rowFile)) {
        if (logNotOpen) {
            Fail(operation, ReasonRecordsetNotOpen);
        } else {
            KeepText(ErrorText(operation, ReasonRecordsetNotOpen));
        }
        return nullptr;
    }
    return recordset;
}

// An empty recordset has currentRow 0 and rowCount 0, so the range test refuses it without a
// special case.
int juxDb::ReadCurrentEntry(const char16_t* operation, juxRecordsetInfo& recordset, juxDbRowEntry& entry) {
    if (recordset.currentRow < 0 || recordset.currentRow >= recordset.rowCount) {
        return Fail(operation, ReasonNoCurrentRecord);
    }
    return FailEntryIo(operation, ReadEntry(recordset, recordset.currentRow, entry));
}

// Spares a copy where it can: an entry that was written is handed out in place, and only an
// untouched row is built in scratch. The result may therefore point at scratch, which has to live
// as long as the result is used.
const juxDbRowEntry* juxDb::PeekCurrentEntry(const char16_t* operation, juxRecordsetInfo& recordset,
                                             juxDbRowEntry& scratch) {
    const int64_t row = recordset.currentRow;
    if (row < 0 || row >= recordset.rowCount) {
        Fail(operation, ReasonNoCurrentRecord);
        return nullptr;
    }
    if (row < static_cast<int64_t>(recordset.entrySlots.size())) {
        const int64_t slot = recordset.entrySlots[static_cast<size_t>(row)];
        if (slot >= 0) {
            const juxDbRowEntry* kept = recordset.entries.Peek(slot);
            if (kept == nullptr) {
                FailEntryIo(operation, juxDbRowEntry::Io::ReadFailed);
            }
            return kept;
        }
    }
    return ReadCurrentEntry(operation, recordset, scratch) ? &scratch : nullptr;
}

juxDbRowEntry::Io juxDb::ReadEntry(const juxRecordsetInfo& recordset, int64_t row, juxDbRowEntry& entry) {
    if (row < 0) {
        return juxDbRowEntry::Io::SeekFailed;
    }
    if (row >= static_cast<int64_t>(recordset.entrySlots.size())) {
        return juxDbRowEntry::Io::ReadFailed;
    }
    // A slot holds one of two things, told apart by its sign. A negative slot is an untouched row,
    // the negated offset of its record: -5000 stands for the record at offset 5000. Zero or more
    // is a place in entries. The two cannot clash, because the chain walk only visits offsets
    // above zero.
    const int64_t slot = recordset.entrySlots[static_cast<size_t>(row)];
    if (slot < 0) {
        entry.InitLoaded(recordset.tableName, -slot);
        return juxDbRowEntry::Io::Done;
    }
    return recordset.entries.Get(slot, entry) ? juxDbRowEntry::Io::Done : juxDbRowEntry::Io::ReadFailed;
}

juxDbRowEntry::Io juxDb::WriteEntry(juxRecordsetInfo& recordset, int64_t row, const juxDbRowEntry& entry) {
    if (row < 0) {
        return juxDbRowEntry::Io::SeekFailed;
    }
    if (row >= static_cast<int64_t>(recordset.entrySlots.size())) {
        return juxDbRowEntry::Io::WriteFailed;
    }
    int64_t& slot = recordset.entrySlots[static_cast<size_t>(row)];
    if (slot >= 0) {
        return recordset.entries.Put(slot, entry) ? juxDbRowEntry::Io::Done : juxDbRowEntry::Io::WriteFailed;
    }
    // The first write to an untouched row. Append replaces the negated offset through the
    // reference, so from here on the record's offset is known only from the entry itself. The
    // entry passed in must therefore come from ReadEntry and not be a blank one.
    recordset.entries.Append(entry, slot);
    return juxDbRowEntry::Io::Done;
}

// Adds the entry and its slot but leaves rowCount alone; the caller raises it, as OpenGrouped
// does.
juxDbRowEntry::Io juxDb::AppendEntry(juxRecordsetInfo& recordset, const juxDbRowEntry& entry) {
    int64_t place = 0;
    recordset.entries.Append(entry, place);
    recordset.entrySlots.push_back(place);
    return juxDbRowEntry::Io::Done;
}

// Lets callers handle an untouched row without building an entry for it. NoOffset covers both a
// row that has an entry and a row number out of range, so it does not prove that the row exists.
int64_t juxDb::UntouchedRowOffset(const juxRecordsetInfo& recordset, int64_t row) {
    if (row < 0 || row >= recordset.rowCount || row >= static_cast<int64_t>(recordset.entrySlots.size())) {
        return NoOffset;
    }
    const int64_t slot = recordset.entrySlots[static_cast<size_t>(row)];
    return slot < 0 ? -slot : NoOffset;
}

juxColumnPlace juxDb::StampPlace(juxRecordsetInfo& recordset) const {
    // An index of -2 means not looked up yet. The place is found once and kept, so code that
    // replaces the recordset's columns has to put -2 back, as RecordsetOpen and OpenGrouped do.
    if (recordset.stampPlace.index == -2) {
        recordset.stampPlace = juxFindColumnPlace(recordset, m_stampColumn);
    }
    return recordset.stampPlace;
}

// The result is the column's index, or a negative number when it is not found; offset and width
// then keep what the caller had in them.
int juxDb::FindRecordsetColumn(juxRecordsetInfo& recordset, const juxString& column, int& offset,
                               int& width) {
    const juxColumnPlace place = juxFindColumnPlace(recordset, column);
    if (place.index >= 0) {
        offset = place.offset;
        width = place.width;
    }
    return place.index;
}

juxDb::Source juxDb::ReadRowSource(const juxDbRowEntry& entry, juxDbRecordHeader& header,
                                   std::u16string& data, int64_t expectedLength) {
    // The working image goes first: it holds the row as this recordset has it, while the data file
    // may still hold the older state. Rows made by OpenGrouped have nothing but an image.
    const int64_t image = entry.GetImageOffset();
    if (image >= 0) {
        return ReadImage(image, header, data) ? Source::Read : Source::Failed;
    }
    const int64_t row = entry.GetRowOffset();
    // A new row without an image has nothing stored yet. That is Source::None and not a failure,
    // so callers have to tell the two apart.
    if (entry.IsSet(juxDbRowEntry::Flag::New) || row < 0) {
        return Source::None;
    }
    return ReadRowRecord(m_dataFile, row, header, data, true, expectedLength) ? Source::Read : Source::Failed;
}

int juxDb::CreateRecordset(uint32_t& id) {
    if (!m_open) {
        return Fail(u"CreateRecordset", ReasonNotConnected);
    }
    auto recordset = std::make_unique<juxRecordsetInfo>();
    recordset->id = static_cast<uint32_t>(NextRecordsetId());
    // The id is copied out before the move, which leaves the local pointer null.
    id = recordset->id;
    m_recordsets.push_back(std::move(recordset));
    return 1;
}

int juxDb::RecordsetSetMaxRows(uint32_t id, int64_t rows) {
    if (!m_open) {
        SetLastErrorText(ReasonNotConnected);
        return 0;
    }
    juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        return 0;
    }
    // Zero or a negative number means no limit, since both OpenRows and OpenGrouped test for a
    // limit above zero. The value is used while opening, so it has to be set before RecordsetOpen.
    recordset->rowLimit = rows;
    return 1;
}

int juxDb::RecordsetAddFilterColumn(uint32_t id, const juxString& column, const juxString& op,
                                    const juxString& value, int, int numeric, int) {
    constexpr const char16_t* operation = u"RecordsetAddFilterColumn";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->open) {
        return Fail(operation, ReasonFiltersAfterOpen);
    }
    // Adding the same filter again succeeds without storing it twice. Letter case is ignored in
    // all three texts and the numeric setting is not compared, so the first one added stays as it
    // is.
    for (const auto& filter : recordset->filters) {
        if (filter.column.EqualsNoCase(column) && filter.op.EqualsNoCase(op) &&
            filter.value.EqualsNoCase(value)) {
            return 1;
        }
    }
    recordset->filters.emplace_back(column, op, value, numeric);
    return 1;
}

int juxDb::RecordsetClearFilters(uint32_t id) {
    juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetClearFilters", id);
    if (recordset == nullptr) {
        return 0;
    }
    // This is allowed on an open recordset too: the rows found at the open stay in the list,
    // because filters are applied only while the rows are collected.
    recordset->filters.clear();
    return 1;
}

int juxDb::RecordsetAddAggregate(uint32_t id, const juxString& function, const juxString& column) {
    juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetAddAggregate", id);
    if (recordset == nullptr) {
        return 0;
    }
    // The function text is not checked here; OpenGrouped leaves out an aggregate whose function it
    // cannot parse.
    recordset->aggregates.emplace_back(function, column);
    return 1;
}

int juxDb::RecordsetAddGroupBy(uint32_t id, const juxString& column) {
    juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetAddGroupBy", id);
    if (recordset == nullptr) {
        return 0;
    }
    // Group-by columns alone do not make a grouped open: RecordsetOpen asks for at least one
    // aggregate. Their order here is the order of the first result columns.
    recordset->groupByColumns.push_back(column);
    return 1;
}

// Finds the table, takes over its columns, creates the row file and clears the row state of an
// earlier use; then OpenRows or OpenGrouped fills the list. The filter is built from the copied
// columns, so the columns have to be in place before it.
int juxDb::RecordsetOpen(uint32_t id, const juxString& table) {
    if (!m_open) {
        SetLastErrorText(ReasonNotConnected);
        return 0;
    }
    juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        return Fail(u"RecordsetOpen", ReasonInvalidRecordset);
    }
    if (recordset->open) {
        SetLastErrorText(ReasonRecordsetAlreadyOpen);
        return 0;
    }
    recordset->tableName = table;
    recordset->rowLength = 0;
    juxDbTableRecord record;
    int64_t tableOffset = NoOffset;
    const Lookup lookup = LocateTable(table, record, tableOffset);
    if (lookup == Lookup::Failed) {
        return 0;
    }
    if (lookup == Lookup::Missing) {
        SetLastErrorText(TextInvalidTable + table);
        return 0;
    }
    // The kept column places describe positions in the old column list, so they are dropped
    // together with it; otherwise values would be read at the offsets of another table.
    recordset->columns.clear();
    recordset->columnPlaces.clear();
    recordset->stampPlace.index = -2;
    for (int index = 0; index < record.GetColumnCount(); ++index) {
        juxColumnRecord column;
        column.name = record.GetColumnName(index);
        column.width = record.GetColumnSize(index);
        // Widths are in characters and columns lie side by side, so the row length is their sum:
        // widths 20, 8 and 30 give 58.
        recordset->rowLength += column.width;
        recordset->columns.push_back(column);
    }
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    recordset->grouped = 0;

    if (!recordset->rowFile) {
        recordset->rowFile = std::make_unique<juxRowFile>();
    }
    // In the private temporary folder, created exclusively: no other user can place or swap the file.
    juxRowFile& rowFile = *recordset->rowFile;
    // Number 7 gives the name juxrs7.jrs. The file has to be newly created under the name tried,
    // so a name already taken leads to another try, up to MaxRowFileNames; an empty path means
    // that none worked.
    const juxString path = CreateUnderFreeName(
        id, MaxRowFileNames,
        [](uint32_t number) {
            return juxFile::GetTempFolder() + u"juxrs" + juxString::FromInt64(static_cast<int64_t>(number)) +
                   u".jrs";
        },
        [&rowFile](const juxString& name) { return rowFile.Create(name, true); });
    if (path.IsEmpty()) {
        SetLastErrorText(u"Unable to allocate a recordset object.");
        return 0;
    }
    // Set before the rows are read, because RecordsetClose deletes the row file only of a
    // recordset marked open. A failed fill still has to be closed by the caller for the file to
    // go.
    recordset->open = 1;
    recordset->rowFilePath = path;
    recordset->rowCount = 0;
    recordset->deletedRowCount = 0;
    recordset->entrySlots.clear();
    recordset->entries.Reset(recordset->tableName);
    recordset->currentRow = 0;
    recordset->modified = 0;

    const juxDbRowFilter filter(recordset->filters, recordset->columns);
    for (const auto& column : filter.GetMissingColumns()) {
        m_log.WriteLine(u"RecordsetOpen: the filter column " + column + u" is not in table " +
                        record.GetName() + u"; the filter holds for every row");
    }
    // With grouping switched off the aggregates are ignored and the matching rows themselves are
    // listed.
    const bool grouped = m_groupingEnabled && !recordset->aggregates.empty();
    const int result =
        grouped ? OpenGrouped(*recordset, record, filter) : OpenRows(*recordset, record, filter);
    // The cursor stands on the first row. For an empty result it is 0 as well, and the range tests
    // against rowCount then refuse it as a current row.
    recordset->currentRow = 0;
    recordset->modified = 0;
    return result;
}

int juxDb::OpenRows(juxRecordsetInfo& recordset, const juxDbTableRecord& record,
                    const juxDbRowFilter& filter) {
    // The chain is newest first; callers see the rows in the order they were added, so the list is
    // turned round once the walk has found them all, oldest first. No entry is written: each row is
    // untouched until something changes it.
    std::vector<int64_t>& slots = recordset.entrySlots;
    // False ends the taking once the limit is reached. As the chain runs from new to old, a limit
    // keeps the newest rows: with limit 2 and the chain 900, 600, 300 the slots become -900, -600
    // and, turned round, -600, -900.
    const auto take = [&](int64_t offset) {
        slots.push_back(-offset);
        return !(recordset.rowLimit > 0 && static_cast<int64_t>(slots.size()) >= recordset.rowLimit);
    };
    const RowMatch match = [&](int64_t offset, const std::u16string&) { return take(offset); };
    const ValuesMatch fromSummary = [&](int64_t offset, const std::vector<juxString>&) { return take(offset); };
    // Offsets are enough here, so the row data is not asked for. The restart callback empties the
    // list when a source gives up after some matches, so that the next source does not add the
    // same rows twice.
    const int result = ForEachMatchingRow(
        recordset.tableName, record, recordset.columns, filter, match, [&] { slots.clear(); }, false, fromSummary);
    std::reverse(slots.begin(), slots.end());
    recordset.rowCount = static_cast<int64_t>(slots.size());
    return result;
}

// Works in three steps: it plans the result columns, feeds the matching rows into the totals, then
// swaps the recordset's columns for the result columns and stores each totals row as a working
// image.
int juxDb::OpenGrouped(juxRecordsetInfo& recordset, const juxDbTableRecord& record,
                       const juxDbRowFilter& filter) {
    // Kept apart because the result columns take the place of recordset.columns further down,
    // while the row data is still laid out by the table's columns.
    const std::vector<juxColumnRecord> tableColumns = recordset.columns;
    // Gives the position in the table, or -1 for a name the table does not have.
    auto tableColumn = [&](const juxString& name) {
        for (size_t i = 0; i < tableColumns.size(); ++i) {
            if (tableColumns[i].name.EqualsNoCase(name)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // The result columns: the group-by columns, then one per aggregate, each under its column's name.
    std::vector<juxColumnRecord> columns;
    std::vector<int> groupColumns;
    std::vector<juxDbGroupTotals::Aggregate> aggregates;
    for (const auto& name : recordset.groupByColumns) {
        const int index = tableColumn(name);
        juxColumnRecord column;
        column.name = name;
        // A group-by name that the table lacks still gets a result column, 200 characters wide,
        // and its -1 goes into groupColumns. Both lists thus keep the same length and order, which
        // the positions in the totals rows depend on.
        column.width = index >= 0 ? tableColumns[static_cast<size_t>(index)].width : 200;
        columns.push_back(column);
        groupColumns.push_back(index);
    }
    for (const auto& aggregate : recordset.aggregates) {
        juxDbGroupTotals::Aggregate total;
        // An unknown function is left out of both aggregates and columns; dropping it from only
        // one would shift the later totals under the wrong names.
        if (!juxDbGroupTotals::ParseFunction(aggregate.function, total.function)) {
            continue;
        }
        total.column = tableColumn(aggregate.column);
        aggregates.push_back(total);
        juxColumnRecord column;
        column.name = aggregate.column;
        column.width = 30;
        column.kind = juxColumnRecord::kAggregateKind;
        columns.push_back(column);
    }

    auto totals = std::make_unique<juxDbGroupTotals>(groupColumns, aggregates);
    // Only the columns the totals read are scanned from each row (the others stay empty): a wide row
    // has many more.
    struct Place {
        size_t index, offset, width;
    };
    std::vector<Place> places;
    // The start of each column in the row data, as a running sum of the widths: widths 10, 20 and
    // 5 give 0, 10 and 30. A negative width counts as 0, so the unsigned sum cannot wrap.
    std::vector<size_t> starts(tableColumns.size());
    for (size_t i = 0, offset = 0; i < tableColumns.size(); ++i) {
        starts[i] = offset;
        offset += static_cast<size_t>(std::max(tableColumns[i].width, 0));
    }
    std::vector<int> read = groupColumns;
    for (const auto& aggregate : aggregates) {
        read.push_back(aggregate.column);
    }
    for (const int index : read) {
        // A column may be wanted more than once, for instance to group by it and also to total it;
        // it is scanned once per row. An index of -1 has nothing to scan.
        if (index >= 0 && std::none_of(places.begin(), places.end(), [&](const Place& place) {
                return place.index == static_cast<size_t>(index);
            })) {
            const auto at = static_cast<size_t>(index);
            places.push_back({at, starts[at], static_cast<size_t>(std::max(tableColumns[at].width, 0))});
        }
    }
    // One slot per table column, because the totals find their values by table column index. The
    // vector is reused from row to row and each scanned slot is overwritten.
    std::vector<juxString> values(tableColumns.size());
    const RowMatch match = [&](int64_t, const std::u16string& data) {
        for (const Place& place : places) {
            juxDbRowFilter::ScanValue(data, place.offset, place.width, values[place.index], false);
        }
        totals->Add(values);
        return true;
    };
    // MatchFromSummary lays its values out by table column index as well, so they can go to the
    // totals without a scan of the row.
    const ValuesMatch fromSummary = [&](int64_t, const std::vector<juxString>& summarized) {
        totals->Add(summarized);
        return true;
    };
    // The restart callback makes new totals, since rows added before a source gave up would
    // otherwise be counted twice. The data is asked for even without filters, because the totals
    // are made from it.
    const int result = ForEachMatchingRow(
        recordset.tableName, record, tableColumns, filter, match,
        [&] { totals = std::make_unique<juxDbGroupTotals>(groupColumns, aggregates); }, true, fromSummary, read);

    // From here on the recordset describes result rows and not table rows, so the kept places and
    // the row length have to be made anew with the columns.
    recordset.columns = columns;
    recordset.columnPlaces.clear();
    recordset.stampPlace.index = -2;
    recordset.rowLength = 0;
    for (const auto& column : columns) {
        recordset.rowLength += column.width;
    }
    recordset.grouped = 1;
    if (!result) {
        return 0;
    }
    // Each result row is a working image without a row record, so values are read as for any row.
    juxDbRecordHeader header;
    header.Init();
    header.SetTableName(recordset.tableName);
    header.SetDataLength(recordset.rowLength);
    juxDbRowEntry entry;
    for (const auto& row : totals->Rows()) {
        // The limit counts result rows here and not table rows: the walk was not cut short, so the
        // totals cover the matching rows in full.
        if (recordset.rowLimit > 0 && recordset.rowCount >= recordset.rowLimit) {
            break;
        }
        // Values are placed at the running sum of the result widths: after one group column of
        // width 20 an aggregate starts at character 20 and the row is 50 long. Characters that no
        // value covers stay zero.
        std::u16string data(static_cast<size_t>(recordset.rowLength), u'\0');
        int offset = 0;
        for (size_t i = 0; i < columns.size() && i < row.size(); ++i) {
            PutColumnValue(data, offset, columns[i].width, row[i]);
            offset += columns[i].width;
        }
        int64_t image = NoOffset;
        if (!AppendImage(header, std::move(data), image)) {
            return Fail(u"RecordsetOpen", ReasonFileWrite);
        }
        // No record offset belongs to a result row. The image offset set next is what makes
        // ReadRowSource find its data.
        entry.InitLoaded(recordset.tableName, NoOffset);
        entry.SetImageOffset(image);
        if (AppendEntry(recordset, entry) != juxDbRowEntry::Io::Done) {
            return Fail(u"RecordsetOpen", ReasonFileWrite);
        }
        ++recordset.rowCount;
    }
    return 1;
}

// Tries three sources in turn: the table's summary in memory, the side index, and last the row
// chain in the data file. Either match or valuesMatch gets the rows, depending on the source, so
// both must do the same work. Returning false from them means that no more rows are wanted, which
// is not a failure.
int juxDb::ForEachMatchingRow(const juxString& table, const juxDbTableRecord& record,
                              const std::vector<juxColumnRecord>& columns, const juxDbRowFilter& filter,
                              const RowMatch& match, const std::function<void()>& restart, bool withData,
                              const ValuesMatch& valuesMatch, const std::vector<int>& wantedColumns) {
    // The key is the name stored in the table record, in lower case, so callers that spell the
    // table differently share one summary and one known tail.
    std::u16string tableKey(record.GetName().View());
    for (char16_t& ch : tableKey) {
        ch = juxString::ToLowerChar(ch);
    }
    // The columns a summary must hold to answer: the filters' and the wanted ones, each once.
    std::vector<int> summarized;
    // MatchFromSummary tests the values of each filter column by themselves, which cannot answer a
    // filter that compares columns with each other.
    const bool summarizable = valuesMatch && !filter.ComparesColumns();
    if (summarizable) {
        summarized = filter.GetFilterColumns();
        for (const int column : wantedColumns) {
            if (column >= 0 && std::find(summarized.begin(), summarized.end(), column) == summarized.end()) {
                summarized.push_back(column);
            }
        }
        const auto kept = m_tableSummaries.find(tableKey);
        if (kept != m_tableSummaries.end() &&
            MatchFromSummary(kept->second, columns, filter, wantedColumns, valuesMatch)) {
            return 1;
        }
    }
    // The walk reads the records of the chain through held pages: many rows to a page.
    const juxRowFile::Hold hold(m_dataFile);
    const bool indexing = m_indexingEnabled && m_indexDatabase.IsOpen();
    // When the index cannot finish the answer, the walk below starts over from the newest row;
    // restart is handed along so that partial matches can be dropped first.
    if (indexing && SideIndexHolds(table) &&
        MatchFromSideIndex(table, columns, filter, match, restart) == IndexAnswer::Done) {
        return 1;
    }
    // The first walk of a table in a run mirrors it into the side index, so it visits the whole chain
    // even when the row limit is reached early: the mirror must be complete to be trusted later.
    bool filling = indexing && !SideIndexHolds(table) && CreateSideIndexTable(table, columns) &&
                   m_indexDatabase.BeginTransaction();
    // Takes back a mirror that would be incomplete: the inserts are rolled back and the table is
    // forgotten, so that a later open does not trust it. The walk itself may go on, and a second
    // call does nothing.
    auto abandonFilling = [&] {
        if (filling) {
            m_indexDatabase.RollbackTransaction();
            ForgetIndexedTable(table);
            filling = false;
        }
    };

    const int64_t rowWidth = record.GetRowWidth();
    // The walk summarizes the columns the summary lacks.
    juxDbTableSummary::Walk summarizing;
    std::vector<size_t> summaryStarts;
    std::vector<size_t> summaryWidths;
    if (summarizable) {
        // Columns that the summary already has under the same name and width are passed over. For
        // the others the start is the sum of the widths before them: with widths 10, 20 and 5 the
        // third column starts at 30.
        const auto kept = m_tableSummaries.find(tableKey);
        for (const int column : summarized) {
            const juxColumnRecord& described = columns[static_cast<size_t>(column)];
            if (kept != m_tableSummaries.end() && kept->second.FindColumn(described.name, described.width) >= 0) {
                continue;
            }
            size_t start = 0;
            for (int i = 0; i < column; ++i) {
                start += static_cast<size_t>(std::max(columns[static_cast<size_t>(i)].width, 0));
            }
            summarizing.AddColumn(described.name, described.width);
            summaryStarts.push_back(start);
            summaryWidths.push_back(static_cast<size_t>(std::max(described.width, 0)));
        }
    }
    const bool summarizingAny = !summarizing.IsEmpty();

    int64_t next = record.GetNewestRow();
    // Each row record of the chain is a distinct record of the file, so a longer walk means a loop.
    int64_t stepsLeft = m_dataFile.GetSize() / RowHeaderSize + 1;
    bool wanted = true;
    // Without a filter to test, a row's values are not scanned at all.
    const bool everyRow = filter.HoldsForEveryRow();
    // Nor read, when match does not want them: only the headers are.
    const bool headersOnly = !withData && everyRow && !filling;
    const int64_t fileSize = m_dataFile.GetSize();
    // The walk ends where the rows left are known to be deleted, and learns where they begin.
    const auto known = m_deadChainTails.find(tableKey);
    // The deleted rows at the old end of the chain are skipped as a block from this offset on.
    // That holds only while none of them becomes live again; whoever revives one has to drop the
    // entry.
    const int64_t deadTail = known != m_deadChainTails.end() ? known->second : NoOffset;
    int64_t deadFrom = NoOffset;
    bool wholeChain = true;
    juxDbRecordHeader header;
    std::u16string data;
    std::vector<juxString> values;
    std::vector<juxString> summaryValues(summaryStarts.size());
    while (next > 0 && next != deadTail) {
        // Most records come whole in one read; the others are read the careful way.
        const bool whole =
            stepsLeft > 0 && !headersOnly && ReadRowRecordAtOnce(m_dataFile, next, rowWidth, header, data);
        // The step is counted before a record is used. In a file of 29200 bytes at most 100
        // headers of 292 bytes fit, so stepsLeft starts at 101 and the 102nd step fails. The seek
        // and header read are needed only when the record did not come whole.
        if (--stepsLeft < 0 ||
            (!whole && (!m_dataFile.Seek(next) || !m_dataFile.Read(header.Bytes(), RowHeaderSize)))) {
            m_log.WriteLine(u"RecordsetOpen: cannot follow the row chain of " + table + u" at offset " +
                            juxString::FromInt64(next));
            abandonFilling();
            SetLastErrorText(u"Error reading the database table records");
            return 0;
        }
        int64_t length = 0;
        const bool marked = header.HasStartMarker();
        const bool deleted = marked && header.IsDeleted();
        // Remembers where the latest unbroken run of deleted rows began. For the chain 900 live,
        // 700 deleted, 500 live, 300 deleted, 100 deleted it becomes 700, is reset at 500 and ends
        // as 300. A record without its marker counts as not deleted, so it breaks a run too.
        if (!deleted) {
            deadFrom = NoOffset;
        } else if (deadFrom == NoOffset) {
            deadFrom = next;
        }
        // A length that is not a number or is below 1 skips the row but not the chain. With
        // headers only, the end of the data is worked out instead of read: offset 1000 and length
        // 100 need 1000 + 292 + 200 = 1492 bytes in the file.
        if (marked && !deleted && header.GetDataLength(length) && length >= 1) {
            // A header alone must still describe data that the file holds, as a read of it checks.
            if (headersOnly ? length > MaxRowWidth || next + RowHeaderSize + 2 * length > fileSize
                            : !whole && !ReadRowRecord(m_dataFile, next, header, data, true)) {
                // Only this row is left out. Its header was read, so the walk can go on to the
                // older rows through the next-row field, and the result can still be 1.
                SetLastErrorText(u"RecordsetOpen: File Read Error");
            } else {
                // The mirror takes the live rows before the filter is tested, because later opens
                // of the table will come with other filters.
                if (filling) {
                    juxDbRowFilter::ScanValues(data, columns, values);
                    if (!SideIndexInsert(table, columns, values, next)) {
                        abandonFilling();
                    }
                }
                // The summary also takes rows that the filter rejects, for the same reason. Only
                // the columns it lacks are scanned, in the order in which they were added to the
                // walk.
                if (summarizingAny) {
                    for (size_t i = 0; i < summaryStarts.size(); ++i) {
                        juxDbRowFilter::ScanValue(data, summaryStarts[i], summaryWidths[i], summaryValues[i], false);
                    }
                    summarizing.Add(next, summaryValues);
                }
                // Once match has said stop it is not called again, even when the walk goes on for
                // the mirror or the summary.
                if (wanted) {
                    if (everyRow) {
                        wanted = match(next, data);
                    } else {
                        filter.ScanFilterValues(data, values);
                        if (filter.Holds(values)) {
                            wanted = match(next, data);
                        }
                    }
                }
            }
        } else if (!marked) {
            m_log.WriteLine(u"RecordsetOpen: skipped a row record without its marker at offset " +
                            juxString::FromInt64(next));
        }
        // The walk may stop early only when neither the mirror nor the summary needs the remaining
        // rows. wholeChain then stays false, so that nothing is learned about the tail from a part
        // of the chain.
        if (!wanted && !filling && !summarizingAny) {
            wholeChain = false;
            break;
        }
        int64_t older = NoOffset;
        // The field is read for skipped records too, since it is the only way to the older rows.
        // Without it the rest of the chain cannot be reached, so the whole call fails.
        if (!header.GetNextRow(older)) {
            m_log.WriteLine(u"RecordsetOpen: damaged next-row field at offset " + juxString::FromInt64(next));
            abandonFilling();
            SetLastErrorText(u"Error reading the database table records");
            return 0;
        }
        next = older;
    }
    // A run that reached the end, or joined the known tail, becomes the new tail with its newer
    // start. When the walk met the old tail right after a live row, neither branch applies and the
    // old entry stays valid. The entry goes only when the chain ended on a row that is not
    // deleted.
    if (wholeChain && deadFrom != NoOffset) {
        m_deadChainTails[tableKey] = deadFrom;
    } else if (wholeChain && next <= 0) {
        m_deadChainTails.erase(tableKey);
    }
    // Without the commit the mirror is not stored, so the table must not stay listed as held by
    // the side index.
    if (filling && !m_indexDatabase.CommitTransaction()) {
        abandonFilling();
    }
    // Reached only after a walk of the full chain: errors return earlier, and a pending summary
    // prevents the early stop. A partial summary is thus dropped and not merged.
    if (summarizingAny) {
        m_tableSummaries[tableKey].Merge(std::move(summarizing));
    }
    return 1;
}

// Answers from memory alone. False means that a needed column is missing, and it is returned
// before valuesMatch is first called, so the caller can turn to another source without a restart.
bool juxDb::MatchFromSummary(const juxDbTableSummary& summary, const std::vector<juxColumnRecord>& columns,
                             const juxDbRowFilter& filter, const std::vector<int>& wantedColumns,
                             const ValuesMatch& valuesMatch) {
    const auto place = [&](int column) {
        const juxColumnRecord& described = columns[static_cast<size_t>(column)];
        return summary.FindColumn(described.name, described.width);
    };
    // Per filter column its summary column and, per value, whether the filters on it hold; a row is
    // kept when they all do.
    struct Tested {
        int kept;
        std::vector<signed char> holds;
    };
    std::vector<Tested> tested;
    for (const int column : filter.GetFilterColumns()) {
        const int kept = place(column);
        if (kept < 0) {
            return false;
        }
        // The filters are tested once per value and not once per row: for 10000 rows holding 3
        // different values that is 3 tests, and after them one lookup by value number per row.
        Tested& test = tested.emplace_back(Tested{kept, std::vector<signed char>(summary.GetValueCount(kept))});
        juxString value;
        for (uint32_t number = 0; number < test.holds.size(); ++number) {
            // Lower case serves the filter test only; the texts that go to valuesMatch further
            // down keep their letters.
            value = juxString(summary.GetValue(kept, number));
            value.MakeLower();
            test.holds[number] = filter.HoldsForValue(column, value) ? 1 : 0;
        }
    }
    // Per wanted column its summary column and its values, made once each.
    struct Given {
        size_t index;
        int kept;
        std::vector<juxString> texts;
    };
    std::vector<Given> given;
    for (const int column : wantedColumns) {
        // A wanted column of -1 is a name the table does not have. It gets no value here, as it
        // gets none in the walk.
        if (column < 0) {
            continue;
        }
        const int kept = place(column);
        if (kept < 0) {
            return false;
        }
        Given& values = given.emplace_back(Given{static_cast<size_t>(column), kept, {}});
        values.texts.reserve(summary.GetValueCount(kept));
        for (uint32_t number = 0; number < summary.GetValueCount(kept); ++number) {
            values.texts.emplace_back(summary.GetValue(kept, number));
        }
    }
    // Sized by the table's columns, so that valuesMatch can use table column indexes; the slots of
    // columns not wanted stay empty. The vector is reused, so a receiver has to copy what it wants
    // to keep.
    std::vector<juxString> values(columns.size());
    for (size_t row = 0; row < summary.GetRowCount(); ++row) {
        bool holds = true;
        for (const Tested& test : tested) {
            if (test.holds[summary.GetValueNumber(test.kept, row)] == 0) {
                holds = false;
                break;
            }
        }
        if (!holds) {
            continue;
        }
        for (const Given& column : given) {
            values[column.index] = column.texts[summary.GetValueNumber(column.kept, row)];
        }
        // A stop asked for by valuesMatch, such as a reached row limit, still counts as a full
        // answer. False here would make the caller collect the same rows again.
        if (!valuesMatch(summary.GetOffset(row), values)) {
            break;
        }
    }
    return true;
}

// On a closed database there is nothing left to close, so the call succeeds whatever the id is; on
// an open one an unknown id is an error.
int juxDb::RecordsetClose(uint32_t id) {
    if (!m_open) {
        return 1;
    }
    const auto place = std::find_if(m_recordsets.begin(), m_recordsets.end(),
                                    [id](const auto& recordset) { return recordset && recordset->id == id; });
    if (place == m_recordsets.end()) {
        return Fail(u"RecordsetClose", ReasonInvalidRecordset);
    }
    juxRecordsetInfo& recordset = **place;
    // Row locks are markers in the entries only (no byte of the data file is locked), so closing the
    // row file releases them.
    if (recordset.open && recordset.rowFile) {
        // The file is closed before it is deleted, because some systems refuse to delete a file
        // that is still open.
        recordset.rowFile->Close();
        juxFile::Delete(recordset.rowFilePath);
    }
    recordset.filters.clear();
    // This destroys the recordset, so neither the reference above nor a pointer from FindRecordset
    // may be used after it.
    m_recordsets.erase(place);
    // Only open recordsets point at working images: with the last one closed the write file is
    // emptied, so it does not grow with every recordset of the run.
    if (std::none_of(m_recordsets.begin(), m_recordsets.end(),
                     [](const auto& other) { return other && other->open; })) {
        // Both steps belong together: the images kept in memory refer to places in the write file,
        // which mean nothing once it is empty.
        ForgetImages();
        m_writeFile.Empty();
    }
    return 1;
}

int juxDb::RecordsetIsModified(uint32_t id) {
    if (!m_open) {
        return Fail(u"RecordsetUpdate", ReasonNotConnected);
    }
    const juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    // An unknown or closed recordset counts as not modified and sets no error text here.
    return recordset != nullptr && recordset->open ? recordset->modified : 0;
}

int juxDb::RecordsetIsConnected(uint32_t id) {
    const juxRecordsetInfo* recordset = KnownRecordset(u"RecordsetIsConnected", id);
    return recordset != nullptr && recordset->open ? 1 : 0;
}

int juxDb::RecordsetGetRowCount(uint32_t id, int64_t& count) {
    // Cleared first, so that a failed call leaves 0 and not the caller's old number.
    count = 0;
    const juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetGetRowCount", id);
    if (recordset == nullptr) {
        return 0;
    }
    count = recordset->rowCount;
    return 1;
}

int juxDb::RecordsetGetSelectedRowCount(uint32_t id, int64_t& count) {
    constexpr const char16_t* operation = u"RecordsetGetSelectedRowCount";
    count = 0;
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    // An empty recordset makes this call return 0 with a text, whereas RecordsetGetRowCount and
    // RecordsetGetFilteredCount return 1 with a count of 0.
    if (recordset->rowCount == 0) {
        KeepText(TextZeroRecords);
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        // An untouched row is not selected.
        if (UntouchedRowOffset(*recordset, row) == NoOffset &&
            FailEntryIo(operation, ReadEntry(*recordset, row, entry))) {
            count += entry.IsSet(juxDbRowEntry::Flag::Selected) ? 1 : 0;
        }
    }
    return 1;
}

int juxDb::RecordsetGetFilteredCount(uint32_t id, int64_t& count) {
    count = 0;
    // A recordset that is not open leaves only the kept text here, without the report through
    // Fail.
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetGetFilteredCount", id, false);
    if (recordset == nullptr) {
        return 0;
    }
    juxDbRowEntry entry;
    // A row counts unless its flag is cleared. An entry that cannot be read does not count and
    // raises no error.
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        // An untouched row is in the filter.
        if (UntouchedRowOffset(*recordset, row) != NoOffset ||
            (ReadEntry(*recordset, row, entry) == juxDbRowEntry::Io::Done &&
             !entry.IsCleared(juxDbRowEntry::Flag::InFilter))) {
            ++count;
        }
    }
    return 1;
}

// The common start of the tag calls: it checks the recordset and the row number and reads the
// entry. On 0 the entry must not be used, and recordset may be null. A row number out of range
// gives 0 without an error text.
int juxDb::ReadTagEntry(const char16_t* operation, uint32_t id, int64_t row, bool seekText,
                        juxRecordsetInfo*& recordset, juxDbRowEntry& entry) {
    recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount == 0) {
        KeepText(TextZeroRecords);
        return 0;
    }
    if (row < 0 || row >= recordset->rowCount) {
        return 0;
    }
    switch (ReadEntry(*recordset, row, entry)) {
    case juxDbRowEntry::Io::Done:
        return 1;
    case juxDbRowEntry::Io::SeekFailed:
        return seekText ? Fail(operation, ReasonFileSeek) : 0;
    default:
        return Fail(operation, ReasonFileRead);
    }
}

int juxDb::WriteTagEntry(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row,
                         const juxDbRowEntry& entry) {
    // Writing a tag gives an untouched row its own entry, so UntouchedRowOffset no longer answers
    // for it afterwards.
    return FailEntryIo(operation, WriteEntry(recordset, row, entry));
}

int juxDb::RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) {
    constexpr const char16_t* operation = u"RecordsetSetRowCustomID";
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(operation, id, row, false, recordset, entry)) {
        return 0;
    }
    // The entry is written back as a whole, so it has to be read first; otherwise the row's offset
    // and flags would be lost.
    entry.SetCustomId(text);
    return WriteTagEntry(operation, *recordset, row, entry);
}

int juxDb::RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) {
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(u"RecordsetGetRowCustomID", id, row, false, recordset, entry)) {
        return 0;
    }
    // Reached only after a good read, so a failed call leaves the caller's text as it was.
    out = entry.GetCustomId();
    return 1;
}

int juxDb::RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) {
    constexpr const char16_t* operation = u"RecordsetSetRowCustomChangedFlags";
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(operation, id, row, true, recordset, entry)) {
        return 0;
    }
    // Both flags are written on each call, so a caller who wants to change one has to pass the
    // present state of the other. The values 5 and 0 set the first and clear the second, and the
    // getter then returns 1 and 0.
    entry.SetFlag(juxDbRowEntry::Flag::CustomChanged, first != 0);
    entry.SetFlag(juxDbRowEntry::Flag::CustomChanged2, second != 0);
    return WriteTagEntry(operation, *recordset, row, entry);
}

int juxDb::RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) {
    constexpr const char16_t* operation = u"RecordsetSetRowCustomDeletedFlags";
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(operation, id, row, true, recordset, entry)) {
        return 0;
    }
    // This marks the entry only. The delete flag in the row's record is not touched, so the row
    // stays live in the data file and in the row count.
    entry.SetFlag(juxDbRowEntry::Flag::CustomDeleted, flag != 0);
    return WriteTagEntry(operation, *recordset, row, entry);
}

int juxDb::RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) {
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(u"RecordsetGetRowCustomChangedFlags", id, row, true, recordset, entry)) {
        return 0;
    }
    // The flags come back as 1 or 0, not as the numbers passed in. An untouched row is answered
    // from the entry that ReadEntry builds for it, without making it a written one.
    first = entry.IsSet(juxDbRowEntry::Flag::CustomChanged) ? 1 : 0;
    second = entry.IsSet(juxDbRowEntry::Flag::CustomChanged2) ? 1 : 0;
    return 1;
}

int juxDb::RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) {
    juxRecordsetInfo* recordset = nullptr;
    juxDbRowEntry entry;
    if (!ReadTagEntry(u"RecordsetGetRowCustomDeletedFlags", id, row, true, recordset, entry)) {
        return 0;
    }
    // Gives the caller's own mark and says nothing about whether the row itself is deleted in the
    // data file.
    flag = entry.IsSet(juxDbRowEntry::Flag::CustomDeleted) ? 1 : 0;
    return 1;
}
