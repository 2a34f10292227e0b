// The Labor Tracking screen over real tables, driven by its captions and clicks: the employees and the
// records of the one selected, the title's name, adding through the editor (also for an employee
// without records, never without an employee), correcting a record's day and times, deleting after
// the question, and the commands that have no current record to act on.
#include "employees/timeclock/Shared_PunchCardRecordsDialog.h"

#include "employees/timeclock/Shared_PunchCardDialog.h"
#include "employees/timeclock/Shared_PunchCardRecordEditDialog.h"
#include "tests/employees/timeclock/TimeClockFixture.h"

namespace {

class LaborTrackingTest : public TimeClockTest {
  protected:
    void SetUp() override {
        TimeClockTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddRow(u"job_titles",
               {{u"identityjobtitleno", u"2"}, {u"JobTitleName", u"Cashier"}, {u"isActive", u"Y"}});
        AddRow(u"employee", {{u"identityemployeeno", u"8"},
                             {u"firstname", u"Ann"},
                             {u"lastname", u"Lee"},
                             {u"IdentityJobTitleNo", u"2"},
                             {u"isActive", u"Y"}});
        AddRow(u"employee", {{u"identityemployeeno", u"9"}, {u"firstname", u"Gone"}, {u"isActive", u"N"}});
    }
    static std::vector<std::string> Records(juxTable& grid) {
        return GridRows(grid, {u"CreatedDate", u"punchInTime", u"punchOutTime"});
    }
    // In the editor that the caption opened: the three values typed, then OK.
    void EditRecord(const juxString& caption, const char16_t* date, const std::u16string& in,
                    const std::u16string& out) {
        ClickTopCaption(caption);
        Step([this, date, in, out] {
            auto& editor = Open<Shared_PunchCardRecordEditDialog>();
            editor.GetDateField().SetDate(date);
            TypeIntoMaskedNow(editor, editor.GetInField(), in);
            TypeIntoMaskedNow(editor, editor.GetOutField(), out);
        });
        ClickTopCaption(u"OK");
    }
};

TEST_P(LaborTrackingTest, TheSelectedEmployeesRecordsShowByDayWithTheTitlesName) {
    AddPunch(u"20240105", u"7", u"0905", u"1200");
    AddPunch(u"20240103", u"7", u"0800", u"1700");
    AddPunch(u"20240104", u"7", u"0800", u"1700", u"N");
    AddPunch(u"20240102", u"8", u"0700", u"1500");
    Shared_PunchCardRecordsDialog dialog;
    RunDialog(dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Labor Tracking");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
            juxTable& employees = dialog.GetEmployeesGrid();
            EXPECT_EQ(GridRows(employees, {u"firstname", u"identityemployeeno"}),
                      (std::vector<std::string>{"John|7", "Ann|8"}));
            juxString title;
            ASSERT_TRUE(employees.GetDisplayText(u"IdentityJobTitleNo", u"2", title));
            EXPECT_EQ(title, u"Cashier");
            EXPECT_EQ(dialog.GetSelectedEmployeeNo(), u"7");
            EXPECT_EQ(Records(dialog.GetRecordsGrid()),
                      (std::vector<std::string>{"20240103|0800|1700", "20240105|0905|1200"}));
        });
        ClickGridRow(dialog, dialog.GetEmployeesGrid(), 1);
        Step([&] {
            EXPECT_EQ(dialog.GetSelectedEmployeeNo(), u"8");
            EXPECT_EQ(Records(dialog.GetRecordsGrid()), std::vector<std::string>{"20240102|0700|1500"});
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(LaborTrackingTest, AddStoresARecordOfTheShownEmployeeEvenWithoutRecordsAndCancelNothing) {
    Shared_PunchCardRecordsDialog dialog;
    const bool open = RunDialog(dialog, [&] {
        Step([&] { EXPECT_TRUE(Records(dialog.GetRecordsGrid()).empty()); });
        ClickTopCaption(u"Add Record");
        ClickTopCaption(u"Cancel");
        Step([&] { EXPECT_TRUE(Punches().empty()); });
        EditRecord(u"Add Record", u"20240104", u"0900", u"1730");
        Step([&] {
            EXPECT_EQ(Records(dialog.GetRecordsGrid()), std::vector<std::string>{"20240104|0900|1730"});
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Punches(), std::vector<std::string>{"20240104|7|0900|1730"});
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(LaborTrackingTest, ModifyMovesTheRecordToItsNewDayForTheClockToo) {
    AddPunch(u"20240105", u"7", u"0905", u"");
    Shared_PunchCardRecordsDialog dialog;
    RunDialog(dialog, [&] {
        // Refused by the editor: it stays open, and Cancel writes nothing.
        EditRecord(u"Modify Selected Record", u"20240104", u"0905", u"");
        ClickTopCaption(u"Cancel");
        Step([&] { EXPECT_EQ(Punches(), std::vector<std::string>{"20240105|7|0905|"}); });
        EditRecord(u"Modify Selected Record", u"20240104", u"0905", u"1730");
    });
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Error: The Punch-In time must be earlier than the Punch-Out time."});
    EXPECT_EQ(Punches(), std::vector<std::string>{"20240104|7|0905|1730"});

    // The shift that was open today has left today: the clock no longer finds it.
    Boxes().clear();
    Shared_PunchCardDialog clock(0);
    RunDialog(clock, [&] {
        TypeInto(clock, clock.GetUserNameField(), u"jsmith");
        TypeInto(clock, clock.GetPasswordField(), u"Secret");
        ClickCaption(clock, u"Punch Out");
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Cannot punch out user: This user is not punched in."});
    EXPECT_EQ(Punches(), std::vector<std::string>{"20240104|7|0905|1730"});
}

TEST_P(LaborTrackingTest, DeleteAsksFirstAndCommandsWithoutARecordDoNothing) {
    AddPunch(u"20240105", u"7", u"0905", u"1200");
    Shared_PunchCardRecordsDialog dialog;
    RunDialog(dialog, [&] {
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickTopCaption(u"Delete Selected Record");
        Step([&] {
            EXPECT_EQ(Punches().size(), 1u);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickTopCaption(u"Delete Selected Record");
        Step([&] {
            EXPECT_TRUE(Punches().empty());
            EXPECT_TRUE(Records(dialog.GetRecordsGrid()).empty());
            Boxes().clear();
        });
        // Nothing current now: neither command shows anything.
        ClickTopCaption(u"Modify Selected Record");
        ClickTopCaption(u"Delete Selected Record");
        Step([&] {
            EXPECT_EQ(FindOpenDialog<juxDialog>(P()), &dialog) << "no editor opened";
            EXPECT_TRUE(BoxLines().empty());
        });
    });
    EXPECT_TRUE(Punches().empty());
}

TEST_P(LaborTrackingTest, WithoutEmployeesAddOpensNothing) {
    ClearTable(u"employee");
    Shared_PunchCardRecordsDialog dialog;
    RunDialog(dialog, [&] {
        ClickTopCaption(u"Add Record");
        Step([&] {
            EXPECT_EQ(FindOpenDialog<juxDialog>(P()), &dialog) << "no editor opened";
            EXPECT_TRUE(dialog.GetSelectedEmployeeNo().IsEmpty());
        });
    });
    EXPECT_TRUE(Punches().empty());
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LaborTrackingTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
