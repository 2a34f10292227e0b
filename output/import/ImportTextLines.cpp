#include "output/import/ImportTextLines.h"

#include "platform/files/Win32File.h"
#include "platform/text/TextCodec.h"

#include <algorithm>
#include <cstdint>

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uint32_t low = 0;
        uint32_t value = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            low = 0x80;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = 0x800;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = 0x10000;
            value = lead & 0x07;
        } else {
            return false;
        }
        if (bytes.size() - i < static_cast<size_t>(length)) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            value = (value << 6) | (next & 0x3F);
        }
        if (value < low || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep their value, as
// the desktop's own conversion does.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// How many bytes from the start decide whether a file without a mark is UTF-16LE.
constexpr size_t kUtf16SniffBytes = 64;

// UTF-16LE: the mark FF FE, or, among the first bytes, a NUL at an odd position while no byte at an
// even position is NUL, as the program's own "|" export writes (no mark, ASCII captions first). UTF-8
// and Windows-1252 text never holds a NUL.
bool IsUtf16Le(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return true;
    }
    const size_t end = std::min(bytes.size(), kUtf16SniffBytes) & ~size_t{1};
    bool oddNul = false;
    for (size_t i = 0; i < end; i += 2) {
        if (bytes[i] == '\0') {
            return false;
        }
        oddNul = oddNul || bytes[i + 1] == '\0';
    }
    return oddNul;
}

std::u16string DecodeUtf16Le(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        bytes.remove_prefix(2);
    }
    std::u16string text;
    text.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    if (bytes.size() % 2 != 0) {
        text.push_back(u'\uFFFD'); // half a unit at the end: the file is cut short
    }
    return text;
}

} // namespace

std::u16string ImportTextLines::DecodeBytes(std::string_view bytes) {
    // Before the UTF-8 test: an all-ASCII UTF-16LE file is valid UTF-8 too, its high bytes NULs.
    if (IsUtf16Le(bytes)) {
        return DecodeUtf16Le(bytes);
    }
    if (IsValidUtf8(bytes)) {
        if (bytes.starts_with("\xEF\xBB\xBF")) {
            bytes.remove_prefix(3);
        }
        return platform::Utf8ToUtf16(bytes);
    }
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.push_back(value >= 0x80 && value <= 0x9F ? kWindows1252High[value - 0x80] : char16_t(value));
    }
    return text;
}

bool ImportTextLines::Open(const juxString& path) {
    m_text.clear();
    m_position = 0;
    Win32File file;
    if (!file.OpenReadOnly(path.ToUtf8())) {
        return false;
    }
    const int64_t size = file.GetSize();
    if (size < 0) {
        return false;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const auto chunk = static_cast<uint32_t>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (!file.Read(bytes.data() + done, chunk)) {
            return false;
        }
        done += chunk;
    }
    SetBytes(bytes);
    return true;
}

void ImportTextLines::SetBytes(std::string_view bytes) {
    const std::u16string decoded = DecodeBytes(bytes);
    m_text.clear();
    m_text.reserve(decoded.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n') {
            continue;
        }
        m_text.push_back(decoded[i]);
    }
    m_position = 0;
}

bool ImportTextLines::NextLine(juxString& line) {
    if (m_position >= m_text.size()) {
        return false;
    }
    const size_t limit = m_length == LineLength::Whole ? m_text.size()
                                                       : std::min(m_text.size(), m_position + kMaxLineUnits);
    size_t end = m_position;
    while (end < limit && m_text[end] != u'\n') {
        ++end;
    }
    if (end < limit) {
        ++end; // the line feed belongs to its line
    } else if (end < m_text.size() && end - m_position > 1 && IsHighSurrogate(m_text[end - 1])) {
        --end;
    }
    line = juxString(std::u16string_view(m_text).substr(m_position, end - m_position));
    m_position = end;
    return true;
}
