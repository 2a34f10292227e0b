// MSI encoder with its optional modulo-10 check digit.
//
// Turns a UTF-8 text of digits (zero-terminated) into a bar string (docs/formats/bar-string.md): four
// bits per digit, highest first. Nothing here draws.
#pragma once

#include "core/juxString.h"

// 1 with the bar string stored; 0 (barString unchanged) when a character is not a digit or the text is
// null. A non-zero check adds the Luhn-style modulo-10 check digit before the stop.
int EncodeMsi(const char* text, juxString& barString, int check);
