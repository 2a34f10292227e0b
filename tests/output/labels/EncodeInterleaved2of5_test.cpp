// Interleaved 2 of 5: padding to whole pairs, the modulo-10 check digit, the interleaved pattern and
// the refusal of non-digits.
#include "output/labels/EncodeInterleaved2of5.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The five elements of each digit as ANSI/AIM BC2 lists them, "1" wide.
constexpr const char* kPublished[10] = {"00110", "10001", "01001", "11000", "00101",
                                        "10100", "01100", "00011", "10010", "01010"};

// Start, the digit pairs (bars from the first digit, spaces from the second) and stop.
std::string Symbol(const std::string& digits) {
    std::string bars = "0a1a1";
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const std::string barWidths = WideNarrowWidths(kPublished[digits[i] - '0']);
        const std::string spaceWidths = WideNarrowWidths(kPublished[digits[i + 1] - '0']);
        for (size_t element = 0; element < 5; ++element) {
            bars += barWidths[element];
            bars += spaceWidths[element];
        }
    }
    return bars + "c1a";
}

TEST(Interleaved2of5, PadsToPairsAndAddsTheCheckDigit) {
    struct Case {
        const char* text;
        int check;
        const char* digits;
    };
    const Case cases[] = {
        {"12", 1, "0123"},          // 3 x 0 + 1 + 3 x 2 = 7, check 3
        {"1234567", 1, "12345670"}, // 60, check 0
        {"12", 0, "12"},            //
        {"123", 0, "0123"},         // odd: a leading 0
        {"", 1, "00"},              // the padding digit and its check digit
        {"0123456789", 0, "0123456789"},
    };
    for (const Case& c : cases) {
        juxString barString;
        ASSERT_EQ(EncodeInterleaved2of5(c.text, barString, c.check), 1) << c.text;
        EXPECT_EQ(Narrow(barString), Symbol(c.digits)) << c.text;
    }
}

TEST(Interleaved2of5, NonDigitsAreRefused) {
    ExpectRefused({"1A", "12 4", "-1", nullptr}, [](const char* text, juxString& barString) {
        return EncodeInterleaved2of5(text, barString, 1);
    });
}

} // namespace
