// The single-grade monthly reconciliation report driven as a user would over the station day, on the
// record-file database and an SQLite file: its layout, the rows of a grade and a month picked in the
// month picker (month lengths, a future month, readings not taken, plus blended, the dates' fixed order),
// the refusals (no grade, a cancelled picker), and the printed report read back from the file printer.
#include "station/reports/App_MonthlyFuelReconReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "tests/station/reports/StationReportFixture.h"
#include "ui/grids/dialogs/juxMonthlyCalendarDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MonthlyReportTest = StationReportTest;

// The month picker that Show Report opens: the month of year picked and OK, or Cancel.
void AnswerMonthPicker(platform::HeadlessPlatform& p, int year, int month, bool accept = true) {
    // The picker does not exist yet when this is queued, so it is looked up inside the step. The
    // arguments are captured by value because this function has returned by the time the step
    // runs.
    p.Then([&p, year, month, accept] {
        juxMonthlyCalendarDialog* picker = FindOpenDialog<juxMonthlyCalendarDialog>(p);
        ASSERT_NE(picker, nullptr) << "the month picker is open";
        if (accept) {
            PickCalendarMonth(p, *picker, picker->GetCalendar(), year, month);
        }
        // Queued from within the step, where the picker is known. If the picker was not found, the
        // assertion above has already left the step and no exit is queued.
        p.Then(
            [&p, picker, accept] { LeaveDialog(p, *picker, accept ? DialogExit::Ok : DialogExit::Cancel); });
    });
}

// Show Report for the grade and the month, answered in the picker.
void RunMonth(platform::HeadlessPlatform& p, App_MonthlyFuelReconReport& report, const char16_t* grade,
              int year, int month) {
    // The grade has to be selected before the click, since Show Report without one ends in a
    // message box and never opens the picker that the last step answers.
    p.Then([&report, grade] { ASSERT_EQ(report.GetGradeList().SelectByText(grade), 1); });
    ClickButton(p, report, u"Show Report");
    AnswerMonthPicker(p, year, month);
}

// Only the layout: one back-end.
class MonthlyReportLayoutTest : public MonthlyReportTest {};

TEST_P(MonthlyReportLayoutTest, TheLayout) {
    App_MonthlyFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            ExpectReportWindow(*m_scope, report, u"Single-Grade Monthly Recon Report");
            // Seven columns before the slash and three rows after it; the grid's place below, 0 2
            // 7 1, is the whole width of the last row.
            EXPECT_EQ(PaneSizes(report), "100 160 140 2258 2258 100 100 / 25 5 2258");
            EXPECT_EQ(ButtonPlaces(report),
                      (std::vector<std::string>{"Show Report 3 /station/images/reports.gif 2 0 1 1",
                                                "Print 1 /station/images/print.gif 5 0 1 1",
                                                "Close 2 /station/images/close.gif 6 0 1 1"}));
            EXPECT_EQ(CellOf(report.GetGradeList()), "1 0 1 1");
            EXPECT_EQ(CellOf(report.GetGrid()), "0 2 7 1");
            std::vector<std::string> grades;
            for (int i = 0; i < report.GetGradeList().GetItemCount(); ++i) {
                juxString text;
                juxString value;
                report.GetGradeList().GetItem(i, text, value);
                grades.push_back(text.ToUtf8() + "=" + value.ToUtf8());
            }
            // The list is in alphabetical order, unlike the fuel dip report's rows, which run
            // Regular, Plus, Super, Diesel.
            EXPECT_EQ(grades, (std::vector<std::string>{"Diesel=Diesel", "Plus=Plus", "Regular=Regular",
                                                        "Super=Super"}));
            EXPECT_TRUE(report.GetGradeList().GetSelectedText().IsEmpty()) << "no grade is chosen";

            juxTable& table = report.GetGrid();
            // This general title holds only until the first run, which puts the grade's name in
            // it.
            EXPECT_EQ(table.GetTitle(), juxString(u"Tank Reconciliation Report"));
            EXPECT_EQ(table.GetRowCount(), 0);
            // The dip report's columns with the date in place of the grade, and the running
            // month-to-date difference added at the end.
            EXPECT_EQ(ColumnLines(table), (std::vector<std::string>{
                                              "date Date 80 4 192 0 255",
                                              "Starting Starting\nGallons 80 4 255 0 255",
                                              "Sales Gallons\nSold 80 4 255 0 255",
                                              "BlendedSales Blended\nGallons Sold 80 4 255 0 255",
                                              "Purchases Gallons\nPurchased 80 4 255 0 255",
                                              "Ending Calculated\nEnding 80 4 255 0 255",
                                              "ActualEnding Stick\nReading 80 4 255 0 255",
                                              "diff DIFF+/- 80 4 192 0 255",
                                              "mtddiff MTD\nDIFF 80 4 255 0 255",
                                          }));
        });
    });
}

// The day's row as the grid shows it.
struct DayRow {
    // Counted from 1, so the row is found at index day - 1.
    int day;
    std::string row;
};

// A stick reading row added to the station day.
struct Reading {
    // Year, month, day without separators, unlike the dates in the expected rows.
    const char16_t* date;
    std::vector<StationColumnValue> values;
};

struct MonthCase {
    const char* name;
    const char16_t* grade;
    int year;
    int month;
    // The whole month's row count is checked, although expected lists only the days where
    // something changes or the month begins or ends.
    size_t rows;
    std::vector<DayRow> expected;
    // The members from here on have defaults, so a case names them only when it departs from the
    // plain station day.
    bool blended = false;
    std::vector<Reading> readings = {};
    bool dayFirst = false;
};

TEST_P(MonthlyReportTest, OneRowPerDayOfThePickedMonth) {
    // Used for 10 March: that day's stick and difference cells are blank and the month to date
    // stays at -5. The 11th then has no reading to start from, so its starting and calculated
    // stock are blank too.
    const std::vector<StationColumnValue> regularNotTaken = {{u"regularstickreading", u""},
                                                             {u"superstickreading", u"0"}};
    // Gives plus a reading of 120 on 6 March. From the 7th it starts at 120 and, having no
    // calculated ending while blended, shows the whole 120 as its difference, so the month to date
    // grows to 120 and then 240.
    const std::vector<StationColumnValue> plusTaken = {
        {u"regularstickreading", u"5445"}, {u"plusstickreading", u"120"}, {u"superstickreading", u"0"}};
    // A day starts from the reading before it and the month to date adds up the differences. On 5
    // March regular goes 4000 - 550 + 2000 = 5450 against a stick of 5445, so -5; the 6th starts
    // at 5445 and keeps the -5. The sum starts afresh each month: February ends at 1000 but 1
    // March shows 0. The blended column is blank until plus is blended, then 60 gallons leave
    // regular and 5 March ends at 5390, a difference of 55.
    const MonthCase cases[] = {
        {"regular in March",
         u"Regular",
         2024,
         3,
         31,
         {{1, "03/01/2024|4000|0||0|4000|4000|0|0"},
          {4, "03/04/2024|4000|0||0|4000|4000|0|0"},
          {5, "03/05/2024|4000|550||2000|5450|5445|-5|-5"},
          {6, "03/06/2024|5445|0||0|5445|5445|0|-5"},
          {31, "03/31/2024|5445|0||0|5445|5445|0|-5"}}},
        {"the dates keep their order when the user's is day first",
         u"Regular",
         2024,
         3,
         31,
         {{5, "03/05/2024|4000|550||2000|5450|5445|-5|-5"}, {13, "03/13/2024|5445|0||0|5445|5445|0|-5"}},
         false,
         {},
         true},
        // Before the first reading the tanks hold the set-up's starting inventory, and no day's end was
        // measured until the 29th.
        {"a leap February",
         u"Regular",
         2024,
         2,
         29,
         {{1, "02/01/2024|3000|0||0|3000|||0"}, {29, "02/29/2024|3000|0||0|3000|4000|1000|1000"}}},
        {"a February of another year", u"Regular", 2023, 2, 28, {{28, "02/28/2023|3000|0||0|3000|||0"}}},
        {"April",
         u"Regular",
         2024,
         4,
         30,
         {{1, "04/01/2024|5445|0||0|5445|5445|0|0"}, {30, "04/30/2024|5445|0||0|5445|5445|0|0"}}},
        {"a month to come repeats the latest reading",
         u"Regular",
         2031,
         7,
         31,
         {{1, "07/01/2031|5445|0||0|5445|5445|0|0"}, {31, "07/31/2031|5445|0||0|5445|5445|0|0"}}},
        {"plus, never measured",
         u"Plus",
         2024,
         3,
         31,
         {{1, "03/01/2024||0||0||||0"}, {5, "03/05/2024||0||0||||0"}, {31, "03/31/2024||0||0||||0"}}},
        {"a day whose regular reading was not taken",
         u"Regular",
         2024,
         3,
         31,
         {{9, "03/09/2024|5445|0||0|5445|5445|0|-5"},
          {10, "03/10/2024|5445|0||0|5445|||-5"},
          {11, "03/11/2024||0||0||||-5"}},
         false,
         {{u"20240310", regularNotTaken}}},
        {"regular while plus is blended",
         u"Regular",
         2024,
         3,
         31,
         {{1, "03/01/2024|4000|0|0|0|4000|4000|0|0"}, {5, "03/05/2024|4000|550|60|2000|5390|5445|55|55"}},
         true},
        {"blended plus: its difference is its reading",
         u"Plus",
         2024,
         3,
         31,
         {{5, "03/05/2024||||0||||0"},
          {6, "03/06/2024||||0||120||0"},
          {7, "03/07/2024|120|||0||120|120|120"},
          {8, "03/08/2024|120|||0||120|120|240"}},
         true,
         {{u"20240306", plusTaken}}},
    };
    SetDateFormatPartsProvider([](juxString& part1, juxString& part2, juxString& part3) {
        g_theApp().GetDateFormatParts(part1, part2, part3);
    });
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the station day as written.
        Close();
        std::string why;
        bool serverMissing = false;
        // Reopened on the same back-end, because the added readings and the blending would
        // otherwise stay in the database for the cases that follow.
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
        if (c.blended) {
            BlendPlus(Database());
        }
        // Blending and readings go in after the reopening and before the report runs, so that the
        // rows are worked out from them.
        for (const Reading& reading : c.readings) {
            AddDayRow(u"stickreading", reading.values, reading.date);
        }
        GeneralSetupInfo setup;
        g_theApp().LoadGeneralSetup(setup);
        // The rows keep month before day whatever is set here, which the day-first case proves: 13
        // March still reads 03/13/2024.
        setup.dateformatpart1 = c.dayFirst ? u"DAY" : u"MONTH";
        setup.dateformatpart2 = c.dayFirst ? u"MONTH" : u"DAY";
        g_theApp().ApplyGeneralSetup(setup);

        App_MonthlyFuelReconReport report;
        RunDialogOverFrame(P(), report, [&] {
            RunMonth(P(), report, c.grade, c.year, c.month);
            P().Then([&] {
                const std::vector<std::string> lines = GridLines(report.GetGrid());
                // Fatal, because the loop below indexes the lines without a bounds check; with the
                // full count present, the last listed day is still inside.
                ASSERT_EQ(lines.size(), c.rows);
                for (const DayRow& expected : c.expected) {
                    EXPECT_EQ(lines[static_cast<size_t>(expected.day - 1)], expected.row);
                }
                EXPECT_EQ(report.GetGrid().GetTitle(),
                          juxString(c.grade) + juxString(u" Grade Recon Report"));
            });
        });
        // A valid grade and month must bring up no message box.
        EXPECT_TRUE(BoxLines().empty());
    }
    SetDateFormatPartsProvider({});
}

// With no sales after the 5th, each new reading is compared with the one before it: 5452 - 5445 =
// 7 and 5449 - 5452 = -3. The days between repeat the last reading and add 0, so the month comes
// to -5 + 7 - 3 = -1.
TEST_P(MonthlyReportTest, TheLastMonthToDateIsTheSumOfTheDays) {
    // Three readings that differ from the book: -5 on the 5th, +7 on the 12th, -3 on the 20th.
    AddDayRow(u"stickreading", {{u"regularstickreading", u"5452"}, {u"superstickreading", u"0"}},
              u"20240312");
    AddDayRow(u"stickreading", {{u"regularstickreading", u"5449"}, {u"superstickreading", u"0"}},
              u"20240320");
    App_MonthlyFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        RunMonth(P(), report, u"Regular", 2024, 3);
        P().Then([&] {
            long long sum = 0;
            juxString text;
            for (int64_t row = 0; row < report.GetGrid().GetRowCount(); ++row) {
                ASSERT_TRUE(report.GetGrid().GetCellValue(row, u"diff", text));
                sum += text.ToLong();
            }
            // Row 30 is 31 March, the last day, whose running total has to cover the whole month.
            ASSERT_TRUE(report.GetGrid().GetCellValue(30, u"mtddiff", text));
            // Checked against the sum worked out by hand as well, so a difference column and a
            // running total that are wrong in the same way cannot pass.
            EXPECT_EQ(sum, -1);
            EXPECT_EQ(text, juxString(u"-1"));
        });
    });
}

// The three runs go in this order for a reason: the refusal is seen on an untouched grid, and the
// full month then gives the cancelled run rows to clear and a title to keep.
TEST_P(MonthlyReportTest, WithoutAGradeOrAMonthNothingIsShown) {
    App_MonthlyFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        // No grade: the box, and no month picker.
        ClickButton(P(), report, u"Show Report");
        P().Then([&] {
            EXPECT_EQ(FindOpenDialog<juxMonthlyCalendarDialog>(P()), nullptr);
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{"No grade selected: Please select a fuel grade first!"});
            EXPECT_EQ(report.GetGrid().GetRowCount(), 0);
        });
        RunMonth(P(), report, u"Regular", 2024, 3);
        P().Then([&] { EXPECT_EQ(report.GetGrid().GetRowCount(), 31); });
        // The picker cancelled: the rows are gone, the title stays.
        ClickButton(P(), report, u"Show Report");
        // With accept false the year and month are not used; the picker is only cancelled.
        AnswerMonthPicker(P(), 2024, 4, false);
        P().Then([&] {
            EXPECT_EQ(report.GetGrid().GetRowCount(), 0);
            EXPECT_EQ(report.GetGrid().GetTitle(), juxString(u"Regular Grade Recon Report"));
            // Painting has to be on again after the cancelled run too, or the grid would stop
            // showing changes.
            EXPECT_EQ(report.GetGrid().IsPaintEnabled(), 1);
        });
    });
    // The boxes of the whole dialog are counted, so this also shows that neither the good run nor
    // the cancelled picker raised one.
    EXPECT_EQ(BoxLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, MonthlyReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);
// A suite of its own, so the layout runs on its own back-end list and is not repeated for each
// database.
INSTANTIATE_TEST_SUITE_P(Backends, MonthlyReportLayoutTest, JUX_STATION_LAYOUT_BACKEND, StationBackendName);

using MonthlyReportPrintTest = StationReportPrintTest;

TEST_F(MonthlyReportPrintTest, ThePrintedReportHasTheTitleTheCaptionsAndTheDays) {
    App_MonthlyFuelReconReport report;
    RunDialogOverFrame(P(), report, [&] {
        RunMonth(P(), report, u"Regular", 2024, 3);
        ClickButton(P(), report, u"Print");
    });
    EXPECT_EQ(dialogShown, 1);
    const std::vector<std::string> lines = PrintedReport();
    ASSERT_FALSE(lines.empty());
    const int title = LineHolding(lines, "Regular Grade Recon Report");
    // The searches below start from this index, so a missing title has to stop the test here.
    ASSERT_GE(title, 0);
    const int captions = LineStartingWith(lines, "Date", title);
    // The line above the captions is read next, and it must lie below the title.
    ASSERT_GT(captions, title + 1);
    // Captions of two lines are split around the line of the one-line ones, so MTD stands here and
    // its DIFF two lines further down.
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions - 1)]),
              (std::vector<std::string>{"Starting", "Gallons", "Blended", "Gallons", "Calculated", "Stick",
                                        "MTD"}));
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions)]), (std::vector<std::string>{"Date", "DIFF+/-"}));
    EXPECT_EQ(WordsOf(lines.at(static_cast<size_t>(captions + 1))),
              (std::vector<std::string>{"Gallons", "Sold", "Gallons", "Sold", "Purchased", "Ending",
                                        "Reading", "DIFF"}));
    const int day = LineStartingWith(lines, "03/05/2024", captions);
    ASSERT_GT(day, captions);
    // Eight words for nine columns: the blended cell is blank while plus is not blended and prints
    // nothing, so the purchased 2000 follows the 550 sold directly.
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(day)]),
              (std::vector<std::string>{"03/05/2024", "4000", "550", "2000", "5450", "5445", "-5", "-5"}));
}

} // namespace
