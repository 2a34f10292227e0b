// Interleaved 2 of 5 encoder with its optional modulo-10 check digit.
//
// Turns a UTF-8 text of digits (zero-terminated) into a bar string (docs/formats/bar-string.md): pairs
// of digits, the first carried by the bars and the second by the spaces. Nothing here draws.
#pragma once

#include "core/juxString.h"

// 1 with the bar string stored; 0 (barString unchanged) when a character is not a digit or the text is
// null. A "0" goes in front when the digits (with the check digit, when check is non-zero) are odd in
// number.
int EncodeInterleaved2of5(const char* text, juxString& barString, int check);
