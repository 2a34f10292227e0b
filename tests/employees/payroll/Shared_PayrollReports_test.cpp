// The payroll report over real tables: the sums per employee of a month or a year (commas of typed
// thousands read, each sum rounded to two decimals), the period's bounds and title, what is left out,
// the captions from the payroll setup, the refusal without a kind, and the grid printed to the file
// printer and read back.
#include "employees/payroll/Shared_PayrollReports.h"

#include "tests/employees/PrintedGrids.h"
#include "tests/employees/payroll/PayrollFixture.h"

namespace {

// Shown reads the grid in this order, so an expected row such as "Ann Lee|2350.00|..." holds the
// name, the gross and net pay, the taxes 1 to 5 and the deductions 1 to 3. The hidden employeeNo
// column is left out here and is checked only with the captions.
const std::vector<juxString> kReportColumns = {u"EmployeeName",     u"GrossPay",        u"NetPay",
                                               u"Tax1Amount",       u"Tax2Amount",      u"Tax3Amount",
                                               u"Tax4Amount",       u"Tax5Amount",      u"Deduction1Amount",
                                               u"Deduction2Amount", u"Deduction3Amount"};

// Entries A and B of employee 7 in March 2025, C of employee 9 in April.
const std::vector<PayrollEntryRow> kFixture = {
    {u"7",
     u"20250307",
     {u"1200.00", u"941.20", u"120.00", u"74.40", u"17.40", u"", u"", u"40.00", u"7.00", u""}},
    {u"7", u"20250321", {u"1,150.00", u"902.35", u"115", u"71.30", u"16.68", u"", u"", u"40", u"4.67", u""}},
    {u"9", u"20250401", {u"800", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
};

// Each test first fills the entries table, then drives the real dialog through scripted clicks and
// looks at its grid while it is still open. The tests are parameterised, so the same expectations
// must hold on each back-end.
class PayrollReportsTest : public PayrollTest {
  protected:
    // The table is emptied first, so a test that calls this in a loop starts each case with its
    // own entries only and no sums carry over.
    void AddEntries(const std::vector<PayrollEntryRow>& entries) {
        ClearTable(kPayrollEntriesTable);
        for (const PayrollEntryRow& entry : entries) {
            AddEntry(entry);
        }
    }
    // Shows the report of the kind (its option clicked first) and hands the grid to the check.
    void RunReport(bool yearly, const std::function<void(Shared_PayrollReports&)>& check,
                   int showClicks = 1) {
        // A new report for each run, so its period is worked out from the clock as set at that
        // moment.
        Shared_PayrollReports report;
        RunDialog(report, [&] {
            if (yearly) {
                Step([&] {
                    // The options are read inside the step because they exist only once the dialog
                    // is built. Index 1 is the yearly option; without this click the report stays
                    // on the monthly one. The click goes to the middle: an option at x 20 that is
                    // 101 wide is hit at 20 + 50 = 70.
                    const juxRect& option = report.GetKindChoice().GetOptions()[1].bounds;
                    P().Advance(600);
                    P().Click(report.GetHandle(), option.x + option.width / 2, option.y + option.height / 2);
                });
            }
            // More than one click shows the report again in the same dialog, which must replace
            // the rows and not add to them.
            for (int i = 0; i < showClicks; ++i) {
                ClickTopCaption(u"Show Report");
            }
            // The check has to come before Cancel, while the grid still belongs to an open dialog.
            Step([&] { check(report); });
            ClickTopCaption(u"Cancel");
        });
    }
    static std::vector<std::string> Shown(juxTable& grid) { return GridRows(grid, kReportColumns); }
};

TEST_P(PayrollReportsTest, TheMonthIsSummedPerEmployee) {
    AddEntries(kFixture);
    RunReport(false, [](Shared_PayrollReports& report) {
        // No clock is set in this test, so the title rests on the fixture's own date lying in
        // March 2025.
        EXPECT_EQ(report.GetGrid().GetTitle(), u"Payroll Between 03/01/2025 and 03/31/2025");
        // Gross is 1200.00 + 1,150.00 = 2350.00, with the comma read as a thousands mark; net is
        // 941.20 + 902.35 = 1843.55; the second deduction is 7.00 + 4.67 = 11.67. Empty amounts
        // add up to 0.00, and employee 9 is missing because that entry is dated in April.
        EXPECT_EQ(Shown(report.GetGrid()),
                  std::vector<std::string>{
                      "Ann Lee|2350.00|1843.55|235.00|145.70|34.08|0.00|0.00|80.00|11.67|0.00"});
    });
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(PayrollReportsTest, WhatCountsAndHowItIsShown) {
    using Rows = std::vector<std::string>;
    // The yearly case gives 100 + 50.5 = 150.50 and drops the days just outside 2025. In the third
    // case the entry marked N is not counted, employees 1, 10 and 11 appear by number instead of
    // name, and they come out in that order although 11 was entered first. Employee 1 shows that
    // "abc" adds nothing to the gross of 7 and that "12abc" is read as 12.
    const struct Case {
        const char* name;
        int year;
        int month;
        bool yearly;
        std::vector<PayrollEntryRow> entries;
        Rows shown;
        int showClicks = 1;
    } cases[] = {
        {"leap February",
         2024,
         2,
         false,
         {{u"7", u"20240229", {u"10", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"7", u"20240301", {u"99", u"", u"", u"", u"", u"", u"", u"", u"", u""}}},
         {"Ann Lee|10.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"}},
        {"the whole year",
         2025,
         6,
         true,
         {{u"7", u"20241231", {u"1", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"7", u"20250101", {u"100", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"7", u"20251231", {u"50.5", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"7", u"20260101", {u"1", u"", u"", u"", u"", u"", u"", u"", u"", u""}}},
         {"Ann Lee|150.50|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"}},
        {"inactive entries, unknown and inactive employees, twice shown",
         2025,
         3,
         false,
         {{u"7", u"20250305", {u"5", u"", u"", u"", u"", u"", u"", u"", u"", u""}, u"N"},
          {u"11", u"20250305", {u"6", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"1", u"20250305", {u"7", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"10", u"20250306", {u"8", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
          {u"1", u"20250307", {u"abc", u"12abc", u"", u"", u"", u"", u"", u"", u"", u""}}},
         {"1|7.00|12.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
          "10|8.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
          "11|6.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"},
         2},
        {"nothing in the period", 2025, 5, false, kFixture, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddEntries(c.entries);
        // The clock goes first because the report takes its month or year from it. A failure here
        // ends the whole test, since later cases would run on a wrong date.
        ASSERT_TRUE(SetFixedClock(c.year, c.month, 10, 9, 0, 0));
        RunReport(
            c.yearly, [&](Shared_PayrollReports& report) { EXPECT_EQ(Shown(report.GetGrid()), c.shown); },
            c.showClicks);
    }
    // Holds for the case without rows too: showing an empty period raises no box, only printing it
    // does.
    EXPECT_TRUE(BoxLines().empty());
}

// The function needs no tables, so this is a plain test that runs once and not per back-end. The
// kind is matched without regard to case, and an empty kind gives the month. A month ends on day
// 31 whatever its length: 20250931 is no real date, but as text it sorts after 20250930 and before
// 20251001.
TEST(PayrollReportPeriodTest, TheBoundsOfAMonthOrAYear) {
    const struct Case {
        const char16_t* kind;
        int year;
        int month;
        const char16_t* from;
        const char16_t* to;
    } cases[] = {
        {u"YEARLY", 2025, 3, u"20250101", u"20251231"},  {u"yearly", 2025, 3, u"20250101", u"20251231"},
        {u"MONTHLY", 2025, 9, u"20250901", u"20250931"}, {u"MONTHLY", 2025, 10, u"20251001", u"20251031"},
        {u"", 2024, 2, u"20240201", u"20240231"},
    };
    for (const Case& c : cases) {
        juxString from;
        juxString to;
        PayrollReportPeriod(c.kind, c.year, c.month, from, to);
        EXPECT_EQ(from, c.from);
        EXPECT_EQ(to, c.to);
    }
}

TEST_P(PayrollReportsTest, CaptionsAndTheRefusalWithoutAKind) {
    // The eight names are the taxes 1 to 5 followed by the deductions 1 to 3, so "State" takes the
    // place of Tax-2 and "Union" that of Ded-1, while the empty ones keep their defaults.
    AddSetup({u"", u"State", u"", u"", u"", u"Union", u"", u""});
    RunReport(true, [](Shared_PayrollReports& report) {
        EXPECT_EQ(report.GetGrid().GetTitle(), u"Payroll Between 01/01/2025 and 12/31/2025");
        std::vector<std::string> captions;
        for (const auto& column : report.GetGrid().GetColumns()) {
            // Hidden columns are listed with a mark, so the test also notices when employeeNo
            // becomes visible or disappears.
            captions.push_back(column.caption.ToUtf8() + (column.visible ? "" : " (hidden)"));
        }
        EXPECT_EQ(captions, (std::vector<std::string>{"Payee", "Gross\nPay", "Net\nPay", "Tax-1", "State",
                                                      "Tax-3", "Tax-4", "Tax-5", "Union", "Ded-2", "Ded-3",
                                                      "employeeNo (hidden)"}));
    });
    // Before Build the kind has no options, so none is selected.
    Shared_PayrollReports report;
    report.ShowReport();
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"No report option selected: Select Monthly or Yearly report"});
}

TEST_P(PayrollReportsTest, PrintSendsTheTitleAndTheRowsToTheFilePrinter) {
    AddEntries(kFixture);
    const std::vector<std::string> documents = PrintedGrids([&] {
        // February has no entries and prints nothing, with its box; then March.
        for (const int month : {2, 3}) {
            // Inside a lambda a failed assertion leaves only the lambda; the check on the number
            // of documents then still runs.
            ASSERT_TRUE(SetFixedClock(2025, month, 10, 9, 0, 0));
            Shared_PayrollReports report;
            RunDialog(report, [&] {
                ClickTopCaption(u"Show Report");
                ClickTopCaption(u"Print");
                ClickTopCaption(u"Cancel");
            });
        }
    });
    // Must stop the test on failure, because documents[0] is read below. The single document is
    // March's.
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Nothing to print: There is nothing to print."})
        << "February says so";
    // Only the presence of each text is checked, not its place, so the page layout may change
    // freely.
    for (const char* expected :
         {"Payroll Between 03/01/2025 and 03/31/2025", "Payee", "Ann Lee", "2350.00", "1843.55", "11.67"}) {
        EXPECT_NE(documents[0].find(expected), std::string::npos) << expected << " in " << documents[0];
    }
}

// Runs each TEST_P of the fixture once per listed back-end; the period test above is not part of
// it.
INSTANTIATE_TEST_SUITE_P(Backends, PayrollReportsTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
