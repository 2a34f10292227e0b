// The multi-grade fuel reconciliation report driven as a user would over the station day, on the
// record-file database and an SQLite file: its layout and seven labelled rows before the first run, the
// grade cells of ranges chosen on the two calendars (one run after another, plus blended, an end before
// the start), blended plus without an ending and a DIFF of its own, and the printed report read back from
// the file printer.
#include "station/reports/App_MultiGradeFuelReconReport.h"

#include "tests/station/reports/StationReportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MultiGradeReportTest = StationReportTest;

const std::vector<std::string> kFixtureDayRows = {
    "Starting|4000||0|",          "Sold|550|0|0|0",         "Blended Sold|0||0|", "Purchased|2000|0|0|0",
    "Calculated Ending|5450||0|", "Stick Reading|5445||0|", "DIFF +/-|-5||0|",
};

TEST_P(MultiGradeReportTest, TheLayoutAndTheSevenRowsBeforeTheFirstRun) {
    App_MultiGradeFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            ExpectReportWindow(*m_scope, report, u"Multi-Grade Fuel Recon Report");
            EXPECT_EQ(PaneSizes(report), "2258 10 2258 20 130 / 25 2 25 200 25 5 2258");
            EXPECT_EQ(ButtonPlaces(report),
                      (std::vector<std::string>{"Show Report 3 /station/images/reports.gif 4 0 1 1",
                                                "Print 1 /station/images/print.gif 4 2 1 1",
                                                "Close 2 /station/images/close.gif 4 4 1 1"}));
            EXPECT_EQ(
                RangeReportPlaces(report),
                (std::vector<std::string>{"Report Start Date: 0 0 1 1", "Report End Date: 2 0 1 1",
                                          "start calendar 0 1 1 4", "end calendar 2 1 1 4", "grid 0 6 5 1"}));

            juxTable& table = report.GetGrid();
            EXPECT_EQ(table.GetTitle(), juxString(u"Multi-Grade Fuel Recon Report"));
            EXPECT_EQ(ColumnLines(table), (std::vector<std::string>{"ValueType  2 2 192 0 255",
                                                                    "Regular Regular\nUnleaded 1 4 255 0 255",
                                                                    "Plus Plus\nUnleaded 1 4 255 0 255",
                                                                    "Super Super\nUnleaded 1 4 255 0 255",
                                                                    "Diesel Diesel 1 4 255 0 255"}));
            // The labels are written with their trailing blank; the grid's store gives its texts back
            // trimmed.
            EXPECT_EQ(GridLines(table), (std::vector<std::string>{
                                            "Starting||||", "Sold||||", "Blended Sold||||", "Purchased||||",
                                            "Calculated Ending||||", "Stick Reading||||", "DIFF +/-||||"}));
        });
    });
}

struct Run {
    int startDay;
    int endDay;
    std::vector<std::string> rows;
};

struct MultiGradeCase {
    const char* name;
    bool blended;
    // A sale of 100 regular gallons on the 7th and a reading on the 8th that also measured plus.
    bool laterDays;
    std::vector<Run> runs;
};

TEST_P(MultiGradeReportTest, EachRunOverwritesTheGradeCellsOfTheSevenRows) {
    // In this order: each case keeps the rows the cases before it added.
    const MultiGradeCase cases[] = {
        {"the fixture day", false, false, {{5, 5, kFixtureDayRows}}},
        {"an end before the start",
         false,
         false,
         {{10,
           1,
           {"Starting|5445||0|", "Sold|0|0|0|0", "Blended Sold|0||0|", "Purchased|0|0|0|0",
            "Calculated Ending|5445||0|", "Stick Reading|4000||0|", "DIFF +/-|-1445||0|"}}}},
        {"one range after another",
         false,
         true,
         {{6,
           10,
           {"Starting|5445||0|", "Sold|100|0|0|0", "Blended Sold|0||0|", "Purchased|0|0|0|0",
            "Calculated Ending|5345||0|", "Stick Reading|5300|300|0|", "DIFF +/-|-45||0|"}},
          {5, 5, kFixtureDayRows}}},
        {"plus blended",
         true,
         false,
         {{5,
           5,
           {"Starting|4000||0|", "Sold|550|101|0|0", "Blended Sold|60||40|", "Purchased|2000|0|0|0",
            "Calculated Ending|5390||-40|", "Stick Reading|5445||0|", "DIFF +/-|55||40|"}}}},
    };
    for (const MultiGradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.laterDays) {
            AddDayRow(u"fuel_sales", {{u"pumpnumber", u"1"}, {u"regulargallonssold", u"100"}}, u"20240307");
            AddDayRow(u"stickreading",
                      {{u"regularstickreading", u"5300"},
                       {u"plusstickreading", u"300"},
                       {u"superstickreading", u"0"}},
                      u"20240308");
        }
        if (c.blended) {
            BlendPlus(Database());
        }
        App_MultiGradeFuelReconReport report;
        RunDialogOverFrame(P(), report, [&] {
            for (size_t run = 0; run < c.runs.size(); ++run) {
                ClickDay(P(), report, report.GetStartCalendar(), c.runs[run].startDay);
                ClickDay(P(), report, report.GetEndCalendar(), c.runs[run].endDay);
                ClickButton(P(), report, u"Show Report");
                P().Then([&, run] {
                    EXPECT_EQ(GridLines(report.GetGrid()), c.runs[run].rows) << "run " << run + 1;
                });
            }
            P().Then(
                [&] { EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Multi-Grade Fuel Recon Report")); });
        });
        EXPECT_TRUE(BoxLines().empty());
    }
}

// Plus read in a tank of its own (500 before the day, 380 at its end) and 101 gallons of it sold; the
// blend switched between the runs of one report. Blended, plus holds no book stock: its Calculated
// Ending and DIFF are empty while Regular and Super end less their shares; not blended, every cell of
// plus is filled again.
TEST_P(MultiGradeReportTest, BlendedPlusLeavesItsEndingAndDiffEmpty) {
    AddDayRow(u"stickreading",
              {{u"regularstickreading", u"4000"}, {u"plusstickreading", u"500"}, {u"superstickreading", u"0"}},
              u"20240304");
    OverwriteRows(Database(), u"stickreading", {u"sdate", kStationDay}, {{u"plusstickreading", u"380"}});
    OverwriteRows(Database(), u"fuel_sales", {u"pumpnumber", u"1"}, {{u"plusgallonssold", u"101"}});
    const std::vector<std::string> notBlended = {
        "Starting|4000|500|0|",          "Sold|550|101|0|0",          "Blended Sold|0||0|", "Purchased|2000|0|0|0",
        "Calculated Ending|5450|399|0|", "Stick Reading|5445|380|0|", "DIFF +/-|-5|-19|0|",
    };
    const struct {
        const char16_t* blended;
        std::vector<std::string> rows;
    } runs[] = {
        {u"N", notBlended},
        {u"Y",
         {"Starting|4000|500|0|", "Sold|550|101|0|0", "Blended Sold|60||40|", "Purchased|2000|0|0|0",
          "Calculated Ending|5390||-40|", "Stick Reading|5445|380|0|", "DIFF +/-|55||40|"}},
        {u"N", notBlended},
    };
    App_MultiGradeFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        for (const auto& run : runs) {
            P().Then([&] {
                OverwriteRows(Database(), u"fueltypes", {},
                              {{u"plus_is_blended", run.blended},
                               {u"plus_lowgradepercent", u"60"},
                               {u"plus_highgradepercent", u"40"}});
            });
            ClickButton(P(), report, u"Show Report");
            P().Then([&] {
                EXPECT_EQ(GridLines(report.GetGrid()), run.rows) << "blended " << juxString(run.blended).ToUtf8();
            });
        }
    });
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, MultiGradeReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

using MultiGradeReportPrintTest = StationReportPrintTest;

TEST_F(MultiGradeReportPrintTest, ThePrintedReportHasTheTitleTheGradeCaptionsAndTheFigures) {
    App_MultiGradeFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        ClickButton(P(), report, u"Show Report");
        ClickButton(P(), report, u"Print");
    });
    EXPECT_EQ(dialogShown, 1);
    const std::vector<std::string> lines = PrintedReport();
    ASSERT_FALSE(lines.empty());
    const int title = LineHolding(lines, "Multi-Grade Fuel Recon Report");
    ASSERT_GE(title, 0);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(title)]),
              (std::vector<std::string>{"Multi-Grade", "Fuel", "Recon", "Report"}))
        << "no range is printed";
    // "Diesel" on the line of the captions, the other three's halves above and below it.
    const int captions = LineStartingWith(lines, "Diesel", title);
    ASSERT_GT(captions, title + 1);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions - 1)]),
              (std::vector<std::string>{"Regular", "Plus", "Super"}));
    EXPECT_EQ(WordsOf(lines.at(static_cast<size_t>(captions + 1))),
              (std::vector<std::string>{"Unleaded", "Unleaded", "Unleaded"}));
    const int diff = LineStartingWith(lines, "DIFF", captions);
    ASSERT_GT(diff, captions);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(diff)]),
              (std::vector<std::string>{"DIFF", "+/-", "-5", "0"}));
}

} // namespace
