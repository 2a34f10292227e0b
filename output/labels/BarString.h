// Helpers the linear encoders share to read their text and write a bar string
// (docs/formats/bar-string.md): one character per element, the first the leading margin, then bars and
// spaces alternating from a bar.
//
// Only the writing side lives here; reading a bar string back into drawn columns belongs to the drawing.
#pragma once

#include "core/juxString.h"

#include <string>
#include <string_view>

// The symbologies that take lower case as upper case do so for ASCII letters only, whatever the locale.
inline char ToAsciiUpper(char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Width character of an element of a wide/narrow symbology (Code 39, Codabar, Interleaved 2 of 5):
// "1" in a published pattern is a wide element of 3 modules, anything else a narrow one of 1.
inline char WideNarrowWidth(char patternElement) {
    return patternElement == '1' ? '3' : '1';
}

// Appends one element per character of a published wide/narrow pattern.
void AppendWideNarrow(std::string& bars, std::string_view pattern);

// Stores the finished narrow bar string into the caller's text; always 1, the encoders' success answer.
int StoreBarString(const std::string& bars, juxString& barString);
