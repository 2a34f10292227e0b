#include "output/labels/EncodeCode39.h"

#include "output/labels/BarString.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kAlphabet = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ-. *$/+%";
// The order of the check values; "*" has none.
constexpr std::string_view kCheckAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr int kFirstAllNarrowBars = 40; // "$", "/", "+" and "%"

// ANSI/AIM BC1 (Code 39) patterns split as the symbology is built: the five bars of a character
// follow its position in the alphabet modulo 10, its four spaces the position / 10 ("1" is wide).
constexpr const char* kBars[10] = {"10001", "01001", "11000", "00101", "10100",
                                   "01100", "00011", "10010", "01010", "00110"};
constexpr const char* kSpaces[4] = {"0100", "0010", "0001", "1000"};
// "$", "/", "+" and "%" have five narrow bars and three wide spaces each.
constexpr const char* kAllNarrowBarsSpaces[4] = {"1110", "1101", "1011", "0111"};

// Margin, then the start character "*" with its guard letters.
constexpr const char* kStart = "0a3a1c1c1a";
// Gap, then the stop character "*".
constexpr const char* kStop = "1a3a1c1c1a";

} // namespace

void Code39AppendCharacter(std::string& bars, int position) {
    const bool allNarrow = position >= kFirstAllNarrowBars;
    const char* barPattern = allNarrow ? "00000" : kBars[position % 10];
    const char* spacePattern =
        allNarrow ? kAllNarrowBarsSpaces[position - kFirstAllNarrowBars] : kSpaces[position / 10];
    bars += '1';
    for (int i = 0; i < 5; ++i) {
        bars += WideNarrowWidth(barPattern[i]);
        if (i < 4) {
            bars += WideNarrowWidth(spacePattern[i]);
        }
    }
}

int EncodeCode39(const char* text, juxString& barString, int check) {
    if (text == nullptr) {
        return 0;
    }
    std::vector<int> positions;
    int checkSum = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        const char ch = ToAsciiUpper(*p);
        const size_t position = kAlphabet.find(ch);
        if (position == std::string_view::npos) {
            return 0;
        }
        positions.push_back(static_cast<int>(position));
        if (ch != '*') {
            checkSum += static_cast<int>(kCheckAlphabet.find(ch));
        }
    }
    if (check != 0) {
        positions.push_back(static_cast<int>(kAlphabet.find(kCheckAlphabet[checkSum % 43])));
    }

    std::string bars = kStart;
    for (int position : positions) {
        Code39AppendCharacter(bars, position);
    }
    bars += kStop;
    return StoreBarString(bars, barString);
}
