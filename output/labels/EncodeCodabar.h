// Codabar encoder with its optional modulo-16 check character.
//
// Turns a UTF-8 text (zero-terminated) into a bar string (docs/formats/bar-string.md). A text that
// begins with a letter carries its own start and stop characters; any other gets start A and stop T.
// Nothing here draws.
#pragma once

#include "core/juxString.h"

#include <string>

// 1 with the bar string stored; 0 (barString unchanged) when a character, taken in upper case, is not
// one of "0123456789-$:/.+ABCDTN*E", or the text is null. A non-zero check puts the check character
// just before the stop character.
int EncodeCodabar(const char* text, juxString& barString, int check);

// Appends the narrow gap (the leading margin for the first character) and the seven elements of the
// character at position (0 to 23) of the alphabet above.
void CodabarAppendCharacter(std::string& bars, int position);
