// The stock level reports (below minimum, current inventory, stock value) over the report fixture on the
// record-file database and an SQLite file: the preview, its printout, the history sums of the current
// inventory, a table of variants of a product, the empty reports, and the registered names with the
// arguments their menu rows fill.
#include "reports/generators/StockLevelReports.h"

#include "reports/juxReportsRegistration.h"
#include "tests/reports/generators/ProductReportTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StockLevelReportsTest = ProductReportTest;

// The expected captions in column order. The empty-report test joins each list with "|" and
// compares it with the whole caption line as drawn, so a renamed, added or moved column has to be
// changed here too.
const std::vector<std::string> kBelowCaptions = {"SKU",         "Manufacturer SKU", "Item Name", "Current Level",
                                                 "Minimum Level", "Below Minimum"};
const std::vector<std::string> kCurrentCaptions = {"SKU",       "Manufacturer SKU", "Item Name", "Initial",
                                                  "Purchases", "Sales",            "Returns",   "Current"};
const std::vector<std::string> kValueCaptions = {"SKU",      "Manufacturer SKU", "Item Name",
                                                 "Quantity", "Unit Price",       "Amount"};

// The category is its number as text, and an empty string means no filter. The lambda captures a
// copy, because the runner is called later, when the temporary string a test passed in may be
// gone.
ReportRunner BelowMinimum(const juxString& category) {
    return [category](juxComponent* parent) { PrintInventoryBelowMinimumReport(parent, category); };
}
// An empty category or product leaves that filter out; with both given, the product decides the
// rows and the category only the title.
ReportRunner Current(const juxString& category, const juxString& product) {
    return [category, product](juxComponent* parent) { PrintCurrentInventoryReport(parent, category, product); };
}
ReportRunner Value(const juxString& category, const juxString& product) {
    return [category, product](juxComponent* parent) {
        PrintCurrentInventoryValueReport(parent, category, product);
    };
}

TEST_P(StockLevelReportsTest, BelowMinimumPrintedAndByCategory) {
    const ReportRun run = Run(BelowMinimum(u""), {"Print"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers, (std::vector<std::string>{"|Inventory below minimum level", "|"}));
    EXPECT_EQ(run.records,
              (std::vector<std::string>{"B2|M-B2|Chips|0|2.00|2.00", "A1|M-A1|Soda|3|5.00|2.00"}));
    EXPECT_TRUE(run.footers.empty());
    const int captions = LineWithCells(run.printed, {"SKU", "Manufacturer SKU", "Item Name"});
    ASSERT_GE(captions, 0);
    const int chips = LineWithCells(run.printed, {"B2", "M-B2", "Chips", "0", "2.00", "2.00"}, captions);
    const int soda = LineWithCells(run.printed, {"A1", "M-A1", "Soda", "3", "5.00", "2.00"}, captions);
    // Strictly greater positions check two things at once: the rows were found below the captions,
    // and Chips is printed above Soda as in the preview.
    EXPECT_GT(chips, captions);
    EXPECT_GT(soda, chips);
    EXPECT_EQ(LineHolding(run.printed, "Oil change"), -1);

    const ReportRun snacks = Run(BelowMinimum(u"10"));
    EXPECT_EQ(snacks.headers, (std::vector<std::string>{"|Inventory below minimum level By Category: Snacks", "|"}));
    EXPECT_EQ(snacks.records, run.records);

    // A category that does not exist: the title ends without a name and nothing is listed.
    const ReportRun unknown = Run(BelowMinimum(u"99"));
    ASSERT_TRUE(unknown.opened);
    EXPECT_EQ(unknown.headers, (std::vector<std::string>{"|Inventory below minimum level By Category:", "|"}));
    EXPECT_EQ(unknown.rowCount, 0);
    // "No Records" has to be the last line drawn, hence the index size - 1. The cast keeps the
    // comparison between signed numbers, as LineHolding can give -1.
    EXPECT_EQ(LineHolding(unknown.drawn, "No Records"), static_cast<int>(unknown.drawn.size()) - 1);
    EXPECT_TRUE(unknown.boxes.empty());
}

// The last column is the stored level and not a balance of the columns before it: Soda's 10 + 18 -
// 3 + 1 would give 26, while the report shows 3. Computing the level from the sums would break
// these rows.
TEST_P(StockLevelReportsTest, CurrentInventoryPrintedWithTheHistorySums) {
    const ReportRun run = Run(Current(u"", u""), {"Print"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers, (std::vector<std::string>{"|Current Inventory", "|"}));
    // Soda received 12 + 6, sold 2 + 1, returned 1; Chips sold 1 + 2 (the voided line does not count).
    EXPECT_EQ(run.records, (std::vector<std::string>{"B2|M-B2|Chips|4|0.00|3.00|0.00|0",
                                                     "A1|M-A1|Soda|10|18.00|3.00|1.00|3"}));
    EXPECT_TRUE(run.footers.empty());
    const int captions = LineWithCells(run.printed, {"SKU", "Manufacturer SKU", "Item Name", "Initial"});
    ASSERT_GE(captions, 0);
    const int chips = LineWithCells(run.printed, {"B2", "M-B2", "Chips", "4", "0.00", "3.00", "0.00", "0"}, captions);
    const int soda = LineWithCells(run.printed, {"A1", "M-A1", "Soda", "10", "18.00", "3.00", "1.00", "3"}, captions);
    EXPECT_GT(chips, captions);
    EXPECT_GT(soda, chips);
    EXPECT_EQ(LineHolding(run.printed, "Oil change"), -1);

    EXPECT_EQ(Run(Current(u"", u"1")).records, (std::vector<std::string>{"A1|M-A1|Soda|10|18.00|3.00|1.00|3"}));
    const ReportRun snacks = Run(Current(u"10", u""));
    EXPECT_EQ(snacks.headers, (std::vector<std::string>{"|Current Inventory By Category: Snacks", "|"}));
    EXPECT_EQ(snacks.records, run.records);
    // A product number wins over a category, and leaves the title as the category makes it.
    const ReportRun both = Run(Current(u"20", u"2"));
    EXPECT_EQ(both.headers, (std::vector<std::string>{"|Current Inventory By Category: Labor", "|"}));
    // Chips is in category 10, as the run for Snacks shows, so applying category 20 as well would
    // leave this list empty.
    EXPECT_EQ(both.records, (std::vector<std::string>{"B2|M-B2|Chips|4|0.00|3.00|0.00|0"}));
}

// Which history rows the three sums of the current inventory count, and how they are cut to whole units.
TEST_P(StockLevelReportsTest, CurrentInventorySumsOverTheHistoryTables) {
    using Rows = std::vector<std::pair<juxString, std::vector<ReportColumnValue>>>;
    // Builds one history row for OpenFixture to add. The shared product, quantity and date go in
    // front of the extra columns; more is taken by value, so the insertion changes only this copy.
    const auto row = [](const char16_t* table, const char16_t* item, const char16_t* quantity,
                        std::vector<ReportColumnValue> more = {}) {
        more.insert(more.begin(), {{u"identityitemno", item}, {u"quantity", quantity}, {u"sdate", kD2}});
        return std::pair<juxString, std::vector<ReportColumnValue>>{table, more};
    };
    // Gum gets an initial stock of 2.9, which the report shows as 2: the fraction is cut, where
    // rounding would give 3. The stored level 7 differs from it, so the two columns cannot be
    // mistaken for each other.
    const std::pair<juxString, std::vector<ReportColumnValue>> gum = {u"inventory",
                                                                       {{u"identityitemno", u"4"},
                                                                        {u"scancode", u"C3"},
                                                                        {u"manufacturercode", u"M-C3"},
                                                                        {u"itemdescription", u"Gum"},
                                                                        {u"actualinventory", u"7"},
                                                                        {u"initialinventory", u"2.9"},
                                                                        {u"isService", u"N"},
                                                                        {u"groupitem", u"N"}}};
    struct Case {
        const char* name;
        Rows rows;
        // The rows of products 1 (Soda) and 4 (Gum, added by every case, without history).
        std::string soda;
    };
    // In the first case received_inventory adds up to 20.5, is cut to 20, and the 5 from
    // store_purchases makes 25.00; the sales are 3 + 2 = 5.00. In the second case each added row
    // would raise one of the sums if it were counted, so the unchanged 18.00, 3.00 and 1.00 show
    // that none is.
    const Case cases[] = {
        {"rows that count: store purchases not booked to a department, store item sales; each table's sum "
         "cut to whole units (received 12 + 6 + 2.5)",
         {row(u"store_purchases", u"1", u"5", {{u"isDepartment", u"N"}}), row(u"store_item_sales", u"1", u"2"),
          row(u"received_inventory", u"1", u"2.5")},
         "A1|M-A1|Soda|10|25.00|5.00|1.00|3"},
        {"rows that do not count: department purchases, returned and voided invoice lines, inactive rows",
         {row(u"store_purchases", u"1", u"7", {{u"isDepartment", u"Y"}}),
          row(u"invoice_detail", u"1", u"4", {{u"itemStatus", u"R"}}),
          row(u"invoice_detail", u"1", u"4", {{u"itemStatus", u"V"}}),
          row(u"received_inventory", u"1", u"9", {{u"isActive", u"N"}}),
          row(u"returns", u"1", u"9", {{u"isActive", u"N"}}),
          row(u"invoice_detail", u"1", u"9", {{u"isActive", u"N"}})},
         "A1|M-A1|Soda|10|18.00|3.00|1.00|3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows{gum};
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
        // Each case needs a fixture opened anew with its own rows: the second expects purchases of
        // 18.00, not the 25.00 the first one reached.
        OpenFixture({{}, {}, rows});
        EXPECT_EQ(Run(Current(u"", u"1")).records, std::vector<std::string>{c.soda});
        // No receipts, sales or returns: zeros and the stored level, whatever the initial stock.
        EXPECT_EQ(Run(Current(u"", u"4")).records, std::vector<std::string>{"C3|M-C3|Gum|2|0.00|0.00|0.00|7"});
    }
}

// The amount is quantity times unit price: 3 * 2.00 = 6.00 for Soda, and 0 * 1.50 = 0.00 for
// Chips, which is listed although none is in stock. The title is the same as that of the current
// inventory report, so only the columns tell the two apart.
TEST_P(StockLevelReportsTest, ValuePrintedWithoutTotals) {
    const ReportRun run = Run(Value(u"", u""), {"Print"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers, (std::vector<std::string>{"|Current Inventory", "|"}));
    EXPECT_EQ(run.records,
              (std::vector<std::string>{"B2|M-B2|Chips|0|1.50|0.00", "A1|M-A1|Soda|3|2.00|6.00"}));
    EXPECT_TRUE(run.footers.empty());
    const int captions = LineWithCells(run.printed, kValueCaptions);
    ASSERT_GE(captions, 0);
    EXPECT_GT(LineWithCells(run.printed, {"A1", "M-A1", "Soda", "3", "2.00", "6.00"}, captions), captions);

    const ReportRun byProduct = Run(Value(u"", u"1"));
    EXPECT_EQ(byProduct.records, (std::vector<std::string>{"A1|M-A1|Soda|3|2.00|6.00"}));
    // A product number wins over a category; the title does not change for it.
    const ReportRun both = Run(Value(u"20", u"2"));
    EXPECT_EQ(both.headers, (std::vector<std::string>{"|Current Inventory By Category: Labor", "|"}));
    EXPECT_EQ(both.records, (std::vector<std::string>{"B2|M-B2|Chips|0|1.50|0.00"}));
}

TEST_P(StockLevelReportsTest, VariantsOfAProduct) {
    // An empty soda list leaves the product as the fixture has it. "-" is kept apart from ""
    // because "" is a check of its own: the row must be absent.
    struct Case {
        const char* name;
        std::vector<ReportColumnValue> soda;
        // Soda's row in the below-minimum report, "" when not listed.
        std::string below;
        // Soda's row in the value report, "" when not listed, "-" when not looked at.
        std::string value;
        // Soda's row in the current inventory report, the same way.
        std::string current = "-";
    };
    // An item is listed as below minimum only when its level is strictly less, so level 5 with
    // minimum 5 is left out. An empty minimum counts as 0: level -3 gives 0 - (-3) = 3.00, level 0
    // gives no row. For 2.9 under 3 the shortfall is a whole unit, 1.00 and not 0.10, while the
    // value uses the full 2.9 * 2.00 = 5.80. A price of 0.125 shows as 0.13, where rounding half
    // to even would give 0.12.
    const Case cases[] = {
        {"counted level empty: the calculated level", {}, "A1|M-A1|Soda|3|5.00|2.00", "A1|M-A1|Soda|3|2.00|6.00",
         "A1|M-A1|Soda|10|18.00|3.00|1.00|3"},
        {"counted 0 wins over calculated 10",
         {{u"actualinventory", u"0"}, {u"calculatedinventory", u"10"}},
         "A1|M-A1|Soda|0|5.00|5.00",
         "A1|M-A1|Soda|0|2.00|0.00",
         "A1|M-A1|Soda|10|18.00|3.00|1.00|0"},
        {"no minimum, level -3", {{u"minquantity", u""}, {u"actualinventory", u"-3"}}, "A1|M-A1|Soda|-3|0.00|3.00",
         "A1|M-A1|Soda|-3|2.00|-6.00"},
        {"no minimum, level 0", {{u"minquantity", u""}, {u"actualinventory", u"0"}}, "", "-"},
        {"level equal to the minimum", {{u"actualinventory", u"5"}}, "", "A1|M-A1|Soda|5|2.00|10.00"},
        {"level 2.9 under 3",
         {{u"actualinventory", u"2.9"}, {u"minquantity", u"3"}},
         "A1|M-A1|Soda|2.9|3.00|1.00",
         "A1|M-A1|Soda|2.9|2.00|5.80"},
        {"unit price 0.125 rounds half away", {{u"unitprice", u"0.125"}, {u"actualinventory", u"1"}},
         "A1|M-A1|Soda|1|5.00|4.00", "A1|M-A1|Soda|1|0.13|0.13"},
        {"package item", {{u"groupitem", u"Y"}}, "", "", ""},
        {"package item in lower case", {{u"groupitem", u"y"}}, "", "-"},
        {"package item with blanks", {{u"groupitem", u" Y "}}, "", "-"},
        {"a service", {{u"isService", u"Y"}}, "", ""},
        {"inactive", {{u"isActive", u"N"}}, "", ""},
    };
    const std::string chipsBelow = "B2|M-B2|Chips|0|2.00|2.00";
    const std::string chipsValue = "B2|M-B2|Chips|0|1.50|0.00";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle list changes columns of a row the fixture already has, here product 1 in
        // inventory; the last list would add new rows.
        OpenFixture({{}, {{u"inventory", u"1", c.soda}}, {}});
        // The whole list is compared, with the unchanged Chips row first. A case with an empty
        // text therefore fails if Soda shows up at all, and one with a text fails if Soda is
        // missing or stands before Chips.
        std::vector<std::string> below{chipsBelow};
        if (!c.below.empty()) {
            below.push_back(c.below);
        }
        EXPECT_EQ(Run(BelowMinimum(u"")).records, below);
        if (c.value != "-") {
            std::vector<std::string> value{chipsValue};
            if (!c.value.empty()) {
                value.push_back(c.value);
            }
            EXPECT_EQ(Run(Value(u"", u"")).records, value);
        }
        if (c.current != "-") {
            std::vector<std::string> current{"B2|M-B2|Chips|4|0.00|3.00|0.00|0"};
            if (!c.current.empty()) {
                current.push_back(c.current);
            }
            EXPECT_EQ(Run(Current(u"", u"")).records, current);
        }
    }
}

TEST_P(StockLevelReportsTest, NothingToListShowsHeadersCaptionsAndNoRecords) {
    // With products 1 and 2 inactive, nothing else in the fixture qualifies for these reports, so
    // the lists are empty although the rows still exist.
    OpenFixture({{},
                 {{u"inventory", u"1", {{u"isActive", u"N"}}}, {u"inventory", u"2", {{u"isActive", u"N"}}}},
                 {}});
    struct Case {
        const char* name;
        ReportRunner report;
        std::string title;
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"below minimum", BelowMinimum(u""), "Inventory below minimum level", kBelowCaptions},
        {"current inventory", Current(u"", u""), "Current Inventory", kCurrentCaptions},
        {"value", Value(u"", u""), "Current Inventory", kValueCaptions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRun run = Run(c.report, {"Print"});
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.headers, (std::vector<std::string>{"|" + c.title, "|"}));
        EXPECT_EQ(run.rowCount, 0);
        std::string captions;
        for (const std::string& caption : c.captions) {
            captions += (captions.empty() ? "" : "|") + caption;
        }
        // This compares the whole preview, exactly three lines. The title has no leading "|" here,
        // unlike in headers, where an empty cell stands before it.
        EXPECT_EQ(run.drawn, (std::vector<std::string>{c.title, captions, "No Records"}));
        EXPECT_TRUE(run.printed.empty()) << "no page of headings alone";
        EXPECT_EQ(run.boxes, (std::vector<std::string>{"Nothing to print: There is nothing to print."}));
    }
}

// Category, item and period are all filled, so the rows show which of them a report takes. Below
// minimum uses the category alone and lists both products in spite of item 1; the other two take
// their title from the category and their rows from the item. The dates narrow nothing.
TEST_P(StockLevelReportsTest, RegisteredNamesTakeTheirMenuArguments) {
    juxRegisterReportsEntries();
    juxReportArguments arguments;
    arguments.category = u"10";
    arguments.item = u"1";
    arguments.start = kD1;
    arguments.end = kD2;
    struct Case {
        const char16_t* name;
        std::vector<std::string> headers;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {u"PrintInventoryBelowMinimumReport",
         {"|Inventory below minimum level By Category: Snacks", "|"},
         {"B2|M-B2|Chips|0|2.00|2.00", "A1|M-A1|Soda|3|5.00|2.00"}},
        {u"PrintCurrentInventoryValueReport",
         {"|Current Inventory By Category: Snacks", "|"},
         {"A1|M-A1|Soda|3|2.00|6.00"}},
        {u"PrintCurrentInventoryReport",
         {"|Current Inventory By Category: Snacks", "|"},
         {"A1|M-A1|Soda|10|18.00|3.00|1.00|3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        bool found = false;
        // juxRunReport tells by its result whether it knows the name. A runner returns nothing, so
        // the result leaves the lambda through found, held by reference.
        const ReportRun run = Run([&](juxComponent* parent) { found = juxRunReport(c.name, parent, arguments); });
        EXPECT_TRUE(found);
        EXPECT_EQ(run.headers, c.headers);
        EXPECT_EQ(run.records, c.records);
    }
    // The same registration call brings in the two stock movement reports, so their names are
    // checked here as well. Each name is then registered again with an empty entry, so that the
    // real ones do not stay behind for later tests in the same process.
    for (const char16_t* name : {u"PrintInventoryBelowMinimumReport", u"PrintCurrentInventoryValueReport",
                                 u"PrintCurrentInventoryReport",
                                 u"PrintReceivedInventoryReport", u"PrintReturnedInventoryReport"}) {
        EXPECT_TRUE(juxIsReportRegistered(name));
        juxRegisterReport(name, {});
    }
}

// A TEST_P runs only when its suite is instantiated. This runs each test above once per backend,
// and ReportBackendName supplies the ending that tells the backends apart in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, StockLevelReportsTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
