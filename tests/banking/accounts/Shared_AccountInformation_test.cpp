// The account dialog driven as a user would: its window and controls, the OK checks in their order with
// what an accepted dialog hands back (trimmed fields, the type, the states), Cancel, and the refusal
// without the bank accounts right.
#include "banking/accounts/Shared_AccountInformation.h"

#include "BankingDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The dialog is run on a BANKPROFILE that it reads when it opens and writes when OK accepts it.
// RunDetail plays one such run and answers its result, 1 for accepted and 0 otherwise. The tests
// then look at the profile, which must hold the new values after a 1 and be untouched after a 0.
// ExpectOkOutcomes does this for a table of inputs to the four checked fields.
class AccountInformationTest : public BankingDialogTest {
  protected:
    // Runs the dialog on the profile over a frame, playing the steps while it is open. Answers Run's
    // result; the dialog still open after the steps is closed with its close box.
    int RunDetail(Shared_AccountInformation& dialog, BANKPROFILE* profile,
                  const std::function<void()>& steps) {
        TestFrame frame;
        // Neither of Run's results, so a step that never ran cannot pass for a refusal.
        int result = -1;
        // Run returns only when the dialog has ended, and the steps queued after this one play
        // while it waits. The result is therefore valid only once the frame has finished.
        Step([&] { result = dialog.Run(&frame, profile); });
        steps();
        Step([&] {
            // A dialog that OK or Cancel has ended must not be closed again, and one refused for
            // want of the right has no window, hence a handle of 0.
            if (dialog.IsEnded() == 0 && dialog.GetHandle() != 0) {
                P().RequestClose(dialog.GetHandle());
            }
            // Closing the frame last is what lets frame.Run() below return.
            P().RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        // Steps left over would mean expectations that were never checked, so an unfinished script
        // counts as a failure.
        EXPECT_EQ(P().GetScriptLength(), 0u);
        return result;
    }
    // One use of OK: the four checked fields typed into an empty dialog, the question answered, OK.
    struct OkCase {
        const char* name;
        std::u16string accountNumber;
        std::u16string bankName;
        std::u16string accountName;
        std::u16string password;
        // The answer matters only where the missing password is asked about. The cases that expect
        // no question give kAnswerOther.
        int answer;
        std::vector<std::string> boxes;
        bool accepted;
        // What the profile holds afterwards: account number and password.
        std::string accountNumberBack;
        std::string passwordBack;
    };
    void ExpectOkOutcomes(const std::vector<OkCase>& cases) {
        for (const OkCase& c : cases) {
            SCOPED_TRACE(c.name);
            Recorder().boxes.clear();
            Recorder().SetQuestionAnswer(c.answer);
            Shared_AccountInformation dialog;
            // A fresh profile per case, so every value found in it afterwards was put there by
            // this run.
            BANKPROFILE profile;
            const int result = RunDetail(dialog, &profile, [&] {
                // All four fields are typed into in every case, an empty text included, so the
                // cases differ in nothing but their values.
                FillAccount({{u"accountno", c.accountNumber},
                             {u"bankname", c.bankName},
                             {u"accountname", c.accountName},
                             {u"userpassword", c.password}});
                ClickCaption(u"OK");
                // An open dialog is left with its close box (not accepted).
                Step([&] { EXPECT_EQ(dialog.IsEnded(), c.accepted ? 1 : 0); });
            });
            EXPECT_EQ(BoxLines(), c.boxes);
            // A refused dialog is still open after OK and is then left by its close box, which
            // gives 0.
            EXPECT_EQ(result, c.accepted ? 1 : 0);
            // After a refusal both texts are empty even where the fields held something: nothing
            // is written to the profile before all checks have passed.
            EXPECT_EQ(profile.accountno.ToUtf8(), c.accountNumberBack);
            EXPECT_EQ(profile.userpassword.ToUtf8(), c.passwordBack);
            if (c.accepted) {
                EXPECT_EQ(profile.bankname, u"First");
                // The checking box is never ticked in these cases, and an unticked box means
                // "SAV".
                EXPECT_EQ(profile.accounttype, u"SAV");
            }
        }
    }
};

TEST_P(AccountInformationTest, TheWindowHoldsTheTwoAddressesTheTypeAndAHiddenPassword) {
    Shared_AccountInformation dialog;
    // No profile is given. The dialog must open empty without one.
    RunDetail(dialog, nullptr, [&] {
        Step([&] {
            ExpectWindow(dialog, u"Account Detail", 680, 340);
            // Each line is the caption, the button's number and its image.
            EXPECT_EQ(ButtonLines(dialog), (std::vector<std::string>{"OK 1 /station/images/ok.gif",
                                                                     "Cancel 2 /station/images/cancel.gif"}));
            EXPECT_NE(FindByCaption(dialog, u"Is Checking Account"), nullptr);
            EXPECT_EQ(dialog.FieldOf(u"userpassword")->IsPasswordMode(), 1);
            // Both lists are filled from the fixture's two states, with the name as the text and
            // the abbreviation as the value handed back. Without a profile no state is
            // preselected.
            for (juxComboBox* list : {&dialog.GetBankStateList(), &dialog.GetAccountStateList()}) {
                ASSERT_EQ(list->GetItemCount(), 2);
                juxString text;
                juxString value;
                list->GetItem(0, text, value);
                EXPECT_EQ(text, u"Oregon");
                EXPECT_EQ(value, u"OR");
                EXPECT_TRUE(list->GetSelectedText().IsEmpty());
            }
        });
        ClickCaption(u"Cancel");
    });
    EXPECT_EQ(dialog.IsEnded(), 1);
    EXPECT_TRUE(BoxLines().empty());
}

// The title "Warning!!!" and the question in one line, the way BoxLines gives them.
const std::string kNoPassword = "Warning!!!: You did not enter a password for this account, this will leave "
                                "this account accessible to everyone. Do you want to assign it a password?";

TEST_P(AccountInformationTest, OkChecksTheRequiredFieldsInOrderAndAsksForAMissingPassword) {
    // Each of the first three cases leaves out one field and fills the others, so its box can come
    // from that field alone. Yes to the password question keeps the dialog open to enter one,
    // while No accepts the account with an empty password. Padding is cut off on the way out: " pw
    // " comes back as "pw".
    ExpectOkOutcomes({
        {"no account number",
         u"",
         u"First",
         u"Jane",
         u"pw",
         kAnswerOther,
         {"Invalid account: Invalid account #"},
         false,
         "",
         ""},
        {"no bank name",
         u"1",
         u"",
         u"Jane",
         u"pw",
         kAnswerOther,
         {"Invalid bank name.: Please enter the bank name."},
         false,
         "",
         ""},
        {"no account name",
         u"1",
         u"First",
         u"",
         u"pw",
         kAnswerOther,
         {"Invalid account name.: Please enter the name on the account."},
         false,
         "",
         ""},
        {"no password, Yes", u"1", u"First", u"Jane", u"", kAnswerYes, {kNoPassword}, false, "", ""},
        {"no password, No", u"1", u"First", u"Jane", u"", kAnswerNo, {kNoPassword}, true, "1", ""},
        {"blanks and padding", u"   ", u"First", u"Jane", u" pw ", kAnswerOther, {}, true, "", "pw"},
    });
}

// Two limits apply, and the cases hit each one separately. Eleven plain letters are only 11 bytes
// but break the limit of 10 characters. Ten times "ä" keeps to 10 characters but takes 20 bytes in
// UTF-8, over the limit of 16. Eight times "ä" is exactly 16 bytes and passes.
TEST_P(AccountInformationTest, APasswordHasAtMostTenCharactersAndSixteenBytes) {
    ExpectOkOutcomes({
        {"10 characters", u"1", u"First", u"Jane", u"abcdefghij", kAnswerOther, {}, true, "1", "abcdefghij"},
        {"11 characters",
         u"1",
         u"First",
         u"Jane",
         u"abcdefghijk",
         kAnswerOther,
         {"Warning!!!: The password cannot exceed 10 characters, please re-enter the password"},
         false,
         "",
         ""},
        {"10 characters of 20 bytes",
         u"1",
         u"First",
         u"Jane",
         u"ääääääääää",
         kAnswerOther,
         {"Warning!!!: The password is too long: accented letters count twice, and at most 16 may be used. "
          "Please re-enter the password"},
         false,
         "",
         ""},
        {"8 characters of 16 bytes",
         u"1",
         u"First",
         u"Jane",
         u"ääääääää",
         kAnswerOther,
         {},
         true,
         "1",
         "ääääääää"},
    });
}

TEST_P(AccountInformationTest, AProfileFillsTheDialogAndComesBackWithTheTypeAndTheStates) {
    BANKPROFILE profile;
    profile.accountno = u"12-34";
    profile.bankname = u"First Bank";
    // The trailing blank is deliberate test data: the address must come back with it, unlike the
    // padded password above.
    profile.address = u"1 Main St ";
    profile.city = u"Salem";
    // Matches no row of the states table, so the list shows nothing and the state comes back
    // empty.
    profile.state = u"ZZ";
    profile.zipcode = u"97301";
    profile.accountname = u"Jane Roe";
    profile.accountstate = u"WA";
    // Lower case, to show that the type is recognised regardless of case: the box is ticked.
    profile.accounttype = u"chk";
    profile.userpassword = u"abc";
    profile.telephone = u"5550100";
    Shared_AccountInformation dialog;
    const int result = RunDetail(dialog, &profile, [&] {
        Step([&] {
            EXPECT_EQ(dialog.GetCheckingBox().IsChecked(), 1);
            EXPECT_EQ(dialog.FieldOf(u"userpassword")->GetText(), u"abc");
            EXPECT_EQ(dialog.FieldOf(u"address")->GetText(), u"1 Main St ");
            // No state row carries "ZZ".
            EXPECT_TRUE(dialog.GetBankStateList().GetSelectedText().IsEmpty());
            EXPECT_EQ(dialog.GetAccountStateList().GetSelectedText(), u"Washington");
        });
        // Unticks the box, which turns "chk" into "SAV" on the way back.
        ClickCaption(u"Is Checking Account");
        ClickCaption(u"OK");
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(profile.accounttype, u"SAV");
    EXPECT_TRUE(profile.state.IsEmpty());
    EXPECT_EQ(profile.accountstate, u"WA");
    EXPECT_EQ(profile.address, u"1 Main St ");
    EXPECT_EQ(profile.userpassword, u"abc");
    // The telephone is not among the values checked on screen, yet the profile must not lose it.
    EXPECT_EQ(profile.telephone, u"5550100");
}

TEST_P(AccountInformationTest, CancelAndTheCloseBoxHandNothingBack) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        BANKPROFILE profile;
        profile.accountno = u"1";
        Shared_AccountInformation dialog;
        const int result = RunDetail(dialog, &profile, [&] {
            // All four checked fields get valid values, so OK would have accepted them. An account
            // number still reading "1" afterwards is thus due to the way the dialog was left.
            FillAccount(
                {{u"accountno", u"2"}, {u"bankname", u"B"}, {u"accountname", u"N"}, {u"userpassword", u"p"}});
            if (closeBox) {
                Step([&] { P().RequestClose(dialog.GetHandle()); });
            } else {
                ClickCaption(u"Cancel");
            }
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(profile.accountno, u"1");
    }
}

TEST_P(AccountInformationTest, WithoutTheBankRightNoAccessIsAllowed) {
    LogIn(false);
    Shared_AccountInformation dialog;
    BANKPROFILE profile;
    // Run comes back at once without a window, so the step finds nothing on top. The refusal looks
    // like a Cancel to the caller: the result is 0.
    const int result = RunDetail(dialog, &profile, [&] { Step([&] { EXPECT_EQ(Top(), nullptr); }); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Permission denied: No access allowed"});
}

// The dialog reads only the states; one back-end is enough.
INSTANTIATE_TEST_SUITE_P(Backends, AccountInformationTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         SetupBackendName);

} // namespace
