// The fields of the fixed-size little-endian records that the printing files are made of (the printers
// file, the table printer's spool file): 32-bit integers written byte by byte, so a file is the same on
// any machine, and UTF-16LE texts in fixed slots, NUL-terminated, cut so that the NUL fits and no
// character is split.
//
// It does not: clear a record before it is filled (the caller starts from a zeroed record), or check
// that a slot lies inside its record (offsets are the caller's constants).
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <string>

inline void PutUint32(uint8_t* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

inline uint32_t GetUint32(const uint8_t* in) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(in[i]) << (8 * i);
    }
    return value;
}

// The text into a zeroed slot of slotBytes bytes: at most slotBytes / 2 - 1 units, then the NUL that the
// zeroed slot already holds.
inline void PutTextSlot(uint8_t* slot, int slotBytes, const juxString& text) {
    const int most = slotBytes / 2 - 1;
    const int length =
        most < 1 ? 0 : static_cast<int>(juxString::CutLength(text.View(), static_cast<size_t>(most)));
    for (int i = 0; i < length; ++i) {
        const char16_t unit = text.GetAt(i);
        slot[2 * i] = static_cast<uint8_t>(unit & 0xFF);
        slot[2 * i + 1] = static_cast<uint8_t>(unit >> 8);
    }
}

// The text of a slot up to its NUL; a slot without one (a damaged file) gives its whole width.
inline juxString GetTextSlot(const uint8_t* slot, int slotBytes) {
    std::u16string text;
    for (int i = 0; i + 1 < slotBytes; i += 2) {
        const char16_t unit = static_cast<char16_t>(slot[i] | (static_cast<char16_t>(slot[i + 1]) << 8));
        if (unit == 0) {
            break;
        }
        text += unit;
    }
    return juxString(std::u16string_view(text));
}
