// The byte layout of the record-file database's data and write files: sizes and field offsets of the
// file header, the table record and the row record header, the markers, and the helpers that put text
// into a fixed slot and take it out again. docs/formats/record-file-database.md describes the format;
// every constant here is one of its tables.
//
// Texts are UTF-16 little-endian whatever the machine; numbers are decimal text. A text shorter than
// its slot ends with a zero character and the rest of the slot is zero; a text that fills its slot has
// no terminating zero. Markers are texts that fill their slot exactly or are followed by zeros.
// Nothing here touches a file.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace juxDbFormat {

// ---- File header ---------------------------------------------------------------------------------
inline constexpr uint32_t FileHeaderSize = 1190;
inline constexpr size_t HeaderFirstTableOffset = 0;
inline constexpr size_t HeaderFirstTableBytes = 50;

// ---- Table record --------------------------------------------------------------------------------
inline constexpr uint32_t TableRecordSize = 20170;
inline constexpr size_t TableStartMarkerOffset = 0;
inline constexpr size_t TableStartMarkerBytes = 34;
inline constexpr size_t TableNameOffset = 34;
inline constexpr size_t NameBytes = 66; // 32 characters and the zero
inline constexpr size_t TableNextOffset = 100;
inline constexpr size_t TableNextBytes = 50;
inline constexpr size_t TableColumnCountOffset = 150;
inline constexpr size_t TableColumnCountBytes = 10;
inline constexpr size_t TableRowWidthOffset = 160;
inline constexpr size_t TableRowWidthBytes = 10;
inline constexpr size_t TableNewestRowOffset = 200;
inline constexpr size_t TableNewestRowBytes = 50;
inline constexpr size_t TableColumnNamesOffset = 250;
inline constexpr size_t TableColumnSizesOffset = 17080;
inline constexpr size_t ColumnSizeBytes = 10;
inline constexpr size_t TableNumericFlagsOffset = 19630;
inline constexpr size_t NumericFlagBytes = 2;
inline constexpr size_t TableEndMarkerOffset = 20140;
inline constexpr size_t TableEndMarkerBytes = 30;

// ---- Row record header (the row data follows it) --------------------------------------------------
inline constexpr uint32_t RowHeaderSize = 292;
inline constexpr size_t RowStartMarkerOffset = 0;
inline constexpr size_t RowStartMarkerBytes = 38;
inline constexpr size_t RowTableNameOffset = 38;
inline constexpr size_t RowNextOffset = 104;
inline constexpr size_t RowNextBytes = 50;
inline constexpr size_t RowDataLengthOffset = 154;
inline constexpr size_t RowDataLengthBytes = 40;
inline constexpr size_t RowUnusedFlagOffset = 194; // written "N", read by nothing
inline constexpr size_t RowDeleteFlagOffset = 196;
inline constexpr size_t RowFlagBytes = 2;
inline constexpr size_t RowSpare1Offset = 198;
inline constexpr size_t RowSpare2Offset = 218;
inline constexpr size_t RowSpare3Offset = 238;
inline constexpr size_t RowSpareBytes = 20;
inline constexpr size_t RowEndMarkerOffset = 258;
inline constexpr size_t RowEndMarkerBytes = 34;

// ---- Row entry of a recordset's row file (docs/formats/record-file-recordset.md) ---------------------
// A row file has no header: entry n starts at byte n x RowEntrySize. Flags are one character, "Y" or
// "N", compared after conversion to upper case.
inline constexpr uint32_t RowEntrySize = 328;
inline constexpr size_t EntryTableNameOffset = 0; // NameBytes
inline constexpr size_t EntryRowOffsetOffset = 66;
inline constexpr size_t EntryRowOffsetBytes = 50;
inline constexpr size_t EntryImageOffsetOffset = 116;
inline constexpr size_t EntryImageOffsetBytes = 50;
inline constexpr size_t EntryTagOffset = 166;
inline constexpr size_t EntryTagBytes = 40;
inline constexpr size_t EntryInFilterOffset = 206;
inline constexpr size_t EntrySelectedOffset = 208;
inline constexpr size_t EntryNewOffset = 210;
inline constexpr size_t EntryLockOffset = 212;
inline constexpr size_t EntryLockedLengthOffset = 214;
inline constexpr size_t EntryLockedLengthBytes = 40;
inline constexpr size_t EntryChangedOffset = 254;
inline constexpr size_t EntryDeletedOffset = 256;
inline constexpr size_t EntryDeletionWrittenOffset = 258;
inline constexpr size_t EntryCustomIdOffset = 260;
inline constexpr size_t EntryCustomIdBytes = 62;
inline constexpr size_t EntryCustomChangedOffset = 322;
inline constexpr size_t EntryCustomChanged2Offset = 324;
inline constexpr size_t EntryCustomDeletedOffset = 326;
inline constexpr size_t EntryFlagBytes = 2;
inline constexpr int MaxCustomIdLength = 30;

inline constexpr const char16_t* TableStartMarker = u"<JUXDBTABLESTART>";
inline constexpr const char16_t* TableEndMarker = u"<JUXDBTABLEEND>";
inline constexpr const char16_t* RowStartMarker = u"<JUXRECORDHDRSTART>";
inline constexpr const char16_t* RowEndMarker = u"<JUXRECORDHDREND>";

// ---- Limits ---------------------------------------------------------------------------------------
inline constexpr int MaxColumns = 255;
inline constexpr int MaxNameLength = 32;
// A column size and the row width sit in 10-byte slots: five decimal digits at most.
inline constexpr int MaxRowWidth = 99999;
// Standard sizes of the stored column types.
inline constexpr int IntegerColumnSize = 15;
inline constexpr int TextSizeFactor = 3;

// "None" in every offset field.
inline constexpr int64_t NoOffset = -1;

// Zero-fills the slot, then writes the text's characters, at most slotBytes / 2 of them.
void PutText(uint8_t* record, size_t offset, size_t slotBytes, std::u16string_view text);
// The slot's text up to its first zero character or the end of the slot.
juxString GetText(const uint8_t* record, size_t offset, size_t slotBytes);
// Writes the decimal text of a number into a slot.
void PutNumber(uint8_t* record, size_t offset, size_t slotBytes, int64_t value);
// Reads a slot written by PutNumber: an optional "-" and 1 to 18 digits, nothing else. False for any
// other text, which in a stored file means the record is damaged.
bool GetNumber(const uint8_t* record, size_t offset, size_t slotBytes, int64_t& value);
// True when the slot holds exactly the marker text (followed by zeros, if the slot is longer).
bool HasText(const uint8_t* record, size_t offset, size_t slotBytes, std::u16string_view text);

// Table names compare ignoring case; the same spelling, by far the most common, is found without
// folding each character.
inline bool SameTableName(const juxString& a, const juxString& b) {
    return a.View() == b.View() || a.EqualsNoCase(b);
}

// A count as 7 bits a byte, low group first, the high bit set on every byte but the last (the packed
// forms of rows kept aside use it); GetCount moves at behind it, false when the bytes end first.
void PutCount(std::vector<uint8_t>& out, uint64_t value);
bool GetCount(const uint8_t*& at, const uint8_t* end, uint64_t& value);

// Characters to little-endian bytes (2 per character) and back.
void EncodeChars(std::u16string_view chars, uint8_t* bytes);
std::u16string DecodeChars(const uint8_t* bytes, size_t charCount);
// The same into chars, which has room for charCount characters.
void DecodeChars(const uint8_t* bytes, size_t charCount, char16_t* chars);

} // namespace juxDbFormat
