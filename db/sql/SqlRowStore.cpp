// The packed rows of an SQL recordset's row file.
#include "db/sql/SqlRowStore.h"

#include "db/juxDbFormat.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using juxDbFormat::GetCount;
using juxDbFormat::PutCount;

// The trailer flags in the bits of a row's first byte.
constexpr int kFlagPositions[] = {SqlRow::WrittenFlag, SqlRow::SelectedFlag, SqlRow::InFilterFlag,
                                  SqlRow::NewFlag,     SqlRow::ChangedFlag,  SqlRow::DeletedFlag};
// The shift is the index of InFilterFlag in kFlagPositions; a change to that order has to be made
// here too.
constexpr uint8_t kFetchedFlags = 1u << 2; // in the filter, nothing else

// Gives, for example, 0 for WrittenFlag, 2 for InFilterFlag and 3 for NewFlag; a position that
// holds no flag gives -1.
int FlagBit(int position) {
    for (size_t i = 0; i < std::size(kFlagPositions); ++i) {
        if (kFlagPositions[i] == position) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Characters that are each below U+0100 go one byte each.
template <typename Unit> void PutValue(std::vector<uint8_t>& out, const Unit* units, size_t count) {
    bool narrow = true;
    if constexpr (sizeof(Unit) > 1) {
        narrow = std::all_of(units, units + count, [](Unit unit) { return unit < 0x100; });
    }
    // The lowest bit of the head tells wide from narrow, the rest is the count in characters:
    // "abc" has head 6 and 3 bytes, while three characters with one above U+00FF have head 7 and 6
    // bytes.
    PutCount(out, (static_cast<uint64_t>(count) << 1) | (narrow ? 0 : 1));
    if constexpr (sizeof(Unit) == 1) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(units);
        out.insert(out.end(), bytes, bytes + count);
        return;
    }
    // The old size is kept as an index, because the resize may move the buffer.
    const size_t at = out.size();
    out.resize(at + (narrow ? count : 2 * count));
    uint8_t* bytes = out.data() + at;
    for (size_t i = 0; i < count; ++i) {
        const auto unit = static_cast<uint16_t>(static_cast<std::make_unsigned_t<Unit>>(units[i]));
        if (narrow) {
            bytes[i] = static_cast<uint8_t>(unit);
        } else {
            // Low byte first, whatever the machine's own order; CopyUnits puts the pair together
            // the same way.
            bytes[2 * i] = static_cast<uint8_t>(unit & 0xFF);
            bytes[2 * i + 1] = static_cast<uint8_t>(unit >> 8);
        }
    }
}

// The units of a slot up to its first zero.
size_t SlotLength(const char16_t* units, size_t most) {
    return static_cast<size_t>(std::find(units, units + most, char16_t{0}) - units);
}

// The bytes up to the first zero.
size_t NarrowLength(const char* bytes, size_t most) {
    // An empty view may have a null pointer, which memchr must not be given even for a length of
    // 0.
    if (most == 0) {
        return 0;
    }
    const void* zero = std::memchr(bytes, 0, most);
    return zero == nullptr ? most : static_cast<size_t>(static_cast<const char*>(zero) - bytes);
}

// Refers to the packed bytes without copying them, so it lasts only as long as they do. The count
// is in characters, so a wide value takes twice as many bytes.
struct Value {
    const uint8_t* bytes = nullptr;
    size_t count = 0;
    bool wide = false;
};

// Reads one value and moves at just behind it, so repeated calls walk through a row. After false,
// at may have moved and the walk cannot go on.
bool NextValue(const uint8_t*& at, const uint8_t* end, Value& value) {
    uint64_t head = 0;
    if (!GetCount(at, end, head)) {
        return false;
    }
    value.wide = (head & 1) != 0;
    value.count = static_cast<size_t>(head >> 1);
    const uint64_t size = value.wide ? 2 * static_cast<uint64_t>(value.count) : value.count;
    // Checked before at moves, so a count larger than the bytes left is refused instead of being
    // read past the end.
    if (size > static_cast<uint64_t>(end - at)) {
        return false;
    }
    value.bytes = at;
    at += size;
    return true;
}

// Writes no closing zero; the caller provides room for count units, and Unpack relies on the slots
// having been zeroed before.
void CopyUnits(const Value& value, char16_t* out) {
    for (size_t i = 0; i < value.count; ++i) {
        out[i] = value.wide ? static_cast<char16_t>(value.bytes[2 * i] | (value.bytes[2 * i + 1] << 8))
                            : static_cast<char16_t>(value.bytes[i]);
    }
}

} // namespace

// Forgets every row, including unsaved changes to the kept one. The file is only pointed to and
// must outlive its use here.
void SqlRowStore::Reset(juxRowFile* file, std::vector<int> widths, int spareUnits, size_t memoryBytes) {
    m_file = file;
    m_walkPlace = -1;
    m_memoryBytes = memoryBytes;
    // Swapping with an empty vector gives the memory back, where clear() would hold on to it.
    std::vector<uint8_t>().swap(m_memory);
    m_widths = std::move(widths);
    m_offsets.clear();
    m_rowLength = 0;
    // Negative widths are corrected in place, so widths and offsets agree: 10, -1, 5 gives the
    // offsets 0, 10, 10 and a row length of 15.
    for (int& width : m_widths) {
        width = std::max(width, 0);
        m_offsets.push_back(m_rowLength);
        m_rowLength += width;
    }
    m_spare = static_cast<uint32_t>(std::max(spareUnits, 0));
    m_spans.clear();
    m_end = 0;
    m_kept.reset();
    m_keptPlace = -1;
    m_keptChanged = false;
    // One byte of flags, one empty head for the custom id and one for each column: five zero bytes
    // for three columns. A row read from it has all its flags off.
    m_emptyRow.assign(m_widths.size() + 2, 0);
    m_addColumn = 0;
}

// The pointer leads into m_memory, m_buffer or m_emptyRow and holds only until the next Fetch,
// Store or Reset.
const uint8_t* SqlRowStore::Fetch(int64_t place, size_t& size) {
    // The walk of ReadValue may point into m_buffer, which this call can overwrite, so it is
    // dropped first.
    m_walkPlace = -1;
    if (m_file == nullptr || place < 0 || place >= static_cast<int64_t>(m_spans.size())) {
        return nullptr;
    }
    const Span& span = m_spans[static_cast<size_t>(place)];
    // A negative offset marks a place without stored bytes, such as one skipped when a later place
    // was written; it reads as an empty row.
    if (span.offset < 0) {
        size = m_emptyRow.size();
        return m_emptyRow.data();
    }
    if (InMemory(span)) {
        size = span.length;
        return m_memory.data() + span.offset;
    }
    m_buffer.resize(span.length);
    if (!m_file->Seek(span.offset) || !m_file->Read(m_buffer.data(), span.length)) {
        return nullptr;
    }
    size = span.length;
    return m_buffer.data();
}

bool SqlRowStore::Store(int64_t place, const std::vector<uint8_t>& bytes, uint32_t spare) {
    m_walkPlace = -1;
    if (m_file == nullptr || place < 0) {
        return false;
    }
    if (place >= static_cast<int64_t>(m_spans.size())) {
        m_spans.resize(static_cast<size_t>(place) + 1);
    }
    // Taken after the resize, which may move the spans.
    Span& span = m_spans[static_cast<size_t>(place)];
    const auto length = static_cast<uint32_t>(bytes.size());
    // The new span is prepared beside the old one and takes its place only after the bytes are
    // written, so a failed write leaves the row's span and m_end as they were.
    Span next{span.offset, length, span.capacity};
    // Take a row at offset 100 with capacity 40. 30 bytes are rewritten in place and the capacity
    // stays 40. 50 bytes stay at 100 if m_end is 140; otherwise they go to m_end and the old 40
    // bytes are left behind.
    if (span.offset < 0 || length > span.capacity) {
        // The last row grows where it is; any other moves to the end.
        if (span.offset < 0 || span.offset + span.capacity != m_end) {
            next.offset = m_end;
        }
        next.capacity = length + spare;
    }
    if (InMemory(next)) {
        const auto at = static_cast<size_t>(next.offset);
        if (m_memory.size() < at + length) {
            m_memory.resize(at + length);
        }
        std::copy(bytes.begin(), bytes.end(), m_memory.begin() + static_cast<std::ptrdiff_t>(at));
    } else if (!m_file->Seek(next.offset) || !m_file->Write(bytes.data(), length)) {
        return false;
    }
    span = next;
    // Counts the capacity, not the length, so the next row leaves the spare room free. The maximum
    // keeps a rewrite of an earlier row from pulling the end back.
    m_end = std::max(m_end, next.offset + next.capacity);
    return true;
}

// Fixes the layout that Unpack, ReadValue, ReadFlag and the StartRow calls share: flags byte,
// custom id, then the columns in order. The rest of the trailer is not packed and comes back as
// zeros.
void SqlRowStore::Pack(const SqlRow& row) {
    m_pack.clear();
    uint8_t flags = 0;
    for (size_t i = 0; i < std::size(kFlagPositions); ++i) {
        if (row.GetFlag(kFlagPositions[i])) {
            flags |= static_cast<uint8_t>(1u << i);
        }
    }
    m_pack.push_back(flags);
    const char16_t* units = row.GetData();
    const char16_t* customId = units + m_rowLength + SqlRow::CustomIdPosition;
    PutValue(m_pack, customId, SlotLength(customId, SqlRow::CustomIdLength));
    for (size_t i = 0; i < m_widths.size(); ++i) {
        const char16_t* slot = units + m_offsets[i];
        PutValue(m_pack, slot, SlotLength(slot, static_cast<size_t>(m_widths[i])));
    }
}

bool SqlRowStore::Unpack(const uint8_t* bytes, size_t size, SqlRow& row) const {
    if (size == 0 || row.GetRowLength() != m_rowLength) {
        return false;
    }
    const uint8_t* at = bytes + 1;
    const uint8_t* end = bytes + size;
    // Zeroes every slot first, since the values are copied without a closing zero. The row is
    // therefore overwritten even when a later step returns false.
    row.Reset();
    for (size_t i = 0; i < std::size(kFlagPositions); ++i) {
        row.SetFlag(kFlagPositions[i], (bytes[0] & (1u << i)) != 0);
    }
    char16_t* units = row.GetData();
    Value value;
    if (!NextValue(at, end, value) || value.count > static_cast<size_t>(SqlRow::CustomIdLength)) {
        return false;
    }
    CopyUnits(value, units + m_rowLength + SqlRow::CustomIdPosition);
    for (size_t i = 0; i < m_widths.size(); ++i) {
        // The width check keeps a value from spilling into the next column's slot or the trailer.
        if (!NextValue(at, end, value) || value.count > static_cast<size_t>(m_widths[i])) {
            return false;
        }
        CopyUnits(value, units + m_offsets[i]);
    }
    return true;
}

// Must succeed before m_kept is given to another place, or the changes in it would be lost.
bool SqlRowStore::FlushKept() {
    if (m_keptPlace < 0 || !m_keptChanged) {
        return true;
    }
    Pack(*m_kept);
    // Only new rows get spare room, so that the key they receive later can still fit in place.
    if (!Store(m_keptPlace, m_pack, m_kept->GetFlag(SqlRow::NewFlag) ? m_spare : 0)) {
        return false;
    }
    // Cleared only after the row was stored, so a failed flush is tried again at the next call.
    m_keptChanged = false;
    return true;
}

bool SqlRowStore::Read(int64_t place, SqlRow& row) {
    // The kept row may be newer than its stored bytes, so it is asked first.
    if (place >= 0 && place == m_keptPlace) {
        if (row.GetRowLength() != m_rowLength) {
            return false;
        }
        row = *m_kept;
        return true;
    }
    size_t size = 0;
    const uint8_t* bytes = Fetch(place, size);
    return bytes != nullptr && Unpack(bytes, size, row);
}

// Gives the kept row to this place but does not fill it: m_kept may still hold the former row or
// nothing, so Write and Fresh set it straight afterwards.
bool SqlRowStore::Keep(int64_t place) {
    if (m_file == nullptr || place < 0) {
        return false;
    }
    if (place != m_keptPlace) {
        if (!FlushKept()) {
            return false;
        }
        m_keptPlace = place;
    }
    if (place >= static_cast<int64_t>(m_spans.size())) {
        // Makes the place exist from now on, although its bytes are stored only at a later flush.
        m_spans.resize(static_cast<size_t>(place) + 1);
    }
    m_keptChanged = true;
    return true;
}

// Only replaces the kept row; the bytes are stored when another place is kept or edited, so a full
// disk can show up as the failure of that later call.
bool SqlRowStore::Write(int64_t place, const SqlRow& row) {
    if (row.GetRowLength() != m_rowLength || !Keep(place)) {
        return false;
    }
    m_kept = row;
    return true;
}

SqlRow* SqlRowStore::Edit(int64_t place) {
    if (m_file == nullptr || place < 0) {
        return nullptr;
    }
    if (place != m_keptPlace) {
        if (!FlushKept()) {
            return nullptr;
        }
        size_t size = 0;
        const uint8_t* bytes = Fetch(place, size);
        if (!m_kept) {
            m_kept.emplace(m_rowLength);
        }
        if (bytes == nullptr || !Unpack(bytes, size, *m_kept)) {
            // Unpack may have overwritten part of m_kept, so it no longer stands for any place.
            // The row kept before has already been flushed.
            m_keptPlace = -1;
            return nullptr;
        }
        m_keptPlace = place;
    }
    // Marked at once, as changes made through the returned pointer cannot be seen here.
    m_keptChanged = true;
    return &*m_kept;
}

// Does not read what the place held before; the new row replaces it at the next flush.
SqlRow* SqlRowStore::Fresh(int64_t place) {
    if (!Keep(place)) {
        return nullptr;
    }
    if (m_kept) {
        m_kept->Reset();
    } else {
        m_kept.emplace(m_rowLength);
    }
    return &*m_kept;
}

bool SqlRowStore::ReadValue(int64_t place, size_t column, std::u16string& units) {
    if (column >= m_widths.size()) {
        return false;
    }
    if (place >= 0 && place == m_keptPlace) {
        units.assign(m_kept->GetUnits(m_offsets[column], m_widths[column]));
        return true;
    }
    size_t next = 0;
    const uint8_t* at = nullptr;
    const uint8_t* end = nullptr;
    // Packed values can be found only by walking from the front, so the walk goes on from the last
    // value read in the same row. After column 2 m_walkNext is 4: column 3 takes one step, while
    // column 2 again starts over.
    if (place >= 0 && place == m_walkPlace && column + 1 >= m_walkNext) {
        next = m_walkNext;
        at = m_walkAt;
        end = m_walkEnd;
    } else {
        size_t size = 0;
        const uint8_t* bytes = Fetch(place, size);
        if (bytes == nullptr || size == 0) {
            return false;
        }
        at = bytes + 1;
        end = bytes + size;
    }
    Value found;
    // The custom id is value 0, so column c is value c + 1. At least one value is read here in
    // either case, which is what fills found.
    for (; next <= column + 1; ++next) {
        if (!NextValue(at, end, found)) {
            m_walkPlace = -1;
            return false;
        }
    }
    // The saved pointers lead into the bytes Fetch returned; whatever moves or overwrites those
    // bytes must set m_walkPlace to -1.
    m_walkPlace = place;
    m_walkNext = next;
    m_walkAt = at;
    m_walkEnd = end;
    units.resize(found.count);
    CopyUnits(found, units.data());
    return true;
}

bool SqlRowStore::ReadValue(int64_t place, size_t column, juxString& value) {
    if (!ReadValue(place, column, m_units)) {
        return false;
    }
    // A value ends before its slot's first zero character, so it holds none: assigned as a terminated
    // text, it keeps the room the caller's string has.
    value = m_units.c_str();
    return true;
}

bool SqlRowStore::ReadFlag(int64_t place, int position, bool& on) {
    const int bit = FlagBit(position);
    if (bit < 0) {
        return false;
    }
    // Answered from the kept row without a Fetch, so a walk in progress survives; the path below
    // ends it.
    if (place >= 0 && place == m_keptPlace) {
        on = m_kept->GetFlag(position);
        return true;
    }
    size_t size = 0;
    const uint8_t* bytes = Fetch(place, size);
    if (bytes == nullptr || size == 0) {
        return false;
    }
    on = (bytes[0] & (1u << bit)) != 0;
    return true;
}

// Builds a fetched row directly in packed form: StartRow, then AddUnits or AddNarrow once per
// column in order, then EndRow. Pack uses the same m_pack, so no call that flushes the kept row
// may come in between.
void SqlRowStore::StartRow() {
    m_pack.clear();
    m_pack.push_back(kFetchedFlags);
    m_pack.push_back(0); // no custom id
    m_addColumn = 0;
}

void SqlRowStore::AddUnits(std::u16string_view units) {
    // A value past the last column has width 0 and is cut to nothing.
    const size_t width = m_addColumn < m_widths.size() ? static_cast<size_t>(m_widths[m_addColumn]) : 0;
    ++m_addColumn;
    const size_t count = juxString::CutLength(units, width);
    PutValue(m_pack, units.data(), SlotLength(units.data(), count));
}

// Each byte stands for one character of the same number, without decoding: 0xE9 reads back as
// U+00E9. Text in a multi-byte encoding has to go through AddUnits.
void SqlRowStore::AddNarrow(std::string_view bytes) {
    const size_t width = m_addColumn < m_widths.size() ? static_cast<size_t>(m_widths[m_addColumn]) : 0;
    ++m_addColumn;
    const size_t count = std::min(bytes.size(), width);
    PutValue(m_pack, bytes.data(), NarrowLength(bytes.data(), count));
}

bool SqlRowStore::EndRow(int64_t place) {
    // Columns not given become empty values, so that readers find one for every column.
    while (m_addColumn < m_widths.size()) {
        AddUnits({});
    }
    // A kept row for this place would hide the new bytes and later overwrite them, so it is
    // dropped unsaved. A row kept for another place stays.
    if (place == m_keptPlace) {
        m_kept.reset();
        m_keptPlace = -1;
        m_keptChanged = false;
    }
    return Store(place, m_pack, 0);
}
