// The payables report over real tables on the record-file database and an SQLite file: the period line
// and the rows of each kind of period, the amounts with two decimals and their total, the stored vendor
// number, a period without payments, and the screen's Print with a reversed range.
#include "banking/payables/PayablesReport.h"

#include "banking/juxBankingRegistration.h"
#include "banking/payables/Shared_Paidouts.h"
#include "tests/banking/payables/PaidoutsFixture.h"
#include "tests/output/reports/PreviewLines.h"

#include <algorithm>
#include <functional>

namespace {

// The rows place payments on both edges of January 2024 and one day outside each, so a bound that
// is off by a day changes the expected rows.
class PayablesReportTest : public PaidoutsTest {
  protected:
    void SetUp() override {
        PaidoutsTest::SetUp();
        // A failed ASSERT or a skip inside the base SetUp returns from that function alone;
        // without this check the rows would be added to a database that may not exist.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddPayment({u"20231231", u"7", u"R-0", u"December", u"1"});
        AddPayment({u"20240101", u"7", u"R-1", u"New year", u"5"});
        // A payee that is a name instead of a supplier number, and an empty amount, which the
        // report is expected to paint as 0.00 and add as nothing.
        AddPayment({u"20240115", u"Bob", u"R-2", u"Pipes", u""});
        AddPayment({u"20240131", u"7", u"R-3", u"Ice", u"25.5", u"0"});
        // The inactive payment lies inside January, so a report that let it through would show a
        // total of 129.50 instead of 30.50.
        AddPayment({u"20240120", u"7", u"R-4", u"Deleted", u"99", u"12", u"", u"N"});
        AddPayment({u"20240201", u"7", u"R-5", u"February", u"2.25"});
    }
    // The report of the period over a frame; while its preview is open, the painted lines and the
    // record lines. Answers whether a preview opened.
    bool Report(const juxString& first, const juxString& last, std::vector<std::string>& painted,
                std::vector<std::string>& records) {
        return Report([&](juxComponent* parent) { PrintPayablesReport(parent, first, last); }, painted,
                      records);
    }
    // The same for a report that run shows over its parent.
    bool Report(const std::function<void(juxComponent*)>& run, std::vector<std::string>& painted,
                std::vector<std::string>& records) {
        // The steps are queued first and play while frame.Run() is running: the report opens in
        // one, the next reads it while it is open, and the last closes the frame, which lets Run
        // return. The references captured by the steps stay valid because Run is called in this
        // same scope.
        TestFrame frame;
        bool opened = false;
        Step([&] { run(&frame); });
        Step([&] {
            // Without a preview the step leaves both vectors as they were and the answer false, so
            // the frame still gets closed and the test does not hang on a missing dialog.
            if (auto* preview = FindOpenDialog<juxMasterDetailReportDialog>(P())) {
                opened = true;
                painted = PaintedLines(*preview);
                records = RecordLines(*preview);
                P().Then([preview] { preview->Close(); });
            }
        });
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        return opened;
    }
    // Compares whole lines, so a total such as "30.50" must stand on a line of its own and is not
    // found inside a record.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

struct PeriodCase {
    const char16_t* first;
    const char16_t* last;
    std::string periodLine;
    std::vector<std::string> records;
    std::string total; // the line under the rows; a report without rows has none
};

TEST_P(PayablesReportTest, ThePeriodLineAndItsRows) {
    // A record line holds the stored vendor number, not the supplier's name, and the employee's
    // number, with the amount brought to two decimals: 25.5 reads 25.50.
    const std::string december = "12/31/2023|R-0|7|December|1.00|12";
    const std::string first = "01/01/2024|R-1|7|New year|5.00|12";
    const std::string middle = "01/15/2024|R-2|Bob|Pipes|0.00|12";
    const std::string last = "01/31/2024|R-3|7|Ice|25.50|0";
    const std::string february = "02/01/2024|R-5|7|February|2.25|12";
    // A reversed range has its end raised to its start, so 01/31 to 01/01 becomes the single day
    // 01/31 with 25.50. A missing start with a given end counts from 01/01/1970; with neither, the
    // line has no dates and all five active payments add up: 1 + 5 + 0 + 25.50 + 2.25 = 33.75.
    const PeriodCase cases[] = {
        {u"20240101",
         u"20240131",
         "Bills paid between 01/01/2024 and 01/31/2024",
         {first, middle, last},
         "30.50"},
        {u"20240131", u"20240101", "Bills paid between 01/31/2024 and 01/31/2024", {last}, "25.50"},
        {u"20240101", u"", "Bills paid since 01/01/2024", {first, middle, last, february}, "32.75"},
        {u"",
         u"20240131",
         "Bills paid between 01/01/1970 and 01/31/2024",
         {december, first, middle, last},
         "31.50"},
        {u"", u"", "Payables", {december, first, middle, last, february}, "33.75"},
        {u"20240301", u"20240331", "Bills paid between 03/01/2024 and 03/31/2024", {}, ""},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.periodLine);
        std::vector<std::string> painted;
        std::vector<std::string> records;
        ASSERT_TRUE(Report(c.first, c.last, painted, records));
        // The export button shares the title's line when there is something to export.
        EXPECT_TRUE(Has(painted, c.records.empty() ? "Payables Report" : "Payables Report|Export to Excel"));
        EXPECT_TRUE(Has(painted, c.periodLine));
        EXPECT_TRUE(Has(painted, "Date|Reference#|Paid To|Description|Amount|EmployeeNo"));
        // The whole list is compared, so the order of the rows and the absence of the inactive
        // payment are checked as well.
        EXPECT_EQ(records, c.records);
        if (!c.records.empty()) {
            EXPECT_TRUE(Has(painted, c.total)) << "the amounts' total";
        }
    }
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(PayablesReportTest, TheRegisteredRunnerTakesTheArgumentsPeriod) {
    juxRegisterBankingEntries();
    juxReportArguments arguments;
    arguments.start = u"20240131";
    arguments.end = u"20240201";
    std::vector<std::string> painted;
    std::vector<std::string> records;
    // Two separate answers are checked: the inner one that the runner was found under its name,
    // the outer one that a preview really opened. The entries must stay registered until this call
    // is over.
    EXPECT_TRUE(Report(
        [&](juxComponent* parent) { EXPECT_TRUE(juxRunReport(u"PrintPayablesReport", parent, arguments)); },
        painted, records));
    juxClearRegisteredEntries();
    EXPECT_TRUE(Has(painted, "Bills paid between 01/31/2024 and 02/01/2024"));
    EXPECT_EQ(records, (std::vector<std::string>{"01/31/2024|R-3|7|Ice|25.50|0",
                                                 "02/01/2024|R-5|7|February|2.25|12"}));
}

TEST_P(PayablesReportTest, TheScreensPrintRunsTheCalendarsPeriod) {
    Shared_Paidouts screen;
    std::vector<std::string> records;
    RunDialog(screen, [&] {
        PickCalendarDate(P(), screen, screen.GetStartCalendar(), 2024, 1, 1);
        PickCalendarDate(P(), screen, screen.GetEndCalendar(), 2024, 1, 15);
        ClickTopCaption(u"Print");
        Step([&] {
            auto& preview = Open<juxMasterDetailReportDialog>();
            records = RecordLines(preview);
            preview.Close();
        });
        // The end is still January 15, so this pick alone already reverses the range; Print then
        // refuses it a second time and opens no preview.
        PickCalendarDate(P(), screen, screen.GetStartCalendar(), 2024, 1, 20);
        ClickTopCaption(u"Print");
        Step([&] { EXPECT_EQ(FindOpenDialog<juxMasterDetailReportDialog>(P()), nullptr); });
        ClickTopCaption(u"Close");
    });
    EXPECT_EQ(records, (std::vector<std::string>{"01/01/2024|R-1|7|New year|5.00|12",
                                                 "01/15/2024|R-2|Bob|Pipes|0.00|12"}));
    const std::string reversed =
        "Invalid date range: End date must be greater than or equals to the start date";
    // One box comes from picking January 20 and the other from Print.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{reversed, reversed}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PayablesReportTest, JUX_EMPLOYEE_SCREEN_BACKENDS, PaidoutsBackendName);

} // namespace
