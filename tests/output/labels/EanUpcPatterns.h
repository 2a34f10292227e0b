// The EAN/UPC number sets as ISO/IEC 15420 prints them ("1" a dark module), typed apart from the
// encoders' own tables so that the symbols are checked against the definition.
#pragma once

#include <string>

inline const char* const kPublishedSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                               "0110001", "0101111", "0111011", "0110111", "0001011"};
inline const char* const kPublishedSetB[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                               "0111001", "0000101", "0010001", "0001001", "0010111"};
inline const char* const kPublishedSetC[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                               "1001110", "1010000", "1000100", "1001000", "1110100"};
