// The binary search over the fixed records of the ZIP code file. Every record read is bounded by its
// field sizes, so a field without its terminating zero byte ends at the field's end.
#include "core/LookupZipCode.h"

#include "core/juxApplication.h"
#include "platform/files/Win32File.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

constexpr int kCityOffset = 0;
constexpr int kCityBytes = 100;
constexpr int kStateOffset = 100;
constexpr int kStateBytes = 10;
constexpr int kZipOffset = 110;
constexpr int kZipBytes = 10;
static_assert(kZipOffset + kZipBytes == kZipCodeRecordBytes);
constexpr size_t kZipLength = 5;

using Record = std::array<char, kZipCodeRecordBytes>;

std::string_view Field(const Record& record, int offset, int size) {
    const char* start = record.data() + offset;
    const void* end = std::memchr(start, '\0', static_cast<size_t>(size));
    return std::string_view(start, end ? static_cast<size_t>(static_cast<const char*>(end) - start)
                                       : static_cast<size_t>(size));
}

char FoldAscii(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Below 0 when a sorts before b, ignoring ASCII case, byte by byte.
int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const unsigned char left = static_cast<unsigned char>(FoldAscii(a[i]));
        const unsigned char right = static_cast<unsigned char>(FoldAscii(b[i]));
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

bool LookupZipCode(const char* zip, juxString& city, juxString& state) {
    if (!zip || std::strlen(zip) != kZipLength) {
        return false;
    }
    return LookupZipCodeInFile(g_theApp().GetApplicationFolder() + u"/" + kZipCodeFileName, zip, city, state);
}

bool LookupZipCodeInFile(const juxString& path, const char* zip, juxString& city, juxString& state) {
    if (!zip || std::strlen(zip) != kZipLength) {
        return false;
    }
    Win32File file;
    // A station may have no ZIP code file: the address forms then leave city and state to the user.
    if (!file.OpenReadOnly(path.ToUtf8(), Win32File::MissingFile::Expected)) {
        return false;
    }
    const int64_t size = file.GetSize();
    const int64_t count = size > 0 ? size / kZipCodeRecordBytes : 0;
    const std::string_view wanted(zip, kZipLength);
    int64_t low = 0;
    int64_t high = count - 1;
    int64_t probes = 0;
    Record record{};
    while (low <= high && probes++ <= count) {
        const int64_t middle = low + (high - low) / 2;
        if (!file.Seek(middle * kZipCodeRecordBytes) || !file.Read(record.data(), kZipCodeRecordBytes)) {
            return false;
        }
        const int order = CompareNoCase(Field(record, kZipOffset, kZipBytes), wanted);
        if (order == 0) {
            city = Utf8ToWide(Field(record, kCityOffset, kCityBytes));
            state = Utf8ToWide(Field(record, kStateOffset, kStateBytes));
            return true;
        }
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return false;
}
