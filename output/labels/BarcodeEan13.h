// EAN-13 symbol as an array of modules, with the digits the drawing prints under it.
//
// Encode builds the 95 modules of the thirteen digits (twelve given, the check digit computed) from the
// tables in EanUpcTables.h; each module is a byte of flags, so the drawing needs no knowledge of the
// symbology. Draw (BarcodeEan13Draw.cpp) puts the modules and the digits into an off-screen buffer.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"

#include <cstdint>
#include <span>
#include <vector>

class juxDrawable;

class BarcodeEan13 {
  public:
    // Module flags: a dark module (a bar) and a guard module, drawn down to the long bottom.
    static constexpr uint8_t kDark = 1;
    static constexpr uint8_t kLong = 4;
    static constexpr int kModuleCount = 95;

    BarcodeEan13() = default;
    virtual ~BarcodeEan13() = default;

    // Takes the first twelve characters of text, padded on the right with "0" when shorter (a
    // thirteenth and later are ignored: the check digit is always computed). 1 with 95 modules built;
    // 0 with the module count 0 when one of the twelve is not a digit or text is null.
    int Encode(const char* text);

    // The first digit, digits 2 to 7 and digits 8 to 13 (the last the check digit); empty when the last
    // Encode failed.
    const juxString& GetFirstDigit() const { return m_firstDigit; }
    const juxString& GetLeftDigits() const { return m_leftDigits; }
    const juxString& GetRightDigits() const { return m_rightDigits; }
    // One flag byte per module from the left; empty before a successful Encode.
    std::span<const uint8_t> GetModules() const { return m_modules; }
    int GetModuleCount() const { return static_cast<int>(m_modules.size()); }

    // Draws the encoded symbol one pixel per module from (x, y): the first digit left of the bars, then
    // the modules as lines to shortBottom (guards to longBottom, the bottom row left out), and each half's
    // six digits centred under it in the band from shortBottom + 1, longBottom - shortBottom high, in
    // the buffer's current font and text colour. The area becomes x, y, the columns up to the last
    // module, longBottom - y + 1. Without a successful Encode only the first digit's band is drawn.
    void Draw(juxDrawable* buffer, int x, int y, int shortBottom, int longBottom, const juxColor& bar,
              const juxColor& space, juxRect& area) const;

    // The sets of digits 3 to 7 for a first digit, "O" set A and "E" set B; null for a non-digit.
    static const char* GetParityPattern(char firstDigit);
    // The check digit of twelve digits as a character: digits at even positions from the left (first,
    // third, ...) weigh 1, the others 3.
    static char ComputeCheckDigit(const char* digits);

  private:
    // Each appends the seven modules of digit in set A, B or C; false for a non-digit.
    bool AddOddModules(char digit);
    bool AddEvenModules(char digit);
    bool AddRightModules(char digit);
    bool AddDigitModules(const char* const (&set)[10], char digit);
    void AddGuard(const char* pattern);

    juxString m_firstDigit;
    juxString m_leftDigits;
    juxString m_rightDigits;
    std::vector<uint8_t> m_modules;
};
