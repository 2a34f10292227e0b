// UPC-A symbol as the sequence of module patterns its drawing draws, and its check digit.
//
// The symbol is five kinds of pattern, each a text of "0" (light) and "1" (dark) modules: the start
// pattern with its light margin, six digits in set A, the centre pattern, six digits in set C and the
// end pattern with its light margin. Guards reach the full height, digits stop short of it. Nothing here
// draws.
#pragma once

#include <string>
#include <vector>

// Margins of 13 light modules outside the guards.
constexpr const char* kUpcAStartPattern = "0000000000000101";
constexpr const char* kUpcACentrePattern = "01010";
constexpr const char* kUpcAEndPattern = "1010000000000000";

enum class UpcAHeight { Full, Digit };

struct UpcAPattern {
    std::string modules; // "0" light, "1" dark, one character per module
    UpcAHeight height;
};

// Takes the first eleven characters of text, padded on the right with "0" when shorter (a twelfth and
// later are ignored), adds the check digit and gives the thirteen patterns from the left. 1 with
// patterns filled; 0 (patterns emptied) for an empty or null text or a non-digit among the eleven.
int EncodeUpcA(const char* text, std::vector<UpcAPattern>& patterns);

// The check digit (0 to 9) of eleven digits: those at odd positions from the left (first, third, ...,
// eleventh) weigh 3, the others 1.
int UpcACheckDigit(const char* digits);
