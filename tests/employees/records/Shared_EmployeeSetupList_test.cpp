// The employee list and the setup dialog over real tables: the row writer (numbering, the enciphered
// columns, the photo name, names with quotes and accents on every back-end, the three refusals leaving
// the table as it was), the empty-list warnings, Select in both modes, double clicks, Delete, the title
// column, the right, pick mode and the way back to the list.
#include "employees/records/Shared_EmployeeSetupList.h"

#include "employees/juxEmployeeRegistration.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/employees/records/EmployeeSetupFixture.h"

namespace {

// These tests call SaveRecord on a bare list with no dialog running, so what they check is the
// writer's return value, the stored rows and the recorded message boxes.
class EmployeeSetupListTest : public EmployeeSetupTest {
  protected:
    // Leaves identityemployeeno unset, which makes SaveRecord draw a number; a test that means an
    // existing row fills it in afterwards.
    static EMPLOYEEINFO NewEmployee(const juxString& first, const juxString& last) {
        EMPLOYEEINFO employee;
        employee.firstname = first;
        employee.lastname = last;
        employee.ssn = u"123456789";
        employee.userpassword = u"pw";
        employee.username = u"user";
        return employee;
    }
};

TEST_P(EmployeeSetupListTest, TheRowWriterNumbersEnciphersAndNamesThePhoto) {
    Shared_EmployeeSetupList list;
    EMPLOYEEINFO first = NewEmployee(u"O'Brien", u"Zo\u00eb");
    ASSERT_EQ(list.SaveRecord(&first), 1);
    // SaveRecord writes the drawn number back into the caller's record. The counter stands at 6
    // before the first save, so the two saves get 7 and 8.
    EXPECT_EQ(first.identityemployeeno, u"7");
    EMPLOYEEINFO second = NewEmployee(u"Zo\u00eb", u"O'Brien");
    ASSERT_EQ(list.SaveRecord(&second), 1);
    EXPECT_EQ(second.identityemployeeno, u"8");
    // The second record swaps the names of the first, so both columns have to carry a quote as
    // well as an accent. The photo name is built from the number even though no photo was given: 7
    // becomes emp_7.gif.
    EXPECT_EQ(Employees({u"identityemployeeno", u"firstname", u"lastname", u"picturefilename"}),
              (std::vector<std::string>{"7|O'Brien|Zo\xc3\xab|emp_7.gif", "8|Zo\xc3\xab|O'Brien|emp_8.gif"}));
    const std::vector<std::string> secrets = Employees({u"ssn", u"userpassword"});
    // The raw column text is compared with a fresh encipherment of the same value, so this holds
    // only while equal plain text gives equal stored text.
    EXPECT_EQ(secrets.front(), Cipher(u"123456789").ToUtf8() + "|" + Cipher(u"pw").ToUtf8());
    EXPECT_EQ(Plain(u"7", &EMPLOYEEINFO::ssn), "123456789");
    EXPECT_EQ(Plain(u"7", &EMPLOYEEINFO::userpassword), "pw");
    EXPECT_EQ(Plain(u"8", &EMPLOYEEINFO::firstname), "Zo\xc3\xab");

    // The row Edit opened is rewritten; the number stays.
    list.GetGrid().SetCurrentRow(0);
    list.EditSelected();
    first.lastname = u"Lee";
    first.identityemployeeno = u"7";
    ASSERT_EQ(list.SaveRecord(&first), 1);
    EXPECT_EQ(Employees({u"identityemployeeno", u"lastname"}), (std::vector<std::string>{"7|Lee", "8|O'Brien"}));
    // Rewriting a row draws no number: the counter still shows the 8 of the second new employee.
    EXPECT_EQ(Counter("IDENTITYEMPLOYEENO"), "8");
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(EmployeeSetupListTest, ARefusedSaveLeavesTheTableAsItWas) {
    AddRow(u"employee", {{u"identityemployeeno", u"3"}, {u"firstname", u"Bob"}, {u"lastname", u"Stone"},
                         {u"isActive", u"Y"}});
    Shared_EmployeeSetupList list;
    // One missing name is enough for a refusal; the first name is given here, yet the message asks
    // for both.
    EMPLOYEEINFO nameless = NewEmployee(u"Ann", u"");
    EXPECT_EQ(list.SaveRecord(&nameless), 0);

    list.GetGrid().SetCurrentRow(0);
    list.EditSelected();
    // Updates fail only around this one save, so the next refusal has to come from the missing
    // counter and not from a failed write.
    Counting().failUpdates = true;
    EMPLOYEEINFO refused = NewEmployee(u"Bob", u"Lee");
    refused.identityemployeeno = u"3";
    EXPECT_EQ(list.SaveRecord(&refused), 0);
    Counting().failUpdates = false;

    // With its rows gone there is no counter to raise. The list was last editing employee 3, yet
    // the record saved next has an empty number, and SaveRecord still tries to draw a new one, as
    // the third message shows.
    ClearTable(kIdentityKeysTable);
    EMPLOYEEINFO unnumbered = NewEmployee(u"Ann", u"Lee");
    EXPECT_EQ(list.SaveRecord(&unnumbered), 0);
    // One look after all three refusals covers them together: neither Ann was added, and Stone did
    // not become Lee.
    EXPECT_EQ(Employees({u"identityemployeeno", u"lastname"}), std::vector<std::string>{"3|Stone"});
    const std::vector<std::string> boxes = BoxLines();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Error: Please enter a first and a last name");
    // Only the start of the message is fixed; the rest is left open and printed when the check
    // fails.
    EXPECT_EQ(boxes[1].rfind("Error saving the changes: ", 0), 0u) << boxes[1];
    EXPECT_EQ(boxes[2], "Database error: Error generating a new employee#");
}

TEST_P(EmployeeSetupListTest, WithoutAFieldKeyNothingIsStored) {
    juxFieldKey::Uninstall();
    Shared_EmployeeSetupList list;
    EMPLOYEEINFO employee = NewEmployee(u"Ann", u"Lee");
    EXPECT_EQ(list.SaveRecord(&employee), 0);
    EXPECT_TRUE(Employees({u"firstname"}).empty());
    // A counter still at 6 means the missing key is noticed before a number is drawn, so a refused
    // save leaves no gap in the numbering.
    EXPECT_EQ(Counter("IDENTITYEMPLOYEENO"), "6") << "no number is used up";
}

INSTANTIATE_TEST_SUITE_P(Backends, EmployeeSetupListTest, JUX_EMPLOYEE_BACKENDS, EmployeeBackendName);

// ClickTopCaption and ClickGridRow only queue a step that runs when the message loop reaches it. A
// check that must see the effect of a click therefore has to be queued after it with Step; written
// bare beside the clicks it would run too early.
class EmployeeSetupDialogTest : public EmployeeSetupTest {};

TEST_P(EmployeeSetupDialogTest, AnEmptyListWarnsAndNewShowsTheClearedForm) {
    for (const int selectMode : {0, 1}) {
        SCOPED_TRACE(selectMode);
        // Recorded boxes pile up across both passes, while the expected list below holds those of
        // a single pass.
        Boxes().clear();
        Shared_EmployeeSetup dialog(selectMode);
        RunDialog(dialog, [&] {
            Step([&] {
                const auto info = m_scope->Info(dialog.GetHandle());
                EXPECT_EQ(info.title, u"Employee Setup");
                // The recorded bounds leave out the window frame, so its nominal size is added to
                // reach the outer 900 by 600.
                EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
                EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
                EXPECT_EQ(dialog.GetList().GetSelectButton().IsVisible() != 0, selectMode != 0);
            });
            ClickTopCaption(u"Edit");
            ClickTopCaption(u"Delete");
            if (selectMode != 0) {
                ClickTopCaption(u"Select");
            } else {
                // Outside select mode the button is hidden and cannot be found by its caption, so
                // the command goes straight to the list's handler. It is then treated as Edit,
                // which is why the third box expected below repeats the edit warning in this mode.
                Step([&] {
                    ActionEvent select;
                    select.SetId(juxSetupListPanel::kSelectCommand);
                    dialog.GetList().HandleAction(&select);
                });
            }
            // Text is put into the form beforehand because an empty field after New would
            // otherwise prove nothing about clearing.
            Step([&] { dialog.GetForm().GetFirstNameField().SetText(u"Old"); });
            ClickTopCaption(u"New");
            Step([&] {
                EXPECT_TRUE(dialog.GetForm().IsShowing());
                EXPECT_EQ(dialog.GetForm().GetFirstNameField().GetText(), u"");
                // These three buttons stay off for an employee that has not been saved; for a
                // stored one the permissions button is on, as the double-click test checks.
                EXPECT_EQ(dialog.GetForm().GetImportPhotoButton().IsEnabled(), 0);
                EXPECT_EQ(dialog.GetForm().GetCapturePhotoButton().IsEnabled(), 0);
                EXPECT_EQ(dialog.GetForm().GetPermissionsButton().IsEnabled(), 0);
            });
        });
        EXPECT_EQ(BoxLines(),
                  (std::vector<std::string>{
                      "No records found: You have no existing records to edit.",
                      "No records found: You have no existing records to delete.",
                      selectMode != 0 ? "No records found: There are no existing employees to select; please click "
                                        "on the <New> button to add an employee first."
                                      : "No records found: You have no existing records to edit."}));
    }
}

TEST_P(EmployeeSetupDialogTest, DoubleClickEditsOrPicksAndDeleteRemovesOnlyTheEmployee) {
    AddRow(u"employee", {{u"identityemployeeno", u"3"}, {u"firstname", u"Ann"}, {u"lastname", u"Lee"},
                         {u"IdentityJobTitleNo", u"4"}, {u"isActive", u"Y"}});
    // Rows of the same employee in two other tables show how far Delete reaches: both must still
    // be there at the end.
    AddRow(u"user_permissions", {{u"identityemployeeno", u"3"}, {u"SetupCustomers", u"Y"}, {u"isActive", u"Y"}});
    AddRow(u"PunchCards", {{u"identityemployeeno", u"3"}, {u"punchInTime", u"0900"}, {u"isActive", u"Y"}});
    {
        Shared_EmployeeSetup picker(1);
        // In select mode a double click picks the row and ends the dialog; the same click on the
        // dialog opened with 0 further down opens the form instead.
        EXPECT_FALSE(RunDialog(picker, [&] { ClickGridRow(picker, picker.GetList().GetGrid(), 0, true); }));
        EXPECT_EQ(picker.GetSelectedKey().Trimmed(), u"3");
    }
    Shared_EmployeeSetup dialog(0);
    RunDialog(dialog, [&] {
        Step([&] {
            EXPECT_EQ(GridRows(dialog.GetList().GetGrid(), {u"firstname", u"lastname"}),
                      std::vector<std::string>{"Ann|Lee"});
            juxString shown;
            // The grid turns the stored title number into its name for display. This test stores
            // no title 4, so Cashier has to come with the fixture.
            EXPECT_TRUE(dialog.GetList().GetGrid().GetDisplayText(u"IdentityJobTitleNo", u"4", shown));
            EXPECT_EQ(shown.Trim(), u"Cashier");
            // The row shows the title's name, not its number.
            juxTable& grid = dialog.GetList().GetGrid();
            // The recorder must be on the grid's surface before Repaint, since it can only find
            // text drawn while it is attached.
            DrawingRecorder recorder(*dialog.GetDrawingSurface(&grid));
            grid.Repaint();
            EXPECT_NE(recorder.Find(u"Cashier"), nullptr);
            EXPECT_EQ(recorder.Find(u"4"), nullptr);
        });
        ClickGridRow(dialog, dialog.GetList().GetGrid(), 0, true);
        Step([&] {
            EXPECT_TRUE(dialog.GetForm().IsShowing());
            EXPECT_EQ(dialog.GetForm().GetLastNameField().GetText(), u"Lee");
            EXPECT_EQ(dialog.GetForm().GetJobTitleList().GetSelectedText(), u"Cashier");
            EXPECT_EQ(dialog.GetForm().GetPermissionsButton().IsEnabled(), 1);
        });
        ClickTopCaption(u"Cancel");
        Step([&] {
            EXPECT_TRUE(dialog.GetList().IsShowing());
            // The answer has to be set before the Delete click, because the question comes up
            // while that click is being handled. Cancel comes first, as the Delete button belongs
            // to the list and not to the form.
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickTopCaption(u"Delete");
    });
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Confirm Deletion: Are you sure you want to delete the selected record?"});
    EMPLOYEEINFO employee;
    EXPECT_FALSE(LoadEmployeeInfo(u"3", employee));
    EXPECT_TRUE(Employees({u"identityemployeeno"}).empty()) << "removed, not marked inactive";
    EXPECT_EQ(Rows(u"user_permissions", {u"identityemployeeno"}).size(), 1u);
    EXPECT_EQ(Rows(u"PunchCards", {u"identityemployeeno"}).size(), 1u);
}

TEST_P(EmployeeSetupDialogTest, WithoutTheRightNoDialogShows) {
    // Replaces the full rights given by SetUp. All other rights stay granted, so the refusal can
    // only come from SetupEmployees.
    LogIn(AllRightsBut(&UserRights::SetupEmployees));
    for (const bool pick : {false, true}) {
        Boxes().clear();
        Shared_EmployeeSetup dialog(pick ? 1 : 0);
        if (pick) {
            dialog.SetPickMode();
        }
        // No steps are passed, so Show has to return by itself once the message has been given.
        ShowOverMainFrame(dialog);
        ASSERT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
        // The box belongs to the main frame, whose handle ShowOverMainFrame noted just before
        // calling Show.
        EXPECT_EQ(Boxes().front().owner, m_mainFrameWindow);
    }
}

TEST_P(EmployeeSetupDialogTest, PickModeSavesAndClosesOrCancels) {
    {
        Shared_EmployeeSetup dialog(1);
        // Must be set before the dialog is shown, because it decides that the form comes up first
        // instead of the list.
        dialog.SetPickMode();
        EXPECT_FALSE(RunDialog(dialog, [&] {
            Step([&] {
                EXPECT_TRUE(dialog.GetForm().IsShowing()) << "the cleared form at once";
                Fill(dialog.GetForm(), u"Ann", u"Lee");
            });
            ClickTopCaption(u"Save");
        }));
        // The key handed back is the number the save has just drawn.
        EXPECT_EQ(dialog.GetSelectedKey(), u"7");
    }
    {
        Shared_EmployeeSetup dialog(1);
        dialog.SetPickMode();
        EXPECT_FALSE(RunDialog(dialog, [&] { ClickTopCaption(u"Cancel"); }));
        EXPECT_EQ(dialog.GetSelectedKey(), u"");
    }
    // In list mode the saved row shows in the list.
    Shared_EmployeeSetup dialog(0);
    // True here but false in both pick-mode runs above: Save in list mode goes back to the list,
    // while Save or Cancel in pick mode ends the dialog.
    EXPECT_TRUE(RunDialog(dialog, [&] {
        ClickTopCaption(u"New");
        Step([&] { Fill(dialog.GetForm(), u"Bob", u"Stone"); });
        ClickTopCaption(u"Save");
        Step([&] {
            EXPECT_TRUE(dialog.GetList().IsShowing());
            // Ann was stored by the first block of this test. Bob gets 8 and not 9, so the
            // cancelled form in between used up no number.
            EXPECT_EQ(GridRows(dialog.GetList().GetGrid(), {u"identityemployeeno", u"firstname"}),
                      (std::vector<std::string>{"7|Ann", "8|Bob"}));
        });
    }));
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(dialog.GetSelectedKey(), u"");
}

TEST_P(EmployeeSetupDialogTest, TheRegisteredEntryOpensAsTheFirstRunQuestionAsksIt) {
    // Makes the employee screens available to juxOpenScreen by name; the entries are cleared again
    // after the run so that they do not stay registered for other tests.
    juxRegisterEmployeeEntries();
    TestFrame frame;
    juxScreenAnswer answer;
    Step([&] {
        juxScreenArguments arguments;
        arguments.selectMode = 0;
        arguments.pickMode = true;
        // Returns only when the dialog has closed, so the fill and Save steps queued below run
        // inside this call. Only then is the frame asked to close, which lets frame.Run return.
        answer = juxOpenScreen(u"Shared_EmployeeSetup", &frame, arguments);
        P().RequestClose(frame.GetHandle());
    });
    Step([&] {
        // The dialog is created by the registered entry, so the test holds no object of its own
        // and has to look up the open one.
        auto& dialog = Open<Shared_EmployeeSetup>();
        EXPECT_TRUE(dialog.GetForm().IsShowing());
        // selectMode and pickMode are independent: a number is picked here although the Select
        // button is hidden.
        EXPECT_FALSE(dialog.GetList().GetSelectButton().IsVisible());
        Fill(dialog.GetForm(), u"Ann", u"Lee");
    });
    ClickTopCaption(u"Save");
    EXPECT_EQ(frame.Run(), 1);
    juxClearRegisteredEntries();
    EXPECT_EQ(answer.picked, u"7");
    EXPECT_EQ(Employees({u"lastname"}), std::vector<std::string>{"Lee"});
}

// The dialog tests run on the record-file and SQLite back-ends, while the row writer has a
// back-end list of its own.
INSTANTIATE_TEST_SUITE_P(Backends, EmployeeSetupDialogTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
