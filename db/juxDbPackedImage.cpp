// The packed form of the write file's working images.
#include "db/juxDbPackedImage.h"

#include "db/juxDbFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

using namespace juxDbFormat;

namespace {

enum Kind : uint8_t { Zeros = 0, Narrow = 1, Wide = 2 };
enum HeaderKind : uint8_t { HeaderCopied = 0, HeaderFresh = 1 };

// Four characters as one word.
uint64_t Word(const char16_t* chars) {
    uint64_t word = 0;
    std::memcpy(&word, chars, sizeof word);
    return word;
}

// Where the run of non-zero characters below U+0100 from at ends; four characters are tested at
// once while they all are such (no high byte set, no zero character).
size_t NarrowRunEnd(std::u16string_view chars, size_t at) {
    constexpr uint64_t HighBytes = 0xFF00FF00FF00FF00;
    constexpr uint64_t Ones = 0x0001000100010001;
    constexpr uint64_t Tops = 0x8000800080008000;
    size_t end = at;
    uint64_t four = 0;
    while (end + 4 <= chars.size()) {
        std::memcpy(&four, chars.data() + end, sizeof four);
        if ((four & HighBytes) != 0 || ((four - Ones) & ~four & Tops) != 0) {
            break;
        }
        end += 4;
    }
    while (end < chars.size() && chars[end] != 0 && chars[end] < 0x100) {
        ++end;
    }
    return end;
}

// The characters as runs: zeros by their count only, a run of characters below U+0100 one byte each,
// any other run two bytes each, low byte first. A run ends where the zeros start or end, and a narrow
// run where a wider character comes.
void PackChars(std::u16string_view chars, std::vector<uint8_t>& out) {
    // Room for the common case at once (narrow text with its counts), so the runs rarely grow it.
    out.reserve(out.size() + chars.size() + 16);
    size_t at = 0;
    while (at < chars.size()) {
        size_t end = at;
        if (chars[at] == 0) {
            // A row is mostly zeros: sixteen, then four characters are tested at once.
            uint64_t four = 0;
            while (end + 16 <= chars.size() && (Word(chars.data() + end) | Word(chars.data() + end + 4) |
                                                Word(chars.data() + end + 8) | Word(chars.data() + end + 12)) == 0) {
                end += 16;
            }
            while (end + 4 <= chars.size() && (std::memcpy(&four, chars.data() + end, sizeof four), four == 0)) {
                end += 4;
            }
            while (end < chars.size() && chars[end] == 0) {
                ++end;
            }
            PutCount(out, static_cast<uint64_t>(end - at) << 2 | Zeros);
        } else if (chars[at] < 0x100) {
            end = NarrowRunEnd(chars, at);
            PutCount(out, static_cast<uint64_t>(end - at) << 2 | Narrow);
            // The run's bytes go in at once: one growth of the buffer, not one a character, and not
            // zeroed first.
            out.insert(out.end(), chars.begin() + static_cast<std::ptrdiff_t>(at),
                       chars.begin() + static_cast<std::ptrdiff_t>(end));
        } else {
            while (end < chars.size() && chars[end] >= 0x100) {
                ++end;
            }
            PutCount(out, static_cast<uint64_t>(end - at) << 2 | Wide);
            const size_t first = out.size();
            out.resize(first + 2 * (end - at));
            EncodeChars(chars.substr(at, end - at), out.data() + first);
        }
        at = end;
    }
}

// Reads runs that fill exactly count characters, giving each to put(kind, its bytes, its length, the
// characters filled before it); false when the runs do not fill them.
template <typename Put>
bool ReadRuns(const uint8_t*& at, const uint8_t* end, size_t count, Put put) {
    size_t filled = 0;
    while (filled < count) {
        uint64_t tag = 0;
        if (!GetCount(at, end, tag)) {
            return false;
        }
        const uint64_t run = tag >> 2;
        if (run == 0 || run > count - filled) {
            return false;
        }
        const size_t length = static_cast<size_t>(run);
        const Kind kind = static_cast<Kind>(tag & 3);
        const size_t bytes = kind == Zeros ? 0 : kind == Narrow ? length : kind == Wide ? 2 * length : SIZE_MAX;
        if (bytes == SIZE_MAX || static_cast<size_t>(end - at) < bytes) {
            return false;
        }
        put(kind, at, length, filled);
        at += bytes;
        filled += length;
    }
    return true;
}

// Fills exactly count characters; false when the runs do not.
bool UnpackChars(const uint8_t*& at, const uint8_t* end, char16_t* chars, size_t count) {
    return ReadRuns(at, end, count, [chars](Kind kind, const uint8_t* bytes, size_t length, size_t filled) {
        char16_t* out = chars + filled;
        if (kind == Zeros) {
            std::fill_n(out, length, u'\0');
        } else if (kind == Narrow) {
            std::copy_n(bytes, length, out);
        } else {
            DecodeChars(bytes, length, out);
        }
    });
}

// The header an added row's first image is made with: nothing but its table name and data length.
void MakeFreshHeader(const juxString& table, int64_t length, juxDbRecordHeader& header) {
    header = juxDbRecordHeader();
    header.Init();
    header.SetTableName(table);
    header.SetDataLength(length);
}

} // namespace

namespace juxDbPackedImage {

void Pack(const juxDbRecordHeader& header, const std::u16string& data, std::vector<uint8_t>& out) {
    out.clear();
    PutCount(out, data.size());
    // The fresh header found last: the added rows of one table, one after another, have the same.
    thread_local juxDbRecordHeader lastFresh;
    thread_local juxString lastTable;
    thread_local size_t lastLength = 0;
    thread_local bool haveLast = false;
    const auto isHeader = [&](const juxDbRecordHeader& model) {
        return std::equal(header.Bytes(), header.Bytes() + RowHeaderSize, model.Bytes());
    };
    bool fresh = haveLast && lastLength == data.size() && isHeader(lastFresh);
    if (!fresh) {
        juxDbRecordHeader made;
        const juxString table = header.GetTableName();
        MakeFreshHeader(table, static_cast<int64_t>(data.size()), made);
        fresh = isHeader(made);
        if (fresh) {
            lastFresh = made;
            lastTable = table;
            lastLength = data.size();
            haveLast = true;
        }
    }
    if (fresh) {
        const juxString& table = lastTable;
        out.push_back(HeaderFresh);
        PutCount(out, static_cast<uint64_t>(table.GetLength()));
        PackChars(table.View(), out);
    } else {
        out.push_back(HeaderCopied);
        std::array<char16_t, RowHeaderSize / 2> chars;
        DecodeChars(header.Bytes(), chars.size(), chars.data());
        PackChars(std::u16string_view(chars.data(), chars.size()), out);
    }
    PackChars(data, out);
}

namespace {

// Reads the packed image's header; header may be null, and then the header is only passed over.
bool UnpackHeader(const uint8_t*& at, const uint8_t* end, uint64_t length, juxDbRecordHeader* header) {
    if (at == end) {
        return false;
    }
    const uint8_t kind = *at++;
    if (kind == HeaderFresh) {
        uint64_t nameLength = 0;
        if (!GetCount(at, end, nameLength) || nameLength > MaxNameLength) {
            return false;
        }
        std::array<char16_t, MaxNameLength> name;
        if (!UnpackChars(at, end, name.data(), static_cast<size_t>(nameLength))) {
            return false;
        }
        if (header != nullptr) {
            MakeFreshHeader(juxString(std::u16string_view(name.data(), static_cast<size_t>(nameLength))),
                            static_cast<int64_t>(length), *header);
        }
        return true;
    }
    if (kind == HeaderCopied) {
        std::array<char16_t, RowHeaderSize / 2> chars;
        if (!UnpackChars(at, end, chars.data(), chars.size())) {
            return false;
        }
        if (header != nullptr) {
            EncodeChars(std::u16string_view(chars.data(), chars.size()), header->Bytes());
        }
        return true;
    }
    return false;
}

bool UnpackImage(const uint8_t* bytes, size_t size, juxDbRecordHeader* header, std::u16string& data) {
    const uint8_t* at = bytes;
    const uint8_t* end = bytes + size;
    uint64_t length = 0;
    if (!GetCount(at, end, length) || length > static_cast<uint64_t>(MaxRowWidth) ||
        !UnpackHeader(at, end, length, header)) {
        return false;
    }
    data.resize(static_cast<size_t>(length));
    return UnpackChars(at, end, data.data(), data.size()) && at == end;
}

} // namespace

bool Unpack(const uint8_t* bytes, size_t size, juxDbRecordHeader& header, std::u16string& data) {
    return UnpackImage(bytes, size, &header, data);
}

bool DataLength(const uint8_t* bytes, size_t size, size_t& length) {
    const uint8_t* at = bytes;
    uint64_t count = 0;
    if (!GetCount(at, bytes + size, count) || count > static_cast<uint64_t>(MaxRowWidth)) {
        return false;
    }
    length = static_cast<size_t>(count);
    return true;
}

bool UnpackStoredData(const uint8_t* bytes, size_t size, uint8_t* out) {
    const uint8_t* at = bytes;
    const uint8_t* end = bytes + size;
    uint64_t length = 0;
    if (!GetCount(at, end, length) || length > static_cast<uint64_t>(MaxRowWidth) ||
        !UnpackHeader(at, end, length, nullptr)) {
        return false;
    }
    // The runs written as stored characters: a wide run is stored so already.
    const bool filled = ReadRuns(at, end, static_cast<size_t>(length),
                                 [out](Kind kind, const uint8_t* bytes, size_t count, size_t before) {
                                     uint8_t* chars = out + 2 * before;
                                     if (kind == Zeros) {
                                         std::memset(chars, 0, 2 * count);
                                     } else if (kind == Narrow) {
                                         for (size_t i = 0; i < count; ++i) {
                                             chars[2 * i] = bytes[i];
                                             chars[2 * i + 1] = 0;
                                         }
                                     } else {
                                         std::memcpy(chars, bytes, 2 * count);
                                     }
                                 });
    return filled && at == end;
}

bool UnpackData(const uint8_t* bytes, size_t size, std::u16string& data) {
    return UnpackImage(bytes, size, nullptr, data);
}

} // namespace juxDbPackedImage
