// UTF-16 to UTF-8 and back for the system libraries under the platform layer (window titles, the
// clipboard, pango, ODBC messages) and for core's text type above it: one codec for the whole program.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// An unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// Malformed, overlong and surrogate sequences become U+FFFD, one per bad byte sequence; stops at nothing
// (a NUL is kept).
std::u16string Utf8ToUtf16(std::string_view text);

} // namespace platform
