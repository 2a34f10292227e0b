// Lenient UTF-8 decoding and CR LF encoding of text files; see TextBytes.h.
#include "platform/files/TextBytes.h"

#include <cstdint>

namespace {

// Length of the well-formed UTF-8 sequence at bytes[index], or 0 when there is none (overlong forms,
// surrogates and values above U+10FFFF are not well-formed).
size_t WellFormedLength(std::string_view bytes, size_t index) {
    // char may be signed; the comparisons below need values from 0 to 255.
    const auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = at(index);
    const size_t left = bytes.size() - index;
    const auto continuation = [&](size_t i) { return (at(i) & 0xC0) == 0x80; };
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return left >= 2 && continuation(index + 1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !continuation(index + 1) || !continuation(index + 2)) {
            return 0;
        }
        const uint8_t second = at(index + 1);
        // E0 followed by less than A0 would encode a value below U+0800 in three bytes; ED
        // followed by A0 or more would be a surrogate.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) {
            return 0;
        }
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !continuation(index + 1) || !continuation(index + 2) || !continuation(index + 3)) {
            return 0;
        }
        const uint8_t second = at(index + 1);
        // F0 followed by less than 90 would be a value below U+10000, and F4 followed by 90 or
        // more one above U+10FFFF.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
            return 0;
        }
        return 4;
    }
    return 0;
}

} // namespace

std::string DecodeTextBytes(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const size_t length = WellFormedLength(bytes, i);
        if (length > 0) {
            text.append(bytes.substr(i, length));
            i += length;
            continue;
        }
        // Only bytes of 0x80 and above get here, and they take two bytes in UTF-8: E9 becomes C3
        // A9.
        const auto latin1 = static_cast<uint8_t>(bytes[i]);
        text.push_back(static_cast<char>(0xC0 | (latin1 >> 6)));
        text.push_back(static_cast<char>(0x80 | (latin1 & 0x3F)));
        // One byte is passed over, not the whole broken sequence, so in E2 82 41 the first two
        // become Latin-1 characters and the "A" is kept.
        ++i;
    }
    return text;
}

std::string EncodeTextLineEnds(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // "a\r\nb\n" becomes "a\r\nb\r\n". A carriage return without a line feed is copied as it
        // is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            bytes.push_back('\r');
        }
        bytes.push_back(text[i]);
    }
    return bytes;
}

int CountUtf16Units(std::string_view utf8) {
    int units = 0;
    for (const char ch : utf8) {
        const auto byte = static_cast<uint8_t>(ch);
        // Continuation bytes are skipped, so each character counts once, at its lead byte. Leads
        // from F0 start four-byte characters, which need a surrogate pair: one two-byte and one
        // four-byte character give 1 + 2 = 3.
        if ((byte & 0xC0) != 0x80) {
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}
