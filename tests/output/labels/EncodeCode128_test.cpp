// Code 128: the value lists of the automatic choice of code sets, the single-set encoders, their
// refusals, and the bar strings against the symbology's published patterns.
#include "output/labels/EncodeCode128.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct ValuesCase {
    const char* name;
    const char* text;
    std::vector<int> values; // START to STOP, check value included
};

class Code128Values : public testing::TestWithParam<ValuesCase> {};

TEST_P(Code128Values, GivesTheDefinitionsValues) {
    std::vector<int> values;
    ASSERT_TRUE(Code128MakeValues(GetParam().text, values));
    EXPECT_EQ(values, GetParam().values);
}

// Check values worked by hand: (start + sum of position x value) modulo 103.
INSTANTIATE_TEST_SUITE_P(
    Automatic, Code128Values,
    testing::Values(
        ValuesCase{"TwoDigitsStartInSetC", "12", {105, 12, 14, 106}},
        ValuesCase{"FourDigitsThenLettersSwitchToB", "1234AB", {105, 12, 34, 100, 33, 34, 66, 106}},
        ValuesCase{"OddDigitRunLeavesOneDigitInB", "AB12345", {104, 33, 34, 17, 99, 23, 45, 7, 106}},
        ValuesCase{"LoneControlCharacterIsShifted", "ab\tcd", {104, 65, 66, 98, 73, 67, 68, 85, 106}},
        ValuesCase{
            "ControlRunSwitchesToAAndBack", "ab\t\tcd", {104, 65, 66, 101, 73, 73, 100, 67, 68, 93, 106}},
        ValuesCase{"ControlCharacterFirstStartsInA", "AB\t", {103, 33, 34, 73, 11, 106}},
        ValuesCase{"LowerCaseInSetAIsShifted", "\t\ta\t", {103, 73, 73, 98, 65, 73, 5, 106}},
        ValuesCase{"ThreeDigitsStayInB", "123", {104, 17, 18, 19, 8, 106}},
        ValuesCase{"SingleDigitAfterSetCLeavesIt", "12345", {105, 12, 34, 100, 21, 54, 106}},
        ValuesCase{"Empty", "", {104, 1, 106}}),
    [](const testing::TestParamInfo<ValuesCase>& info) { return std::string(info.param.name); });

TEST(Code128, NonAsciiTextIsRefusedByTheAutomaticSets) {
    std::vector<int> values{1};
    EXPECT_FALSE(Code128MakeValues("\xc3\xa9", values)); // "é" in UTF-8
    EXPECT_TRUE(values.empty());
    ExpectRefused({"ab\xc3\xa9", nullptr}, EncodeCode128);
    ExpectRefused({nullptr}, EncodeCode128B);
    ExpectRefused({nullptr}, EncodeCode128C);
}

TEST(Code128, NeededSetAndValueOfFollowTheSets) {
    EXPECT_EQ(Code128NeededSet("AB\tab", 0), Code128Set::A);
    EXPECT_EQ(Code128NeededSet("AB\tab", 3), Code128Set::B);
    EXPECT_EQ(Code128NeededSet("AB12", 0), Code128Set::None);
    EXPECT_EQ(Code128ValueOf(' ', Code128Set::A), 0);
    EXPECT_EQ(Code128ValueOf('_', Code128Set::B), 63);
    EXPECT_EQ(Code128ValueOf('\t', Code128Set::A), 73);
    EXPECT_EQ(Code128ValueOf('\t', Code128Set::B), -1);
    EXPECT_EQ(Code128ValueOf(127, Code128Set::B), 95);
    EXPECT_EQ(Code128ValueOf('a', Code128Set::A), -1);
}

// Every pattern of ISO/IEC 15417 has three bars and three spaces over 11 modules, and its bars cover an
// even number of modules; a mistyped width breaks one of these.
TEST(Code128, SetCPatternsOfAllHundredPairsKeepTheSymbologysRules) {
    std::vector<std::string> seen;
    for (int value = 0; value < 100; ++value) {
        const std::string pair = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
        juxString barString;
        ASSERT_EQ(EncodeCode128C(pair.c_str(), barString), 1);
        const std::string pattern = Narrow(barString).substr(7, 6); // after the margin and START C
        int modules = 0;
        int barModules = 0;
        for (size_t i = 0; i < pattern.size(); ++i) {
            modules += pattern[i] - '0';
            barModules += i % 2 == 0 ? pattern[i] - '0' : 0;
        }
        EXPECT_EQ(modules, 11) << value;
        EXPECT_EQ(barModules % 2, 0) << value;
        seen.push_back(pattern);
    }
    EXPECT_EQ(seen[0], "212222");
    EXPECT_EQ(seen[12], "112232");
    EXPECT_EQ(seen[99], "113141");
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

struct BarsCase {
    const char* name;
    int (*encode)(const char*, juxString&);
    const char* text;
    const char* bars; // nullptr: refused
};

class Code128Bars : public testing::TestWithParam<BarsCase> {};

TEST_P(Code128Bars, WritesTheSymbol) {
    juxString barString = u"unchanged";
    const int result = GetParam().encode(GetParam().text, barString);
    if (GetParam().bars == nullptr) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(barString, juxString(u"unchanged"));
    } else {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(Narrow(barString), GetParam().bars);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Symbols, Code128Bars,
    testing::Values(
        // START C, 12, check 14, STOP, every element a digit.
        BarsCase{"AutomaticDigits", EncodeCode128, "12",
                 "0211232112232122231"
                 "2331112"},
        // START B with guard letters, "A" (33), check 34, STOP with guard letters.
        BarsCase{"SetB", EncodeCode128B, "A", "0b1a2a4111323131123b3c1a1b"},
        BarsCase{"SetBRefusesControlCharacters", EncodeCode128B, "A\tB", nullptr},
        BarsCase{"SetBRefusesNonAscii", EncodeCode128B, "\xc3\xa9", nullptr},
        // START C, check 2 (105 modulo 103), STOP.
        BarsCase{"SetCEmpty", EncodeCode128C, "", "0b1a2c2222221b3c1a1b"},
        // START C, 12, 34, check 82.
        BarsCase{"SetCPairs", EncodeCode128C, "1234", "0b1a2c2112232131123121241b3c1a1b"},
        BarsCase{"SetCRefusesOddLength", EncodeCode128C, "123", nullptr},
        BarsCase{"SetCRefusesNonDigits", EncodeCode128C, "12A4", nullptr}),
    [](const testing::TestParamInfo<BarsCase>& info) { return std::string(info.param.name); });

TEST(Code128, GuardLettersDrawAsTheirDigits) {
    juxString automatic;
    juxString setC;
    ASSERT_EQ(EncodeCode128("1234", automatic), 1);
    ASSERT_EQ(EncodeCode128C("1234", setC), 1);
    EXPECT_EQ(ModulesOf(Narrow(automatic)), ModulesOf(Narrow(setC)));
    EXPECT_EQ(ModulesOf(Narrow(setC)).size(), 11u * 4 + 13);
}

} // namespace
