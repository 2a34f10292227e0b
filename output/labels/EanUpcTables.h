// The tables of the EAN/UPC family that the EAN-13, UPC-A and UPC-E encoders share, and their one
// modulo-10 check digit.
//
// The tables are those of ISO/IEC 15420 (EAN/UPC), typed in as texts: the number sets as seven
// characters, "s" for a light and "b" for a dark module.
#pragma once

#include <string_view>

// Number set A (odd parity, left half), B (even parity, left half) and C (right half), by digit.
extern const char* const kEanUpcSetA[10];
extern const char* const kEanUpcSetB[10];
extern const char* const kEanUpcSetC[10];

// EAN-13: the sets of digits 3 to 7 by the first digit, "O" set A and "E" set B (digit 2 is always A).
extern const char* const kEan13ParityPatterns[10];

// UPC-E: the sets of the six digits by number system (0 or 1) and check digit, "1" set A and "-" set B.
extern const char* const kUpcEParityPatterns[2][10];

// The EAN/UPC check digit (0 to 9) of a run of digits: from the rightmost digit the weights are 3, 1,
// 3, 1, ..., and the check digit brings the sum up to a multiple of 10. Every character must be a digit.
int EanUpcCheckDigitOf(std::string_view digits);
