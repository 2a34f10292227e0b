// The six history reports driven as a user would over the station day with a second day's rows and one
// inactive row per table, on the record-file database and an SQLite file: each report's title, columns
// and empty grid when it opens; the rows of a period chosen on the two calendars as the grid shows them
// (dates, lookups, the one report that leaves inactive rows out, the one sorted by invoice number); a
// table that cannot be opened; the currency name in the fuel sales captions; and each printed report
// read back from the file printer.
#include "station/reports/App_FuelPurchasesReport.h"
#include "station/reports/App_FuelSalesReport.h"
#include "station/reports/App_FuelTaxesReport.h"
#include "station/reports/App_StickReadingsReport.h"
#include "station/reports/App_StorePurchasesReport.h"
#include "station/reports/App_StoreSalesByDepartmentReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "output/reports/juxGridOutput.h"
#include "tests/station/reports/StationReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using MakeReport = std::function<std::unique_ptr<StationHistoryReport>()>;

// Turns a report class into a factory that the table can hold without naming the class again. Each
// call gives a new report, which the tests need because they open the same member several times.
template <typename Report> std::unique_ptr<StationHistoryReport> Make() {
    return std::make_unique<Report>();
}

// The values are indexes into Members(), so both must keep the same order: FuelSales is 3 and must
// pick the fourth entry. A member added or moved in one place only would make the cases run
// against the wrong report.
enum Member { StickReadings, StoreSalesByDepartment, StorePurchases, FuelSales, FuelPurchases, FuelTaxes };

// What sets one history report apart from the others. The tests loop over these entries or pick
// one by its Member value, so a new report needs an entry here before any of them can cover it.
struct MemberCase {
    // Shown in failure traces, and reduced to letters and digits for the names of the print tests,
    // so it must stay unique after its spaces are dropped.
    const char* name;
    MakeReport make;
    const char16_t* title;
    // The table whose opening is made to fail in the test of a table that cannot be opened.
    const char16_t* table;
    // The column whose stored values must come in ascending order after Show Report.
    const char16_t* sortColumn;
    // Each column as "key caption width alignment kind red-of-background".
    std::vector<std::string> columns;
};

const std::vector<MemberCase>& Members() {
    // Built on the first call, so it is also ready for the code that names and prints the test
    // parameters. "sdate Date 1 4 7 192" reads: key sdate, caption Date, width 1, alignment 4,
    // kind 7, red 192. Fuel taxes is the odd one out: it is sorted by invoice number, and its date
    // column has kind 1 where the others have 7, which goes with its dates being shown as stored.
    static const std::vector<MemberCase> members = {
        {"stick readings",
         Make<App_StickReadingsReport>,
         u"Stick Readings History",
         u"stickreading",
         u"sdate",
         {"sdate Date 1 4 7 192", "regularstickreading Regular\nUnleaded 1 4 1 255",
          "plusstickreading Plus\nUnleaded 1 4 1 255", "superstickreading Super\nUnleaded 1 4 1 255",
          "dieselstickreading Diesel 1 4 1 255"}},
        {"store sales by department",
         Make<App_StoreSalesByDepartmentReport>,
         u"Store Sales By Department",
         u"store_department_sales",
         u"sdate",
         {"sdate Date 1 4 7 192", "identitydeptno Department 3 4 2 255", "salesamount Amount 1 4 1 255"}},
        {"store purchases",
         Make<App_StorePurchasesReport>,
         u"Store Purchases History",
         u"store_purchases",
         u"sdate",
         {"sdate Date 1 4 7 192", "identityinvoiceno Invoice No 1 4 1 192",
          "identitydeptno Department 2 4 2 255", "identityitemno Item 2 4 2 255",
          "quantity Quantity 1 4 1 255", "unitprice Unit\nPrice 1 4 1 255", "amount Amount 1 4 1 255"}},
        {"fuel sales",
         Make<App_FuelSalesReport>,
         u"Fuel Sales History",
         u"fuel_sales",
         u"sdate",
         {"sdate Date 1 4 7 192", "pumpnumber Pump\nNo. 1 4 1 255",
          "regulargallonssold Regular\nGallons Sold 1 4 1 255",
          "regulardollarssold Regular\nDollars Sold 1 4 1 255",
          "plusgallonssold Plus\nGallons Sold 1 4 1 255", "plusdollarssold Plus\nDollars Sold 1 4 1 255",
          "supergallonssold Super\nGallons Sold 1 4 1 255", "superdollarssold Super\nDollars Sold 1 4 1 255",
          "dieselgallonssold Diesel\nGallons Sold 1 4 1 255",
          "dieseldollarssold Diesel\nDollars Sold 1 4 1 255"}},
        {"fuel purchases",
         Make<App_FuelPurchasesReport>,
         u"Fuel Purchases History",
         u"fuel_purchases",
         u"sdate",
         {"sdate Date 1 4 7 192", "identityinvoiceno Invoice\nNo. 1 4 1 255",
          "regnetgallons Regular\nNet Gallons 1 4 1 255", "regcostpergallon Regular\nCost/Gallon 1 4 1 255",
          "plusnetgallons Plus\nNet Gallons 1 4 1 255", "pluscostpergallon Plus\nCost/Gallon 1 4 1 255",
          "supernetgallons Super\nNet Gallons 1 4 1 255", "supercostpergallon Super\nCost/Gallon 1 4 1 255",
          "dieselnetgallons Diesel\nNet Gallons 1 4 1 255",
          "dieselcostpergallon Diesel\nCost/Gallon 1 4 1 255"}},
        {"fuel taxes",
         Make<App_FuelTaxesReport>,
         u"Fuel Taxes History",
         u"fuel_purchases_taxes",
         u"identityinvoiceno",
         {"sdate Date 1 0 1 255", "identityinvoiceno Invoice\nNumber 1 0 1 255", "taxName Tax Name 3 0 1 255",
          "taxRate Tax Rate 1 2 1 255", "calculated_taxAmount Tax Amount 1 2 1 255"}},
    };
    return members;
}

// Puts each column into one string, so that a mismatch shows the whole column in the failure
// message. The comparison is exact: a key's capitals count, as in "taxName", and so does a line
// break within a caption.
std::vector<std::string> ColumnsOf(juxTable& grid) {
    std::vector<std::string> lines;
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        lines.push_back(column.key.ToUtf8() + " " + column.caption.ToUtf8() + " " +
                        std::to_string(column.requestedWidth) + " " + std::to_string(column.alignment) + " " +
                        std::to_string(column.kind) + " " + std::to_string(column.background.red));
    }
    return lines;
}

// The grid's rows as it shows them (and prints them): shown dates, lookups' names, each row's cells
// joined by "|".
std::vector<std::string> ShownLines(juxTable& grid) {
    std::vector<std::string> lines;
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        std::string line;
        // Cells follow the order of the grid's columns, so a column that moved changes every line.
        for (size_t column = 0; column < grid.GetColumns().size(); ++column) {
            juxString value;
            grid.GetCellValue(row, grid.GetColumns()[column].key, value);
            // An empty cell keeps its separator: stick readings have five columns and so always
            // four bars, and "03/05/2024|5445||0|" means an empty second reading, a third of 0 and
            // an empty fourth. The cell's raw value goes through PrintedText, which gives the date
            // or looked-up name that is shown.
            line += (column == 0 ? "" : "|") +
                    juxGridOutput::PrintedText(grid, static_cast<int>(column), value).ToUtf8();
        }
        lines.push_back(line);
    }
    return lines;
}

// The stored values of one column, in grid order.
std::vector<std::string> ColumnValues(juxTable& grid, const juxString& key) {
    // Raw values are needed to check the sorting: stored dates such as 20240305 sort by time as
    // text, whereas the shown form begins with the month.
    std::vector<std::string> values;
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        juxString value;
        grid.GetCellValue(row, key, value);
        values.push_back(value.ToUtf8());
    }
    return values;
}

// The fixture's day, the 6th's rows and an inactive row of the 6th in each table; a fuel tax of the 5th
// and, outside every period shown, one of the 7th.
class HistoryReportTest : public StationReportTest {
  protected:
    void SetUp() override {
        // The base sets up the station day and its database first; the rows below are added to
        // them.
        StationReportTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function, so without
        // this check the rows would be added to a station that may not have been set up.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        const juxString sixth = u"20240306";
        // Each table gets one active and one inactive row for this day, with different values, so
        // that an expected line tells which of the two it came from. Here 5100 is the active
        // reading and 7777 the inactive one.
        AddDayRow(u"stickreading", {{u"regularstickreading", u"5100"}}, sixth);
        AddDayRow(u"stickreading", {{u"regularstickreading", u"7777"}, {u"isActive", u"N"}}, sixth);
        // Department 20 is shown as Beverages and 10 as Grocery in the expected rows, so these two
        // rows also exercise the lookup.
        AddDayRow(u"store_department_sales", {{u"identitydeptno", u"20"}, {u"salesamount", u"12.50"}}, sixth);
        AddDayRow(u"store_department_sales",
                  {{u"identitydeptno", u"10"}, {u"salesamount", u"99.00"}, {u"isActive", u"N"}}, sixth);
        // A purchase line names either an item or a department. This one has an item, so its
        // Department cell stays empty: "03/06/2024|5003||Soda|2|1.00|2.00".
        AddDayRow(u"store_purchases",
                  {{u"identityinvoiceno", u"5003"},
                   {u"identityitemno", u"102"},
                   {u"quantity", u"2"},
                   {u"unitprice", u"1.00"},
                   {u"amount", u"2.00"},
                   {u"isDepartment", u"N"}},
                  sixth);
        // The other kind, with a department and only an amount; its item, quantity and price cells
        // stay empty: "03/06/2024|5004|Beverages||||7.00".
        AddDayRow(u"store_purchases",
                  {{u"identityinvoiceno", u"5004"},
                   {u"identitydeptno", u"20"},
                   {u"amount", u"7.00"},
                   {u"isDepartment", u"Y"},
                   {u"isActive", u"N"}},
                  sixth);
        AddDayRow(
            u"fuel_sales",
            {{u"pumpnumber", u"1"}, {u"regulargallonssold", u"100"}, {u"regulardollarssold", u"350.00"}},
            sixth);
        AddDayRow(u"fuel_sales",
                  {{u"pumpnumber", u"2"},
                   {u"regulargallonssold", u"1"},
                   {u"regulardollarssold", u"3.50"},
                   {u"isActive", u"N"}},
                  sixth);
        AddDayRow(
            u"fuel_purchases",
            {{u"identityinvoiceno", u"5005"}, {u"regnetgallons", u"1000"}, {u"regcostpergallon", u"2.90"}},
            sixth);
        // Invoice 5006 is the one inactive row here that must not be listed, as only the fuel
        // purchases report filters on isActive.
        AddDayRow(u"fuel_purchases",
                  {{u"identityinvoiceno", u"5006"},
                   {u"regnetgallons", u"500"},
                   {u"regcostpergallon", u"3.00"},
                   {u"isActive", u"N"}},
                  sixth);
        AddFuelTax(u"20240305", u"5001", u"State Fuel Tax", u"0.184000", u"368.00");
        // Invoice 4990 is dated a day after 5001 but has the lower number, so sorting by date and
        // sorting by invoice give different orders.
        AddFuelTax(sixth, u"4990", u"Env Fee", u"0.010000", u"10.00");
        // Inactive, yet expected in the fuel taxes rows.
        AddFuelTax(sixth, u"5007", u"Old Tax", u"0.5", u"5.00", u"N");
        // The lowest invoice number of all: if the period let it in, it would be the first row.
        AddFuelTax(u"20240307", u"4000", u"Later Tax", u"1", u"1.00");
    }

    // The active flag is always written, with Y unless the caller says otherwise, so a single call
    // can also store an inactive tax.
    void AddFuelTax(const juxString& date, const juxString& invoice, const juxString& name,
                    const juxString& rate, const juxString& amount, const juxString& active = u"Y") {
        AddDayRow(u"fuel_purchases_taxes",
                  {{u"identityinvoiceno", invoice},
                   {u"taxname", name},
                   {u"taxrate", rate},
                   {u"calculated_taxamount", amount},
                   {u"isActive", active}},
                  date);
    }
};

TEST_P(HistoryReportTest, EachReportOpensWithItsTitleAndColumnsAndNoRows) {
    for (const MemberCase& member : Members()) {
        SCOPED_TRACE(member.name);
        // Built without a parent and never run, only to read the size the report asks for. The
        // dialog opened below is a separate instance.
        const std::unique_ptr<StationHistoryReport> asked = member.make();
        asked->Build(nullptr);
        EXPECT_EQ(asked->GetBounds().width, 1024);
        EXPECT_EQ(asked->GetBounds().height, 768);

        const std::unique_ptr<StationHistoryReport> report = member.make();
        RunDialogOverFrame(P(), *report, [&] {
            // The checks are queued so that they run while the dialog is open; its handle and its
            // laid-out panes are read from the live window.
            P().Then([&] {
                EXPECT_EQ(m_scope->Info(report->GetHandle()).title, member.title);
                EXPECT_EQ(PaneSizes(*report), "2258 10 2258 20 130 / 25 2 25 200 25 5 2258");
                EXPECT_EQ(ButtonPlaces(*report),
                          (std::vector<std::string>{"Show Report 3 /station/images/reports.gif 4 0 1 1",
                                                    "Print 1 /station/images/print.gif 4 2 1 1",
                                                    "Close 2 /station/images/close.gif 4 4 1 1"}));
                EXPECT_EQ(RangeReportPlaces(*report),
                          (std::vector<std::string>{"Report Start Date: 0 0 1 1", "Report End Date: 2 0 1 1",
                                                    "start calendar 0 1 1 4", "end calendar 2 1 1 4",
                                                    "grid 0 6 5 1"}));
                // The grid's own title is checked as well as the window's, since the printed page
                // takes its heading from the grid.
                juxTable& grid = report->GetGrid();
                EXPECT_EQ(grid.GetTitle(), juxString(member.title));
                EXPECT_EQ(ColumnsOf(grid), member.columns);
                EXPECT_EQ(grid.GetRowCount(), 0) << "rows come with Show Report only";
            });
        });
    }
    // Checked once for all six reports: opening and closing any of them shows no message.
    EXPECT_TRUE(BoxLines().empty());
}

// One period on one report. The days are the day numbers to click on the two calendars, and the
// rows are written as ShownLines gives them.
struct PeriodCase {
    const char* name;
    Member member;
    int startDay;
    int endDay;
    // As shown; rows of one sort value may come in any order among themselves.
    std::vector<std::string> rows;
};

// Each case presses Show Report twice: the second run shows the same rows, not more.
TEST_P(HistoryReportTest, ShowReportListsThePeriodsRowsAsTheGridShowsThem) {
    // Each inactive row of the 6th is expected except that of fuel purchases, where 5006 is
    // missing. Department sales show this plainly: Grocery with 99.00 is the inactive row. A range
    // from the 6th back to the 5th is accepted and lists nothing.
    const PeriodCase cases[] = {
        {"stick readings of the day", StickReadings, 5, 5, {"03/05/2024|5445||0|"}},
        {"stick readings, inactive too",
         StickReadings,
         5,
         6,
         {"03/05/2024|5445||0|", "03/06/2024|5100|||", "03/06/2024|7777|||"}},
        {"department sales",
         StoreSalesByDepartment,
         5,
         6,
         {"03/05/2024|Grocery|40.00", "03/06/2024|Beverages|12.50", "03/06/2024|Grocery|99.00"}},
        {"store purchases of the day",
         StorePurchases,
         5,
         5,
         {"03/05/2024|5002|Grocery||||30.00", "03/05/2024|5002||Coffee|10|0.90|9.00"}},
        {"store purchases, inactive too",
         StorePurchases,
         5,
         6,
         {"03/05/2024|5002|Grocery||||30.00", "03/05/2024|5002||Coffee|10|0.90|9.00",
          "03/06/2024|5003||Soda|2|1.00|2.00", "03/06/2024|5004|Beverages||||7.00"}},
        {"fuel sales of the day",
         FuelSales,
         5,
         5,
         {"03/05/2024|1|300.7|1052.45||||||", "03/05/2024|2|250.4|876.40||||||"}},
        {"fuel sales, inactive too",
         FuelSales,
         5,
         6,
         {"03/05/2024|1|300.7|1052.45||||||", "03/05/2024|2|250.4|876.40||||||",
          "03/06/2024|1|100|350.00||||||", "03/06/2024|2|1|3.50||||||"}},
        {"fuel purchases leave the inactive row out",
         FuelPurchases,
         5,
         6,
         {"03/05/2024|5001|2000|2.85||||||", "03/06/2024|5005|1000|2.90||||||"}},
        {"fuel taxes by invoice number, dates as stored",
         FuelTaxes,
         5,
         6,
         {"20240306|4990|Env Fee|0.010000|10.00", "20240305|5001|State Fuel Tax|0.184000|368.00",
          "20240306|5007|Old Tax|0.5|5.00"}},
        {"an end before the start", FuelSales, 6, 5, {}},
        {"an end before the start, by invoice", FuelTaxes, 6, 5, {}},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The enum value serves as the index, which is why its order must match the table's.
        const MemberCase& member = Members()[static_cast<size_t>(c.member)];
        const std::unique_ptr<StationHistoryReport> report = member.make();
        RunDialogOverFrame(P(), *report, [&] {
            // Both days are clicked before the first Show Report, so the two runs below read the
            // same period.
            ClickDay(P(), *report, report->GetStartCalendar(), c.startDay);
            ClickDay(P(), *report, report->GetEndCalendar(), c.endDay);
            for (int run = 1; run <= 2; ++run) {
                ClickButton(P(), *report, u"Show Report");
                // run is captured by value because the loop is over before the queued steps
                // execute. The rest is captured by reference and outlives the call to
                // RunDialogOverFrame.
                P().Then([&, run] {
                    juxTable& grid = report->GetGrid();
                    std::vector<std::string> shown = ShownLines(grid);
                    const std::vector<std::string> sortValues = ColumnValues(grid, member.sortColumn);
                    // The order is checked on the sort column alone, before the shown lines are
                    // sorted for comparison. Values are compared as text, which agrees with number
                    // order here because the invoice numbers all have four digits.
                    EXPECT_TRUE(std::is_sorted(sortValues.begin(), sortValues.end()))
                        << "run " << run << ": sorted by " << juxString(member.sortColumn).ToUtf8();
                    std::vector<std::string> expected = c.rows;
                    // Rows with the same date may come in any order from either backend, so both
                    // sides are sorted and then compared as sets that keep duplicates. A second
                    // run that added to the first would show each row twice and fail.
                    std::sort(shown.begin(), shown.end());
                    std::sort(expected.begin(), expected.end());
                    EXPECT_EQ(shown, expected) << "run " << run;
                    // The invoice numbers in these cases are all different, so here the exact
                    // order is known and can be compared: 4990, 5001, 5007.
                    if (c.member == FuelTaxes) {
                        EXPECT_EQ(ShownLines(grid), c.rows) << "run " << run << ": in invoice order";
                    }
                });
            }
        });
    }
    EXPECT_TRUE(BoxLines().empty()) << "no range is refused, nothing is told";
}

TEST_P(HistoryReportTest, ATableThatCannotBeOpenedLeavesTheGridEmptyWithoutAMessage) {
    for (const MemberCase& member : Members()) {
        SCOPED_TRACE(member.name);
        const std::unique_ptr<StationHistoryReport> report = member.make();
        RunDialogOverFrame(P(), *report, [&] {
            // The calendars are left as they open, and that period already covers the fixture's
            // day. This first press fills the grid, so that the second one has something to
            // remove.
            ClickButton(P(), *report, u"Show Report");
            P().Then([&] {
                EXPECT_GT(report->GetGrid().GetRowCount(), 0) << "the fixture's day lists rows";
                // Set in a queued step between the two presses, so only the second Show Report
                // meets the failure. Set outside the steps, it would take effect before the first
                // press.
                Counting().failOpenTable = member.table;
            });
            ClickButton(P(), *report, u"Show Report");
            P().Then([&] { EXPECT_EQ(report->GetGrid().GetRowCount(), 0) << "the rows before are gone"; });
        });
        // Taken back after each member, so that the failure does not outlast the report it was
        // meant for.
        Counting().failOpenTable = juxString();
    }
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(HistoryReportTest, TheFuelSalesCaptionsTakeTheCurrencyName) {
    // The name is stored in the singular and the caption takes the plural: "Euro" gives "Euros
    // Sold".
    const struct {
        const char16_t* stored;
        const char* sold;
    } cases[] = {{u"", "Dollars Sold"}, {u"Euro", "Euros Sold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sold);
        GeneralSetupInfo setup;
        // The current setup is loaded first and only the currency name is changed, so the other
        // settings go back as they were.
        g_theApp().LoadGeneralSetup(setup);
        setup.currencyname = c.stored;
        g_theApp().ApplyGeneralSetup(setup);
        // A new report for each currency, built after the setup has been applied, since the
        // captions are set while it is being built.
        App_FuelSalesReport report;
        report.Build(nullptr);
        std::vector<std::string> money;
        for (const juxTable::ListBaseColumn& column : report.GetGrid().GetColumns()) {
            // The money columns are found by key and not by caption: a key such as
            // regulardollarssold keeps its name whatever the currency, so four columns are
            // expected in both cases.
            if (column.key.Find(u"dollars", 0, 0) >= 0) {
                money.push_back(column.caption.ToUtf8());
            }
        }
        const std::string sold = c.sold;
        EXPECT_EQ(money, (std::vector<std::string>{"Regular\n" + sold, "Plus\n" + sold, "Super\n" + sold,
                                                   "Diesel\n" + sold}));
    }
}

// Runs the tests of HistoryReportTest on each backend; the print tests further down have a fixture
// and a list of their own.
INSTANTIATE_TEST_SUITE_P(Backends, HistoryReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

// What each report prints for the fixture's day: its first two-line caption's halves, a one-line caption,
// and the words of its rows, which are the fixture day's rows as the grid shows them.
struct PrintCase {
    Member member;
    // Words expected next to one another on the line above the one-line captions; empty for a
    // report whose captions all take one line.
    std::vector<std::string> captionsAbove;
    std::string firstCaption;
    // Each row is split into words, so empty cells leave no trace and a name with spaces takes
    // several entries: State Fuel Tax is three.
    std::vector<std::vector<std::string>> rows;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter in
// its output; otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const PrintCase& c, std::ostream* out) {
    *out << Members()[static_cast<size_t>(c.member)].name;
}

// The print fixture takes no parameter of its own, so the parameter interface is added here to run
// the one test once per report.
class HistoryReportPrintTest : public StationReportPrintTest,
                               public ::testing::WithParamInterface<PrintCase> {
  protected:
    void SetUp() override {
        StationReportPrintTest::SetUp();
        // The fuel taxes report would have no row to print without this one. No date is passed, so
        // the row gets the fixture's day, which the printout shows as 20240305.
        AddDayRow(u"fuel_purchases_taxes", {{u"identityinvoiceno", u"5001"},
                                            {u"taxname", u"State Fuel Tax"},
                                            {u"taxrate", u"0.184000"},
                                            {u"calculated_taxamount", u"368.00"}});
    }
};

TEST_P(HistoryReportPrintTest, TheReportPrintsItsTitleCaptionsAndRowsButNoPeriodOrCompany) {
    const PrintCase& c = GetParam();
    const MemberCase& member = Members()[static_cast<size_t>(c.member)];
    const std::unique_ptr<StationHistoryReport> report = member.make();
    RunDialogOverFrame(P(), *report, [&] {
        // Pressed before any Show Report, while the grid is still empty.
        ClickButton(P(), *report, u"Print");
        P().Then([&] {
            EXPECT_EQ(dialogShown, 0) << "a report with no rows loaded prints nothing";
            EXPECT_TRUE(Printed().empty());
            EXPECT_EQ(InformationBoxLines(),
                      std::vector<std::string>{"Nothing to print: There is nothing to print."})
                << "and says so";
        });
        ClickButton(P(), *report, u"Show Report");
        // The second Print has rows to work with. Both presses share one dialog counter, so the
        // total of 1 after the run shows that only this press reached the print dialog.
        ClickButton(P(), *report, u"Print");
    });
    EXPECT_EQ(dialogShown, 1);
    const std::vector<std::string> lines = PrintedReport();
    ASSERT_FALSE(lines.empty());

    // The heading stands above the rows, so the first line with this date is the heading's. Its
    // words are then compared whole, to show that nothing else is printed beside the date.
    const int date = LineHolding(lines, "03/05/2024");
    ASSERT_GE(date, 0);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(date)]), std::vector<std::string>{"03/05/2024"});
    const int title = LineHolding(lines, juxString(member.title).ToUtf8());
    EXPECT_GT(title, date);
    EXPECT_EQ(WordsOf(lines.at(static_cast<size_t>(std::max(title, 0)))),
              WordsOf(juxString(member.title).ToUtf8()))
        << "the title alone, with no period";
    // A negative result means that no line holds the text. The hyphen after the date would be the
    // start of a printed period.
    EXPECT_LT(LineHolding(lines, "03/05/2024-"), 0);
    EXPECT_LT(LineHolding(lines, "for date range"), 0);

    // Searched from below the title, so that neither the heading nor the title can match.
    const int captions = LineStartingWith(lines, c.firstCaption, title + 1);
    ASSERT_GT(captions, title);
    if (!c.captionsAbove.empty()) {
        const std::vector<std::string> above = WordsOf(lines[static_cast<size_t>(captions - 1)]);
        // Looks for the words as an unbroken run in this order, with others allowed around them:
        // for fuel sales "Pump Regular Regular" is enough, and the halves that follow for the
        // other grades are not listed.
        EXPECT_TRUE(std::search(above.begin(), above.end(), c.captionsAbove.begin(), c.captionsAbove.end()) !=
                    above.end())
            << lines[static_cast<size_t>(captions - 1)];
    }
    // Nothing but blank lines between the title and the captions: no company lines.
    for (int line = title + 1; line < captions - 1; ++line) {
        EXPECT_TRUE(WordsOf(lines[static_cast<size_t>(line)]).empty()) << lines[static_cast<size_t>(line)];
    }

    // Rows of one day may print in either order.
    for (const std::vector<std::string>& row : c.rows) {
        bool found = false;
        // Starts below the captions and compares whole lines, so a row with an extra or a missing
        // cell is not accepted as found.
        for (size_t line = static_cast<size_t>(captions) + 1; line < lines.size(); ++line) {
            found = found || WordsOf(lines[line]) == row;
        }
        EXPECT_TRUE(found) << row.front() << " " << row.back();
    }
}

// One case for each of the six reports, run on the print fixture's own database and not once per
// backend.
INSTANTIATE_TEST_SUITE_P(
    Reports, HistoryReportPrintTest,
    ::testing::Values(
        PrintCase{StickReadings, {"Regular", "Plus", "Super"}, "Date", {{"03/05/2024", "5445", "0"}}},
        PrintCase{StoreSalesByDepartment, {}, "Date", {{"03/05/2024", "Grocery", "40.00"}}},
        PrintCase{StorePurchases,
                  {"Unit"},
                  "Date",
                  {{"03/05/2024", "5002", "Grocery", "30.00"},
                   {"03/05/2024", "5002", "Coffee", "10", "0.90", "9.00"}}},
        PrintCase{FuelSales,
                  {"Pump", "Regular", "Regular"},
                  "Date",
                  {{"03/05/2024", "1", "300.7", "1052.45"}, {"03/05/2024", "2", "250.4", "876.40"}}},
        PrintCase{FuelPurchases,
                  {"Invoice", "Regular", "Regular"},
                  "Date",
                  {{"03/05/2024", "5001", "2000", "2.85"}}},
        PrintCase{FuelTaxes,
                  {"Invoice"},
                  "Date",
                  {{"20240305", "5001", "State", "Fuel", "Tax", "0.184000", "368.00"}}}),
    [](const ::testing::TestParamInfo<PrintCase>& info) {
        const std::string name = Members()[static_cast<size_t>(info.param.member)].name;
        std::string out;
        for (char ch : name) {
            // GoogleTest accepts only letters, digits and underscores in these names, so the
            // spaces are dropped: "stick readings" becomes "stickreadings". The cast is needed
            // because isalnum is undefined for negative char values.
            if (std::isalnum(static_cast<unsigned char>(ch))) {
                out += ch;
            }
        }
        return out;
    });

} // namespace
