// Plessey: four bits per hexadecimal digit, lowest first, and the CRC of the generator 111101001,
// against vectors worked by hand.
#include "output/labels/EncodePlessey.h"

#include "BarStringModules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kStart = "031311331";
constexpr const char* kStop = "331311313";

// A run of bits as the symbol writes them: 0 a narrow bar and a wide space, 1 the reverse.
std::string Bits(const std::string& bits) {
    std::string bars;
    for (char bit : bits) {
        bars += bit == '1' ? "31" : "13";
    }
    return bars;
}

std::string Encoded(const char* text) {
    juxString barString;
    EXPECT_EQ(EncodePlessey(text, barString), 1) << text;
    return Narrow(barString);
}

TEST(Plessey, DataBitsAndCrc) {
    struct Case {
        const char* text;
        const char* dataBits;
        const char* crcBits;
    };
    // "1A": the data bits 1000 0101 and eight 0 bits, divided by 111101001 at the data bits 0, 1, 4, 5
    // and 6, leave 11111110.
    // "F": 1111 and eight 0 bits, divided once at bit 0, leave 01001000.
    const Case cases[] = {
        {"", "", "00000000"},
        {"1A", "10000101", "11111110"},
        {"1a", "10000101", "11111110"},
        {"F", "1111", "01001000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encoded(c.text), kStart + Bits(c.dataBits) + Bits(c.crcBits) + kStop) << c.text;
    }
}

TEST(Plessey, StartBitsAre1101) {
    EXPECT_EQ(std::string(kStart), "0" + Bits("1101"));
}

TEST(Plessey, CharactersOutsideHexadecimalAreRefused) {
    ExpectRefused({"G", "12 3", "-1", "\xc3\xa9", nullptr}, EncodePlessey);
}

} // namespace
