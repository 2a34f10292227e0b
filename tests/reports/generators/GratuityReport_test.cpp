// The gratuity report over the report fixture on the record-file database and an SQLite file: a table
// of periods and employee numbers, each printed and read back, with the rows, the total and the period
// line; and the columns' total computed by the preview on the screen.
#include "reports/generators/GratuityReport.h"

#include "tests/reports/ReportHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GratuityReportTest = ReportTest;

// Rows, total and period line are read back from the printed lines. Each search starts one line
// below the last hit, so the order down the page is tested as well as the content.
TEST_P(GratuityReportTest, PeriodsAndEmployees) {
    struct Case {
        const char16_t* start;
        const char16_t* end;
        const char16_t* employee;
        std::vector<std::vector<std::string>> rows;
        std::string total;
        std::string period;
    };
    const std::vector<std::vector<std::string>> both = {{"03/05/2024", "100", "0.00"},
                                                        {"03/05/2024", "101", "3.00"}};
    const std::string d1 = "Collected Tips during 03/05/2024-03/05/2024";
    // An empty employee, "0" and "abc" all leave the list unfiltered, while "7" keeps only invoice
    // 101 and "5" matches nothing. With empty dates the rows of 03/05/2024 are still expected,
    // although the period line names 03/07/2024 at both ends.
    const Case cases[] = {
        {kD1, kD1, u"", both, "3.00", d1},
        {kD1, kD1, u"7", {{"03/05/2024", "101", "3.00"}}, "3.00", d1},
        {kD1, kD1, u"5", {}, "", d1},
        {kD1, kD1, u"0", both, "3.00", d1},
        {kD1, kD1, u"abc", both, "3.00", d1},
        {kD2, kD2, u"", {}, "", "Collected Tips during 03/06/2024-03/06/2024"},
        {u"", u"", u"", both, "3.00", "Collected Tips during 03/07/2024-03/07/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.start).ToUtf8() + " " + juxString(c.end).ToUtf8() + " employee \"" +
                     juxString(c.employee).ToUtf8() + "\"");
        const ReportRun run =
            Run([&](juxComponent* parent) { PrintGratuityReport(parent, c.start, c.end, c.employee); },
                {"Print"});
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.headers, (std::vector<std::string>{"|Gratuity Report", "|", c.period + "|", "|"}));
        EXPECT_EQ(run.rowCount, static_cast<int64_t>(c.rows.size()));
        // The preview still opens without records, but pressing Print brings up a message instead
        // of a page. There are then no lines to search, so the case ends here.
        if (c.rows.empty()) {
            EXPECT_NE(std::find(run.drawn.begin(), run.drawn.end(), "No Records"), run.drawn.end());
            EXPECT_EQ(run.printedPages, 0) << "no page without records";
            EXPECT_EQ(run.boxes, (std::vector<std::string>{"Nothing to print: There is nothing to print."}));
            continue;
        }
        EXPECT_EQ(run.printedPages, 1);
        const int title = LineHolding(run.printed, "Gratuity Report");
        const int period = LineHolding(run.printed, c.period);
        const int captions = LineWithCells(run.printed, {"Date", "Invoice#", "Gratuity Amount"});
        EXPECT_GE(title, 0);
        EXPECT_GT(period, title);
        EXPECT_GT(captions, period);
        int previous = captions;
        for (const std::vector<std::string>& row : c.rows) {
            const int at = LineWithCells(run.printed, row, previous + 1);
            EXPECT_GT(at, previous) << row[1];
            previous = at;
        }
        const int total = LineWithCells(run.printed, {c.total}, previous + 1);
        ASSERT_GT(total, previous) << "the total under the rows";
        // The whole line must consist of the total. This tells it from a detail row, such as that
        // of invoice 101, which also carries 3.00.
        EXPECT_EQ(WordsOf(run.printed.at(static_cast<size_t>(total))), (std::vector<std::string>{c.total}));
        EXPECT_EQ(LineWithCells(run.printed, {"03/05/2024"}, total), -1) << "no other invoice";
    }
}

// The tip as stored goes to the preview, which shows an empty one as 0.00 and adds the column.
TEST_P(GratuityReportTest, TheScreenShowsTheRowsAndTheirTotal) {
    // No button is pressed here, so the rows come from the preview itself and not from paper.
    const ReportRun run = Run([](juxComponent* parent) { PrintGratuityReport(parent, kD1, kD1, u""); });
    EXPECT_EQ(run.records, (std::vector<std::string>{"03/05/2024|100|0.00", "03/05/2024|101|3.00"}));
    EXPECT_NE(std::find(run.drawn.begin(), run.drawn.end(), "3.00"), run.drawn.end()) << "the totals line";
}

// Parameterized tests run only through an instantiation; this one repeats both tests for each
// backend in the list.
INSTANTIATE_TEST_SUITE_P(Backends, GratuityReportTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
