// The customer types dialog over a real customertypes table, driven by its captions: the listed rows,
// New then OK handing back the new type, Edit and Delete with and without a current row, the close box,
// and what the grid holds unsaved offered when the dialog closes.
#include "customers/setup/Shared_CustomerTypes.h"

#include "tests/customers/setup/CustomerSetupFixture.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test fills the tables, scripts its clicks and lets RunDialogOverFrame play them. The grid
// and the database are read separately, because an edit can stand in the grid without having been
// stored.
class CustomerTypesTest : public CustomerSetupTest {
  protected:
    // The customers table is there for the delete test, which checks that a customer keeps its
    // type text after the type itself is gone.
    CustomerTypesTest()
        : CustomerSetupTest({{u"customertypes", {u"customertype"}}, {u"customers", {u"customertype"}}}) {}

    void AddType(const juxString& text, const juxString& active = u"Y") {
        AddRow(*m_db, u"customertypes", {{u"customertype", text}, {u"isActive", active}});
    }
    // Reads the table and not the grid, so it shows what was really saved.
    std::vector<std::string> StoredTypes() { return ReadRows(*m_db, u"customertypes", {u"customertype"}); }
    // Hides the base class's Listed and fixes its column, since this grid is checked by type name
    // alone.
    static std::vector<std::string> Listed(juxTable& grid) {
        return CustomerSetupTest::Listed(grid, u"customertype");
    }
};

TEST_P(CustomerTypesTest, NewThenOkHandsBackTheNewTypeAndEveryRowIsListed) {
    AddType(u"Fleet");
    // Inactive on purpose: this dialog lists such a row too, unlike the customer list, which
    // leaves inactive rows out.
    AddType(u"Retired", u"N");
    AddType(u"Cash");
    Shared_CustomerTypes dialog;
    std::vector<std::string> listed;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Customer Types");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 600);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 500);
            listed = Listed(dialog.GetGrid());
        });
        ClickCaption(dialog, u"New");
        // The first prompt is cancelled with a text already given; "Never" must then be missing
        // from the stored types.
        ScriptGetValueAnswer(P(), {u"Never"}, DialogExit::Cancel);
        ClickCaption(dialog, u"New");
        ScriptGetValueAnswer(P(), {u"Wholesale"}, DialogExit::Ok);
        ClickCaption(dialog, u"OK");
    });
    // OK closed the dialog, so it was no longer open when the script ran out.
    EXPECT_FALSE(open);
    EXPECT_EQ(listed, (std::vector<std::string>{"Fleet", "Retired", "Cash"}));
    EXPECT_EQ(StoredTypes(), (std::vector<std::string>{"Fleet", "Retired", "Cash", "Wholesale"}));
    EXPECT_EQ(dialog.GetResult(), 1);
    // No row was clicked after New, so the type just added is the one OK hands back.
    EXPECT_EQ(dialog.GetSelectedType(), u"Wholesale");
    EXPECT_TRUE(BoxLines().empty());
}

// The table is left empty, so neither button finds a current row.
TEST_P(CustomerTypesTest, EditAndDeleteWithoutARowDoNothingAndTheCloseBoxLeavesResultZero) {
    Shared_CustomerTypes dialog;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(dialog, u"Edit");
        ClickCaption(dialog, u"Delete");
    });
    EXPECT_TRUE(open) << "nothing asked, the close box ends it";
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_TRUE(StoredTypes().empty());
}

TEST_P(CustomerTypesTest, EditStoresAndDeleteRemovesTheRowButNotTheCustomersType) {
    AddType(u"Fleet");
    AddType(u"Cash");
    // The customer holds the type as text, equal to the row deleted below, so a delete that also
    // reached customers would show.
    AddRow(*m_db, u"customers", {{u"customertype", u"Cash"}, {u"isActive", u"Y"}});
    Shared_CustomerTypes dialog;
    RunDialogOverFrame(P(), dialog, [&] {
        ClickRow(dialog, dialog.GetGrid(), 0);
        ClickCaption(dialog, u"Edit");
        Step([&] {
            // The prompt is looked up before it is answered because its title can be read only
            // while it is open.
            auto* prompt = FindOpenDialog<juxGetValueDialog>(P());
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->GetTitle(), u"Customer Type");
            AnswerGetValueDialog(P(), {u"Fleet Accounts"}, DialogExit::Ok);
        });
        ClickRow(dialog, dialog.GetGrid(), 1);
        // The answer is set inside a step so that it changes between the two Delete clicks. Set
        // directly, both calls would run while the script is being written, and the last answer
        // would hold for both clicks.
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickCaption(dialog, u"Delete");
        Step([&] {
            // After No both rows are still stored, and Cash stays the current row, so the second
            // Delete needs no new click.
            EXPECT_EQ(StoredTypes().size(), 2u);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickCaption(dialog, u"Delete");
        ClickCaption(dialog, u"OK");
    });
    EXPECT_EQ(StoredTypes(), std::vector<std::string>{"Fleet Accounts"});
    // Deleting a type does not touch the customers that use it.
    EXPECT_EQ(ReadRows(*m_db, u"customers", {u"customertype"}), std::vector<std::string>{"Cash"});
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Delete Confirmation: Are you sure you want to delete the selected type?",
                              "Delete Confirmation: Are you sure you want to delete the selected type?"}));
    EXPECT_EQ(dialog.GetResult(), 1);
}

// An edit the database refuses: the grid's box, the dialog stays; at closing the unsaved edit is offered
// once more, and Yes stores it once the database takes it again, No leaves the stored type.
TEST_P(CustomerTypesTest, AFailedSaveIsOfferedAgainWhenTheDialogCloses) {
    AddType(u"Fleet");
    // The one stored row serves both passes, so No comes first: it must leave "Fleet" in place for
    // the Yes pass to edit again.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer);
        m_scope->boxes.clear();
        Shared_CustomerTypes dialog;
        std::vector<std::string> afterFailure;
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            ClickRow(dialog, dialog.GetGrid(), 0);
            // From here on updates of this table fail, which makes the Edit below change the grid
            // but not the database.
            Step([&] { Counting().failUpdateTable = u"customertypes"; });
            ClickCaption(dialog, u"Edit");
            ScriptGetValueAnswer(P(), {u"Fleet Accounts"}, DialogExit::Ok);
            Step([&] {
                // Copied now, so the box of the failed save can be told from the question asked at
                // closing.
                afterFailure = BoxLines();
                EXPECT_NE(FindOpenDialog<Shared_CustomerTypes>(P()), nullptr) << "the dialog stays";
                EXPECT_EQ(Listed(dialog.GetGrid()), std::vector<std::string>{"Fleet Accounts"});
                // Lifted before the close request; otherwise the save that Yes asks for would fail
                // as well.
                Counting().failUpdateTable = juxString();
                m_scope->SetQuestionAnswer(answer);
                P().RequestClose(dialog.GetHandle());
            });
        });
        EXPECT_FALSE(open);
        ASSERT_EQ(afterFailure.size(), 1u);
        // Finding the text at position 0 is a starts-with check, so whatever follows the opening
        // words is left open.
        EXPECT_EQ(afterFailure[0].rfind("Error saving the changes", 0), 0u) << afterFailure[0];
        const std::vector<std::string> boxes = BoxLines();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1], "Save Confirmation: Would you like to save the changes?");
        // The stored text depends on the answer alone: "Fleet" after No, "Fleet Accounts" after
        // Yes.
        EXPECT_EQ(StoredTypes(), std::vector<std::string>{answer == kAnswerYes ? "Fleet Accounts" : "Fleet"});
        // Saving on the way out is not the same as OK: the result stays 0 for both answers.
        EXPECT_EQ(dialog.GetResult(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerTypesTest, JUX_CUSTOMER_SETUP_BACKENDS, CustomerSetupBackendName);

} // namespace
