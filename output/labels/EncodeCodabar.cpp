#include "output/labels/EncodeCodabar.h"

#include "output/labels/BarString.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace {

// A character's value is its position here; T, N, "*" and E are the other names of A, B, C and D.
constexpr std::string_view kAlphabet = "0123456789-$:/.+ABCDTN*E";
constexpr int kStartA = 16;
constexpr int kStopT = 20;
constexpr int kFirstAlias = 20;
constexpr int kAliasedCount = 4;

// The seven elements (bar first, "1" wide) of the characters 0 to 9, "-", "$", ":", "/", ".", "+",
// A, B, C and D, as ANSI/AIM BC3 (Codabar) defines them.
constexpr const char* kPatterns[20] = {"0000011", "0000110", "0001001", "1100000", "0010010",
                                       "1000010", "0100001", "0100100", "0110000", "1001000",
                                       "0001100", "0011000", "1000101", "1010001", "1010100",
                                       "0010101", "0011010", "0101001", "0001011", "0001110"};

bool IsLetter(char ch) {
    const char upper = ToAsciiUpper(ch);
    return upper >= 'A' && upper <= 'Z';
}

} // namespace

void CodabarAppendCharacter(std::string& bars, int position) {
    bars += '1';
    AppendWideNarrow(bars, kPatterns[position >= kFirstAlias ? position - kAliasedCount : position]);
}

int EncodeCodabar(const char* text, juxString& barString, int check) {
    if (text == nullptr) {
        return 0;
    }
    const bool ownStartStop = IsLetter(text[0]);
    std::vector<int> values;
    if (!ownStartStop) {
        values.push_back(kStartA);
    }
    for (const char* p = text; *p != '\0'; ++p) {
        const size_t position = kAlphabet.find(ToAsciiUpper(*p));
        if (position == std::string_view::npos) {
            return 0;
        }
        values.push_back(static_cast<int>(position));
    }
    if (!ownStartStop) {
        values.push_back(kStopT);
    }
    if (check != 0) {
        // T, N, "*" and E count as A, B, C and D, whose names they are: a reader verifying the check
        // character sums the symbol's own values.
        int sum = 0;
        for (int value : values) {
            sum += value >= kFirstAlias ? value - kAliasedCount : value;
        }
        // Before the stop character, and never in front of the start character of a one-letter text.
        const size_t stop = values.size() > 1 ? values.size() - 1 : values.size();
        values.insert(values.begin() + static_cast<std::ptrdiff_t>(stop), (16 - sum % 16) % 16);
    }

    std::string bars;
    for (int value : values) {
        CodabarAppendCharacter(bars, value);
    }
    return StoreBarString(bars, barString);
}
