// UPC-A: the check digit and the patterns the drawing draws, against the published number sets.
#include "output/labels/EncodeUpcA.h"

#include "EanUpcPatterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Digits in odd places, counted from 1, weigh 3: 3 x 14 + 16 = 58 for the first number, and 2 more
// reach 60.
TEST(UpcA, CheckDigit) {
    EXPECT_EQ(UpcACheckDigit("03600029145"), 2); // the definition's example, 036000291452
    EXPECT_EQ(UpcACheckDigit("01234500006"), 5);
    // A sum already at a multiple of ten gives 0, not 10.
    EXPECT_EQ(UpcACheckDigit("00000000000"), 0);
}

TEST(UpcA, PatternsFromStartToEnd) {
    std::vector<UpcAPattern> patterns;
    ASSERT_EQ(EncodeUpcA("03600029145", patterns), 1);
    ASSERT_EQ(patterns.size(), 15u);
    const std::string number = "036000291452";
    // Thirteen light modules of margin belong to the patterns at either end, so the whole row is
    // 13 + 3 + 42 + 5 + 42 + 3 + 13 = 121 modules.
    std::string expected = std::string(13, '0') + "101";
    for (size_t i = 0; i < 6; ++i) {
        expected += kPublishedSetA[number[i] - '0'];
    }
    expected += "01010";
    for (size_t i = 6; i < 12; ++i) {
        expected += kPublishedSetC[number[i] - '0'];
    }
    expected += "101" + std::string(13, '0');

    std::string modules;
    for (size_t i = 0; i < patterns.size(); ++i) {
        modules += patterns[i].modules;
        // Patterns 1 to 6 and 8 to 13 are the digits; the start, centre and end guards stand
        // around them.
        const bool guard = i == 0 || i == 7 || i == 14;
        EXPECT_EQ(patterns[i].height, guard ? UpcAHeight::Full : UpcAHeight::Digit) << i;
    }
    EXPECT_EQ(modules, expected);
}

TEST(UpcA, TextIsPaddedOrCutToElevenDigits) {
    std::vector<UpcAPattern> longer;
    std::vector<UpcAPattern> exact;
    ASSERT_EQ(EncodeUpcA("036000291459999", longer), 1);
    ASSERT_EQ(EncodeUpcA("03600029145", exact), 1);
    ASSERT_EQ(longer.size(), exact.size());
    for (size_t i = 0; i < exact.size(); ++i) {
        EXPECT_EQ(longer[i].modules, exact[i].modules) << i;
    }
    std::vector<UpcAPattern> padded;
    // Zeros are added on the right, so the 7 stays the first digit and weighs 3: 21 needs 9 to
    // reach 30.
    ASSERT_EQ(EncodeUpcA("7", padded), 1);
    EXPECT_EQ(padded[1].modules, kPublishedSetA[7]);
    EXPECT_EQ(padded[13].modules, kPublishedSetC[9]); // 70000000000 takes 9
}

TEST(UpcA, EmptyTextAndNonDigitsGiveNoPatterns) {
    for (const char* text : {"", "0360002914A", "036 00029145"}) {
        // The vector starts with two entries so that the check below proves a refusal clears what
        // the caller passed in. Empty text is refused, not padded to eleven zeros.
        std::vector<UpcAPattern> patterns(2);
        EXPECT_EQ(EncodeUpcA(text, patterns), 0) << text;
        EXPECT_TRUE(patterns.empty());
    }
    std::vector<UpcAPattern> patterns;
    EXPECT_EQ(EncodeUpcA(nullptr, patterns), 0);
}

} // namespace
