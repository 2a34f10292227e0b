// The leave history over real tables, driven by its captions: the employee choice, adding days of leave
// through the input dialog (values stored as typed, the user as EnteredBy), its refusals, correcting a
// row, and deleting after the question.
#include "employees/leave/Shared_EmployeeAbsenceHistory.h"

#include "tests/employees/leave/LeaveFixture.h"
#include "ui/grids/dialogs/juxDateComboTextFieldInputDialog.h"

namespace {

// Each test writes or enters rows of Used_Benefits, works the screen inside RunDialog by clicking
// captions, and compares the grid, the table and the message boxes with what was expected. The
// checks inside a Step look at the screen between two clicks, so their place in the script
// matters; those after RunDialog see the final state. Seeded rows carry user 3 while user 7 is
// logged in, which tells a row the screen wrote from one it left alone.
class LeaveHistoryTest : public LeaveTest {
  protected:
    void AddLeave(const juxString& day, const juxString& employee, const juxString& kind,
                  const juxString& hours, const juxString& active = u"Y") {
        AddRow(u"Used_Benefits", {{u"sdate", day},
                                  {u"EmployeeId", employee},
                                  {u"BenefitType", kind},
                                  {u"Hours", hours},
                                  {u"EnteredBy", u"3"},
                                  {u"isActive", active}});
    }
    // The isActive column is not read and rows are not filtered by it, so an empty result means
    // the row is gone, not merely marked inactive.
    std::vector<std::string> Stored() {
        return Rows(u"Used_Benefits", {u"sdate", u"EmployeeId", u"BenefitType", u"Hours", u"EnteredBy"});
    }
    static std::vector<std::string> Shown(juxTable& grid) {
        return GridRows(grid, {u"sdate", u"BenefitType", u"Hours", u"EnteredBy"});
    }
    // The answer is captured by value, so it stays valid even if the step runs after this call has
    // returned.
    void Enter(DateComboTextAnswer answer) {
        Step([this, answer] { AnswerDateComboTextDialog(P(), answer); });
    }
};

TEST_P(LeaveHistoryTest, ChoosingAnEmployeeShowsItsActiveRowsAndEnablesTheRowCommands) {
    AddLeave(u"20240102", u"8", u"Vacation", u"8");
    AddLeave(u"20240103", u"8", u"Vacation", u"8", u"N");
    AddLeave(u"20240103", u"9", u"SickLeave", u"2");
    AddLeave(u"20240104", u"8", u"Training", u"3");
    Shared_EmployeeAbsenceHistory screen;
    // One flag per caption in the order listed; -1 marks a caption that was not found, so a
    // missing button is not mistaken for a disabled one.
    const auto enabled = [&] {
        std::vector<int> flags;
        for (const char16_t* caption : {u"Select Employee", u"Close", u"Add", u"Modify", u"Delete"}) {
            juxComponent* control = FindByCaption(screen, caption);
            flags.push_back(control == nullptr ? -1 : control->IsEnabled());
        }
        return flags;
    };
    RunDialog(screen, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(screen.GetHandle());
            EXPECT_EQ(info.title, u"Employee Leave History");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 800);
            EXPECT_EQ(enabled(), (std::vector<int>{1, 1, 0, 0, 0}));
            EXPECT_EQ(screen.GetGrid().GetRowCount(), 0);
        });
        // An empty number cancels the search: no employee is selected and Add, Modify and Delete
        // stay disabled.
        ChooseEmployee(u"");
        Step([&] {
            EXPECT_TRUE(screen.GetSelectedEmployeeNo().IsEmpty());
            EXPECT_EQ(enabled(), (std::vector<int>{1, 1, 0, 0, 0}));
        });
        ChooseEmployee(u"8");
        Step([&] {
            EXPECT_EQ(screen.GetEmployeeLabel().GetText(), u"Ann Lee");
            // Two of the four seeded rows are left out: the one of employee 8 on 3 January is
            // inactive, and the other of that day belongs to employee 9.
            EXPECT_EQ(Shown(screen.GetGrid()),
                      (std::vector<std::string>{"20240102|Vacation|8|3", "20240104|Training|3|3"}));
            EXPECT_EQ(enabled(), (std::vector<int>{1, 1, 1, 1, 1}));
        });
        ChooseEmployee(u"9");
        Step([&] { EXPECT_EQ(Shown(screen.GetGrid()), std::vector<std::string>{"20240103|SickLeave|2|3"}); });
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(LeaveHistoryTest, AddStoresTheValuesAsTypedAndRefusesAMissingPart) {
    Shared_EmployeeAbsenceHistory screen;
    RunDialog(screen, [&] {
        ChooseEmployee(u"8");
        ClickTopCaption(u"Add");
        Step([&] {
            auto& input = Open<juxDateComboTextFieldInputDialog>();
            EXPECT_EQ(Items(input.GetCombo()), (std::vector<std::string>{"Other Other", "SickLeave SickLeave",
                                                                          "UnpaidLeave UnpaidLeave",
                                                                          "Vacation Vacation"}));
        });
        // The step before looked at the dialog without closing it, so this answers the one already
        // open.
        Enter({2024, 1, 5, u"SickLeave", u"4.5"});
        // Two rows of one day are allowed; any text is hours.
        ClickTopCaption(u"Add");
        Enter({2024, 1, 5, u"Vacation", u"four"});
        // No date: refused, the dialog stays open; then cancelled.
        ClickTopCaption(u"Add");
        Enter({0, 1, 1, u"Other", u"1"});
        Step([&] { EXPECT_NE(FindOpenDialog<juxDateComboTextFieldInputDialog>(P()), nullptr); });
        ClickTopCaption(u"Cancel");
        // The user changes while the screen stays open, so the next row shows that EnteredBy is
        // taken when the row is added, not when the screen opens.
        Step([&] { g_theApp().SetCurrentUser(u"0", u"ADMIN"); });
        ClickTopCaption(u"Add");
        Enter({2024, 1, 6, u"Other", u"0"});
        ClickTopCaption(u"Close");
    });
    // An ASSERT, because the next line reads the first box and would run past the end of an empty
    // list.
    ASSERT_EQ(BoxLines().size(), 1u);
    EXPECT_NE(BoxLines()[0].find("Leave Date: is required"), std::string::npos) << BoxLines()[0];
    // Four entries leave three rows, since the one without a date stored nothing. The hours "4.5"
    // and "four" come back unchanged, and EnteredBy is 7, 7 and then 0 after the change of user.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"20240105|8|SickLeave|4.5|7", "20240105|8|Vacation|four|7",
                                                  "20240106|8|Other|0|0"}));
}

TEST_P(LeaveHistoryTest, ModifyPresetsTheRowAndRecordsTheCurrentUser) {
    // Training is not among the kinds the Add test finds in the combo box; of the presets, the
    // date and the hours are checked below.
    AddLeave(u"20240102", u"8", u"Training", u"8");
    Shared_EmployeeAbsenceHistory screen;
    RunDialog(screen, [&] {
        ChooseEmployee(u"8");
        // No step picks a row first, so this relies on the grid having a current row once the
        // employee's rows are shown.
        ClickTopCaption(u"Modify");
        Step([&] {
            auto& input = Open<juxDateComboTextFieldInputDialog>();
            EXPECT_EQ(input.GetDate(), u"20240102");
            EXPECT_EQ(input.GetText(), u"8");
        });
        Enter({2024, 1, 3, u"Vacation", u"6"});
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    // Still one row, so the old one was changed rather than a second added: employee 8 stays, and
    // EnteredBy goes from 3 to 7.
    EXPECT_EQ(Stored(), std::vector<std::string>{"20240103|8|Vacation|6|7"});
}

TEST_P(LeaveHistoryTest, DeleteAsksAndRemovesTheRowAndBothCommandsNeedARow) {
    AddLeave(u"20240102", u"8", u"Vacation", u"8");
    Shared_EmployeeAbsenceHistory screen;
    RunDialog(screen, [&] {
        // Employee 9 has no leave, so both commands are clicked with no row to work on and answer
        // with a message.
        ChooseEmployee(u"9");
        ClickTopCaption(u"Modify");
        ClickTopCaption(u"Delete");
        ChooseEmployee(u"8");
        // The answer must be set before Delete is clicked, because the question comes up during
        // that click.
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickTopCaption(u"Delete");
        Step([&] {
            EXPECT_EQ(Stored().size(), 1u);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickTopCaption(u"Delete");
        ClickTopCaption(u"Close");
    });
    // The question is listed twice, once for the No that kept the row and once for the Yes that
    // removed it. The two refusals have nothing before their colon.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              ": Please select the record you wish to modify",
                              ": Please select the record you wish to delete",
                              "Delete selected item?: Are you sure you want to delete selected item?",
                              "Delete selected item?: Are you sure you want to delete selected item?"}));
    EXPECT_TRUE(Stored().empty());
}

// The back-end's own text becomes the end of the test name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, LeaveHistoryTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
