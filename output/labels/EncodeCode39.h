// Code 39 encoder with its optional modulo-43 check character.
//
// Turns a UTF-8 text (zero-terminated) into a bar string (docs/formats/bar-string.md) framed by the
// start and stop character "*". Nothing here draws.
#pragma once

#include "core/juxString.h"

#include <string>

// 1 with the bar string stored; 0 (barString unchanged) when a character, taken in upper case, is not
// one of "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%", or the text is null. A non-zero check adds the
// modulo-43 check character after the last character.
int EncodeCode39(const char* text, juxString& barString, int check);

// Appends the narrow gap and the nine elements of the character at position (0 to 43) of the alphabet
// above.
void Code39AppendCharacter(std::string& bars, int position);
