/*
 * Turns text into a list of Code 128 symbol values and then into a bar string. Code128MakeValues,
 * behind EncodeCode128, chooses among the sets A, B and C as it goes, while EncodeCode128B and
 * EncodeCode128C stay in one set and refuse what it cannot carry. All three paths end in
 * FinishValues, which needs the START value already at the front, and then BarsOf, which indexes
 * the pattern table without a range check. The caller's text is written only after the whole input
 * has been accepted.
 */
#include "output/labels/EncodeCode128.h"

#include "output/labels/BarString.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

// Bar and space widths of the values 0 to 106 as ISO/IEC 15417 (Code 128) lists them, bar first; STOP
// has a seventh element, its termination bar.
constexpr const char* kPatterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// The same patterns with the bars written as guard letters, as the single-set encoders write them.
constexpr const char* kLetteredStartB = "b1a2a4";
// Read with a as 1, b as 2 and c as 3, this is entry 105 of the table, 211232.
constexpr const char* kLetteredStartC = "b1a2c2";
constexpr const char* kLetteredStop = "b3c1a1b";

bool IsDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}

size_t DigitRunLength(std::string_view text, size_t position) {
    size_t end = position;
    while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end - position;
}

// Appends the check value and STOP to a list that starts with its START value.
void FinishValues(std::vector<int>& values) {
    // START weighs 1, as does the first data value, and later ones weigh their position. For "12"
    // in set C that is 105 + 1 * 12 = 117, and 117 % 103 gives the check value 14.
    int sum = values.front();
    for (size_t i = 1; i < values.size(); ++i) {
        sum += static_cast<int>(i) * values[i];
    }
    values.push_back(sum % 103);
    values.push_back(kCode128Stop);
}

enum class Lettering { Digits, GuardLetters };

std::string BarsOf(const std::vector<int>& values, Lettering lettering) {
    std::string bars = "0";
    for (size_t i = 0; i < values.size(); ++i) {
        const int value = values[i];
        if (lettering == Lettering::GuardLetters && (i == 0 || value == kCode128Stop)) {
            // Data and check values stay below STOP's, so only the last entry matches it. Any
            // START other than B is written as C, so this lettering serves just those two sets.
            bars += value == kCode128Stop     ? kLetteredStop
                    : value == kCode128StartB ? kLetteredStartB
                                              : kLetteredStartC;
        } else {
            // All patterns but STOP have six widths and end on a space, so the next value starts
            // on a bar again without a separator.
            bars += kPatterns[value];
        }
    }
    return bars;
}

Code128Set StartSet(std::string_view text) {
    // Exactly two digits take one value in set C instead of two; otherwise set C is chosen from a
    // run of four. "123" therefore starts in B.
    const bool twoDigits = text.size() == 2 && DigitRunLength(text, 0) == 2;
    if (twoDigits || DigitRunLength(text, 0) >= 4) {
        return Code128Set::C;
    }
    const Code128Set needed = Code128NeededSet(text.data(), 0);
    return needed == Code128Set::None ? Code128Set::B : needed;
}

int StartValue(Code128Set set) {
    return set == Code128Set::A ? kCode128StartA : set == Code128Set::B ? kCode128StartB : kCode128StartC;
}

} // namespace

// Looks ahead for the first byte that only one of A and B can carry, passing over 32 to 95, which
// are in both. None means that either set will do up to the end of the text.
Code128Set Code128NeededSet(const char* text, size_t position) {
    const size_t length = std::strlen(text);
    for (size_t i = position; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes from 128 up count as below 32, as signed bytes compare.
        if (byte < 32 || byte >= 128) {
            return Code128Set::A;
        }
        if (byte >= 96) {
            return Code128Set::B;
        }
    }
    return Code128Set::None;
}

// Both sets number 32 to 95 alike: "A" (65) is 33. Beyond that, A puts a line feed (10) at 74 and
// B puts "a" (97) at 65. The answer is -1 for a byte the set lacks, and for set C in every case,
// as C takes digit pairs.
int Code128ValueOf(unsigned char byte, Code128Set set) {
    if (byte >= 32 && byte <= 95 && (set == Code128Set::A || set == Code128Set::B)) {
        return byte - 32;
    }
    if (byte < 32 && set == Code128Set::A) {
        return byte + 64;
    }
    if (byte >= 96 && byte <= 127 && set == Code128Set::B) {
        return byte - 32;
    }
    return -1;
}

bool Code128MakeValues(const char* text, std::vector<int>& values) {
    values.clear();
    if (text == nullptr) {
        return false;
    }
    const std::string_view input(text);
    for (char ch : input) {
        // These symbols cannot carry non-ASCII text; shifting it into control characters would print
        // a symbol that scans as something else.
        if (static_cast<unsigned char>(ch) >= 128) {
            return false;
        }
    }

    Code128Set set = StartSet(input);
    values.push_back(StartValue(set));
    size_t position = 0;
    while (position < input.size()) {
        const auto byte = static_cast<unsigned char>(input[position]);
        if (set == Code128Set::C) {
            if (DigitRunLength(input, position) >= 2) {
                values.push_back((byte - '0') * 10 + (input[position + 1] - '0'));
                position += 2;
            } else {
                // Only the set changes here; position stays, and the next turn encodes the byte in
                // the new set. The look-ahead starts at this very byte, so the set chosen can
                // carry it.
                const Code128Set needed = Code128NeededSet(text, position);
                set = needed == Code128Set::A ? Code128Set::A : Code128Set::B;
                values.push_back(set == Code128Set::A ? kCode128CodeA : kCode128CodeB);
            }
            continue;
        }
        const size_t run = DigitRunLength(input, position);
        // Values for "A12345": START B, 33 for the letter, 17 for the odd 1, CODE C, 23, 45.
        if (run >= 4) {
            // An odd run leaves its first digit in the current set so that set C takes whole pairs.
            if (run % 2 == 1) {
                values.push_back(Code128ValueOf(byte, set));
                ++position;
            }
            values.push_back(kCode128CodeC);
            set = Code128Set::C;
        } else if ((set == Code128Set::B && byte < 32) || (set == Code128Set::A && byte >= 96)) {
            // A byte only the other set carries: switch when the text goes on needing that set,
            // else shift for this one byte.
            const Code128Set other = set == Code128Set::A ? Code128Set::B : Code128Set::A;
            if (Code128NeededSet(text, position + 1) == other) {
                values.push_back(other == Code128Set::A ? kCode128CodeA : kCode128CodeB);
                set = other;
            } else {
                // A shift leaves set as it is, so a lone control character among lower-case
                // letters costs two values and no switch back.
                values.push_back(kCode128Shift);
                values.push_back(Code128ValueOf(byte, other));
                ++position;
            }
        } else {
            // The branches above leave only bytes the current set carries, so -1 cannot reach the
            // list.
            values.push_back(Code128ValueOf(byte, set));
            ++position;
        }
    }
    FinishValues(values);
    return true;
}

int EncodeCode128(const char* text, juxString& barString) {
    std::vector<int> values;
    if (!Code128MakeValues(text, values)) {
        return 0;
    }
    return StoreBarString(BarsOf(values, Lettering::Digits), barString);
}

int EncodeCode128B(const char* text, juxString& barString) {
    if (text == nullptr) {
        return 0;
    }
    std::vector<int> values{kCode128StartB};
    for (const char* p = text; *p != '\0'; ++p) {
        const int value = Code128ValueOf(static_cast<unsigned char>(*p), Code128Set::B);
        if (value < 0) {
            return 0;
        }
        values.push_back(value);
    }
    FinishValues(values);
    return StoreBarString(BarsOf(values, Lettering::GuardLetters), barString);
}

int EncodeCode128C(const char* text, juxString& barString) {
    if (text == nullptr) {
        return 0;
    }
    const std::string_view input(text);
    // Both tests together guarantee whole pairs of digits, which the loop relies on when it reads
    // input[i + 1]. Empty text passes and gives a symbol of START, check value and STOP.
    if (input.size() % 2 != 0 || DigitRunLength(input, 0) != input.size()) {
        return 0;
    }
    std::vector<int> values{kCode128StartC};
    for (size_t i = 0; i < input.size(); i += 2) {
        values.push_back((input[i] - '0') * 10 + (input[i + 1] - '0'));
    }
    FinishValues(values);
    return StoreBarString(BarsOf(values, Lettering::GuardLetters), barString);
}
