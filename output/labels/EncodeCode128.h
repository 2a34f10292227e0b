// Code 128 encoders: the automatic choice of code sets A, B and C, set B only and set C only.
//
// Each turns a UTF-8 text (zero-terminated) into a bar string (docs/formats/bar-string.md); the
// modulo-103 check value is always added. Nothing here draws.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <vector>

// The code set an automatic encoding is in, or None where a scan finds no byte that needs one.
enum class Code128Set { None, A, B, C };

// Special values of the symbology.
constexpr int kCode128Shift = 98;
constexpr int kCode128CodeC = 99;
constexpr int kCode128CodeB = 100;
constexpr int kCode128CodeA = 101;
constexpr int kCode128StartA = 103;
constexpr int kCode128StartB = 104;
constexpr int kCode128StartC = 105;
constexpr int kCode128Stop = 106;

// The three encoders answer 1 with the bar string stored, 0 when the text is refused (barString is then
// left unchanged). A null text is refused.
// Automatic sets: any byte from 1 to 127; a byte from 128 up (non-ASCII text) is refused. All elements
// are written as digits.
int EncodeCode128(const char* text, juxString& barString);
// Set B only: bytes 32 to 127. START B and STOP are written with the guard letters.
int EncodeCode128B(const char* text, juxString& barString);
// Set C only: an even number of digits. START C and STOP are written with the guard letters.
int EncodeCode128C(const char* text, juxString& barString);

// The whole value list of the automatic encoding: the start value, the data and set-switch values, the
// check value and STOP. False (values emptied) when a byte from 128 up refuses the text.
bool Code128MakeValues(const char* text, std::vector<int>& values);
// From position on: A at the first byte below 32, B at the first byte from 96 to 127, None at the end.
Code128Set Code128NeededSet(const char* text, size_t position);
// The value of a byte in set A or B: 32 to 95 give byte - 32 in both, below 32 byte + 64 in set A only,
// 96 to 127 byte - 32 in set B only. -1 for a byte the set cannot carry.
int Code128ValueOf(unsigned char byte, Code128Set set);
