// The summary report's sections over the station day with the rows each case
// adds: tables of cases, each checking the section's rows and totals as the grid holds them after Show
// Report. The report is built without a window; its range is today, the clock's day unless a case
// moves the clock.
#include "station/reports/App_SummaryReport.h"

#include "tests/station/reports/SummaryReportFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using SummarySectionsTest = SummaryReportTest;

// A case's expected rows and totals are the cells of a grid line joined by bars, compared as text.
// An empty cell is therefore not the same as 0.00, and the format counts too: 7.5 and 7.50 are
// different results.
struct SectionCase {
    const char* name;
    // Rows added or changed before the report is built.
    std::function<void(SummaryReportTest&)> arrange;
    // Caption of the section that GroupRows and GroupTotals look up in the grid. The rows are
    // compared as an ordered list, so a case fixes their order as well as their content.
    const char* group;
    std::vector<std::string> rows;
    // Columns that have no total stay as empty cells. In the paidouts, "|||25.00" leaves number,
    // name and description empty and fills the amount alone.
    std::string totals;
};

// The table-driven tests have a fixture class of their own, which holds RunCases and lets them run
// over a different list of back-ends than the tests written directly on the base fixture.
class SummarySectionsCasesTest : public SummarySectionsTest {
  protected:
    // Each case on a fresh station day: the report built once, the group compared.
    void RunCases(const std::vector<SectionCase>& cases) {
        for (const SectionCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Closing and reopening drops the rows of the case before, so cases can reuse the same
            // item or customer numbers. The clock has to be back on the fixture's day as well: the
            // case after BlendedDay expects the March figures again.
            Close();
            std::string why;
            bool serverMissing = false;
            ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
            c.arrange(*this);
            // An ASSERT inside arrange leaves only that function, not this loop. Without this
            // check the report would be compared over a half-prepared day; with it the remaining
            // cases of the table are not run either.
            ASSERT_FALSE(HasFatalFailure());
            // Constructed after arrange, so that a clock moved by the case decides the range and
            // changed setup rows are in place before anything is read.
            App_SummaryReport report;
            report.ShowReport();
            EXPECT_EQ(GroupRows(report.GetGrid(), c.group), c.rows);
            EXPECT_EQ(GroupTotals(report.GetGrid(), c.group), c.totals);
        }
    }
};

// The first day after the fixture's with fuel of its own: plus blended 60/40, 50 plus gallons sold.
void BlendedDay(SummaryReportTest& t) {
    // The shares split each blended gallon between the two other grades: 50 gallons of plus charge
    // regular with 50 * 60% = 30 and super with 50 * 40% = 20. These fill the Blended Sales column
    // of those two rows.
    t.UpdateRows(
        u"fueltypes",
        {{u"plus_is_blended", u"Y"}, {u"plus_lowgradepercent", u"60"}, {u"plus_highgradepercent", u"40"}});
    // The reading of the 9th gives the starting stock of the 10th, and the reading of the 10th
    // below gives the actual ending. Regular should end at 1000 + 500 - 300 - 30 = 1170 and was
    // measured at 1165, hence the -5.
    t.AddDayRow(u"stickreading", {{u"regularstickreading", u"1000"}, {u"superstickreading", u"200"}},
                u"20240409");
    t.AddDayRow(u"stickreading", {{u"regularstickreading", u"1165"}, {u"superstickreading", u"180"}},
                u"20240410");
    t.AddDayRow(u"fuel_sales",
                {{u"pumpnumber", u"1"}, {u"regulargallonssold", u"300"}, {u"plusgallonssold", u"50"}},
                u"20240410");
    t.AddDayRow(u"fuel_purchases", {{u"identityinvoiceno", u"6001"}, {u"regnetgallons", u"500"}},
                u"20240410");
    // The report's day becomes April 10, so the fixture's March rows fall outside the range. A
    // failure here returns from this function only and is caught by the check in RunCases.
    ASSERT_TRUE(SetFixedClock(2024, 4, 10, 10, 0, 0));
}

// Ending is starting plus purchases less sales and blended sales. For regular on the fixture's day
// that is 4000 + 2000 - 550 = 5450, and DIFF is 5445 - 5450 = -5. A grade without a reading has
// empty cells, while super, measured as 0, shows zeros.
TEST_P(SummarySectionsCasesTest, FuelReconciliation) {
    // In the last case diesel opens with 70 and should end with 70, but has no actual ending. Its
    // empty DIFF adds nothing to the total, which stays at -5.00 although the totals of the two
    // columns beside it are 75 apart (5520 and 5445).
    RunCases({
        {"TheFixtureDayLeavesUnmeasuredGradesEmpty",
         [](SummaryReportTest&) {},
         "Fuel Reconciliation",
         {"Plus||0|0||||", "Regular|4000|2000|550||5450|5445|-5", "Super|0|0|0||0|0|0", "Diesel||0|0||||"},
         "|4000.00|2000.00|550.00|0.00|5450.00|5445.00|-5.00"},
        {"BlendedPlusChargesRegularAndSuperWithTheirShares",
         BlendedDay,
         "Fuel Reconciliation",
         {"Plus (BLENDED)||0|50||||", "Regular|1000|500|300|30|1170|1165|-5", "Super|200|0|0|20|180|180|0",
          "Diesel||0|0||||"},
         "|1200.00|500.00|350.00|50.00|1350.00|1345.00|-5.00"},
        {"AnEndWithoutAReadingLeavesActualEndingAndDiffEmpty",
         [](SummaryReportTest& t) {
             // Measured at the start, not at the end of the range.
             t.AddDayRow(u"stickreading",
                         {{u"regularstickreading", u"4000"},
                          {u"superstickreading", u"0"},
                          {u"dieselstickreading", u"70"}},
                         u"20240301");
         },
         "Fuel Reconciliation",
         {"Plus||0|0||||", "Regular|4000|2000|550||5450|5445|-5", "Super|0|0|0||0|0|0",
          "Diesel|70|0|0||70||"},
         "|4070.00|2000.00|550.00|0.00|5520.00|5445.00|-5.00"},
    });
}

TEST_P(SummarySectionsCasesTest, FuelSalesAndPurchases) {
    RunCases({
        {"PlusDollarsAreShownAsSoldAndDeliveriesCostMoreThanTheSales",
         [](SummaryReportTest& t) {
             // Plus has dollars sold but no purchase, so its whole 35.50 is net revenue. The
             // amount comes from the stored dollars; no price is given from which it could be
             // worked out.
             t.AddDayRow(
                 u"fuel_sales",
                 {{u"pumpnumber", u"1"}, {u"plusgallonssold", u"10"}, {u"plusdollarssold", u"35.50"}});
             // A grade that was only bought goes negative: diesel is 0.00 - 100.10. The net total
             // is 1964.35 - 5800.10 = -3835.75, which is also the sum of the four net cells.
             t.AddDayRow(u"fuel_purchases", {{u"identityinvoiceno", u"5003"}, {u"dieselamount", u"100.10"}});
         },
         "Fuel Sales and Purchases",
         {"Regular|1928.85|5700.00|-3771.15", "Plus|35.50|0.00|35.50", "Super|0.00|0.00|0.00",
          "Diesel|0.00|100.10|-100.10"},
         "|1964.35|5800.10|-3835.75"},
    });
}

// Checks that the symbol is picked up when the report is built, not when the setup changes. One
// report object is kept for the whole table, because the point is what happens to a grid that is
// already showing.
TEST_P(SummarySectionsTest, TheCurrencySymbolOfTheSetupNamesTheMoneyColumnsAtTheNextShowReport) {
    App_SummaryReport report;
    report.ShowReport();
    // The empty symbol is a case of its own: the captions then fall back to the dollar sign
    // instead of leaving the place blank.
    const struct {
        const char16_t* symbol;
        std::vector<std::string> captions;
        std::vector<std::string> departmentCaptions;
    } cases[] = {
        {u"€",
         {"Fuel Type", "Sales (L€)", "Purchases (L€)", "Net Revenue (L€)"},
         {"DepartmentNo", "Department", "Purchases €", "Sales €", "Net €"}},
        {u"",
         {"Fuel Type", "Sales (L$)", "Purchases (L$)", "Net Revenue (L$)"},
         {"DepartmentNo", "Department", "Purchases $", "Sales $", "Net $"}},
        {u"kr",
         {"Fuel Type", "Sales (Lkr)", "Purchases (Lkr)", "Net Revenue (Lkr)"},
         {"DepartmentNo", "Department", "Purchases kr", "Sales kr", "Net kr"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.symbol).ToUtf8());
        SetCurrencySymbol(c.symbol);
        // Column 1 is the first money column. This check holds only if the grid was last built
        // with the dollar sign, which is why each pass ends by restoring it.
        EXPECT_EQ(Captions(report.GetGrid(), "Fuel Sales and Purchases")[1], "Sales (L$)")
            << "the shown report stays until Show Report";
        report.ShowReport();
        EXPECT_EQ(Captions(report.GetGrid(), "Fuel Sales and Purchases"), c.captions);
        EXPECT_EQ(Captions(report.GetGrid(), "Department Sales/Purchases"), c.departmentCaptions);
        EXPECT_EQ(GroupRows(report.GetGrid(), "Department Sales/Purchases")[0],
                  "10|Grocery|30.00|40.00|10.00");
        // The tax amount is no money column of the symbol.
        EXPECT_EQ(Captions(report.GetGrid(), "Sales Tax"),
                  (std::vector<std::string>{"TaxNo", "Tax Name", "Amount"}));
        // The cells are written under the captions of the symbol.
        EXPECT_EQ(GroupRows(report.GetGrid(), "Fuel Sales and Purchases")[0],
                  "Regular|1928.85|5700.00|-3771.15");
        // Setting the symbol back is not enough, since the captions change only at ShowReport.
        // Without the rebuild the next pass would still find the captions of this one.
        SetCurrencySymbol(u"$");
        report.ShowReport();
    }
}

TEST_P(SummarySectionsCasesTest, ItemSalesAndPurchases) {
    // Adds a product whose number doubles as its scan code. Pass u"N" for one that exists in the
    // table but must not lend its name to the report.
    const auto product = [](SummaryReportTest& t, const char16_t* number, const char16_t* name,
                            const char16_t* active = u"Y") {
        t.AddRow(u"inventory", {{u"identityitemno", number},
                                {u"scancode", number},
                                {u"itemdescription", name},
                                {u"isActive", active}});
    };
    RunCases({
        {"ASummedQuantityIsWholeAndASingleOneStaysAsStored",
         [product](SummaryReportTest& t) {
             product(t, u"103", u"Tea");
             product(t, u"104", u"Gum");
             // Two sales of tea add up to 1.4 + 1 = 2.4, shown as the whole quantity 2, yet the
             // amount is taken from the unrounded quantities and stays 2.40.
             t.AddDayRow(u"store_item_sales",
                         {{u"identityitemno", u"103"}, {u"quantity", u"1.4"}, {u"unitprice", u"1.00"}});
             t.AddDayRow(u"store_item_sales",
                         {{u"identityitemno", u"103"}, {u"quantity", u"1"}, {u"unitprice", u"1.00"}});
             // The single sale of gum keeps its stored 1.4, since only a sum is made whole. Its
             // amount is 1.4 * 0.50 = 0.70, so the sales total is 4.50 + 2.40 + 0.70 = 7.60.
             t.AddDayRow(u"store_item_sales",
                         {{u"identityitemno", u"104"}, {u"quantity", u"1.4"}, {u"unitprice", u"0.50"}});
         },
         "Items Sales/Purchases",
         {"101|Coffee|10|9.00|3|4.50|", "103|Tea|0|0.00|2|2.40|", "104|Gum|0|0.00|1.4|0.70|",
          "102|Soda|0|0.00|0|0.00|-2.00"},
         "|||9.00||7.60|"},
        {"RowsFollowTheFirstMeetingSalesThenPurchasesThenAdjustments",
         [product](SummaryReportTest& t) {
             product(t, u"103", u"Tea");
             // Four units in packages of two are two packages at 2.50, so 5.00 instead of 4 * 1.50
             // = 6.00, an adjustment of -1.00. The row is added first on purpose of the order
             // check: coffee still takes its place from the sales.
             t.AddDayRow(u"price_adjustments", {{u"identityitemno", u"101"},
                                                {u"soldunits", u"4"},
                                                {u"unitprice", u"1.50"},
                                                {u"unitsperpackage", u"2"},
                                                {u"packageprice", u"2.50"}});
             // Tea has no sale and is first met among the purchases, so it stands after coffee and
             // before soda, which has an adjustment only. Its amount is 2 * 1.125 = 2.25.
             t.AddDayRow(u"store_purchases", {{u"identityitemno", u"103"},
                                              {u"quantity", u"2"},
                                              {u"unitprice", u"1.125"},
                                              {u"isDepartment", u"N"}});
             // Coffee's bought quantity becomes 10 + 2.5 = 12.5 and is shown as 13, so a half is
             // rounded up here. The amount, 9.00 + 2.50 = 11.50, does not use the rounded
             // quantity.
             t.AddDayRow(u"store_purchases", {{u"identityitemno", u"101"},
                                              {u"quantity", u"2.5"},
                                              {u"unitprice", u"1.00"},
                                              {u"isDepartment", u"N"}});
         },
         "Items Sales/Purchases",
         {"101|Coffee|13|11.50|3|4.50|-1.00", "103|Tea|2|2.25|0|0.00|", "102|Soda|0|0.00|0|0.00|-2.00"},
         "|||13.75||4.50|"},
        {"PackagesAreWholeWithTheLeftOverUnitsAtTheUnitPrice",
         [](SummaryReportTest& t) {
             // Ten units in threes make three whole packages and one unit left over: 3 * 2.50 + 1
             // * 1.00 = 8.50 against 10 * 1.00 at the unit price, so the adjustment is -1.50.
             t.AddDayRow(u"price_adjustments", {{u"identityitemno", u"101"},
                                                {u"soldunits", u"10"},
                                                {u"unitprice", u"1.00"},
                                                {u"unitsperpackage", u"3"},
                                                {u"packageprice", u"2.50"}});
         },
         "Items Sales/Purchases",
         {"101|Coffee|10|9.00|3|4.50|-1.50", "102|Soda|0|0.00|0|0.00|-2.00"},
         "|||9.00||4.50|"},
        {"NoUnitsPerPackageAdjustsByNothingAndStillListsTheItem",
         [product](SummaryReportTest& t) {
             product(t, u"103", u"Tea");
             product(t, u"104", u"Gum");
             // An empty and a zero package size must both come through without a division by zero.
             // The two items are listed with an adjustment of 0.00, unlike coffee, whose
             // adjustment cell is empty because it has no adjustment row at all.
             for (const char16_t* item : {u"103", u"104"}) {
                 t.AddDayRow(u"price_adjustments",
                             {{u"identityitemno", item},
                              {u"soldunits", u"5"},
                              {u"unitprice", u"1.00"},
                              {u"unitsperpackage", item == std::u16string(u"103") ? u"" : u"0"},
                              {u"packageprice", u"4.00"}});
             }
         },
         "Items Sales/Purchases",
         {"101|Coffee|10|9.00|3|4.50|", "102|Soda|0|0.00|0|0.00|-2.00", "103|Tea|0|0.00|0|0.00|0.00",
          "104|Gum|0|0.00|0|0.00|0.00"},
         "|||9.00||4.50|"},
        {"DepartmentPurchasesInactiveRowsAndOtherDaysAreLeftOut",
         [](SummaryReportTest& t) {
             // A purchase marked as a department's belongs to the department section, even when it
             // carries an item number. Counted here, it would raise coffee's quantity from 10 to
             // 15.
             t.AddDayRow(u"store_purchases", {{u"identityitemno", u"101"},
                                              {u"quantity", u"5"},
                                              {u"unitprice", u"1.00"},
                                              {u"isDepartment", u"Y"}});
             // One inactive row for each of the three tables the section reads, since each read
             // has to leave them out by itself.
             t.AddDayRow(u"store_item_sales", {{u"isActive", u"N"},
                                               {u"identityitemno", u"101"},
                                               {u"quantity", u"1"},
                                               {u"unitprice", u"1.50"}});
             t.AddDayRow(u"store_purchases", {{u"isActive", u"N"},
                                              {u"identityitemno", u"101"},
                                              {u"quantity", u"1"},
                                              {u"unitprice", u"1.00"},
                                              {u"isDepartment", u"N"}});
             t.AddDayRow(u"price_adjustments", {{u"isActive", u"N"},
                                                {u"identityitemno", u"101"},
                                                {u"soldunits", u"4"},
                                                {u"unitprice", u"1.50"},
                                                {u"unitsperpackage", u"2"},
                                                {u"packageprice", u"2.50"}});
             // Coffee is also sold on the day before and the day after, so both edges of the
             // one-day range are tried. Either sale, if let in, would turn the quantity 3 into 4.
             t.AddDayRow(u"store_item_sales",
                         {{u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"unitprice", u"1.50"}},
                         u"20240304");
             t.AddDayRow(u"store_item_sales",
                         {{u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"unitprice", u"1.50"}},
                         u"20240306");
         },
         "Items Sales/Purchases",
         {"101|Coffee|10|9.00|3|4.50|", "102|Soda|0|0.00|0|0.00|-2.00"},
         "|||9.00||4.50|"},
        {"AnItemWithoutAnActiveProductShowsItsNumber",
         [product](SummaryReportTest& t) {
             product(t, u"105", u"Old Candy", u"N");
             // Item 105 has a product that is inactive and item 999 has none. Both sales still
             // count, 2 * 0.25 = 0.50 each, and the number stands in for the name.
             for (const char16_t* item : {u"105", u"999"}) {
                 t.AddDayRow(u"store_item_sales",
                             {{u"identityitemno", item}, {u"quantity", u"2"}, {u"unitprice", u"0.25"}});
             }
         },
         "Items Sales/Purchases",
         {"101|Coffee|10|9.00|3|4.50|", "105|105|0|0.00|2|0.50|", "999|999|0|0.00|2|0.50|",
          "102|Soda|0|0.00|0|0.00|-2.00"},
         "|||9.00||5.50|"},
        {"ARangeWithNothingShowsTheTotalsAlone",
         [](SummaryReportTest&) { ASSERT_TRUE(SetFixedClock(2024, 3, 20, 10, 0, 0)); },
         "Items Sales/Purchases",
         {},
         "|||0.00||0.00|"},
    });
}

TEST_P(SummarySectionsCasesTest, Assets) {
    const auto type = [](SummaryReportTest& t, const char16_t* number, const char16_t* name,
                         const char16_t* active = u"Y") {
        // The type's number links it to the rows of assets, and its active flag decides whether it
        // gets a row of its own in the section.
        t.AddRow(u"assettypes", {{u"identityassetno", number}, {u"assettype", name}, {u"isActive", active}});
    };
    const auto asset = [](SummaryReportTest& t, const char16_t* number, const char16_t* amount) {
        t.AddDayRow(u"assets", {{u"identityassetno", number}, {u"amount", amount}});
    };
    RunCases({
        {"EveryActiveTypeHasARowInTableOrder",
         [type](SummaryReportTest& t) {
             // Type 4 is added before type 3 and is inactive, so it must leave no row or gap.
             // Checks has no asset and is still listed with 0.00, because the rows come from the
             // types and not from the assets.
             type(t, u"4", u"Old Safe", u"N");
             type(t, u"3", u"Checks");
         },
         "Assets",
         {"Cash|1500.00", "Credit Cards|545.50", "Checks|0.00"},
         "|2045.50"},
        {"TwoAssetsOfOneTypeAreSummedAndInactiveRowsLeftOut",
         [asset](SummaryReportTest& t) {
             // Cash goes from 1500.00 to 1500.00 + 250.25 = 1750.25. The two rows after it, one
             // inactive and one dated a day later, would each add another 1000 if they were let
             // in.
             asset(t, u"1", u"250.25");
             t.AddDayRow(u"assets", {{u"isActive", u"N"}, {u"identityassetno", u"1"}, {u"amount", u"1000"}});
             t.AddDayRow(u"assets", {{u"identityassetno", u"2"}, {u"amount", u"1000"}}, u"20240306");
         },
         "Assets",
         {"Cash|1750.25", "Credit Cards|545.50"},
         "|2295.75"},
        {"AssetsOfATypeNoLongerActiveShareOneUnnamedRowAfterTheTypes",
         [type, asset](SummaryReportTest& t) {
             // The type has no row of its own, but its money is not dropped: 10 + 5.5 = 15.50
             // appears under an empty name at the end and counts in the total of 2061.00.
             type(t, u"5", u"Safe", u"N");
             asset(t, u"5", u"10");
             asset(t, u"5", u"5.5");
         },
         "Assets",
         {"Cash|1500.00", "Credit Cards|545.50", "|15.50"},
         "|2061.00"},
        {"AmountsAreSummedAsStoredAndRoundedOnce",
         [type, asset](SummaryReportTest& t) {
             type(t, u"3", u"Coins");
             // Two amounts of 0.004 sum to 0.008 and show as 0.01; rounded one by one they would
             // vanish. The total follows the same rule, with 2045.508 shown as 2045.51.
             asset(t, u"3", u"0.004");
             asset(t, u"3", u"0.004");
         },
         "Assets",
         {"Cash|1500.00", "Credit Cards|545.50", "Coins|0.01"},
         "|2045.51"},
    });
}

TEST_P(SummarySectionsCasesTest, Departments) {
    RunCases({
        {"TheFixtureDay",
         [](SummaryReportTest&) {},
         "Department Sales/Purchases",
         {"10|Grocery|30.00|40.00|10.00"},
         "||30.00|40.00|10.00"},
        // Purchases are read first: a department that only sold comes after every one that bought.
        {"OnlyBoughtOnlySoldUnknownAndItemPurchases",
         [](SummaryReportTest& t) {
             t.AddRow(u"department",
                      {{u"identitydeptno", u"30"}, {u"deptdescription", u"Snacks"}, {u"isActive", u"Y"}});
             // An inactive department does not give its name, so its sale further down is listed
             // as "40|40", with the number in both cells.
             t.AddRow(u"department",
                      {{u"identitydeptno", u"40"}, {u"deptdescription", u"Closed"}, {u"isActive", u"N"}});
             // Department 20 is sold first but listed after 30, which bought. Its single sale
             // keeps the stored form 7.5 and its missing purchases show a bare 0, while the net is
             // always worked out and reads 7.50.
             t.AddDayRow(u"store_department_sales", {{u"identitydeptno", u"20"}, {u"salesamount", u"7.5"}});
             t.AddDayRow(u"store_purchases",
                         {{u"identitydeptno", u"30"}, {u"amount", u"12.5"}, {u"isDepartment", u"Y"}});
             t.AddDayRow(u"store_department_sales", {{u"identitydeptno", u"40"}, {u"salesamount", u"3"}});
             // An item purchase of a department does not count for it.
             t.AddDayRow(u"store_purchases", {{u"identitydeptno", u"20"},
                                              {u"identityitemno", u"102"},
                                              {u"amount", u"5.00"},
                                              {u"isDepartment", u"N"}});
             // A second sale for grocery makes a sum, which is written with two decimals: 40.00 +
             // 0.5 = 40.50. The net follows as 40.50 - 30.00 = 10.50.
             t.AddDayRow(u"store_department_sales", {{u"identitydeptno", u"10"}, {u"salesamount", u"0.5"}});
         },
         "Department Sales/Purchases",
         {"10|Grocery|30.00|40.50|10.50", "30|Snacks|12.50|0|-12.50", "20|Beverages|0|7.5|7.50",
          "40|40|0|3|3.00"},
         "||42.50|51.00|8.50"},
        {"InactiveRowsAndOtherDaysAreLeftOut",
         [](SummaryReportTest& t) {
             t.AddDayRow(u"store_department_sales",
                         {{u"isActive", u"N"}, {u"identitydeptno", u"10"}, {u"salesamount", u"100"}});
             // Only the date keeps this purchase out, as it is active and marked as a
             // department's. The sale above is the opposite: it has the right day but is inactive.
             t.AddDayRow(u"store_purchases",
                         {{u"identitydeptno", u"10"}, {u"amount", u"100"}, {u"isDepartment", u"Y"}},
                         u"20240306");
         },
         "Department Sales/Purchases",
         {"10|Grocery|30.00|40.00|10.00"},
         "||30.00|40.00|10.00"},
    });
}

TEST_P(SummarySectionsCasesTest, SalesTax) {
    // Adds a sale of item 101 with its own tax number and rate. The tax is quantity times price
    // times rate in percent, taken from this row.
    const auto sale = [](SummaryReportTest& t, const char16_t* tax, const char16_t* quantity,
                         const char16_t* price, const char16_t* rate) {
        t.AddDayRow(u"store_item_sales", {{u"identityitemno", u"101"},
                                          {u"identitytaxno", tax},
                                          {u"quantity", quantity},
                                          {u"unitprice", price},
                                          {u"taxrate", rate}});
    };
    RunCases({
        {"TheFixtureDay", [](SummaryReportTest&) {}, "Sales Tax", {"1|State Tax|0.36"}, "||0.36"},
        {"ARateOfNothingOrLessMakesNoRow",
         [sale](SummaryReportTest& t) {
             // Zero, negative and empty rates are each left out before grouping, so tax numbers 2
             // and 3 do not appear even with 0.00.
             sale(t, u"2", u"1", u"10.00", u"0");
             sale(t, u"3", u"1", u"10.00", u"-5");
             sale(t, u"3", u"1", u"10.00", u"");
         },
         "Sales Tax",
         {"1|State Tax|0.36"},
         "||0.36"},
        {"OneRowPerTaxNumberAndTheRateOfTheSaleRow",
         [sale](SummaryReportTest& t) {
             t.AddRow(u"taxcodes",
                      {{u"identitysalestaxno", u"4"}, {u"taxname", u"City Tax"}, {u"isActive", u"Y"}});
             // City Tax adds up over two sales that are not next to each other: 2 * 5.00 * 10% =
             // 1.00 and 2.50 * 10% = 0.25 give 1.25. State Tax gains 2.00 * 8% = 0.16 and goes
             // from 0.36 to 0.52.
             sale(t, u"4", u"2", u"5.00", u"10");
             sale(t, u"1", u"1", u"2.00", u"8");
             sale(t, u"4", u"1", u"2.50", u"10");
             // A later change of the tax code's rate changes nothing of what was sold.
             t.UpdateRows(u"taxcodes", {{u"taxpercent", u"50"}});
         },
         "Sales Tax",
         {"1|State Tax|0.52", "4|City Tax|1.25"},
         "||1.77"},
        {"ATaxNumberWithoutAnActiveCodeHasNoName",
         [sale](SummaryReportTest& t) {
             t.AddRow(u"taxcodes",
                      {{u"identitysalestaxno", u"6"}, {u"taxname", u"Old Tax"}, {u"isActive", u"N"}});
             // Code 6 is inactive and code 9 does not exist. Their tax still counts, 0.50 and
             // 0.20, but the name stays empty; unlike items and vendors, the number does not take
             // its place.
             sale(t, u"6", u"1", u"10.00", u"5");
             sale(t, u"9", u"4", u"1.00", u"5");
         },
         "Sales Tax",
         {"1|State Tax|0.36", "6||0.50", "9||0.20"},
         "||1.06"},
    });
}

TEST_P(SummarySectionsCasesTest, Paidouts) {
    const auto paidout = [](SummaryReportTest& t, const char16_t* vendor, const char16_t* description,
                            const char16_t* amount) {
        t.AddDayRow(u"paidouts",
                    {{u"identityvendorno", vendor}, {u"description", description}, {u"amount", amount}});
    };
    RunCases({
        {"TheFixtureDay", [](SummaryReportTest&) {}, "Paidouts", {"7|Ice Co|Ice|25.00"}, "|||25.00"},
        {"OneRowPerVendorWithTheFirstDescription",
         [paidout](SummaryReportTest& t) {
             t.AddRow(u"suppliers",
                      {{u"identitysupplierno", u"8"}, {u"suppliername", u"Gas Co"}, {u"isActive", u"Y"}});
             // Both payments go to vendor 8, so they share one row of 10 + 5.5 = 15.50 and the
             // second description, "gas", is not shown.
             paidout(t, u"8", u"ice", u"10");
             paidout(t, u"8", u"gas", u"5.5");
         },
         "Paidouts",
         {"7|Ice Co|Ice|25.00", "8|Gas Co|ice|15.50"},
         "|||40.50"},
        {"AVendorWithoutAnActiveSupplierShowsItsNumber",
         [paidout](SummaryReportTest& t) {
             t.AddRow(u"suppliers",
                      {{u"identitysupplierno", u"13"}, {u"suppliername", u"Old Co"}, {u"isActive", u"N"}});
             // Vendor 12 has no supplier and vendor 13 an inactive one; both show the number as
             // the name. The amount 2.125 is shown as 2.13, so the half cent goes up, and the
             // total 28.125 becomes 28.13 likewise.
             paidout(t, u"12", u"bags", u"1");
             paidout(t, u"13", u"salt", u"2.125");
         },
         "Paidouts",
         {"7|Ice Co|Ice|25.00", "12|12|bags|1.00", "13|13|salt|2.13"},
         "|||28.13"},
        {"InactiveRowsAndOtherDaysAreLeftOut",
         [](SummaryReportTest& t) {
             t.AddDayRow(u"paidouts", {{u"isActive", u"N"}, {u"identityvendorno", u"7"}, {u"amount", u"99"}});
             t.AddDayRow(u"paidouts", {{u"identityvendorno", u"7"}, {u"amount", u"99"}}, u"20240304");
         },
         "Paidouts",
         {"7|Ice Co|Ice|25.00"},
         "|||25.00"},
    });
}

TEST_P(SummarySectionsCasesTest, CustomerHistory) {
    const auto customer = [](SummaryReportTest& t, const char16_t* number, const char16_t* name) {
        t.AddRow(u"customers",
                 {{u"identitycustomerno", number}, {u"customername", name}, {u"isActive", u"Y"}});
    };
    // Charges, payments, refunds and credits are stored with the same two columns, so the table's
    // name alone decides which amount column of the report is filled.
    const auto entry = [](SummaryReportTest& t, const char16_t* table, const char16_t* number,
                          const char16_t* amount) {
        t.AddDayRow(table, {{u"identitycustomerno", number}, {u"amount", amount}});
    };
    RunCases({
        {"TheFixtureDay",
         [](SummaryReportTest&) {},
         "Customer History",
         {"55|Smith|60.00|100.00||"},
         "||60.00|100.00|0.00|0.00"},
        {"AChargeAndAPayment",
         [customer, entry](SummaryReportTest& t) {
             customer(t, u"56", u"Jones");
             entry(t, u"customer_other_charges", u"56", u"20");
             // The charge has already made the row of customer 56, so this payment is added to it
             // and reads 5.00. A payment that makes the row itself keeps its stored form, as the
             // next case shows.
             entry(t, u"payments", u"56", u"5");
         },
         "Customer History",
         {"55|Smith|60.00|100.00||", "56|Jones|20.00|5.00||"},
         "||80.00|105.00|0.00|0.00"},
        {"TheFirstPaymentStandsAsStoredTheSecondSumsIt",
         [customer, entry](SummaryReportTest& t) {
             customer(t, u"57", u"Brown");
             // Brown's row starts with this payment, which stays 12.5. The two refunds of customer
             // 58 are a sum, so they read 5.00, and as no such customer exists the name is empty.
             entry(t, u"payments", u"57", u"12.5");
             entry(t, u"refunds", u"58", u"4");
             entry(t, u"refunds", u"58", u"1");
         },
         "Customer History",
         {"55|Smith|60.00|100.00||", "57|Brown||12.5||", "58||||5.00|"},
         "||60.00|112.50|5.00|0.00"},
        {"ChargesFirstThenPaymentsRefundsAndCredits",
         [customer, entry](SummaryReportTest& t) {
             customer(t, u"58", u"Adams");
             customer(t, u"59", u"Baker");
             customer(t, u"60", u"Clark");
             customer(t, u"61", u"Doe");
             // The rows are added in the reverse of the expected order, so the result can only
             // come from the order in which the tables are read: charges, payments, refunds,
             // credits.
             entry(t, u"credits", u"59", u"4");
             entry(t, u"refunds", u"58", u"3");
             entry(t, u"payments", u"60", u"2");
             // Smith already has a row from the charges and keeps the first place; the payment
             // only raises 100.00 to 101.00.
             entry(t, u"payments", u"55", u"1");
             entry(t, u"customer_other_charges", u"61", u"1");
         },
         "Customer History",
         {"55|Smith|60.00|101.00||", "61|Doe|1.00|||", "60|Clark||2||", "58|Adams|||3|", "59|Baker||||4"},
         "||61.00|103.00|3.00|4.00"},
    });
}

// Vendor and customer numbers come from rows that many screens and workstations write: whatever they
// hold is looked up as a value, never as part of the query.
TEST_P(SummarySectionsCasesTest, StoredNumbersAreLookedUpAsValuesOnly) {
    // Read as part of a condition, the texts with OR would hold for every row and the column names
    // would equal themselves, so some name would be found. Looked up as values they match nothing.
    const std::vector<const char16_t*> numbers = {u"7 OR 1=1", u"identitysupplierno", u"identitycustomerno",
                                                  u"55 OR 1=1"};
    for (const char16_t* number : numbers) {
        AddDayRow(u"paidouts", {{u"identityvendorno", number}, {u"description", u"x"}, {u"amount", u"1"}});
        AddDayRow(u"payments", {{u"identitycustomerno", number}, {u"amount", u"2"}});
    }
    App_SummaryReport report;
    report.ShowReport();
    // Each key as the back-end kept it (the record-file database keeps 15 characters of a number column).
    const auto split = [](const std::string& row) {
        // Starting with one empty cell means that the first cell exists even for an empty row, and
        // that two bars in a row give an empty cell.
        std::vector<std::string> cells(1);
        for (char c : row) {
            if (c == '|') {
                cells.emplace_back();
            } else {
                cells.back() += c;
            }
        }
        return cells;
    };
    const std::vector<std::string> paidouts = GroupRows(report.GetGrid(), "Paidouts");
    // One row for each number and one of the fixture. The check guards the indexing below, and it
    // also shows that the keys stay distinct after being cut to 15 characters.
    ASSERT_EQ(paidouts.size(), numbers.size() + 1);
    EXPECT_EQ(paidouts[0], "7|Ice Co|Ice|25.00");
    const std::vector<std::string> customers = GroupRows(report.GetGrid(), "Customer History");
    ASSERT_EQ(customers.size(), numbers.size() + 1);
    EXPECT_EQ(customers[0], "55|Smith|60.00|100.00||");
    for (size_t i = 0; i < numbers.size(); ++i) {
        const std::vector<std::string> paidout = split(paidouts[i + 1]);
        SCOPED_TRACE(paidout[0]);
        // rfind with position 0 can match at the start only, so this asks whether the shown key is
        // the beginning of the number that was written, whole or cut.
        EXPECT_EQ(juxString(numbers[i]).ToUtf8().rfind(paidout[0], 0), 0u) << "the stored key";
        EXPECT_EQ(paidout[1], paidout[0]) << "no supplier's name: the number itself";
        EXPECT_EQ(paidouts[i + 1], paidout[0] + "|" + paidout[0] + "|x|1.00");
        // The customer's row is expected under the key read from the paidouts, so both tables must
        // keep the number in the same form. The single payment stays as stored, 2.
        EXPECT_EQ(customers[i + 1], paidout[0] + "|||2||") << "no customer's name";
    }
}

// The currency test runs on the file back-ends only, the tables of cases on the full station list.
INSTANTIATE_TEST_SUITE_P(Backends, SummarySectionsTest, JUX_STATION_FILE_BACKENDS, StationBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, SummarySectionsCasesTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace
