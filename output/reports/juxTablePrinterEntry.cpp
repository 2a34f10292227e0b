// The spool record of a table printer entry, field by field (docs/formats/receipt-spool.md).
#include "output/reports/juxTablePrinterEntry.h"

#include "output/print/FixedRecordFields.h"

namespace {

// Offsets and sizes of the record's fields, in bytes.
constexpr int kKindOffset = 0;
// Each offset is the previous one plus that field's size: the kind fills bytes 0 to 3, and the
// text's 200 bytes from 4 end where the first column starts, at 204.
constexpr int kTextOffset = 4;
constexpr int kTextBytes = 200;
constexpr int kFirstColumnOffset = 204;
constexpr int kSpanOffset = 208;
constexpr int kAlignmentOffset = 212;
// 216: a 32-bit field that is always 0.
constexpr int kFaceOffset = 220;
constexpr int kFaceBytes = 60;
constexpr int kSizeOffset = 280;
constexpr int kBoldOffset = 284;
constexpr int kItalicOffset = 288;
// These checks tie the layout to the limits in the header, so changing one without the other fails
// to compile. The last field ends at 288 + 4 = 292.
static_assert(kItalicOffset + 4 == juxTablePrinterEntry::kRecordBytes);
// A unit takes two bytes and one unit is kept for the NUL: 200 / 2 - 1 = 99 for the text, 60 / 2 -
// 1 = 29 for the face.
static_assert(kTextBytes / 2 - 1 == juxTablePrinterEntry::kTextUnits);
static_assert(kFaceBytes / 2 - 1 == juxTablePrinterEntry::kFaceUnits);

void PutInt32(juxTablePrinterEntry::Record& record, int offset, int32_t value) {
    // The cast keeps the bit pattern, so a negative value survives the round trip: -1 is stored as
    // 0xFFFFFFFF and GetInt32 turns it back into -1.
    PutUint32(&record[offset], static_cast<uint32_t>(value));
}

int32_t GetInt32(const juxTablePrinterEntry::Record& record, int offset) {
    return static_cast<int32_t>(GetUint32(&record[offset]));
}

} // namespace

juxTablePrinterEntry::Record juxTablePrinterEntry::Encode() const {
    // The braces zero the whole array. Without them the field at 216, which is not written below,
    // would hold indeterminate bytes.
    Record record{};
    PutInt32(record, kKindOffset, kind);
    if (kind == kRowEnd) {
        return record;
    }
    PutTextSlot(&record[kTextOffset], kTextBytes, text);
    PutInt32(record, kFirstColumnOffset, firstColumn);
    PutInt32(record, kSpanOffset, span);
    PutInt32(record, kAlignmentOffset, alignment);
    PutTextSlot(&record[kFaceOffset], kFaceBytes, face);
    PutInt32(record, kSizeOffset, size);
    PutInt32(record, kBoldOffset, bold);
    PutInt32(record, kItalicOffset, italic);
    return record;
}

bool juxTablePrinterEntry::Decode(const Record& record, juxTablePrinterEntry& entry) {
    // Read into a local so that an unknown kind can be refused before the caller's entry is
    // changed.
    const int32_t kind = GetInt32(record, kKindOffset);
    if (kind == kRowEnd) {
        // Assigning a fresh entry clears the text and font left from an earlier cell when the
        // caller reuses one object; its default kind is already kRowEnd.
        entry = juxTablePrinterEntry();
        return true;
    }
    if (kind != kCell) {
        return false;
    }
    // From here each member is overwritten, so nothing of a reused entry's former content remains.
    entry.kind = kCell;
    entry.text = GetTextSlot(&record[kTextOffset], kTextBytes);
    entry.firstColumn = GetInt32(record, kFirstColumnOffset);
    entry.span = GetInt32(record, kSpanOffset);
    entry.alignment = GetInt32(record, kAlignmentOffset);
    entry.face = GetTextSlot(&record[kFaceOffset], kFaceBytes);
    entry.size = GetInt32(record, kSizeOffset);
    entry.bold = GetInt32(record, kBoldOffset);
    entry.italic = GetInt32(record, kItalicOffset);
    return true;
}
