// The customer activity panel in its "Customer Activity" dialog over the station day, driven by its
// controls: the day's charges with the customers' names, adding a charge behind the customer, amount and
// confirmation checks, deleting one, the payment, refund and credit screens opened for the chosen
// customer (registered stand-ins record them), and choosing the customer through "+" and "...".
#include "station/daily/App_MiscellaneousDialogs_AccountCharges_Dialog.h"

#include "core/juxLog.h"
#include "tests/station/daily/DailyDialogFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Panel = App_MiscellaneousDialogs_AccountCharges;

// Drives the customer activity panel through its dialog with typed text and clicks, then compares
// message boxes, stored rows, grid rows and opened screens with what is expected. Actions and
// checks made while the dialog runs are queued as steps, so a check sees the effect of the clicks
// listed before it. Message boxes and opened screens pile up in the fixture, and a test either
// compares the whole history or clears it between its parts. Stored charges and customer balances
// are read from the database, apart from what the panel shows.
const std::string kNoCustomer = "Please select a customer: A customer must be selected first!";
// These texts are compared whole with the entries of BoxLines(), so a change of wording in the
// panel has to be made here too.
const std::string kNoAmount = "Please enter an amount: An amount must be entered first!";
const std::string kConfirmCharge = "Confirm Charge: Add amount as CHARGE?";
const std::string kConfirmDelete = "Confirm deletion: Delete selected item?";
// The fixture's charge, as sdate|identitycustomerno|itemdescription|amount.
const std::string kFixtureCharge = "20240305|55||60.00";

// Adds a second customer and a log file to the daily dialog fixture. The second customer lets the
// tests tell a change of customer from a value that merely stayed.
class AccountChargesTest : public DailyDialogTest {
  protected:
    // A fatal failure in the base SetUp returns from that method alone, so it has to be asked
    // about here; otherwise the row below would be added to a station that was not set up.
    void SetUp() override {
        DailyDialogTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // The balance is not zero, so a charge or a deletion that wrongly touched it would show up
        // in Balances().
        AddRow(u"customers", {{u"identitycustomerno", u"56"},
                              {u"customername", u"Jones"},
                              {u"customerbalance", u"120.50"},
                              {u"isActive", u"Y"}});
        // The log goes into the test's own folder, so the lines counted through Log() come from
        // this test.
        juxSetApplicationLogPath(Utf8ToWide(m_folder.File("application.log")));
    }
    void TearDown() override {
        // The log path is taken back before the base class tears down the rest.
        juxSetApplicationLogPath(juxString());
        DailyDialogTest::TearDown();
    }

    // Reads the stored rows and not the grid. The column order must match kFixtureCharge, because
    // rows are compared as joined text.
    std::vector<std::string> StoredCharges() {
        return Rows(Panel::kTable, {u"sdate", u"identitycustomerno", u"itemdescription", u"amount"});
    }
    // Taken before and after the actions, to show that neither adding nor deleting a charge moves
    // a balance.
    std::vector<std::string> Balances() {
        return Rows(u"customers", {u"identitycustomerno", u"customerbalance"});
    }
    // A file that doesn't exist gives an empty text, so a test that counts log lines then finds
    // none.
    std::string Log() const {
        std::ifstream file(m_folder.File("application.log"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The customer chosen through "+", the customer setup scripted to pick number.
    void ChooseByPlus(Panel& panel, const char16_t* number) {
        // Scripted in a step, so it takes effect right before the click and not while the steps
        // are still being listed. The setup screen opened here is recorded too, so a test that
        // counts opened screens has to clear the record afterwards.
        Step([this, number] { m_screens.Script(Panel::kCustomerSetupScreen, {number}); });
        ClickLookup(panel.GetCustomerField(), LookupButton::Add);
    }
    // The three screens of the payments and customer modules, recorded.
    void ScriptAccountScreens() {
        // No picks are given: these screens only have to record that they were opened and with
        // which arguments.
        for (const char16_t* screen : {Panel::kPaymentScreen, Panel::kRefundScreen, Panel::kCreditScreen}) {
            m_screens.Script(screen);
        }
    }
};

TEST_P(AccountChargesTest, TheGridListsTheDaysChargesWithTheCustomersName) {
    // A charge on the next day for the other customer. It must stay out of the grid, which shows
    // that the rows are chosen by date.
    AddDayRow(Panel::kTable,
              {{u"identitycustomerno", u"56"}, {u"itemdescription", u"Oil"}, {u"amount", u"9"}}, u"20240306");
    App_MiscellaneousDialogs_AccountCharges_Dialog host;
    Panel& panel = host.GetPanel();
    // Setting the date is enough to load the grid; the dialog isn't run in this test.
    host.SetDate(kStationDay);
    EXPECT_EQ(panel.GetDate(), kStationDay);
    EXPECT_EQ(panel.GetDateLabel().GetText(), u"03/05/2024");
    EXPECT_EQ(GridRows(panel.GetGrid(), {u"identitycustomerno", u"amount"}),
              std::vector<std::string>{"55|60.00"});
    juxString shown;
    // The grid keeps the customer's number as its value and turns it into a name for display, so
    // 55 is shown as Smith.
    EXPECT_TRUE(panel.GetGrid().GetDisplayText(u"identitycustomerno", u"55", shown));
    EXPECT_EQ(shown, u"Smith");
    const int column = panel.GetGrid().FindColumn(u"identitycustomerno");
    // A column that isn't found gives a negative index, which must not reach the cast below.
    ASSERT_GE(column, 0);
    EXPECT_EQ(panel.GetGrid().GetColumns()[static_cast<size_t>(column)].caption, u"Customer");
}

TEST_P(AccountChargesTest, AChargeNeedsACustomerAnAmountAndAYes) {
    // A case that isn't asked expects its refusal box instead of the question. A charge is written
    // only where the question was asked and answered with yes.
    struct Case {
        std::u16string amount;
        int answer;
        bool asked;
        bool written;
        std::string refusal = kNoAmount; // the box when nothing is asked
    };
    const std::string notANumber = "Invalid entry: Amount must be a number.";
    // 0.04 is refused as no amount while 0.05 is taken, which pins the lower limit between them.
    // "12abc" must be refused whole, not read as 12. The refused cases would answer yes, so a row
    // written for one of them would show.
    const Case cases[] = {
        {u"0.04", kAnswerYes, false, false},
        {u"", kAnswerYes, false, false},
        {u"abc", kAnswerYes, false, false, notANumber},
        {u"12abc", kAnswerYes, false, false, notANumber},
        {u"25.00", kAnswerNo, true, false},
        {u"25.00", kAnswerYes, true, true},
        {u"0.05", kAnswerYes, true, true},
    };
    const std::vector<std::string> balances = Balances();
    App_MiscellaneousDialogs_AccountCharges_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    // The boxes are not cleared in this test, so this list grows by one entry per attempt and is
    // compared with the whole history each time. The expected charges grow in the same way.
    std::vector<std::string> boxes;
    std::vector<std::string> expected = {kFixtureCharge};
    RunHost(host, [&] {
        // The first attempt has a valid amount but no customer, so the customer box is the one to
        // expect, and the amount typed must survive it.
        TypeOver(panel.GetDescriptionField(), u"No customer");
        TypeOver(panel.GetAmountField(), u"5");
        ClickCaption(u"^ Add Charge");
        Step([&] {
            boxes.push_back(kNoCustomer);
            EXPECT_EQ(BoxLines(), boxes);
            EXPECT_EQ(StoredCharges(), expected);
            EXPECT_EQ(panel.GetAmountField().GetText(), u"5");
        });
        ChooseByPlus(panel, u"55");
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& entry = cases[i];
            const std::u16string description = u"Case " + juxString::FromInt(static_cast<int>(i)).Str();
            // The answer must be in place before the click, because the question comes up while
            // the click is being handled.
            Step([&] { AnswerQuestions(entry.answer); });
            TypeOver(panel.GetDescriptionField(), description);
            TypeOver(panel.GetAmountField(), entry.amount);
            ClickCaption(u"^ Add Charge");
            // The description is copied because it ends with this turn of the loop, before the
            // step runs. The case itself lives in the array outside and can be held by reference.
            Step([&, description] {
                SCOPED_TRACE(juxString(entry.amount).ToUtf8());
                boxes.push_back(entry.asked ? kConfirmCharge : entry.refusal);
                EXPECT_EQ(BoxLines(), boxes);
                if (entry.written) {
                    // The amount is expected just as it was typed: case 5 gives "20240305|55|Case
                    // 5|25.00".
                    expected.push_back("20240305|55|" + juxString(description).ToUtf8() + "|" +
                                       juxString(entry.amount).ToUtf8());
                    // The fields are emptied only after a charge was written. After a refusal or a
                    // no they keep what was typed, so the user can correct it.
                    EXPECT_EQ(panel.GetDescriptionField().GetText(), u"");
                    EXPECT_EQ(panel.GetAmountField().GetText(), u"");
                } else {
                    EXPECT_EQ(panel.GetDescriptionField().GetText(), juxString(description));
                    EXPECT_EQ(panel.GetAmountField().GetText(), juxString(entry.amount));
                }
                // The customer is chosen once before the loop, so the later cases depend on it
                // staying.
                EXPECT_EQ(LookupValue(panel.GetCustomerField()), "Smith|55") << "the customer stays";
                EXPECT_EQ(StoredCharges(), expected);
            });
        }
    });
    // The fixture's charge has no description, hence the leading bar. The two written cases follow
    // in the order they were added.
    EXPECT_EQ(GridRows(panel.GetGrid(), {u"itemdescription", u"amount"}),
              (std::vector<std::string>{"|60.00", "Case 5|25.00", "Case 6|0.05"}));
    EXPECT_EQ(Balances(), balances) << "a charge changes no balance";
}

TEST_P(AccountChargesTest, DeletingAsksFirstAndChangesNoBalance) {
    // A second charge on the same day, so that the grid has a row 1 to delete besides the
    // fixture's row 0.
    AddDayRow(Panel::kTable,
              {{u"identitycustomerno", u"56"}, {u"itemdescription", u"Oil"}, {u"amount", u"9"}});
    const std::vector<std::string> balances = Balances();
    // No has to come first: it leaves the charge in place for the second round, while yes removes
    // it.
    for (const int answer : {kAnswerNo, kAnswerYes}) {
        SCOPED_TRACE(answer == kAnswerYes ? "yes" : "no");
        // Boxes from the first round would otherwise be counted in the second, which expects just
        // one.
        ClearBoxes();
        AnswerQuestions(answer);
        App_MiscellaneousDialogs_AccountCharges_Dialog host;
        Panel& panel = host.GetPanel();
        host.SetDate(kStationDay);
        RunHost(host, [&] {
            // Text left in the entry field shows what a deletion does to it: it is emptied after a
            // yes and kept after a no.
            TypeOver(panel.GetDescriptionField(), u"typed");
            ClickRow(panel.GetGrid(), 1);
            ClickCaption(u"Delete Charge");
        });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{kConfirmDelete});
        std::vector<std::string> expected = {kFixtureCharge};
        if (answer == kAnswerNo) {
            expected.push_back("20240305|56|Oil|9");
        }
        EXPECT_EQ(StoredCharges(), expected);
        EXPECT_EQ(panel.GetDescriptionField().GetText(), answer == kAnswerYes ? u"" : u"typed");
    }
    EXPECT_EQ(Balances(), balances);
}

TEST_P(AccountChargesTest, TheAddButtonsNeedACustomerAndOpenItsScreens) {
    ScriptAccountScreens();
    App_MiscellaneousDialogs_AccountCharges_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    const char16_t* const buttons[] = {u"^ Add Charge", u"^ Add Payment", u"^ Add Refund", u"^ Add Credit"};
    RunHost(host, [&] {
        // A valid amount is typed first, so the missing customer is the one thing left to refuse.
        TypeOver(panel.GetAmountField(), u"25.00");
        for (const char16_t* button : buttons) {
            ClickCaption(button);
        }
        Step([&] {
            // One box per button, four in all, with the same text from each.
            EXPECT_EQ(BoxLines(), std::vector<std::string>(std::size(buttons), kNoCustomer));
            EXPECT_TRUE(m_screens.opened.empty()) << "nothing opens without a customer";
            EXPECT_EQ(StoredCharges(), std::vector<std::string>{kFixtureCharge});
            ClearBoxes();
        });
        ChooseByPlus(panel, u"55");
        // Choosing the customer opened the setup screen. Its record is dropped so that the first
        // entry below is the payment screen.
        Step([&] { m_screens.opened.clear(); });
        // Whatever the amount field holds.
        TypeOver(panel.GetAmountField(), u"abc");
        for (const char16_t* button : {u"^ Add Payment", u"^ Add Refund", u"^ Add Credit"}) {
            ClickCaption(button);
        }
    });
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    struct Expected {
        const char16_t* screen;
        const char16_t* secondNumber;
        double amount;
    };
    // In the order the buttons are pressed. The payment screen gets the customer's number twice
    // and an amount; the other two get an empty second number and zero.
    const Expected expected[] = {
        {Panel::kPaymentScreen, u"55", 9999999.0},
        {Panel::kRefundScreen, u"", 0.0},
        {Panel::kCreditScreen, u"", 0.0},
    };
    // Stops before the loop indexes a screen that wasn't opened.
    ASSERT_EQ(m_screens.opened.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ScriptedScreens::Opened& opened = m_screens.opened[i];
        SCOPED_TRACE(opened.name.ToUtf8());
        EXPECT_EQ(opened.name, juxString(expected[i].screen));
        EXPECT_EQ(opened.parent, &panel) << "the panel is the screen's parent";
        EXPECT_EQ(opened.arguments.number, u"55");
        EXPECT_EQ(opened.arguments.secondNumber, juxString(expected[i].secondNumber));
        // Both expected amounts are whole numbers that a double holds exactly, so comparing for
        // equality is sound.
        EXPECT_EQ(opened.arguments.amount.ToDouble(), expected[i].amount);
    }
    EXPECT_EQ(StoredCharges(), std::vector<std::string>{kFixtureCharge});
}

// As everywhere in the program: a screen nobody registered shows the "not part of this build yet" box
// once per press and is logged, and nothing opens.
TEST_P(AccountChargesTest, AScreenNobodyRegisteredShowsTheNotAvailableBoxAndIsLogged) {
    App_MiscellaneousDialogs_AccountCharges_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    RunHost(host, [&] {
        ClickLookup(panel.GetCustomerField(), LookupButton::Add);
        // Neither a name nor a number: with no setup screen to open, the customer stays unset.
        Step([&] { EXPECT_EQ(LookupValue(panel.GetCustomerField()), "|"); });
        ChooseByPlus(panel, u"55");
        Step([&] { juxRegisterScreen(Panel::kCustomerSetupScreen, {}); });
        for (const char16_t* button : {u"^ Add Payment", u"^ Add Refund", u"^ Add Credit"}) {
            ClickCaption(button);
        }
    });
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>(4, "Not available: This screen is not part of this build yet."));
    const std::string log = Log();
    for (const char16_t* screen :
         {Panel::kCustomerSetupScreen, Panel::kPaymentScreen, Panel::kRefundScreen, Panel::kCreditScreen}) {
        const std::string line = "Screen not registered: " + juxString(screen).ToUtf8();
        size_t count = 0;
        // Each search starts one character after the last find, so repeated lines are counted one
        // by one. The setup screen was asked for twice but was missing only the first time, so it
        // too must be logged once.
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
            ++count;
        }
        EXPECT_EQ(count, 1u) << line;
    }
}

TEST_P(AccountChargesTest, PlusAndLookupSetTheCustomerOnlyWhenOneWasPicked) {
    App_MiscellaneousDialogs_AccountCharges_Dialog host;
    Panel& panel = host.GetPanel();
    host.SetDate(kStationDay);
    std::vector<std::string> seen;
    // Queues a reading of the customer field, so every entry in seen is the value left by the
    // click before it.
    const auto note = [&] { Step([&] { seen.push_back(LookupValue(panel.GetCustomerField())); }); };
    RunHost(host, [&] {
        // The setup picks 56, then nothing, then a number no customer has.
        Step([&] { m_screens.Script(Panel::kCustomerSetupScreen, {u"56", u"", u"99"}); });
        ClickLookup(panel.GetCustomerField(), LookupButton::Add);
        note();
        ClickLookup(panel.GetCustomerField(), LookupButton::Add);
        note();
        ClickLookup(panel.GetCustomerField(), LookupButton::Add);
        note();
        ClickLookup(panel.GetCustomerField(), LookupButton::Lookup);
        // The answer is queued behind the click that opens the search. An empty number stands for
        // a search that picked nothing.
        AnswerSearch(u"identitycustomerno", juxString());
        note();
        ClickLookup(panel.GetCustomerField(), LookupButton::Lookup);
        AnswerSearch(u"identitycustomerno", u"55");
        note();
    });
    // Picking 56 gives Jones. The empty pick, the unknown 99 and the search without a choice each
    // leave Jones in place, and the last search changes it to Smith.
    EXPECT_EQ(seen, (std::vector<std::string>{"Jones|56", "Jones|56", "Jones|56", "Jones|56", "Smith|55"}));
    // The three "+" presses; the two searches don't appear among the scripted screens.
    ASSERT_EQ(m_screens.opened.size(), 3u);
    for (const ScriptedScreens::Opened& opened : m_screens.opened) {
        EXPECT_TRUE(opened.arguments.pickMode);
        EXPECT_EQ(opened.arguments.selectMode, 1);
        // Unlike the payment, refund and credit screens, whose parent is the panel, the customer
        // setup gets the dialog as its parent.
        EXPECT_EQ(opened.parent, &host) << "over the panel's window";
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

// The tests above are parameterised, so this line is what makes them run, once for each backend
// the macro lists.
INSTANTIATE_TEST_SUITE_P(Backends, AccountChargesTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace
