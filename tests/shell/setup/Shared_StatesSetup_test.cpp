// The states setup driven as a user would, on the record-file database and an SQLite file: the right
// test (with the SMS carriers setup, which shares it), the refusals on an empty table, the save of a new
// and an edited state, deletion, the two select modes and the state combo box on the seeded database.
#include "shell/setup/Shared_StatesSetup.h"

#include "LookupSetupFixture.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "shell/setup/Shared_SMSCarriersSetup.h"
#include "shell/setup/juxShellSetupRegistration.h"
#include "ui/controls/juxComboBox.h"
#include "ui/grids/setup/juxLookupComboBoxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A state has no number of its own: its code is what select mode and the combo box hand out. The
// dialog shows either its list or its form, and ExpectCard checks which of the two is up after a
// step.
class StatesSetupTest : public LookupSetupTest {
  protected:
    void AddStates() {
        // The first entry alone names std::pair, which fixes the element type as two character
        // pointers, so names of different lengths fit one list. Added in code order, the rows show
        // as AK in grid row 0, TX in row 1 and WA in row 2.
        for (const auto& [code, name] :
             {std::pair{u"AK", u"Alaska"}, {u"TX", u"Texas"}, {u"WA", u"Washington"}}) {
            AddRow(u"states", {{u"abbreviation", code}, {u"statename", name}});
        }
    }
    std::vector<std::string> States() { return Rows(u"states", {u"abbreviation", u"statename"}); }
    void TypeState(Shared_StatesSetup& dialog, const std::u16string& code, const std::u16string& name) {
        TypeInto(dialog, dialog.GetForm().GetCodeField(), code);
        TypeInto(dialog, dialog.GetForm().GetNameField(), name);
    }
    // The check is queued and runs after this function has returned. That is why form is captured
    // by value, since a reference to the parameter would dangle, while dialog refers to the
    // caller's object.
    void ExpectCard(Shared_StatesSetup& dialog, bool form) {
        P().Then([&dialog, form] {
            EXPECT_EQ(dialog.GetForm().IsShowing(), form ? 1 : 0);
            EXPECT_EQ(dialog.GetList().IsShowing(), form ? 0 : 1);
        });
    }
};

TEST_P(StatesSetupTest, WithoutOtherSetupsNeitherLookupSetupOpens) {
    LogIn({&UserRights::ViewReports, &UserRights::SetupRoles});
    std::unique_ptr<juxDialog> dialogs[] = {std::make_unique<Shared_StatesSetup>(0),
                                            std::make_unique<Shared_SMSCarriersSetup>(0)};
    for (auto& dialog : dialogs) {
        // Cleared so that each dialog has to raise its own single box.
        m_scope->boxes.clear();
        ShowOverMainFrame(*dialog);
        ASSERT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
        EXPECT_EQ(Boxes().front().kind, juxMessageBoxKind::Error);
        EXPECT_EQ(Boxes().front().owner, m_mainFrameWindow) << "owned by the main frame";
    }
}

// Opened in select mode, as the Select button is hidden otherwise. In this mode too a save only
// returns to the list, so the dialog is still open at the end.
TEST_P(StatesSetupTest, AnEmptyTableRefusesEditDeleteAndSelectButNewWorks) {
    LogIn({&UserRights::OtherSetups});
    Shared_StatesSetup dialog(1);
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(info.title, u"States/Provinces Setup");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 500);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 405);
        });
        // These three refusals leave the list up, so the next button can be clicked at once. Their
        // boxes are compared after the run, in the order of the clicks.
        ClickCaption(dialog, u"Edit");
        ClickCaption(dialog, u"Delete");
        ClickCaption(dialog, u"Select");
        ClickCaption(dialog, u"New");
        ExpectCard(dialog, true);
        TypeState(dialog, u"NV", u"Nevada");
        ClickCaption(dialog, u"Save");
        ExpectCard(dialog, false);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "No records found: You have no existing records to edit.",
                              "No records found: You have no existing records to delete.",
                              "No records found: There are no existing states to select; please click on the "
                              "<New> button to add a state first.",
                          }));
    EXPECT_EQ(States(), std::vector<std::string>{"NV|Nevada"});
}

TEST_P(StatesSetupTest, SaveNeedsACodeAndStoresItAsTyped) {
    LogIn({&UserRights::OtherSetups});
    Shared_StatesSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickCaption(dialog, u"New");
        TypeState(dialog, u"", u"Texas");
        ClickCaption(dialog, u"Save");
        P().Then([&] {
            EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Please enter at minimum a state code"});
            EXPECT_TRUE(States().empty());
        });
        ExpectCard(dialog, true);
        // The screen hands the blanks on, as lastValues shows below, while the row reads back as
        // "TX": the trimming takes place beneath the screen, not in it.
        TypeState(dialog, u" TX ", u"Texas");
        ClickCaption(dialog, u"Save");
        ExpectCard(dialog, false);
    });
    EXPECT_EQ(BoxLines().size(), 1u);
    EXPECT_EQ(Counting().lastValues.Get(u"abbreviation"), u" TX ")
        << "handed to the database with its blanks";
    EXPECT_EQ(States(), std::vector<std::string>{"TX|Texas"});
}

// The form raises no objection to a code that is already in the table, unlike the name test of a
// new carrier. On record files the second AK becomes a fourth row.
TEST_P(StatesSetupTest, AnEditUpdatesItsRowAndANewStateWithAnExistingCodeIsAnotherRow) {
    AddStates();
    LogIn({&UserRights::OtherSetups});
    Shared_StatesSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickRow(dialog, dialog.GetList().GetGrid(), 1);
        ClickCaption(dialog, u"Edit");
        P().Then([&] {
            EXPECT_EQ(dialog.GetForm().GetCodeField().GetText(), u"TX");
            // The form keeps the code it was opened with beside the editable one, because an edit
            // may change the code itself: here TX becomes TZ, and its row must be replaced and not
            // joined by another.
            EXPECT_EQ(dialog.GetForm().GetFormerCode(), u"TX");
        });
        TypeState(dialog, u"TZ", u"Tejas");
        ClickCaption(dialog, u"Save");
        P().Then([&] {
            EXPECT_EQ(States(), (std::vector<std::string>{"AK|Alaska", "TZ|Tejas", "WA|Washington"}));
        });
        ClickCaption(dialog, u"New");
        // New must not inherit the former code of the edit before it, as the next save has to add
        // a row.
        P().Then([&] { EXPECT_TRUE(dialog.GetForm().GetFormerCode().IsEmpty()); });
        TypeState(dialog, u"AK", u"Alaska again");
        ClickCaption(dialog, u"Save");
    });
    if (m_env.IsSql()) {
        // The schema's unique index on the code refuses the second row; the grid says so.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes().front().title, u"Error saving the changes");
        EXPECT_EQ(States(), (std::vector<std::string>{"AK|Alaska", "TZ|Tejas", "WA|Washington"}));
    } else {
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(States(),
                  (std::vector<std::string>{"AK|Alaska", "TZ|Tejas", "WA|Washington", "AK|Alaska again"}));
    }
}

TEST_P(StatesSetupTest, DeleteAnsweredNoKeepsTheRowAndYesRemovesIt) {
    AddStates();
    LogIn({&UserRights::OtherSetups});
    Shared_StatesSetup dialog(0);
    RunDialog(dialog, [&] {
        ClickRow(dialog, dialog.GetList().GetGrid(), 1);
        // The answer is set in a queued step, so it holds for the Delete that follows it. The row
        // is still selected after a No, which is why the second Delete needs no new click in the
        // grid.
        P().Then([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickCaption(dialog, u"Delete");
        P().Then([&] {
            EXPECT_EQ(States().size(), 3u);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickCaption(dialog, u"Delete");
    });
    // The parentheses choose the constructor that takes a count and a value: the same line twice,
    // once for each question.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>(
                              2, "Confirm Deletion: Are you sure you want to delete the selected record?")));
    EXPECT_EQ(States(), (std::vector<std::string>{"AK|Alaska", "WA|Washington"}));
}

TEST_P(StatesSetupTest, WithoutSelectModeSelectIsHiddenAndADoubleClickEdits) {
    AddStates();
    LogIn({&UserRights::OtherSetups});
    Shared_StatesSetup dialog(0);
    RunDialog(dialog, [&] {
        P().Then([&] {
            EXPECT_EQ(dialog.GetList().GetSelectButton().IsShowing(), 0);
            EXPECT_EQ(FindByCaption(dialog, u"Select"), nullptr);
        });
        ClickRow(dialog, dialog.GetList().GetGrid(), 2, true);
        ExpectCard(dialog, true);
        P().Then([&] {
            EXPECT_EQ(dialog.GetForm().GetCodeField().GetText(), u"WA");
            EXPECT_EQ(dialog.GetForm().GetNameField().GetText(), u"Washington");
        });
    });
    EXPECT_TRUE(dialog.GetSelectedKey().IsEmpty());
}

TEST_P(StatesSetupTest, InSelectModeSelectHandsTheCodeToTheOpener) {
    AddStates();
    LogIn({&UserRights::OtherSetups});
    // Registration has to come before juxOpenScreen, which finds the screen by its name.
    juxRegisterShellSetupEntries();
    TestFrame frame;
    juxScreenAnswer answer;
    bool found = false;
    // This step waits inside juxOpenScreen while the dialog is up. The step queued after it runs
    // meanwhile and picks Washington; only then does this one receive its answer and ask the frame
    // to close, which lets frame.Run return.
    P().Then([&] {
        juxScreenArguments arguments;
        arguments.selectMode = 1;
        answer = juxOpenScreen(u"Shared_StatesSetup", &frame, arguments, &found);
        P().RequestClose(frame.GetHandle());
    });
    P().Then([&] {
        auto* dialog = FindOpenDialog<Shared_StatesSetup>(P());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetList().GetSelectButton().IsShowing(), 1);
        ClickRow(*dialog, dialog->GetList().GetGrid(), 2);
        ClickCaption(*dialog, u"Select");
    });
    EXPECT_EQ(frame.Run(), 1);
    // The entries would outlive this test, so they are removed before another one can meet them.
    juxClearRegisteredEntries();
    EXPECT_TRUE(found);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.picked, u"WA");
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(StatesSetupTest, TheSeededStatesFillTheComboWithTheirCodes) {
    Seed();
    juxComboBox combo;
    LoadStateComboBox(&combo);
    ASSERT_EQ(combo.GetItemCount(), 48);
    juxString previous;
    for (int i = 0; i < combo.GetItemCount(); ++i) {
        juxString text;
        juxString value;
        combo.GetItem(i, text, value);
        EXPECT_EQ(text, value);
        // Strictly less rules out duplicates as well as a wrong order: a repeated code would equal
        // the previous one and fail.
        EXPECT_LT(previous.ToUtf8(), text.ToUtf8());
        previous = text;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StatesSetupTest, JUX_EMPLOYEE_FILE_BACKENDS, LookupBackendName);

} // namespace
