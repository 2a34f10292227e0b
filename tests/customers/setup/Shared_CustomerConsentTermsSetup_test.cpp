// The consent terms setup over a real consentterms table, driven by its captions: only active terms are
// listed, New, Edit (also by a double click) and Delete stay in the grid until Save, empty texts change
// nothing, Cancel leaves the table as it was, a refused save keeps the dialog and its edits, and the
// administration command reaches it behind both rights.
#include "customers/setup/Shared_CustomerConsentTermsSetup.h"

#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "customers/juxCustomerRegistration.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/customers/setup/CustomerSetupFixture.h"
#include "ui/grids/dialogs/juxGetNoteDialog.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ConsentTermsSetupTest : public CustomerSetupTest {
  protected:
    ConsentTermsSetupTest() : CustomerSetupTest({{u"consentterms", {u"termtext"}}}) {}

    void SetUp() override {
        CustomerSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        UserRights rights;
        rights.OtherSetups = 1;
        rights.SetupCustomers = 1;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    void TearDown() override {
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        juxClearRegisteredEntries();
        CustomerSetupTest::TearDown();
    }

    void AddTerm(const juxString& text, const juxString& active = u"Y") {
        AddRow(*m_db, u"consentterms", {{u"termtext", text}, {u"isActive", active}});
    }
    std::vector<std::string> StoredTerms() {
        return ReadRows(*m_db, u"consentterms", {u"termtext", u"isActive"});
    }
    std::vector<std::string> ListedTerms(Shared_CustomerConsentTermsSetup& dialog) {
        return Listed(dialog.GetGrid(), u"termtext");
    }
    // Clicks the caption, then answers the note dialog it opens with the text (or cancels it).
    void AnswerNote(Shared_CustomerConsentTermsSetup& dialog, const juxString& caption, const juxString& text,
                    DialogExit exit = DialogExit::Ok) {
        ClickCaption(dialog, caption);
        ScriptGetValueAnswer(P(), {text}, exit);
    }
};

TEST_P(ConsentTermsSetupTest, EditsStayInTheGridUntilSaveAndEmptyTextsChangeNothing) {
    AddTerm(u"I consent to a photo");
    AddTerm(u"Withdrawn term", u"N");
    AddTerm(u"I was told the price");
    Shared_CustomerConsentTermsSetup dialog;
    std::vector<std::string> listed;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Customer Consent Terms Setup");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
            listed = ListedTerms(dialog);
        });
        // An empty new term and a cancelled one add nothing.
        AnswerNote(dialog, u"New", u"");
        AnswerNote(dialog, u"New", u"Never added", DialogExit::Cancel);
        Step([&] {
            EXPECT_EQ(ListedTerms(dialog).size(), 2u);
            EXPECT_EQ(Counting().updates, 0);
        });
        AnswerNote(dialog, u"New", u"Aftercare explained\r\nand understood");
        // The new row is current: an emptied edit keeps it, a double click on the first term edits that.
        AnswerNote(dialog, u"Edit", u"");
        ClickRow(dialog, dialog.GetGrid(), 0, true);
        Step([&] {
            auto* note = FindOpenDialog<juxGetNoteDialog>(P());
            ASSERT_NE(note, nullptr) << "a double click edits";
            EXPECT_EQ(note->GetNoteArea().GetText(), u"I consent to a photo");
            EXPECT_EQ(note->GetTitle(), u"");
            AnswerGetValueDialog(P(), {u"I consent to photos"}, DialogExit::Ok);
        });
        ClickRow(dialog, dialog.GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickCaption(dialog, u"Delete");
        Step([&] {
            EXPECT_EQ(ListedTerms(dialog).size(), 3u) << "No keeps the row";
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickCaption(dialog, u"Delete");
        Step([&] {
            EXPECT_EQ(StoredTerms().size(), 3u) << "nothing is written before Save";
            EXPECT_EQ(
                ListedTerms(dialog),
                (std::vector<std::string>{"I consent to photos", "Aftercare explained\r\nand understood"}));
        });
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open) << "Save closes";
    EXPECT_EQ(listed, (std::vector<std::string>{"I consent to a photo", "I was told the price"}));
    EXPECT_EQ(StoredTerms(), (std::vector<std::string>{"I consent to photos|Y", "Withdrawn term|N",
                                                       "Aftercare explained\r\nand understood|"}));
    // The added row is an active term (its isActive is not "N") the next time the list is read.
    Shared_CustomerConsentTermsSetup again;
    EXPECT_EQ(ListedTerms(again),
              (std::vector<std::string>{"I consent to photos", "Aftercare explained\r\nand understood"}));
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Confirm Deletion: Delete selected item?",
                                                    "Confirm Deletion: Delete selected item?"}));
}

TEST_P(ConsentTermsSetupTest, EditAndDeleteWithoutARowDoNothing) {
    Shared_CustomerConsentTermsSetup dialog;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        ClickCaption(dialog, u"Edit");
        Step([&] { EXPECT_EQ(FindOpenDialog<juxGetNoteDialog>(P()), nullptr); });
        ClickCaption(dialog, u"Delete");
    });
    EXPECT_TRUE(open) << "nothing asked, the close box ends it";
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_TRUE(StoredTerms().empty());
}

// A save the database refuses: the grid's box, then the dialog's own, and the dialog stays with its
// edits; Save once the database takes it again writes them.
TEST_P(ConsentTermsSetupTest, ARefusedSaveKeepsTheDialogAndItsEdits) {
    AddTerm(u"I consent to a photo");
    Shared_CustomerConsentTermsSetup dialog;
    std::vector<std::string> afterFailure;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        ClickRow(dialog, dialog.GetGrid(), 0);
        AnswerNote(dialog, u"Edit", u"I consent to photos");
        Step([&] { Counting().failUpdateTable = u"consentterms"; });
        ClickCaption(dialog, u"Save");
        Step([&] {
            afterFailure = BoxLines();
            EXPECT_EQ(dialog.IsEnded(), 0) << "the dialog stays";
            EXPECT_EQ(ListedTerms(dialog), std::vector<std::string>{"I consent to photos"});
            EXPECT_EQ(StoredTerms(), std::vector<std::string>{"I consent to a photo|Y"});
            Counting().failUpdateTable = juxString();
        });
        ClickCaption(dialog, u"Save");
    });
    EXPECT_FALSE(open);
    ASSERT_EQ(afterFailure.size(), 2u);
    EXPECT_EQ(afterFailure[0].rfind("Error saving the changes: ", 0), 0u) << afterFailure[0];
    EXPECT_EQ(afterFailure[1], "Database error: Error saving the changes to the database");
    EXPECT_EQ(StoredTerms(), std::vector<std::string>{"I consent to photos|Y"});
}

// The administration command opens the registered dialog for a user holding both rights; without
// OtherSetups the dialog refuses itself with its own box.
TEST_P(ConsentTermsSetupTest, TheCommandOpensItAndTheDialogTestsOtherSetups) {
    juxClearRegisteredEntries();
    juxRegisterCustomerEntries();
    TestFrame frame;
    int opened = 0;
    P().Then([&] { CommonMenusManager().HandleCommand(&frame, 2820); });
    P().Then([&] {
        auto* setup = FindOpenDialog<Shared_CustomerConsentTermsSetup>(P());
        ASSERT_NE(setup, nullptr);
        ++opened;
        P().RequestClose(setup->GetHandle());
    });
    P().Then([&] {
        UserRights rights;
        rights.SetupCustomers = 1;
        g_theApp().SetUserRights(rights);
        CommonMenusManager().HandleCommand(&frame, 2820);
        EXPECT_EQ(FindOpenDialog<Shared_CustomerConsentTermsSetup>(P()), nullptr);
    });
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
}

INSTANTIATE_TEST_SUITE_P(Backends, ConsentTermsSetupTest, JUX_CUSTOMER_SETUP_BACKENDS,
                         CustomerSetupBackendName);

// New, Edit and Delete followed by Cancel leave the record-file data file as it was, byte for byte.
class ConsentTermsCancelTest : public ConsentTermsSetupTest {};

TEST_P(ConsentTermsCancelTest, CancelLeavesTheDataFileByteIdentical) {
    AddTerm(u"I consent to a photo");
    AddTerm(u"I was told the price");
    const std::string path = m_env.DataFilePath().ToUtf8();
    const std::string before = juxTestFolder::ReadAll(path);
    ASSERT_FALSE(before.empty());
    Shared_CustomerConsentTermsSetup dialog;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        AnswerNote(dialog, u"New", u"A new term");
        ClickRow(dialog, dialog.GetGrid(), 0);
        AnswerNote(dialog, u"Edit", u"Changed");
        ClickRow(dialog, dialog.GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerYes); });
        ClickCaption(dialog, u"Delete");
        Step([&] { EXPECT_EQ(ListedTerms(dialog), (std::vector<std::string>{"Changed", "A new term"})); });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Counting().updates, 0);
    EXPECT_TRUE(juxTestFolder::ReadAll(path) == before);
    EXPECT_EQ(StoredTerms(), (std::vector<std::string>{"I consent to a photo|Y", "I was told the price|Y"}));
}

INSTANTIATE_TEST_SUITE_P(RecordFile, ConsentTermsCancelTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         CustomerSetupBackendName);

} // namespace
