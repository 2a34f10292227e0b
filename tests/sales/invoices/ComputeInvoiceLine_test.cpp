// The one line rule of screen and storage, and the rule by which a percent set from a number is kept.
#include "sales/invoices/ComputeInvoiceLine.h"

#include "sales/invoices/FormatRatePercent.h"

#include <gtest/gtest.h>

namespace {

// Each row runs quantity x (unit price + options price), takes the discount off and taxes what is
// left: 2 x (10.00 + 2.00) = 24, less 5 % is 22.80, plus 5 % tax of 1.14 gives 23.94. The gross
// comes back as the return value, the other three results through the arguments.
TEST(ComputeInvoiceLineTest, GivesTheDiscountTaxAndTotalOfALine) {
    struct Case {
        const char* what;
        double quantity, unitPrice, optionsPrice, taxPercent, discountPercent, discountIn;
        double gross, discount, tax, lineTotal;
    };
    const Case cases[] = {
        {"percent discount", 2, 10.00, 0, 5, 10, 0, 20, 2, 0.9, 18.9},
        {"options are part of the unit price", 2, 10.00, 2.00, 5, 5, 0, 24, 1.2, 1.14, 23.94},
        {"an amount below a cent is handed back, not subtracted", 2, 10.00, 0, 5, 0, 0.004, 20, 0.004, 1, 21},
        {"an amount is subtracted", 2, 10.00, 0, 5, 0, 1.50, 20, 1.50, 0.925, 19.425},
        {"no percent discount without a positive gross", -1, 10.00, 0, 0, 10, 0, -10, 0, 0, -10},
        {"a negative amount is not subtracted", 1, 10.00, 0, 0, 0, -2, 10, -2, 0, 10},
        {"quantity 0 with options", 0, 10.00, 1.50, 8.25, 10, 0, 0, 0, 0, 0},
        {"a percent below 0.01 keeps the amount", 1, 10.00, 0, 0, 0.005, 1, 10, 1, 0, 9},
        {"an amount of exactly a cent is subtracted", 1, 10.00, 0, 0, 0, 0.01, 10.00, 0.01, 0, 9.99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The discount goes in as the entered amount and comes out as the one that applies, so it
        // needs a fresh copy per row.
        double discount = c.discountIn;
        // No row expects -1 for tax or total, so an output left unwritten fails the comparison.
        double tax = -1;
        double lineTotal = -1;
        EXPECT_DOUBLE_EQ(ComputeInvoiceLine(c.quantity, c.unitPrice, c.optionsPrice, c.taxPercent,
                                            c.discountPercent, discount, tax, lineTotal),
                         c.gross);
        EXPECT_DOUBLE_EQ(discount, c.discount);
        EXPECT_DOUBLE_EQ(tax, c.tax);
        EXPECT_DOUBLE_EQ(lineTotal, c.lineTotal);
        // Discounts of 0.004 and -2 are handed back unchanged but count as 0 here, while 0.01
        // already counts.
        EXPECT_DOUBLE_EQ(SubtractedInvoiceDiscount(discount), discount >= 0.01 ? discount : 0.0);
    }
}

TEST(FormatRatePercentTest, KeepsSixDecimalsWithoutTheZerosAfterTheSecond) {
    struct Case {
        double percent;
        const char* text;
    };
    // 8.5 is padded to two decimals, 8.875 keeps its third, and 8.8888888 is rounded at the sixth.
    const Case cases[] = {{8.875, "8.875"}, {8.25, "8.25"},          {8.5, "8.50"},      {7, "7.00"},
                          {0, "0.00"},      {8.8888888, "8.888889"}, {10.125, "10.125"}, {-2.5, "-2.50"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatRatePercent(c.percent).ToUtf8(), c.text) << c.percent;
    }
}

} // namespace
