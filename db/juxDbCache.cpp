// The recordset cache: recordset files of fixed-width rows (docs/formats/recordset-cache.md), read and
// written field by field at computed offsets. Integers and UTF-16 code units are stored little-endian
// whatever the host, byte by byte, so the file means the same on every machine.
#include "db/juxDbCache.h"

#include "db/juxPrivateFileName.h"
#include "db/juxRowFinder.h"
#include "db/juxRowOrder.h"

#include <algorithm>
#include <cstring>

namespace {

void PutInt32(uint8_t* bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    bytes[0] = static_cast<uint8_t>(bits);
    bytes[1] = static_cast<uint8_t>(bits >> 8);
    bytes[2] = static_cast<uint8_t>(bits >> 16);
    bytes[3] = static_cast<uint8_t>(bits >> 24);
}

int32_t GetInt32(const uint8_t* bytes) {
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 |
                                static_cast<uint32_t>(bytes[3]) << 24);
}

void PutUnit(uint8_t* bytes, char16_t unit) {
    bytes[0] = static_cast<uint8_t>(unit);
    bytes[1] = static_cast<uint8_t>(unit >> 8);
}

char16_t GetUnit(const uint8_t* bytes) {
    return static_cast<char16_t>(bytes[0] | bytes[1] << 8);
}

// Writes the first `width` units of text into width units of bytes, zero units after the text.
void PutCell(uint8_t* bytes, std::u16string_view text, int32_t width) {
    const size_t count = juxString::CutLength(text, static_cast<size_t>(width));
    for (size_t i = 0; i < count; ++i) {
        PutUnit(bytes + 2 * i, text[i]);
    }
    std::memset(bytes + 2 * count, 0, 2 * (static_cast<size_t>(width) - count));
}

// The units of a cell up to the first zero unit.
std::u16string GetCellUpToZero(const uint8_t* bytes, int32_t width) {
    std::u16string text;
    for (int32_t i = 0; i < width; ++i) {
        const char16_t unit = GetUnit(bytes + 2 * i);
        if (unit == 0) {
            break;
        }
        text.push_back(unit);
    }
    return text;
}

// The units of a cell with every zero unit left out.
std::u16string GetCellWithoutZeros(const uint8_t* bytes, int32_t width) {
    std::u16string text;
    for (int32_t i = 0; i < width; ++i) {
        const char16_t unit = GetUnit(bytes + 2 * i);
        if (unit != 0) {
            text.push_back(unit);
        }
    }
    return text;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// One recordset

int64_t juxDbCache::juxDbCacheSet::RowOffset(int64_t row) const {
    if (row < 0) {
        return -1;
    }
    int64_t offset = 0;
    if (__builtin_mul_overflow(row, static_cast<int64_t>(SlotSize()), &offset) ||
        __builtin_add_overflow(offset, static_cast<int64_t>(FileHeaderSize), &offset)) {
        return -1;
    }
    return offset;
}

uint32_t juxDbCache::juxDbCacheSet::SlotSize() const {
    return RowHeaderSize + 2 * static_cast<uint32_t>(rowWidth);
}

bool juxDbCache::juxDbCacheSet::FindColumn(const juxString& name, int32_t& offset, int32_t& width) const {
    int32_t sum = 0;
    for (const Column& column : columns) {
        if (column.name.EqualsNoCase(name)) {
            offset = sum;
            width = column.width;
            return true;
        }
        sum += column.width;
    }
    return false;
}

bool juxDbCache::juxDbCacheSet::ReadAt(int64_t offset, void* buffer, uint32_t byteCount) {
    return offset >= 0 && file.Seek(offset) && file.Read(buffer, byteCount);
}

bool juxDbCache::juxDbCacheSet::WriteAt(int64_t offset, const void* buffer, uint32_t byteCount) {
    return offset >= 0 && file.Seek(offset) && file.Write(buffer, byteCount);
}

// ---------------------------------------------------------------------------------------------------
// The cache object and its folder

juxDbCache::juxDbCache() {
    SetDatabaseType(TypeCache);
    juxString folder;
    juxFile::GetTempFolderPath(folder);
    juxDbCache::OpenDatabase(folder, u"", -1, u"", u"");
}

juxDbCache::~juxDbCache() {
    juxDbCache::CloseDatabase();
}

int juxDbCache::OpenDatabase(const juxString& connection, const juxString&, int, const juxString&,
                             const juxString&) {
    m_attachedToSql = 0;
    if (connection.IsEmpty()) {
        return 0;
    }
    juxString folder = connection;
    if (!folder.EndsWith(u"/", 1)) {
        folder += u"/";
    }
    if (!juxFile::CreateFolder(folder)) {
        return 0;
    }
    m_folder = folder;
    return 1;
}

int juxDbCache::CloseDatabase() {
    // Only open recordsets have a file of their own; a closed one's name may belong to someone else.
    for (const auto& set : m_recordsets) {
        if (set->open != 0) {
            set->file.Close();
            juxFile::Delete(set->path);
        }
    }
    m_recordsets.clear();
    return 1;
}

juxString juxDbCache::FilePath(int32_t number) const {
    return m_folder + u"drec" + juxString::FromLong(number) + u".jrs";
}

bool juxDbCache::CreateFileExclusively(juxDbCacheSet& set) {
    const juxString path = CreateUnderFreeName(
        static_cast<uint32_t>(set.id), MaxNameAttempts,
        [this](uint32_t number) { return FilePath(static_cast<int32_t>(number)); },
        [&set](const juxString& name) { return set.file.Create(name, true); });
    if (path.IsEmpty()) {
        return false;
    }
    set.path = path;
    return true;
}

juxDbCache::juxDbCacheSet* juxDbCache::Find(uint32_t id) {
    for (const auto& set : m_recordsets) {
        if (static_cast<uint32_t>(set->id) == id) {
            return set.get();
        }
    }
    return nullptr;
}

juxDbCache::juxDbCacheSet* juxDbCache::FindOpen(uint32_t id) {
    juxDbCacheSet* set = Find(id);
    return set != nullptr && set->open != 0 ? set : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Recordsets

int juxDbCache::CreateRecordset(uint32_t& id) {
    auto set = std::make_unique<juxDbCacheSet>();
    const auto next = static_cast<uint32_t>(NextRecordsetId());
    set->id = static_cast<int32_t>(next);
    set->path = FilePath(set->id);
    m_recordsets.push_back(std::move(set));
    id = next;
    return 1;
}

int juxDbCache::RecordsetAddColumn(uint32_t id, const juxString& name, int width) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr || set->open != 0 || width < 0 ||
        static_cast<int64_t>(set->rowWidth) + width > MaxRowWidth) {
        return 0;
    }
    set->columns.push_back({name, width});
    set->rowWidth += width;
    return 1;
}

int juxDbCache::RecordsetOpen(uint32_t id, const juxString&) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr) {
        return 0;
    }
    if (set->open != 0) {
        return 1;
    }
    // Without a folder the file would land in whatever the current folder is.
    if (m_folder.IsEmpty()) {
        return 0;
    }
    set->ForgetSort();
    if (!CreateFileExclusively(*set)) {
        return 0;
    }
    uint8_t header[FileHeaderSize];
    PutInt32(header, set->rowWidth);
    if (!set->WriteAt(0, header, FileHeaderSize)) {
        set->file.Close();
        juxFile::Delete(set->path);
        return 0;
    }
    set->open = 1;
    set->rowCount = 0;
    set->currentRow = 0;
    return 1;
}

int juxDbCache::RecordsetClose(uint32_t id) {
    const auto found = std::find_if(m_recordsets.begin(), m_recordsets.end(),
                                    [id](const auto& set) { return static_cast<uint32_t>(set->id) == id; });
    if (found == m_recordsets.end()) {
        return 1;
    }
    if ((*found)->open != 0) {
        (*found)->file.Close();
        juxFile::Delete((*found)->path);
    }
    m_recordsets.erase(found);
    return 1;
}

int juxDbCache::RecordsetIsConnected(uint32_t id) {
    const juxDbCacheSet* set = Find(id);
    return set != nullptr ? set->open : 0;
}

int juxDbCache::RecordsetSetMaxRows(uint32_t id, int64_t rows) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr) {
        return 0;
    }
    set->maxRows = rows;
    return 1;
}

int juxDbCache::RecordsetGetRowCount(uint32_t id, int64_t& count) {
    const juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr) {
        return 0;
    }
    count = set->rowCount;
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Rows and fields

int juxDbCache::RecordsetAddRow(uint32_t id, int) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr) {
        return 0;
    }
    std::vector<uint8_t> slot(set->SlotSize(), 0);
    PutInt32(slot.data(), 1);
    if (!set->WriteAt(set->RowOffset(set->rowCount), slot.data(), set->SlotSize())) {
        return 0;
    }
    ++set->rowCount;
    set->currentRow = set->rowCount - 1;
    set->ForgetSort();
    return 1;
}

int juxDbCache::RecordsetSetFieldValue(uint32_t id, const juxString& column, const juxString& value, int) {
    juxDbCacheSet* set = Find(id);
    int32_t offset = 0;
    int32_t width = 0;
    if (set == nullptr || !set->HasCurrentRow() || !set->FindColumn(column, offset, width)) {
        return 0;
    }
    if (set->sortColumn.EqualsNoCase(column)) {
        set->ForgetSort();
    }
    if (width == 0) {
        return 1;
    }
    std::vector<uint8_t> cell(2 * static_cast<size_t>(width));
    PutCell(cell.data(), value.View(), width);
    const int64_t row = set->RowOffset(set->currentRow);
    return set->WriteAt(row < 0 ? -1 : row + RowHeaderSize + 2 * static_cast<int64_t>(offset), cell.data(),
                        static_cast<uint32_t>(cell.size()))
               ? 1
               : 0;
}

bool juxDbCache::ReadCell(juxDbCacheSet& set, int64_t row, int32_t offset, int32_t width,
                          std::u16string& cell) {
    cell.clear();
    if (width == 0) {
        return true;
    }
    std::vector<uint8_t> bytes(2 * static_cast<size_t>(width));
    const int64_t start = set.RowOffset(row);
    if (!set.ReadAt(start < 0 ? -1 : start + RowHeaderSize + 2 * static_cast<int64_t>(offset), bytes.data(),
                    static_cast<uint32_t>(bytes.size()))) {
        return false;
    }
    cell = GetCellUpToZero(bytes.data(), width);
    return true;
}

int juxDbCache::RecordsetGetFieldValue(uint32_t id, const juxString& column, juxString& out) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr) {
        return 0;
    }
    out = juxString();
    int32_t offset = 0;
    int32_t width = 0;
    std::u16string cell;
    if (!set->HasCurrentRow() || !set->FindColumn(column, offset, width) ||
        !ReadCell(*set, set->currentRow, offset, width, cell)) {
        return 0;
    }
    out = juxString(std::u16string_view(cell));
    out.Trim();
    return 1;
}

int juxDbCache::RecordsetGetFieldAll(uint32_t id, juxDictionary& out) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr) {
        return 0;
    }
    out.Clear();
    if (!set->HasCurrentRow()) {
        return 0;
    }
    std::vector<uint8_t> data(2 * static_cast<size_t>(set->rowWidth));
    const int64_t start = set->RowOffset(set->currentRow);
    if (!data.empty() && !set->ReadAt(start < 0 ? -1 : start + RowHeaderSize, data.data(),
                                      static_cast<uint32_t>(data.size()))) {
        return 0;
    }
    size_t offset = 0;
    for (const juxDbCacheSet::Column& column : set->columns) {
        out.Set(column.name,
                juxString(std::u16string_view(GetCellWithoutZeros(data.data() + offset, column.width))));
        offset += 2 * static_cast<size_t>(column.width);
    }
    return 1;
}

int juxDbCache::RecordsetDeleteCurrentRow(uint32_t id, int) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr || !set->HasCurrentRow()) {
        return 0;
    }
    const uint32_t size = set->SlotSize();
    std::vector<uint8_t> slot(size);
    // The removed row is kept, so that a move that fails can be taken back: the rows are then as they
    // were and the answer is 0.
    std::vector<uint8_t> removed(size);
    const bool kept = set->ReadAt(set->RowOffset(set->currentRow), removed.data(), size);
    for (int64_t row = set->currentRow + 1; row < set->rowCount; ++row) {
        // A row that cannot be read is skipped so that the rest still close the gap.
        if (!set->ReadAt(set->RowOffset(row), slot.data(), size)) {
            continue;
        }
        if (!set->WriteAt(set->RowOffset(row - 1), slot.data(), size)) {
            for (int64_t back = row - 2; kept && back >= set->currentRow; --back) {
                if (set->ReadAt(set->RowOffset(back), slot.data(), size)) {
                    set->WriteAt(set->RowOffset(back + 1), slot.data(), size);
                }
            }
            if (kept) {
                set->WriteAt(set->RowOffset(set->currentRow), removed.data(), size);
            }
            return 0;
        }
    }
    --set->rowCount;
    if (set->currentRow > set->rowCount - 1) {
        set->currentRow = std::max<int64_t>(set->rowCount - 1, 0);
    }
    return 1;
}

int juxDbCache::RecordsetDeleteAll(uint32_t id, int) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr) {
        return 0;
    }
    set->rowCount = 0;
    set->currentRow = 0;
    return 1;
}

int juxDbCache::RecordsetTrimToSize(uint32_t id, int64_t rows) {
    juxDbCacheSet* set = FindOpen(id);
    // A negative count would leave a negative row count behind.
    if (set == nullptr || rows < 0) {
        return 0;
    }
    if (set->rowCount > rows) {
        set->rowCount = rows;
        if (set->currentRow < 0 || set->currentRow >= rows) {
            set->currentRow = 0;
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Row headers

bool juxDbCache::ReadHeader(juxDbCacheSet& set, int64_t row, uint8_t* header) {
    return set.HasRow(row) && set.ReadAt(set.RowOffset(row), header, RowHeaderSize);
}

bool juxDbCache::WriteHeader(juxDbCacheSet& set, int64_t row, const uint8_t* header) {
    return set.HasRow(row) && set.WriteAt(set.RowOffset(row), header, RowHeaderSize);
}

int juxDbCache::RecordsetSetRowCustomID(uint32_t id, int64_t row, const juxString& text) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    // Room for CustomIdMaxLength units and their zero terminator.
    PutCell(header + CustomIdOffset, text.View().substr(0, CustomIdMaxLength), CustomIdMaxLength + 1);
    return WriteHeader(*set, row, header) ? 1 : 0;
}

int juxDbCache::RecordsetGetRowCustomID(uint32_t id, int64_t row, juxString& out) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    out = juxString(std::u16string_view(GetCellUpToZero(header + CustomIdOffset, CustomIdMaxLength)));
    return 1;
}

int juxDbCache::RecordsetSetRowCustomChangedFlags(uint32_t id, int64_t row, int first, int second) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    PutUnit(header + FirstChangedOffset, first != 0 ? u'Y' : u'N');
    PutUnit(header + SecondChangedOffset, second != 0 ? u'Y' : u'N');
    return WriteHeader(*set, row, header) ? 1 : 0;
}

int juxDbCache::RecordsetSetRowCustomDeletedFlags(uint32_t id, int64_t row, int flag) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    PutUnit(header + DeletedOffset, flag != 0 ? u'Y' : u'N');
    return WriteHeader(*set, row, header) ? 1 : 0;
}

int juxDbCache::RecordsetGetRowCustomChangedFlags(uint32_t id, int64_t row, int& first, int& second) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    first = GetUnit(header + FirstChangedOffset) == u'Y' ? 1 : 0;
    second = GetUnit(header + SecondChangedOffset) == u'Y' ? 1 : 0;
    return 1;
}

int juxDbCache::RecordsetGetRowCustomDeletedFlags(uint32_t id, int64_t row, int& flag) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    flag = GetUnit(header + DeletedOffset) == u'Y' ? 1 : 0;
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Navigation

int juxDbCache::RecordsetMoveFirst(uint32_t id) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || set->rowCount <= 0) {
        return 0;
    }
    set->currentRow = 0;
    return 1;
}

int juxDbCache::RecordsetMoveNext(uint32_t id) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || set->currentRow >= set->rowCount - 1) {
        return 0;
    }
    ++set->currentRow;
    return 1;
}

int juxDbCache::RecordsetMovePrev(uint32_t id) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || set->rowCount <= 0 || set->currentRow <= 0) {
        return 0;
    }
    --set->currentRow;
    return 1;
}

int juxDbCache::RecordsetMoveLast(uint32_t id) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || set->rowCount <= 0 || set->currentRow >= set->rowCount - 1) {
        return 0;
    }
    set->currentRow = set->rowCount - 1;
    return 1;
}

int juxDbCache::RecordsetGetBookmark(uint32_t id, int64_t& bookmark) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || !set->HasCurrentRow()) {
        return 0;
    }
    bookmark = set->currentRow;
    return 1;
}

int juxDbCache::RecordsetSetBookmark(uint32_t id, int64_t bookmark) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || !set->HasRow(bookmark)) {
        return 0;
    }
    set->currentRow = bookmark;
    return 1;
}

int juxDbCache::RecordsetFindRow(uint32_t id, const juxString& column, const juxString& value) {
    juxDbCacheSet* set = FindOpen(id);
    int32_t offset = 0;
    int32_t width = 0;
    if (set == nullptr || set->rowCount <= 0 || !set->FindColumn(column, offset, width)) {
        return 0;
    }
    juxRowFinder finder(value);
    std::u16string units;
    for (int64_t row = 0; row < set->rowCount; ++row) {
        if (ReadCell(*set, row, offset, width, units) &&
            finder.Offer(row, juxString(std::u16string_view{units}))) {
            break;
        }
    }
    if (!finder.HasMatch()) {
        return 0;
    }
    set->currentRow = finder.GetRow();
    return 1;
}

int juxDbCache::RecordsetSort(uint32_t id, const juxString& column, int ascending, int numeric) {
    juxDbCacheSet* set = FindOpen(id);
    if (set == nullptr || set->rowCount <= 0) {
        return 0;
    }
    ascending = ascending != 0 ? 1 : 0;
    numeric = numeric != 0 ? 1 : 0;
    if (!set->sortColumn.IsEmpty() && set->sortColumn.EqualsNoCase(column) &&
        set->sortAscending == ascending && set->sortNumeric == numeric) {
        return 1;
    }
    int32_t offset = 0;
    int32_t width = 0;
    if (!set->FindColumn(column, offset, width)) {
        return 0;
    }

    juxRowOrder order(numeric != 0 ? juxRowOrder::Keys::Numeric : juxRowOrder::Keys::Text);
    std::u16string units;
    for (int64_t row = 0; row < set->rowCount; ++row) {
        if (!ReadCell(*set, row, offset, width, units)) {
            continue;
        }
        juxString text(std::u16string_view{units});
        text.Trim();
        if (text.IsEmpty()) {
            text = u"!";
        }
        text.PadRight(width, u' ');
        order.Add(text, row);
    }
    const std::vector<int64_t> rows = order.Ascending();

    const int64_t count = set->rowCount;
    if (static_cast<int64_t>(rows.size()) < count) {
        return 0;
    }
    // Rows go to a scratch area after the last row first, so that no row is overwritten before it
    // has been copied; only a complete copy is moved back.
    const uint32_t slotSize = set->SlotSize();
    std::vector<uint8_t> slot(slotSize);
    int64_t copied = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (set->ReadAt(set->RowOffset(rows[i]), slot.data(), slotSize) &&
            set->WriteAt(set->RowOffset(count + static_cast<int64_t>(i)), slot.data(), slotSize)) {
            ++copied;
        }
    }
    if (copied < count) {
        return 0;
    }
    for (int64_t i = 0; i < count; ++i) {
        if (!set->ReadAt(set->RowOffset(count + i), slot.data(), slotSize) ||
            !set->WriteAt(set->RowOffset(juxRowOrder::Place(i, count, ascending != 0)), slot.data(),
                          slotSize)) {
            // Every row goes back from its copy to where it was before: the old order, and a 0.
            for (size_t k = 0; k < rows.size(); ++k) {
                if (set->ReadAt(set->RowOffset(count + static_cast<int64_t>(k)), slot.data(), slotSize)) {
                    set->WriteAt(set->RowOffset(rows[k]), slot.data(), slotSize);
                }
            }
            return 0;
        }
    }
    set->currentRow = 0;
    set->sortColumn = column;
    set->sortAscending = ascending;
    set->sortNumeric = numeric;
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Selection

bool juxDbCache::SetSelectedMark(juxDbCacheSet& set, int64_t row, int select) {
    uint8_t header[RowHeaderSize];
    if (!ReadHeader(set, row, header)) {
        return false;
    }
    const int32_t mark = select != 0 ? 1 : 0;
    if (GetInt32(header + SelectedOffset) == mark) {
        return true;
    }
    PutInt32(header + SelectedOffset, mark);
    return WriteHeader(set, row, header);
}

int juxDbCache::RecordsetSelectRow(uint32_t id, int64_t row, int select) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr || !set->HasRow(row)) {
        return 0;
    }
    return SetSelectedMark(*set, row, select) ? 1 : 0;
}

int juxDbCache::RecordsetSelectAllRows(uint32_t id, int select) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr) {
        return 0;
    }
    if (set->open != 0) {
        for (int64_t row = 0; row < set->rowCount; ++row) {
            SetSelectedMark(*set, row, select);
        }
    }
    return 1;
}

int juxDbCache::RecordsetSelectRowsRange(uint32_t id, int64_t first, int64_t last, int select) {
    juxDbCacheSet* set = Find(id);
    if (set == nullptr) {
        return 0;
    }
    if (set->open == 0 || first > last) {
        return 1;
    }
    const int64_t end = std::min(last, set->rowCount - 1);
    for (int64_t row = std::max<int64_t>(first, 0); row <= end; ++row) {
        SetSelectedMark(*set, row, select);
    }
    return 1;
}

int juxDbCache::RecordsetIsRowSelected(uint32_t id, int64_t row) {
    juxDbCacheSet* set = Find(id);
    uint8_t header[RowHeaderSize];
    if (set == nullptr || !ReadHeader(*set, row, header)) {
        return 0;
    }
    return GetInt32(header + SelectedOffset) != 0 ? 1 : 0;
}
