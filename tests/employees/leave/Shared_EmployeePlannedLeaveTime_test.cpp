// The planned leave screen over real tables: adding absences through the date range dialog (today as
// the entered date, the user as EnteredBy, overlaps kept), a cancelled dialog, correcting and deleting.
#include "employees/leave/Shared_EmployeePlannedLeaveTime.h"

#include "tests/employees/leave/LeaveFixture.h"

namespace {

// The tests seed Planned_Vacations, work the screen through its captions and the date range
// dialog, and compare the stored rows with the ones expected. A stored row joins the day of entry,
// the employee, the first and last dates and the user. The fixed clock makes the day of entry
// 20240105 for whatever the screen writes, against 20231201 in the seeded rows, so a rewritten row
// shows at once.
class PlannedLeaveTest : public LeaveTest {
  protected:
    std::vector<std::string> Stored() {
        return Rows(u"Planned_Vacations", {u"sdate", u"EmployeeId", u"StartDate", u"ReturnDate", u"EnteredBy"});
    }
};

TEST_P(PlannedLeaveTest, AddKeepsEveryAbsenceWithTodayAndTheUserAndCancelStoresNothing) {
    // A row of another employee: it must stay out of the grid of employee 8 and come through the
    // test unchanged.
    AddRow(u"Planned_Vacations", {{u"sdate", u"20231201"},
                                  {u"EmployeeId", u"9"},
                                  {u"StartDate", u"20240301"},
                                  {u"ReturnDate", u"20240305"},
                                  {u"EnteredBy", u"3"},
                                  {u"isActive", u"Y"}});
    Shared_EmployeePlannedLeaveTime screen;
    RunDialog(screen, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(screen.GetHandle());
            EXPECT_EQ(info.title, u"Employee Planned Leave Time");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 1000);
        });
        ChooseEmployee(u"8");
        Step([&] { EXPECT_EQ(screen.GetGrid().GetRowCount(), 0); });
        ClickTopCaption(u"Add");
        AnswerDateRange("20240610", "20240610");
        ClickTopCaption(u"Add");
        // This range contains the 10 June just added, and is still taken without a message.
        AnswerDateRange("20240605", "20240612");
        ClickTopCaption(u"Add");
        // Empty dates are allowed here because a cancelled answer never cuts them into numbers;
        // with Ok, std::stoi would throw on them.
        AnswerDateRange("", "", DialogExit::Cancel);
        Step([&] {
            // Rows stand in the order they were added, not by start date: 10 June comes before 5
            // June.
            EXPECT_EQ(GridRows(screen.GetGrid(), {u"StartDate", u"ReturnDate"}),
                      (std::vector<std::string>{"20240610|20240610", "20240605|20240612"}));
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Stored(), (std::vector<std::string>{"20231201|9|20240301|20240305|3", "20240105|8|20240610|20240610|7",
                                                  "20240105|8|20240605|20240612|7"}));
}

TEST_P(PlannedLeaveTest, ModifyAsksForBothDatesAgainAndDeleteRemovesTheRow) {
    AddRow(u"Planned_Vacations", {{u"sdate", u"20231201"},
                                  {u"EmployeeId", u"8"},
                                  {u"StartDate", u"20240301"},
                                  {u"ReturnDate", u"20240305"},
                                  {u"EnteredBy", u"3"},
                                  {u"isActive", u"Y"}});
    Shared_EmployeePlannedLeaveTime screen;
    RunDialog(screen, [&] {
        ChooseEmployee(u"8");
        // Changed after the screen opened, so the 0 stored below shows that Modify reads the user
        // when it writes.
        Step([&] { g_theApp().SetCurrentUser(u"0", u"ADMIN"); });
        ClickTopCaption(u"Modify");
        AnswerDateRange("", "", DialogExit::Cancel);
        // The cancelled dialog leaves the entry date and user 3 as they were, not just the two
        // dates.
        Step([&] { EXPECT_EQ(Stored(), std::vector<std::string>{"20231201|8|20240301|20240305|3"}); });
        ClickTopCaption(u"Modify");
        AnswerDateRange("20240401", "20240402");
        Step([&] {
            // Modify also renews the entry date, from 20231201 to the clock's 20240105, and
            // replaces user 3 with 0.
            EXPECT_EQ(Stored(), std::vector<std::string>{"20240105|8|20240401|20240402|0"});
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickTopCaption(u"Delete");
        // The first Delete took the last row, so this one finds none and gives the message instead
        // of asking.
        ClickTopCaption(u"Delete");
        ClickTopCaption(u"Close");
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Delete selected item?: Are you sure you want to delete selected item?",
                              ": Please select the record you wish to delete"}));
    EXPECT_TRUE(Stored().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PlannedLeaveTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
