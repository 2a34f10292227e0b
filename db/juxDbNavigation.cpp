// The record-file database's recordset navigation, bookmarks, finding, selection, in-memory filter,
// sort and row locks, all on the row entries of the row file.
#include "db/juxDb.h"

#include "core/juxGlobals.h"
#include "db/juxRowOrder.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace juxDbFormat;

// ==== Recordsets: navigation, bookmarks, finding, selection, in-memory filter, sort, locks ===========

namespace {

// Visible rows are 0 to rowCount - 1; with three rows, -1 and 3 are both outside. The current row
// may lie outside, so it is tested before it is used to read an entry.
bool IsVisibleRow(const juxRecordsetInfo& recordset, int64_t row) {
    return row >= 0 && row < recordset.rowCount;
}

// A lock marks an entry of a row that lives unchanged in the data file: no image, not new.
bool IsLockable(const juxDbRowEntry& entry) {
    return entry.GetImageOffset() < 0 && !entry.IsSet(juxDbRowEntry::Flag::New) && entry.GetRowOffset() >= 0;
}

} // namespace

// Turns the outcome of an entry read or write into the 1 or 0 of the public calls, keeping an
// error text on failure. Despite the name a nonzero result means success: callers write
// !FailEntryIo(...) for the failing case.
int juxDb::FailEntryIo(const char16_t* operation, juxDbRowEntry::Io io) {
    switch (io) {
    case juxDbRowEntry::Io::Done:
        return 1;
    case juxDbRowEntry::Io::SeekFailed:
        return Fail(operation, ReasonFileSeek);
    case juxDbRowEntry::Io::ReadFailed:
        return Fail(operation, ReasonFileRead);
    default:
        return Fail(operation, ReasonFileWrite);
    }
}

// Fetches one column of one row by the cheapest way the entry allows: straight from the record for
// an unchanged row, otherwise by loading the row's whole text and cutting the column out. The
// value has a meaning just when the result is Source::Read.
juxDb::Source juxDb::ReadColumnOfEntry(const juxRecordsetInfo& recordset, const juxDbRowEntry& entry,
                                       int offset, int width, juxString& value) {
    // A row without image is read from its row record, and of that only the column.
    if (entry.GetImageOffset() < 0 && !entry.IsSet(juxDbRowEntry::Flag::New) && entry.GetRowOffset() >= 0) {
        return ReadColumnOfRecord(entry.GetRowOffset(), offset, width, value);
    }
    juxDbRecordHeader header;
    std::u16string data;
    const Source source = ReadRowSource(entry, header, data, recordset.rowLength);
    value = u"";
    if (source == Source::Read) {
        // A row written before the column was added has the empty value there.
        GetColumnValue(data, offset, width, value);
    }
    return source;
}

juxDb::Source juxDb::ReadColumnOfRecord(int64_t rowOffset, int offset, int width, juxString& value) {
    // Emptied in place: its room serves the value read.
    value = u"";
    return ReadRecordColumn(rowOffset, offset, width, value) ? Source::Read : Source::Failed;
}

// Calls visit(row, source, value) in file order, not row order, so a visitor must go by the row
// number it is given. The list of rows is complete before the first visit, hence entries written
// by the visitor do not disturb the pass. One value buffer serves all rows; a visitor may move its
// text away, but must not keep a reference to it.
template <typename Visit>
void juxDb::ForEachColumnValue(const char16_t* operation, juxRecordsetInfo& recordset, int offset, int width,
                               Visit visit) {
    const juxRowFile::Hold hold(m_dataFile);
    // The untouched rows by the place of their records, so that the data file is read forwards
    // whatever order a sort gave the rows.
    std::vector<std::pair<int64_t, int64_t>> order;
    // Without the lower bound a negative rowCount would turn into a huge unsigned size.
    order.reserve(static_cast<size_t>(std::max<int64_t>(recordset.rowCount, 0)));
    for (int64_t row = 0; row < recordset.rowCount; ++row) {
        const int64_t untouched = UntouchedRowOffset(recordset, row);
        // Rows without an untouched record get the largest offset and so sort to the end, among
        // themselves by row number. Offsets 900, none and 300 for rows 0, 1 and 2 give the order
        // 2, 0, 1.
        order.emplace_back(untouched == NoOffset ? std::numeric_limits<int64_t>::max() : untouched, row);
    }
    // Rows still in file order, as before a sort, cost one comparison pass instead of a sort.
    if (!std::is_sorted(order.begin(), order.end())) {
        std::sort(order.begin(), order.end());
    }
    juxDbRowEntry entry;
    juxString value;
    for (const auto& [untouched, row] : order) {
        Source source = Source::Failed;
        if (untouched != std::numeric_limits<int64_t>::max()) {
            source = ReadColumnOfRecord(untouched, offset, width, value);
        } else if (FailEntryIo(operation, ReadEntry(recordset, row, entry))) {
            source = ReadColumnOfEntry(recordset, entry, offset, width, value);
        } else {
            // The failed entry read has already left its error text, and the visitor does not hear
            // of this row. RecordsetSort notices the gap by counting its keys.
            continue;
        }
        visit(row, source, value);
    }
}

int juxDb::RecordsetMoveFirst(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMoveFirst", id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    recordset->currentRow = 0;
    return 1;
}

// Answers 0 on the last row and stays there, which is what ends a caller's loop.
int juxDb::RecordsetMoveNext(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMoveNext", id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    // A current row outside the recordset counts as row 0 before the step: with three rows, -1
    // becomes 0 and then 1. With a single row it is set to 0 and the answer is 0.
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        recordset->currentRow = 0;
    }
    if (recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    ++recordset->currentRow;
    return 1;
}

int juxDb::RecordsetMovePrev(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMovePrev", id);
    if (recordset == nullptr || recordset->rowCount <= 0) {
        return 0;
    }
    // Outside the recordset the step starts behind the end, so it lands on the last row: with
    // three rows, 7 becomes 3 and then 2.
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        recordset->currentRow = recordset->rowCount;
    }
    if (recordset->currentRow <= 0) {
        return 0;
    }
    --recordset->currentRow;
    return 1;
}

// A 0 is not necessarily a failure: it is also the answer when the current row already is the last
// one.
int juxDb::RecordsetMoveLast(uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetMoveLast", id);
    if (recordset == nullptr || recordset->rowCount <= 0 ||
        recordset->currentRow >= recordset->rowCount - 1) {
        return 0;
    }
    recordset->currentRow = recordset->rowCount - 1;
    return 1;
}

// Tests each condition itself so that each gets its own error text. The number of rows is not
// looked at, so an empty recordset answers 1 here while RecordsetGetBookmark fails on it.
int juxDb::RecordsetCanBookmark(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetCanBookmark";
    if (!m_open) {
        return Fail(operation, ReasonNotConnected);
    }
    const juxRecordsetInfo* recordset = FindRecordset(m_recordsets, id);
    if (recordset == nullptr) {
        return Fail(operation, u"Invalid recordset id.");
    }
    if (!recordset->open || !recordset->rowFile) {
        return Fail(operation, u"This recordset is disconnected.");
    }
    return 1;
}

// A bookmark is the plain row number, not tied to the row's content: after RecordsetSort has
// changed the order, the same bookmark can name another row. When the call answers 0, the caller's
// variable is left as it was.
int juxDb::RecordsetGetBookmark(uint32_t id, int64_t& bookmark) {
    constexpr const char16_t* operation = u"RecordsetGetBookmark";
    const juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return Fail(operation, TextZeroRecords);
    }
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        return 0;
    }
    bookmark = recordset->currentRow;
    return 1;
}

// Just the range is checked. A bookmark taken from another recordset is accepted if it happens to
// fall inside this one.
int juxDb::RecordsetSetBookmark(uint32_t id, int64_t bookmark) {
    constexpr const char16_t* operation = u"RecordsetSetBookmark";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return Fail(operation, TextZeroRecords);
    }
    if (!IsVisibleRow(*recordset, bookmark)) {
        return 0;
    }
    recordset->currentRow = bookmark;
    return 1;
}

// Looks the value up in an index of the column kept with the recordset, which saves reading all
// rows at each find. The lambda passed at the end fills that index when FindRowByIndex asks for
// it.
int juxDb::RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) {
    constexpr const char16_t* operation = u"RecordsetFindRow";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    const int place = FindRecordsetColumn(*recordset, column, offset, width);
    if (place < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    // The values come from the recordset's entries, the working images and the data file: the index
    // stands while none of them has been written. The kept image goes to the write file first, so its
    // changes move that file's mark; should that fail, the index is made again from memory.
    if (!SettleLastImage()) {
        recordset->findIndex.reset();
    }
    // The largest of the three marks stands for the state of all three files, giving
    // FindRowByIndex one number to judge the index by.
    const uint64_t mark = std::max(
        {recordset->entries.GetChangeMark(), m_writeFile.GetChangeMark(), m_dataFile.GetChangeMark()});
    return FindRowByIndex(
        *recordset, place, mark, value, [&](std::vector<std::pair<juxString, int64_t>>& entries) {
            const juxRowFile::Hold hold(m_dataFile);
            juxDbRowEntry entry;
            juxString text;
            for (int64_t row = 0; row < recordset->rowCount; ++row) {
                // Rows that cannot be read, and added rows without values, are never found.
                const int64_t untouched = UntouchedRowOffset(*recordset, row);
                // An untouched row is read without its entry. For the others the entry comes
                // first, and if it cannot be read the row counts as Failed; unlike in
                // ForEachColumnValue, no error text is kept for that.
                const Source source = untouched != NoOffset
                                          ? ReadColumnOfRecord(untouched, offset, width, text)
                                      : ReadEntry(*recordset, row, entry) == juxDbRowEntry::Io::Done
                                          ? ReadColumnOfEntry(*recordset, entry, offset, width, text)
                                          : Source::Failed;
                if (source != Source::Read) {
                    continue;
                }
                // The index holds lower-case text, while the value searched for is handed to
                // FindRowByIndex as the caller gave it.
                text.MakeLower();
                entries.emplace_back(text, row);
            }
        });
}

// Shared entry of the selection calls: on top of the checks of OpenRecordset it refuses an empty
// recordset. Callers need just one null test and answer 0.
juxRecordsetInfo* juxDb::SelectionRecordset(const char16_t* operation, uint32_t id) {
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset != nullptr && recordset->rowCount <= 0) {
        KeepText(TextZeroRecords);
        return nullptr;
    }
    return recordset;
}

// Answers 1 when the flag was changed and written. A row already in the wanted state gives 0, as a
// failed read or write does, so selecting the same row twice through RecordsetSelectRow answers 1
// and then 0.
int juxDb::SetSelectedFlag(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row, int select) {
    juxDbRowEntry entry;
    if (!FailEntryIo(operation, ReadEntry(recordset, row, entry))) {
        return 0;
    }
    // Deselecting asks IsCleared rather than the opposite of IsSet, so an entry whose flag is
    // neither would still be written.
    const bool wanted = select != 0;
    // Written only where it changes.
    const bool already =
        wanted ? entry.IsSet(juxDbRowEntry::Flag::Selected) : entry.IsCleared(juxDbRowEntry::Flag::Selected);
    if (already) {
        return 0;
    }
    entry.SetFlag(juxDbRowEntry::Flag::Selected, wanted);
    return FailEntryIo(operation, WriteEntry(recordset, row, entry));
}

// Answers 1 once the rows have been gone through. The results of the single rows are dropped,
// since 0 from SetSelectedFlag can simply mean that nothing had to change.
int juxDb::RecordsetSelectAllRows(uint32_t id, int select) {
    constexpr const char16_t* operation = u"RecordsetSelectAllRows";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        SetSelectedFlag(operation, *recordset, row, select);
    }
    return 1;
}

// Both ends are included, and both must be visible before a flag is touched. With five rows, 2 to
// 4 covers three rows, while 2 to 5 answers 0 and changes nothing.
int juxDb::RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) {
    constexpr const char16_t* operation = u"RecordsetSelectRowsRange";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr || first > last || !IsVisibleRow(*recordset, first) ||
        !IsVisibleRow(*recordset, last)) {
        return 0;
    }
    for (int64_t row = first; row <= last; ++row) {
        SetSelectedFlag(operation, *recordset, row, select);
    }
    return 1;
}

int juxDb::RecordsetSelectRow(uint32_t id, int64_t row, int select) {
    constexpr const char16_t* operation = u"RecordsetSelectRow";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr || !IsVisibleRow(*recordset, row)) {
        return 0;
    }
    return SetSelectedFlag(operation, *recordset, row, select);
}

// The 0 covers a row that is not selected as well as a bad recordset, a row out of range and a
// failed read.
int juxDb::RecordsetIsRowSelected(uint32_t id, int64_t row) {
    constexpr const char16_t* operation = u"RecordsetIsRowSelected";
    juxRecordsetInfo* recordset = SelectionRecordset(operation, id);
    if (recordset == nullptr || !IsVisibleRow(*recordset, row)) {
        return 0;
    }
    juxDbRowEntry entry;
    if (!FailEntryIo(operation, ReadEntry(*recordset, row, entry))) {
        return 0;
    }
    return entry.IsSet(juxDbRowEntry::Flag::Selected) ? 1 : 0;
}

// Walks the rows in one direction from a start set by the kind of search and stops at the first
// match. As 1 is answered without a match too, a caller has to compare the current row before and
// after to know whether it moved.
int juxDb::MoveToSelectedRow(const char16_t* operation, uint32_t id, SelectedSearch search) {
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (recordset->rowCount <= 0) {
        return Fail(operation, TextZeroRecords);
    }
    const int64_t last = recordset->rowCount - 1;
    int64_t row = 0;
    int64_t step = 1;
    switch (search) {
    case SelectedSearch::First:
        break;
    case SelectedSearch::Next:
        // The row after the current one, but not below 0, so a current row before the start
        // searches from the first row. Behind the last row the loop below does not run.
        row = std::max<int64_t>(recordset->currentRow + 1, 0);
        break;
    case SelectedSearch::Previous:
        // The mirror case: with a last row of 4, a current row of 10 starts at 4, and a current
        // row of 0 gives -1, which ends the search at once.
        row = std::min(recordset->currentRow - 1, last);
        step = -1;
        break;
    case SelectedSearch::Last:
        row = last;
        step = -1;
        break;
    }
    juxDbRowEntry entry;
    // Both bounds are tested because step can be 1 or -1.
    for (; row >= 0 && row <= last; row += step) {
        // An untouched row is not selected.
        if (UntouchedRowOffset(*recordset, row) != NoOffset ||
            !FailEntryIo(operation, ReadEntry(*recordset, row, entry))) {
            // A row whose entry cannot be read is passed over as well, after its error text was
            // kept; the search goes on behind it.
            continue;
        }
        // Rows the filter has put aside are skipped even when selected. They still count in
        // rowCount, so the test has to be made here.
        if (!entry.IsCleared(juxDbRowEntry::Flag::InFilter) &&
            !entry.IsCleared(juxDbRowEntry::Flag::Selected)) {
            recordset->currentRow = row;
            break;
        }
    }
    // Also when there is none: the current row stays.
    return 1;
}

int juxDb::RecordsetMoveToFirstSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToFirstSelectedRow", id, SelectedSearch::First);
}

int juxDb::RecordsetMoveToNextSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToNextSelectedRow", id, SelectedSearch::Next);
}

int juxDb::RecordsetMoveToPrevSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToPrevSelectedRow", id, SelectedSearch::Previous);
}

int juxDb::RecordsetMoveToLastSelectedRow(uint32_t id) {
    return MoveToSelectedRow(u"RecordsetMoveToLastSelectedRow", id, SelectedSearch::Last);
}

// Marks each row as in or out of the filter by comparing the whole value, ignoring letter case.
// Rows are neither removed nor renumbered. The flag is set afresh by each call, so filtering by a
// second column replaces the first filter instead of narrowing it.
int juxDb::RecordsetFilterByColumn(uint32_t id, const juxString& column, const juxString& value) {
    constexpr const char16_t* operation = u"RecordsetFilterByColumn";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    juxDbRowEntry entry;
    ForEachColumnValue(operation, *recordset, offset, width,
                       [&](int64_t row, Source source, const juxString& rowValue) {
                           if (source == Source::Failed) {
                               // The row keeps its flag.
                               Fail(operation, ReasonFileRead);
                               return;
                           }
                           // The pass hands over just the column's value, so the entry is read
                           // here. It is written back whole, and reading it first keeps its other
                           // flags, such as Selected.
                           if (!FailEntryIo(operation, ReadEntry(*recordset, row, entry))) {
                               return;
                           }
                           // A row that has no values to read is put out of the filter, even when
                           // the value asked for is empty.
                           entry.SetFlag(juxDbRowEntry::Flag::InFilter,
                                         source == Source::Read && rowValue.EqualsNoCase(value));
                           FailEntryIo(operation, WriteEntry(*recordset, row, entry));
                       });
    return 1;
}

// Sorts by rearranging the recordset's list of entry places; neither the entries nor the data file
// are rewritten. All keys are collected first and the list is changed at the end, so a sort that
// fails leaves the old order. Afterwards the first row is the current one.
int juxDb::RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) {
    constexpr const char16_t* operation = u"RecordsetSort";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    // Reduced to 0 or 1, so that the comparison with the remembered sort does not take 1 and 5 for
    // different orders.
    const int up = ascending != 0 ? 1 : 0;
    const int byNumber = numeric != 0 ? 1 : 0;
    if (!recordset->sortColumn.IsEmpty() && recordset->sortColumn.EqualsNoCase(column) &&
        recordset->sortAscending == up && recordset->sortNumeric == byNumber) {
        // The order asked for is the one remembered, so nothing is read and the current row stays
        // where it is.
        return 1;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    // The keys are read in the order the rows lie in the files, each taken over by the order.
    const int64_t count = recordset->rowCount;
    juxRowOrder order(byNumber ? juxRowOrder::Keys::Numeric : juxRowOrder::Keys::Text);
    ForEachColumnValue(operation, *recordset, offset, width, [&](int64_t row, Source source, juxString& key) {
        // Any source but Read leaves the row out of the order, which the comparison of counts
        // below turns into a refused sort.
        if (source == Source::Failed) {
            Fail(operation, ReasonFileRead);
        }
        if (source == Source::Read) {
            // The key as the value reads: stripped of blanks.
            key.Trim();
            order.Add(std::move(key), row);
        }
    });
    // A row that could not be read would be lost by the sort: nothing changes.
    if (order.GetCount() != count || count > static_cast<int64_t>(recordset->entrySlots.size())) {
        // The second test guards the copying below, which would otherwise index past the end of
        // entrySlots.
        return 0;
    }
    // Only the list of places moves; the deleted entries waiting behind the visible rows keep theirs.
    const std::vector<int64_t> rising = order.Ascending();
    // Here rising[k] is the old row number of the k-th smallest key. With places 10, 11, 12 and
    // rising 2, 0, 1, an ascending sort gives 12, 10, 11. For a descending one juxRowOrder::Place
    // chooses the target position.
    std::vector<int64_t> sorted(static_cast<size_t>(count));
    for (int64_t k = 0; k < count; ++k) {
        sorted[static_cast<size_t>(juxRowOrder::Place(k, count, up != 0))] =
            recordset->entrySlots[static_cast<size_t>(rising[static_cast<size_t>(k)])];
    }
    std::copy(sorted.begin(), sorted.end(), recordset->entrySlots.begin());
    // The rows' numbers changed: an index of the values by row is made again at the next find.
    recordset->findIndex.reset();
    RecordsetMoveFirst(id);
    // Remembered after the list has changed: noted earlier, a failed sort would make the next call
    // with the same arguments return at once.
    recordset->sortColumn = column;
    recordset->sortAscending = up;
    recordset->sortNumeric = byNumber;
    return 1;
}

// Reads the mark from this recordset's own entry, so a lock set through another recordset does not
// show here.
int juxDb::RecordsetIsCurrentRowLocked(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetIsCurrentRowLocked";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->open || !recordset->rowFile) {
        return Fail(u"RecordsetLockCurrentRecord", ReasonRecordsetNotOpen);
    }
    if (!IsVisibleRow(*recordset, recordset->currentRow)) {
        return Fail(operation, ReasonNoCurrentRecord);
    }
    juxDbRowEntry entry;
    if (!FailEntryIo(u"RecordsetLockCurrentRecord", ReadEntry(*recordset, recordset->currentRow, entry))) {
        return 0;
    }
    return entry.IsSet(juxDbRowEntry::Flag::Lock) ? 1 : 0;
}

// Sets or removes the lock mark of one row. The entry passed in must be the one just read for that
// row, as it is written back whole. A row already in the wanted state answers 1 without a write; a
// new or changed row answers 0 without an error text.
int juxDb::SetRowLock(const char16_t* operation, juxRecordsetInfo& recordset, int64_t row,
                      juxDbRowEntry& entry, bool lock) {
    if (!IsLockable(entry)) {
        return 0;
    }
    if (entry.IsSet(juxDbRowEntry::Flag::Lock) == lock) {
        return 1;
    }
    juxDbRecordHeader header;
    // The record's header is read for unlocking too: it shows that a record still starts at that
    // offset, and it gives the length stored with a lock.
    if (!m_dataFile.Seek(entry.GetRowOffset())) {
        return Fail(operation, ReasonFileSeek);
    }
    int64_t length = 0;
    if (!m_dataFile.Read(header.Bytes(), RowHeaderSize) || !header.HasStartMarker() ||
        !header.GetDataLength(length)) {
        return Fail(operation, ReasonFileRead);
    }
    // A marker only: no byte of the data file is locked, so the answer is whether the file is open.
    if (!m_dataFile.IsOpen()) {
        return 0;
    }
    // Flag and length change together in memory and reach the file in one write, so an entry
    // marked as locked also carries its length.
    entry.SetFlag(juxDbRowEntry::Flag::Lock, lock);
    if (lock) {
        entry.SetLockedLength(length);
    } else {
        entry.ClearLockedLength();
    }
    return FailEntryIo(operation, WriteEntry(recordset, row, entry));
}

int juxDb::RecordsetLockCurrentRecord(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetLockCurrentRecord";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    // ReadCurrentEntry comes second because it needs the recordset the first test has found.
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    return SetRowLock(operation, *recordset, recordset->currentRow, entry, true);
}

int juxDb::RecordsetUnlockCurrentRecord(uint32_t id) {
    constexpr const char16_t* operation = u"RecordsetUnlockCurrentRecord";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    return SetRowLock(operation, *recordset, recordset->currentRow, entry, false);
}

// Handles each row on its own: one that cannot be read or locked does not keep the following rows
// from being marked. Whether a given row was locked can be asked with RecordsetIsCurrentRowLocked
// after moving to it.
int juxDb::SetAllRowLocks(const char16_t* operation, uint32_t id, bool lock) {
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (FailEntryIo(operation, ReadEntry(*recordset, row, entry))) {
            SetRowLock(operation, *recordset, row, entry, lock);
        }
    }
    // The answer callers have always had, whatever was locked.
    return 0;
}

int juxDb::RecordsetLockAll(uint32_t id) {
    return SetAllRowLocks(u"RecordsetLockAll", id, true);
}

int juxDb::RecordsetUnlockAll(uint32_t id) {
    return SetAllRowLocks(u"RecordsetUnlockAll", id, false);
}
