// The summary report on paper: the dialog's Print on the report printer, set to the file printer, read
// back with pdftotext. What the grid shows is printed as it stands (today's report before any Show
// Report, the previous report after a refused range), the title heads every page, the hidden item
// number column prints nothing.
#include "station/reports/App_SummaryReport.h"

#include "tests/station/reports/SummaryReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using SummaryReportPrintTest = SummaryReportTest;

// The fixture day's report as printed, line by line; its items are 7101 "Muffin" and 7102 "Water" here,
// its department 9110, tax 9111, vendor 9107 and customer 9155: numbers that appear nowhere else on the
// page.
const std::vector<std::string> kPrintedDay = {
    "03/05/2024 - 03/05/2024",
    "Fuel Reconciliation",
    "Fuel Type Starting Purchases Sales Blended Sales Ending Actual Ending DIFF",
    "Plus 0 0",
    "Regular 4000 2000 550 5450 5445 -5",
    "Super 0 0 0 0 0 0",
    "Diesel 0 0",
    "4000.00 2000.00 550.00 0.00 5450.00 5445.00 -5.00",
    "Fuel Sales and Purchases",
    "Fuel Type Sales (L$) Purchases (L$) Net Revenue (L$)",
    "Regular 1928.85 5700.00 -3771.15",
    "Plus 0.00 0.00 0.00",
    "Super 0.00 0.00 0.00",
    "Diesel 0.00 0.00 0.00",
    "1928.85 5700.00 -3771.15",
    "Items Sales/Purchases",
    "Item Purchase Quantity Purchase Amount Sales Quantity Sales Amount Adjustments",
    "Muffin 10 9.00 3 4.50",
    "Water 0 0.00 0 0.00 -2.00",
    "9.00 4.50",
    "Department Sales/Purchases",
    "Department Purchases $ Sales $ Net $",
    "Grocery 30.00 40.00 10.00",
    "30.00 40.00 10.00",
    "Sales Tax",
    "Tax Name Amount",
    "State Tax 0.36",
    "0.36",
    "Paidouts",
    "Name Description Amount",
    "Ice Co Ice 25.00",
    "25.00",
    "Assets",
    "Item Amount",
    "Cash 1500.00",
    "Credit Cards 545.50",
    "2045.50",
    "Customer History",
    "Customer Charges Payments Refunds Credits",
    "Smith 60.00 100.00",
    "60.00 100.00 0.00 0.00",
};

// Gives the hidden keys of the fixture day numbers that no printed figure contains, for the tests
// that search the page for them. The search looks inside words, so the old department number 10
// would be found in 10.00 and the customer number 55 in 550.00. SetUp renumbers each key together
// with the rows that refer to it, so the report keeps its names and amounts.
class SummaryReportOnPaperTest : public SummaryReportPrintTest {
  protected:
    void SetUp() override {
        SummaryReportPrintTest::SetUp();
        // A fatal failure or a skip in the base SetUp ends only that call, so it is checked here
        // before rows are written to a database that may not be open.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The fixture's two items under numbers of their own.
        AddRow(u"inventory", {{u"identityitemno", u"7101"},
                              {u"scancode", u"7101"},
                              {u"itemdescription", u"Muffin"},
                              {u"isActive", u"Y"}});
        AddRow(u"inventory", {{u"identityitemno", u"7102"},
                              {u"scancode", u"7102"},
                              {u"itemdescription", u"Water"},
                              {u"isActive", u"Y"}});
        // No filter is given, so these three change the whole table: the sales and purchases all
        // become Muffin's and the adjustments Water's, which gives the two item lines of the
        // expected page.
        UpdateRows(u"store_item_sales", {{u"identityitemno", u"7101"}});
        UpdateRows(u"store_purchases", {{u"identityitemno", u"7101"}});
        UpdateRows(u"price_adjustments", {{u"identityitemno", u"7102"}});
        // The other hidden keys under numbers of their own; the department's purchases and sales follow.
        UpdateRows(u"department", {{u"identitydeptno", u"9110"}}, {u"identitydeptno", u"10"});
        // The purchases and sales must move along with the department, or the Grocery line would
        // lose its 30.00 and 40.00.
        UpdateRows(u"store_purchases", {{u"identitydeptno", u"9110"}}, {u"identitydeptno", u"10"});
        UpdateRows(u"store_department_sales", {{u"identitydeptno", u"9110"}}, {u"identitydeptno", u"10"});
        UpdateRows(u"taxcodes", {{u"identitysalestaxno", u"9111"}}, {u"identitysalestaxno", u"1"});
        // The item sales name their tax by number, so they follow the renumbered tax code; the
        // State Tax line depends on the match.
        UpdateRows(u"store_item_sales", {{u"identitytaxno", u"9111"}});
        UpdateRows(u"suppliers", {{u"identitysupplierno", u"9107"}}, {u"identitysupplierno", u"7"});
        UpdateRows(u"paidouts", {{u"identityvendorno", u"9107"}});
        // The same goes for the customer: the payments and other charges follow, so that Smith
        // keeps his 60.00 and 100.00.
        UpdateRows(u"customers", {{u"identitycustomerno", u"9155"}}, {u"identitycustomerno", u"55"});
        UpdateRows(u"payments", {{u"identitycustomerno", u"9155"}});
        UpdateRows(u"customer_other_charges", {{u"identitycustomerno", u"9155"}});
    }
};

// Only Print is pressed, so the page can hold nothing but the report the dialog filled in as it
// opened. The printer and the platform are declared before the report and so outlive it.
TEST_P(SummaryReportOnPaperTest, PrintBeforeShowReportPrintsTodaysReport) {
    FilePrinterScope printer;
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    App_SummaryReport report;
    RunDialogOverFrame(p, report, [&] { p.Then([&] { ClickButton(p, report, u"Print"); }); });
    EXPECT_TRUE(scope.BoxLines().empty());

    const PdfReadBack pdf = printer.Document();
    ASSERT_TRUE(pdf.ok);
    const auto pages = FilePrinterScope::PageLines(pdf);
    // With a single page, comparing its lines covers the whole document.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], kPrintedDay);
    for (const PdfWord& word : pdf.words) {
        // Searched as a part of each word, so a key that ran into a neighbouring text would be
        // found too.
        for (const char* key : {"7101", "7102", "9110", "9111", "9107", "9155"}) {
            EXPECT_EQ(word.text.find(key), std::string::npos) << "the hidden key " << key << " printed";
        }
    }
}

TEST_P(SummaryReportOnPaperTest, AfterARefusedRangeThePreviousReportStillPrints) {
    FilePrinterScope printer;
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    App_SummaryReport report;
    RunDialogOverFrame(p, report, [&] {
        p.Then([&] {
            // The start stays on the 5th, so an end on the 4th makes the range invalid.
            ClickDay(p, report, report.GetEndCalendar(), 4);
            ClickButton(p, report, u"Show Report");
            ClickButton(p, report, u"Print");
        });
    });
    // Exactly one box: the refusal comes from Show Report, and the Print after it goes through
    // without a message.
    EXPECT_EQ(scope.BoxLines(),
              (std::vector<std::string>{"Invalid date range selected: End date must be >= Start date"}));
    const PdfReadBack pdf = printer.Document();
    ASSERT_TRUE(pdf.ok);
    const auto pages = FilePrinterScope::PageLines(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], kPrintedDay);
}

// Calls the report's methods directly, without running the dialog. PrintReport prints what the
// grid holds, so ShowReport comes first.
TEST_P(SummaryReportPrintTest, ALongReportRepeatsTheTitleOnEveryPage) {
    // Adds 40 asset types, numbered 3 to 42 after the fixture's two. They have no amounts, so each
    // prints 0.00 and the total stays 2045.50.
    for (int type = 3; type <= 42; ++type) {
        AddRow(u"assettypes", {{u"identityassetno", juxString::FromInt(type)},
                               {u"assettype", u"Drawer " + juxString::FromInt(type)},
                               {u"isActive", u"Y"}});
    }
    FilePrinterScope printer;
    App_SummaryReport report;
    report.ShowReport();
    report.PrintReport();

    const PdfReadBack pdf = printer.Document();
    ASSERT_TRUE(pdf.ok);
    const auto pages = FilePrinterScope::PageLines(pdf);
    // Only more than one page is required, as the exact number depends on how many lines fit on a
    // page.
    ASSERT_GE(pages.size(), 2u);
    std::vector<std::string> printed;
    for (const std::vector<std::string>& page : pages) {
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page[0], "03/05/2024 - 03/05/2024");
        // The title is dropped from each page, so the rest joins into one run of lines and a page
        // break inside the assets does not shift the positions checked below.
        printed.insert(printed.end(), page.begin() + 1, page.end());
    }
    // Every asset row once, in order, across the pages; the totals line last.
    std::vector<std::string> assets;
    // The section ends where the next heading begins. If the Assets heading were absent, the list
    // would stay empty and the size check would fail.
    const auto end = std::find(printed.begin(), printed.end(), "Customer History");
    for (auto line = std::find(printed.begin(), end, "Assets"); line != end; ++line) {
        assets.push_back(*line);
    }
    // Two heading lines, 42 asset rows and one totals line make 45, at 0 to 44. The row of type n
    // is at n + 1: Drawer 3 at 4, Drawer 42 at 43. A row lost or printed twice at a page break
    // would change the size.
    ASSERT_EQ(assets.size(), 2u + 42u + 1u);
    EXPECT_EQ(assets[2], "Cash 1500.00");
    EXPECT_EQ(assets[4], "Drawer 3 0.00");
    EXPECT_EQ(assets[43], "Drawer 42 0.00");
    EXPECT_EQ(assets[44], "2045.50");
}

INSTANTIATE_TEST_SUITE_P(Backends, SummaryReportOnPaperTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);
// The alias makes a suite name of its own for the long report, which runs on the plain fixture day
// without the renumbered keys.
INSTANTIATE_TEST_SUITE_P(Backends, SummaryReportPrintTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

} // namespace
