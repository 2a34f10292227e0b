/*
 * Reads and writes the record's text slots and flags directly in its byte image, refusing a text
 * that would leave no room for its terminator.
 */
#include "output/mail/EmailSetupRecord.h"

#include "output/print/FixedRecordFields.h"

#include <cstring>

juxString EmailSetupRecord::GetText(Slot slot) const {
    return GetTextSlot(m_bytes.data() + slot.offset, slot.bytes);
}

bool EmailSetupRecord::SetText(Slot slot, const juxString& text) {
    if (text.GetLength() > MaxUnits(slot)) {
        return false;
    }
    uint8_t* start = m_bytes.data() + slot.offset;
    // Clearing first keeps the tail of a longer old text out of the saved image.
    std::memset(start, 0, static_cast<size_t>(slot.bytes));
    PutTextSlot(start, slot.bytes, text);
    return true;
}

void EmailSetupRecord::SetFlag(int offset, bool on) {
    m_bytes[offset] = static_cast<uint8_t>(on ? 'Y' : 'N');
    m_bytes[offset + 1] = 0;
}
