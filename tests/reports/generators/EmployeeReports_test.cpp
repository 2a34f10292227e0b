// The commission and job-count reports over the report fixture on the record-file database and an
// SQLite file: each printed and read back (header, rows, footer), the employee pick answered in the
// search list, the refusal for an employee who does not work on commission, and a table of line
// variants for the amounts, the job counts, the grouping and the period.
#include "reports/generators/EmployeeReports.h"

#include "employees/juxEmployeeServices.h"
#include "tests/reports/ReportHarness.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LineRows = std::vector<std::vector<std::string>>;

class EmployeeReportsTest : public ReportTest {
  protected:
    // The pick loads the chosen employee through the employee module's reader, as in the program.
    void SetUp() override {
        juxInstallEmployeeServices();
        ReportTest::SetUp();
    }

    // Runs a report, answering the employee pick with that number (empty: cancelled) when given.
    ReportRun RunReport(const ReportRunner& report, const char16_t* pick = nullptr) {
        std::function<void()> answer;
        if (pick != nullptr) {
            answer = [this, pick] { AnswerSearchDialog(P(), u"identityemployeeno", pick); };
        }
        return Run(report, {"Print"}, {}, answer);
    }

    // The printed rows in order under the captions, then the totals line, and no further row of the day.
    static void ExpectPrinted(const ReportRun& run, const std::vector<std::string>& captions, const LineRows& rows,
                              const std::string& total) {
        const int header = LineWithCells(run.printed, captions);
        ASSERT_GE(header, 0) << "the captions";
        int previous = header;
        for (const std::vector<std::string>& row : rows) {
            const int at = LineWithCells(run.printed, row, previous + 1);
            EXPECT_GT(at, previous) << row[0] << " " << row[1];
            previous = at;
        }
        const int totals = LineWithCells(run.printed, {total}, previous + 1);
        ASSERT_GT(totals, previous) << "the totals line under the rows";
        EXPECT_EQ(WordsOf(run.printed.at(static_cast<size_t>(totals))), std::vector<std::string>{total});
    }
};

TEST_P(EmployeeReportsTest, DayReportsOfTheFixture) {
    struct Case {
        const char* name;
        ReportRunner report;
        const char16_t* pick;
        std::vector<std::string> headers;
        std::vector<std::string> captions;
        LineRows rows;
        std::string total;
        std::vector<std::string> footers;
    };
    const std::string d1 = "03/05/2024";
    const LineRows annJobs = {{"100", "A1", "Soda", "2.00", "3.89"}, {"100", "B2", "Chips", "1.00", "1.62"}};
    const LineRows bobJobs = {{"101", "A1", "Soda", "1.00", "2.00"},
                          {"101", "S1", "Oil change", "1.00", "30.00"},
                          {"101", "B2", "Chips", "2.00", "2.70"}};
    LineRows allJobs;
    for (std::vector<std::string> row : annJobs) {
        row.insert(row.begin(), "5");
        allJobs.push_back(row);
    }
    for (std::vector<std::string> row : bobJobs) {
        row.insert(row.begin(), "7");
        allJobs.push_back(row);
    }
    const std::vector<std::string> jobCaptions = {"Invoice#", "SKU", "Item Name", "Count", "Total Amount"};
    const Case cases[] = {
        {"commissions of Ann Lee", [](juxComponent* p) { PrintCommissionsReport(p, kD1); }, u"5",
         {"|Commissions Report", "|", "Employee: Ann Lee|Commissions earned on " + d1},
         {"Invoice#", "SKU", "Invoice Date", "Commission Amount"},
         {{"100", "A1", d1, "0.20"}, {"100", "B2", d1, "0.00"}}, "0.20", {"Total Commissions:|0.20"}},
        {"commissions of all employees", [](juxComponent* p) { PrintCommissionsAllEmployeesReport(p, kD1); }, nullptr,
         {"|Commissions Report", "|", "|Commissions earned on " + d1, "|"},
         {"Employee#", "Invoice#", "SKU", "Invoice Date", "Commission Amount"},
         {{"5", "100", "A1", d1, "0.20"}, {"5", "100", "B2", d1, "0.00"}}, "0.20", {"Total Commissions:|0.20"}},
        {"job count of Ann Lee", [](juxComponent* p) { PrintJobCountByEmployeeReport(p, kD1); }, u"5",
         {"|Job count detail by employee", "|", "Employee: Ann Lee|Report date: " + d1}, jobCaptions, annJobs,
         "5.51", {"Total Jobs: 3|Total Revenue: 5.51"}},
        {"job count of Bob Ray", [](juxComponent* p) { PrintJobCountByEmployeeReport(p, kD1); }, u"7",
         {"|Job count detail by employee", "|", "Employee: Bob Ray|Report date: " + d1}, jobCaptions, bobJobs,
         "34.70", {"Total Jobs: 4|Total Revenue: 34.70"}},
        {"job count of all employees", [](juxComponent* p) { PrintJobCountAllEmployeesReport(p, kD1); }, nullptr,
         {"|Job count detail by all employees", "|", "All Employees|Report date: " + d1},
         {"Employee#", "Invoice#", "SKU", "Item Name", "Count", "Revenue"}, allJobs, "40.21",
         {"Total Jobs: 7|Total Revenue: 40.21"}},
        {"commissions summary", [](juxComponent* p) { PrintCommissionsSummaryReport(p, kD1, kD1); }, nullptr,
         {"|Commissions Summary Report", "|", "|Commissions earned between " + d1 + "-" + d1},
         {"Employee#", "Total Commissions"}, {{"5", "0.20"}}, "0.20", {"Total Commissions:|0.20"}},
        {"revenue summary", [](juxComponent* p) { PrintRevenueSummaryReport(p, kD1, kD1); }, nullptr,
         {"|Revenue Summary By All Employees", "|", "All Employees|Report date: " + d1 + "-" + d1},
         {"Employee#", "Total Revenue"}, {{"5", "5.51"}, {"7", "34.70"}}, "40.21", {"|Total Revenue:       40.21"}},
        {"job count summary", [](juxComponent* p) { PrintJobCountSummaryReport(p, kD1, kD1); }, nullptr,
         {"|Job Count Summary By All employees", "|", "All Employees|Report date: " + d1 + "-" + d1},
         {"Employee#", "Total Job Count"}, {{"5", "3.00"}, {"7", "4.00"}}, "7.00", {"|Total Job count:       7.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportRun run = RunReport(c.report, c.pick);
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.headers, c.headers);
        EXPECT_EQ(run.footers, c.footers);
        EXPECT_EQ(run.rowCount, static_cast<int64_t>(c.rows.size()));
        EXPECT_TRUE(run.boxes.empty());
        ExpectPrinted(run, c.captions, c.rows, c.total);
        // The footer printed, its words in order whatever the spacing between them.
        const std::string footer = c.footers[0];
        EXPECT_GE(LineWithCells(run.printed, WordsOf(footer.substr(0, footer.find('|')) + " " +
                                                     footer.substr(footer.find('|') + 1))),
                  0)
            << "the footer";
    }
}

// The employee name of the one-employee commissions report stands in dark red, the rest in grey.
TEST_P(EmployeeReportsTest, TheCommissionsEmployeeIsDarkRed) {
    const ReportRun run =
        Run([](juxComponent* p) { PrintCommissionsReport(p, kD1); }, {},
            [](juxMasterDetailReportDialog& preview) {
                const auto& lines = preview.GetReport().GetHeaderLines();
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_EQ(lines[2].leftColor, juxColor(128, 0, 0));
                EXPECT_EQ(lines[2].rightColor, juxColor(58, 58, 58));
                EXPECT_EQ(lines[1].leftColor, juxColor(58, 58, 58));
            },
            [this] { AnswerSearchDialog(P(), u"identityemployeeno", u"5"); });
    EXPECT_TRUE(run.opened);
}

// No preview: a cancelled pick shows nothing; an employee off commission gets the error over the frame.
TEST_P(EmployeeReportsTest, OnePersonReportsWithoutAPreview) {
    const ReportRun cancelled = RunReport([](juxComponent* p) { PrintCommissionsReport(p, kD1); }, u"");
    EXPECT_FALSE(cancelled.opened);
    EXPECT_TRUE(cancelled.boxes.empty());
    const ReportRun cancelledJobs = RunReport([](juxComponent* p) { PrintJobCountByEmployeeReport(p, kD1); }, u"");
    EXPECT_FALSE(cancelledJobs.opened);
    const ReportRun bob = RunReport([](juxComponent* p) { PrintCommissionsReport(p, kD1); }, u"7");
    EXPECT_FALSE(bob.opened);
    EXPECT_EQ(bob.boxes,
              std::vector<std::string>{"Invalid employee selected: Selected employee does not work on commission"});
    EXPECT_TRUE(bob.boxesOverFrame) << "the error box is owned by the report's parent";
}

TEST_P(EmployeeReportsTest, ChooseReportEmployeeAnswersWhetherOneWasPicked) {
    for (const char16_t* pick : {u"", u"7"}) {
        EMPLOYEEINFO employee;
        bool chosen = true;
        TestFrame frame;
        auto& p = P();
        p.Then([&] { chosen = ChooseReportEmployee(&frame, employee); });
        p.Then([&, pick] { AnswerSearchDialog(p, u"identityemployeeno", pick); });
        p.Then([&] { p.RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(chosen, juxString(pick) == u"7");
        EXPECT_EQ(employee.lastname, juxString(juxString(pick) == u"7" ? u"Ray" : u""));
    }
}

// A day without counted lines: the voided line of D2 counts nowhere.
TEST_P(EmployeeReportsTest, ADayWithoutCountedLines) {
    const std::pair<ReportRunner, std::string> cases[] = {
        {[](juxComponent* p) { PrintCommissionsAllEmployeesReport(p, kD2); }, "Total Commissions:|0.00"},
        {[](juxComponent* p) { PrintJobCountAllEmployeesReport(p, kD2); }, "Total Jobs: 0|Total Revenue: 0.00"},
        {[](juxComponent* p) { PrintRevenueSummaryReport(p, kD2, kD2); }, "|Total Revenue:       0.00"},
        {[](juxComponent* p) { PrintJobCountSummaryReport(p, kD2, kD2); }, "|Total Job count:       0.00"},
    };
    for (const auto& [report, footer] : cases) {
        SCOPED_TRACE(footer);
        const ReportRun run = Run(report);
        ASSERT_TRUE(run.opened);
        EXPECT_EQ(run.rowCount, 0);
        EXPECT_NE(std::find(run.drawn.begin(), run.drawn.end(), "No Records"), run.drawn.end());
        EXPECT_EQ(run.footers, std::vector<std::string>{footer});
    }
}

// The employee of a run of lines is looked up once, not once a line.
TEST_P(EmployeeReportsTest, AllEmployeesCommissionsLookEachEmployeeUpOnce) {
    Counting().ResetCounts();
    const ReportRun run = Run([](juxComponent* p) { PrintCommissionsAllEmployeesReport(p, kD1); });
    ASSERT_TRUE(run.opened);
    EXPECT_EQ(Counting().opened, 3) << "invoice_detail once, employees 5 and 7 once each";
}

// A line of invoice_detail added to the fixture (stamped D2 12:00), on day sdate.
std::vector<ReportColumnValue> ExtraLine(const char16_t* employee, const char16_t* quantity, const char16_t* price,
                                         const char16_t* sdate = u"20240310",
                                         std::vector<ReportColumnValue> more = {}) {
    std::vector<ReportColumnValue> values = {{u"identityinvoiceno", u"200"}, {u"identityemployeeno", employee},
                                             {u"scancode", u"X9"},          {u"itemdescription", u"Extra"},
                                             {u"quantity", quantity},       {u"unitprice", price},
                                             {u"sdate", sdate}};
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Small variants of the lines: what each puts in the job-count report of its day (the amounts, the
// jobs) and in the revenue and job-count summaries of D2, the day the added lines are stamped.
TEST_P(EmployeeReportsTest, LineVariants) {
    struct Case {
        const char* name;
        std::vector<std::vector<ReportColumnValue>> lines;
        std::vector<std::string> dayRecords; // job count of all employees on 03/10/2024
        std::string dayFooter;
        std::vector<std::string> revenueRecords; // revenue summary over D2
        std::vector<std::string> jobRecords;     // job-count summary over D2
    };
    const Case cases[] = {
        {"quantity 0.5", {ExtraLine(u"5", u"0.5", u"4.00")}, {"5|200|X9|Extra|0.50|0.00"},
         "Total Jobs: 0|Total Revenue: 0.00", {"5|0.00"}, {"5|0.00"}},
        {"quantity 2.5", {ExtraLine(u"5", u"2.5", u"1.00")}, {"5|200|X9|Extra|2.50|2.50"},
         "Total Jobs: 2|Total Revenue: 2.50", {"5|2.50"}, {"5|2.00"}},
        {"three lines of 3 x 0.111",
         {ExtraLine(u"5", u"3", u"0.111"), ExtraLine(u"5", u"3", u"0.111"), ExtraLine(u"5", u"3", u"0.111")},
         {"5|200|X9|Extra|3.00|0.33", "5|200|X9|Extra|3.00|0.33", "5|200|X9|Extra|3.00|0.33"},
         "Total Jobs: 9|Total Revenue: 0.99", {"5|0.99"}, {"5|9.00"}},
        {"a money discount and tax",
         {ExtraLine(u"5", u"2", u"10.00", u"20240310",
                    {{u"discountpercent", u"0"}, {u"discountamount", u"1.50"}, {u"taxrate", u"8.00"}})},
         {"5|200|X9|Extra|2.00|19.98"}, "Total Jobs: 2|Total Revenue: 19.98", {"5|19.98"}, {"5|2.00"}},
        {"an options price", {ExtraLine(u"5", u"2", u"2.00", u"20240310", {{u"optionsprice", u"0.50"}})},
         {"5|200|X9|Extra|2.00|5.00"}, "Total Jobs: 2|Total Revenue: 5.00", {"5|5.00"}, {"5|2.00"}},
        {"employees 10 and 9, sorted as text", {ExtraLine(u"9", u"1", u"1.00"), ExtraLine(u"10", u"2", u"1.00")},
         {"10|200|X9|Extra|2.00|2.00", "9|200|X9|Extra|1.00|1.00"}, "Total Jobs: 3|Total Revenue: 3.00",
         {"10|2.00", "9|1.00"}, {"10|2.00", "9|1.00"}},
        {"no employee number", {ExtraLine(u"7", u"1", u"1.00"), ExtraLine(u"", u"1", u"4.00")},
         // The preview's record lines leave out the empty first cell.
         {"200|X9|Extra|1.00|4.00", "7|200|X9|Extra|1.00|1.00"}, "Total Jobs: 2|Total Revenue: 5.00",
         {"4.00", "7|1.00"}, {"1.00", "7|1.00"}},
        {"a returned and a deleted line",
         {ExtraLine(u"5", u"1", u"1.00", u"20240310", {{u"itemStatus", u"R"}}),
          ExtraLine(u"5", u"1", u"1.00", u"20240310", {{u"isActive", u"N"}})},
         {}, "Total Jobs: 0|Total Revenue: 0.00", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixtureOptions options;
        for (const auto& line : c.lines) {
            options.extraRows.emplace_back(u"invoice_detail", line);
        }
        OpenFixture(options);
        const ReportRun day = Run([](juxComponent* p) { PrintJobCountAllEmployeesReport(p, u"20240310"); });
        EXPECT_EQ(day.records, c.dayRecords);
        EXPECT_EQ(day.footers, std::vector<std::string>{c.dayFooter});
        const ReportRun revenue = Run([](juxComponent* p) { PrintRevenueSummaryReport(p, kD2, kD2); });
        EXPECT_EQ(revenue.records, c.revenueRecords);
        const ReportRun jobs = Run([](juxComponent* p) { PrintJobCountSummaryReport(p, kD2, kD2); });
        EXPECT_EQ(jobs.records, c.jobRecords);
    }
}

// A line changed after the period leaves the summaries and stays in the day reports by its sdate; an
// employee's commissions on two days make one row; a line without an employee number never counts.
TEST_P(EmployeeReportsTest, PeriodsFollowTheStampDaysTheDate) {
    ReportFixtureOptions options;
    options.extraRows.emplace_back(u"invoice_detail",
                                   ExtraLine(u"5", u"1", u"1.00", kD1, {{u"commissionamount", u"0.30"}}));
    // No employee is found for a line without a number: its commission counts nowhere.
    options.extraRows.emplace_back(u"invoice_detail",
                                   ExtraLine(u"", u"1", u"1.00", kD1, {{u"commissionamount", u"1.00"}}));
    OpenFixture(options);
    const ReportRun day = Run([](juxComponent* p) { PrintCommissionsAllEmployeesReport(p, kD1); });
    EXPECT_EQ(day.footers, std::vector<std::string>{"Total Commissions:|0.50"});
    const ReportRun d1 = Run([](juxComponent* p) { PrintCommissionsSummaryReport(p, kD1, kD1); });
    EXPECT_EQ(d1.records, std::vector<std::string>{"5|0.20"});
    const ReportRun both = Run([](juxComponent* p) { PrintCommissionsSummaryReport(p, kD1, kD2); });
    EXPECT_EQ(both.records, std::vector<std::string>{"5|0.50"});
    EXPECT_EQ(both.footers, std::vector<std::string>{"Total Commissions:|0.50"});
}

// The commission test ignores letter case; "N" and an empty value refuse the report.
TEST_P(EmployeeReportsTest, WorksOnCommissionFlag) {
    const std::pair<const char16_t*, bool> cases[] = {{u"y", true}, {u"N", false}, {u"", false}};
    for (const auto& [flag, runs] : cases) {
        SCOPED_TRACE(juxString(flag).ToUtf8());
        ReportFixtureOptions options;
        options.changes.push_back({u"employee", u"5", {{u"worksoncommission", flag}}});
        OpenFixture(options);
        const ReportRun run = RunReport([](juxComponent* p) { PrintCommissionsReport(p, kD1); }, u"5");
        EXPECT_EQ(run.opened, runs);
        EXPECT_EQ(run.boxes.empty(), runs);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EmployeeReportsTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
