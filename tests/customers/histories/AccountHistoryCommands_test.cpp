// The buttons and closing of the four account histories on every back-end: each button of the credit and
// the charge history reaches its listing or its deletion, "Close", OK and the cancel operation close
// without writing what the grid holds, and the registered names open the histories from the
// administration panel's tiles and the report commands.
#include "core/Event.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "customers/histories/Shared_AccountChargesHistory.h"
#include "customers/histories/Shared_CreditHistory.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "customers/histories/Shared_RefundHistory.h"
#include "customers/juxCustomerRegistration.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/customers/histories/AccountHistoriesFixture.h"
#include "tests/shell/menus/AdminPanelFrame.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Make = std::function<std::unique_ptr<AccountHistoryDialog>()>;

// Seeds two charges, two credits, one refund and one payment, all dated within January 2024, so
// the range 20240101 to 20240131 used by the tests takes in the lot. The first two tests drive a
// dialog they own through Open; the last queues its steps first and runs them inside an
// administration panel frame.
class AccountHistoryCommandsTest : public AccountHistoriesTest {
  protected:
    void SetUp() override {
        AccountHistoriesTest::SetUp();
        // A fatal failure or a skip in the base SetUp returns from that function alone, so it is
        // tested here before rows are added to a database that may not be there.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Customers 5001 and 5002 get one charge and one credit each: picking 5002 must narrow a
        // listing from two rows to one, and one deletion must leave one row.
        Charge(u"20240110", u"5001", u"25.00");
        Charge(u"20240111", u"5002", u"4.00");
        Credit(u"20240110", u"5001", u"10.00");
        Credit(u"20240112", u"5002", u"3.00");
        Refund(u"20240110", u"5001", u"8.00");
        Payment(u"20240110", u"5001", u"900", u"12.00", u"0.00", u"801");
    }
    void TearDown() override {
        // The last test registers the customer entries through a free function, outside the
        // fixture, so they are cleared here before the next test starts.
        juxClearRegisteredEntries();
        AccountHistoriesTest::TearDown();
    }
    // Every row of the four tables, to show that nothing was written.
    std::vector<std::string> Stores() {
        std::vector<std::string> all;
        // The customers table is read as well, so a changed balance shows up along with a changed
        // history row. The table's name in front keeps equal rows of two tables apart.
        for (const char16_t* table : {u"customer_other_charges", u"credits", u"refunds", u"payments", u"customers"}) {
            for (const std::string& row : ReadWholeTable(*m_db, table)) {
                all.push_back(juxString(table).ToUtf8() + ":" + row);
            }
        }
        return all;
    }
    // The newest open dialog's title and the captions of its showing buttons.
    std::string OpenedTitle(bool& byInvoiceShown) {
        // Each dialog found replaces the one before, so the last in the window list wins; windows
        // whose procedure is not a juxDialog are passed over.
        juxDialog* opened = nullptr;
        for (platform::WindowId window : P().GetWindows()) {
            if (auto* dialog = dynamic_cast<juxDialog*>(juxFindWindowProcedure(window))) {
                opened = dialog;
            }
        }
        // With no dialog open, byInvoiceShown is left as it was, which is why the caller sets it
        // to false first.
        if (opened == nullptr) {
            return "-";
        }
        byInvoiceShown = FindByCaption(*opened, u"By Invoice") != nullptr;
        // Title and button are read before the close is requested, while the dialog is still
        // there. Closing it here also keeps it from being taken for the next case's dialog.
        const std::string title = juxString(m_scope->Info(opened->GetHandle()).title).ToUtf8();
        P().RequestClose(opened->GetHandle());
        return title;
    }
};

// Walks one dialog through all rows, one customer, one customer type and a deletion, noting the
// grid's title and row count after each stage, and compares the notes once the dialog has closed.
TEST_P(AccountHistoryCommandsTest, EachButtonOfTheCreditAndChargeHistoriesReachesItsCommand) {
    struct Case {
        Make make;
        const char16_t* table;
        const char16_t* all;
        const char16_t* remove;
        std::string allTitle;
        std::string customerTitle;
        const char* question;
    };
    const std::string range = Range(u"20240101", u"20240131");
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_CreditHistory>(); }, u"credits", u"All Credits", u"Delete Credit",
         "Credits issued between " + range, "Credits issued to customer# 5002 from " + range,
         "Confirm...: Delete selected credit?"},
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, u"customer_other_charges",
         u"All Charges", u"Delete Charge", "Charges entered between " + range,
         "Charges entered for customer# 5002 from " + range, "Confirm...: Delete selected charge?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allTitle);
        // Both cases share the fixture, so without this the second would still hold the first
        // one's question.
        m_scope->boxes.clear();
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        std::vector<std::string> titles;
        std::vector<int64_t> counts;
        // The reading is itself a step, so it takes its turn after the clicks queued before it
        // instead of looking at the grid while the script is being set up.
        const auto record = [&] {
            Step([&] {
                titles.push_back(dialog->GetGrid().GetTitle().ToUtf8());
                counts.push_back(dialog->GetGrid().GetRowCount());
            });
        };
        const bool open = Open(*dialog, "20240101", "20240131", [&] {
            Click(c.all);
            record();
            Click(u"By Customer");
            AnswerCustomerPick(u"5002");
            record();
            Click(u"By Customer Type");
            AnswerTypePick(true);
            record();
            Click(c.all);
            // The deletion needs a current row, and the per-type listing holds totals, hence the
            // return to the full listing. The answer is set before the click that raises the
            // question. Which of the two rows comes first does not matter, as just the count is
            // compared.
            Step([&] {
                dialog->GetGrid().SetCurrentRow(0);
                AnswerQuestions(kAnswerYes);
            });
            Click(c.remove);
            record();
            Click(u"Close");
        });
        EXPECT_FALSE(open) << "Close closes the history";
        EXPECT_EQ(titles, (std::vector<std::string>{c.allTitle, c.customerTitle,
                                                    "Customer Type: [Fleet] between " + range, c.allTitle}));
        // Two rows in the range, one for customer 5002, two for the type, and one after the
        // deletion, which shows that the listing is refreshed. The second click on the full
        // listing is not recorded.
        EXPECT_EQ(counts, (std::vector<int64_t>{2, 1, 2, 1}));
        EXPECT_EQ(Rows(c.table, {u"amount"}).size(), 1u);
        EXPECT_EQ(BoxLines(), (std::vector<std::string>{c.question}));
        // The same balances are expected for the credit and the charge case, whichever row went:
        // deleting either kind does not move the customer's balance.
        EXPECT_EQ(Stored(u"5001", {u"customerbalance"}), "100.00");
        EXPECT_EQ(Stored(u"5002", {u"customerbalance"}), "0.00");
    }
}

TEST_P(AccountHistoryCommandsTest, CloseOkAndCancelCloseWithoutWritingTheGrid) {
    // Factories instead of dialogs, because a closed history is not reused: four histories by four
    // ways of closing make sixteen fresh dialogs.
    const std::vector<std::pair<Make, const char16_t*>> histories = {
        {[] { return std::make_unique<Shared_RefundHistory>(); }, u"All Refunds"},
        {[] { return std::make_unique<Shared_PaymentHistory>(); }, u"All Payments"},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, u"All Credits"},
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, u"All Charges"},
    };
    // "Close" is sent as action 2 with the button as its source, while action 1 carries no source;
    // the last two call the dialog's handlers directly.
    const std::vector<std::pair<const char*, std::function<void(AccountHistoryDialog&)>>> closers = {
        {"Close", [](AccountHistoryDialog& dialog) {
             ActionEvent close;
             close.SetId(2);
             close.SetSourceId(dialog.GetButton(AccountHistoryButton::Close)->GetId());
             dialog.HandleAction(&close);
         }},
        {"command 1", [](AccountHistoryDialog& dialog) {
             ActionEvent ok;
             ok.SetId(1);
             dialog.HandleAction(&ok);
         }},
        {"OK", [](AccountHistoryDialog& dialog) { dialog.OnOK(); }},
        {"cancel", [](AccountHistoryDialog& dialog) { dialog.OnCancel(); }},
    };
    // One snapshot serves all sixteen passes, since none of them may write; a stray write in any
    // pass fails the comparison at the end.
    const std::vector<std::string> before = Stores();
    for (const auto& [make, all] : histories) {
        for (const auto& [name, close] : closers) {
            SCOPED_TRACE(juxString(all).ToUtf8() + ", " + name);
            std::unique_ptr<AccountHistoryDialog> dialog = make();
            // Lambdas in C++17 cannot capture structured bindings, so all and close are copied
            // into captures of their own.
            const bool open = Open(*dialog, "20240101", "20240131", [&, all = all, close = close] {
                Click(all);
                Step([&] {
                    juxTable& grid = dialog->GetGrid();
                    // On an empty grid the assertion leaves this step alone, before a row is
                    // touched. Otherwise 99.00, an amount no seeded row has, is put in the grid so
                    // that a saved edit would be visible in the tables.
                    ASSERT_GE(grid.GetRowCount(), 1);
                    grid.SetCurrentRow(0);
                    EXPECT_TRUE(grid.SetValue(u"amount", u"99.00"));
                    close(*dialog);
                });
            });
            EXPECT_FALSE(open);
        }
    }
    EXPECT_EQ(Stores(), before);
    // Closing with an edited cell raises no question or message either.
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(AccountHistoryCommandsTest, TheRegisteredNamesOpenTheHistoriesFromTilesAndReportCommands) {
    // Starting from an empty registry, the names can come from juxRegisterCustomerEntries alone.
    // The right and the login are set before the frame is built and the commands run.
    juxClearRegisteredEntries();
    juxRegisterCustomerEntries();
    UserRights rights;
    rights.ViewReports = 1;
    g_theApp().SetUserRights(rights);
    juxSetUserLoggedIn(1);
    // The byInvoice field tells the two ways into the payment history apart: the tile opens it
    // without "By Invoice", report command 2005 with it.
    struct Case {
        const char16_t* tile; // null: the report command
        int command;
        std::string title;
        bool byInvoice;
    };
    const std::vector<Case> cases = {
        {u"Account Payments", 0, "Payment History", false},
        {u"Account Refunds", 0, "Refund History", false},
        {u"Account Credits", 0, "Customer Credits History", false},
        {u"Account Charges", 0, "Customer Charges", false},
        {nullptr, 2005, "Payment History", true},
        {nullptr, 2006, "Customer Credits History", false},
        {nullptr, 2007, "Refund History", false},
    };
    AdminPanelFrame frame;
    std::vector<std::string> seen;
    for (const Case& c : cases) {
        // These steps run inside frame.Run, after the loop has ended, so the case is captured by
        // value; frame and seen outlive the run and are taken by reference.
        Step([this, &frame, c] {
            if (c.tile == nullptr) {
                CommonMenusManager().HandleCommand(&frame, c.command);
                return;
            }
            juxButton* tile = frame.Tile(c.tile);
            ASSERT_NE(tile, nullptr);
            P().Advance(600);
            ClickControl(P(), frame, *tile);
        });
        // A separate step, so that it finds the dialog the previous step opened. A case that
        // opened nothing adds "-", which keeps the later entries at their places in the
        // comparison.
        Step([this, &seen] {
            bool byInvoice = false;
            const std::string title = OpenedTitle(byInvoice);
            seen.push_back(title + (byInvoice ? " with By Invoice" : ""));
        });
    }
    // Queued last, after the steps of all seven cases, because closing the frame is what lets Run
    // return.
    Step([this, &frame] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // The login is set by a free function too and would otherwise stay on after this test.
    juxSetUserLoggedIn(0);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        expected.push_back(c.title + (c.byInvoice ? " with By Invoice" : ""));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountHistoryCommandsTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS,
                         SalesBackendName);

} // namespace
