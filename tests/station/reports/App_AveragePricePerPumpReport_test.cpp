// The average price per pump report driven as a user would over the station day, on the record-file
// database and an SQLite file: its layout, the groups of the day it opens on (the clock's), sales of odd
// gallons, pumps without sales, plus blended, a pump number set up twice, no pump at all, another day
// clicked on the calendar strip, and the printed report read back from the file printer.
#include "station/reports/App_AveragePricePerPumpReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "tests/station/reports/StationReportFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AveragePriceReportTest = StationReportTest;

// Opens the report as a dialog, reads its grid back as lines of text and compares them with the
// sales stored for the chosen day. Sales, pumps, blending and date format must be in place before
// the dialog opens, since it fills its grid at once; clicking another day fills it again.
// GroupRows does the reading for the screen tests, and the printing test searches the printed
// lines instead. The captions here serve as the column keys for reading cells.
const char16_t* const kCaptions[] = {u"Fuel Type", u"Gallons/Litres Sold", u"Amount Sold",
                                     u"Average Price Per Gallon/Litre"};

// Every group's data rows, each "group title: cells joined by |", in the grid's order.
std::vector<std::string> GroupRows(juxCollapsableGrid& grid) {
    std::vector<std::string> lines;
    for (int line = 0; line < static_cast<int>(grid.GetRowCount()); ++line) {
        for (int group = 1; group <= 9; ++group) {
            const juxString name = u"Fuel Price Average on Pump " + juxString::FromInt(group);
            std::string cells;
            bool any = false;
            for (const char16_t* caption : kCaptions) {
                juxString text;
                grid.GetCellValue(text, name, line, caption);
                // One filled cell is enough to count the row for this group. A blank average
                // therefore does not hide a row; it shows as a closing bar, as in "Plus|0|0.00|".
                any = any || !text.IsEmpty();
                cells += (caption == kCaptions[0] ? "" : "|") + text.ToUtf8();
            }
            if (any) {
                lines.push_back("Pump " + std::to_string(group) + ": " + cells);
            }
        }
    }
    return lines;
}

// The report lists plus before regular, unlike the reconciliation's grade order. The average is
// amount by gallons, rounded to cents: 1052.45 / 300 = 3.508, shown as 3.51, and 876.40 / 250 =
// 3.506, also 3.51. Without gallons there is nothing to divide by and the average stays blank.
const std::vector<std::string> kFixtureDay = {
    "Pump 1: Plus|0|0.00|",  "Pump 1: Regular|300|1052.45|3.51",
    "Pump 1: Super|0|0.00|", "Pump 1: Diesel|0|0.00|",
    "Pump 2: Plus|0|0.00|",  "Pump 2: Regular|250|876.40|3.51",
    "Pump 2: Super|0|0.00|", "Pump 2: Diesel|0|0.00|",
};

TEST_P(AveragePriceReportTest, TheLayoutAndTheDayItOpensOn) {
    App_AveragePricePerPumpReport report;
    RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            // The bounds leave out the window frame, so its nominal size is added before comparing
            // with the outer 1024 by 730.
            const auto info = m_scope->Info(report.GetHandle());
            EXPECT_EQ(info.title, u"Daily Price Average By Pump and Grade Report");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1024);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 730)
                << "held to 730 as every window";
            EXPECT_EQ(PaneSizes(report), "2258 100 100 / 130 5 2258 5 30");
            EXPECT_EQ(ButtonPlaces(report),
                      (std::vector<std::string>{"Print 1 /station/images/print.gif 1 4 1 1",
                                                "Close 2 /station/images/close.gif 2 4 1 1"}));
            EXPECT_EQ(CellOf(report.GetCalendar()), "0 0 3 1");
            EXPECT_EQ(CellOf(report.GetGrid()), "0 2 3 1");
            EXPECT_EQ(report.GetCalendar().GetDate(), juxString(u"20240305"));
            EXPECT_EQ(report.GetGrid().GetTitle(),
                      juxString(u"Average Price Per Pump and Grade Report on 03/05/2024"));
            EXPECT_EQ(GroupRows(report.GetGrid()), kFixtureDay);
            // Painting must be on once the rows are in; otherwise the cells would hold the right
            // texts without being drawn.
            EXPECT_EQ(report.GetGrid().IsPaintEnabled(), 1);
        });
    });
    EXPECT_TRUE(BoxLines().empty());
}

// What is added to the fixture day before the report opens, and what it must then show. The rows
// need only be among those shown, unless they equal kFixtureDay, which is compared whole.
struct PumpCase {
    const char* name;
    std::vector<std::vector<StationColumnValue>> sales;
    std::vector<const char16_t*> extraPumps;
    bool blended;
    std::vector<std::string> rows;
};

TEST_P(AveragePriceReportTest, EachPumpsGradesOfTheDay) {
    // Gallons are cut before dividing: 10.7 counts as 10, so 27.71 gives 2.77 and not 2.59. The
    // 0.9 of super counts as 0, which leaves the average blank although 3.15 was taken. Blended
    // plus has 101 gallons and no dollars, so its average is a real 0.00 and not a blank.
    const PumpCase cases[] = {
        {"odd gallons count whole",
         {{{u"pumpnumber", u"3"}, {u"regulargallonssold", u"10.7"}, {u"regulardollarssold", u"27.71"}},
          {{u"pumpnumber", u"3"}, {u"supergallonssold", u"0.9"}, {u"superdollarssold", u"3.15"}}},
         {u"3"},
         false,
         {"Pump 3: Plus|0|0.00|", "Pump 3: Regular|10|27.71|2.77", "Pump 3: Super|0|3.15|",
          "Pump 3: Diesel|0|0.00|"}},
        {"a pump without sales",
         {},
         {u"4"},
         false,
         {"Pump 4: Plus|0|0.00|", "Pump 4: Regular|0|0.00|", "Pump 4: Super|0|0.00|",
          "Pump 4: Diesel|0|0.00|"}},
        // The blended shares are not shown: regular keeps its own gallons, plus all of its own.
        {"plus blended",
         {},
         {},
         true,
         {"Pump 1: Plus (BLENDED)|101|0.00|0.00", "Pump 1: Regular|300|1052.45|3.51"}},
        {"a pump number set up twice shows one group", {}, {u"1"}, false, kFixtureDay},
    };
    for (const PumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly opened station. Pumps 3 and 4 of the first cases would
        // otherwise still be set up in the last one, which expects exactly the fixture's two
        // groups.
        Close();
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
        for (const char16_t* pump : c.extraPumps) {
            // The pump is marked active because the report takes its groups from the active pumps
            // only.
            AddRow(u"fuelpumps", {{u"pumpnumber", pump}, {u"isActive", u"Y"}});
        }
        for (const auto& sale : c.sales) {
            AddDayRow(u"fuel_sales", sale);
        }
        // Blending has to be set before the dialog opens, because the rows are built on opening.
        if (c.blended) {
            BlendPlus(Database());
        }
        App_AveragePricePerPumpReport report;
        RunDialogOverFrame(P(), report, [&] {
            P().Then([&] {
                const std::vector<std::string> rows = GroupRows(report.GetGrid());
                // Looking for single rows would not notice a second group for the same pump, so
                // here the whole list must match. The return leaves only this step, not the test.
                if (c.rows == kFixtureDay) {
                    EXPECT_EQ(rows, kFixtureDay);
                    return;
                }
                for (const std::string& row : c.rows) {
                    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
                }
            });
        });
        EXPECT_TRUE(BoxLines().empty());
    }
}

TEST_P(AveragePriceReportTest, AnotherDayReplacesEveryGroupAndTheTitle) {
    // Day first, as the general setup may have it.
    SetDateFormatPartsProvider([](juxString& part1, juxString& part2, juxString& part3) {
        g_theApp().GetDateFormatParts(part1, part2, part3);
    });
    GeneralSetupInfo setup;
    // Loaded first so that applying it changes only the two parts set below and keeps the rest of
    // the set-up.
    g_theApp().LoadGeneralSetup(setup);
    setup.dateformatpart1 = u"DAY";
    setup.dateformatpart2 = u"MONTH";
    g_theApp().ApplyGeneralSetup(setup);
    // The only sale of that day: 150.00 / 40 = 3.75. The other seven rows must fall back to zero,
    // which shows that nothing of the 5th is left in the grid.
    AddDayRow(u"fuel_sales",
              {{u"pumpnumber", u"2"}, {u"dieselgallonssold", u"40"}, {u"dieseldollarssold", u"150.00"}},
              u"20240307");
    App_AveragePricePerPumpReport report;
    RunDialogOverFrame(P(), report, [&] {
        ClickStripDay(P(), report, report.GetCalendar(), 7);
        P().Then([&] {
            EXPECT_EQ(report.GetCalendar().GetDate(), juxString(u"20240307"));
            EXPECT_EQ(report.GetGrid().GetTitle(),
                      juxString(u"Average Price Per Pump and Grade Report on 07/03/2024"));
            EXPECT_EQ(GroupRows(report.GetGrid()),
                      (std::vector<std::string>{"Pump 1: Plus|0|0.00|", "Pump 1: Regular|0|0.00|",
                                                "Pump 1: Super|0|0.00|", "Pump 1: Diesel|0|0.00|",
                                                "Pump 2: Plus|0|0.00|", "Pump 2: Regular|0|0.00|",
                                                "Pump 2: Super|0|0.00|", "Pump 2: Diesel|40|150.00|3.75"}));
        });
    });
    EXPECT_TRUE(BoxLines().empty());
    // The provider outlives the test, so it is taken out again for the tests that follow.
    SetDateFormatPartsProvider({});
}

TEST_P(AveragePriceReportTest, WithoutAnActivePumpTheBoxComesAtOnceAndAtEveryDay) {
    // The pumps stay in the table but are inactive, and the report must treat them as not set up.
    OverwriteRows(Database(), u"fuelpumps", {}, {{u"isActive", u"N"}});
    App_AveragePricePerPumpReport report;
    RunDialogOverFrame(P(), report, [&] {
        P().Then([&] {
            // Filling the grid on opening already brings the box, before any click. The title
            // still gets its date although there are no groups.
            EXPECT_EQ(BoxLines(),
                      std::vector<std::string>{
                          "No pumps loaded: There are no fuel pumps currently setup in the system"});
            EXPECT_TRUE(GroupRows(report.GetGrid()).empty());
            EXPECT_EQ(report.GetGrid().GetTitle(),
                      juxString(u"Average Price Per Pump and Grade Report on 03/05/2024"));
        });
        ClickStripDay(P(), report, report.GetCalendar(), 6);
        // The box lines add up over the dialog's life: one from opening and one from the click on
        // the 6th.
        P().Then([&] { EXPECT_EQ(BoxLines().size(), 2u); });
    });
}

INSTANTIATE_TEST_SUITE_P(Backends, AveragePriceReportTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

using AveragePriceReportPrintTest = StationReportPrintTest;

// The report is printed from the open dialog and read back after it has closed.
TEST_F(AveragePriceReportPrintTest, ThePrintedReportHasTheTitleTheGroupsAndTheAverages) {
    App_AveragePricePerPumpReport report;
    RunDialogOverFrame(P(), report, [&] { ClickButton(P(), report, u"Print"); });
    const std::vector<std::string> lines = PrintedReport();
    // The searches and the indexing below need lines to work on, so an empty print ends the test
    // here.
    ASSERT_FALSE(lines.empty());
    EXPECT_GE(LineHolding(lines, "Average Price Per Pump and Grade Report on 03/05/2024"), 0);
    const int first = LineHolding(lines, "Fuel Price Average on Pump 1");
    const int second = LineHolding(lines, "Fuel Price Average on Pump 2");
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    // The search begins one line further down because the group's own title also starts with
    // "Fuel" and would be found first.
    const int captions = LineStartingWith(lines, "Fuel", first + 1);
    ASSERT_GT(captions, first);
    for (const char* caption : {"Gallons/Litres Sold", "Amount Sold", "Average Price Per Gallon/Litre"}) {
        EXPECT_NE(lines[static_cast<size_t>(captions)].find(caption), std::string::npos) << caption;
    }
    const int regular = LineStartingWith(lines, "Regular", first);
    // Must stop the test on a miss: a negative line number cast to size_t would index far outside
    // the list.
    ASSERT_GT(regular, first);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(regular)]),
              (std::vector<std::string>{"Regular", "300", "1052.45", "3.51"}));
    // Starting at the second group's title skips pump 1's Regular line, which has the same first
    // word and the same average.
    const int secondRegular = LineStartingWith(lines, "Regular", second);
    ASSERT_GT(secondRegular, second);
    EXPECT_EQ(WordsOf(lines[static_cast<size_t>(secondRegular)]),
              (std::vector<std::string>{"Regular", "250", "876.40", "3.51"}));
}

} // namespace
