// Tests of the grouped totals of record-file recordsets: the reading of a value as a decimal with two
// places, and the totals per group.
#include "db/juxDbGroupTotals.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(juxDbGroupTotalsTest, ValuesReadAsTwoPlaceDecimals) {
    struct Case {
        const char16_t* text;
        bool numeric;
        int64_t hundredths;
    };
    const std::vector<Case> cases = {
        {u"12", true, 1200},
        {u"12.5", true, 1250},
        {u"-0.75", true, -75},
        {u"+3.", true, 300},
        {u".5", true, 50},
        {u"1.005", true, 101},
        {u"-1.005", true, -101},
        {u"2.994", true, 299},
        {u"9999999999999999.99", true, 999999999999999999},
        {u"", false, 0},
        {u"abc", false, 0},
        {u"12abc", false, 0},
        {u"1.2.3", false, 0},
        {u"-", false, 0},
        {u".", false, 0},
        {u"12 ", false, 0},
        {u"12345678901234567", false, 0},
    };
    for (const Case& c : cases) {
        int64_t hundredths = -1;
        EXPECT_EQ(juxDbGroupTotals::ParseHundredths(c.text, hundredths), c.numeric) << WideToUtf8(c.text);
        EXPECT_EQ(hundredths, c.hundredths) << WideToUtf8(c.text);
    }
    EXPECT_EQ(juxDbGroupTotals::FormatHundredths(-5), u"-0.05");
    EXPECT_EQ(juxDbGroupTotals::FormatHundredths(123456), u"1234.56");
    EXPECT_EQ(juxDbGroupTotals::FormatHundredths(0), u"0.00");
}

TEST(juxDbGroupTotalsTest, GroupsIgnoreCaseAndComeInOrderOfTheirValues) {
    using Function = juxDbGroupTotals::Function;
    // Columns: 0 dept, 1 amount; a group column and an aggregate column the table lacks.
    juxDbGroupTotals totals(
        {0, -1}, {{Function::Sum, 1}, {Function::Average, 1}, {Function::Count, 1}, {Function::Sum, -1}});
    totals.Add({u"shop", u"1"});
    totals.Add({u"Fuel", u"2.50"});
    totals.Add({u"SHOP", u"x"});
    totals.Add({u"Shop", u"-0.01"});
    const std::vector<std::vector<juxString>> rows = totals.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<juxString>{u"Fuel", u"", u"2.50", u"2.50", u"1", u"0.00"}));
    // Shown as the row added last; the average of 1, 0 and -0.01 rounds half away from zero.
    EXPECT_EQ(rows[1], (std::vector<juxString>{u"Shop", u"", u"0.99", u"0.33", u"3", u"0.00"}));

    juxDbGroupTotals none({}, {{Function::Sum, 0}, {Function::Count, 0}});
    EXPECT_EQ(none.Rows(), (std::vector<std::vector<juxString>>{{u"", u"0"}}));
    juxDbGroupTotals grouped({0}, {{Function::Sum, 0}});
    EXPECT_TRUE(grouped.Rows().empty());
}

} // namespace
