// The record-file table record buffer and its fields.
#include "db/juxDbTableRecord.h"

#include <algorithm>

using namespace juxDbFormat;

namespace {

// Names, sizes and numeric flags lie in three separate arrays, so one column's data is spread over
// three places: column 2 has its name at TableColumnNamesOffset + 2 * NameBytes and its size at
// TableColumnSizesOffset + 2 * ColumnSizeBytes. The index is not checked here; a negative one
// would wrap in the cast to size_t.
size_t NameSlot(int index) {
    return TableColumnNamesOffset + static_cast<size_t>(index) * NameBytes;
}
size_t SizeSlot(int index) {
    return TableColumnSizesOffset + static_cast<size_t>(index) * ColumnSizeBytes;
}
size_t FlagSlot(int index) {
    return TableNumericFlagsOffset + static_cast<size_t>(index) * NumericFlagBytes;
}

} // namespace

// The zero fill has to come first, since it would wipe the markers and numbers written after it.
// Name and column slots stay zero bytes; with a column count of 0, Validate and FindColumn do not
// look at the slots.
void juxDbTableRecord::Init() {
    m_bytes.fill(0);
    PutText(m_bytes.data(), TableStartMarkerOffset, TableStartMarkerBytes, TableStartMarker);
    PutText(m_bytes.data(), TableEndMarkerOffset, TableEndMarkerBytes, TableEndMarker);
    SetNextTable(NoOffset);
    SetColumnCount(0);
    SetRowWidth(0);
    SetNewestRow(NoOffset);
}

// Stops at the first failure and leaves problem untouched on success. Names and numeric flags are
// not checked.
bool juxDbTableRecord::Validate(juxString& problem) const {
    const uint8_t* bytes = m_bytes.data();
    if (!HasText(bytes, TableStartMarkerOffset, TableStartMarkerBytes, TableStartMarker) ||
        !HasText(bytes, TableEndMarkerOffset, TableEndMarkerBytes, TableEndMarker)) {
        problem = u"table record markers missing";
        return false;
    }
    int64_t value = 0;
    // NoOffset itself passes, as it marks the end of the chain: -1 is accepted, -2 is refused.
    if (!GetNumber(bytes, TableNextOffset, TableNextBytes, value) || value < NoOffset) {
        problem = u"next table offset is not an offset";
        return false;
    }
    if (!GetNumber(bytes, TableNewestRowOffset, TableNewestRowBytes, value) || value < NoOffset) {
        problem = u"newest row offset is not an offset";
        return false;
    }
    if (!GetNumber(bytes, TableRowWidthOffset, TableRowWidthBytes, value) || value < 0 ||
        value > MaxRowWidth) {
        problem = u"row width out of range";
        return false;
    }
    int64_t count = 0;
    if (!GetNumber(bytes, TableColumnCountOffset, TableColumnCountBytes, count) || count < 0) {
        problem = u"column count is not a count";
        return false;
    }
    // The cut is made in 64 bits before the cast, so a huge count cannot turn into a small or
    // negative int. It also keeps SizeSlot within the size array when the stored count is above
    // MaxColumns.
    const int columns = static_cast<int>(std::min<int64_t>(count, MaxColumns));
    for (int index = 0; index < columns; ++index) {
        if (!GetNumber(bytes, SizeSlot(index), ColumnSizeBytes, value) || value < 0 || value > MaxRowWidth) {
            problem = u"size of column " + juxString::FromInt(index) + u" out of range";
            return false;
        }
    }
    return true;
}

// The fallback covers a field that does not read as a number. A number out of range comes back as
// stored, which is why the count, width and size getters clamp the result, while the offset
// getters pass it on.
int64_t juxDbTableRecord::GetNumberOr(size_t offset, size_t bytes, int64_t fallback) const {
    int64_t value = 0;
    return GetNumber(m_bytes.data(), offset, bytes, value) ? value : fallback;
}

juxString juxDbTableRecord::GetName() const {
    return GetText(m_bytes.data(), TableNameOffset, NameBytes);
}

void juxDbTableRecord::SetName(const juxString& name) {
    // 32 characters at most, so the slot keeps its terminating zero.
    PutText(m_bytes.data(), TableNameOffset, NameBytes, name.View().substr(0, MaxNameLength));
}

int64_t juxDbTableRecord::GetNextTable() const {
    return GetNumberOr(TableNextOffset, TableNextBytes, NoOffset);
}

void juxDbTableRecord::SetNextTable(int64_t offset) {
    PutNumber(m_bytes.data(), TableNextOffset, TableNextBytes, offset);
}

// Clamped before narrowing: a stored 4294967297 gives MaxColumns, where casting first would give
// 1. A negative count gives 0.
int juxDbTableRecord::GetColumnCount() const {
    return static_cast<int>(
        std::clamp<int64_t>(GetNumberOr(TableColumnCountOffset, TableColumnCountBytes, 0), 0, MaxColumns));
}

void juxDbTableRecord::SetColumnCount(int count) {
    PutNumber(m_bytes.data(), TableColumnCountOffset, TableColumnCountBytes, count);
}

int juxDbTableRecord::GetRowWidth() const {
    return static_cast<int>(
        std::clamp<int64_t>(GetNumberOr(TableRowWidthOffset, TableRowWidthBytes, 0), 0, MaxRowWidth));
}

void juxDbTableRecord::SetRowWidth(int width) {
    PutNumber(m_bytes.data(), TableRowWidthOffset, TableRowWidthBytes, width);
}

int64_t juxDbTableRecord::GetNewestRow() const {
    return GetNumberOr(TableNewestRowOffset, TableNewestRowBytes, NoOffset);
}

void juxDbTableRecord::SetNewestRow(int64_t offset) {
    PutNumber(m_bytes.data(), TableNewestRowOffset, TableNewestRowBytes, offset);
}

juxString juxDbTableRecord::GetColumnName(int index) const {
    return GetText(m_bytes.data(), NameSlot(index), NameBytes);
}

// Cut like the table name, so FindColumn does not match a longer name against its stored,
// shortened form. The column count is not raised here; FindColumn sees the slot once
// SetColumnCount covers it.
void juxDbTableRecord::SetColumnName(int index, const juxString& name) {
    PutText(m_bytes.data(), NameSlot(index), NameBytes, name.View().substr(0, MaxNameLength));
}

int juxDbTableRecord::GetColumnSize(int index) const {
    return static_cast<int>(
        std::clamp<int64_t>(GetNumberOr(SizeSlot(index), ColumnSizeBytes, 0), 0, MaxRowWidth));
}

// The row width is a field of its own and is not adjusted here; the caller sets it with
// SetRowWidth.
void juxDbTableRecord::SetColumnSize(int index, int size) {
    PutNumber(m_bytes.data(), SizeSlot(index), ColumnSizeBytes, size);
}

// Any text other than "Y" or "y" counts as not numeric.
bool juxDbTableRecord::IsColumnNumeric(int index) const {
    return GetText(m_bytes.data(), FlagSlot(index), NumericFlagBytes).EqualsNoCase(u"Y");
}

void juxDbTableRecord::SetColumnNumeric(int index, bool numeric) {
    PutText(m_bytes.data(), FlagSlot(index), NumericFlagBytes, numeric ? u"Y" : u"N");
}

// With duplicate names the lowest index wins.
int juxDbTableRecord::FindColumn(const juxString& name) const {
    const int count = GetColumnCount();
    for (int index = 0; index < count; ++index) {
        if (GetColumnName(index).EqualsNoCase(name)) {
            return index;
        }
    }
    return -1;
}

// Sizes 10, 20 and 5 give offsets 0, 10 and 30, and index 3 gives the full 35. The offset is
// computed on each call, so changing one size moves all later columns; an unreadable size counts
// as 0.
int juxDbTableRecord::GetColumnOffset(int index) const {
    // Each size is at most MaxRowWidth and there are at most 255 of them: no overflow in int.
    int offset = 0;
    for (int before = 0; before < index; ++before) {
        offset += GetColumnSize(before);
    }
    return offset;
}
