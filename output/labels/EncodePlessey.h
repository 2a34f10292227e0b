// Plessey encoder with its 8-bit CRC.
//
// Turns a UTF-8 text of hexadecimal digits (zero-terminated) into a bar string
// (docs/formats/bar-string.md): four bits per digit, lowest first, then the eight CRC bits. Nothing here
// draws.
#pragma once

#include "core/juxString.h"

#include <string>

// 1 with the bar string stored; 0 (barString unchanged) when a character, taken in upper case, is not
// one of "0123456789ABCDEF", or the text is null. The CRC is always added.
int EncodePlessey(const char* text, juxString& barString);

// Appends the four bits of value (0 to 15), lowest bit first, a 0 bit as "13" and a 1 bit as "31".
void PlesseyAppendDigit(std::string& bars, int value);
