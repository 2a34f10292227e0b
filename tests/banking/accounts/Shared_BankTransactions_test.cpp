// The account register driven as a user would over the record-file database and an SQLite file:
// choosing an account behind its password (two accounts of one number), the commands open before an
// account is chosen, the default period in each date order, a period taking effect on Retrieve, the
// totals, adding, an amount typed into its cell and Enter, editing through the two dialogs, deleting, a
// write-back that fails, the three prints read back from the file printer, adding a category, the
// refusal without the right and the program opening the register and the payment calculator by name.
#include "banking/accounts/Shared_BankTransactions.h"

#include "BankingDialogFixture.h"
#include "banking/accounts/Shared_BankDebit.h"
#include "banking/accounts/Shared_BankDeposit.h"
#include "banking/juxBankingRegistration.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "ui/grids/dialogs/juxGetDateRangeDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kTransactions = u"Bank_Transactions";

// One stored transaction; the number names it in the expectations.
struct Transaction {
    const char16_t* account;
    const char16_t* number;
    // Members are filled by position and the rest keep these defaults, so {u"1", u"A1"} is an
    // active, unposted deposit of 1 for account key 1, dated inside the default period. A test
    // that only wants an inactive row still has to spell out everything that comes before active.
    const char16_t* date = u"20170301";
    const char16_t* type = u"D";
    const char16_t* amount = u"1";
    const char16_t* posted = u"N";
    const char16_t* category = u"";
    const char16_t* active = u"Y";
    const char16_t* paidTo = u"";
};

// Adds the transaction table and two accounts of one number to the banking fixture. ClickCaption,
// Step and the helpers built on them queue actions that are played while the window runs, so what
// a step reads is kept in locals of the test and mostly checked after RunRegister has returned.
class BankRegisterTest : public BankingDialogTest {
  protected:
    void SetUp() override {
        BankingDialogTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        CreateTableOf(BankMerchantAppointmentTables(), kTransactions);
        // Account B is stored first, so a lookup by the shared number would find it.
        AddAccount(u"2", u"100-1", u"Bank B", Cipher(u"Vault"));
        AddAccount(u"1", u"100-1", u"Bank A", juxString());
    }
    void TearDown() override {
        // The provider is global to the program, so the date order set by one test would reach the
        // next if it were not cleared.
        SetDateFormatPartsProvider({});
        BankingDialogTest::TearDown();
    }

    // The password is written as given, so the caller passes it already enciphered, or an empty
    // string for an account that opens without a prompt. The key tells the accounts apart; the
    // number may repeat.
    void AddAccount(const juxString& key, const juxString& number, const juxString& bank,
                    const juxString& password) {
        AddRow(u"Bank", {{u"identityaccountno", key},
                         {u"accountno", number},
                         {u"bankname", bank},
                         {u"city", u"Salem"},
                         {u"state", u"OR"},
                         {u"zipcode", u"97301"},
                         {u"accountname", u"Holder " + bank},
                         {u"userpassword", password},
                         {u"isActive", u"Y"}});
    }
    // Each description is "Note " and the row's number. The edit test reads it back as the
    // dialog's note, and it makes the number appear a second time in the prints.
    void Store(const std::vector<Transaction>& rows) {
        for (const Transaction& row : rows) {
            AddRow(kTransactions, {{u"identityaccountno", row.account},
                                   {u"transno", row.number},
                                   {u"transdate", row.date},
                                   {u"transtype", row.type},
                                   {u"transamount", row.amount},
                                   {u"posted", row.posted},
                                   {u"transcategory", row.category},
                                   {u"description", juxString(u"Note ") + row.number},
                                   {u"paidto", row.paidTo},
                                   {u"isActive", row.active}});
        }
    }
    // Reads the table itself, not the statement: one line per row with the columns joined by a
    // bar. An empty column leaves two bars together, as in "D|Deposit||N".
    std::vector<std::string> Stored(const std::vector<juxString>& columns) {
        return Rows(kTransactions, columns);
    }

    // Select Account, the account of that bank chosen in the list, then the password prompt answered
    // (none expected without a password; an empty optional cancels it).
    void ChooseAccount(const juxString& bank, const std::optional<std::u16string>& password = std::nullopt,
                       bool prompted = false) {
        ClickCaption(u"Select Account");
        // The bank, and below it the password, are captured by value because the steps are played
        // after ChooseAccount has returned. An empty bank cancels the list.
        Step([this, bank] { AnswerSearchDialog(P(), u"bankname", bank); });
        if (!prompted) {
            return;
        }
        Step([this, password] {
            auto* prompt = FindOpenDialog<juxGetValueDialog>(P());
            ASSERT_NE(prompt, nullptr) << "no password prompt";
            EXPECT_NE(FindByCaption(*prompt, u"Account Password:"), nullptr);
            if (password) {
                AnswerGetValueDialog(P(), {juxString(*password)}, DialogExit::Ok);
            } else {
                AnswerGetValueDialog(P(), {}, DialogExit::Cancel);
            }
        });
    }
    // The numbers of the rows the statement shows, in order.
    static std::vector<std::string> Shown(Shared_BankTransactionsPanel& panel) {
        std::vector<std::string> numbers;
        juxBankStatement& statement = panel.GetStatement();
        for (int row = 0; row < statement.GetNumRows(); ++row) {
            juxString text;
            statement.GetCellText(row, juxBankStatement::kNumberColumn, text);
            numbers.push_back(text.ToUtf8());
        }
        return numbers;
    }
    // Shows the register and plays the steps; it is closed with its Close button afterwards.
    void RunRegister(Shared_BankTransactions& dialog, const std::function<void()>& steps) {
        // The steps are only queued here, and the click on Close is queued behind them, so it is
        // played last. The false expected from RunList shows that Close really ended the window.
        const bool open = RunList(dialog, [&] {
            steps();
            ClickCaption(u"Close");
        });
        EXPECT_FALSE(open);
    }
    // The row that number names made current.
    void MakeCurrent(Shared_BankTransactions& dialog, const std::string& number) {
        Step([&dialog, number] {
            // The row is looked up when the step is played, since the rows are not loaded yet
            // while the steps are being queued. With "keep" and "drop" shown, "drop" is found at
            // index 1, and that index is passed to the statement.
            const std::vector<std::string> shown = Shown(dialog.GetPanel());
            const auto found = std::find(shown.begin(), shown.end(), number);
            ASSERT_NE(found, shown.end()) << number;
            dialog.GetPanel().GetStatement().SetFirstVisibleRow(found - shown.begin());
        });
    }
};

// All cases run in one register, one after the other, so a refused or cancelled choice has to
// leave the key and the rows of the case before it. A lookup by number alone would show Bank B's
// rows without its password having been asked.
TEST_P(BankRegisterTest, TheAccountShownIsTheOneWhosePasswordWasChecked) {
    Store({{u"1", u"A1"}, {u"2", u"B1"}});
    struct Case {
        const char* name;
        const char16_t* bank;
        bool prompted;
        // An empty value means that the prompt is cancelled when prompted is true; it is not used
        // when prompted is false.
        std::optional<std::u16string> password;
        std::vector<std::string> shown;
        std::vector<std::string> boxes;
    };
    const std::vector<Case> cases = {
        {"A, no password", u"Bank A", false, std::nullopt, {"A1"}, {}},
        {"B, any letter case", u"Bank B", true, u"vault", {"B1"}, {}},
        {"back to A", u"Bank A", false, std::nullopt, {"A1"}, {}},
        {"B, wrong", u"Bank B", true, u"wrong", {"A1"}, {"Access denied!: Invalid password"}},
        {"B, cancelled", u"Bank B", true, std::nullopt, {"A1"}, {}},
        {"the list cancelled", u"", false, std::nullopt, {"A1"}, {}},
    };
    Shared_BankTransactions dialog;
    Shared_BankTransactionsPanel& panel = dialog.GetPanel();
    std::vector<std::string> outcomes;
    const auto record = [&](const std::string& name) {
        // The name is copied because the step is played after this call has returned; the other
        // things it uses live until the test ends.
        Step([&, name] {
            std::string line = name + ": key " + panel.GetSelectedAccountKey().ToUtf8() + ", rows";
            for (const std::string& number : Shown(panel)) {
                line += " " + number;
            }
            for (const std::string& box : BoxLines()) {
                line += ", box " + box;
            }
            outcomes.push_back(line);
            // The boxes are cleared after each case, so a message is counted for the case that
            // raised it.
            Recorder().boxes.clear();
        });
    };
    RunRegister(dialog, [&] {
        for (const Case& c : cases) {
            ChooseAccount(c.bank, c.password, c.prompted);
            record(c.name);
        }
        // Pressing Retrieve after a cancelled list shows that reloading goes by the key of the
        // account last opened.
        ClickCaption(u"Retrieve");
        record("Retrieve");
    });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // Builds the same line that record writes. For "B, wrong" it is "B, wrong: key 1, rows A1,
        // box Access denied!: Invalid password", where the key follows from the first row
        // expected, so shown must not be empty.
        std::string line = std::string(c.name) + ": key " + (c.shown[0] == "B1" ? "2" : "1") + ", rows";
        for (const std::string& number : c.shown) {
            line += " " + number;
        }
        for (const std::string& box : c.boxes) {
            line += ", box " + box;
        }
        expected.push_back(line);
    }
    // A's rows, never B's, though B is the first active account of that number.
    expected.push_back("Retrieve: key 1, rows A1");
    EXPECT_EQ(outcomes, expected);
}

// One step checks two things: which buttons are enabled, and what the panel's commands answer when
// they are called with no account chosen.
TEST_P(BankRegisterTest, BeforeAnAccountOnlyTheChoosingCommandsAreOpen) {
    Shared_BankTransactions dialog;
    Shared_BankTransactionsPanel& panel = dialog.GetPanel();
    std::vector<std::string> enabled;
    RunRegister(dialog, [&] {
        Step([&] {
            ExpectWindow(dialog, u"Bank Account Transactions", 1000, 700);
            for (juxButton* button : ControlsOf<juxButton>(dialog)) {
                if (button->IsEnabled() != 0) {
                    enabled.push_back(button->GetText().ToUtf8());
                }
            }
            std::sort(enabled.begin(), enabled.end());
            EXPECT_EQ(panel.GetAccountNumberField().IsEnabled(), 0);
            EXPECT_EQ(panel.GetFirstDateField().IsEnabled(), 0);
            // What the commands say when they are reached without an account.
            panel.LoadTransactions();
            panel.PrintAll();
            panel.PrintByCategory();
            panel.PrintCategoryTotals();
            panel.EditTransaction();
            panel.DeleteTransaction();
        });
    });
    EXPECT_EQ(enabled, (std::vector<std::string>{"Add Category", "Close", "Select Account", "Select Dates"}));
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Warning: No account has been selected",
                                                    "Error: No account is currently selected",
                                                    "Error: There was an error connecting to the database",
                                                    "Error: No account is currently selected",
                                                    "Error: There was an error connecting to the database",
                                                    "Error: Not connected to a database"}));
}

TEST_P(BankRegisterTest, TheDefaultPeriodLoadsEveryDateFrom1900To2100InEachDateOrder) {
    // The rows lie on the edges of the period: 19000101 and 21001231 are its first and last day
    // and must be shown, while 18991231 and 21010101 are one day outside. They are stored out of
    // order, so the result first, mid, late also shows that the rows are sorted by date.
    Store({{u"1", u"late", u"21001231"},
           {u"1", u"mid", u"20170301"},
           {u"1", u"before", u"18991231"},
           {u"1", u"first", u"19000101"},
           {u"1", u"after", u"21010101"}});
    struct Order {
        const char16_t* parts[3];
        std::string first;
        std::string last;
    };
    const Order orders[] = {
        {{u"MONTH", u"DAY", u"YEAR"}, "01/01/1900", "12/31/2100"},
        {{u"DAY", u"MONTH", u"YEAR"}, "01/01/1900", "31/12/2100"},
        {{u"YEAR", u"MONTH", u"DAY"}, "1900/01/01", "2100/12/31"},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.first + " " + order.last);
        // Set before the register is constructed, because the two date fields are already filled
        // when they are read below, before the window runs. The order is captured by value, so the
        // provider does not refer to the loop's variable.
        SetDateFormatPartsProvider([order](juxString& a, juxString& b, juxString& c) {
            a = order.parts[0];
            b = order.parts[1];
            c = order.parts[2];
        });
        Shared_BankTransactions dialog;
        Shared_BankTransactionsPanel& panel = dialog.GetPanel();
        EXPECT_EQ(panel.GetFirstDateField().GetText().ToUtf8(), order.first);
        EXPECT_EQ(panel.GetLastDateField().GetText().ToUtf8(), order.last);
        std::vector<std::string> shown;
        RunRegister(dialog, [&] {
            ChooseAccount(u"Bank A");
            Step([&] { shown = Shown(panel); });
        });
        EXPECT_EQ(shown, (std::vector<std::string>{"first", "mid", "late"}));
    }
}

TEST_P(BankRegisterTest, APeriodChosenTakesEffectOnRetrieve) {
    Store({{u"1", u"feb", u"20170228"}, {u"1", u"mar", u"20170301"}, {u"1", u"apr", u"20170401"}});
    Shared_BankTransactions dialog;
    Shared_BankTransactionsPanel& panel = dialog.GetPanel();
    std::vector<std::string> seen;
    // Puts the dates in the fields and the rows shown into one line, so that the two looks tell a
    // changed period from reloaded rows.
    const auto look = [&] {
        Step([&] {
            std::string line = panel.GetFirstDateField().GetText().ToUtf8() + "-" +
                               panel.GetLastDateField().GetText().ToUtf8();
            for (const std::string& number : Shown(panel)) {
                line += " " + number;
            }
            seen.push_back(line);
        });
    };
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        ClickCaption(u"Select Dates");
        Step([&] {
            auto* range = FindOpenDialog<juxGetDateRangeDialog>(P());
            ASSERT_NE(range, nullptr);
            PickCalendarDate(P(), *range, range->GetStartCalendar(), 2017, 3, 1);
            PickCalendarDate(P(), *range, range->GetEndCalendar(), 2017, 3, 31);
            P().Then([this, range] { LeaveDialog(P(), *range, DialogExit::Ok); });
        });
        look();
        ClickCaption(u"Retrieve");
        look();
    });
    // The first look has the new dates with all three rows still there. Only after Retrieve are
    // feb (20170228) and apr (20170401) gone, each of them one day outside March.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"03/01/2017-03/31/2017 feb mar apr", "03/01/2017-03/31/2017 mar"}));
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(BankRegisterTest, TheTotalsCoverTheActiveRowsOfThePeriodOnly) {
    // Three of these rows must not count: old lies before 1900, gone is inactive and other belongs
    // to the account with key 2.
    Store({{u"1", u"d100", u"20170301", u"D", u"100", u"Y"},
           {u"1", u"w30", u"20170302", u"W", u"30", u"N"},
           {u"1", u"w20", u"20170303", u"W", u"20", u"Y"},
           {u"1", u"old", u"18990101", u"D", u"1000", u"Y"},
           {u"1", u"gone", u"20170304", u"W", u"500", u"Y", u"", u"N"},
           {u"2", u"other", u"20170305", u"D", u"7", u"Y"},
           // Only "Y" is posted: a flag left empty is an unposted deposit.
           {u"1", u"blank", u"20170306", u"D", u"5", u""}});
    Shared_BankTransactions dialog;
    juxBankStatement& statement = dialog.GetPanel().GetStatement();
    std::vector<double> totals;
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        Step([&] {
            totals = {statement.GetTotalDeposits(), statement.GetTotalWithdrawals(),
                      statement.GetActualBalance(), statement.GetPostedBalance()};
        });
    });
    // Deposits are 100 + 5 = 105 and withdrawals 30 + 20 = 50, so the actual balance is 55. The
    // posted balance takes only the rows flagged Y, 100 - 20 = 80, which leaves out w30 and blank.
    EXPECT_EQ(totals, (std::vector<double>{105.0, 50.0, 55.0, 80.0}));
}

// The table is read after each click, so the first reading must hold the deposit alone and the
// second both rows. A row written only on Close would be missing from both.
TEST_P(BankRegisterTest, AddDepositAndAddWithdrawalStoreARowAtOnce) {
    Shared_BankTransactions dialog;
    juxString today;
    GetTodayDate(today);
    std::vector<std::vector<std::string>> stored;
    const std::vector<juxString> columns = {u"identityaccountno", u"transdate", u"transtype", u"description",
                                            u"transamount",       u"posted",    u"transno"};
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        ClickCaption(u"Add Deposit");
        Step([&] { stored.push_back(Stored(columns)); });
        ClickCaption(u"Add Withdrawal");
        Step([&] { stored.push_back(Stored(columns)); });
    });
    // A new row has today's date but neither an amount nor a number: the two bars after Deposit
    // enclose the empty amount, and nothing follows the last bar because the number is empty.
    const std::string deposit = "1|" + today.ToUtf8() + "|D|Deposit||N|";
    const std::string debit = "1|" + today.ToUtf8() + "|W|Debit||N|";
    EXPECT_EQ(stored, (std::vector<std::vector<std::string>>{{deposit}, {deposit, debit}}));
    EXPECT_TRUE(BoxLines().empty());
}

// A new deposit's amount typed into its cell and Enter pressed: the amount is stored and counted at once,
// and the editor stays on the cell with the figure selected, so the next one typed replaces it.
TEST_P(BankRegisterTest, EnterInTheAmountCellStoresTheFigureAndTheTotalsFollow) {
    Shared_BankTransactions dialog;
    juxBankStatement& statement = dialog.GetPanel().GetStatement();
    std::vector<std::string> stored;
    std::vector<double> totals;
    // Presses the middle of the Amount cell in row 0, found from the column header and the row
    // rectangle, then types the text and sends Return. A row must have been added before, since
    // the first row rectangle is read without a check.
    const auto typeIntoAmount = [&](const std::u16string& text) {
        Step([&, text] {
            dialog.Repaint();
            const juxRect& header = statement.GetColumnHeaderRect(juxBankStatement::kAmountColumn);
            const juxRect& row = statement.GetRowRects().at(0);
            P().Advance(600);
            P().Click(dialog.GetHandle(), header.x + header.width / 2, row.y + row.height / 2);
            P().TypeText(text);
            P().Key(platform::vk::Return);
        });
    };
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        ClickCaption(u"Add Deposit");
        typeIntoAmount(u"2450.00");
        Step([&] {
            stored = Stored({u"transtype", u"transamount"});
            totals = {statement.GetTotalDeposits(), statement.GetActualBalance()};
            // No second press is made, so the editor must still be on the cell with all its text
            // selected. Otherwise the next figure would be added to the old one instead of
            // replacing it.
            EXPECT_EQ(statement.GetEditor().editColumn, juxBankStatement::kAmountColumn);
            EXPECT_EQ(statement.GetEditor().engine.IsAllSelected(), 1);
            P().TypeText(u"12.5");
            P().Key(platform::vk::Return);
        });
        // Only the amount column is read, so the line is the bare figure "12.5", stored as typed
        // with no decimals added.
        Step([&] { stored.push_back(Stored({u"transamount"}).at(0)); });
    });
    EXPECT_EQ(stored, (std::vector<std::string>{"D|2450.00", "12.5"}));
    EXPECT_EQ(totals, (std::vector<double>{2450.0, 2450.0}));
    // The totals above were taken before the second figure was typed. The statement is asked again
    // here, after the window has closed, and must have 12.5 in place of 2450, not on top of it.
    EXPECT_DOUBLE_EQ(statement.GetTotalDeposits(), 12.5);
    EXPECT_TRUE(BoxLines().empty());
}

// A withdrawal opens the debit dialog; a deposit, and also a row of type X, opens the deposit
// dialog. OK writes the dialog's own kind, so X becomes D, while the amount, posted flag,
// category, payee and account must come back unchanged.
TEST_P(BankRegisterTest, EditOpensTheDialogOfTheRowsKindAndKeepsThePostedFlag) {
    AddRow(u"categories", {{u"identitycategoryno", u"5"},
                           {u"categoryname", u"Fees"},
                           {u"categorytype", u"BANK"},
                           {u"isActive", u"Y"}});
    Store({{u"1", u"d", u"20170301", u"D", u"10", u"Y", u"5"},
           {u"1", u"w", u"20170302", u"W", u"20", u"Y", u"", u"Y", u"Gas Co"},
           {u"1", u"x", u"20170303", u"X", u"30", u"N"}});
    struct Case {
        std::string number;
        bool cancel;
        std::string title;
        // The dialog's date, number, amount and note as it opened.
        std::string shown;
    };
    // The cases build on each other: the first one edits d, so the last must open it with "Edited
    // d" as its note.
    const std::vector<Case> cases = {
        {"d", false, "Deposit Information", "20170301 d 10 Note d"},
        {"w", false, "Debit Information", "20170302 w 20 Note w"},
        {"x", false, "Deposit Information", "20170303 x 30 Note x"},
        {"d", true, "Deposit Information", "20170301 d 10 Edited d"},
    };
    Shared_BankTransactions dialog;
    std::vector<std::string> opened;
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        for (const Case& c : cases) {
            MakeCurrent(dialog, c.number);
            ClickCaption(u"Edit Transaction");
            Step([&] {
                // Both dialogs are found through their common type BankEntryDialog, so the window
                // title is what tells them apart.
                auto* entry = FindOpenDialog<BankEntryDialog>(P());
                ASSERT_NE(entry, nullptr);
                platform::HeadlessPlatform::WindowInfo info;
                ASSERT_TRUE(P().GetWindowInfo(entry->GetHandle(), info));
                opened.push_back(juxString(info.title).ToUtf8() + ": " +
                                 entry->GetDateField().GetDate().ToUtf8() + " " +
                                 entry->GetTransactionNumberField().GetText().ToUtf8() + " " +
                                 entry->GetAmountField().GetText().ToUtf8() + " " +
                                 entry->GetNoteField().GetText().ToUtf8());
            });
            ReplaceText<BankEntryDialog>([](BankEntryDialog& d) -> juxTextField& { return d.GetNoteField(); },
                                         u"Edited " + std::u16string(c.number.begin(), c.number.end()));
            ClickCaption(c.cancel ? u"Cancel" : u"OK");
        }
    });
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        expected.push_back(c.title + ": " + c.shown);
    }
    EXPECT_EQ(opened, expected);
    EXPECT_EQ(Stored({u"transno", u"transtype", u"description", u"transamount", u"posted", u"transcategory",
                      u"paidto", u"identityaccountno"}),
              (std::vector<std::string>{"d|D|Edited d|10|Y|5||1", "w|W|Edited w|20|Y||Gas Co|1",
                                        "x|D|Edited x|30|N|||1"}));
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(BankRegisterTest, DeleteAsksAndRemovesTheRowOnYes) {
    Store({{u"1", u"keep"}, {u"1", u"drop"}});
    // No comes first because it has to leave both rows for the Yes pass: the register is built
    // anew for each answer, but the stored rows are kept.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer);
        Recorder().boxes.clear();
        Shared_BankTransactions dialog;
        std::vector<std::string> shown;
        RunRegister(dialog, [&] {
            ChooseAccount(u"Bank A");
            MakeCurrent(dialog, "drop");
            AnswerQuestions(answer);
            ClickCaption(u"Delete Transaction");
            Step([&] { shown = Shown(dialog.GetPanel()); });
        });
        EXPECT_EQ(BoxLines(),
                  std::vector<std::string>{
                      "Confirm Deletion: Are you sure you want to delete the selected transaction?"});
        // The same list is expected from the statement and from the table, so a row removed from
        // only one of them is noticed.
        const std::vector<std::string> left = answer == kAnswerYes ? std::vector<std::string>{"keep"}
                                                                   : std::vector<std::string>{"keep", "drop"};
        EXPECT_EQ(shown, left);
        EXPECT_EQ(Stored({u"transno"}), left);
    }
}

TEST_P(BankRegisterTest, AWriteBackThatFailsShowsTheDatabasesError) {
    Shared_BankTransactions dialog;
    juxString error;
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        // Switched on in a step of its own, after the account has been chosen, so that it is the
        // write of the new row that fails.
        Step([&] { Counting().failUpdates = true; });
        ClickCaption(u"Add Deposit");
        Step([&] {
            // Updates are let through again before the register closes. The error text is fetched
            // in the same step and compared with the message box, so the test does not depend on
            // the wording of one backend.
            Counting().failUpdates = false;
            Counting().GetLastErrorText(error);
        });
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: " + error.ToUtf8()});
    EXPECT_TRUE(Stored({u"transno"}).empty());
}

TEST_P(BankRegisterTest, AddCategoryWorksWithAndWithoutAnAccountAndIsOfferedAtOnce) {
    Shared_BankTransactions dialog;
    juxBankStatement& statement = dialog.GetPanel().GetStatement();
    std::vector<std::vector<std::string>> offered;
    const auto look = [&] {
        Step([&] {
            // Row 0 is asked for its choices whether or not it exists: the first two looks are
            // made before an account is chosen.
            std::vector<juxProperty> choices;
            statement.GetCellChoices(0, juxBankStatement::kCategoryColumn, choices);
            std::vector<std::string> names;
            for (const juxProperty& choice : choices) {
                names.push_back(choice.name.ToUtf8() + "=" + choice.value.ToUtf8());
            }
            offered.push_back(names);
        });
    };
    RunRegister(dialog, [&] {
        look();
        ClickCaption(u"Add Category");
        Step([&] { AnswerGetValueDialog(P(), {u"Fees"}, DialogExit::Ok); });
        look();
        ChooseAccount(u"Bank A");
        // The second category is added with a deposit in the register, and the row's choices must
        // have grown to two without a Retrieve.
        ClickCaption(u"Add Deposit");
        ClickCaption(u"Add Category");
        Step([&] { AnswerGetValueDialog(P(), {u"Interest"}, DialogExit::Ok); });
        look();
    });
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_TRUE(offered[0].empty());
    EXPECT_EQ(offered[1].size(), 1u);
    EXPECT_EQ(offered[2].size(), 2u);
    // The prompt is answered with the name alone; the keys 1 and 2 and the type BANK are filled in
    // by the command.
    EXPECT_EQ(Rows(u"categories", {u"identitycategoryno", u"categoryname", u"categorytype"}),
              (std::vector<std::string>{"1|Fees|BANK", "2|Interest|BANK"}));
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(BankRegisterTest, WithoutTheBankRightTheRegisterDoesNotOpen) {
    Shared_BankTransactions dialog;
    ExpectRefusedWithoutTheRight(dialog);
}

TEST_P(BankRegisterTest, TheProgramOpensTheRegisterAndTheCalculatorByName) {
    // The entries belong to the whole program, so they are cleared before and after. The first
    // clearing makes sure that both names come from juxRegisterBankingEntries, the second leaves
    // nothing behind for later tests.
    juxClearRegisteredEntries();
    juxRegisterBankingEntries();
    std::vector<std::u16string> titles;
    for (const char16_t* name : {u"Shared_BankTransactions", u"Shared_LoanCalculator"}) {
        // Each screen gets a frame of its own. The steps are queued first and played once
        // frame.Run starts, so name and found are still alive although they are captured by
        // reference.
        TestFrame frame;
        bool found = false;
        Step([&] { juxOpenScreen(name, &frame, {}, &found); });
        Step([&] {
            platform::HeadlessPlatform::WindowInfo info;
            ASSERT_NE(Top(), nullptr);
            ASSERT_TRUE(P().GetWindowInfo(Top()->GetHandle(), info));
            titles.push_back(info.title);
        });
        ClickCaption(u"Close");
        // Closing the screen does not close the frame under it, so the frame is asked to close as
        // well, which lets Run return.
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_TRUE(found);
    }
    juxClearRegisteredEntries();
    EXPECT_EQ(titles, (std::vector<std::u16string>{u"Bank Account Transactions", u"Payment Calculator"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, BankRegisterTest, JUX_SETUP_BACKENDS, SetupBackendName);

// The prints through the report printer set to the file printer, read back from the PDF it wrote.
class BankRegisterPrintTest : public BankRegisterTest {
  protected:
    void SetUp() override {
        BankRegisterTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The print server is pointed at a path inside the test folder, so the prints do not go to
        // one on the machine, and the file printer writes to the folder that TakePrinted reads.
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(PrintedFolder());
        // The loader ignores its first argument and supplies the same single record each time, a
        // report printer named File Printer, so the prints do not depend on stored printer
        // settings.
        juxApplication::SetPrinterRecordLoader([](const juxString&, std::vector<PrinterRecord>& records) {
            PrinterRecord record;
            record.printerName = u"File Printer";
            record.printerType = PrinterRecord::kReportPrinter;
            records.push_back(record);
            return true;
        });
        AddRow(u"categories", {{u"identitycategoryno", u"5"},
                               {u"categoryname", u"Fees"},
                               {u"categorytype", u"BANK"},
                               {u"isActive", u"Y"}});
        AddRow(u"categories", {{u"identitycategoryno", u"6"},
                               {u"categoryname", u"Interest"},
                               {u"categorytype", u"BANK"},
                               {u"isActive", u"Y"}});
        // The numbers are an N and three digits so that Numbers can find them among the printed
        // words. N201 belongs to Bank B and must not turn up in Bank A's prints, though it shares
        // category 5.
        Store({{u"1", u"N101", u"20170301", u"D", u"100", u"Y", u"5"},
               {u"1", u"N102", u"20170302", u"W", u"30", u"N", u"6"},
               {u"1", u"N103", u"20170303", u"W", u"20", u"Y", u"5"},
               {u"2", u"N201", u"20170304", u"D", u"70", u"Y", u"5"}});
    }
    void TearDown() override {
        juxApplication::SetPrinterRecordLoader({});
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        BankRegisterTest::TearDown();
    }
    std::string PrintedFolder() const { return m_folder.File("printed"); }
    // The words of every document printed so far, one list per document in the order printed; the
    // documents are removed once read.
    std::vector<std::vector<std::string>> TakePrinted() {
        std::vector<std::string> files;
        // With an error code the iterator does not throw for a missing folder but comes out empty,
        // so a call before anything was printed returns an empty list.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(PrintedFolder(), error)) {
            if (entry.path().extension() == ".pdf") {
                files.push_back(entry.path().string());
            }
        }
        // A directory is listed in no fixed order, so the paths are sorted; this gives the print
        // order as long as the file names sort that way.
        std::sort(files.begin(), files.end());
        std::vector<std::vector<std::string>> documents;
        for (const std::string& file : files) {
            const PdfReadBack pdf = ReadPdf(file);
            EXPECT_TRUE(pdf.ok) << file;
            std::vector<std::string> words;
            for (int page = 1; page <= static_cast<int>(pdf.pages.size()); ++page) {
                const std::vector<std::string> more = pdf.WordsOn(page);
                words.insert(words.end(), more.begin(), more.end());
            }
            documents.push_back(words);
            // Removing the file lets the next call return only what was printed since, so the test
            // can check one command at a time.
            std::filesystem::remove(file, error);
        }
        return documents;
    }
    // The row numbers printed, each once (the descriptions repeat them), in the order first printed.
    static std::vector<std::string> Numbers(const std::vector<std::string>& words) {
        std::vector<std::string> numbers;
        for (const std::string& word : words) {
            // "N101" passes, while "Note", which also has four characters and begins with N, is
            // turned away by its second one. The cast is needed because isdigit is undefined for
            // negative char values.
            if (word.size() == 4 && word[0] == 'N' && std::isdigit(static_cast<unsigned char>(word[1])) &&
                std::find(numbers.begin(), numbers.end(), word) == numbers.end()) {
                numbers.push_back(word);
            }
        }
        return numbers;
    }
    static bool Has(const std::vector<std::string>& words, const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    }
};

TEST_P(BankRegisterPrintTest, TheThreePrintsCoverTheLoadedRows) {
    Shared_BankTransactions dialog;
    // Indexed by step, then document, then word: printed[1][0] holds the words of the first
    // document from the Interest print.
    std::vector<std::vector<std::vector<std::string>>> printed;
    RunRegister(dialog, [&] {
        ChooseAccount(u"Bank A");
        ClickCaption(u"Print All");
        Step([&] { printed.push_back(TakePrinted()); });
        ClickCaption(u"Print By Category");
        Step([&] { AnswerSearchDialog(P(), u"categoryName", u"Interest"); });
        Step([&] { printed.push_back(TakePrinted()); });
        ClickCaption(u"Print By Category");
        Step([&] { AnswerSearchDialog(P(), u"categoryName", u""); });
        Step([&] { printed.push_back(TakePrinted()); });
        ClickCaption(u"Print By Category Totals");
        Step([&] { printed.push_back(TakePrinted()); });
        ClickCaption(u"Print Check");
        Step([&] { printed.push_back(TakePrinted()); });
    });
    ASSERT_EQ(printed.size(), 5u);
    // The number of documents is asserted before the first one is indexed, because reading from an
    // empty list would be undefined.
    ASSERT_EQ(printed[0].size(), 1u);
    EXPECT_EQ(Numbers(printed[0][0]), (std::vector<std::string>{"N101", "N102", "N103"}));
    EXPECT_TRUE(Has(printed[0][0], "100-1"));
    EXPECT_TRUE(Has(printed[0][0], "Bank"));
    ASSERT_EQ(printed[1].size(), 1u);
    EXPECT_EQ(Numbers(printed[1][0]), std::vector<std::string>{"N102"});
    EXPECT_TRUE(printed[2].empty()) << "a cancelled choice prints nothing";
    ASSERT_EQ(printed[3].size(), 1u);
    // Fees adds up N101 and N103 without regard to their kind, 100 + 20 = 120; with Bank B's 70 it
    // would be 190. Interest has only N102, 30.
    for (const char* word : {"Fees", "120.00", "Interest", "30.00"}) {
        EXPECT_TRUE(Has(printed[3][0], word)) << word;
    }
    EXPECT_TRUE(Numbers(printed[3][0]).empty());
    EXPECT_TRUE(printed[4].empty()) << "Print Check does nothing";
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, BankRegisterPrintTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SetupBackendName);

} // namespace
