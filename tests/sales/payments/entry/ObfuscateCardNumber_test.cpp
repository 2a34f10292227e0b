// The masked form in which every card number is shown.
#include "sales/payments/entry/ObfuscateCardNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(ObfuscateCardNumberTest, OnlyTheLastFourLettersOrDigitsStaySeparatorsKeepTheirPlace) {
    const struct {
        const char16_t* number;
        const char16_t* shown;
    } cases[] = {
        {u"4111111111111111", u"XXXXXXXXXXXX1111"},
        {u"4111-1111-1111-1111", u"XXXX-XXXX-XXXX-1111"},
        {u"12 34 56", u"XX 34 56"},
        {u"AB12CD34", u"XXXXCD34"},
        {u"1234", u"1234"},
        {u"12", u"12"},
        {u"", u""},
        {u"--1-2-3-4-5--", u"--X-2-3-4-5--"},
    };
    for (const auto& entry : cases) {
        juxString number(entry.number);
        ObfuscateCardNumber(number);
        EXPECT_EQ(number, entry.shown) << juxString(entry.number).ToUtf8();
    }
}

} // namespace
