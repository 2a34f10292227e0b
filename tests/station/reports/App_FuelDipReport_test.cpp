// The fuel dip report driven as a user would over the station day, on the record-file database and an
// SQLite file: its layout, the rows of a range chosen on the two calendars (blended and not, grades
// without readings, the range read as a whole, the title in the user's date order), a range that ends
// before it starts, and the printed report read back from the file printer.
#include "station/reports/App_FuelDipReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "tests/station/reports/StationReportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FuelDipReportTest = StationReportTest;

// Fields follow the grid's columns: grade, starting, sold, blended sold, purchased, calculated
// ending, stick reading, difference. Regular works out as 4000 - 550 - 0 + 2000 = 5450, and the
// stick's 5445 less that gives -5. Plus and Diesel have no readings, so their stock and difference
// cells stay blank, while Super's measured zero shows as 0.
const std::vector<std::string> kFixtureDayRows = {
    "Regular Unleaded|4000|550|0|2000|5450|5445|-5",
    "Plus Unleaded||0|0|0|||",
    "Super Unleaded|0|0|0|0|0|0|0",
    "Diesel||0|0|0|||",
};

// Only the layout: one back-end.
class FuelDipReportLayoutTest : public FuelDipReportTest {};

TEST_P(FuelDipReportLayoutTest, TheLayout) {
    App_FuelDipReport report;
    RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            ExpectReportWindow(*m_scope, report, u"Fuel Dip Report");
            // Five column widths stand before the slash and six row heights after it. The places
            // below count from zero as column, row, columns spanned and rows spanned, so the
            // buttons at row 5 sit in the last row.
            EXPECT_EQ(PaneSizes(report), "250 10 2258 100 100 / 25 2258 25 2258 10 30");
            EXPECT_EQ(ButtonPlaces(report),
                      (std::vector<std::string>{"Show Report 3 /station/images/reports.gif 0 5 1 1",
                                                "Print 1 /station/images/print.gif 3 5 1 1",
                                                "Close 2 /station/images/close.gif 4 5 1 1"}));
            EXPECT_EQ(
                RangeReportPlaces(report),
                (std::vector<std::string>{"Start Date: 0 0 1 1", "End Date: 0 2 1 1",
                                          "start calendar 0 1 1 1", "end calendar 0 3 1 1", "grid 2 0 3 4"}));

            juxTable& table = report.GetGrid();
            EXPECT_EQ(table.GetTitle(), juxString(u"Fuel Dip Report"));
            EXPECT_EQ(table.GetRowCount(), 0);
            EXPECT_EQ(ColumnLines(table), (std::vector<std::string>{
                                              "Grade Grade 100 4 255 0 255",
                                              "Starting Starting\nGallons 80 4 255 0 255",
                                              "Sales Gallons\nSold 80 4 255 0 255",
                                              "BlendedSales Blended\nGallons Sold 80 4 255 0 255",
                                              "Purchases Gallons\nPurchased 80 4 255 0 255",
                                              "Ending Calculated\nEnding 80 4 255 0 255",
                                              "ActualEnding Stick\nReading 80 4 255 0 255",
                                              "diff DIFF+/- 80 4 192 0 255",
                                          }));
        });
    });
}

struct DipCase {
    const char* name;
    bool blended;
    bool dayFirst;
    int startDay;
    int endDay;
    // Only the range as the title ends with it; the fixed words before it are added where the
    // title is compared.
    std::string title;
    std::vector<std::string> rows;
};

// Each case presses Show Report twice: the second run gives the same rows, not more.
TEST_P(FuelDipReportTest, TheRowsOfTheChosenRange) {
    // The ten-day range expects the same four rows as the single day: one row per grade, not one
    // per day. With plus blended its own row goes, and its gallons are drawn from the other two:
    // Regular ends at 4000 - 550 - 60 + 2000 = 5390, 55 under the stick, and Super at 0 - 40 =
    // -40, 40 under its reading of 0.
    const DipCase cases[] = {
        {"the fixture day", false, false, 5, 5, "03/05/2024-03/05/2024", kFixtureDayRows},
        {"the range as a whole", false, false, 1, 10, "03/01/2024-03/10/2024", kFixtureDayRows},
        {"day before month", false, true, 5, 5, "05/03/2024-05/03/2024", kFixtureDayRows},
        {"plus blended",
         true,
         false,
         5,
         5,
         "03/05/2024-03/05/2024",
         {"Regular Unleaded|4000|550|60|2000|5390|5445|55", "Super Unleaded|0|0|40|0|-40|0|40",
          "Diesel||0|0|0|||"}},
    };
    // Dates are shown in the order of the general setup, as the program's start-up has it.
    SetDateFormatPartsProvider([](juxString& part1, juxString& part2, juxString& part3) {
        g_theApp().GetDateFormatParts(part1, part2, part3);
    });
    for (const DipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database and nothing here undoes the blending, so a case that needs
        // plus unblended has to come before this one.
        if (c.blended) {
            BlendPlus(Database());
        }
        GeneralSetupInfo setup;
        g_theApp().LoadGeneralSetup(setup);
        // Both parts are written in each case, so the day-first order of one case does not carry
        // over into the next.
        setup.dateformatpart1 = c.dayFirst ? u"DAY" : u"MONTH";
        setup.dateformatpart2 = c.dayFirst ? u"MONTH" : u"DAY";
        g_theApp().ApplyGeneralSetup(setup);

        App_FuelDipReport report;
        RunDialogOverFrame(P(), report, [&] {
            ClickDay(P(), report, report.GetStartCalendar(), c.startDay);
            ClickDay(P(), report, report.GetEndCalendar(), c.endDay);
            for (int run = 1; run <= 2; ++run) {
                ClickButton(P(), report, u"Show Report");
                // The step runs after the loop that queues it has moved on, so run is captured by
                // value; a reference would no longer name this pass.
                P().Then([&, run] {
                    EXPECT_EQ(GridLines(report.GetGrid()), c.rows) << "run " << run;
                    EXPECT_EQ(report.GetGrid().GetTitle().ToUtf8(),
                              "Fuel Dip Report for date range " + c.title);
                });
            }
        });
        EXPECT_TRUE(BoxLines().empty());
    }
    // The provider is global, so it is cleared here to keep later tests from formatting dates
    // through it.
    SetDateFormatPartsProvider({});
}

// The report opens with both calendars on 5 March, so the first run needs no clicks. Its four rows
// are what make the later count of 0 show that the grid was cleared.
TEST_P(FuelDipReportTest, AnEndBeforeTheStartIsRefusedWithAnEmptyGrid) {
    App_FuelDipReport report;
    RunDialogOverFrame(P(), report, [&] {
        ClickButton(P(), report, u"Show Report");
        P().Then([&] { EXPECT_EQ(report.GetGrid().GetRowCount(), 4); });
        ClickDay(P(), report, report.GetEndCalendar(), 4);
        ClickButton(P(), report, u"Show Report");
        P().Then([&] {
            // The refused date stays in the calendar as the user picked it; it is not moved up to
            // the start date.
            EXPECT_EQ(report.GetEndCalendar().GetDate(), juxString(u"20240304"));
            EXPECT_EQ(report.GetGrid().GetRowCount(), 0) << "the earlier rows are gone";
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{
                          "Invalid date range: Please select an end date that is >= the start date"});
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, FuelDipReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);
// The layout tests have a fixture class of their own because back-ends are assigned per suite;
// this keeps them off the longer list above.
INSTANTIATE_TEST_SUITE_P(Backends, FuelDipReportLayoutTest, JUX_STATION_LAYOUT_BACKEND, StationBackendName);

using FuelDipReportPrintTest = StationReportPrintTest;

TEST_F(FuelDipReportPrintTest, ThePrintedReportHasTheHeadingTheCaptionsAndTheRows) {
    App_FuelDipReport report;
    RunDialogOverFrame(P(), report, [&] {
        ClickButton(P(), report, u"Print");
        P().Then([&] {
            EXPECT_EQ(dialogShown, 0) << "an empty grid prints nothing";
            EXPECT_TRUE(Printed().empty());
        });
        ClickButton(P(), report, u"Show Report");
        ClickButton(P(), report, u"Print");
    });
    EXPECT_EQ(dialogShown, 1);
    const std::vector<std::string> lines = PrintedReport();
    ASSERT_FALSE(lines.empty());
    // The title holds the same date, so the word check below makes sure that the line found is the
    // heading with the date alone.
    const int date = LineHolding(lines, "03/05/2024");
    ASSERT_GE(date, 0);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(date)]), std::vector<std::string>{"03/05/2024"});
    const int title = LineHolding(lines, "Fuel Dip Report for date range 03/05/2024-03/05/2024");
    EXPECT_GT(title, date);

    // The two-line captions' halves above and below the line of the one-line captions.
    const int captions = LineStartingWith(lines, "Grade");
    // The gap of more than one line keeps the upper caption half, read at captions - 1, from being
    // the title line.
    ASSERT_GT(captions, title + 1);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions - 1)]),
              (std::vector<std::string>{"Starting", "Gallons", "Blended", "Gallons", "Calculated", "Stick"}));
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(captions)]), (std::vector<std::string>{"Grade", "DIFF+/-"}));
    EXPECT_EQ(
        WordsOf(lines.at(static_cast<size_t>(captions + 1))),
        (std::vector<std::string>{"Gallons", "Sold", "Gallons", "Sold", "Purchased", "Ending", "Reading"}));
    // The search starts at the captions, so nothing in the heading can be taken for a row.
    const int regular = LineStartingWith(lines, "Regular", captions);
    ASSERT_GT(regular, captions);
    EXPECT_EQ(
        WordsOf(lines[static_cast<size_t>(regular)]),
        (std::vector<std::string>{"Regular", "Unleaded", "4000", "550", "0", "2000", "5450", "5445", "-5"}));
    // Blank cells print nothing, so only the three zeros follow the grade. A row that is not found
    // gives a negative index, which at() turns into an exception instead of a read outside the
    // vector.
    EXPECT_EQ(WordsOf(lines.at(static_cast<size_t>(LineStartingWith(lines, "Plus", captions)))),
              (std::vector<std::string>{"Plus", "Unleaded", "0", "0", "0"}));
}

} // namespace
