// Deleting payments as the gateway, the stored rows and the cashier see them: a card charge that this
// program made is voided, a void the gateway refuses is followed by a credit of what was charged, and a
// charge that may still stand keeps its row; what the payment moved moves back.
#include "sales/payments/PaymentPosting.h"

#include "tests/sales/payments/PaymentPostingFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using DeleteTest = PaymentPostingTest;

// One row of the delete table: how the payment is saved, what happens before the delete, and what
// the delete must return, send and show. The rows are initialized by position, so a new field must
// go in at the same place in each of them.
struct DeleteCase {
    const char* name;
    const char16_t* card;
    const char16_t* fee;
    // Between the save and the delete.
    std::function<void()> before;
    // Rows that expect no question pass kAnswerOther; the two that do expect one pass yes and no
    // for the same card.
    int questionAnswer;
    bool deleted;
    // The delete's requests as "TYPE field=value ..." ("ID" for the charge's id).
    std::vector<std::string> sent;
    // The complete list in order, each as "title: text"; an empty list demands that no box was
    // shown.
    std::vector<std::string> boxes;
};

TEST_P(DeleteTest, ACardPaymentGoesOnlyWhenItsChargeNoLongerStands) {
    const std::string refused =
        "Card not voided: The card gateway did not void or refund this charge: The referenced "
        "transaction does not meet the criteria for issuing a credit.\nThe payment was not "
        "deleted.";
    const std::string noAnswer =
        "Card not voided: No answer from the card gateway: the payment was not deleted.";
    const std::string question = "Card not voided: This card payment cannot be voided here. Refund it at the "
                                 "gateway, then delete it. Delete it now?";
    // The loop calls the step of each case without testing it, and calling an empty std::function
    // throws, so cases without a step need this one.
    const auto nothing = [] {};
    // The last four digits of the card select the fake gateway's answer. The credit must equal
    // what was charged: 100.00 plus a fee of 3.00 gives 103.00, but a fee of 0.01 is not charged,
    // so that credit is 100.00.
    const DeleteCase cases[] = {
        {"AnApprovedVoidDeletes",
         kApprovedCard,
         u"3.00",
         nothing,
         kAnswerOther,
         true,
         {"VOID x_trans_id=ID"},
         {}},
        {"ARefusedVoidIsCreditedWithAmountAndFee",
         u"4000000000000101",
         u"3.00",
         nothing,
         kAnswerOther,
         true,
         {"VOID x_trans_id=ID",
          "CREDIT x_card_num=4000000000000101 x_exp_date=1229 x_amount=103.00 x_trans_id=ID"},
         {}},
        {"ACreditCarriesNoFeeOfOneCent",
         u"4000000000000101",
         u"0.01",
         nothing,
         kAnswerOther,
         true,
         {"VOID x_trans_id=ID",
          "CREDIT x_card_num=4000000000000101 x_exp_date=1229 x_amount=100.00 x_trans_id=ID"},
         {}},
        {"VoidAndCreditRefusedKeepTheRow",
         u"4000000000000143",
         u"3.00",
         nothing,
         kAnswerOther,
         false,
         {"VOID x_trans_id=ID",
          "CREDIT x_card_num=4000000000000143 x_exp_date=1229 x_amount=103.00 x_trans_id=ID"},
         {refused}},
        {"WithoutAMerchantAccountTheRowStays",
         kApprovedCard,
         u"3.00",
         [this] { DeactivateMerchantAccounts(); },
         kAnswerOther,
         false,
         {},
         {"Card not voided: No merchant account is set up to void this charge: the payment was not "
          "deleted."}},
        {"ARowNeverChargedHereGoesWithoutRequest",
         kApprovedCard,
         u"3.00",
         [this] { SetColumn(u"payments", u"", u"", u"paymentgateway", u""); },
         kAnswerOther,
         true,
         {},
         {}},
        {"NoTransactionIdAsksAndNoKeeps",
         u"4000000000000093",
         u"",
         nothing,
         kAnswerNo,
         false,
         {},
         {question}},
        {"NoTransactionIdAsksAndYesDeletes",
         u"4000000000000093",
         u"",
         nothing,
         kAnswerYes,
         true,
         {},
         {question}},
        {"TheReservedNumberGoesWithoutRequest",
         u"9999999999999999",
         u"",
         nothing,
         kAnswerOther,
         true,
         {},
         {}},
    };
    std::vector<DeleteCase> all(std::begin(cases), std::end(cases));
    // A void that stalls or is dropped may still have gone through.
    for (const char16_t* card : {u"4000000000000119", u"4000000000000127"}) {
        // A credit on top of a void that did go through would pay the money back twice, so one
        // VOID is the only request expected. The transport box comes first, then the one that says
        // the payment was kept.
        all.push_back({"AnUnansweredVoidKeepsTheRowAndSendsNoCredit",
                       card,
                       u"3.00",
                       nothing,
                       kAnswerOther,
                       false,
                       {"VOID x_trans_id=ID"},
                       {": HttpSendRequest Error", noAnswer}});
    }
    for (const DeleteCase& c : all) {
        SCOPED_TRACE(c.name);
        // StartCase empties the merchant account table, so the account has to be added after it.
        StartCase();
        AddMerchantAccount();
        ASSERT_TRUE(Save(kWorkedSaleCustomer, u"100.00", u"CR", c.card, c.fee));
        const std::string id = m_transaction.ToUtf8();
        const std::string number = LastPaymentNumber();
        // The step has to come after the save: without an active merchant account the card would
        // not have been charged at all.
        c.before();
        // Counting from here leaves the save's own charge out of Sent().
        m_requestsBefore = s_gateway->live.Count();
        // A fresh recorder drops the box that saving an approval without a transaction ID shows.
        // The answer is set on the new recorder, hence after this line.
        m_boxes.emplace();
        m_boxes->SetQuestionAnswer(c.questionAnswer);
        // Taken after the step, which may itself change the row, so that a kept payment is
        // compared with its state just before the delete.
        const std::vector<std::string> rowsBefore = Payments();

        EXPECT_EQ(DeletePayment(Utf8ToWide(number)), c.deleted);
        std::vector<std::string> expected;
        for (std::string line : c.sent) {
            // Puts the real id in place of the marker: with id 6001, "VOID x_trans_id=ID" becomes
            // "VOID x_trans_id=6001". The equals sign belongs to the search, so only a field's
            // value is replaced.
            for (auto at = line.find("=ID"); at != std::string::npos; at = line.find("=ID")) {
                line.replace(at, 3, "=" + id);
            }
            expected.push_back(line);
        }
        // SentSummary leaves out fields that a request does not have, so the expected VOID line
        // also proves that a void carries no card number, expiry or amount.
        EXPECT_THAT(SentSummary({"x_card_num", "x_exp_date", "x_amount", "x_trans_id"}),
                    ElementsAreArray(expected));
        EXPECT_THAT(Boxes(), ElementsAreArray(c.boxes));
        EXPECT_TRUE(BoxesUnowned());
        // The save took the balance from 100.00 to 0.00 and the paid total from 0.00 to 100.00. A
        // delete reverses both by the payment's amount; the fee moves neither.
        if (c.deleted) {
            EXPECT_THAT(Payments(), IsEmpty());
            EXPECT_EQ(Balance(), "100.00");
            EXPECT_EQ(PaymentTotal(), "0.00");
        } else {
            EXPECT_EQ(Payments(), rowsBefore);
            EXPECT_EQ(Balance(), "0.00");
            EXPECT_EQ(PaymentTotal(), "100.00");
        }
    }
}

TEST_P(DeleteTest, AMissingOrDeletedPaymentNumberDeletesNothing) {
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"40.00", u"CASH", u""));
    // Read before the row is deactivated, because LastPaymentNumber skips inactive payments.
    const std::string number = LastPaymentNumber();
    // The payment counter starts at 500, so 999 was not handed out here.
    EXPECT_FALSE(DeletePayment(u"999"));
    EXPECT_FALSE(DeletePayment(u""));
    SetColumn(u"payments", u"", u"", u"isActive", u"N");
    EXPECT_FALSE(DeletePayment(Utf8ToWide(number)));
    // The 40.00 payment still counts: none of the three refused deletes gave it back.
    EXPECT_EQ(Balance(), "60.00");
    EXPECT_THAT(Boxes(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, DeleteTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
