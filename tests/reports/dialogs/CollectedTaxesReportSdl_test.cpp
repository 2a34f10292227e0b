// The collected taxes dialog tried as a new user meets it, on a real X server through the SDL backend:
// opened by its registered name (as the Reports menu opens it) over a main window, the first and the
// last day picked on its calendars and "Show Report" pressed with the real pointer, which fills the
// list; a screenshot goes to the build folder. Skipped only when Xvfb cannot start.
#include "core/juxRegisteredServices.h"
#include "reports/dialogs/Shared_CollectedTaxesReport.h"
#include "reports/juxReportsRegistration.h"
#include "tests/reports/ReportFixture.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CollectedTaxesSdlTest : public SdlDialogTest {
  protected:
    void SetUp() override {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(m_fixture.Open(juxDatabase::TypeSqlite, why, serverMissing)) << why;
        juxRegisterReportsEntries();
    }
    void TearDown() override {
        juxRegisterScreen(u"Shared_CollectedTaxesReport", {});
        m_fixture.Close();
        SdlDialogTest::TearDown();
    }

    // A click with the real pointer on a day of the calendar's shown month.
    static bool ClickDay(juxWindow& window, juxVerticalCalendar& calendar, int day) {
        const juxRect cell = calendar.GetDayCells().at(static_cast<size_t>(day - 1));
        juxPoint at(cell.x + cell.width / 2, cell.y + cell.height / 2);
        window.ClientToScreen(at);
        return Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
    }

    ReportFixture m_fixture;
};

int64_t RowsOf(Shared_CollectedTaxesReport& dialog) {
    int64_t rows = 0;
    dialog.GetGrid().GetRowCountInto(rows);
    return rows;
}

TEST_F(CollectedTaxesSdlTest, TheDialogOpensOverTheWindowAndShowReportFillsTheList) {
    ScreenFrame frame(juxString(u"Administration"), juxString(u"Reports"));
    Shared_CollectedTaxesReport* dialog = nullptr;
    bool clicked = true;
    std::string screenshotError;
    std::unique_ptr<CanvasDevice> shot;
    const auto giveUp = [&](const char* what) {
        return [&dialog, what] {
            ADD_FAILURE() << what;
            if (dialog != nullptr) {
                dialog->Close();
            }
        };
    };

    WhenReady look([&] { return RowsOf(*dialog) == 2; },
                   [&] {
                       dialog->Repaint();
                       shot = CaptureWindow(*dialog, screenshotError);
                       dialog->Close();
                   },
                   giveUp("the list was never filled"));
    WhenReady show([&] { return dialog->GetEndCalendar().GetDate() == juxString(u"20240305"); },
                   [&] {
                       clicked = XdotoolClick(*dialog, *FindByCaption(*dialog, juxString(u"Show Report"))) && clicked;
                       juxGetTimerManager().AddTimer(&look, 4, 100);
                   },
                   giveUp("the end day was never picked"));
    WhenReady end([&] { return dialog->GetStartCalendar().GetDate() == juxString(u"20240305"); },
                  [&] {
                      clicked = ClickDay(*dialog, dialog->GetEndCalendar(), 5) && clicked;
                      juxGetTimerManager().AddTimer(&show, 3, 100);
                  },
                  giveUp("the start day was never picked"));
    WhenReady start([&] { return Active<Shared_CollectedTaxesReport>() != nullptr; },
                    [&] {
                        dialog = Active<Shared_CollectedTaxesReport>();
                        dialog->Repaint();
                        clicked = ClickDay(*dialog, dialog->GetStartCalendar(), 5);
                        juxGetTimerManager().AddTimer(&end, 2, 100);
                    },
                    [] { ADD_FAILURE() << "the dialog never became active"; });
    bool found = false;
    frame.onOpened = [&] {
        juxGetTimerManager().AddTimer(&start, 1, 100);
        juxOpenScreen(u"Shared_CollectedTaxesReport", &frame, {}, &found);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);

    EXPECT_TRUE(found);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("collected-taxes-report.png")));
}

} // namespace
