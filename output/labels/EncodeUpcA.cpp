/*
 * Normalises the text to eleven digits, appends the check digit and lays out the twelve digits
 * between the three guards. The patterns are pushed from left to right, which is the order a
 * drawing needs. The list is emptied first, so a refusal never leaves patterns of an earlier call.
 */
#include "output/labels/EncodeUpcA.h"

#include "output/labels/EanUpcTables.h"

#include <string_view>

namespace {

constexpr size_t kDigitsGiven = 11;

std::string ModulesOf(const char* setPattern) {
    std::string modules;
    for (const char* module = setPattern; *module != '\0'; ++module) {
        modules += *module == 'b' ? '1' : '0';
    }
    return modules;
}

} // namespace

int UpcACheckDigit(const char* digits) {
    // Over exactly eleven digits the weights 3, 1 from the left are the family's 3, 1 from the right.
    return EanUpcCheckDigitOf(std::string_view(digits, kDigitsGiven));
}

int EncodeUpcA(const char* text, std::vector<UpcAPattern>& patterns) {
    patterns.clear();
    if (text == nullptr || *text == '\0') {
        return 0;
    }
    // Padding comes before the digit test, so "12345" becomes "12345000000" with check digit 7.
    std::string digits(std::string_view(text).substr(0, kDigitsGiven));
    digits.resize(kDigitsGiven, '0');
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return 0;
        }
    }
    digits += static_cast<char>('0' + UpcACheckDigit(digits.c_str()));

    patterns.push_back({kUpcAStartPattern, UpcAHeight::Full});
    for (size_t i = 0; i < 6; ++i) {
        patterns.push_back({ModulesOf(kEanUpcSetA[digits[i] - '0']), UpcAHeight::Digit});
    }
    patterns.push_back({kUpcACentrePattern, UpcAHeight::Full});
    // The right half takes the last five given digits and the check digit.
    for (size_t i = 6; i < 12; ++i) {
        patterns.push_back({ModulesOf(kEanUpcSetC[digits[i] - '0']), UpcAHeight::Digit});
    }
    patterns.push_back({kUpcAEndPattern, UpcAHeight::Full});
    return 1;
}
