// Codabar: the published seven-element patterns, the added or own start and stop characters, the
// modulo-16 check character and the refusals.
#include "output/labels/EncodeCodabar.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Bar, space, bar, ... of each character as ANSI/AIM BC3 lists them, "1" wide, in the order of
// "0123456789-$:/.+ABCD".
constexpr std::string_view kCharacters = "0123456789-$:/.+ABCD";
constexpr const char* kPublished[20] = {"0000011", "0000110", "0001001", "1100000", "0010010",
                                        "1000010", "0100001", "0100100", "0110000", "1001000",
                                        "0001100", "0011000", "1000101", "1010001", "1010100",
                                        "0010101", "0011010", "0101001", "0001011", "0001110"};

// The bar string of these characters; T, N, "*" and E are written as A, B, C and D.
std::string Symbol(std::string_view characters) {
    std::string bars;
    for (char ch : characters) {
        bars += "1" + WideNarrowWidths(kPublished[kCharacters.find(ch)]);
    }
    return bars;
}

std::string Encoded(const char* text, int check) {
    juxString barString;
    EXPECT_EQ(EncodeCodabar(text, barString, check), 1) << text;
    return Narrow(barString);
}

TEST(Codabar, EveryCharacterHasItsPublishedPattern) {
    for (char ch : kCharacters.substr(0, 16)) {
        const char text[2] = {ch, '\0'};
        EXPECT_EQ(Encoded(text, 0), Symbol(std::string("A") + ch + "A")) << ch;
    }
    EXPECT_EQ(Encoded("A1B", 0), Symbol("A1B"));
    EXPECT_EQ(Encoded("C1D", 0), Symbol("C1D"));
    EXPECT_EQ(Encoded("T1N", 0), Symbol("A1B"));
    EXPECT_EQ(Encoded("E1*", 0), Symbol("D1C"));
}

TEST(Codabar, StartStopAndCheckCharacter) {
    struct Case {
        const char* text;
        int check;
        const char* symbol;
    };
    const Case cases[] = {
        {"1234", 0, "A1234A"},    // start A and stop T (drawn as A) added
        {"1234", 1, "A12346A"},   // 16 + 10 + 16 = 42; 16 - 42 mod 16 = 6, before the stop
        {"A1234B", 1, "A12345B"}, // 16 + 10 + 17 = 43 gives 5, before its own stop
        {"a1234b", 1, "A12345B"}, // lower case taken as upper case
        {"", 1, "A0A"},           // 16 + 16 = 32 gives 0
        {"T1N", 1, "A1.B"},       // T and N count as A and B: 16 + 1 + 17 = 34 gives 14, "."
        {"E1*", 1, "D1-C"},       // E and "*" count as D and C: 19 + 1 + 18 = 38 gives 10, "-"
        {"D", 1, "D/"},           // a lone letter keeps its place: 19 gives 13, "/"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encoded(c.text, c.check), Symbol(c.symbol)) << c.text << " " << c.check;
    }
}

TEST(Codabar, CharactersOutsideTheAlphabetAreRefused) {
    ExpectRefused({"X123", "12#4", "1\xc3\xa9", nullptr},
                  [](const char* text, juxString& barString) { return EncodeCodabar(text, barString, 1); });
}

} // namespace
