// What counts as a number in a number field, for every screen that refuses the rest.
#include "core/juxNumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(juxNumberTextTest, WhatIsANumber) {
    struct Case {
        const char16_t* text;
        bool decimal;
        bool whole;
    };
    // Blanks around a number are accepted, blanks inside it are not. A whole number has digits
    // only, so "+3" passes as decimal but not as whole. At least one digit is required, and
    // U+0662, an Arabic-Indic digit, does not count as one.
    const Case cases[] = {
        {u"2.50", true, false},   {u"25", true, true},      {u" 25 ", true, true},  {u"-1.5", true, false},
        {u"+3", true, false},     {u".5", true, false},     {u"5.", true, false},   {u"0", true, true},
        {u"", false, false},      {u"   ", false, false},   {u"abc2.50", false, false},
        {u"2.50abc", false, false}, {u"2.5.0", false, false}, {u".", false, false}, {u"-", false, false},
        {u"1e3", false, false},   {u"1,000", false, false}, {u"2 5", false, false}, {u"\u0662", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(juxIsDecimalNumber(c.text), c.decimal) << juxString(c.text).ToUtf8();
        EXPECT_EQ(juxIsWholeNumber(c.text), c.whole) << juxString(c.text).ToUtf8();
    }
}

TEST(juxNumberTextTest, TheRefusalNamesTheFieldWithoutItsColon) {
    // The closing colon belongs to the label on the screen and would break up the sentence.
    EXPECT_EQ(juxNotANumberText(u"Port No:"), u"Port No must be a number.");
    EXPECT_EQ(juxNotANumberText(u"Tank Volume"), u"Tank Volume must be a number.");
}

} // namespace
