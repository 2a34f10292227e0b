#include "output/labels/EncodeMsi.h"

#include "output/labels/BarString.h"

#include <string>
#include <string_view>

namespace {

// Margin, then the start: a wide bar and a narrow space.
constexpr const char* kStart = "031";
// Narrow bar, wide space, narrow bar.
constexpr const char* kStop = "131";

void AppendDigit(std::string& bars, int digit) {
    for (int bit = 3; bit >= 0; --bit) {
        bars += (digit >> bit) & 1 ? "31" : "13";
    }
}

// From the rightmost digit, every other digit (the rightmost included) is doubled and the digits of the
// product added; the others are added as they are.
int CheckDigit(std::string_view digits) {
    int sum = 0;
    bool doubled = true;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int digit = *it - '0';
        sum += doubled ? (2 * digit) / 10 + (2 * digit) % 10 : digit;
        doubled = !doubled;
    }
    return (10 - sum % 10) % 10;
}

} // namespace

int EncodeMsi(const char* text, juxString& barString, int check) {
    if (text == nullptr) {
        return 0;
    }
    const std::string_view digits(text);
    std::string bars = kStart;
    for (char ch : digits) {
        // Anything but a digit would be sent as the low bits of some other digit and scan as a
        // different number than the label says.
        if (ch < '0' || ch > '9') {
            return 0;
        }
        AppendDigit(bars, ch - '0');
    }
    if (check != 0) {
        AppendDigit(bars, CheckDigit(digits));
    }
    bars += kStop;
    return StoreBarString(bars, barString);
}
