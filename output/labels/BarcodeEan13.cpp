/*
 * Turns twelve digits into a row of module flag bytes plus the three digit groups printed below.
 * Encode clears the previous result, checks every character, then appends modules strictly left to
 * right; the Add methods only push to the end of m_modules, so their call order is the symbol's
 * layout. That gives 3 + 42 + 5 + 42 + 3 = 95 modules.
 */
#include "output/labels/BarcodeEan13.h"

#include "output/labels/EanUpcTables.h"

#include <string>
#include <string_view>

namespace {

constexpr int kDigitsGiven = 12;

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

} // namespace

const char* BarcodeEan13::GetParityPattern(char firstDigit) {
    return IsDigit(firstDigit) ? kEan13ParityPatterns[firstDigit - '0'] : nullptr;
}

char BarcodeEan13::ComputeCheckDigit(const char* digits) {
    // Over exactly twelve digits the weights 1, 3 from the left are the family's 3, 1 from the right.
    return static_cast<char>('0' + EanUpcCheckDigitOf(std::string_view(digits, kDigitsGiven)));
}

bool BarcodeEan13::AddDigitModules(const char* const (&set)[10], char digit) {
    if (!IsDigit(digit)) {
        return false;
    }
    for (const char* module = set[digit - '0']; *module != '\0'; ++module) {
        m_modules.push_back(*module == 'b' ? kDark : 0);
    }
    return true;
}

bool BarcodeEan13::AddOddModules(char digit) {
    return AddDigitModules(kEanUpcSetA, digit);
}

bool BarcodeEan13::AddEvenModules(char digit) {
    return AddDigitModules(kEanUpcSetB, digit);
}

bool BarcodeEan13::AddRightModules(char digit) {
    return AddDigitModules(kEanUpcSetC, digit);
}

// Guards use "1" for dark where the digit sets use "b", and every guard module, light ones too,
// carries kLong, which is how the drawing finds the ends of the digit groups.
void BarcodeEan13::AddGuard(const char* pattern) {
    for (const char* module = pattern; *module != '\0'; ++module) {
        m_modules.push_back(static_cast<uint8_t>(kLong | (*module == '1' ? kDark : 0)));
    }
}

int BarcodeEan13::Encode(const char* text) {
    m_modules.clear();
    m_firstDigit = u"";
    m_leftDigits = u"";
    m_rightDigits = u"";
    if (text == nullptr) {
        return 0;
    }
    std::string digits(std::string_view(text).substr(0, kDigitsGiven));
    digits.resize(kDigitsGiven, '0');
    for (char ch : digits) {
        if (!IsDigit(ch)) {
            return 0;
        }
    }
    digits += ComputeCheckDigit(digits.c_str());

    // Not null, as all twelve characters have been checked to be digits; for the same reason the
    // results of the Add calls need no test.
    const char* parity = GetParityPattern(digits[0]);
    AddGuard("101");
    AddOddModules(digits[1]);
    for (int i = 2; i <= 6; ++i) {
        if (parity[i - 2] == 'O') {
            AddOddModules(digits[i]);
        } else {
            AddEvenModules(digits[i]);
        }
    }
    AddGuard("01010");
    for (int i = 7; i <= 12; ++i) {
        AddRightModules(digits[i]);
    }
    AddGuard("101");

    m_firstDigit.AssignUtf8(digits.substr(0, 1));
    m_leftDigits.AssignUtf8(digits.substr(1, 6));
    m_rightDigits.AssignUtf8(digits.substr(7, 6));
    return 1;
}
