// The row buffer of an SQL recordset and the exclusive row file it is read from and written to.
#include "db/sql/SqlRow.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

constexpr char16_t kYes = u'Y';
constexpr char16_t kNo = u'N';
// Names are tried one after the other until one is free.
constexpr int kMaxNameAttempts = 1000;

uint64_t NextRowFileNumber() {
    static uint64_t counter = 0;
    return ++counter;
}

// The file stores little-endian units whatever the machine's order.
void SwapToFileOrder(char16_t* units, size_t count) {
    if constexpr (std::endian::native == std::endian::big) {
        for (size_t i = 0; i < count; ++i) {
            units[i] = static_cast<char16_t>((units[i] >> 8) | (units[i] << 8));
        }
    } else {
        (void)units;
        (void)count;
    }
}

bool RowOffset(int64_t n, const SqlRow& row, int64_t& offset) {
    if (n < 0) {
        return false;
    }
    const int64_t size = static_cast<int64_t>(row.GetByteSize());
    if (n > INT64_MAX / size) {
        return false;
    }
    offset = n * size;
    return true;
}

} // namespace

SqlRow::SqlRow(int rowLength)
    : m_rowLength(std::max(rowLength, 0)), m_units(static_cast<size_t>(m_rowLength) + TrailerLength) {
    Reset();
}

void SqlRow::Reset() {
    std::fill(m_units.begin(), m_units.end(), char16_t{0});
    for (int position : {WrittenFlag, SelectedFlag, NewFlag, ChangedFlag, DeletedFlag}) {
        SetFlag(position, false);
    }
    SetFlag(InFilterFlag, true);
}

juxString SqlRow::GetValue(int offset, int width) const {
    if (offset < 0 || width <= 0 || offset >= m_rowLength) {
        return juxString();
    }
    const int end = std::min(m_rowLength, offset + width);
    int length = 0;
    while (offset + length < end && m_units[static_cast<size_t>(offset + length)] != 0) {
        ++length;
    }
    return juxString(m_units.data() + offset, length);
}

void SqlRow::SetValue(int offset, int width, std::u16string_view value) {
    if (offset < 0 || width <= 0 || offset >= m_rowLength) {
        return;
    }
    const int end = std::min(m_rowLength, offset + width);
    const auto count = static_cast<int>(juxString::CutLength(value, static_cast<size_t>(end - offset)));
    std::copy_n(value.data(), count, m_units.begin() + offset);
    std::fill(m_units.begin() + offset + count, m_units.begin() + end, char16_t{0});
}

bool SqlRow::GetFlag(int position) const {
    return m_units[static_cast<size_t>(m_rowLength + position)] == kYes;
}

void SqlRow::SetFlag(int position, bool on) {
    m_units[static_cast<size_t>(m_rowLength + position)] = on ? kYes : kNo;
}

juxString SqlRow::GetCustomId() const {
    const char16_t* start = m_units.data() + m_rowLength + CustomIdPosition;
    int length = 0;
    while (length < CustomIdLength && start[length] != 0) {
        ++length;
    }
    return juxString(start, length);
}

void SqlRow::SetCustomId(const juxString& text) {
    auto start = m_units.begin() + m_rowLength + CustomIdPosition;
    std::fill(start, start + CustomIdLength, char16_t{0});
    std::copy_n(text.CStr(), std::min(text.GetLength(), CustomIdLength), start);
}

bool CreateRowFile(juxRecordsetInfo& recordset) {
    if (!recordset.rowFile) {
        return false;
    }
    const juxString folder = juxFile::GetTempFolder();
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const juxString path =
            folder + u"juxrs" + juxString::FromInt64(static_cast<int64_t>(NextRowFileNumber())) + u".rs";
        if (recordset.rowFile->Create(path, true)) {
            recordset.rowFilePath = path;
            recordset.rowPlaces.clear();
            return true;
        }
    }
    return false;
}

bool ReadRow(juxRowFile& file, int64_t n, SqlRow& row) {
    int64_t offset = 0;
    if (!file.IsOpen() || !RowOffset(n, row, offset)) {
        return false;
    }
    if (!file.Seek(offset) || !file.Read(row.GetData(), row.GetByteSize())) {
        return false;
    }
    SwapToFileOrder(row.GetData(), row.GetByteSize() / sizeof(char16_t));
    return true;
}

bool WriteRow(juxRowFile& file, int64_t n, const SqlRow& row) {
    int64_t offset = 0;
    if (!file.IsOpen() || !RowOffset(n, row, offset)) {
        return false;
    }
    if constexpr (std::endian::native == std::endian::big) {
        SqlRow copy(row);
        SwapToFileOrder(copy.GetData(), copy.GetByteSize() / sizeof(char16_t));
        return file.Seek(offset) && file.Write(copy.GetData(), copy.GetByteSize());
    }
    return file.Seek(offset) && file.Write(row.GetData(), row.GetByteSize());
}

int64_t RowPlace(const juxRecordsetInfo& recordset, int64_t n) {
    return n >= 0 && n < static_cast<int64_t>(recordset.rowPlaces.size())
               ? recordset.rowPlaces[static_cast<size_t>(n)]
               : n;
}

void MapRowPlaces(juxRecordsetInfo& recordset, int64_t rows) {
    for (auto n = static_cast<int64_t>(recordset.rowPlaces.size()); n < rows; ++n) {
        recordset.rowPlaces.push_back(n);
    }
}

bool ReadValue(juxRecordsetInfo& recordset, int64_t row, int offset, int width, juxString& value) {
    const int64_t n = RowPlace(recordset, row);
    const int rowLength = recordset.rowLength;
    const int64_t rowBytes = (static_cast<int64_t>(rowLength) + SqlRow::TrailerLength) * 2;
    if (offset < 0 || width <= 0 || offset >= rowLength || n < 0 || n >= INT64_MAX / rowBytes) {
        // What GetValue answers for such a slot, once the row could be read.
        SqlRow buffer(rowLength);
        value = juxString();
        return ReadRow(recordset, row, buffer);
    }
    if (!recordset.rowFile || !recordset.rowFile->IsOpen()) {
        return false;
    }
    const int length = std::min(rowLength, offset + width) - offset;
    // Rows are written whole: a row that can be read has its trailer, so its last unit is there.
    juxRowFile& file = *recordset.rowFile;
    if ((n + 1) * rowBytes > file.GetSize()) {
        return false;
    }
    constexpr int StackUnits = 256;
    char16_t onStack[StackUnits];
    std::vector<char16_t> onHeap;
    char16_t* units = onStack;
    if (length > StackUnits) {
        onHeap.resize(static_cast<size_t>(length));
        units = onHeap.data();
    }
    if (!file.Seek(n * rowBytes + int64_t{offset} * 2) ||
        !file.Read(units, static_cast<uint32_t>(length) * 2)) {
        return false;
    }
    SwapToFileOrder(units, static_cast<size_t>(length));
    const std::u16string_view slot(units, static_cast<size_t>(length));
    value = juxString(slot.substr(0, std::min(slot.find(char16_t{0}), slot.size())));
    return true;
}

bool ReadRow(juxRecordsetInfo& recordset, int64_t n, SqlRow& row) {
    return recordset.rowFile && row.GetRowLength() == recordset.rowLength &&
           ReadRow(*recordset.rowFile, RowPlace(recordset, n), row);
}

bool WriteRow(juxRecordsetInfo& recordset, int64_t n, const SqlRow& row) {
    recordset.findIndex.reset();
    if (!recordset.rowFile || row.GetRowLength() != recordset.rowLength ||
        !WriteRow(*recordset.rowFile, RowPlace(recordset, n), row)) {
        return false;
    }
    // A row written past the mapped ones lies at the place of its number: so do those between.
    MapRowPlaces(recordset, n + 1);
    return true;
}

void DeleteRowFile(juxRecordsetInfo& recordset) {
    recordset.findIndex.reset();
    recordset.rowPlaces.clear();
    if (recordset.rowFile && recordset.rowFile->IsOpen()) {
        recordset.rowFile->Close();
    }
    if (!recordset.rowFilePath.IsEmpty()) {
        juxFile::Delete(recordset.rowFilePath);
        recordset.rowFilePath = juxString();
    }
}
