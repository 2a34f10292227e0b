// EAN-13: the check digit, the padding and cutting of the text, the digits kept for the drawing, the
// 95 modules against the published number sets and parities, and the guard flags.
#include "output/labels/BarcodeEan13.h"

#include "EanUpcPatterns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The published first-digit parities of the left six digits ("L" set A, "G" set B).
constexpr const char* kPublishedParities[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

// The dark/light modules of a thirteen-digit number, built from the published tables.
std::string PublishedModules(const std::string& digits) {
    std::string modules = "101";
    const char* parity = kPublishedParities[digits[0] - '0'];
    for (int i = 1; i <= 6; ++i) {
        const int digit = digits[static_cast<size_t>(i)] - '0';
        modules += parity[i - 1] == 'L' ? kPublishedSetA[digit] : kPublishedSetB[digit];
    }
    modules += "01010";
    for (int i = 7; i <= 12; ++i) {
        modules += kPublishedSetC[digits[static_cast<size_t>(i)] - '0'];
    }
    return modules + "101";
}

std::string DarkModules(const BarcodeEan13& symbol) {
    std::string modules;
    for (uint8_t module : symbol.GetModules()) {
        modules += (module & BarcodeEan13::kDark) != 0 ? '1' : '0';
    }
    return modules;
}

TEST(BarcodeEan13, EncodesTwelveDigitsWithTheirCheckDigit) {
    struct Case {
        const char* text;
        const char* number; // the thirteen digits encoded
    };
    const Case cases[] = {
        {"590123412345", "5901234123457"},  // the definition's example
        {"5901234123450", "5901234123457"}, // a wrong check digit is replaced
        {"978030640615", "9780306406157"},  // a book number
        {"4", "4000000000006"},             // padded with zeros
        {"", "0000000000000"},
        {"0123456789012345", "0123456789012"}, // a fourteenth and later are ignored too
    };
    for (const Case& c : cases) {
        BarcodeEan13 symbol;
        ASSERT_EQ(symbol.Encode(c.text), 1) << c.text;
        const std::string number = c.number;
        EXPECT_EQ(symbol.GetFirstDigit(), Utf8ToWide(number.substr(0, 1))) << c.text;
        EXPECT_EQ(symbol.GetLeftDigits(), Utf8ToWide(number.substr(1, 6))) << c.text;
        EXPECT_EQ(symbol.GetRightDigits(), Utf8ToWide(number.substr(7, 6))) << c.text;
        ASSERT_EQ(symbol.GetModuleCount(), BarcodeEan13::kModuleCount) << c.text;
        EXPECT_EQ(DarkModules(symbol), PublishedModules(number)) << c.text;
    }
}

TEST(BarcodeEan13, EveryFirstDigitSetsItsParities) {
    for (char first = '0'; first <= '9'; ++first) {
        const std::string text = first + std::string("12345678901");
        BarcodeEan13 symbol;
        ASSERT_EQ(symbol.Encode(text.c_str()), 1);
        const std::string number = text + BarcodeEan13::ComputeCheckDigit(text.c_str());
        EXPECT_EQ(DarkModules(symbol), PublishedModules(number)) << first;
    }
    EXPECT_STREQ(BarcodeEan13::GetParityPattern('1'), "OEOEE");
    EXPECT_EQ(BarcodeEan13::GetParityPattern('x'), nullptr);
}

TEST(BarcodeEan13, OnlyTheThreeGuardsAreLong) {
    BarcodeEan13 symbol;
    ASSERT_EQ(symbol.Encode("590123412345"), 1);
    const auto modules = symbol.GetModules();
    for (size_t i = 0; i < modules.size(); ++i) {
        const bool guard = i < 3 || (i >= 45 && i < 50) || i >= 92;
        EXPECT_EQ((modules[i] & BarcodeEan13::kLong) != 0, guard) << i;
        EXPECT_EQ(modules[i] & ~(BarcodeEan13::kLong | BarcodeEan13::kDark), 0) << i;
    }
}

TEST(BarcodeEan13, ANonDigitLeavesNoModules) {
    for (const char* text : {"59012341234X", "A", "5901 2341234", "\xc3\xa9"}) {
        BarcodeEan13 symbol;
        ASSERT_EQ(symbol.Encode("590123412345"), 1);
        EXPECT_EQ(symbol.Encode(text), 0) << text;
        EXPECT_EQ(symbol.GetModuleCount(), 0) << text;
        EXPECT_TRUE(symbol.GetModules().empty());
        EXPECT_EQ(symbol.GetRightDigits(), juxString(u""));
    }
    BarcodeEan13 symbol;
    EXPECT_EQ(symbol.Encode(nullptr), 0);
    // A thirteenth character is not looked at.
    EXPECT_EQ(symbol.Encode("590123412345X"), 1);
}

} // namespace
