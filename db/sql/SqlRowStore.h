// The rows of an SQL recordset in its row file, packed: each row is its flags, its custom id and its
// column values one after the other, each value its length in characters (with whether it is stored
// narrow, one byte a character below U+0100, or wide, two bytes little-endian) followed by its
// characters up to the first zero character of its slot. A row read whole becomes the fixed image of
// SqlRow again, with every answer of that image; a value is read alone by walking the lengths before
// it, so reading a field converts that field only. Rows take a fraction of the fixed images' size (no
// zero fill, one byte a character), so the rows of a large recordset stay within the row file's page
// cache much longer.
//
// The first MemoryBytes of that file are held in memory instead, as one buffer: a row whose room lies
// wholly within them is read and written there, without the file and its page cache; only the rows
// beyond go to the file (whose first part stays a hole). A small recordset never reaches its file.
//
// Where each place's row lies in the file is kept in memory. A row rewritten longer than its room
// moves to the end of the file (the last row grows in place); a new row gets room for its key, which
// the write-back adds. The row written last is kept as a fixed image until another place is written,
// so the calls that set a row's fields one by one pack it once.
#pragma once

#include "core/juxString.h"
#include "db/juxRowFile.h"
#include "db/sql/SqlRow.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class SqlRowStore {
  public:
    static constexpr size_t MemoryBytes = 16 * 1024 * 1024;

    // Forgets every row: a store of rows of these column widths (in characters, in row order) in file
    // (not owned; null: every call fails), its first memoryBytes held in memory. A row written with
    // its new flag set gets room for spareUnits more characters.
    void Reset(juxRowFile* file, std::vector<int> widths, int spareUnits, size_t memoryBytes = MemoryBytes);

    // The row of the place into row (of the store's row length). False when the place was never
    // written (a place below the highest written one reads as a row of zeros, as a hole of a file of
    // fixed images did) or the file could not be read.
    bool Read(int64_t place, SqlRow& row);
    // Keeps row as the place's row; the row written before, if another place's, is packed into the
    // file first (false when that failed: it stays kept, and this write is not done).
    bool Write(int64_t place, const SqlRow& row);
    // The place's row kept for changing in place, as Write keeps a row (the one kept before is
    // packed first); it counts as written. Null when the place cannot be read or the row kept before
    // not packed. Valid until the next call on the store.
    SqlRow* Edit(int64_t place);
    // The same for a new empty row at place (with the trailer of a fetched row), kept in place of
    // whatever the place held; null when the row kept before could not be packed.
    SqlRow* Fresh(int64_t place);
    // The value of one column (by index), as SqlRow::GetValue gives it from the place's row.
    bool ReadValue(int64_t place, size_t column, juxString& value);
    // The same as units, into units (its room reused).
    bool ReadValue(int64_t place, size_t column, std::u16string& units);
    // One flag of the place's row, as SqlRow::GetFlag gives it.
    bool ReadFlag(int64_t place, int position, bool& on);

    // A fetched row, put together value by value in column order (each cut to its column's width and
    // to its first zero character) and stored at place with the trailer of a fetched row.
    void StartRow();
    void AddUnits(std::u16string_view units);
    // The same from bytes that are each one character.
    void AddNarrow(std::string_view bytes);
    bool EndRow(int64_t place);

  private:
    struct Span {
        int64_t offset = -1;
        uint32_t length = 0;
        uint32_t capacity = 0;
    };
    // Whether a row's room lies in the memory buffer.
    bool InMemory(const Span& span) const {
        return static_cast<uint64_t>(span.offset) + span.capacity <= m_memoryBytes;
    }
    // The place's packed bytes, in the memory buffer, m_buffer or the empty row (valid until the next
    // write); null when there are none.
    const uint8_t* Fetch(int64_t place, size_t& size);
    bool Store(int64_t place, const std::vector<uint8_t>& bytes, uint32_t spare);
    bool FlushKept();
    // Makes place the kept row's (the one kept before packed first), counted as written; false when
    // that packing failed.
    bool Keep(int64_t place);
    void Pack(const SqlRow& row);
    bool Unpack(const uint8_t* bytes, size_t size, SqlRow& row) const;

    juxRowFile* m_file = nullptr;
    std::vector<int> m_widths;
    std::vector<int> m_offsets;
    int m_rowLength = 0;
    uint32_t m_spare = 0;
    std::vector<Span> m_spans;
    int64_t m_end = 0;
    // The row written last, its place (-1: none) and whether the file lacks it.
    std::optional<SqlRow> m_kept;
    int64_t m_keptPlace = -1;
    bool m_keptChanged = false;
    std::vector<uint8_t> m_pack;
    size_t m_addColumn = 0;
    std::vector<uint8_t> m_buffer;
    // The first m_memoryBytes of the file, as far as rows were written there.
    size_t m_memoryBytes = 0;
    std::vector<uint8_t> m_memory;
    // Where the last value read alone ended: the place (-1: none), the index of the next value (0:
    // the custom id, column c: c + 1) and its bytes, so a read of a later column of the same row goes
    // on from there. Forgotten by every fetch and every write.
    int64_t m_walkPlace = -1;
    size_t m_walkNext = 0;
    const uint8_t* m_walkAt = nullptr;
    const uint8_t* m_walkEnd = nullptr;
    // A row of zeros: no flag set, every value empty.
    std::vector<uint8_t> m_emptyRow;
    std::u16string m_units;
};
