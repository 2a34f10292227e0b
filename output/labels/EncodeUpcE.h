// UPC-E encoder: the zero-suppressed form of a UPC-A number, as a bar string.
//
// The text is read as a UPC-E number (six digits, with or without number system and check digit, and an
// optional add-on after a blank), expanded to its UPC-A number, checked, and compressed back to the
// number's canonical UPC-E form, whose six digits are drawn in the sets that carry the number system
// and the check digit. The bar string (docs/formats/bar-string.md) writes guard bars as letters. The
// add-on is accepted but not encoded. Nothing here draws.
#pragma once

#include "core/juxString.h"

#include <string>
#include <string_view>

// The parts of a UPC-E main text.
struct UpcEParts {
    char numberSystem = '0';
    std::string digits;  // the six UPC-E digits
    char checkDigit = 0; // the check digit given in the text, 0 when none was
};

// 1 with the bar string stored; 0 (barString unchanged) when the text is refused: a wrong length, a
// non-digit, a number system other than 0 or 1, a check digit that does not match, an add-on of another
// length than 2 or 5, a number without a UPC-E form, or a null text.
int EncodeUpcE(const char* text, juxString& barString);

// Splits the main part (the text before any blank): 6 characters are six digits of number system 0; 7
// beginning with 0 or 1 the number system and six digits, 7 beginning otherwise six digits and a check
// digit; 8 beginning with 0 or 1 number system, six digits and check digit. False for anything else.
bool VerifyUpcE(std::string_view mainPart, UpcEParts& parts);

// The eleven-digit UPC-A number (number system first, no check digit) of six UPC-E digits.
std::string ExpandUpcE(char numberSystem, std::string_view digits);

// The canonical UPC-E form of an eleven-digit UPC-A number (no check digit) as eight characters: number
// system, six digits, check digit. False when the number system is not 0 or 1 or the number has no
// UPC-E form.
bool CompressUpcA(std::string_view upcA, std::string& upcE);

// The check digit (0 to 9) of the digits before the first blank (or the end): from the rightmost digit
// the weights are 3, 1, 3, 1, ...
int EanUpcCheckDigit(const char* digits);
