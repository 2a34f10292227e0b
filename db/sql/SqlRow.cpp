// The row buffer of an SQL recordset and the exclusive row file it is read from and written to.
#include "db/sql/SqlRow.h"

#include "db/sql/SqlRecordset.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr char16_t kYes = u'Y';
constexpr char16_t kNo = u'N';
// Names are tried one after the other until one is free.
constexpr int kMaxNameAttempts = 1000;

// Counts on for the life of the process, so a name once tried is not tried again, even after its
// file was deleted.
uint64_t NextRowFileNumber() {
    static uint64_t counter = 0;
    return ++counter;
}

} // namespace

// m_rowLength is declared before m_units and so is set first; the buffer's size depends on that
// order. A length of 5 gives 74 units, and a negative one leaves the trailer alone.
SqlRow::SqlRow(int rowLength)
    : m_rowLength(std::max(rowLength, 0)), m_units(static_cast<size_t>(m_rowLength) + TrailerLength) {
    Reset();
}

void SqlRow::Reset() {
    // Clears the reserved area and the custom id along with the values. The flags are units of the
    // same buffer, so they are set after this.
    std::fill(m_units.begin(), m_units.end(), char16_t{0});
    for (int position : {WrittenFlag, SelectedFlag, NewFlag, ChangedFlag, DeletedFlag}) {
        SetFlag(position, false);
    }
    // The state built here must match kFetchedFlags in the row store, which writes the same
    // trailer in packed form.
    SetFlag(InFilterFlag, true);
}

std::u16string_view SqlRow::GetUnits(int offset, int width) const {
    if (offset < 0 || width <= 0 || offset >= m_rowLength) {
        return {};
    }
    // The end is held to the values' part, so a slot cannot run into the trailer: with a row
    // length of 10, offset 8 and width 5 give at most two characters.
    const int end = std::min(m_rowLength, offset + width);
    int length = 0;
    while (offset + length < end && m_units[static_cast<size_t>(offset + length)] != 0) {
        ++length;
    }
    return {m_units.data() + offset, static_cast<size_t>(length)};
}

juxString SqlRow::GetValue(int offset, int width) const {
    return juxString(GetUnits(offset, width));
}

void SqlRow::SetValue(int offset, int width, std::u16string_view value) {
    if (offset < 0 || width <= 0 || offset >= m_rowLength) {
        return;
    }
    const int end = std::min(m_rowLength, offset + width);
    const auto count = static_cast<int>(juxString::CutLength(value, static_cast<size_t>(end - offset)));
    std::copy_n(value.data(), count, m_units.begin() + offset);
    // Without this fill the tail of a longer old value would show through: "Smith" written over
    // "Robertson" would read "Smithtson".
    std::fill(m_units.begin() + offset + count, m_units.begin() + end, char16_t{0});
}

// The position counts from the start of the trailer and is not checked, so it must be one of the
// flag constants. Anything but "Y" reads as off.
bool SqlRow::GetFlag(int position) const {
    return m_units[static_cast<size_t>(m_rowLength + position)] == kYes;
}

void SqlRow::SetFlag(int position, bool on) {
    m_units[static_cast<size_t>(m_rowLength + position)] = on ? kYes : kNo;
}

juxString SqlRow::GetCustomId() const {
    const char16_t* start = m_units.data() + m_rowLength + CustomIdPosition;
    int length = 0;
    // An id of the full 30 characters has no zero behind it, so the length limit is what ends the
    // loop.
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

// The recordset must already own a rowFile object. Its path, places and rows are replaced only
// once a file has been created.
bool CreateRowFile(SqlRecordset& recordset, int spareUnits) {
    if (!recordset.rowFile) {
        return false;
    }
    const juxString folder = juxFile::GetTempFolder();
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const juxString path =
            folder + u"juxrs" + juxString::FromInt64(static_cast<int64_t>(NextRowFileNumber())) + u".rs";
        // Any failure to create counts as a taken name, so a folder that cannot be written to
        // gives false only after all the attempts.
        if (recordset.rowFile->Create(path, true)) {
            recordset.rowFilePath = path;
            recordset.rowPlaces.clear();
            std::vector<int> widths;
            for (const juxColumnRecord& column : recordset.columns) {
                widths.push_back(column.width);
            }
            // The store gets a plain pointer while the recordset goes on owning the file, so the
            // store must be reset before the file goes, as DeleteRowFile does.
            recordset.rows.Reset(recordset.rowFile.get(), std::move(widths), spareUnits);
            return true;
        }
    }
    return false;
}

// With rowPlaces {2,0,1}, row 0 lies at place 2, and row 5, not mapped, at place 5. A negative n
// comes back as it is, and the store refuses it.
int64_t RowPlace(const juxRecordsetInfo& recordset, int64_t n) {
    return n >= 0 && n < static_cast<int64_t>(recordset.rowPlaces.size())
               ? recordset.rowPlaces[static_cast<size_t>(n)]
               : n;
}

// Only appends, so places already moved by a sort stay: with two rows mapped and rows 5, the
// places 2, 3 and 4 are added.
void MapRowPlaces(juxRecordsetInfo& recordset, int64_t rows) {
    for (auto n = static_cast<int64_t>(recordset.rowPlaces.size()); n < rows; ++n) {
        recordset.rowPlaces.push_back(n);
    }
}

bool ReadValue(SqlRecordset& recordset, int64_t n, const juxColumnPlace& column, std::u16string& units) {
    // Index -1 means the recordset has no such column; the test must precede the cast, which would
    // turn it into a huge number.
    return column.index >= 0 &&
           recordset.rows.ReadValue(RowPlace(recordset, n), static_cast<size_t>(column.index), units);
}

bool ReadFlag(SqlRecordset& recordset, int64_t n, int position, bool& on) {
    return recordset.rows.ReadFlag(RowPlace(recordset, n), position, on);
}

bool ReadRow(SqlRecordset& recordset, int64_t n, SqlRow& row) {
    return row.GetRowLength() == recordset.rowLength && recordset.rows.Read(RowPlace(recordset, n), row);
}

bool WriteRow(SqlRecordset& recordset, int64_t n, const SqlRow& row) {
    // Dropped before the write is tried, so it is gone even when the write fails.
    recordset.findIndex.reset();
    if (row.GetRowLength() != recordset.rowLength || !recordset.rows.Write(RowPlace(recordset, n), row)) {
        return false;
    }
    // A row written past the mapped ones lies at the place of its number: so do those between.
    MapRowPlaces(recordset, n + 1);
    return true;
}

// The caller changes the row through the pointer after this returns, so findIndex has to go now.
// The store keeps a single row: the pointer is good only until another row is edited, written or
// made.
SqlRow* EditRow(SqlRecordset& recordset, int64_t n) {
    recordset.findIndex.reset();
    return recordset.rows.Edit(RowPlace(recordset, n));
}

SqlRow* NewRow(SqlRecordset& recordset, int64_t n) {
    recordset.findIndex.reset();
    SqlRow* row = recordset.rows.Fresh(RowPlace(recordset, n));
    // The row is mapped only when it could be made, so a failure leaves rowPlaces as it was.
    if (row != nullptr) {
        MapRowPlaces(recordset, n + 1);
    }
    return row;
}

void DeleteRowFile(SqlRecordset& recordset) {
    recordset.findIndex.reset();
    recordset.rowPlaces.clear();
    // Comes before the close so that the store no longer points to the file; changes to its kept
    // row are discarded, not written.
    recordset.rows.Reset(nullptr, {}, 0);
    if (recordset.rowFile && recordset.rowFile->IsOpen()) {
        recordset.rowFile->Close();
    }
    if (!recordset.rowFilePath.IsEmpty()) {
        juxFile::Delete(recordset.rowFilePath);
        // With the path empty, a second call has nothing left to delete.
        recordset.rowFilePath = juxString();
    }
}
