// MSI: four bits per digit, the modulo-10 check digit, and the refusal of anything but digits.
#include "output/labels/EncodeMsi.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Start, each digit's four bits from the highest (0 a narrow bar and a wide space, 1 the reverse), stop.
std::string Symbol(const std::string& digits) {
    std::string bars = "031";
    for (char digit : digits) {
        for (int bit = 3; bit >= 0; --bit) {
            bars += ((digit - '0') >> bit) & 1 ? "31" : "13";
        }
    }
    return bars + "131";
}

TEST(Msi, DigitsAndTheirCheckDigit) {
    struct Case {
        const char* text;
        int check;
        const char* digits;
    };
    const Case cases[] = {
        {"1234", 1, "12344"},       // 8 + 3 + 4 + 1 = 16, check 4
        {"1234567", 1, "12345674"}, // the definition's example
        {"1234", 0, "1234"},
        {"9", 1, "91"}, // 18 gives 1 + 8 = 9, check 1
        {"", 1, "0"},
    };
    for (const Case& c : cases) {
        juxString barString;
        ASSERT_EQ(EncodeMsi(c.text, barString, c.check), 1) << c.text;
        EXPECT_EQ(Narrow(barString), Symbol(c.digits)) << c.text;
    }
    juxString barString;
    ASSERT_EQ(EncodeMsi("5", barString, 0), 1);
    EXPECT_EQ(Narrow(barString), "031"
                                 "13311331"
                                 "131"); // 0101
}

// Any other character would be encoded from the low bits of its distance to "0" and scan as another
// digit ("A" would read as "1").
TEST(Msi, NonDigitsAreRefused) {
    ExpectRefused({"12A4", "A", ":", "1 2", "\xc3\xa9", nullptr},
                  [](const char* text, juxString& barString) { return EncodeMsi(text, barString, 1); });
}

} // namespace
