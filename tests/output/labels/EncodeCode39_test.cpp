// Code 39: every character against the published nine-element patterns, the start and stop frame, the
// modulo-43 check character and the refusals.
#include "output/labels/EncodeCode39.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The string opens with the space before the first bar, here 0 wide. Letters stand for bar widths,
// a for 1 and c for 3, so after the 0 this reads 1 3 1 1 3 1 3 1 1, the "*" pattern.
constexpr const char* kStartStar = "0a3a1c1c1a";
// The leading 1 is the narrow gap that parts the stop from the character before it.
constexpr const char* kStopStar = "1a3a1c1c1a";

// Bar, space, bar, ... of each character as ANSI/AIM BC1 lists them, "1" wide.
struct PublishedPattern {
    char character;
    const char* pattern;
};
// Three elements of each pattern are wide. Look rows up by character, not by check value: "*" sits
// among them, so "%" has index 43 but counts as 42.
constexpr PublishedPattern kPublished[44] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
    {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}};

// Each character brings the gap in front of it, so '0' adds "1" and then "111331311". A character
// missing from the table adds nothing and raises no error here.
std::string Symbol(std::initializer_list<char> characters) {
    std::string bars = kStartStar;
    for (char ch : characters) {
        for (const PublishedPattern& published : kPublished) {
            if (published.character == ch) {
                bars += "1" + WideNarrowWidths(published.pattern);
            }
        }
    }
    return bars + kStopStar;
}

std::string Encoded(const char* text, int check) {
    juxString barString;
    // EXPECT, not ASSERT: the bare return inside ASSERT does not compile in a function that
    // returns a value.
    EXPECT_EQ(EncodeCode39(text, barString, check), 1) << text;
    return Narrow(barString);
}

TEST(Code39, EveryCharacterHasItsPublishedPattern) {
    for (const PublishedPattern& published : kPublished) {
        const char text[2] = {published.character, '\0'};
        EXPECT_EQ(Encoded(text, 0), Symbol({published.character})) << published.character;
    }
}

TEST(Code39, StartAndStopAreTheStarCharacter) {
    const std::string star = ModulesOf("0" + WideNarrowWidths("010010100"));
    EXPECT_EQ(ModulesOf(kStartStar), star);
    EXPECT_EQ(ModulesOf(std::string("00") + kStopStar), "0" + star); // an empty bar, the gap, "*"
}

// The list only refers to its array, which lives as long as the braced object it was written in; a
// copy kept longer would dangle.
struct CheckCase {
    const char* text;
    std::initializer_list<char> symbol; // the characters between start and stop
};

// CODE39 sums to 12 + 24 + 13 + 14 + 3 + 9 = 75, and 75 modulo 43 is 32, "W".
TEST(Code39, CheckCharacterIsTheSumModulo43) {
    const CheckCase cases[] = {
        {"CODE39", {'C', 'O', 'D', 'E', '3', '9', 'W'}}, // the definition's example, check "W"
        {"", {'0'}},                                     // an empty sum gives "0"
        {"A*", {'A', '*', 'A'}},                         // "*" adds nothing: A alone is 10, "A"
        {"%%", {'%', '%', '+'}},                         // 42 + 42 = 84, modulo 43 is 41, "+"
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(Encoded(c.text, 1), Symbol(c.symbol)) << c.text;
    }
}

TEST(Code39, LowerCaseEncodesAsUpperCase) {
    // With the check character on, this also shows that letters are summed by their upper-case
    // values.
    EXPECT_EQ(Encoded("code-39 x", 1), Encoded("CODE-39 X", 1));
}

TEST(Code39, CharactersOutsideTheAlphabetAreRefused) {
    // "a" alone would pass as "A", so it is the underscore that has "a_b" refused.
    ExpectRefused({"AB#", "a_b", "\xc3\xa9", "\t", nullptr},
                  [](const char* text, juxString& barString) { return EncodeCode39(text, barString, 1); });
}

} // namespace
