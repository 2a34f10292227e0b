/*
 * Writes the bars of a hexadecimal digit as soon as it is read and keeps the same four bits for
 * the CRC. After the last digit, the kept bits are divided by the polynomial, and the remainder
 * and the stop follow the data. An unknown character returns before anything is stored.
 */
#include "output/labels/EncodePlessey.h"

#include "output/labels/BarString.h"

#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEF";
// x^8 + x^7 + x^6 + x^5 + x^3 + 1, from the highest power down.
constexpr unsigned char kPolynomial[9] = {1, 1, 1, 1, 0, 1, 0, 0, 1};
// Margin, then the start bits 1101.
constexpr const char* kStart = "031311331";
// Every bit is a bar and a space, so this starts on a bar and its nine elements end on one.
constexpr const char* kStop = "331311313";

void AppendBit(std::string& bars, unsigned char bit) {
    bars += bit != 0 ? "31" : "13";
}

} // namespace

void PlesseyAppendDigit(std::string& bars, int value) {
    for (int bit = 0; bit < 4; ++bit) {
        AppendBit(bars, static_cast<unsigned char>((value >> bit) & 1));
    }
}

int EncodePlessey(const char* text, juxString& barString) {
    if (text == nullptr) {
        return 0;
    }
    std::string bars = kStart;
    std::vector<unsigned char> bits;
    for (const char* p = text; *p != '\0'; ++p) {
        const size_t value = kAlphabet.find(ToAsciiUpper(*p));
        if (value == std::string_view::npos) {
            return 0;
        }
        PlesseyAppendDigit(bars, static_cast<int>(value));
        for (int bit = 0; bit < 4; ++bit) {
            bits.push_back(static_cast<unsigned char>((value >> bit) & 1));
        }
    }

    // Polynomial division over the data bits followed by eight 0 bits; the remainder is the CRC.
    const size_t dataBits = bits.size();
    bits.resize(dataBits + 8, 0);
    // The division overwrites the data bits, so their bars must already be written. The
    // polynomial's leading 1 clears bits[i] at each step. For "1", the bits 1000 leave the CRC
    // 11101100.
    for (size_t i = 0; i < dataBits; ++i) {
        if (bits[i] != 0) {
            for (size_t j = 0; j < 9; ++j) {
                bits[i + j] ^= kPolynomial[j];
            }
        }
    }
    for (size_t i = dataBits; i < bits.size(); ++i) {
        AppendBit(bars, bits[i]);
    }
    bars += kStop;
    return StoreBarString(bars, barString);
}
