// A report dialog tried as a new user meets it, on a real X server through the SDL backend over the
// report fixture (SQLite) with every right: the administration panel over a main window, its "Reports"
// tile and then a row of its menu clicked with the real pointer, the first day picked on the dialog's
// start and end calendars and "Show Report" pressed; once the grid holds the rows, a screenshot of the
// dialog goes to the build folder. Skipped only when Xvfb cannot start.
#pragma once

#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "reports/juxReportsRegistration.h"
#include "shell/menus/App_AdminPanel.h"
#include "tests/reports/ReportFixture.h"
#include "tests/shell/menus/AdminPanelFixture.h"
#include "tests/shell/menus/AdminPanelFrame.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxMenuTracker.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ReportDialogWalkTest : public SdlDialogTest {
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
        UserRights rights;
        for (const UserRightsColumn& column : kUserRightsColumns) {
            rights.*column.flag = 1;
        }
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        juxClearRegisteredEntries();
        m_fixture.Close();
        SdlDialogTest::TearDown();
    }

    // The walk from the menu row to the filled grid (rows rows); false when the row opened no dialog of
    // that type. The screenshot is written under picture.
    template <typename Dialog>
    bool WalkFromReportsMenu(const juxString& row, int64_t rows, const char* picture) {
        AdminPanelFrame frame(1000, 740);
        Dialog* dialog = nullptr;
        bool clicked = true;
        std::string screenshotError;
        std::unique_ptr<CanvasDevice> shot;
        const auto rowsOf = [&dialog] {
            int64_t count = 0;
            dialog->GetGrid().GetRowCountInto(count);
            return count;
        };
        // Whatever happened, the frame closes once no dialog is left over it.
        WhenReady closed([&] { return Active<Dialog>() == nullptr; }, [&] { frame.Close(); },
                         [&] {
                             ADD_FAILURE() << "the dialog never closed";
                             frame.Close();
                         });
        const auto giveUp = [&](const char* what) {
            return [&dialog, &closed, what] {
                ADD_FAILURE() << what;
                if (dialog != nullptr) {
                    dialog->Close();
                }
                juxGetTimerManager().AddTimer(&closed, 8, 100);
            };
        };
        WhenReady look([&] { return rowsOf() == rows; },
                       [&] {
                           dialog->Repaint();
                           shot = CaptureWindow(*dialog, screenshotError);
                           dialog->Close();
                           juxGetTimerManager().AddTimer(&closed, 8, 100);
                       },
                       giveUp("the grid was never filled"));
        WhenReady show([&] { return dialog->GetEndCalendar().GetDate() == juxString(kD1); },
                       [&] {
                           clicked =
                               XdotoolClick(*dialog, *FindByCaption(*dialog, juxString(u"Show Report"))) &&
                               clicked;
                           juxGetTimerManager().AddTimer(&look, 4, 100);
                       },
                       giveUp("the end day was never picked"));
        WhenReady end([&] { return dialog->GetStartCalendar().GetDate() == juxString(kD1); },
                      [&] {
                          clicked = ClickDay(*dialog, dialog->GetEndCalendar(), 5) && clicked;
                          juxGetTimerManager().AddTimer(&show, 3, 100);
                      },
                      giveUp("the start day was never picked"));
        WhenReady start([&] { return Active<Dialog>() != nullptr; },
                        [&] {
                            dialog = Active<Dialog>();
                            dialog->Repaint();
                            clicked = ClickDay(*dialog, dialog->GetStartCalendar(), 5) && clicked;
                            juxGetTimerManager().AddTimer(&end, 2, 100);
                        },
                        giveUp("the dialog never became active"));
        // In the menu's own loop: the row, clicked as it is laid out in the menu's popup.
        WhenReady menu([&] { return MenuPopups().size() == 1; },
                       [&] {
                           clicked = ClickMenuEntry(
                                         MenuPopups().front(),
                                         App_AdminPanel::PopupEntries(App_AdminPanel::Popup::Reports), row) &&
                                     clicked;
                           juxGetTimerManager().AddTimer(&start, 1, 100);
                       },
                       giveUp("the Reports menu never opened"));
        frame.onOpened = [&] {
            juxButton* tile = frame.Tile(juxString(u"Reports"));
            if (tile == nullptr) {
                ADD_FAILURE() << "the panel has no Reports tile";
                frame.Close();
                return;
            }
            EXPECT_TRUE(MenuPopups().empty());
            clicked = XdotoolClick(frame, *tile);
            juxGetTimerManager().AddTimer(&menu, 5, 100);
        };
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_TRUE(clicked) << "xdotool is not installed (scripts/packages/shell.list)";
        if (dialog != nullptr) {
            EXPECT_TRUE(shot) << screenshotError;
            if (shot) {
                EXPECT_TRUE(shot->SavePng(juxTestPicturePath(picture)));
            }
        }
        return dialog != nullptr;
    }

  private:
    // A click with the real pointer on a day of the calendar's shown month.
    static bool ClickDay(juxWindow& window, juxVerticalCalendar& calendar, int day) {
        return XdotoolClickArea(window, calendar.GetDayCells().at(static_cast<size_t>(day - 1)));
    }
    // The shown windows of the toolkit that are none of its frames and dialogs: the open menus' popups.
    std::vector<platform::WindowId> MenuPopups() {
        std::vector<platform::WindowId> popups;
        for (const platform::WindowId window : juxRegisteredWindows()) {
            if (dynamic_cast<juxWindow*>(juxFindWindowProcedure(window)) == nullptr &&
                m_platform->IsWindowVisible(window)) {
                popups.push_back(window);
            }
        }
        return popups;
    }
    // A click with the real pointer on the entry of the menu shown in popup.
    bool ClickMenuEntry(platform::WindowId popup, const std::vector<App_AdminMenuEntry>& entries,
                        const juxString& text) {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const App_AdminMenuEntry& entry) {
            return entry.text != nullptr && juxString(entry.text) == text;
        });
        platform::Rect client;
        if (found == entries.end() || !m_platform->GetClientRect(popup, client)) {
            ADD_FAILURE() << "no entry " << text.ToUtf8();
            return false;
        }
        const juxRect rect = juxMenuTracker::EntryRect(
            AsMenuEntries(entries), static_cast<int>(found - entries.begin()), client.width);
        platform::Point at{rect.x + rect.width / 2, rect.y + rect.height / 2};
        m_platform->ClientToScreen(popup, at);
        return Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
    }

    ReportFixture m_fixture;
};
