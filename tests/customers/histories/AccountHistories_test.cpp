// The charges, credits and payments histories on every back-end over real tables: their layouts, the
// list views with the range's both ends included, one customer's rows, the customer-type totals with the
// 0.05 threshold, the invoice view, the cancelled picks, and the deletion of a listed charge or credit,
// which leaves the stored balance alone.
#include "customers/histories/Shared_AccountChargesHistory.h"
#include "customers/histories/Shared_CreditHistory.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "tests/customers/histories/AccountHistoriesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace {

// The factories return the base dialog, so one loop drives every history. Run is called here
// instead of Open: the calendars stay untouched and no view is asked for, which is the state where
// the grid must be empty and Delete disabled.
TEST_P(AccountHistoriesTest, EachOpensMaximisedWithItsButtonsAndAnEmptyGrid) {
    struct Case {
        std::function<std::unique_ptr<AccountHistoryDialog>()> make;
        const char* title;
        std::vector<std::string> buttons;
        bool hideInvoice;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, "Customer Charges",
         {"All Charges", "By Customer", "By Customer Type", "Delete Charge", "Close"}, false},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, "Customer Credits History",
         {"All Credits", "By Customer", "By Customer Type", "Delete Credit", "Close"}, false},
        {[] { return std::make_unique<Shared_PaymentHistory>(); }, "Payment History",
         {"All Payments", "By Customer", "By Customer Type", "By Invoice", "Delete Payment",
          "Change Date of Selected Payment", "Close"}, false},
        {[] {
             // The button is hidden before Run shows the dialog. The expected captions are those
             // of the plain payment history less "By Invoice", with the others in the same order.
             auto dialog = std::make_unique<Shared_PaymentHistory>();
             dialog->HideByInvoiceButton();
             return dialog;
         },
         "Payment History",
         {"All Payments", "By Customer", "By Customer Type", "Delete Payment", "Change Date of Selected Payment",
          "Close"}, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        Run(*dialog, [&] {
            Step([&] {
                EXPECT_EQ(juxString(m_scope->Info(dialog->GetHandle()).title).ToUtf8(), c.title);
                EXPECT_NE(dialog->IsMaximized(), 0);
                std::vector<std::string> captions;
                for (juxButton* button : ControlsOf<juxButton>(*dialog)) {
                    captions.push_back(button->GetText().ToUtf8());
                }
                // Whole vectors are compared, so a missing, extra or reordered button fails, not
                // just a changed caption.
                EXPECT_EQ(captions, c.buttons) << c.title;
                EXPECT_FALSE(DeleteEnabled(*dialog));
                EXPECT_EQ(dialog->GetGrid().GetRowCount(), 0);
                P().RequestClose(dialog->GetHandle());
            });
        });
    }
}

// The rows sit on and around January 2024 so that each exclusion has its own witness. Charges of
// the 1st and the 31st must be listed, the one of 1 February must not, and the payment of 31
// December falls one day before the start.
TEST_P(AccountHistoriesTest, ListsShowTheRangeWithBothEndsAndOneCustomersRows) {
    Charge(u"20240101", u"5001", u"10.00");
    Charge(u"20240131", u"5002", u"20.00");
    // Inside the range and of the picked customer, so only its inactive flag can keep it out of
    // the expected rows.
    Charge(u"20240115", u"5001", u"30.00", u"N");
    Charge(u"20240201", u"5001", u"40.00");
    // Credit stores employee number 0, and the expected rows show that number as "admin"; the
    // payment, stored with employee 3, shows "kim".
    Credit(u"20240110", u"5001", u"5.00");
    Credit(u"20240131", u"5002", u"6.00");
    Payment(u"20240105", u"5001", u"900", u"50.00", u"1.50");
    Payment(u"20231231", u"5001", u"901", u"9.00", u"0.00");
    // Built with the same date formatter as the shown rows, so the expectations don't depend on
    // how a date is displayed.
    const std::string range = Range(u"20240101", u"20240131");
    struct Case {
        std::function<std::unique_ptr<AccountHistoryDialog>()> make;
        bool byCustomer;
        std::string start;
        std::string title;
        std::vector<std::string> rows;
    };
    // The third case starts on 1 February and ends on 31 January. A reversed range is neither
    // swapped nor refused: the title shows it as entered and the list is empty.
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, false, "20240101",
         "Charges entered between " + range,
         {FormatStoredDate(u"20240101").ToUtf8() + "|Ann Lee|Wash|10.00",
          FormatStoredDate(u"20240131").ToUtf8() + "|Bob Ray|Wash|20.00"}},
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, true, "20240101",
         "Charges entered for customer# 5001 from " + range,
         {FormatStoredDate(u"20240101").ToUtf8() + "|Ann Lee|Wash|10.00"}},
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, false, "20240201",
         "Charges entered between " + Range(u"20240201", u"20240131"), {}},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, false, "20240101",
         "Credits issued between " + range,
         {FormatStoredDate(u"20240110").ToUtf8() + "|Ann Lee|5.00|Overcharged|admin|CASH",
          FormatStoredDate(u"20240131").ToUtf8() + "|Bob Ray|6.00|Overcharged|admin|CASH"}},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, true, "20240101",
         "Credits issued to customer# 5001 from " + range,
         {FormatStoredDate(u"20240110").ToUtf8() + "|Ann Lee|5.00|Overcharged|admin|CASH"}},
        {[] { return std::make_unique<Shared_PaymentHistory>(); }, true, "20240101",
         "Payments received from customer# [5001] between " + range,
         {FormatStoredDate(u"20240105").ToUtf8() + "|Ann Lee|900|50.00|1.50|CASH|kim"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        Open(*dialog, c.start, "20240131", [&] {
            Step([&] {
                if (c.byCustomer) {
                    dialog->ShowByCustomer();
                } else {
                    dialog->ShowAll();
                }
            });
            // ShowByCustomer asks for the customer in a dialog of its own, so the answer has to be
            // scripted between the step that makes the call and the one that reads the grid.
            if (c.byCustomer) {
                AnswerCustomerPick(u"5001");
            }
            Step([&] {
                EXPECT_EQ(dialog->GetGrid().GetTitle().ToUtf8(), c.title);
                EXPECT_EQ(Shown(dialog->GetGrid()), c.rows) << c.title;
                // Holds for the reversed range too: Delete goes with the view being a list, not
                // with the number of rows in it.
                EXPECT_TRUE(DeleteEnabled(*dialog));
            });
        });
    }
}

// Five customers share the type "Fleet" and have one charge each, but only 5001 and 5002 may
// appear in the totals. The others fail for different reasons: a negative total, an inactive
// customer, and a total just under the threshold.
TEST_P(AccountHistoriesTest, TypeTotalsFromFiveCentsAndCancelledPicksChangeNothing) {
    AddCustomer(u"5003", u"Cy", u"Neg", u"0.00", u"0.00", {{u"customertype", u"Fleet"}});
    AddCustomer(u"5004", u"Di", u"Old", u"0.00", u"0.00", {{u"customertype", u"Fleet"}, {u"isActive", u"N"}});
    AddCustomer(u"5005", u"Ed", u"Few", u"0.00", u"0.00", {{u"customertype", u"Fleet"}});
    Charge(u"20240110", u"5001", u"12.5");
    Charge(u"20240110", u"5002", u"0.05");
    Charge(u"20240110", u"5003", u"-3.00");
    Charge(u"20240110", u"5004", u"80.00");
    // Rounded to cents this would be 0.05 and would pass like the charge of 5002; its absence from
    // the summary shows that the total isn't rounded up before it is compared.
    Charge(u"20240110", u"5005", u"0.049");
    Shared_AccountChargesHistory charges;
    Open(charges, "20240101", "20240131", [&] {
        // Fills the grid first, so that the cancelled picks have a title, rows and a Delete state
        // to preserve.
        Step([&] { charges.ShowAllCharges(); });
        Step([&] { charges.ShowChargesByCustomerType(); });
        AnswerTypePick(false);
        Step([&] {
            EXPECT_EQ(charges.GetGrid().GetTitle().ToUtf8(), "Charges entered between " + Range(u"20240101", u"20240131"));
            // All five charges are listed, including the negative one and that of inactive
            // customer 5004: the conditions on total and customer belong to the summary alone.
            EXPECT_EQ(charges.GetGrid().GetRowCount(), 5);
            EXPECT_TRUE(DeleteEnabled(charges));
            charges.ShowChargesByCustomer();
        });
        AnswerCustomerPick(u"");
        Step([&] {
            EXPECT_EQ(charges.GetGrid().GetRowCount(), 5) << "a cancelled customer pick keeps the rows";
            charges.ShowChargesByCustomerType();
        });
        AnswerTypePick(true);
        Step([&] {
            EXPECT_EQ(charges.GetGrid().GetTitle().ToUtf8(),
                      "Customer Type: [Fleet] between " + Range(u"20240101", u"20240131"));
            // The stored 12.5 is shown as 12.50, and 0.05 itself is included.
            EXPECT_EQ(Shown(charges.GetGrid()), (std::vector<std::string>{"Ann Lee|12.50", "Bob Ray|0.05"}));
            EXPECT_FALSE(DeleteEnabled(charges));
            // The method is called directly with a Yes prepared, so the disabled button can't be
            // what protects the rows; the method itself has to refuse a summary.
            AnswerQuestions(kAnswerYes);
            charges.DeleteSelectedCharge();
            EXPECT_EQ(charges.GetGrid().GetRowCount(), 2) << "nothing is deleted from a summary";
        });
    });
    EXPECT_EQ(Rows(u"customer_other_charges", {u"amount"}).size(), 5u);

    // The payment summary's second column: the fees of the same payments.
    Payment(u"20240105", u"5001", u"900", u"50.00", u"1.50");
    // An empty fee counts as nothing and doesn't drop the payment: the amounts give 50.00 + 20.00
    // = 70.00 while the fees stay 1.50.
    Payment(u"20240106", u"5001", u"901", u"20.00", u"");
    Shared_PaymentHistory payments;
    Open(payments, "20240101", "20240131", [&] {
        Step([&] { payments.ShowPaymentsByCustomerType(); });
        AnswerTypePick(true);
        Step([&] { EXPECT_EQ(Shown(payments.GetGrid()), (std::vector<std::string>{"Ann Lee|70.00|1.50"})); });
    });
}

// Each history holds exactly one row, and the loop deletes the charge first, then the credit. No
// is answered before Yes so that the same row proves both the refusal and the deletion.
TEST_P(AccountHistoriesTest, DeletingAListedChargeOrCreditLeavesTheTableAtOnceAndTheBalanceAsItWas) {
    Charge(u"20240110", u"5001", u"25.00");
    Credit(u"20240110", u"5001", u"10.00");
    struct Case {
        std::function<std::unique_ptr<AccountHistoryDialog>()> make;
        const char16_t* table;
        const char* question;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<Shared_AccountChargesHistory>(); }, u"customer_other_charges",
         "Confirm...: Delete selected charge?"},
        {[] { return std::make_unique<Shared_CreditHistory>(); }, u"credits", "Confirm...: Delete selected credit?"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AccountHistoryDialog> dialog = c.make();
        Open(*dialog, "20240101", "20240131", [&] {
            Step([&] {
                dialog->ShowAll();
                // The deletion acts on the current row, so one is chosen before the question is
                // raised.
                dialog->GetGrid().SetCurrentRow(0);
                AnswerQuestions(kAnswerNo);
                dialog->DeleteSelected();
                EXPECT_EQ(dialog->GetGrid().GetRowCount(), 1);
                EXPECT_EQ(Rows(c.table, {u"amount"}).size(), 1u);
                AnswerQuestions(kAnswerYes);
                dialog->DeleteSelected();
                // Checked in the same step as the deletion: the grid must have dropped the row by
                // the time DeleteSelected returns, without the view being asked for again.
                EXPECT_EQ(dialog->GetGrid().GetRowCount(), 0);
                EXPECT_TRUE(Rows(c.table, {u"amount"}).empty());
            });
        });
        const std::vector<std::string> boxes = BoxLines();
        EXPECT_GE(boxes.size(), 1u);
        // A failed EXPECT doesn't end the test, and back() on an empty vector is undefined, hence
        // the guard.
        if (!boxes.empty()) {
            EXPECT_EQ(boxes.back(), c.question);
        }
        // The rows were inserted straight into their tables, so the balance never took them in. A
        // deletion that adjusted it would move the 100.00 by 25.00 or by 10.00.
        EXPECT_EQ(Stored(u"5001", {u"customerbalance"}), "100.00");
    }
}

TEST_P(AccountHistoriesTest, ByInvoiceListsItsPaymentsOfAnyDateWithTheHeadersState) {
    // The lower-case "n" is deliberate test data: it has to read as VOIDED just as a capital
    // would.
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"900"}, {u"isActive", u"n"}});
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"901"}, {u"isActive", u"Y"}});
    // Dated 2020 while the calendars are set to January 2024, so this payment is found only if the
    // invoice view ignores the range.
    Payment(u"20200105", u"5001", u"900", u"50.00", u"1.50");
    Payment(u"20240105", u"5002", u"901", u"7.00", u"0.00");
    Shared_PaymentHistory payments;
    Open(payments, "20240101", "20240131", [&] {
        // The order matters: 999 has no header, so its expected title and count are those that 901
        // left behind. Run first, it would have no earlier invoice view to keep.
        for (const auto& [number, title, count] :
             {std::tuple{u"900", "Payments received on invoice# 900 - Invoice Status: VOIDED", 1},
              std::tuple{u"901", "Payments received on invoice# 901 - Invoice Status: ACTIVE", 1},
              std::tuple{u"999", "Payments received on invoice# 901 - Invoice Status: ACTIVE", 1}}) {
            Step([&payments] { payments.ShowPaymentsByInvoice(); });
            ScriptGetValueAnswer(P(), {juxString(number)}, DialogExit::Ok);
            // The title and count are captured by value, so the step doesn't rely on loop
            // variables that end with their iteration.
            Step([&payments, title, count] {
                EXPECT_EQ(payments.GetGrid().GetTitle().ToUtf8(), title);
                EXPECT_EQ(payments.GetGrid().GetRowCount(), count);
            });
        }
        Step([&payments] { payments.ShowPaymentsByInvoice(); });
        // The answer carries 900 although it is cancelled; if the number were used all the same,
        // the title would change to the voided invoice.
        ScriptGetValueAnswer(P(), {juxString(u"900")}, DialogExit::Cancel);
        Step([&payments] {
            EXPECT_EQ(payments.GetGrid().GetTitle().ToUtf8(), "Payments received on invoice# 901 - Invoice Status: ACTIVE");
        });
    });
    // Exactly one box in the whole run, from 999: neither the voided invoice nor the cancelled
    // prompt may raise a message.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Invoice not found: No record of the specified invoice#"}));
}

// Without this line the TEST_P bodies above would have no parameters to run with; each is run once
// for every back-end in the list, and SalesBackendName supplies the name suffix.
INSTANTIATE_TEST_SUITE_P(Backends, AccountHistoriesTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace
