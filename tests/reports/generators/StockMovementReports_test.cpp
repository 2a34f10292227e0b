// The received and returned stock reports over the report fixture on the record-file database and an
// SQLite file: the period's rows latest first, its first and last day included, on screen, on paper and
// in the export; inactive rows and rows outside the period left out; the empty reports.
#include "reports/generators/StockMovementReports.h"

#include "core/juxRegisteredServices.h"
#include "reports/juxReportsRegistration.h"
#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using StockMovementReportsTest = ReportTest;

// Both dates are text such as 20240306, and both days belong to the period. The lambda keeps
// copies, since the case table calls it after the arguments are gone.
ReportRunner Received(const juxString& start, const juxString& end) {
    return [start, end](juxComponent* parent) { PrintReceivedInventoryReport(parent, start, end); };
}
ReportRunner Returned(const juxString& start, const juxString& end) {
    return [start, end](juxComponent* parent) { PrintReturnedInventoryReport(parent, start, end); };
}

TEST_P(StockMovementReportsTest, ReceivedLatestFirstPrintedAndExported) {
    const ReportRun run = Run(Received(kD1, kD2), {"Print", "Export to Excel"});
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(run.headers, (std::vector<std::string>{"|Received Inventory", "|"}));
    EXPECT_EQ(run.records, (std::vector<std::string>{"03/06/2024|3|A1|M-A1|Soda|6.00|0.90",
                                                     "03/05/2024|3|A1|M-A1|Soda|12.00|0.95"}));
    EXPECT_TRUE(run.footers.empty());
    const int captions = LineWithCells(run.printed, {"Date", "Vendor#", "SKU", "Manufacturer SKU", "Item Name"});
    ASSERT_GE(captions, 0);
    const int later = LineWithCells(run.printed, {"03/06/2024", "3", "A1", "M-A1", "Soda", "6.00", "0.90"});
    const int earlier = LineWithCells(run.printed, {"03/05/2024", "3", "A1", "M-A1", "Soda", "12.00", "0.95"});
    // The printout has to keep the order of the preview: captions, then the row of 03/06, then the
    // row of 03/05.
    EXPECT_GT(later, captions);
    EXPECT_GT(earlier, later);
    // The export holds the display dates; the price caption keeps its line break (one cell over two lines).
    EXPECT_EQ(run.workbook,
              (std::vector<std::string>{"3 7", "tDate|tVendor#|tSKU|tManufacturer SKU|tItem Name|tQuantity|tUnit",
                                        "Price", "t03/06/2024|t3|tA1|tM-A1|tSoda|n6.0|n0.9",
                                        "t03/05/2024|t3|tA1|tM-A1|tSoda|n12.0|n0.95"}));
}

TEST_P(StockMovementReportsTest, PeriodsAndRowsOfBothReports) {
    struct Case {
        const char* name;
        ReportRunner report;
        std::vector<std::string> records;
    };
    // A period that starts and ends on the same day still finds that day's row, so both bounds are
    // inclusive. The period ending 20240304 stops one day short of the first receipt. The only
    // return lies on kD1, so asking for kD2 alone finds nothing. Returned rows have six cells,
    // without a manufacturer SKU, and show the customer number where received rows show the
    // vendor.
    const Case cases[] = {
        {"received, one day", Received(kD1, kD1), {"03/05/2024|3|A1|M-A1|Soda|12.00|0.95"}},
        {"received, the later day", Received(kD2, kD2), {"03/06/2024|3|A1|M-A1|Soda|6.00|0.90"}},
        {"received, before the rows", Received(u"20240101", u"20240304"), {}},
        {"returned", Returned(kD1, kD2), {"03/05/2024|42|A1|Soda|1.00|2.00"}},
        {"returned, the end day only", Returned(kD2, kD2), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRun run = Run(c.report);
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.records, c.records);
        if (c.records.empty()) {
            EXPECT_EQ(run.rowCount, 0);
            EXPECT_EQ(LineHolding(run.drawn, "No Records"), static_cast<int>(run.drawn.size()) - 1);
        }
        EXPECT_TRUE(run.boxes.empty());
    }
}

TEST_P(StockMovementReportsTest, InactiveRowsAndNeighbouringDaysLeftOut) {
    // The quantity differs from row to row, so a row that slips into the report can be recognised
    // by it.
    const auto received = [](const char16_t* date, const char16_t* quantity, const char16_t* active) {
        return std::pair<juxString, std::vector<ReportColumnValue>>{
            u"received_inventory",
            {{u"identitysupplierno", u"4"},
             {u"identityitemno", u"2"},
             {u"scancode", u"B2"},
             {u"partnumber", u"M-B2"},
             {u"itemdescription", u"Chips"},
             {u"quantity", quantity},
             {u"unitprice", u"0.50"},
             {u"sdate", date},
             {u"isActive", active}}};
    };
    // Here the customer number tells the rows apart, as the quantity is 2 in each of them.
    const auto returned = [](const char16_t* date, const char16_t* customer, const char16_t* active) {
        return std::pair<juxString, std::vector<ReportColumnValue>>{u"returns",
                                                                    {{u"identitycustomerno", customer},
                                                                     {u"scancode", u"B2"},
                                                                     {u"itemdescription", u"Chips"},
                                                                     {u"quantity", u"2"},
                                                                     {u"unitprice", u"1.50"},
                                                                     {u"sdate", date},
                                                                     {u"isActive", active}}};
    };
    // The period runs from 20240305 to 20240306. Receipts 7 and 8 lie one day before and one day
    // after it, and 9 is inside but inactive, which leaves 5. Of the returns, 50 is a day early
    // and 51 inactive, which leaves 52.
    OpenFixture({{},
                 {},
                 {received(u"20240304", u"7", u"Y"), received(u"20240307", u"8", u"Y"),
                  received(u"20240306", u"9", u"N"), received(u"20240306", u"5", u"Y"),
                  returned(u"20240304", u"50", u"Y"), returned(u"20240306", u"51", u"N"),
                  returned(u"20240306", u"52", u"Y")}});
    const ReportRun in = Run(Received(kD1, kD2));
    // Three rows are the two receipts of the fixture and the added 5. The ASSERT has to stop the
    // test on another count, because the next lines index the records directly.
    ASSERT_EQ(in.records.size(), 3u);
    EXPECT_EQ(in.records[2], "03/05/2024|3|A1|M-A1|Soda|12.00|0.95");
    // The two rows of the later day, in whichever order the database holds them.
    const std::string chips = "03/06/2024|4|B2|M-B2|Chips|5.00|0.50";
    EXPECT_TRUE(in.records[0] == chips || in.records[1] == chips) << in.records[0] << " / " << in.records[1];

    // The returns have one row per day in this period, so their order is fully settled and the
    // whole list can be compared.
    const ReportRun back = Run(Returned(kD1, kD2));
    EXPECT_EQ(back.records,
              (std::vector<std::string>{"03/06/2024|52|B2|Chips|2.00|1.50", "03/05/2024|42|A1|Soda|1.00|2.00"}));
}

TEST_P(StockMovementReportsTest, RegisteredNamesTakeTheirPeriod) {
    juxRegisterReportsEntries();
    // Category and item are filled although these reports take only a period. Item 2 is Chips, yet
    // the Soda rows are expected, so a report that began to filter by item would fail here.
    juxReportArguments arguments;
    arguments.start = kD1;
    arguments.end = kD1;
    arguments.category = u"10";
    arguments.item = u"2";
    const ReportRun in =
        Run([&](juxComponent* parent) { juxRunReport(u"PrintReceivedInventoryReport", parent, arguments); });
    EXPECT_EQ(in.records, (std::vector<std::string>{"03/05/2024|3|A1|M-A1|Soda|12.00|0.95"}));
    // The runners hold arguments by reference, so the second run sees the new end day. The first
    // period was kD1 alone, which leaves out the receipt of 03/06.
    arguments.end = kD2;
    const ReportRun back =
        Run([&](juxComponent* parent) { juxRunReport(u"PrintReturnedInventoryReport", parent, arguments); });
    EXPECT_EQ(back.headers, (std::vector<std::string>{"|Returned Inventory", "|"}));
    EXPECT_EQ(back.records, (std::vector<std::string>{"03/05/2024|42|A1|Soda|1.00|2.00"}));
    for (const char16_t* name : {u"PrintInventoryBelowMinimumReport", u"PrintCurrentInventoryValueReport",
                                 u"PrintReceivedInventoryReport", u"PrintReturnedInventoryReport"}) {
        juxRegisterReport(name, {});
    }
}

// Runs every test of this suite once for each backend; without it the TEST_P bodies would be
// compiled but not run.
INSTANTIATE_TEST_SUITE_P(Backends, StockMovementReportsTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
