// Base64 as in RFC 4648 (standard alphabet, "=" padding, no line breaks), the stored form of enciphered
// values and of pictures embedded inline in HTML.
//
// Decoding is lenient in one fixed way that stored values rely on: it reads from the start and stops at
// the first "=" or at the first character outside the alphabet, so a blank or a line end ends the data.
// A last group of two or three characters gives one or two bytes; a single leftover character gives
// nothing. Decoding never fails.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view g_base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

juxString Base64Encode(const uint8_t* bytes, size_t count);
std::vector<uint8_t> Base64Decode(const juxString& text);
// The same two with 8-bit text.
std::string BytesToBase64String(const uint8_t* bytes, size_t count);
std::vector<uint8_t> Base64ToBytes(std::string_view text);

// 1 with the whole file's bytes in base64 in text; 0 (text emptied) when the file cannot be opened or
// read, or is empty. The file is only read.
int ReadFileBytesForBase64(const juxString& path, juxString& text);
// 1 with html = <img src="data:image/EXT;base64,..." alt="Image" />, EXT being the file's extension as
// the path spells it; 0 for a path without an extension or a file that cannot be read.
int BuildInlineImageHtml(const juxString& path, juxString& html);
