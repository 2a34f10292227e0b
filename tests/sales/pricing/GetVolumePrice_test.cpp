// The quantity price lookup over the sale fixture's volumediscount table, one table of cases: which row
// a quantity earns, the rows that never apply, and a table that cannot be read.
#include "sales/pricing/GetVolumePrice.h"

#include "tests/sales/pricing/ProductRowsFixture.h"

#include <string>
#include <vector>

namespace {

// Prices and quantities are kept as texts, so a case can store one that is empty or negative. The
// active flag comes last with a default, so that a case names it just where the row is inactive.
struct StoredPrice {
    const char16_t* fromQuantity;
    const char16_t* unitPrice;
    const char16_t* wholesalePrice;
    const char16_t* active = u"Y";
};

// The two prices are the expected answers; the lookup's return value is 1 for every case and so
// has no field here.
struct LookupCase {
    const char* name;
    std::vector<StoredPrice> rows;
    int quantity;
    double unitPrice;
    double wholesalePrice;
};

// With these steps 9 earns 12.00, 10 earns 11.00 and 75 earns 9.75: a step starts at its own
// quantity and runs up to the next one.
const std::vector<StoredPrice> kThreeSteps = {
    {u"1", u"12.00", u"10.00"}, {u"10", u"11.00", u"9.50"}, {u"50", u"9.75", u"8.25"}};

// An expected 0.0 means that no row gave the price. In the inactive case the quantity 7 reaches
// the step from 5, yet the answer stays 12.00 from the step at 1.
const LookupCase kCases[] = {
    {"BelowTheSecondStepTheFirstApplies", kThreeSteps, 9, 12.00, 10.00},
    {"AtAStepThatStepApplies", kThreeSteps, 10, 11.00, 9.50},
    {"AboveTheLastStepTheLastApplies", kThreeSteps, 75, 9.75, 8.25},
    {"TheStepsNeedNoOrder",
     {{u"50", u"9.75", u"8.25"}, {u"1", u"12.00", u"10.00"}, {u"10", u"11.00", u"9.50"}},
     49,
     11.00,
     9.50},
    {"OfTwoRowsFromTheSameQuantityTheFirstReadWins",
     {{u"10", u"11.00", u"9.50"}, {u"10", u"10.00", u"8.00"}},
     12,
     11.00,
     9.50},
    {"BelowEveryStepNoPrice", {{u"5", u"11.00", u"9.50"}}, 3, 0.0, 0.0},
    {"ANegativeQuantityGetsNoPrice", {{u"0", u"11.00", u"9.50"}, {u"1", u"10.00", u"8.00"}}, -1, 0.0, 0.0},
    {"ARowFromZeroAppliesToNothingSold", {{u"0", u"11.00", u"9.50"}}, 0, 11.00, 9.50},
    {"ANegativeStepNeverApplies", {{u"-2", u"11.00", u"9.50"}}, 4, 0.0, 0.0},
    {"AnEmptyWholesalePriceIsZeroBesideTheRegularPrice", {{u"1", u"11.00", u""}}, 2, 11.00, 0.0},
    {"AnInactiveRowIsNotRead", {{u"1", u"12.00", u"10.00"}, {u"5", u"1.00", u"1.00", u"N"}}, 7, 12.00, 10.00},
};

class GetVolumePriceTest : public ProductRowsTest {};

TEST_P(GetVolumePriceTest, TheGreatestStepNotAboveTheQuantityGivesBothPrices) {
    for (const LookupCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        // The cases share one database, so without this the rows of the fixture and of earlier
        // cases would join the lookup.
        ClearTable(u"volumediscount");
        // Another product's step that every quantity would reach.
        AddRow(u"volumediscount", {{u"identityitemno", u"102"},
                                   {u"fromqty", u"0"},
                                   {u"unitprice", u"0.50"},
                                   {u"wholesaleprice", u"0.40"},
                                   {u"isActive", u"Y"}});
        // The order of adding matters for equal steps: with two rows from 10, the quantity 12 must
        // get 11.00 from the row added first.
        for (const StoredPrice& row : entry.rows) {
            AddRow(u"volumediscount", {{u"identityitemno", u"101"},
                                       {u"fromqty", row.fromQuantity},
                                       {u"unitprice", row.unitPrice},
                                       {u"wholesaleprice", row.wholesalePrice},
                                       {u"isActive", row.active}});
        }
        // No case expects -1, so a lookup that leaves its outputs untouched fails even where 0.0
        // is expected.
        double unitPrice = -1;
        double wholesalePrice = -1;
        EXPECT_EQ(GetVolumePrice(u"101", entry.quantity, unitPrice, wholesalePrice), 1);
        EXPECT_DOUBLE_EQ(unitPrice, entry.unitPrice);
        EXPECT_DOUBLE_EQ(wholesalePrice, entry.wholesalePrice);
    }
}

TEST_P(GetVolumePriceTest, ATableThatCannotBeOpenedGivesNoPriceAndStillAnswers1) {
    // The failure stays set until it is cleared below; the second lookup then shows that the zeros
    // came from the failed open and not from missing rows.
    Counting().failOpenTable = u"volumediscount";
    double unitPrice = -1;
    double wholesalePrice = -1;
    EXPECT_EQ(GetVolumePrice(u"102", 5, unitPrice, wholesalePrice), 1);
    EXPECT_EQ(unitPrice, 0.0);
    EXPECT_EQ(wholesalePrice, 0.0);
    Counting().failOpenTable = juxString();
    EXPECT_EQ(GetVolumePrice(u"102", 5, unitPrice, wholesalePrice), 1);
    EXPECT_DOUBLE_EQ(unitPrice, 1.79) << "the fixture's step from 3";
    EXPECT_DOUBLE_EQ(wholesalePrice, 1.40);
}

INSTANTIATE_TEST_SUITE_P(Backends, GetVolumePriceTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace
