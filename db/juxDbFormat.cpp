// The slot helpers of the record-file database format (docs/formats/record-file-database.md).
#include "db/juxDbFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>

namespace juxDbFormat {

// The stored order, low byte first, is the memory's own on a little-endian machine: a plain copy.
void EncodeChars(std::u16string_view chars, uint8_t* bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        if (!chars.empty()) {
            std::memcpy(bytes, chars.data(), chars.size() * 2);
        }
        return;
    }
    for (size_t i = 0; i < chars.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(chars[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(chars[i] >> 8);
    }
}

void DecodeChars(const uint8_t* bytes, size_t charCount, char16_t* chars) {
    if constexpr (std::endian::native == std::endian::little) {
        if (charCount > 0) {
            std::memcpy(chars, bytes, charCount * 2);
        }
        return;
    }
    for (size_t i = 0; i < charCount; ++i) {
        chars[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
}

std::u16string DecodeChars(const uint8_t* bytes, size_t charCount) {
    std::u16string chars(charCount, u'\0');
    DecodeChars(bytes, charCount, chars.data());
    return chars;
}

void PutText(uint8_t* record, size_t offset, size_t slotBytes, std::u16string_view text) {
    std::memset(record + offset, 0, slotBytes);
    EncodeChars(text.substr(0, juxString::CutLength(text, slotBytes / 2)), record + offset);
}

juxString GetText(const uint8_t* record, size_t offset, size_t slotBytes) {
    // Slots of names and numbers are short: their characters are decoded on the stack.
    char16_t small[128];
    std::u16string large;
    const size_t count = slotBytes / 2;
    char16_t* chars = small;
    if (count > std::size(small)) {
        large.resize(count);
        chars = large.data();
    }
    DecodeChars(record + offset, count, chars);
    const std::u16string_view text(chars, count);
    return juxString(text.substr(0, text.find(u'\0')));
}

void PutCount(std::vector<uint8_t>& out, uint64_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

bool GetCount(const uint8_t*& at, const uint8_t* end, uint64_t& value) {
    value = 0;
    for (int shift = 0; at < end && shift < 64; shift += 7) {
        const uint8_t byte = *at++;
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

void PutNumber(uint8_t* record, size_t offset, size_t slotBytes, int64_t value) {
    // The decimal text juxString::FromInt64 gives, made without allocating, stored as PutText stores
    // it: the slot zeroed, then as many characters as fit, low byte first.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const size_t count = std::min(static_cast<size_t>(end - digits), slotBytes / 2);
    uint8_t* slot = record + offset;
    std::memset(slot, 0, slotBytes);
    for (size_t i = 0; i < count; ++i) {
        slot[2 * i] = static_cast<uint8_t>(digits[i]);
    }
}

namespace {

// The character at index of the stored characters (two bytes each, low byte first).
char16_t CharAt(const uint8_t* chars, size_t index) {
    return static_cast<char16_t>(chars[2 * index] | (chars[2 * index + 1] << 8));
}

} // namespace

// Both read the slot's characters in place: every read of a row record asks them.
bool GetNumber(const uint8_t* record, size_t offset, size_t slotBytes, int64_t& value) {
    // One pass up to the first zero: an optional "-", then 1 to 18 digits (18 cannot overflow 64
    // bits; no offset of a real file comes near them) and nothing else.
    const uint8_t* chars = record + offset;
    const size_t count = slotBytes / 2;
    size_t i = 0;
    const bool negative = count > 0 && CharAt(chars, 0) == u'-';
    if (negative) {
        i = 1;
    }
    const size_t first = i;
    int64_t result = 0;
    for (; i < count; ++i) {
        const char16_t ch = CharAt(chars, i);
        if (ch == 0) {
            break;
        }
        if (ch < u'0' || ch > u'9' || i - first >= 18) {
            return false;
        }
        result = result * 10 + (ch - u'0');
    }
    if (i == first) {
        return false;
    }
    value = negative ? -result : result;
    return true;
}

bool HasText(const uint8_t* record, size_t offset, size_t slotBytes, std::u16string_view text) {
    if (text.size() * 2 > slotBytes) {
        return false;
    }
    const uint8_t* chars = record + offset;
    if constexpr (std::endian::native == std::endian::little) {
        // The text's characters as stored, then zero bytes to the slot's last whole character.
        const size_t used = text.size() * 2;
        const size_t whole = slotBytes / 2 * 2;
        return (used == 0 || std::memcmp(chars, text.data(), used) == 0) &&
               std::all_of(chars + used, chars + whole, [](uint8_t byte) { return byte == 0; });
    }
    for (size_t i = 0; i < slotBytes / 2; ++i) {
        if (CharAt(chars, i) != (i < text.size() ? text[i] : u'\0')) {
            return false;
        }
    }
    return true;
}

} // namespace juxDbFormat
