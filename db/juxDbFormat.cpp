// The slot helpers of the record-file database format (docs/formats/record-file-database.md).
#include "db/juxDbFormat.h"

#include <algorithm>
#include <cstring>

namespace juxDbFormat {

void EncodeChars(std::u16string_view chars, uint8_t* bytes) {
    for (size_t i = 0; i < chars.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(chars[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(chars[i] >> 8);
    }
}

std::u16string DecodeChars(const uint8_t* bytes, size_t charCount) {
    std::u16string chars(charCount, u'\0');
    for (size_t i = 0; i < charCount; ++i) {
        chars[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return chars;
}

void PutText(uint8_t* record, size_t offset, size_t slotBytes, std::u16string_view text) {
    std::memset(record + offset, 0, slotBytes);
    EncodeChars(text.substr(0, juxString::CutLength(text, slotBytes / 2)), record + offset);
}

juxString GetText(const uint8_t* record, size_t offset, size_t slotBytes) {
    std::u16string chars = DecodeChars(record + offset, slotBytes / 2);
    chars.resize(std::min(chars.size(), chars.find(u'\0')));
    return juxString(std::u16string_view(chars));
}

void PutNumber(uint8_t* record, size_t offset, size_t slotBytes, int64_t value) {
    PutText(record, offset, slotBytes, juxString::FromInt64(value).View());
}

bool GetNumber(const uint8_t* record, size_t offset, size_t slotBytes, int64_t& value) {
    const juxString text = GetText(record, offset, slotBytes);
    std::u16string_view digits = text.View();
    const bool negative = !digits.empty() && digits.front() == u'-';
    if (negative) {
        digits.remove_prefix(1);
    }
    // 18 digits cannot overflow 64 bits; no offset of a real file comes near them.
    if (digits.empty() || digits.size() > 18) {
        return false;
    }
    int64_t result = 0;
    for (const char16_t ch : digits) {
        if (ch < u'0' || ch > u'9') {
            return false;
        }
        result = result * 10 + (ch - u'0');
    }
    value = negative ? -result : result;
    return true;
}

bool HasText(const uint8_t* record, size_t offset, size_t slotBytes, std::u16string_view text) {
    if (text.size() * 2 > slotBytes) {
        return false;
    }
    const std::u16string chars = DecodeChars(record + offset, slotBytes / 2);
    if (std::u16string_view(chars).substr(0, text.size()) != text) {
        return false;
    }
    return std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(text.size()), chars.end(),
                       [](char16_t ch) { return ch == 0; });
}

} // namespace juxDbFormat
