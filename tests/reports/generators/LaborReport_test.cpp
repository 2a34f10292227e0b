// The labor report printed through the print dialog and the file printer over the report fixture
// (record file and SQLite), read back with pdftotext: the header lines and the footer on every page,
// each employee's title and day lines, the split at eight hours with the minutes carried, a table of
// punch variants, and the ways nothing is printed.
#include "reports/generators/LaborReport.h"

#include "core/juxDateTime.h"
#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test goes through Print, which runs the report and hands back the text of the PDF it wrote,
// so a check reads what a person would see on paper. The counters and switches used beside it,
// dialogShown and cancel, come from ReportTest.
class LaborReportTest : public ReportTest {
  protected:
    // The report's printed lines; empty when nothing was printed.
    std::vector<std::string> Print(const juxString& from, const juxString& to, int* pages = nullptr) {
        // The number of files before the run is what tells "printed" from "not printed", since an
        // earlier Print in the same test has left its PDF in the list: the second run of the
        // reversed period starts from one file and must end with two.
        const size_t before = Printed().size();
        PrintLaborReport(nullptr, from, to);
        const std::vector<std::string> files = Printed();
        if (files.size() == before) {
            return {};
        }
        // A non-fatal check, because the ASSERT macros return void and cannot stand in a method
        // that returns a vector.
        EXPECT_EQ(files.size(), before + 1);
        // Taking the last entry relies on Printed() listing the newest file last; with another
        // order a second run would read back the first report.
        const std::string path = OutputFolder() + "/" + files.back();
        // pages is written only when a file was printed, so callers set it to 0 first.
        if (pages != nullptr) {
            *pages = static_cast<int>(ReadPdf(path).pages.size());
        }
        return PrintedLines(path);
    }
};

using Cells = std::vector<std::string>;

// The lines stand in the order they have on the page, each as its list of cells. The "Date:" cell
// is the day of the report's clock, so it matches only while the clock stands at 7 March 2024.
const std::vector<Cells>& HeaderLines() {
    static const std::vector<Cells> lines = {
        {"Labor Report"},
        {"Corner Fuel & Food"},
        {"10 Route 9"},
        {"Springfield, IL 62701"},
        {"Period: 03/05/2024 - 03/06/2024", "Date: 03/07/2024"},
        {"LABOR HOURS", "LABOR PAY"},
        {"DATE", "DESCRIPTION", "REGULAR", "OVERTIME", "TOTAL", "REGULAR", "OVERTIME", "TOTAL"},
    };
    return lines;
}

TEST_P(LaborReportTest, TheHeaderTheFooterAndEachEmployeesDays) {
    int pages = 0;
    const std::vector<std::string> lines = Print(kD1, kD2, &pages);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(dialogShown, 1);
    int at = 0;
    // Each search starts one line below the last hit, so the header lines must come in this order,
    // not merely be somewhere on the page.
    for (const Cells& cells : HeaderLines()) {
        const int found = LineWithCells(lines, cells, at);
        ASSERT_GE(found, at) << cells.front();
        at = found + 1;
    }
    const int ann = LineWithCells(lines, {"5 - Ann Lee"}, at);
    ASSERT_GE(ann, at);
    // 8 h 45 min is split into 8.00 hours at 10.00, which is 80.00, and 0.75 hours at 15.00, which
    // is 11.25; together 91.25. The search runs from the top, and the comparison after it proves
    // that the line stands below Ann's title.
    const int annDay = LineWithCells(lines, {"03/05/2024", "LABOR", "8.00", "0.75", "8.75", "80.00", "11.25", "91.25"});
    EXPECT_GT(annDay, ann);
    // Bob's day line checked next also shows that pay is worked out from unrounded hours: 80
    // minutes are 1.3333 hours, and at 18.00 that makes 24.00, while the printed 1.33 would give
    // 23.94.
    const int bob = LineWithCells(lines, {"7 - Bob Ray"}, annDay);
    EXPECT_GT(bob, annDay);
    // 80 minutes carry to 9 hours 20 minutes.
    EXPECT_GT(LineWithCells(lines, {"03/06/2024", "LABOR", "8.00", "1.33", "9.33", "96.00", "24.00", "120.00"}), bob);
    EXPECT_GT(LineWithCells(lines, {"PAGE#"}), bob);
}

TEST_P(LaborReportTest, AnEmployeeWithoutPunchesInThePeriodGetsHisTitleOnly) {
    // The period is 5 March alone. Bob's day is the 6th, so his title stays and his day line drops
    // out.
    const std::vector<std::string> lines = Print(kD1, kD1);
    EXPECT_GE(LineWithCells(lines, {"03/05/2024", "LABOR", "8.00", "0.75", "8.75", "80.00", "11.25", "91.25"}), 0);
    EXPECT_GE(LineWithCells(lines, {"7 - Bob Ray"}), 0);
    EXPECT_EQ(LineWithCells(lines, {"03/06/2024"}), -1);
    // A period that ends before it starts: both titles, no day.
    const std::vector<std::string> reversed = Print(kD2, kD1);
    EXPECT_GE(LineWithCells(reversed, {"5 - Ann Lee"}), 0);
    EXPECT_GE(LineWithCells(reversed, {"7 - Bob Ray"}), 0);
    // Both employees have 8.00 regular hours on their day, so this pair of cells would find either
    // day line.
    EXPECT_EQ(LineWithCells(reversed, {"LABOR", "8.00"}), -1);
}

// The day line of employee 9 (10.00 and 15.00 an hour) on D2 for the punches of each case.
TEST_P(LaborReportTest, PunchVariants) {
    // Times are four digits, hours then minutes; an empty out is a punch that was never closed.
    struct Punch {
        const char16_t* in;
        const char16_t* out;
    };
    // The punches of a day are summed before the split at eight hours. In the reversed case 9
    // hours less 4 leave 5.00 and no overtime; splitting punch by punch would have left an hour of
    // it. 7 h 59 min are 479 minutes, printed as 7.98, yet they pay 79.83 and not 79.80, again
    // because the hours are not rounded first. Unusable rates zero the pay columns and leave the
    // hours as they are.
    const struct Case {
        const char* name;
        std::vector<Punch> punches;
        const char16_t* payrate;
        Cells day;
    } cases[] = {
        {"9 h 30 min", {{u"0800", u"1730"}}, u"10.00", {"8.00", "1.50", "9.50", "80.00", "22.50", "102.50"}},
        {"7 h 59 min", {{u"0800", u"1200"}, {u"1300", u"1659"}}, u"10.00", {"7.98", "0.00", "7.98", "79.83", "0.00", "79.83"}},
        {"8 h exactly", {{u"0800", u"1600"}}, u"10.00", {"8.00", "0.00", "8.00", "80.00", "0.00", "80.00"}},
        {"a reversed punch lowers the day", {{u"0800", u"1700"}, {u"1200", u"0800"}}, u"10.00",
         {"5.00", "0.00", "5.00", "50.00", "0.00", "50.00"}},
        {"an open punch counts 0", {{u"0800", u""}}, u"10.00", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"rates that are not numbers pay 0", {{u"0800", u"1730"}}, u"n/a",
         {"8.00", "1.50", "9.50", "0.00", "0.00", "0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixtureOptions options;
        // In the "n/a" case the overtime rate is left empty, so that one row covers both a text
        // and an empty string as a rate.
        options.extraRows.push_back({u"employee",
                                     {{u"identityemployeeno", u"9"},
                                      {u"firstname", u"Cy"},
                                      {u"lastname", u"Poe"},
                                      {u"payrate", c.payrate},
                                      {u"overtime_payrate", juxString(c.payrate) == u"n/a" ? u"" : u"15.00"}}});
        for (const Punch& punch : c.punches) {
            options.extraRows.push_back({u"PunchCards",
                                         {{u"identityemployeeno", u"9"},
                                          {u"sdate", kD2},
                                          {u"punchInTime", punch.in},
                                          {u"punchOutTime", punch.out}}});
        }
        // The fixture is opened anew for each case, because punches of employee 9 left from the
        // case before would be added to this day.
        OpenFixture(options);
        ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
        const std::vector<std::string> lines = Print(kD2, kD2);
        const int title = LineWithCells(lines, {"9 - Cy Poe"});
        ASSERT_GE(title, 0);
        Cells day = {"03/06/2024", "LABOR"};
        day.insert(day.end(), c.day.begin(), c.day.end());
        EXPECT_GT(LineWithCells(lines, day, title), title) << ::testing::PrintToString(lines);
        // The search goes on below the day line found above. Two punches on one day must share a
        // line, so a second line with that date would mean that the punches were listed singly.
        EXPECT_EQ(LineWithCells(lines, {"03/06/2024"}, LineWithCells(lines, day, title) + 1), -1) << "one day line";
    }
}

TEST_P(LaborReportTest, ManyEmployeesRunOverPagesEachWithTheHeaderAndFooter) {
    for (int e = 0; e < 40; ++e) {
        // Numbers 100 to 139 keep clear of the fixture's employees 5 and 7. The number doubles as
        // the last name, which makes each title unique, such as "100 - E 100".
        const juxString number = juxString::FromInt(100 + e);
        AddRowAt(u"employee",
                 {{u"identityemployeeno", number}, {u"firstname", u"E"}, {u"lastname", number},
                  {u"payrate", u"10.00"}, {u"overtime_payrate", u"15.00"}},
                 kD1, 6, 0);
        for (const char16_t* day : {u"20240301", u"20240302", u"20240303"}) {
            AddRowAt(u"PunchCards",
                     {{u"identityemployeeno", number}, {u"sdate", day}, {u"punchInTime", u"0800"},
                      {u"punchOutTime", u"1700"}},
                     day, 17, 0);
        }
    }
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    int pages = 0;
    const std::vector<std::string> lines = Print(u"20240301", u"20240306", &pages);
    // With a single page the counts below would hold even if the header were printed just once for
    // the whole report.
    ASSERT_GE(pages, 2);
    for (const Cells& cells : HeaderLines()) {
        int count = 0;
        for (const std::string& line : lines) {
            // Each line is searched as a list of its own, so a match answers 0 and adds one to the
            // count, while a miss answers -1 and adds nothing.
            count += LineWithCells({line}, cells) == 0;
        }
        // The period line holds other dates here; the rest repeats on every page.
        if (cells.front().rfind("Period:", 0) != 0) {
            EXPECT_EQ(count, pages) << cells.front();
        }
    }
    int footers = 0;
    for (const std::string& line : lines) {
        footers += LineWithCells({line}, {"PAGE#"}) == 0;
    }
    EXPECT_EQ(footers, pages);
    for (int e = 0; e < 40; ++e) {
        const std::string number = std::to_string(100 + e);
        const int title = LineWithCells(lines, {number + " - E " + number});
        ASSERT_GE(title, 0) << number;
        // 0800 to 1700 is 9 hours: 80.00 regular and 15.00 for the one hour over. The last of the
        // three days is looked for from the title down, so a page break in between does no harm.
        EXPECT_GT(LineWithCells(lines, {"03/03/2024", "LABOR", "8.00", "1.00", "9.00", "80.00", "15.00", "95.00"}, title),
                  title);
    }
}

TEST_P(LaborReportTest, NothingIsPrintedWithoutActiveEmployeesOrWhenThePrintDialogIsCancelled) {
    ReportFixtureOptions options;
    options.changes = {{u"employee", u"5", {{u"isActive", u"N"}}}, {u"employee", u"7", {{u"isActive", u"N"}}}};
    OpenFixture(options);
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    EXPECT_TRUE(Print(kD1, kD2).empty());
    // The dialog comes up even though there is nobody to report on, so an empty result does not
    // mean that it was skipped.
    EXPECT_EQ(dialogShown, 1) << "the print dialog was shown";
    EXPECT_TRUE(TemporaryPdfs().empty());
    // A fresh fixture makes employees 5 and 7 active again. Without it the second empty result
    // could not be put down to the cancelled dialog.
    OpenFixture({});
    ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    cancel = true;
    EXPECT_TRUE(Print(kD1, kD2).empty());
    // The count runs on over the reopened fixture: one dialog from the first run, one from the
    // cancelled run.
    EXPECT_EQ(dialogShown, 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, LaborReportTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
