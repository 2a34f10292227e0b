// The administration panel's "Employee Reports" rows, pressed as a user does over the report fixture
// (record file and SQLite) with the reports module's own runners registered: the Reports tile, the
// submenu hovered, the row clicked, the date or period accepted on the calendars (opened on the
// fixture's day), the employee picked where a row asks for one. Each row opens its report over the
// frame, for the day or period asked, with the fixture's figures; an employee off commission gets the
// error over the frame and no preview.
#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxRightsGate.h"
#include "employees/juxEmployeeServices.h"
#include "reports/juxReportsRegistration.h"
#include "shell/menus/App_AdminPanel.h"
#include "tests/reports/ReportHarness.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "tests/ui/window/MenuFixture.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxCalendarDialog.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The popup's entries as the menu tracker lays them out: what EntryMiddle measures.
std::vector<juxMenuEntry> TrackerEntries(const std::vector<App_AdminMenuEntry>& entries) {
    std::vector<juxMenuEntry> shown(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        shown[i].kind = entries[i].submenu != nullptr ? juxMenuEntry::Kind::Submenu
                        : entries[i].text == nullptr  ? juxMenuEntry::Kind::Separator
                                                      : juxMenuEntry::Kind::Item;
    }
    return shown;
}

int IndexOf(const std::vector<App_AdminMenuEntry>& entries, const juxString& text) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text != nullptr && juxString(entries[i].text) == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class EmployeeReportMenusTest : public ReportTest {
  protected:
    void SetUp() override {
        juxInstallEmployeeServices();
        ReportTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        juxRegisterReportsEntries();
        UserRights rights;
        for (const UserRightsColumn& column : kUserRightsColumns) {
            rights.*column.flag = 1;
        }
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
        // The calendars open on the clock's day: the fixture's first day.
        ASSERT_TRUE(SetFixedClock(2024, 3, 5, 12, 0, 0));
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        ReportTest::TearDown();
    }

    // Presses Reports > Employee Reports > row on a panel laid over a frame, accepts the date or period,
    // answers the employee pick with pick when given, and collects the preview if one opens.
    ReportRun PressRow(const char16_t* row, const char16_t* pick) {
        ReportRun run;
        Boxes().clear();
        auto& p = P();
        App_AdminPanel panel;
        TestFrame frame;
        frame.onBuild = [&] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(juxTablePanel::Fill);
            pane->AddRow(juxTablePanel::Fill);
            pane->Add(&panel, 0, 0, 1, 1, -1);
        };
        const std::vector<App_AdminMenuEntry>& reports = App_AdminPanel::PopupEntries(App_AdminPanel::Popup::Reports);
        const int submenu = IndexOf(reports, juxString(u"Employee Reports"));
        EXPECT_GE(submenu, 0);
        if (submenu < 0 || reports[static_cast<size_t>(submenu)].submenu == nullptr) {
            return run;
        }
        const std::vector<App_AdminMenuEntry>& rows = *reports[static_cast<size_t>(submenu)].submenu;
        const int index = IndexOf(rows, juxString(row));
        EXPECT_GE(index, 0) << juxString(row).ToUtf8();
        p.Then([&] {
            for (juxComponent* child : panel.GetChildren()) {
                auto* tile = dynamic_cast<juxButton*>(child);
                if (tile != nullptr && tile->GetText() == juxString(u"Reports")) {
                    ClickControl(p, frame, *tile);
                    return;
                }
            }
            ADD_FAILURE() << "no Reports tile";
        });
        p.Then([&] {
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u) << "the Reports menu is open";
            const platform::Point at = EntryMiddle(p, popup, TrackerEntries(reports), submenu);
            p.MouseMove(popup, at.x, at.y);
        });
        p.Then([&] {
            const platform::WindowId popup = NewestPopup(p);
            ASSERT_NE(popup, 0u) << "the Employee Reports submenu is open";
            const platform::Point at = EntryMiddle(p, popup, TrackerEntries(rows), index);
            p.Click(popup, at.x, at.y);
        });
        // The day or the period, accepted as the calendars show it.
        p.Then([&] {
            if (auto* range = FindOpenDialog<juxGetDateRangeDialog>(p)) {
                LeaveDialog(p, *range, DialogExit::Ok);
            } else if (auto* calendar = FindOpenDialog<juxCalendarDialog>(p)) {
                LeaveDialog(p, *calendar, DialogExit::Ok);
            } else {
                ADD_FAILURE() << "no date or period asked";
            }
        });
        if (pick != nullptr) {
            p.Then([&p, pick] { AnswerSearchDialog(p, u"identityemployeeno", pick); });
        }
        p.Then([&] {
            if (auto* preview = FindOpenDialog<juxMasterDetailReportDialog>(p)) {
                run.opened = true;
                Collect(*preview, frame, run);
                preview->Close();
            }
        });
        p.Then([&] {
            EXPECT_EQ(FindOpenDialog<juxDialog>(p), nullptr) << "a dialog is still open";
            for (const RecordedBox& box : Boxes()) {
                run.boxesOverFrame = run.boxesOverFrame && box.owner == frame.GetHandle();
            }
            p.RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        run.boxes = BoxLines();
        return run;
    }
};

TEST_P(EmployeeReportMenusTest, EachRowOpensItsReportForTheDayOrPeriodAsked) {
    const std::string d1 = "03/05/2024";
    struct Row {
        const char16_t* text;
        const char16_t* pick;
        std::vector<std::string> headers;
        int64_t rows;
        std::vector<std::string> footers;
    };
    const Row rows[] = {
        {u"Detailed Commissions By Employee", u"5",
         {"|Commissions Report", "|", "Employee: Ann Lee|Commissions earned on " + d1}, 2,
         {"Total Commissions:|0.20"}},
        {u"Detailed Commissions By All Employees", nullptr,
         {"|Commissions Report", "|", "|Commissions earned on " + d1, "|"}, 2, {"Total Commissions:|0.20"}},
        {u"Summarized Commissions By All Employees", nullptr,
         {"|Commissions Summary Report", "|", "|Commissions earned between " + d1 + "-" + d1}, 1,
         {"Total Commissions:|0.20"}},
        {u"Job Count Detail By Employee", u"7",
         {"|Job count detail by employee", "|", "Employee: Bob Ray|Report date: " + d1}, 3,
         {"Total Jobs: 4|Total Revenue: 34.70"}},
        {u"Job Count Detail By All Employees", nullptr,
         {"|Job count detail by all employees", "|", "All Employees|Report date: " + d1}, 5,
         {"Total Jobs: 7|Total Revenue: 40.21"}},
        {u"Revenue Summary By All Employees", nullptr,
         {"|Revenue Summary By All Employees", "|", "All Employees|Report date: " + d1 + "-" + d1}, 2,
         {"|Total Revenue:       40.21"}},
        {u"Job Count Summary By All Employees", nullptr,
         {"|Job Count Summary By All employees", "|", "All Employees|Report date: " + d1 + "-" + d1}, 2,
         {"|Total Job count:       7.00"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(juxString(row.text).ToUtf8());
        const ReportRun run = PressRow(row.text, row.pick);
        ASSERT_TRUE(run.opened);
        EXPECT_TRUE(run.ownedByFrame);
        EXPECT_EQ(run.headers, row.headers);
        EXPECT_EQ(run.rowCount, row.rows);
        EXPECT_EQ(run.footers, row.footers);
        EXPECT_TRUE(run.boxes.empty());
    }
}

TEST_P(EmployeeReportMenusTest, AnEmployeeOffCommissionGetsTheErrorOverTheFrame) {
    const ReportRun bob = PressRow(u"Detailed Commissions By Employee", u"7");
    EXPECT_FALSE(bob.opened);
    EXPECT_EQ(bob.boxes,
              std::vector<std::string>{"Invalid employee selected: Selected employee does not work on commission"});
    EXPECT_TRUE(bob.boxesOverFrame);
}

INSTANTIATE_TEST_SUITE_P(Backends, EmployeeReportMenusTest, JUX_REPORT_FILE_BACKENDS, ReportBackendName);

} // namespace
