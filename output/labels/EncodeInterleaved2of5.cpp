#include "output/labels/EncodeInterleaved2of5.h"

#include "output/labels/BarString.h"

#include <string>

namespace {

// The five elements of each digit ("1" wide), as ANSI/AIM BC2 (Interleaved 2 of 5) defines them.
constexpr const char* kPatterns[10] = {"00110", "10001", "01001", "11000", "00101",
                                       "10100", "01100", "00011", "10010", "01010"};
// Margin, then the start guard: narrow bar, narrow space, narrow bar, narrow space.
constexpr const char* kStart = "0a1a1";
// Wide bar, narrow space, narrow bar.
constexpr const char* kStop = "c1a";

} // namespace

int EncodeInterleaved2of5(const char* text, juxString& barString, int check) {
    if (text == nullptr) {
        return 0;
    }
    std::string digits(text);
    for (char ch : digits) {
        if (ch < '0' || ch > '9') {
            return 0;
        }
    }
    const size_t count = digits.size() + (check != 0 ? 1 : 0);
    if (count % 2 == 1) {
        digits.insert(digits.begin(), '0');
    }
    if (check != 0) {
        // Weight 3 at the even positions from the left, so the rightmost data digit always weighs 3.
        int sum = 0;
        for (size_t i = 0; i < digits.size(); ++i) {
            sum += (digits[i] - '0') * (i % 2 == 0 ? 3 : 1);
        }
        digits += static_cast<char>('0' + (10 - sum % 10) % 10);
    }

    std::string bars = kStart;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const char* barDigit = kPatterns[digits[i] - '0'];
        const char* spaceDigit = kPatterns[digits[i + 1] - '0'];
        for (int element = 0; element < 5; ++element) {
            bars += WideNarrowWidth(barDigit[element]);
            bars += WideNarrowWidth(spaceDigit[element]);
        }
    }
    bars += kStop;
    return StoreBarString(bars, barString);
}
