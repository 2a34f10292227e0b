// The summary report dialog on the headless backend over the station day: the report of today shown at
// once, the range taken from the two calendars as a user clicks them (a reversed range refused with the
// report left standing), Show Report rebuilding rather than adding, and the dialog reached by name.
#include "station/reports/App_SummaryReport.h"

#include "station/juxStationRegistration.h"
#include "tests/station/reports/SummaryReportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using SummaryReportDialogTest = SummaryReportTest;

// Nothing presses Show Report here, so the filled grid proves that opening the dialog builds the
// report. The comparison covers all sections in their order.
TEST_P(SummaryReportDialogTest, OpensWithTodaysReportInTheOrderOfItsSections) {
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    App_SummaryReport report;
    RunDialogOverFrame(p, report, [&] {
        // The checks are queued as a step that runs while the dialog is open, when its window and
        // title can still be asked for.
        p.Then([&] {
            EXPECT_EQ(scope.Info(report.GetHandle()).title, u"Summary Report");
            EXPECT_EQ(report.GetStartCalendar().GetDate(), juxString(kStationDay));
            EXPECT_EQ(report.GetEndCalendar().GetDate(), juxString(kStationDay));
            const juxCollapsableGrid& grid = report.GetGrid();
            EXPECT_EQ(grid.GetTitle(), juxString(u"03/05/2024 - 03/05/2024"));
            EXPECT_EQ(ReportView(grid), FixtureDayReport());
            EXPECT_EQ(Captions(grid, "Fuel Reconciliation"),
                      (std::vector<std::string>{"Fuel Type", "Starting", "Purchases", "Sales",
                                                "Blended Sales", "Ending", "Actual Ending", "DIFF"}));
            EXPECT_EQ(
                Captions(grid, "Fuel Sales and Purchases"),
                (std::vector<std::string>{"Fuel Type", "Sales (L$)", "Purchases (L$)", "Net Revenue (L$)"}));
            EXPECT_EQ(Captions(grid, "Items Sales/Purchases"),
                      (std::vector<std::string>{"ItemNo", "Item", "Purchase Quantity", "Purchase Amount",
                                                "Sales Quantity", "Sales Amount", "Adjustments"}));
            EXPECT_EQ(Captions(grid, "Assets"), (std::vector<std::string>{"Item", "Amount"}));
        });
    });
    EXPECT_TRUE(scope.BoxLines().empty());
}

// The next day of the fixture: readings carried over, nothing sold, bought or counted.
std::vector<SummaryGroupView> DayAfterReport() {
    // Regular opens with the 5445 measured on the fixture's day. Asset types keep their rows with
    // 0.00, whereas the sections built from the day's own entries have no rows and show totals
    // alone.
    return {
        {"Fuel Reconciliation",
         {"Plus||0|0||||", "Regular|5445|0|0||5445|5445|0", "Super|0|0|0||0|0|0", "Diesel||0|0||||"},
         "|5445.00|0.00|0.00|0.00|5445.00|5445.00|0.00"},
        {"Fuel Sales and Purchases",
         {"Regular|0.00|0.00|0.00", "Plus|0.00|0.00|0.00", "Super|0.00|0.00|0.00", "Diesel|0.00|0.00|0.00"},
         "|0.00|0.00|0.00"},
        {"Items Sales/Purchases", {}, "|||0.00||0.00|"},
        {"Department Sales/Purchases", {}, "||0.00|0.00|0.00"},
        {"Sales Tax", {}, "||0.00"},
        {"Paidouts", {}, "|||0.00"},
        {"Assets", {"Cash|0.00", "Credit Cards|0.00"}, "|0.00"},
        {"Customer History", {}, "||0.00|0.00|0.00|0.00"},
    };
}

// One use of the two calendars. boxes holds the message lines expected in the end, and is empty
// when the range is accepted.
struct RangeCase {
    const char* name;
    // Days of March 2024 clicked on the calendars; 0 leaves one at today (the 5th).
    int startDay;
    int endDay;
    int showReportPresses;
    std::vector<std::string> boxes;
    const char16_t* title;
    std::vector<SummaryGroupView> report;
};

// Built at the first call and then shared by the runs on each back-end, so the cases must stay
// unchanged.
const std::vector<RangeCase>& RangeCases() {
    static const std::vector<RangeCase> cases = {
        {"ShowReportTwiceGivesEachSectionOnce", 0, 0, 2, {}, u"03/05/2024 - 03/05/2024", FixtureDayReport()},
        {"AnEndBeforeTheStartIsRefusedAndTheReportStays",
         0,
         4,
         1,
         {"Invalid date range selected: End date must be >= Start date"},
         u"03/05/2024 - 03/05/2024",
         FixtureDayReport()},
        {"AnotherSingleDay", 6, 6, 1, {}, u"03/06/2024 - 03/06/2024", DayAfterReport()},
        {"ARangeAroundTheDay", 1, 6, 1, {}, u"03/01/2024 - 03/06/2024", FixtureDayReport()},
    };
    return cases;
}

TEST_P(SummaryReportDialogTest, TheRangeComesFromTheCalendars) {
    for (const RangeCase& c : RangeCases()) {
        SCOPED_TRACE(c.name);
        // Each case gets a new platform and dialog, so both calendars start at today again and no
        // message of an earlier case is left. No case adds rows, so the station day itself can be
        // shared.
        WindowPlatformScope scope;
        platform::HeadlessPlatform& p = scope.Platform();
        App_SummaryReport report;
        RunDialogOverFrame(p, report, [&] {
            p.Then([&] {
                // A calendar left alone stays on the 5th. The refused case clicks only the end,
                // the 4th, and so makes a range from the 5th to the 4th.
                if (c.startDay > 0) {
                    ClickDay(p, report, report.GetStartCalendar(), c.startDay);
                }
                if (c.endDay > 0) {
                    ClickDay(p, report, report.GetEndCalendar(), c.endDay);
                }
                for (int press = 0; press < c.showReportPresses; ++press) {
                    ClickButton(p, report, u"Show Report");
                }
            });
            p.Then([&] {
                EXPECT_EQ(report.GetGrid().GetTitle(), juxString(c.title));
                EXPECT_EQ(ReportView(report.GetGrid()), c.report);
                // The grid's own lines: each group once, with its header, captions, totals and spacer.
                size_t dataRows = 0;
                for (const SummaryGroupView& group : c.report) {
                    dataRows += group.rows.size();
                }
                // Each section takes four lines besides its rows. The day after the fixture's has
                // 4 + 4 + 2 = 10 rows in 8 sections, so 10 + 4 * 8 = 42 lines; a second Show
                // Report that added to the grid would give more.
                EXPECT_EQ(report.GetGrid().GetRows().size(), dataRows + 4 * c.report.size());
            });
        });
        EXPECT_EQ(scope.BoxLines(), c.boxes);
    }
}

TEST_P(SummaryReportDialogTest, TheReportsMenuOpensItByNameAndCloseEndsIt) {
    // The registry outlives a single test, so it is emptied before the station's entries go in and
    // again at the end, leaving nothing for the tests that follow.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    WindowPlatformScope scope;
    platform::HeadlessPlatform& p = scope.Platform();
    TestFrame frame;
    bool found = false;
    juxScreenAnswer answer;
    // The step writes to found and answer by reference, so both are declared outside and read only
    // after Run has returned.
    p.Then([&] { answer = juxOpenScreen(u"App_SummaryReport", &frame, {}, &found); });
    p.Then([&] {
        App_SummaryReport* report = FindOpenDialog<App_SummaryReport>(p);
        // Stops this step before the null pointer would be used; it does not end the whole test.
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(ReportView(report->GetGrid()), FixtureDayReport());
        ClickButton(p, *report, u"Close");
    });
    p.Then([&] {
        EXPECT_EQ(FindOpenDialog<App_SummaryReport>(p), nullptr);
        // With the dialog gone, closing the frame is what lets Run below return.
        p.RequestClose(frame.GetHandle());
    });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(answer.result, 1);
    juxClearRegisteredEntries();
}

INSTANTIATE_TEST_SUITE_P(Backends, SummaryReportDialogTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace
