// The bank accounts list driven as a user would over the record-file database and an SQLite file, and
// an add-modify-delete round trip on every back-end (the MariaDB test server too): the active accounts
// listed, the double click, Add with its number and enciphered password stored only when the list is
// saved, Modify of stored values (older plain passwords and cipher texts, the type, unknown states),
// Delete storing every pending change, a counter that fails, a save that fails, the refusal without the
// right and the program opening the list by name.
#include "banking/accounts/Shared_BankAccountsList.h"

#include "BankingDialogFixture.h"
#include "banking/accounts/Shared_AccountInformation.h"
#include "banking/juxBankingRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The order fixes the rows the tests compare, such as "1|555|Bank 555|SAV||Y" with an empty state.
// The password is left out because it is stored as cipher text; StoredPasswords compares it
// deciphered.
const std::vector<juxString> kStoredColumns = {u"identityaccountno", u"accountno", u"bankname",
                                               u"accounttype",       u"state",     u"isActive"};

// The tests compare three places: the grid, which holds pending changes, the Bank table, which
// gets them when the list is saved, and the recorded message boxes. Grid contents are read in
// steps while the list is open, and the table mostly after it has closed. Accounts come either
// straight from AddAccount, for values the dialog would not write, or from AddThroughDialog, which
// goes the user's way and draws a number from the counter.
class BankAccountsListTest : public BankingDialogTest {
  protected:
    // The password is stored exactly as given, so a test can put in an old plain one or, through
    // Cipher, an enciphered one. The number is not drawn from the counter.
    void AddAccount(const juxString& number, const juxString& accountNumber, const juxString& active,
                    const juxString& password = juxString(), const juxString& type = u"CHK",
                    const juxString& state = u"OR") {
        AddRow(u"Bank", {{u"identityaccountno", number},
                         {u"accountno", accountNumber},
                         {u"bankname", u"Bank " + accountNumber},
                         {u"accountname", u"Jane Roe"},
                         {u"accounttype", type},
                         {u"state", state},
                         {u"telephone", u"5550100"},
                         {u"userpassword", password},
                         {u"isActive", active}});
    }
    std::vector<std::string> StoredAccounts() { return Rows(u"Bank", kStoredColumns); }
    // Passwords have at most 10 characters, so a stored text of that length or less is taken as
    // not enciphered and marked. An "abc" left in plain text gives "plain abc" and fails a
    // comparison with "abc".
    std::vector<std::string> StoredPasswords() {
        std::vector<std::string> plain;
        for (const std::string& stored : Rows(u"Bank", {u"userpassword"})) {
            plain.push_back(stored.size() <= 10 ? "plain " + stored : Deciphered(stored));
        }
        return plain;
    }
    std::string AccountCounter() {
        for (const std::string& row : Rows(kIdentityKeysTable, {u"keyname", u"keyvalue"})) {
            // True only when the row starts with the key. The separator is part of the comparison,
            // so a longer key with the same beginning does not match.
            if (row.rfind("IDENTITYACCOUNTNO|", 0) == 0) {
                // The key has 17 characters and the separator one, so "IDENTITYACCOUNTNO|3" gives
                // "3".
                return row.substr(18);
            }
        }
        return "";
    }
    // Add Account, the four required fields typed, OK in the account dialog.
    void AddThroughDialog(const std::u16string& accountNumber, const std::u16string& password) {
        // The checking box and the states are left alone, so such an account is stored with type
        // SAV and an empty state.
        ClickCaption(u"Add Account");
        FillAccount({{u"accountno", accountNumber},
                     {u"bankname", u"Bank " + accountNumber},
                     {u"accountname", u"Jane Roe"},
                     {u"userpassword", password}});
        // The list has an OK button too. This click is meant for the account dialog, which is open
        // over it at this point.
        ClickCaption(u"OK");
    }
    // A row is addressed by its position on the screen and clicked in its middle. The list must be
    // the top window, because the click goes to whatever is on top.
    void ClickRow(juxTable& grid, size_t row) {
        Step([this, &grid, row] {
            // Looked up when the step plays, since rows added or deleted by earlier steps change
            // the rectangles.
            const std::vector<juxRect>& lines = grid.GetRowRects();
            ASSERT_LT(row, lines.size());
            // Time moves on first, so this click stands apart from the one before it.
            P().Advance(600);
            P().Click(Top()->GetHandle(), lines[row].x + lines[row].width / 2,
                      lines[row].y + lines[row].height / 2);
        });
    }
    // Lists what the grid holds, whether it is stored already or still pending.
    static std::vector<std::string> GridAccounts(juxTable& grid) {
        std::vector<std::string> accounts;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, u"accountno", value);
            accounts.push_back(value.ToUtf8());
        }
        return accounts;
    }
};

TEST_P(BankAccountsListTest, ListsTheActiveAccountsAndADoubleClickOpensTheCurrentOne) {
    AddAccount(u"1", u"100", u"Y");
    // Inactive, so the grid must pass over it: row 1 is account 300, not 200.
    AddAccount(u"2", u"200", u"N");
    AddAccount(u"3", u"300", u"Y");
    Shared_BankAccountsList list;
    std::string opened;
    const bool open = RunList(list, [&] {
        Step([&] {
            ExpectWindow(list, u"Bank Accounts", 800, 400);
            EXPECT_EQ(ButtonLines(list),
                      (std::vector<std::string>{"Add Account 2 /station/images/add.gif",
                                                "Modify Account 3 /station/images/edit.gif",
                                                "Delete Account 4 /station/images/delete.gif",
                                                "OK 1 /station/images/ok.gif"}));
            juxTable& grid = list.GetGrid();
            EXPECT_EQ(grid.GetTitle(), u"Bank Account List");
            std::vector<std::string> columns;
            for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
                columns.push_back(column.key.ToUtf8() + "=" + column.caption.ToUtf8());
            }
            EXPECT_EQ(columns, (std::vector<std::string>{"accountno=Account#", "bankname=Bank\nName",
                                                         "accounttype=Account\nType"}));
            EXPECT_EQ(GridAccounts(grid), (std::vector<std::string>{"100", "300"}));
        });
        // A single click makes the row current and opens nothing. Only the double click further
        // down opens the account dialog, and it must show the row clicked, not the first one.
        ClickRow(list.GetGrid(), 1);
        ExpectOpen<Shared_AccountInformation>(false);
        Step([&] { EXPECT_EQ(list.GetGrid().GetCurrentRowIndex(), 1); });
        DoubleClickRow([&]() -> juxTable& { return list.GetGrid(); }, 1);
        Step([&] { opened = Open<Shared_AccountInformation>().FieldOf(u"accountno")->GetText().ToUtf8(); });
        // The first click leaves the account dialog and the second closes the list.
        ClickCaption(u"Cancel");
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(opened, "300");
    // Nothing changed, so nothing was asked.
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(BankAccountsListTest, AnAddedAccountIsStoredOnlyWhenTheListIsSaved) {
    struct Case {
        const char* name;
        bool closeBox;
        int answer;
        std::vector<std::string> stored;
    };
    // The cases share one counter, so their order matters. The first draws 1 and the second draws
    // 2, which is lost with the answer No. The third therefore stores its account as number 3.
    const Case cases[] = {
        {"OK, Yes", false, kAnswerYes, {"1|555|Bank 555|SAV||Y"}},
        {"OK, No", false, kAnswerNo, {}},
        // Numbers drawn stay drawn.
        {"close box, Yes", true, kAnswerYes, {"3|555|Bank 555|SAV||Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the accounts but leaves the counter as it is.
        DeleteAllRows(u"Bank");
        Recorder().boxes.clear();
        Shared_BankAccountsList list;
        const bool open = RunList(list, [&] {
            AddThroughDialog(u"555", u"secret");
            Step([&] {
                // The account is already in the grid while the table is still empty: OK in the
                // account dialog only makes it pending.
                EXPECT_EQ(GridAccounts(list.GetGrid()), std::vector<std::string>{"555"});
                EXPECT_TRUE(StoredAccounts().empty());
            });
            AnswerQuestions(c.answer);
            if (c.closeBox) {
                Step([&] { P().RequestClose(list.GetHandle()); });
            } else {
                ClickCaption(u"OK");
            }
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(BoxLines(), std::vector<std::string>{": Do you wish to save the changes?"});
        EXPECT_EQ(StoredAccounts(), c.stored);
        if (!c.stored.empty()) {
            EXPECT_EQ(StoredPasswords(), std::vector<std::string>{"secret"});
        }
    }
    // Three accounts added, three numbers drawn, although one of them was never stored.
    EXPECT_EQ(AccountCounter(), "3");
}

TEST_P(BankAccountsListTest, ModifyShowsTheStoredValuesAndWritesThemBack) {
    // A row of older data: a plain password, a type in lower case and a state no row of states
    // carries.
    AddAccount(u"7", u"100", u"Y", u"abc", u"chk", u"ZZ");
    AddAccount(u"8", u"200", u"Y", Cipher(u"secret1"), u"CHK", u"WA");
    Shared_BankAccountsList list;
    std::vector<std::string> shown;
    // Queues a step that notes password, checking box and bank state of the open account dialog in
    // one line. "abc 1 " ends in a blank because no state is selected.
    const auto look = [&] {
        Step([&] {
            Shared_AccountInformation& dialog = Open<Shared_AccountInformation>();
            shown.push_back(dialog.FieldOf(u"userpassword")->GetText().ToUtf8() + " " +
                            std::to_string(dialog.GetCheckingBox().IsChecked()) + " " +
                            dialog.GetBankStateList().GetSelectedText().ToUtf8());
        });
    };
    const bool open = RunList(list, [&] {
        // No row has been clicked, so this also shows that the first row is current when the list
        // opens.
        ClickCaption(u"Modify Account");
        look();
        // Nothing was changed by hand, yet accepting the dialog writes the row anew: "chk" becomes
        // "CHK", the unknown "ZZ" becomes empty and the plain password is enciphered on saving.
        ClickCaption(u"OK");
        DoubleClickRow([&]() -> juxTable& { return list.GetGrid(); }, 1);
        look();
        // Account 200 was a checking account, so this click unticks the box and makes it SAV.
        ClickCaption(u"Is Checking Account");
        ClickCaption(u"OK");
        AnswerQuestions(kAnswerYes);
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(shown, (std::vector<std::string>{"abc 1 ", "secret1 1 Washington"}));
    EXPECT_EQ(StoredAccounts(),
              (std::vector<std::string>{"7|100|Bank 100|CHK||Y", "8|200|Bank 200|SAV|WA|Y"}));
    // The older plain password is stored enciphered from now on; the telephone is carried unchanged.
    EXPECT_EQ(StoredPasswords(), (std::vector<std::string>{"abc", "secret1"}));
    EXPECT_EQ(Rows(u"Bank", {u"telephone"}), (std::vector<std::string>{"5550100", "5550100"}));
}

TEST_P(BankAccountsListTest, DeleteAsksAndStoresEveryPendingChangeWithTheDeletion) {
    const std::string confirm = "Confirm Deletion: Are you sure you wish to delete the selected account?";
    // No comes first and Yes second, and both passes draw from the same counter. The account added
    // in the second pass therefore gets number 2.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer == kAnswerYes ? "Yes" : "No");
        DeleteAllRows(u"Bank");
        AddAccount(u"9", u"100", u"Y");
        Recorder().boxes.clear();
        Shared_BankAccountsList list;
        std::vector<std::string> listed;
        const bool open = RunList(list, [&] {
            AddThroughDialog(u"555", u"pw");
            // Delete works on the current row, so the stored account is chosen here and not the
            // one just added.
            ClickRow(list.GetGrid(), 0);
            AnswerQuestions(answer);
            ClickCaption(u"Delete Account");
            Step([&] { listed = GridAccounts(list.GetGrid()); });
            // Leaves without saving what is still pending.
            AnswerQuestions(kAnswerNo);
            ClickCaption(u"OK");
        });
        EXPECT_FALSE(open);
        if (answer == kAnswerYes) {
            // The deletion has saved everything, so closing the list finds nothing pending and
            // asks nothing. The No set for that question is not used.
            EXPECT_EQ(BoxLines(), std::vector<std::string>{confirm});
            EXPECT_EQ(listed, std::vector<std::string>{"555"});
            // The deleted account keeps its row and only has isActive set to N. The account added
            // before it went into the table in the same save.
            EXPECT_EQ(StoredAccounts(),
                      (std::vector<std::string>{"9|100|Bank 100|CHK|OR|N", "2|555|Bank 555|SAV||Y"}));
        } else {
            // With the deletion declined, the added account is still pending. The list asks on
            // closing, and the No given there drops it.
            EXPECT_EQ(BoxLines(), (std::vector<std::string>{confirm, ": Do you wish to save the changes?"}));
            EXPECT_EQ(listed, (std::vector<std::string>{"100", "555"}));
            EXPECT_EQ(StoredAccounts(), std::vector<std::string>{"9|100|Bank 100|CHK|OR|Y"});
        }
    }
}

TEST_P(BankAccountsListTest, ACounterThatFailsLeavesNoRowBehind) {
    Shared_BankAccountsList list;
    const bool open = RunList(list, [&] {
        // Switched on in a step, so it takes effect only once the list is open.
        Step([&] { Counting().failOpenTable = kIdentityKeysTable; });
        AddThroughDialog(u"555", u"pw");
        Step([&] {
            // The failed account must leave neither a row nor the mark of a change, or the list
            // would later ask to save nothing or store an account without a number.
            EXPECT_EQ(list.GetGrid().GetRowCount(), 0);
            EXPECT_EQ(list.GetGrid().IsChanged(), 0);
            Counting().failOpenTable = juxString();
        });
        // The next account is the only one stored.
        AddThroughDialog(u"556", u"pw");
        AnswerQuestions(kAnswerYes);
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Error adding a new record to the database",
                                                    ": Do you wish to save the changes?"}));
    // The number is 1, so the failed attempt used none up.
    EXPECT_EQ(StoredAccounts(), std::vector<std::string>{"1|556|Bank 556|SAV||Y"});
}

TEST_P(BankAccountsListTest, ACounterThatFailsAloneLeavesNothingToAsk) {
    // Set before the list opens. The only box expected is the one for adding, so opening the list
    // does not depend on the counter.
    Counting().failOpenTable = kIdentityKeysTable;
    Shared_BankAccountsList list;
    const bool open = RunList(list, [&] {
        AddThroughDialog(u"555", u"pw");
        // No answer is scripted, since the list has to close without asking.
        ClickCaption(u"OK");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error: Error adding a new record to the database"});
    EXPECT_TRUE(StoredAccounts().empty());
}

TEST_P(BankAccountsListTest, ASaveThatFailsOnClosingKeepsTheListOpen) {
    Shared_BankAccountsList list;
    bool openAfterFailure = false;
    const bool open = RunList(list, [&] {
        AddThroughDialog(u"555", u"pw");
        // From here on the updates fail, after the account has reached the grid but before it is
        // saved.
        Step([&] { Counting().failUpdates = true; });
        AnswerQuestions(kAnswerYes);
        ClickCaption(u"OK");
        Step([&] {
            // Read in a step, because a later step closes the list and the flag would then tell
            // nothing.
            openAfterFailure = list.IsEnded() == 0;
            Counting().failUpdates = false;
        });
        // The added account is still pending after the failed save, so the second OK asks again.
        // No gives it up and lets the list close.
        AnswerQuestions(kAnswerNo);
        ClickCaption(u"OK");
    });
    EXPECT_TRUE(openAfterFailure);
    EXPECT_FALSE(open);
    std::vector<std::string> titles;
    for (const juxRecordedBox& box : Recorder().boxes) {
        titles.push_back(box.title.ToUtf8());
    }
    // The empty titles belong to the two save questions. Between them stand the two boxes of the
    // one failed save.
    EXPECT_EQ(titles,
              (std::vector<std::string>{"", "Error saving the changes", "Error saving record(s)", ""}));
    EXPECT_EQ(Recorder().boxes[2].text, u"Error saving changes");
    EXPECT_TRUE(StoredAccounts().empty());
}

TEST_P(BankAccountsListTest, WithoutTheBankRightTheListDoesNotOpen) {
    Shared_BankAccountsList list;
    // The list itself refuses: no window opens, and the refusal box is the only one.
    ExpectRefusedWithoutTheRight(list);
}

TEST_P(BankAccountsListTest, TheProgramOpensTheListByName) {
    // The registered entries are shared by the whole program, so they are cleared before the test
    // and again after it. Only the banking entries can then answer to the name.
    juxClearRegisteredEntries();
    juxRegisterBankingEntries();
    TestFrame frame;
    bool found = false;
    std::u16string title;
    Step([&] { juxOpenScreen(u"Shared_BankAccountsList", &frame, {}, &found); });
    // The test has no list object of its own here, so the title is read from the window on top.
    Step([&] {
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(P().GetWindowInfo(Top()->GetHandle(), info));
        title = info.title;
    });
    ClickCaption(u"OK");
    Step([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    juxClearRegisteredEntries();
    EXPECT_TRUE(found);
    EXPECT_EQ(title, u"Bank Accounts");
}

// MariaDB has its own suite below, with a single test that goes through all the steps.
INSTANTIATE_TEST_SUITE_P(Backends, BankAccountsListTest, JUX_SETUP_BACKENDS, SetupBackendName);

// The same list over every back-end, the MariaDB test server included: an account added, changed and
// deleted, each step stored and read back, passwords of accented letters included.
class BankAccountsRoundTripTest : public BankAccountsListTest {};

TEST_P(BankAccountsRoundTripTest, AddModifyDeleteReachTheTable) {
    {
        // Each list lives in its own block. The second one starts from what the table holds, so it
        // proves that the first one's changes were stored and can be read back.
        Shared_BankAccountsList list;
        RunList(list, [&] {
            // The two passwords sit at the two limits: eight accented letters make 16 bytes, and
            // the other has 10 characters.
            AddThroughDialog(u"555", u"ääääääää");
            AddThroughDialog(u"556", u"abcdefghij");
            AnswerQuestions(kAnswerYes);
            ClickCaption(u"OK");
        });
    }
    EXPECT_EQ(StoredAccounts(), (std::vector<std::string>{"1|555|Bank 555|SAV||Y", "2|556|Bank 556|SAV||Y"}));
    EXPECT_EQ(StoredPasswords(), (std::vector<std::string>{"ääääääää", "abcdefghij"}));
    {
        Shared_BankAccountsList list;
        RunList(list, [&] {
            ClickCaption(u"Modify Account");
            Step([&] {
                // The password has been enciphered, stored, read and deciphered by now, and the
                // accented letters must have survived it.
                EXPECT_EQ(Open<Shared_AccountInformation>().FieldOf(u"userpassword")->GetText(), u"ääääääää");
            });
            FillAccount({{u"bankname", u"Other Bank"}});
            // The account was stored as SAV, so this click ticks the box and makes it CHK.
            ClickCaption(u"Is Checking Account");
            ClickCaption(u"OK");
            ClickRow(list.GetGrid(), 1);
            // The confirmation is answered by the Yes set while the first list was open, which is
            // still in force.
            ClickCaption(u"Delete Account");
            Step([&] { EXPECT_EQ(GridAccounts(list.GetGrid()), std::vector<std::string>{"555"}); });
            // The deletion has stored the changed first account along with it, so nothing is left
            // to ask about.
            ClickCaption(u"OK");
        });
    }
    EXPECT_EQ(StoredAccounts(),
              (std::vector<std::string>{"1|555|Other Bank|CHK||Y", "2|556|Bank 556|SAV||N"}));
    // Changing the bank name and deleting an account leave both passwords readable as before, the
    // deleted account's included.
    EXPECT_EQ(StoredPasswords(), (std::vector<std::string>{"ääääääää", "abcdefghij"}));
}

// A suite of its own lets this one test run on MariaDB as well. It takes over the helpers of the
// list's fixture but not the tests written for it.
INSTANTIATE_TEST_SUITE_P(Backends, BankAccountsRoundTripTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite,
                                           juxDatabase::TypeMariaDb),
                         SetupBackendName);

} // namespace
