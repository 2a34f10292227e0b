// UPC-E: reading the text, the expansion to UPC-A and the compression back to the canonical form, the
// check digit, the parity patterns of both number systems, add-ons and refusals.
#include "output/labels/EncodeUpcE.h"

#include "BarStringModules.h"
#include "EanUpcPatterns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The symbol of six digits in the sets a parity pattern names ("A"/"B"), from the published number
// sets: start guard, digits, end guard, as modules.
std::string PublishedModules(const std::string& digits, const std::string& sets) {
    std::string modules = "101";
    for (size_t i = 0; i < 6; ++i) {
        const int digit = digits[i] - '0';
        modules += sets[i] == 'A' ? kPublishedSetA[digit] : kPublishedSetB[digit];
    }
    return modules + "010101";
}

std::string Encoded(const char* text) {
    juxString barString;
    EXPECT_EQ(EncodeUpcE(text, barString), 1) << text;
    return Narrow(barString);
}

TEST(UpcE, ReadsTheTextsParts) {
    struct Case {
        const char* text;
        char numberSystem;
        const char* digits;
        char checkDigit;
    };
    const Case cases[] = {
        {"123456", '0', "123456", 0},
        {"0123450", '0', "123450", 0}, // seven beginning with 0: number system and six digits
        {"1234567", '1', "234567", 0},
        {"2345673", '0', "234567", '3'}, // seven beginning otherwise: six digits and a check digit
        {"01234565", '0', "123456", '5'},
    };
    for (const Case& c : cases) {
        UpcEParts parts;
        ASSERT_TRUE(VerifyUpcE(c.text, parts)) << c.text;
        EXPECT_EQ(parts.numberSystem, c.numberSystem) << c.text;
        EXPECT_EQ(parts.digits, c.digits) << c.text;
        EXPECT_EQ(parts.checkDigit, c.checkDigit) << c.text;
    }
    UpcEParts parts;
    for (const char* text : {"12345", "21234565", "123456789", "12345A"}) {
        EXPECT_FALSE(VerifyUpcE(text, parts)) << text;
    }
}

TEST(UpcE, ExpandsAndCompressesBack) {
    struct Case {
        const char* digits;
        const char* upcA;
        const char* canonical;
    };
    const Case cases[] = {
        {"425261", "04210000526", "04252614"}, // last digit 0 to 2
        {"123453", "01230000045", "01234531"}, // 3
        {"123454", "01234000005", "01234543"}, // 4
        {"123456", "01234500006", "01234565"}, // 5 to 9
        {"123405", "01234000005", "01234543"}, // d5 = 0 with 5 to 9: the canonical form ends in 4
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandUpcE('0', c.digits), c.upcA) << c.digits;
        std::string canonical;
        ASSERT_TRUE(CompressUpcA(c.upcA, canonical)) << c.upcA;
        EXPECT_EQ(canonical, c.canonical) << c.upcA;
    }
    std::string canonical;
    EXPECT_FALSE(CompressUpcA("01234567890", canonical)); // no UPC-E form
    EXPECT_FALSE(CompressUpcA("21234500006", canonical)); // number system 2
    EXPECT_EQ(EanUpcCheckDigit("01234500006"), 5);
    EXPECT_EQ(EanUpcCheckDigit("01234500006 12"), 5); // an add-on does not count
}

TEST(UpcE, SymbolsAgainstThePublishedSets) {
    struct Case {
        const char* text;
        const char* digits;
        const char* sets;
    };
    const Case cases[] = {
        {"123456", "123456", "BAABBA"},  // number system 0, check digit 5: EOOEEO
        {"425261", "425261", "BABBAA"},  // check digit 4: EOEEOO
        {"1123456", "123456", "AABBAB"}, // number system 1, check digit 2: the inverse of EEOOEO
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModulesOf(Encoded(c.text)), PublishedModules(c.digits, c.sets)) << c.text;
    }
    // The bar string itself: margin 9 and the guards written as letters.
    EXPECT_EQ(Encoded("123456"), "9a1a"
                                 "1222"
                                 "2122"
                                 "1411"
                                 "2311"
                                 "1321"
                                 "1114"
                                 "1a1a1a");
}

TEST(UpcE, EveryCheckDigitSelectsItsParity) {
    // The published parities of number system 0 by check digit ("E" set B, "O" set A); number system 1
    // takes the inverse.
    const char* published[10] = {"EEEOOO", "EEOEOO", "EEOOEO", "EEOOOE", "EOEEOO",
                                 "EOOEEO", "EOOOEE", "EOEOEO", "EOEOOE", "EOOEOE"};
    for (char numberSystem : {'0', '1'}) {
        int checkDigitsSeen = 0;
        // 1234xy with x from 1 and y from 5: already canonical, and the check digits vary with x and y.
        for (char x = '1'; x <= '9'; ++x) {
            for (char y = '5'; y <= '9'; ++y) {
                const std::string digits = std::string("1234") + x + y;
                std::string canonical;
                ASSERT_TRUE(CompressUpcA(ExpandUpcE(numberSystem, digits), canonical));
                const int checkDigit = canonical[7] - '0';
                checkDigitsSeen |= 1 << checkDigit;
                std::string sets;
                for (const char* parity = published[checkDigit]; *parity != '\0'; ++parity) {
                    sets += (*parity == 'O') == (numberSystem == '0') ? 'A' : 'B';
                }
                const std::string text = numberSystem + digits;
                EXPECT_EQ(ModulesOf(Encoded(text.c_str())), PublishedModules(digits, sets)) << text;
            }
        }
        EXPECT_EQ(checkDigitsSeen, 0x3ff) << numberSystem;
    }
}

TEST(UpcE, AddOnsChecksAndRefusals) {
    const std::string plain = Encoded("123456");
    EXPECT_EQ(Encoded("123456 12"), plain); // an add-on of 2 or 5 is accepted and not drawn
    EXPECT_EQ(Encoded("123456 12345"), plain);
    EXPECT_EQ(Encoded("01234565"), plain);           // the right check digit
    EXPECT_EQ(Encoded("123405"), Encoded("123454")); // drawn in the canonical form
    ExpectRefused({"123456 123", "123456 ", "123456 1234567", "01234564", "2345670", "21234565", "12345",
                   "12345A", "", "123 456", "0123456789", nullptr},
                  EncodeUpcE);
}

} // namespace
