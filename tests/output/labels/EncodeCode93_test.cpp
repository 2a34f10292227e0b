// Code 93: the full-ASCII values, the check characters C and K with their weight cycles, whole symbols
// and the refusal of non-ASCII text.
#include "output/labels/EncodeCode93.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Encoded(const char* text, int check) {
    juxString barString;
    EXPECT_EQ(EncodeCode93(text, barString, check), 1) << text;
    return Narrow(barString);
}

TEST(Code93, FullAsciiCharactersGoAsShiftPairs) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // Shift characters: 43 ($), 44 (%), 45 (/), 46 (+); second characters by their base value.
    const Case cases[] = {
        {"A0-. $/+%", {10, 0, 36, 37, 38, 39, 40, 41, 42}}, // the base set, one value each
        {"a", {46, 10}},                                    // (+)A
        {"z", {46, 35}},                                    // (+)Z
        {"\x01", {43, 10}},                                 // SOH: ($)A
        {"\t", {43, 18}},                                   // ($)I
        {"\x1b", {44, 10}},                                 // ESC: (%)A
        {"!", {45, 10}},                                    // (/)A
        {",", {45, 21}},                                    // (/)L
        {":", {45, 35}},                                    // (/)Z
        {";", {44, 15}},                                    // (%)F
        {"@", {44, 31}},                                    // (%)V
        {"[", {44, 20}},                                    // (%)K
        {"`", {44, 32}},                                    // (%)W
        {"{", {44, 25}},                                    // (%)P
        {"\x7f", {44, 29}},                                 // DEL: (%)T
    };
    for (const Case& c : cases) {
        std::vector<int> values;
        ASSERT_TRUE(Code93MakeValues(c.text, values)) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
    }
}

TEST(Code93, PublishedExampleWithItsCheckCharacters) {
    // "TEST93" takes the check characters "+" (41) and "6".
    const std::string expected = std::string("0") + "111141" + "211221" + "221211" + "211122" + "211221" +
                                 "141111" + "111411" + "113121" + "121311" + "111141" + "1";
    EXPECT_EQ(Encoded("TEST93", 1), expected);
}

TEST(Code93, CheckWeightsStartAgainAfterTwentyAndFifteen) {
    // Only the leftmost of 25 values is non-zero: it weighs 5 in C (1 to 20, then 1 to 5) and, one
    // further left with C appended, 11 in K (1 to 15, then 1 to 11): C = 5, K = 5 + 11 = 16.
    const std::string text = "1" + std::string(24, '0');
    const std::string bars = Encoded(text.c_str(), 1);
    EXPECT_EQ(bars.substr(bars.size() - 19), std::string("121212") + "112113" + "111141" + "1");
}

TEST(Code93, EmptyTextAndTheCheckSwitch) {
    EXPECT_EQ(Encoded("", 0), "0111141111141"
                              "1");
    EXPECT_EQ(Encoded("", 1), "0111141131112131112111141"
                              "1");
}

TEST(Code93, NonAsciiTextIsRefused) {
    ExpectRefused({"caf\xc3\xa9", "\x80", nullptr},
                  [](const char* text, juxString& barString) { return EncodeCode93(text, barString, 1); });
}

TEST(Code93, EveryPatternIsThreeBarsOverNineModules) {
    // The 43 base characters, then SOH, ESC, "!" and "a" for the shift characters 43 to 46.
    const std::string bars = Encoded("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%\x01\x1b!a", 0);
    std::vector<std::string> seen;
    for (size_t i = 7; i + 7 < bars.size(); i += 6) {
        const std::string pattern = bars.substr(i, 6);
        int modules = 0;
        for (char width : pattern) {
            modules += width - '0';
        }
        EXPECT_EQ(modules, 9) << i;
        seen.push_back(pattern);
    }
    ASSERT_EQ(seen.size(), 43u + 8u);
    for (int value = 43; value <= 46; ++value) {
        seen[static_cast<size_t>(value)] = seen[static_cast<size_t>(43 + 2 * (value - 43))];
    }
    seen.resize(47);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

} // namespace
