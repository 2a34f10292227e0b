// The product cost by vendor report over the report fixture on the record-file database and an SQLite
// file: one row per active vendor with its lowest price, 999999.00 for a vendor who never supplied the
// product, the totals line over all of them, and the product name from the inventory module's loader.
#include "reports/generators/ProductCostByVendorReport.h"

#include "reports/juxReportsRegistration.h"
#include "tests/reports/generators/ProductReportTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ProductCostByVendorTest = ProductReportTest;

// The product is captured by value, because the runner is called after the string built for this
// call may be gone.
ReportRunner CostByVendor(const juxString& product) {
    return [product](juxComponent* parent) { PrintProductCostByVendorReport(parent, product); };
}

// Code and description are Soda's whatever item is given. A receipt for item 77 therefore still
// says "Soda", and the blank product name in that case shows that the title is not taken from
// receipts.
std::pair<juxString, std::vector<ReportColumnValue>> Receipt(const char16_t* vendor, const char16_t* item,
                                                             const char16_t* price,
                                                             const char16_t* active = u"Y") {
    return {u"received_inventory",
            {{u"identitysupplierno", vendor},
             {u"identityitemno", item},
             {u"scancode", u"A1"},
             {u"itemdescription", u"Soda"},
             {u"quantity", u"1"},
             {u"unitprice", price},
             {u"sdate", kD2},
             {u"isActive", active}}};
}

TEST_P(ProductCostByVendorTest, EveryVendorWithItsCostAndTheTotal) {
    const ReportRun run = Run(CostByVendor(u"1"), {"Print"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers,
              (std::vector<std::string>{"|Product Cost by Vendor", "|", "|Product Name: Soda"}));
    EXPECT_EQ(run.records, (std::vector<std::string>{"3|Fizz Dist|0.90", "4|Crunch Inc|999999.00"}));
    const int captions = LineWithCells(run.printed, {"Vendor#", "Vendor Name", "Cost"});
    // Fatal, because the searches for the vendors start from this line.
    ASSERT_GE(captions, 0);
    EXPECT_GT(LineWithCells(run.printed, {"3", "Fizz Dist", "0.90"}, captions), captions);
    EXPECT_GT(LineWithCells(run.printed, {"4", "Crunch Inc", "999999.00"}, captions), captions);
    EXPECT_GE(LineHolding(run.printed, "999999.90"), 0);
    EXPECT_TRUE(run.boxes.empty());
}

TEST_P(ProductCostByVendorTest, CostFoundPerVendor) {
    struct Case {
        const char* name;
        ReportFixtureOptions options;
        const char16_t* product;
        std::vector<std::string> headers;
        std::vector<std::string> records;
    };
    // Vendor 3 keeps the fixture's price of 0.90 for product 1 while vendor 4 varies. Of 4.10 and
    // 3.95 the lower is shown; an inactive receipt at 0.10 is ignored although it is lower still.
    // Product 77 has no name, yet its receipt gives vendor 3 a cost of 1.25, so costs are found by
    // number without the product having to exist. Without the vendors' table there are no rows,
    // but the name is still loaded.
    const Case cases[] = {
        {"the lowest of two prices",
         {{}, {}, {Receipt(u"4", u"1", u"4.10"), Receipt(u"4", u"1", u"3.95")}},
         u"1",
         {"|Product Cost by Vendor", "|", "|Product Name: Soda"},
         {"3|Fizz Dist|0.90", "4|Crunch Inc|3.95"}},
        {"an inactive receipt does not count",
         {{}, {}, {Receipt(u"4", u"1", u"0.10", u"N")}},
         u"1",
         {"|Product Cost by Vendor", "|", "|Product Name: Soda"},
         {"3|Fizz Dist|0.90", "4|Crunch Inc|999999.00"}},
        {"an inactive vendor is absent",
         {{}, {{u"suppliers", u"4", {{u"isActive", u"N"}}}}, {}},
         u"1",
         {"|Product Cost by Vendor", "|", "|Product Name: Soda"},
         {"3|Fizz Dist|0.90"}},
        {"a number of no active product",
         {{}, {}, {Receipt(u"3", u"77", u"1.25")}},
         u"77",
         {"|Product Cost by Vendor", "|", "|Product Name:"},
         {"3|Fizz Dist|1.25", "4|Crunch Inc|999999.00"}},
        {"no vendors' table", {{u"suppliers"}, {}, {}}, u"1",
         {"|Product Cost by Vendor", "|", "|Product Name: Soda"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture(c.options);
        const ReportRun run = Run(CostByVendor(c.product));
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.headers, c.headers);
        EXPECT_EQ(run.records, c.records);
        if (c.records.empty()) {
            // An empty report must end on this notice, so it has to be the last line drawn.
            EXPECT_EQ(LineHolding(run.drawn, "No Records"), static_cast<int>(run.drawn.size()) - 1);
        }
    }
}

// The answer is 1 whether or not a price was found, so a caller can tell the two apart only by the
// cost, which is 999999.0 when there is none. Empty numbers are treated the same way.
TEST_P(ProductCostByVendorTest, GetProductCostByVendorAlwaysAnswersOne) {
    struct Case {
        const char16_t* product;
        const char16_t* vendor;
        double cost;
    };
    const Case cases[] = {{u"1", u"3", 0.90}, {u"1", u"4", 999999.0}, {u"2", u"3", 999999.0}, {u"", u"", 999999.0}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a call that left the cost unset would fail.
        double cost = -1;
        EXPECT_EQ(GetProductCostByVendor(c.product, c.vendor, cost), 1);
        EXPECT_DOUBLE_EQ(cost, c.cost);
    }
}

TEST_P(ProductCostByVendorTest, RegisteredNameTakesTheItem) {
    juxRegisterReportsEntries();
    juxReportArguments arguments;
    arguments.item = u"1";
    // A category is passed along with the item, and the rows must still be those of product 1.
    arguments.category = u"20";
    const ReportRun run =
        Run([&](juxComponent* parent) { juxRunReport(u"PrintProductCostByVendorReport", parent, arguments); });
    EXPECT_EQ(run.records, (std::vector<std::string>{"3|Fizz Dist|0.90", "4|Crunch Inc|999999.00"}));
    // Puts an empty function under the name again, so that the entry does not carry over into
    // later tests.
    juxRegisterReport(u"PrintProductCostByVendorReport", {});
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductCostByVendorTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
