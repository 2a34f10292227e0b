// The base64 coder of the field cipher and of inline HTML images.
#include "core/juxBase64.h"

#include "core/juxFile.h"

#include <fstream>
#include <sys/stat.h>

namespace {

// 0..63 for an alphabet character, -1 for anything else (where decoding stops).
int ValueOf(uint32_t ch) {
    if (ch >= 'A' && ch <= 'Z') {
        return static_cast<int>(ch - 'A');
    }
    if (ch >= 'a' && ch <= 'z') {
        return static_cast<int>(ch - 'a') + 26;
    }
    if (ch >= '0' && ch <= '9') {
        return static_cast<int>(ch - '0') + 52;
    }
    if (ch == '+') {
        return 62;
    }
    if (ch == '/') {
        return 63;
    }
    return -1;
}

// Each three bytes become four characters of six bits. One or two bytes left over are filled up
// with zero bits and the missing characters become "=": the single byte "M" (77) gives the values
// 19 and 16, so "TQ==". Null or no bytes gives an empty text.
std::string Encode(const uint8_t* bytes, size_t count) {
    std::string out;
    if (bytes == nullptr || count == 0) {
        return out;
    }
    // The exact length of the result, counting a started group as a whole one: 4 bytes give 8
    // characters.
    out.reserve((count + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(g_base64Alphabet[(group >> 18) & 63]);
        out.push_back(g_base64Alphabet[(group >> 12) & 63]);
        out.push_back(g_base64Alphabet[(group >> 6) & 63]);
        out.push_back(g_base64Alphabet[group & 63]);
    }
    const size_t rest = count - i;
    if (rest > 0) {
        // The second byte is read only when two are left; with one left it would lie past the end
        // of the input.
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out.push_back(g_base64Alphabet[(group >> 18) & 63]);
        out.push_back(g_base64Alphabet[(group >> 12) & 63]);
        out.push_back(rest == 2 ? g_base64Alphabet[(group >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Works on code units of either width; values above 127 are outside the alphabet.
template <typename Char> std::vector<uint8_t> Decode(std::basic_string_view<Char> text) {
    std::vector<uint8_t> out;
    // Three bytes for each whole group, and 2 more because a cut last group can still yield two.
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t group = 0;
    int filled = 0;
    for (const Char ch : text) {
        // The unsigned type comes first, so that an 8-bit unit above 127 widens to 128..255 and is
        // not sign-extended.
        const int value = ValueOf(static_cast<uint32_t>(static_cast<std::make_unsigned_t<Char>>(ch)));
        if (value < 0) {
            break;
        }
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++filled == 4) {
            out.push_back(static_cast<uint8_t>(group >> 16));
            out.push_back(static_cast<uint8_t>(group >> 8));
            out.push_back(static_cast<uint8_t>(group));
            group = 0;
            filled = 0;
        }
    }
    // Two characters carry 12 bits, of which the upper 8 are the byte: "TQ" gives 19 * 64 + 16 =
    // 1232, and 1232 >> 4 is 77 again. Three characters carry 18 bits, and the lowest 2 are
    // dropped.
    if (filled == 2) {
        out.push_back(static_cast<uint8_t>(group >> 4));
    } else if (filled == 3) {
        out.push_back(static_cast<uint8_t>(group >> 10));
        out.push_back(static_cast<uint8_t>(group >> 2));
    }
    return out;
}

} // namespace

juxString Base64Encode(const uint8_t* bytes, size_t count) {
    // The alphabet and "=" are ASCII, so the conversion gives one wide unit for each character.
    return Utf8ToWide(Encode(bytes, count));
}

std::vector<uint8_t> Base64Decode(const juxString& text) {
    return Decode(text.View());
}

std::string BytesToBase64String(const uint8_t* bytes, size_t count) {
    return Encode(bytes, count);
}

std::vector<uint8_t> Base64ToBytes(std::string_view text) {
    return Decode(text);
}

int ReadFileBytesForBase64(const juxString& path, juxString& text) {
    text = juxString();
    const std::string name = path.ToUtf8();
    // A folder opens as a stream on Linux but fails on the first read: only plain files are read.
    struct stat state {};
    if (::stat(name.c_str(), &state) != 0 || !S_ISREG(state.st_mode)) {
        return 0;
    }
    std::ifstream file(name, std::ios::in | std::ios::binary);
    if (!file) {
        return 0;
    }
    std::string bytes;
    char chunk[64 * 1024];
    // The last, shorter read fails but still delivers bytes; without the gcount test the tail of
    // the file would be lost.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(file.gcount()));
    }
    // Reaching the end also sets the stream's fail state, so only bad() tells a real read error
    // from a normal end.
    if (file.bad() || bytes.empty()) {
        return 0;
    }
    text = Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return 1;
}

int BuildInlineImageHtml(const juxString& path, juxString& html) {
    const juxString extension = juxFile::GetExtension(path);
    if (extension.IsEmpty()) {
        return 0;
    }
    juxString data;
    if (ReadFileBytesForBase64(path, data) == 0) {
        return 0;
    }
    // html is assigned only here, after the file was read, so each return of 0 leaves it as it
    // was.
    html = u"<img src=\"data:image/" + extension + u";base64," + data + u"\" alt=\"Image\" />";
    return 1;
}
