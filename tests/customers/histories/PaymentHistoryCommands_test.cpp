// The payment history's own commands on every back-end over real payments: deleting a payment behind the
// general setup's flag and the user's rights (the payment taken back with the customer's balance), and
// moving a payment to the date picked on the calendar.
#include "core/GeneralSetupInfo.h"
#include "core/UserRights.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "db/juxApplicationDatabase.h"
#include "schema/SetupSecurityTables.h"
#include "tests/customers/histories/AccountHistoriesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Holds two payments, 801 of customer 55 and 802 of customer 5001, and helpers that set what a
// deletion depends on: the stored setup flag and the user's rights. The tests act on 801 and use
// 802 to show that other payments stay as they are.
class PaymentHistoryCommandsTest : public AccountHistoriesTest {
  protected:
    void SetUp() override {
        AccountHistoriesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Of the setup tables just generalsetup is created here, as StoreDeletionFlag writes its
        // row there. Wrapping the name in juxString compares the text, not the pointers.
        for (const juxSchemaTable& table : SetupSecurityTables()) {
            if (juxString(table.name) == u"generalsetup") {
                CreateSchemaTable(*m_db, table);
            }
        }
        // Customer 55 starts with a balance of 40.00, the figure the deletion's arithmetic is
        // checked against. The two invoices are the ones the payments name.
        AddCustomer(u"55", u"Cal", u"Ng", u"40.00", u"0.00", {{u"customertype", u"Fleet"}});
        AddRow(u"invoice_header", {{u"identityinvoiceno", u"900"}, {u"identitycustomerno", u"55"},
                                   {u"isActive", u"Y"}});
        AddRow(u"invoice_header", {{u"identityinvoiceno", u"901"}, {u"identitycustomerno", u"5001"},
                                   {u"isActive", u"Y"}});
        Payment(u"20240302", u"55", u"900", u"25.00", u"0.00", u"801");
        Payment(u"20240303", u"5001", u"901", u"10.00", u"0.00", u"802");
    }

    // The general setup's row as the setup screen stores it, read back as the program reads it.
    void StoreDeletionFlag(const juxString& flag) {
        // The table is emptied first so that repeated calls leave a single row to be read. The
        // flag reaches the application through that row, not directly, so storing and reading are
        // both exercised.
        ClearTable(u"generalsetup");
        AddRow(u"generalsetup", {{u"allowpaymentdeletion", flag}, {u"isActive", u"Y"}});
        GeneralSetupInfo setup;
        ASSERT_EQ(ReadGeneralSetupRow(*m_db, setup), 1);
        g_theApp().ApplyGeneralSetup(setup);
    }
    // With the right to open the customer setup, which picks the customer.
    static void Rights(bool administrator, bool deletePayments) {
        UserRights rights;
        rights.SetupCustomers = 1;
        rights.IsAdministrator = administrator ? 1 : 0;
        rights.DeletePayments = deletePayments ? 1 : 0;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    std::vector<std::string> StoredPayments() {
        return Rows(u"payments", {u"identitypaymentno", u"sdate", u"CreatedDate", u"amount", u"identityinvoiceno",
                                  u"identitycustomerno"});
    }
    // Picks the row by payment number, so the tests do not depend on the order in which a back-end
    // lists the payments.
    static void SelectPayment(Shared_PaymentHistory& history, const juxString& number) {
        MakeCurrent(history.GetGrid(), u"identitypaymentno", number);
    }
    // Fields in the order StoredPayments reads them: number, both dates, amount, invoice,
    // customer. The second entry alone is what must remain once 801 is deleted.
    const std::vector<std::string> kBoth = {"801|20240302|20240302|25.00|900|55",
                                            "802|20240303|20240303|10.00|901|5001"};
};

// Four cases separate the conditions: flag N refuses even an administrator who has the right; with
// flag Y the right alone is enough, neither of the two is refused, and an administrator without
// the right gets past the permission check and stops at the missing selection.
TEST_P(PaymentHistoryCommandsTest, DeletesOnlyWhereTheSetupAndTheRightsAllowIt) {
    const std::string refused = "Permission denied: You do not have permissions to delete payments.";
    struct Case {
        const char16_t* flag;
        bool administrator;
        bool deletePayments;
        bool perType;
        std::vector<std::string> boxes;
        bool deleted;
    };
    const std::vector<Case> cases = {
        {u"N", true, true, false, {refused}, false},
        {u"Y", false, true, false,
         {"Confirm deletion: Are you sure you want to delete the selected payment?"}, true},
        {u"Y", false, false, false, {refused}, false},
        {u"Y", true, false, true, {"Nothing selected: Select the payment you wish to delete."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.flag).ToUtf8() + (c.administrator ? " administrator" : "") +
                     (c.deletePayments ? " DeletePayments" : "") + (c.perType ? " per type" : ""));
        // Payments and customers are rebuilt for each case because the second one deletes 801 and
        // changes a balance; without this the third would find customer 55 at 65.00 instead of
        // 40.00.
        ClearTable(u"payments");
        Payment(u"20240302", u"55", u"900", u"25.00", u"0.00", u"801");
        Payment(u"20240303", u"5001", u"901", u"10.00", u"0.00", u"802");
        ClearTable(u"customers");
        AddCustomer(u"55", u"Cal", u"Ng", u"40.00", u"0.00", {{u"customertype", u"Fleet"}});
        AddCustomer(u"5001", u"Ann", u"Lee", u"100.00", u"0.00", {{u"customertype", u"Fleet"}});
        StoreDeletionFlag(c.flag);
        Rights(c.administrator, c.deletePayments);
        m_scope->boxes.clear();
        // Yes is prepared in all cases, so a payment that survives was kept by a check and not by
        // the answer.
        AnswerQuestions(kAnswerYes);
        Shared_PaymentHistory history;
        bool enabledAfter = true;
        std::string titleAfter;
        std::vector<std::string> shownAfter;
        Open(history, "20240301", "20240305", [&] {
            if (c.perType) {
                Click(u"By Customer Type");
                AnswerTypePick(true);
            } else {
                // Customer 55 has one payment in the range, so the listing must hold 801 alone;
                // the step confirms that before anything is deleted.
                Click(u"By Customer");
                AnswerCustomerPick(u"55");
                Step([&] { ASSERT_EQ(history.GetGrid().GetRowCount(), 1); });
            }
            // The button is enabled by hand so that the click reaches the command and its own
            // checks, even after a listing that leaves it disabled.
            Step([&] { history.GetButton(AccountHistoryButton::Delete)->SetEnabled(1); });
            Click(u"Delete Payment");
            // Noted while the dialog is open and compared after it has closed, when the grid can
            // no longer be asked.
            Step([&] {
                enabledAfter = history.GetButton(AccountHistoryButton::Delete)->IsEnabled() != 0;
                titleAfter = history.GetGrid().GetTitle().ToUtf8();
                shownAfter = Shown(history.GetGrid());
            });
            // Both refused cases come here, flag N included. The button is enabled again although
            // the deletion would still be refused, so the permission is decided on the click and
            // not by the listing.
            if (!c.deleted && !c.perType) {
                // Refused: disabled until the next listing that allows deleting.
                Click(u"All Payments");
                Step([&] { EXPECT_TRUE(DeleteEnabled(history)); });
            }
        });
        EXPECT_EQ(BoxLines(), c.boxes);
        if (c.deleted) {
            EXPECT_EQ(StoredPayments(), (std::vector<std::string>{kBoth[1]}));
            // Taking back the payment of 25.00 raises what customer 55 owes from 40.00 to 65.00,
            // while customer 5001 keeps 100.00.
            EXPECT_EQ(Stored(u"55", {u"customerbalance"}), "65.00");
            EXPECT_EQ(Stored(u"5001", {u"customerbalance"}), "100.00");
            // After the deletion the grid has gone from customer 55's payments to all payments of
            // the range, which is why the payment of Ann Lee appears.
            EXPECT_EQ(titleAfter, "Payments received between " + Range(u"20240301", u"20240305"));
            EXPECT_EQ(shownAfter, (std::vector<std::string>{FormatStoredDate(u"20240303").ToUtf8() +
                                                            "|Ann Lee|901|10.00|0.00|CASH|kim"}));
        } else {
            EXPECT_EQ(StoredPayments(), kBoth);
            EXPECT_EQ(Stored(u"55", {u"customerbalance"}), "40.00");
            // True is expected in the per-type case: "Nothing selected" leaves the button as the
            // test set it, whereas a refusal switches it off.
            EXPECT_EQ(enabledAfter, c.perType) << "a refused deletion disables the button";
        }
    }
}

// The flag and the administrator's standing allow the deletion, so the answer No is what keeps
// both the row and the balance.
TEST_P(PaymentHistoryCommandsTest, ANoToTheQuestionKeepsThePayment) {
    StoreDeletionFlag(u"Y");
    Rights(true, false);
    AnswerQuestions(kAnswerNo);
    Shared_PaymentHistory history;
    Open(history, "20240301", "20240305", [&] {
        Click(u"All Payments");
        Step([&] { SelectPayment(history, u"801"); });
        Click(u"Delete Payment");
        Step([&] { EXPECT_EQ(history.GetGrid().GetRowCount(), 2); });
    });
    EXPECT_EQ(StoredPayments(), kBoth);
    EXPECT_EQ(Stored(u"55", {u"customerbalance"}), "40.00");
}

TEST_P(PaymentHistoryCommandsTest, ChangesTheDateOfTheCurrentPaymentAndNothingElse) {
    // Balances and whole invoice rows are read beforehand, so that a change of date that spilled
    // over into either would be noticed.
    const std::vector<std::string> customersBefore = Rows(u"customers", {u"identitycustomerno", u"customerbalance"});
    const std::vector<std::string> invoicesBefore = ReadWholeTable(*m_db, u"invoice_header");
    // Neither the administrator's standing nor the right to delete is given: moving a payment's
    // date asks for neither.
    Rights(false, false);
    Shared_PaymentHistory history;
    Open(history, "20240301", "20240305", [&] {
        // Nothing current in the per-type listing.
        Click(u"By Customer Type");
        // The first "Nothing selected" box comes from this listing, whose rows are not single
        // payments.
        AnswerTypePick(true);
        Click(u"Change Date of Selected Payment");
        Click(u"All Payments");
        Step([&] { SelectPayment(history, u"801"); });
        // The calendar cancelled.
        Click(u"Change Date of Selected Payment");
        // The click opens the calendar, and this further step finds it open. Cancelling must leave
        // both dates of 801 as stored.
        Step([&] {
            juxCalendarDialog* calendar = FindOpenDialog<juxCalendarDialog>(P());
            ASSERT_NE(calendar, nullptr);
            EXPECT_EQ(juxString(m_scope->Info(calendar->GetHandle()).title).ToUtf8(), "Calendar");
            LeaveDialog(P(), *calendar, DialogExit::Cancel);
        });
        Step([&] { EXPECT_EQ(StoredPayments(), kBoth); });
        // The 4th picked.
        Click(u"Change Date of Selected Payment");
        // Payment 801 is still current after the cancelled calendar, so it is not selected again.
        Step([&] {
            juxCalendarDialog* calendar = FindOpenDialog<juxCalendarDialog>(P());
            ASSERT_NE(calendar, nullptr);
            PickCalendarDate(P(), *calendar, calendar->GetCalendar(), 2024, 3, 4);
            // OK is queued behind the pick, so the calendar has taken the new day before it
            // closes. The pointer is captured by value because the local variable is gone by then.
            P().Then([this, calendar] { LeaveDialog(P(), *calendar, DialogExit::Ok); });
        });
        Step([&] {
            // The date is kept in two columns, sdate and CreatedDate, and both must move to
            // 20240304; amount, invoice and customer stay, as does payment 802.
            EXPECT_EQ(StoredPayments(), (std::vector<std::string>{"801|20240304|20240304|25.00|900|55", kBoth[1]}));
            // Text of another length is refused before anything is written.
            SelectPayment(history, u"802");
            // Seven and nine characters, one to either side of the eight in a stored date such as
            // 20240304.
            history.SetSelectedPaymentDate(u"2024031");
            history.SetSelectedPaymentDate(u"202403011");
        });
    });
    // Compared again after closing, to show that neither wrong text nor the closing changed
    // payment 802.
    EXPECT_EQ(StoredPayments(), (std::vector<std::string>{"801|20240304|20240304|25.00|900|55", kBoth[1]}));
    EXPECT_EQ(Rows(u"customers", {u"identitycustomerno", u"customerbalance"}), customersBefore);
    EXPECT_EQ(ReadWholeTable(*m_db, u"invoice_header"), invoicesBefore);
    // One box from the per-type listing and one for each wrong length; the cancelled and the
    // completed calendar add none.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Nothing selected: Select the payment you wish to update.",
                                                    ": You entered an invalid date",
                                                    ": You entered an invalid date"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PaymentHistoryCommandsTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS,
                         SalesBackendName);

} // namespace
