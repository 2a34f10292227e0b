// The payment dialog over the stored payments: a whole invoice paid and a card payment deleted again as a
// new cashier would, postings that fail (no row, no reload, no change owed), who gets the delete buttons,
// and the reference of the selected payment (a card's only masked).
#include "tests/sales/payments/dialogs/PaymentDialogFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

using PaymentDialogRecordsTest = PaymentDialogTest;

// A click on the delete button of the grid's row, as the grid's last paint laid them out.
void ClickDeleteButton(platform::HeadlessPlatform& p, Shared_PaymentDialog& dialog, size_t row) {
    juxTable& grid = dialog.GetGrid();
    // The grid has row rectangles only after a paint, so call this from a step of an open dialog.
    // If the row is missing, the assertion leaves this helper alone: nothing is clicked and the
    // test goes on.
    ASSERT_LT(row, grid.GetRowRects().size());
    const juxRect x = grid.GetDeleteColumnRect();
    const juxRect line = grid.GetRowRects()[row];
    ClickAt(p, dialog, juxRect(x.x + 2, line.y, x.width - 4, line.height));
}

TEST_P(PaymentDialogRecordsTest, ANewCashierPaysAnInvoiceInThreeTendersAndTakesTheCardBack) {
    SetSetup(1, 1, u"3");
    // An administrator without the deletion right; being administrator is enough to get the delete
    // buttons.
    LogIn(1, 0);
    StartDialogCase();
    AddMerchantAccount();
    AddCertificate(u"7", u"50.00");
    // 15.50 of certificate 7 is already spent, leaving 34.50 of its 50.00 for the 30 below. The
    // rows belong to invoice 900, so they stay out of the totals of invoice 1001.
    AddPayment(u"1", u"GCERT", u"7", u"10.00", u"900");
    AddPayment(u"2", u"GCERT", u"7", u"5.50", u"900");
    Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
    std::string afterThree;
    Run(dialog, [&] {
        Click(dialog, u"GIFT CARD");
        FillEntry<Shared_PaymentGiftCard>(u"30", u"7");
        Click(dialog, u"CREDIT CARD");
        FillCard(u"50", kApprovedCard);
        // After 30 and 50 the balance is 20.00, so this 50 records a cash row of 20.00 and owes
        // 30.00 of change.
        Click(dialog, u"$ 50");
        Step([&] { afterThree = Totals(dialog); });
        // Rows count from 0 in the order posted: gift card, card, cash. Row 1 is the card.
        Step([&] { ClickDeleteButton(P(), dialog, 1); });
        Click(dialog, u"Done");
    });
    EXPECT_EQ(afterThree, "100.00|100.00|0.00|30.00");
    EXPECT_THAT(BoxLines(), ElementsAre(HasSubstr("An additional credit card fee of 3%"),
                                        "Confirm Payment...: Post a $ 50.00 ?",
                                        "Confirm Deletion: Delete selected payment?"));
    const std::vector<std::string> sent = SentSummary({"x_amount"});
    ASSERT_EQ(sent.size(), 2u);
    // The gateway is charged 50.00 plus 3%, which is 51.50, while the totals count the payment as
    // 50.00.
    EXPECT_EQ(sent[0], "AUTH_CAPTURE x_amount=51.50");
    EXPECT_THAT(sent[1], StartsWith("VOID"));
    EXPECT_THAT(GridPayments(dialog), ElementsAre("GCERT|30.00", "CASH|20.00"));
    // Without the card 30.00 and 20.00 remain, so 50.00 is owed again. The change stays at 30.00
    // on the label and on the invoice header, because deleting a payment does not work it out
    // anew.
    EXPECT_EQ(Totals(dialog), "100.00|50.00|50.00|30.00");
    EXPECT_EQ(PaymentTotal(), "50.00");
    EXPECT_EQ(LastChange(), "30.00");
    EXPECT_EQ(Balance(), "50.00");
    EXPECT_EQ(dialog.GetResult(), 0);
}

TEST_P(PaymentDialogRecordsTest, APostingThatFailsRecordsNoRowAndOwesNoChange) {
    StartDialogCase();
    AddMerchantAccount();
    AddPayment(u"1", u"CASH", u"", u"62.50");
    {
        Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
        Run(dialog, [&] {
            Click(dialog, u"CREDIT CARD");
            FillCard(u"37.50", u"4000000000000002");
        });
        EXPECT_THAT(BoxLines(), ElementsAre(HasSubstr("This transaction has been declined.")));
        EXPECT_EQ(Totals(dialog), "100.00|62.50|37.50|0.00");
        EXPECT_THAT(GridPayments(dialog), ElementsAre("CASH|62.50"));
    }
    // Cash whose row cannot be written: the posting says so; the change of the 50 stays unshown and
    // unstored.
    m_scope->boxes.clear();
    // From here to Allow() an insert into payments fails. A failed assertion inside a helper does
    // not end the test, hence the check on the next line.
    Refuse(u"payments", u"BEFORE INSERT ON payments");
    ASSERT_FALSE(HasFatalFailure());
    Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
    Run(dialog, [&] { Click(dialog, u"$ 50"); });
    Allow();
    const std::vector<std::string> boxes = BoxLines();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Confirm Payment...: Post a $ 50.00 ?");
    EXPECT_THAT(boxes[1], StartsWith("Database Error: The payment could not be recorded"));
    // Had the 50 been posted against the 37.50 owed, the change would be 12.50. Both the label and
    // the header must show none.
    EXPECT_EQ(Totals(dialog), "100.00|62.50|37.50|0.00");
    EXPECT_EQ(LastChange(), "");
    EXPECT_THAT(InvoicePayments(), ElementsAre("CASH|62.50||20240301"));
}

struct DeleteButtonsCase {
    const char* name;
    int allowDeletion;
    bool loggedIn;
    int administrator;
    int deletePayments;
    bool shown;
};

TEST_P(PaymentDialogRecordsTest, DeleteButtonsNeedTheSetupAndARightAndDeleteOnlyWhatTheGatewayLetsGo) {
    // The column needs the setup, a logged-in user and one of the two rights. Each hidden case
    // lacks one of the three, and each shown case has a single right.
    const DeleteButtonsCase cases[] = {
        {"SetupOff", 0, true, 1, 1, false},        {"NoRight", 1, true, 0, 0, false},
        {"Administrator", 1, true, 1, 0, true},    {"DeletePayments", 1, true, 0, 1, true},
        {"NobodyLoggedIn", 1, false, 1, 1, false},
    };
    for (const DeleteButtonsCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetSetup(c.allowDeletion, 0, u"");
        // The case before may have logged in, so the flag is cleared first. NobodyLoggedIn then
        // skips LogIn and is decided by this flag.
        juxSetUserLoggedIn(0);
        if (c.loggedIn) {
            LogIn(c.administrator, c.deletePayments);
        }
        StartDialogCase();
        AddPayment(u"1", u"CASH", u"", u"10.00");
        Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
        bool shown = false;
        // Without delete buttons the column has no width; it is measured while the dialog is open.
        Run(dialog, [&] { Step([&] { shown = dialog.GetGrid().GetDeleteColumnRect().width > 0; }); });
        EXPECT_EQ(shown, c.shown);
    }

    // No keeps the row; a void the gateway refuses, and its credit too, keeps it.
    SetSetup(1, 0, u"");
    LogIn(0, 1);
    StartDialogCase();
    AddMerchantAccount();
    // The payment is really posted, not added as a row, so that the gateway has a transaction to
    // refuse to void. The boxes of this posting are dropped below.
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"10.00", u"CR", u"4000000000000143"));
    m_scope->boxes.clear();
    m_scope->SetQuestionAnswer(kAnswerNo);
    Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
    std::vector<std::string> afterNo;
    Run(dialog, [&] {
        Step([&] { ClickDeleteButton(P(), dialog, 0); });
        Step([&] {
            // Read before the second click, so this shows what the No alone did.
            afterNo = GridPayments(dialog);
            m_scope->SetQuestionAnswer(kAnswerYes);
            ClickDeleteButton(P(), dialog, 0);
        });
    });
    EXPECT_THAT(afterNo, ElementsAre("CR|10.00"));
    EXPECT_THAT(GridPayments(dialog), ElementsAre("CR|10.00"));
    const std::vector<std::string> boxes = BoxLines();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "Confirm Deletion: Delete selected payment?");
    EXPECT_EQ(boxes[1], "Confirm Deletion: Delete selected payment?");
    EXPECT_THAT(boxes[2], HasSubstr("The payment was not deleted."));
    EXPECT_EQ(Totals(dialog), "100.00|10.00|90.00|0.00");
}

// A null type means no payment is stored. An empty reference is stored empty, not as cipher text.
struct ReferenceCase {
    const char* name;
    const char16_t* type;
    const char16_t* reference;
    std::string box;
};

TEST_P(PaymentDialogRecordsTest, TheSelectedPaymentsReferenceIsShownAndACardsOnlyMasked) {
    const ReferenceCase cases[] = {
        {"NoPayment", nullptr, nullptr,
         "Nothing selected: Please select the payment whose reference# you wish to view"},
        {"Cash", u"CASH", u"", ": Selected payment does not have a reference#"},
        {"Card", u"CR", u"4111111111111111", "Reference Number:: XXXXXXXXXXXX1111"},
        {"Check", u"CHK", u"1234", "Reference Number:: 1234"},
        {"GiftCertificate", u"GCERT", u"7", "Reference Number:: 7"},
    };
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartDialogCase();
        if (c.type != nullptr) {
            AddPayment(u"1", c.type, c.reference, u"10.00");
        }
        Shared_PaymentDialog dialog(kWorkedSaleCustomer, kPostingInvoice, 100.0);
        juxString shownInGrid;
        Run(dialog, [&] {
            // No row is clicked first, yet the stored payment's reference is reported: the dialog
            // opens with its only row selected.
            Click(dialog, u"Show Reference# of Selected Payment");
            Step([&] { dialog.GetGrid().GetCellValue(0, u"paymentno", shownInGrid); });
        });
        EXPECT_THAT(BoxLines(), ElementsAre(c.box));
        // The grid holds the stored cipher text, never the number.
        if (c.reference != nullptr && c.reference[0] != 0) {
            EXPECT_EQ(shownInGrid.ToUtf8(), Rows(u"payments", {u"paymentno"}).front());
            EXPECT_EQ(shownInGrid.ToUtf8().find("1111"), std::string::npos);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PaymentDialogRecordsTest, JUX_PAYMENT_ENTRY_BACKENDS, SalesBackendName);

} // namespace
