// The one price-adjustment computation from a row's four stored texts: whole packages truncated toward
// zero, the leftover units at the unit price, and no adjustment without a positive package size.
#include "station/daily/PriceAdjustment.h"

#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

struct AdjustmentCase {
    const char16_t* sold;
    const char16_t* perPackage;
    const char16_t* unitPrice;
    const char16_t* packagePrice;
    bool applies;
    int packages;
    double packageValue;
    double retailValue;
    // The adjustment as the lists show it, with two decimals.
    const char16_t* shown;
};

TEST(PriceAdjustmentTest, WholePackagesAgainstTheUnitPrice) {
    const AdjustmentCase cases[] = {
        // 2 x 5.00 + 1 x 2.00 - 7 x 2.00
        {u"7", u"3", u"2.00", u"5.00", true, 2, 12.0, 14.0, u"-2.00"},
        {u"10", u"5", u"1.50", u"6.00", true, 2, 12.0, 15.0, u"-3.00"},
        {u"4", u"5", u"1.50", u"6.00", true, 0, 6.0, 6.0, u"0.00"},
        // Truncation toward zero: -7 / 3 is -2, the remainder -1.
        {u"-7", u"3", u"2.00", u"5.00", true, -2, -12.0, -14.0, u"2.00"},
        // A package dearer than its units adds.
        {u"6", u"3", u"1.00", u"4.00", true, 2, 8.0, 6.0, u"2.00"},
        // Whole numbers are read from the start of the text.
        {u"7.9", u"3.5", u"2.00", u"5.00", true, 2, 12.0, 14.0, u"-2.00"},
        {u"", u"3", u"2.00", u"5.00", true, 0, 0.0, 0.0, u"0.00"},
        // No package size: no adjustment at all.
        {u"7", u"", u"2.00", u"5.00", false, 0, 0.0, 0.0, u"0.00"},
        {u"7", u"0", u"2.00", u"5.00", false, 0, 0.0, 0.0, u"0.00"},
        {u"7", u"-2", u"2.00", u"5.00", false, 0, 0.0, 0.0, u"0.00"},
        {u"7", u"0.5", u"2.00", u"5.00", false, 0, 0.0, 0.0, u"0.00"},
        {u"7", u"abc", u"2.00", u"5.00", false, 0, 0.0, 0.0, u"0.00"},
    };
    for (const AdjustmentCase& c : cases) {
        SCOPED_TRACE(juxString(c.sold).ToUtf8() + " / " + juxString(c.perPackage).ToUtf8());
        const PriceAdjustment result =
            ComputePriceAdjustment(c.sold, c.perPackage, c.unitPrice, c.packagePrice);
        EXPECT_EQ(result.applies, c.applies);
        EXPECT_EQ(result.packages, c.packages);
        EXPECT_DOUBLE_EQ(result.packageValue, c.packageValue);
        EXPECT_DOUBLE_EQ(result.retailValue, c.retailValue);
        EXPECT_EQ(juxString::FromDouble(result.adjustment, 2), juxString(c.shown));
    }
}

} // namespace
