// The record-file database's recordset rows and values: the working images of the write file, the
// field values, additions and deletions, and the write-back of RecordsetUpdate
// (docs/formats/record-file-recordset.md).
#include "db/juxDb.h"

#include "core/juxDateTime.h"
#include "core/juxDictionary.h"
#include "core/juxGlobals.h"
#include "db/juxDbPackedImage.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

using namespace juxDbFormat;

namespace {

// The most bytes of added rows an update writes at once.
constexpr size_t AppendBatchBytes = 256 * 1024;

// The characters up to the first zero.
std::u16string_view UpToZero(std::u16string_view chars) {
    return chars.substr(0, chars.find(u'\0'));
}

// Whether the column's value in data (as GetColumnValue reads it, empty beyond the data) equals,
// ignoring case, the value as PutColumnValue would store it (cut to the width); texts of different
// lengths never do, and only texts equal in length but not in every unit are folded.
bool SameStoredValue(const std::u16string& data, int offset, int width, const juxString& value) {
    std::u16string_view old;
    if (offset >= 0 && width >= 0 && static_cast<size_t>(offset) < data.size()) {
        old = UpToZero(
            std::u16string_view(data).substr(static_cast<size_t>(offset), static_cast<size_t>(width)));
    }
    const std::u16string_view cut = value.View().substr(0, juxString::CutLength(value.View(), static_cast<size_t>(width)));
    // An empty old value (as every value of an added row is) equals only an empty one: the new value
    // need not be searched for its end.
    if (old.empty()) {
        return cut.empty() || cut.front() == u'\0';
    }
    const std::u16string_view stored = UpToZero(cut);
    return old.size() == stored.size() && (old == stored || juxString(old).EqualsNoCase(juxString(stored)));
}

} // namespace

// ==== Recordsets: rows and values ====================================================================

bool juxDb::SettleLastImage() {
    if (m_lastImage < 0 || !m_lastImageUnwritten) {
        return true;
    }
    juxDbPackedImage::Pack(m_lastImageHeader, m_lastImageData, m_imageBytes);
    ImagePlace& place = m_imagePlaces[static_cast<size_t>(m_lastImage)];
    const auto size = static_cast<uint32_t>(m_imageBytes.size());
    // An image that has outgrown its room moves to new room at the end; the old room is left unused.
    const bool fits = place.offset >= 0 && size <= place.room;
    const int64_t offset = fits ? place.offset : m_writeFile.GetSize();
    if (!m_writeFile.Seek(offset) || !m_writeFile.Write(m_imageBytes.data(), size)) {
        return false;
    }
    if (!fits) {
        place.offset = offset;
        place.room = size;
    }
    place.size = size;
    m_lastImageUnwritten = false;
    return true;
}

void juxDb::KeepImage(int64_t number, const juxDbRecordHeader& header, std::u16string data) {
    m_lastImage = number;
    m_lastImageHeader = header;
    m_lastImageData = std::move(data);
    m_lastImageUnwritten = true;
}

bool juxDb::AppendImage(const juxDbRecordHeader& header, std::u16string data, int64_t& number) {
    if (!SettleLastImage()) {
        return false;
    }
    number = static_cast<int64_t>(m_imagePlaces.size());
    m_imagePlaces.emplace_back();
    KeepImage(number, header, std::move(data));
    return true;
}

bool juxDb::WriteImageData(int64_t number, const juxDbRecordHeader& header, std::u16string data) {
    if (number < 0 || static_cast<size_t>(number) >= m_imagePlaces.size() || !SettleLastImage()) {
        return false;
    }
    KeepImage(number, header, std::move(data));
    return true;
}

bool juxDb::NoteLastImageChanged() {
    if (m_lastImage < 0) {
        return false;
    }
    m_lastImageUnwritten = true;
    return true;
}

bool juxDb::ReadImage(int64_t number, juxDbRecordHeader* header, std::u16string& data) {
    if (number >= 0 && number == m_lastImage) {
        if (header != nullptr) {
            *header = m_lastImageHeader;
        }
        data = m_lastImageData;
        return true;
    }
    if (!ReadPackedImage(number)) {
        return false;
    }
    return header != nullptr ? juxDbPackedImage::Unpack(m_imageBytes.data(), m_imageBytes.size(), *header, data)
                             : juxDbPackedImage::UnpackData(m_imageBytes.data(), m_imageBytes.size(), data);
}

bool juxDb::ReadPackedImage(int64_t number) {
    if (number < 0 || static_cast<size_t>(number) >= m_imagePlaces.size()) {
        return false;
    }
    const ImagePlace& place = m_imagePlaces[static_cast<size_t>(number)];
    m_imageBytes.resize(place.size);
    return place.offset >= 0 && m_writeFile.Seek(place.offset) && m_writeFile.Read(m_imageBytes.data(), place.size);
}

void juxDb::ShiftRowEntriesDown(juxRecordsetInfo& recordset, int64_t start) {
    if (start <= 0 || start >= recordset.rowCount ||
        recordset.rowCount > static_cast<int64_t>(recordset.entrySlots.size())) {
        return;
    }
    // Only the list of places moves.
    const auto first = recordset.entrySlots.begin() + (start - 1);
    std::rotate(first, first + 1, recordset.entrySlots.begin() + recordset.rowCount);
}

int juxDb::RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) {
    constexpr const char16_t* operation = u"RecordsetGetFieldValue";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    // A row untouched since the open is read straight from its record, without an entry.
    const int64_t untouched = UntouchedRowOffset(*recordset, recordset->currentRow);
    juxDbRowEntry entry{juxDbRowEntry::Unset{}};
    if (untouched == NoOffset &&
        (!ReadCurrentEntry(operation, *recordset, entry) || entry.IsSet(juxDbRowEntry::Flag::Deleted))) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    // A row written before the column was added has no value there: the empty one, as the open's
    // filters read it. The value is read into text kept by the database, so a read makes none.
    juxString& value = m_readValue;
    const Source source = untouched != NoOffset ? ReadColumnOfRecord(untouched, offset, width, value)
                                                : ReadColumnOfEntry(*recordset, entry, offset, width, value);
    switch (source) {
    case Source::None:
        out = juxString();
        return 1;
    case Source::Failed:
        return Fail(operation, ReasonFileRead);
    case Source::Read:
        break;
    }
    out = value.Trim();
    return 1;
}

int juxDb::RecordsetGetFieldAll(uint32_t id, juxDictionary& out) {
    constexpr const char16_t* operation = u"RecordsetGetFieldAll";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || !ReadCurrentEntry(operation, *recordset, entry) ||
        entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
        return 0;
    }
    juxDbRecordHeader header;
    std::u16string data;
    switch (ReadRowSource(entry, header, data, recordset->rowLength)) {
    case Source::None:
        return 1;
    case Source::Failed:
        return Fail(operation, ReasonFileRead);
    case Source::Read:
        break;
    }
    int offset = 0;
    for (const auto& column : recordset->columns) {
        juxString value;
        GetColumnValue(data, offset, column.width, value);
        out.Set(column.name, value);
        offset += column.width;
    }
    return 1;
}

int juxDb::RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& given, int tag) {
    constexpr const char16_t* operation = u"RecordsetSetFieldValue";
    const bool isStamp =
        column.GetLength() == m_stampColumn.GetLength() && column.EqualsNoCase(m_stampColumn);
    // The stamp column takes the time, whatever is given.
    if (isStamp) {
        GetNowStampMs(m_stamp);
    }
    const juxString& value = isStamp ? m_stamp : given;
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    // The entry is read where it is kept and copied only when it changes: most sets of a row leave it
    // as it is.
    juxDbRowEntry scratch{juxDbRowEntry::Unset{}};
    const juxDbRowEntry* current = PeekCurrentEntry(operation, *recordset, scratch);
    if (current == nullptr) {
        return 0;
    }
    int offset = 0;
    int width = 0;
    if (FindRecordsetColumn(*recordset, column, offset, width) < 0) {
        return Fail(operation, MissingColumnReason(column));
    }
    const juxColumnPlace stampPlace = isStamp ? juxColumnPlace{} : StampPlace(*recordset);
    const bool stamps = stampPlace.index >= 0;
    const int stampOffset = stampPlace.offset;
    const int stampWidth = stampPlace.width;
    if (current->IsSet(juxDbRowEntry::Flag::Deleted)) {
        return Fail(operation, u"Invalid Recordset Position.");
    }
    // Later changes of a row leave its entry as it is: then it is not written again.
    bool entryChanged = !current->IsMarkedChanged(tag);
    const juxDbRowEntry& entry = *current;

    const size_t rowLength = static_cast<size_t>(std::max(recordset->rowLength, 0));
    const size_t columnEnd = static_cast<size_t>(offset) + static_cast<size_t>(width);
    // The header of the image changed last is used where it is kept; any other one is read or made
    // here (a header is not made for nothing on every set: its bytes are a cost of their own).
    // Made in the database's own header, never on every set (zeroing one per set was a cost of its own).
    juxDbRecordHeader* own = nullptr;
    const auto makeOwn = [&]() -> juxDbRecordHeader& {
        own = &m_setHeader;
        *own = juxDbRecordHeader();
        return *own;
    };
    std::u16string copy;
    int64_t image = entry.GetImageOffset();
    // The image written last is changed where it is kept, and only its changed characters are
    // written again.
    const bool kept = image >= 0 && image == m_lastImage;
    bool append = false;
    if (kept) {
        // Nothing to read: the kept image is changed where it is.
    } else if (image >= 0) {
        if (!ReadImage(image, makeOwn(), copy)) {
            return Fail(operation, u"Cannot read original record");
        }
    } else if (entry.IsSet(juxDbRowEntry::Flag::New)) {
        makeOwn().Init();
        own->SetTableName(entry.GetTableName());
        copy.assign(rowLength, u'\0');
        append = true;
    } else if (entry.GetRowOffset() >= 0) {
        if (!ReadRowRecord(m_dataFile, entry.GetRowOffset(), makeOwn(), copy, true,
                           recordset->rowLength)) {
            return Fail(operation, ReasonFileRead);
        }
        append = true;
    } else {
        return Fail(operation, u"Unable to update the record.");
    }
    // A row written before later columns were added is shorter than the table's row: it is widened
    // here, and the update moves it to a full-width record.
    const size_t length = kept ? m_lastImageData.size() : copy.size();
    if (columnEnd > length && length < rowLength) {
        if (kept) {
            // The kept image is written as it was before the widened one takes its place.
            makeOwn() = m_lastImageHeader;
            copy = m_lastImageData;
        }
        copy.resize(rowLength, u'\0');
        append = true;
    }
    const bool inPlace = kept && !append;
    std::u16string& data = inPlace ? m_lastImageData : copy;
    // A change of the value (ignoring case) stamps the row.
    const bool changed = stamps && !SameStoredValue(data, offset, width, value);
    PutColumnValue(data, offset, width, value);
    if (changed && static_cast<size_t>(stampOffset) < data.size()) {
        // The stamp's digits go straight into the image: no text is made per changed value.
        const size_t room =
            std::min(static_cast<size_t>(stampWidth), data.size() - static_cast<size_t>(stampOffset));
        GetNowStampMs(data.data() + stampOffset, room);
    }
    // A new image is appended with the change in it already: one write instead of two.
    if (append) {
        own->SetDataLength(static_cast<int64_t>(data.size()));
        // data is the working copy here (an appended image is never the kept one): moved, not copied.
        if (!AppendImage(*own, std::move(copy), image)) {
            return Fail(operation, ReasonFileWrite);
        }
        entryChanged = true;
    } else if (inPlace ? !NoteLastImageChanged() : !WriteImageData(image, *own, std::move(copy))) {
        return Fail(operation, u"Cannot write updated record back to the database");
    }
    if (entryChanged) {
        juxDbRowEntry changedEntry = entry;
        changedEntry.MarkChanged(tag);
        if (append) {
            changedEntry.SetImageOffset(image);
        }
        if (!FailEntryIo(operation, WriteEntry(*recordset, recordset->currentRow, changedEntry))) {
            return 0;
        }
    }
    recordset->modified = 1;
    if (recordset->sortColumn.EqualsNoCase(column)) {
        recordset->sortColumn = juxString();
        recordset->sortAscending = 0;
    }
    return 1;
}

bool juxDb::AppendAddedImage(juxRecordsetInfo& recordset, int64_t& number) {
    int createdOffset = 0;
    int createdWidth = 0;
    const juxColumnPlace stamp = StampPlace(recordset);
    if (stamp.index < 0 || FindRecordsetColumn(recordset, m_createdColumn, createdOffset, createdWidth) < 0) {
        return false;
    }
    const int stampOffset = stamp.offset;
    const int stampWidth = stamp.width;
    // The date is the stamp's first eight digits, the same moment; a stamp of another form (a year
    // without four digits) leaves the date to its own reading.
    // The kept image goes to the write file first, so that its buffer serves the new one.
    if (!SettleLastImage()) {
        return false;
    }
    std::u16string data = std::move(m_lastImageData);
    // The settled image is read from the write file from now on.
    m_lastImage = NoOffset;
    data.assign(static_cast<size_t>(std::max(recordset.rowLength, 0)), u'\0');
    char16_t digits[17];
    if (GetNowStampMs(digits, std::size(digits)) == std::size(digits)) {
        const std::u16string_view stampText(digits, std::size(digits));
        PutColumnValue(data, createdOffset, createdWidth, stampText.substr(0, 8));
        PutColumnValue(data, stampOffset, stampWidth, stampText);
    } else {
        GetNowStampMs(m_stamp);
        juxString today;
        GetTodayDate(today);
        PutColumnValue(data, createdOffset, createdWidth, today.View());
        PutColumnValue(data, stampOffset, stampWidth, m_stamp.View());
    }
    // The fresh header of the table's added rows is made once: it holds only the name (as the
    // entry keeps it) and the length.
    if (!m_freshHeaderMade || m_freshHeaderTable.View() != recordset.tableName.View()) {
        juxDbRowEntry entry{juxDbRowEntry::Unset{}};
        entry.InitAdded(recordset.tableName, -1);
        m_freshHeader = juxDbRecordHeader();
        m_freshHeader.Init();
        m_freshHeader.SetTableName(entry.GetTableName());
        m_freshHeaderTable = recordset.tableName;
        m_freshHeaderMade = true;
        m_freshHeaderLength = std::u16string::npos;
    }
    if (m_freshHeaderLength != data.size()) {
        m_freshHeader.SetDataLength(static_cast<int64_t>(data.size()));
        m_freshHeaderLength = data.size();
    }
    return AppendImage(m_freshHeader, std::move(data), number);
}

int juxDb::RecordsetAddRow(uint32_t id, int tag) {
    constexpr const char16_t* operation = u"RecordsetAddRow";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->open || !recordset->rowFile) {
        return Fail(operation, u"This recordset must first be opened before you can add records to it.");
    }
    if (recordset->grouped) {
        return 0;
    }
    // The entry goes in once, as the two sets below would leave it: changed under tag -1, with its image.
    int64_t image = NoOffset;
    const bool stamped = AppendAddedImage(*recordset, image);
    juxDbRowEntry::Io io = juxDbRowEntry::Io::Done;
    if (stamped) {
        int64_t place = 0;
        recordset->entries.AppendAdded(image, place);
        recordset->entrySlots.push_back(place);
    } else {
        juxDbRowEntry entry{juxDbRowEntry::Unset{}};
        entry.InitAdded(recordset->tableName, tag);
        io = AppendEntry(*recordset, entry);
    }
    switch (io) {
    case juxDbRowEntry::Io::Done:
        // The deleted entries stay together behind the visible rows: the first of them moves to the end.
        if (recordset->deletedRowCount > 0 &&
            recordset->rowCount < static_cast<int64_t>(recordset->entrySlots.size())) {
            std::swap(recordset->entrySlots[static_cast<size_t>(recordset->rowCount)],
                      recordset->entrySlots.back());
        }
        break;
    case juxDbRowEntry::Io::SeekFailed:
        return Fail(operation, u"Disk Seek Error: Unable to add a new record to the recordset.");
    default:
        return Fail(operation, u"Disk Write Error: Unable to add a new record to the recordset.");
    }
    ++recordset->rowCount;
    recordset->currentRow = recordset->rowCount - 1;
    recordset->modified = 1;
    // The two stamps give the new row its image at once; a table without them keeps the text only.
    if (!stamped) {
        juxString today;
        GetTodayDate(today);
        RecordsetSetFieldValue(id, m_createdColumn, today, -1);
        RecordsetSetFieldValue(id, m_stampColumn, juxString(), -1);
    }
    recordset->sortColumn = juxString();
    recordset->sortAscending = 0;
    return 1;
}

namespace {

// What every delete operation does to an entry: a deletion waiting for the update.
void MarkDeleted(juxDbRowEntry& entry) {
    entry.SetFlag(juxDbRowEntry::Flag::Changed, true);
    entry.SetFlag(juxDbRowEntry::Flag::Deleted, true);
    entry.SetFlag(juxDbRowEntry::Flag::DeletionWritten, false);
}

} // namespace

int juxDb::RecordsetDeleteCurrentRow(uint32_t id, int tag) {
    constexpr const char16_t* operation = u"RecordsetDeleteCurrentRow";
    juxRecordsetInfo* recordset = OpenRecordset(operation, id);
    juxDbRowEntry entry;
    if (recordset == nullptr || recordset->grouped || !ReadCurrentEntry(operation, *recordset, entry)) {
        return 0;
    }
    if (entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
        return 1;
    }
    entry.SetTag(tag);
    MarkDeleted(entry);
    ShiftRowEntriesDown(*recordset, recordset->currentRow + 1);
    --recordset->rowCount;
    ++recordset->deletedRowCount;
    switch (WriteEntry(*recordset, recordset->rowCount, entry)) {
    case juxDbRowEntry::Io::Done:
        break;
    case juxDbRowEntry::Io::SeekFailed:
        return Fail(operation, ReasonFileSeek);
    default:
        return 0;
    }
    if (recordset->currentRow > recordset->rowCount - 1) {
        recordset->currentRow = recordset->rowCount - 1;
    }
    recordset->modified = 1;
    return 1;
}

int juxDb::RecordsetDeleteAll(uint32_t id, int tag) {
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetDeleteAll", id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    juxDbRowEntry entry;
    for (int64_t row = 0; row < recordset->rowCount; ++row) {
        if (ReadEntry(*recordset, row, entry) != juxDbRowEntry::Io::Done ||
            entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
            continue;
        }
        entry.SetTag(tag);
        MarkDeleted(entry);
        if (WriteEntry(*recordset, row, entry) == juxDbRowEntry::Io::Done) {
            recordset->modified = 1;
        }
    }
    recordset->deletedRowCount += recordset->rowCount;
    recordset->rowCount = 0;
    return 1;
}

int juxDb::RecordsetTrimToSize(uint32_t id, int64_t rows) {
    if (rows < 0) {
        return 0;
    }
    juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetTrimToSize", id);
    if (recordset == nullptr || recordset->grouped) {
        return 0;
    }
    if (rows >= recordset->rowCount) {
        return 1;
    }
    juxDbRowEntry entry;
    for (int64_t row = recordset->rowCount - 1; row >= rows; --row) {
        if (ReadEntry(*recordset, row, entry) != juxDbRowEntry::Io::Done ||
            entry.IsSet(juxDbRowEntry::Flag::Deleted)) {
            continue;
        }
        MarkDeleted(entry);
        if (WriteEntry(*recordset, row, entry) == juxDbRowEntry::Io::Done) {
            recordset->modified = 1;
        }
    }
    recordset->deletedRowCount += recordset->rowCount - rows;
    recordset->rowCount = rows;
    return 1;
}

bool juxDb::WriteRowBack(juxRecordsetInfo& recordset, juxDbRowEntry& entry, const std::u16string& data,
                         bool indexed, bool& indexStale, AppendTarget& target) {
    const juxString table = entry.GetTableName();
    std::vector<juxString> values;
    if (indexed) {
        juxDbRowFilter::ScanValues(data, recordset.columns, values);
    }
    const int64_t rowOffset = entry.GetRowOffset();
    juxDbRecordHeader stored;
    std::u16string unused;
    int64_t storedLength = 0;
    const bool grown = ReadRowRecord(m_dataFile, rowOffset, stored, unused, false) &&
                       stored.GetDataLength(storedLength) && storedLength < static_cast<int64_t>(data.size());
    if (!grown) {
        if (!InternalUpdateDatabaseRecord(table, data, rowOffset)) {
            SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
            return false;
        }
        if (indexed && !SideIndexUpdate(table, recordset.columns, values, rowOffset)) {
            indexStale = true;
        }
        return true;
    }
    // A row that has grown cannot be rewritten in place: a full-width record replaces it. The new one
    // is written first, so a failure never leaves the row without a live record; the old one is then
    // marked deleted, or the new one is when that fails, so the row never lives twice.
    int64_t offset = NoOffset;
    if (!LocateAppendTarget(target, table)) {
        SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
        return false;
    }
    const int64_t previousNewest = target.record.GetNewestRow();
    if (!AppendRowRecord(target, data, offset)) {
        SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
        return false;
    }
    if (!InternalDeleteDatabaseRecord(table, rowOffset)) {
        // The new record goes again, so the file is as before; should that fail too, it is marked
        // deleted, so the row never lives twice.
        target.record.SetNewestRow(previousNewest);
        if (!UndoAppend(target, offset)) {
            target.found = false;
            InternalDeleteDatabaseRecord(table, offset);
        }
        SetLastErrorText(u"RecordsetUpdate: UpdateDatabaseRecord Failed");
        return false;
    }
    entry.SetRowOffset(offset);
    if (indexed &&
        (!SideIndexDelete(table, rowOffset) || !SideIndexInsert(table, recordset.columns, values, offset))) {
        indexStale = true;
    }
    return true;
}

int juxDb::RecordsetUpdate(uint32_t id, int) {
    constexpr const char16_t* operation = u"RecordsetUpdate";
    juxRecordsetInfo* recordset = KnownRecordset(operation, id);
    if (recordset == nullptr) {
        return 0;
    }
    if (!recordset->open || !recordset->rowFile) {
        KeepText(ReasonRecordsetNotOpen);
        return 0;
    }
    if (recordset->grouped) {
        return 0;
    }
    NoteUnitRecordset(id);
    NoteUnitTable(recordset->tableName);
    // The table record that added rows hang from is read once for the whole update.
    AppendTarget target;
    // The mirror is kept only while it has the recordset's columns: a column added since the open
    // would be missing from the rows written here, so the mirror is dropped and made again later.
    bool indexed = m_indexingEnabled && m_indexDatabase.IsOpen() && SideIndexHolds(recordset->tableName);
    if (indexed) {
        target.found = LocateTable(recordset->tableName, target.record, target.offset) == Lookup::Found;
        target.name = target.record.GetName();
        if (!target.found ||
            static_cast<size_t>(target.record.GetColumnCount()) != recordset->columns.size()) {
            ForgetIndexedTable(recordset->tableName);
            indexed = false;
        }
    }
    bool indexStale = false;
    if (indexed) {
        m_indexDatabase.BeginTransaction();
    }
    // The pass reads the rows' records through held pages; every write still goes to the file at once.
    const juxRowFile::Hold hold(m_dataFile);
    int result = 1;
    // Set once a row has gone to the data file: the pass then ends with one flush.
    bool wrote = false;
    // What a row that has reached the data file leaves in its entry.
    const auto written = [&](int64_t row, juxDbRowEntry& entry) {
        entry.SetFlag(juxDbRowEntry::Flag::Changed, false);
        entry.SetFlag(juxDbRowEntry::Flag::New, false);
        entry.SetFlag(juxDbRowEntry::Flag::DeletionWritten, true);
        entry.SetTag(-1);
        if (!FailEntryIo(operation, WriteEntry(*recordset, row, entry))) {
            result = 0;
        }
    };
    // Added rows go behind the file's end in batches: one write for many records and one of the
    // newest-row field. Their entries change only once the batch is on the file; a failed batch
    // leaves all its rows pending.
    // An added row's entry is either held compact in the store (slot, changed there) or a copy in
    // copies (slot -1 - its index).
    struct Added {
        int64_t row;
        int64_t slot;
        int64_t offset;
        std::vector<juxString> values;
    };
    std::vector<juxDbRowEntry> copies;
    std::u16string data;
    AppendBatch batch;
    batch.bytes.reserve(AppendBatchBytes + RowHeaderSize +
                        2 * static_cast<size_t>(std::max(recordset->rowLength, 0)));
    std::vector<Added> added;
    // The entries' table name, read again only when an entry's bytes of it differ from the last.
    juxString table;
    std::array<uint8_t, NameBytes> tableBytes{};
    bool tableRead = false;
    const auto tableOf = [&](const juxDbRowEntry& entry) -> const juxString& {
        const uint8_t* bytes = entry.Bytes() + EntryTableNameOffset;
        if (!tableRead || !std::equal(tableBytes.begin(), tableBytes.end(), bytes)) {
            table = entry.GetTableName();
            std::copy_n(bytes, NameBytes, tableBytes.begin());
            tableRead = true;
        }
        return table;
    };
    const auto writeAdded = [&] {
        if (batch.IsEmpty()) {
            return;
        }
        wrote = true;
        if (!WriteRowRecords(target, batch)) {
            SetLastErrorText(u"RecordsetUpdate: AddDatabaseRecord Failed");
            result = 0;
            added.clear();
            copies.clear();
            return;
        }
        for (Added& row : added) {
            if (indexed &&
                !SideIndexInsert(recordset->tableName, recordset->columns, row.values, row.offset)) {
                indexStale = true;
            }
            if (row.slot >= 0) {
                if (!recordset->entries.MarkWritten(row.slot, row.offset)) {
                    FailEntryIo(operation, juxDbRowEntry::Io::WriteFailed);
                    result = 0;
                }
                continue;
            }
            juxDbRowEntry& entry = copies[static_cast<size_t>(-1 - row.slot)];
            entry.SetRowOffset(row.offset);
            written(row.row, entry);
        }
        added.clear();
        copies.clear();
    };
    // Queues an added row's record from its image's data, or straight from the packed image in
    // m_imageBytes when packed (the row is then not indexed); the texts of a failure are kept.
    const auto queueAdded = [&](int64_t row, int64_t slot, const juxDbRowEntry* entry, const juxString& table,
                                bool packed = false) {
        if (!batch.IsEmpty() && !SameTableName(target.name, table)) {
            writeAdded();
        }
        int64_t offset = NoOffset;
        if (packed) {
            size_t length = 0;
            if (!juxDbPackedImage::DataLength(m_imageBytes.data(), m_imageBytes.size(), length)) {
                Fail(operation, ReasonFileRead);
                result = 0;
                return;
            }
            const size_t at = batch.bytes.size();
            const int64_t newest = batch.newest;
            uint8_t* chars = nullptr;
            if (!LocateAppendTarget(target, table) ||
                (chars = QueueRowSpace(target, batch, length, offset)) == nullptr) {
                SetLastErrorText(u"RecordsetUpdate: AddDatabaseRecord Failed");
                result = 0;
                return;
            }
            if (!juxDbPackedImage::UnpackStoredData(m_imageBytes.data(), m_imageBytes.size(), chars)) {
                // The record goes out of the batch again.
                batch.bytes.resize(at);
                batch.newest = newest;
                Fail(operation, ReasonFileRead);
                result = 0;
                return;
            }
        } else if (!LocateAppendTarget(target, table) || !QueueRowRecord(target, batch, data, offset)) {
            SetLastErrorText(u"RecordsetUpdate: AddDatabaseRecord Failed");
            result = 0;
            return;
        }
        if (entry != nullptr) {
            copies.push_back(*entry);
            slot = -static_cast<int64_t>(copies.size());
        }
        Added& pending = added.emplace_back(Added{row, slot, offset, {}});
        if (indexed) {
            juxDbRowFilter::ScanValues(data, recordset->columns, pending.values);
        }
        if (batch.bytes.size() >= AppendBatchBytes) {
            writeAdded();
        }
    };
    // The name every entry held compact carries, read once.
    const juxString compactTable = recordset->entries.GetTableName();
    juxDbRowEntry entry;
    juxDbRecordHeader header;
    const int64_t total = recordset->rowCount + recordset->deletedRowCount;
    for (int64_t row = 0; row < total; ++row) {
        // A row untouched since the open has nothing to write.
        if (row < static_cast<int64_t>(recordset->entrySlots.size()) &&
            recordset->entrySlots[static_cast<size_t>(row)] < 0) {
            continue;
        }
        // An added row whose entry the store holds compact is read and marked there, without a buffer.
        juxDbEntryStore::Pending pending;
        const int64_t slot = row < static_cast<int64_t>(recordset->entrySlots.size())
                                 ? recordset->entrySlots[static_cast<size_t>(row)]
                                 : NoOffset;
        if (slot >= 0 && recordset->entries.PeekPending(slot, pending)) {
            if (!pending.changed) {
                continue;
            }
            if (pending.isNew && !pending.deleted && pending.image >= 0) {
                // The record gets a header of its own: the image's is not read. Without a mirror to
                // fill, the packed image is unpacked straight into the record.
                if (!indexed && pending.image != m_lastImage) {
                    if (!ReadPackedImage(pending.image)) {
                        Fail(operation, ReasonFileRead);
                        result = 0;
                    } else {
                        queueAdded(row, slot, nullptr, compactTable, true);
                    }
                } else if (!ReadImage(pending.image, nullptr, data)) {
                    Fail(operation, ReasonFileRead);
                    result = 0;
                } else {
                    queueAdded(row, slot, nullptr, compactTable);
                }
                continue;
            }
        }
        if (!FailEntryIo(operation, ReadEntry(*recordset, row, entry))) {
            result = 0;
            continue;
        }
        if (!entry.IsSet(juxDbRowEntry::Flag::Changed)) {
            continue;
        }
        const bool isNew = entry.IsSet(juxDbRowEntry::Flag::New);
        const bool deleted = entry.IsSet(juxDbRowEntry::Flag::Deleted);
        if (!isNew || deleted) {
            // Writes in place and moved rows wait for the added rows before them.
            writeAdded();
        }
        bool done = true;
        if (deleted) {
            // A row added and deleted before the update never reaches the file.
            if (entry.IsCleared(juxDbRowEntry::Flag::DeletionWritten) && !isNew) {
                const int64_t offset = entry.GetRowOffset();
                wrote = true;
                if (!InternalDeleteDatabaseRecord(entry.GetTableName(), offset)) {
                    SetLastErrorText(u"RecordsetUpdate: DeleteDatabaseRecord Failed.");
                    done = false;
                } else if (indexed && !SideIndexDelete(entry.GetTableName(), offset)) {
                    indexStale = true;
                }
            }
        } else if (entry.GetImageOffset() >= 0) {
            if (!ReadImage(entry.GetImageOffset(), header, data)) {
                Fail(operation, ReasonFileRead);
                done = false;
            } else if (isNew) {
                queueAdded(row, NoOffset, &entry, tableOf(entry));
                continue;
            } else {
                wrote = true;
                done = WriteRowBack(*recordset, entry, data, indexed, indexStale, target);
            }
        }
        if (!done) {
            // The row stays pending: the next update tries it again.
            result = 0;
            continue;
        }
        written(row, entry);
    }
    writeAdded();
    // An answer of 1 means the rows are on the disk, not only handed to the system.
    if (wrote && !m_dataFile.Flush()) {
        Fail(operation, ReasonFileFlush);
        result = 0;
    }
    if (indexed) {
        if (indexStale) {
            ForgetIndexedTable(recordset->tableName);
        }
        if (!m_indexDatabase.CommitTransaction()) {
            m_indexDatabase.RollbackTransaction();
            ForgetIndexedTable(recordset->tableName);
        }
    }
    recordset->modified = result ? 0 : 1;
    return result;
}

int juxDb::RecordsetGetLastErrorText(uint32_t id, juxString& out) {
    constexpr const char16_t* operation = u"RecordsetGetLastErrorText";
    if (!m_open) {
        // The name of another operation, as callers have always seen it.
        return Fail(u"RecordsetSort", ReasonNotConnected);
    }
    if (OpenRecordset(operation, id, false) == nullptr) {
        return 0;
    }
    out = m_lastErrorText;
    return 1;
}

int juxDb::RecordsetGetFieldCount(uint32_t id, int& count) {
    const juxRecordsetInfo* recordset = OpenRecordset(u"RecordsetGetFieldCount", id, false);
    if (recordset == nullptr) {
        return 0;
    }
    count = static_cast<int>(recordset->columns.size());
    return 1;
}

int juxDb::RecordsetGetFieldName(uint32_t id, int index, juxString& name) {
    juxString type;
    int size = 0;
    return RecordsetGetFieldInfo(id, index, name, type, size, u"RecordsetGetFieldName");
}

int juxDb::RecordsetGetFieldSize(uint32_t id, int index, int& size) {
    juxString name;
    juxString type;
    return RecordsetGetFieldInfo(id, index, name, type, size, u"RecordsetGetFieldSize");
}

int juxDb::RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size) {
    return RecordsetGetFieldInfo(id, index, name, type, size, u"RecordsetGetFieldInfo");
}

int juxDb::RecordsetGetFieldInfo(uint32_t id, int index, juxString& name, juxString& type, int& size,
                                 const char16_t* operation) {
    const juxRecordsetInfo* recordset = OpenRecordset(operation, id, false);
    if (recordset == nullptr) {
        return 0;
    }
    if (index < 0 || static_cast<size_t>(index) >= recordset->columns.size()) {
        KeepText(ErrorText(operation, ReasonInvalidField));
        return 0;
    }
    const juxColumnRecord& column = recordset->columns[static_cast<size_t>(index)];
    name = column.name;
    type = u"JUX_CHAR";
    size = column.width;
    return 1;
}
