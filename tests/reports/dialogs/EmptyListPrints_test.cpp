// Every print command of a list over the report fixture, pressed twice while its list is empty, as a
// user would on the headless backend: the sales report before a report and for a period without sales,
// the customer billing report, the collapsable grids of the customer summary and the average price
// reports, a station report's grid, and the report preview of a report without records. Each press
// shows "Nothing to print" over its screen and nothing asks for a printer or writes a PDF.
#include "customers/reports/App_CustomerSummaryReport.h"
#include "customers/reports/Shared_CustomerBillingReport.h"
#include "reports/dialogs/Shared_SalesReport.h"
#include "station/reports/App_AveragePricePerPumpReport.h"
#include "station/reports/App_FuelDipReport.h"

#include "reports/generators/GratuityReport.h"
#include "tests/reports/ReportHarness.h"
#include "tests/reports/dialogs/ReportDialogSteps.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

bool HasDataRow(const juxCollapsableGrid& grid) {
    const std::vector<juxCollapsableGrid::GridRow>& rows = grid.GetRows();
    return std::any_of(rows.begin(), rows.end(), [](const juxCollapsableGrid::GridRow& row) {
        return row.isHeader == 0 && row.isColumnTitles == 0 && row.isTotals == 0 && row.isSpacer == 0;
    });
}

int64_t RowsOf(juxTable& grid) {
    int64_t rows = -1;
    grid.GetRowCountInto(rows);
    return rows;
}

// Public: the cases of a table act on the fixture.
class EmptyListPrintTest : public ReportTest {
  public:
    using ReportTest::P;

    // What two presses of Print showed.
    struct Presses {
        std::vector<std::string> boxes;
        // Every box stood over the screen whose Print was pressed.
        bool overScreen = true;
    };

    // The screen shown over a frame; its own steps bring the list to the state under test, check that it
    // is empty, then Print is pressed twice and the boxes since the steps are taken.
    template <typename Screen>
    Presses PressPrintTwice(Screen& screen, const std::function<void(Screen&)>& steps) {
        Presses presses;
        RunDialogOverFrame(P(), screen, [&] {
            if (steps) {
                steps(screen);
            }
            P().Then([&] { Boxes().clear(); });
            ClickButton(P(), screen, u"Print");
            ClickButton(P(), screen, u"Print");
            P().Then([&] {
                presses.boxes = BoxLines();
                for (const RecordedBox& box : Boxes()) {
                    presses.overScreen = presses.overScreen && box.owner == screen.GetHandle();
                }
            });
        });
        return presses;
    }

    // The preview of a report run for a period without records, its Print pressed twice.
    Presses PressPreviewPrintTwice(const ReportRunner& report) {
        Presses presses;
        const ReportRun run = Run(report, {"Print", "Print"}, [&](juxMasterDetailReportDialog& preview) {
            EXPECT_EQ(preview.GetReport().GetRowCount(), 0);
            presses.boxes = BoxLines();
            for (const RecordedBox& box : Boxes()) {
                presses.overScreen = presses.overScreen && box.owner == preview.GetHandle();
            }
        });
        EXPECT_TRUE(run.opened);
        EXPECT_TRUE(run.printed.empty());
        return presses;
    }
};

TEST_P(EmptyListPrintTest, EveryPrintOfAnEmptyListSaysSoAndPrintsNothing) {
    struct Case {
        const char* name;
        // Tables the fixture lacks for this case.
        std::vector<juxString> omitted;
        std::function<Presses(EmptyListPrintTest&)> press;
    };
    const std::vector<Case> cases = {
        {"sales report before any report",
         {},
         [](EmptyListPrintTest& t) {
             Shared_SalesReport dialog;
             return t.PressPrintTwice<Shared_SalesReport>(dialog, [&t](Shared_SalesReport& d) {
                 t.P().Then([&d] { EXPECT_EQ(RowsOf(d.GetGrid()), 0); });
             });
         }},
        {"sales report of a day without sales",
         {},
         [](EmptyListPrintTest& t) {
             Shared_SalesReport dialog;
             return t.PressPrintTwice<Shared_SalesReport>(dialog, [&t](Shared_SalesReport& d) {
                 ClickDay(t.P(), d, d.GetStartCalendar(), 7);
                 ClickDay(t.P(), d, d.GetEndCalendar(), 7);
                 ClickButton(t.P(), d, u"Show Report");
                 t.P().Then([&d] {
                     EXPECT_EQ(RowsOf(d.GetGrid()), 0);
                     EXPECT_EQ(d.GetTotalLine().GetText().ToUtf8(), "Total Sales:  0.00  (Taxes Excluded)");
                 });
             });
         }},
        {"customer billing report before any report",
         {},
         [](EmptyListPrintTest& t) {
             Shared_CustomerBillingReport dialog;
             return t.PressPrintTwice<Shared_CustomerBillingReport>(
                 dialog, [&t](Shared_CustomerBillingReport& d) {
                     t.P().Then([&d] { EXPECT_EQ(RowsOf(d.GetGrid()), 0); });
                 });
         }},
        {"customer summary without customers",
         {u"customers"},
         [](EmptyListPrintTest& t) {
             App_CustomerSummaryReport dialog;
             return t.PressPrintTwice<App_CustomerSummaryReport>(dialog, [&t](App_CustomerSummaryReport& d) {
                 t.P().Then([&d] { EXPECT_FALSE(HasDataRow(d.GetGrid())); });
             });
         }},
        {"average price report without pumps",
         {u"fuelpumps"},
         [](EmptyListPrintTest& t) {
             App_AveragePricePerPumpReport dialog;
             return t.PressPrintTwice<App_AveragePricePerPumpReport>(
                 dialog, [&t](App_AveragePricePerPumpReport& d) {
                     t.P().Then([&d] { EXPECT_FALSE(HasDataRow(d.GetGrid())); });
                 });
         }},
        {"station report before any report",
         {},
         [](EmptyListPrintTest& t) {
             App_FuelDipReport dialog;
             return t.PressPrintTwice<App_FuelDipReport>(dialog, {});
         }},
        {"report preview without records",
         {},
         [](EmptyListPrintTest& t) {
             return t.PressPreviewPrintTwice(
                 [](juxComponent* parent) { PrintGratuityReport(parent, kD2, kD2, u""); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture({c.omitted, {}, {}});
        dialogShown = 0;
        const Presses presses = c.press(*this);
        EXPECT_EQ(presses.boxes,
                  (std::vector<std::string>(2, "Nothing to print: There is nothing to print.")));
        EXPECT_TRUE(presses.overScreen);
        EXPECT_EQ(dialogShown, 0) << "no printer was asked for";
        EXPECT_TRUE(Printed().empty());
        EXPECT_TRUE(TemporaryPdfs().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EmptyListPrintTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
