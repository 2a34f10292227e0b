// The job titles dialog over real tables, driven by its captions, and the employee form's way to it:
// numbering from the counter and the immediate writes, the saved flag and the form's reloaded list,
// renaming, deleting, a failing counter, a failed grid save offered again at closing, and the right.
#include "employees/schedule/Shared_JobTitles.h"

#include "employees/schedule/EditJobTitles.h"
#include "tests/employees/schedule/EmployeeScreensFixture.h"
#include "ui/controls/juxComboBox.h"

namespace {

// Covers two ways into the dialog: run directly, or opened through EditJobTitles() as the employee
// form does, where the combo box shows whether the list was reloaded.
class JobTitlesTest : public EmployeeScreensTest {
  protected:
    // The number is given directly and does not move the counter, so the first title added through
    // the dialog still gets number 1.
    void AddTitle(const juxString& number, const juxString& name, const juxString& active = u"Y") {
        AddRow(u"job_titles",
               {{u"identityjobtitleno", number}, {u"JobTitleName", name}, {u"isActive", active}});
    }
    // Rows come in the order they were added, not by number: a new title 1 follows 10 and 11.
    std::vector<std::string> StoredTitles() {
        return Rows(u"job_titles", {u"identityjobtitleno", u"JobTitleName"});
    }
    // Clicks Add and answers the prompt with the name (OK) or cancels it.
    void AddByName(const juxString& name, DialogExit exit = DialogExit::Ok) {
        // The name is handed over on Cancel too, so a cancelled prompt that stored something would
        // leave a row with that name.
        ClickTopCaption(u"Add");
        ScriptGetValueAnswer(P(), {name}, exit);
    }
    // Runs the form's path over a frame with the steps inside the dialog (none: nothing may open).
    void EditFromForm(juxComboBox& list, const std::function<void()>& steps) {
        TestFrame frame;
        // This step is queued first. EditJobTitles() returns only once the dialog has closed, so
        // the steps queued after it run inside the dialog, and the frame is asked to close last.
        // An empty script at the end proves that no step was left waiting.
        Step([&] {
            EditJobTitles(&frame, list);
            P().RequestClose(frame.GetHandle());
        });
        steps();
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_EQ(P().GetScriptLength(), 0u);
    }
};

TEST_P(JobTitlesTest, AddStoresAtOnceAndOnlySaveReloadsTheFormsList) {
    AddTitle(u"10", u"Manager");
    AddTitle(u"11", u"Retired", u"N");
    juxComboBox list;
    // This entry is not in the table, so it disappears as soon as the list is reloaded.
    list.AddItem(u"Old", u"99", 0);
    // Closed with the close box: the title is kept, the list is not reloaded.
    EditFromForm(list, [&] {
        Step([&] {
            auto& dialog = Open<Shared_JobTitles>();
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"Job Title Setup");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 500);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 400);
            EXPECT_EQ(GridRows(dialog.GetGrid(), {u"JobTitleName"}),
                      (std::vector<std::string>{"Manager", "Retired"}));
            EXPECT_EQ(FindByCaption(dialog, u"Cancel"), nullptr) << "Cancel is not shown";
        });
        AddByName(u"Cashier");
        AddByName(u"Never", DialogExit::Cancel);
        Step([&] {
            EXPECT_EQ(StoredTitles(), (std::vector<std::string>{"10|Manager", "11|Retired", "1|Cashier"}));
        });
        Step([&] {
            auto& dialog = Open<Shared_JobTitles>();
            EXPECT_EQ(dialog.GetLastAddedNumber(), u"1");
            P().RequestClose(dialog.GetHandle());
        });
    });
    // The new title is already stored, yet the list keeps its old entry: closing with the close
    // box does not count as saving.
    EXPECT_EQ(Items(list), std::vector<std::string>{"99 Old"});
    EXPECT_EQ(Counter("IDENTITYJOBTITLENO"), "1");

    // Two adds and Save: the active titles by name, the second new one selected.
    EditFromForm(list, [&] {
        AddByName(u"Washer");
        AddByName(u"Attendant");
        ClickTopCaption(u"Save");
    });
    // The counter stood at 1, so Washer gets 2 and Attendant 3. The list is sorted by name and
    // leaves out the inactive title 11, which the dialog's own grid does show.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"3 Attendant", "1 Cashier", "10 Manager", "2 Washer"}));
    EXPECT_EQ(list.GetSelectedText(), u"Attendant");

    // Save without a change still reloads, and selects nothing new.
    list.RemoveAllItems();
    EditFromForm(list, [&] { ClickTopCaption(u"Save"); });
    EXPECT_EQ(Items(list).size(), 4u);
    // Nothing was added in this run, so no number is there to select, although the table holds
    // titles added earlier.
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(JobTitlesTest, ADoubleClickRenamesAndDeleteRemovesTheRowButNotTheEmployeesNumber) {
    AddTitle(u"4", u"Cashier");
    AddTitle(u"5", u"Clerk");
    AddRow(u"employee", {{u"identityemployeeno", u"1"}, {u"IdentityJobTitleNo", u"5"}, {u"isActive", u"Y"}});
    Shared_JobTitles dialog;
    RunDialog(dialog, [&] {
        // Row 1 is Clerk. The prompt must open with the current name, and cancelling it must drop
        // the text typed.
        ClickGridRow(dialog, dialog.GetGrid(), 1, true);
        Step([&] {
            auto& prompt = Open<juxGetValueDialog>();
            EXPECT_EQ(prompt.GetTitle(), u"Job Title");
            EXPECT_EQ(ControlsOf<juxTextField>(prompt).at(0)->GetText(), u"Clerk");
            AnswerGetValueDialog(P(), {u"Nothing"}, DialogExit::Cancel);
        });
        Step([&] { EXPECT_EQ(StoredTitles(), (std::vector<std::string>{"4|Cashier", "5|Clerk"})); });
        ClickTopCaption(u"Edit");
        ScriptGetValueAnswer(P(), {u"Sales Clerk"}, DialogExit::Ok);
        Step([&] {
            EXPECT_EQ(StoredTitles(), (std::vector<std::string>{"4|Cashier", "5|Sales Clerk"}));
            m_scope->SetQuestionAnswer(kAnswerNo);
        });
        ClickTopCaption(u"Delete");
        Step([&] {
            EXPECT_EQ(StoredTitles().size(), 2u);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickTopCaption(u"Delete");
    });
    EXPECT_EQ(StoredTitles(), std::vector<std::string>{"4|Cashier"});
    // Deleting a title does not touch the employees who carry it: the number 5 stays, now without
    // a title behind it.
    EXPECT_EQ(Rows(u"employee", {u"IdentityJobTitleNo"}), std::vector<std::string>{"5"});
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Delete Confirmation: Are you sure you want to delete the selected title?",
                              "Delete Confirmation: Are you sure you want to delete the selected title?"}));
    // Renaming and deleting write at once but do not set the saved flag; the Save button does.
    EXPECT_EQ(dialog.IsSaved(), 0);
}

TEST_P(JobTitlesTest, AFailingCounterLeavesNoRowToStore) {
    // Without its counter row no number can be drawn, so the new title must not stay in the grid.
    // The single message below also shows that closing asks nothing about unsaved changes.
    ClearTable(kIdentityKeysTable);
    Shared_JobTitles dialog;
    const bool open = RunDialog(dialog, [&] {
        AddByName(u"Cashier");
        Step([&] { EXPECT_EQ(dialog.GetGrid().GetRowCount(), 0); });
        Step([&] { P().RequestClose(dialog.GetHandle()); });
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error adding a new record to the database"});
    EXPECT_TRUE(StoredTitles().empty());
}

TEST_P(JobTitlesTest, WhatTheGridCouldNotStoreIsOfferedAgainAtClosing) {
    AddTitle(u"4", u"Cashier");
    // Both passes share one table, so the order matters: No leaves "Cashier" stored, and the pass
    // with Yes starts from the same state.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer);
        Boxes().clear();
        Shared_JobTitles dialog;
        const bool open = RunDialog(dialog, [&] {
            Step([&] {
                Counting().failUpdates = true;
                m_scope->SetQuestionAnswer(answer);
            });
            ClickTopCaption(u"Edit");
            ScriptGetValueAnswer(P(), {u"Head Cashier"}, DialogExit::Ok);
            // Updates work again before Save is clicked, so the answer alone decides whether the
            // new name reaches the table.
            Step([&] { Counting().failUpdates = false; });
            ClickTopCaption(u"Save");
        });
        EXPECT_FALSE(open) << "closes either way";
        ASSERT_EQ(BoxLines().size(), 2u);
        EXPECT_EQ(BoxLines()[1], "Save Confirmation: Would you like to save the changes?");
        EXPECT_EQ(StoredTitles(),
                  std::vector<std::string>{answer == kAnswerYes ? "4|Head Cashier" : "4|Cashier"});
        // The flag is set after No as well, since the dialog was left through Save.
        EXPECT_EQ(dialog.IsSaved(), 1);
    }
}

TEST_P(JobTitlesTest, WithoutTheRightNeitherPathOpensTheDialog) {
    LogIn(AllRightsBut(&UserRights::SetupJobTitles));
    Shared_JobTitles dialog;
    ShowOverMainFrame(dialog);
    ASSERT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
    EXPECT_EQ(Boxes().front().kind, juxMessageBoxKind::Error);
    EXPECT_EQ(Boxes().front().owner, m_mainFrameWindow);

    // Drops the first refusal, so front() below refers to the box of the form's path, which is a
    // warning with its own text.
    Boxes().clear();
    juxComboBox list;
    list.AddItem(u"Old", u"99", 0);
    EditFromForm(list, [] {});
    ASSERT_EQ(BoxLines(),
              std::vector<std::string>{
                  "Insufficient Privileges: You do not have sufficient rights to add job titles."});
    EXPECT_EQ(Boxes().front().kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(Items(list), std::vector<std::string>{"99 Old"});
}

// Repeats the tests above for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, JobTitlesTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace
