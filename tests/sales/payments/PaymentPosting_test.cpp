// Recording payments as the gateway, the stored rows and the cashier see them: card charges through the
// real client against the local fake gateway, the rows, saved cards, balances and paid totals on every
// back-end; declined, held and unanswered charges record nothing; an approved charge whose row cannot be
// written is voided; a gift certificate is never spent twice, also by two workstations at once.
#include "sales/payments/PaymentPosting.h"

#include "platform/window/headless/HeadlessPlatform.h"
#include "tests/sales/payments/PaymentPostingFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

using PostingTest = PaymentPostingTest;

// One payment to save and all it should leave behind: the request, the row, the balance and the
// saved cards. The rows of the table are initialized by position, so the order of the fields
// matters.
struct SaveCase {
    const char* name;
    // Whether a merchant account exists; without one a card payment is recorded but not charged.
    bool account;
    const char16_t* customer;
    const char16_t* amount;
    const char16_t* type;
    const char16_t* reference;
    const char16_t* fee;
    // The charge's x_amount; empty: no request.
    const char* charged;
    // The row with "AUTH" and "ID" for the fake's codes.
    const char* row;
    // The balance of 5001 afterwards, also in the cases that pay for another customer or for none.
    const char* balance;
    // The saved cards of 5001 as "number|expiry|deactivated".
    std::vector<std::string> cards;
};

TEST_P(PostingTest, EachPaymentStoresItsRowChargesOnlyWhatItShouldAndMovesTheBalance) {
    // The expected rows have the ten columns of Payments(), so empty columns show as adjacent
    // bars. In the first case the amount of 100.00 and the fee of 3.00 are charged as 103.00, yet
    // the row, the balance and the paid total use 100.00 and the fee has its own column.
    const SaveCase cases[] = {
        {"ACardChargesAmountPlusFee",
         true,
         u"5001",
         u"100.00",
         u"CR",
         kApprovedCard,
         u"3.00",
         "103.00",
         "5001|100.00|CR|4111111111111111|1229|AUTH|ID|Authorize.Net|Authorize.Net|3.00",
         "0.00",
         {"4111111111111111|1229|N"}},
        {"AFeeOfOneCentIsNotCharged",
         true,
         u"5001",
         u"100.00",
         u"CR",
         kApprovedCard,
         u"0.01",
         "100.00",
         "5001|100.00|CR|4111111111111111|1229|AUTH|ID|Authorize.Net|Authorize.Net|0.01",
         "0.00",
         {"4111111111111111|1229|N"}},
        {"TheReservedNumberSendsNothingAndIsNoSavedCard",
         true,
         u"5001",
         u"40.00",
         u"CR",
         u"9999999999999999",
         u"",
         "",
         "5001|40.00|CR|9999999999999999|1229|||||",
         "60.00",
         {}},
        {"WithoutAnAccountNothingIsSent",
         false,
         u"5001",
         u"40.00",
         u"CR",
         kApprovedCard,
         u"1.00",
         "",
         "5001|40.00|CR|4111111111111111|1229|||||1.00",
         "60.00",
         {"4111111111111111|1229|N"}},
        {"AWalkInPaymentMovesNoBalanceAndSavesNoCard",
         true,
         u"99999999",
         u"40.00",
         u"CR",
         kApprovedCard,
         u"",
         "40.00",
         "99999999|40.00|CR|4111111111111111|1229|AUTH|ID|Authorize.Net|Authorize.Net|",
         "100.00",
         {}},
        {"ACheckNumberIsSavedWithoutExpiry",
         true,
         u"5001",
         u"25.5",
         u"CHK",
         u"1234",
         u"",
         "",
         "5001|25.50|CHK|1234||||||",
         "74.50",
         {"1234||N"}},
        {"CustomerZeroMovesNoBalance",
         true,
         u"0",
         u"40.00",
         u"CASH",
         u"",
         u"",
         "",
         "0|40.00|CASH|||||||",
         "100.00",
         {}},
        {"NoCustomerMovesNoBalance",
         true,
         u"",
         u"40.00",
         u"CASH",
         u"",
         u"",
         "",
         "|40.00|CASH|||||||",
         "100.00",
         {}},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        if (c.account) {
            AddMerchantAccount();
        }
        // Only card payments are given an expiry date, so the check number and the cash rows are
        // expected with that column empty.
        const juxString expiry = juxString(c.type) == u"CR" ? juxString(u"1229") : juxString();
        ASSERT_TRUE(Save(c.customer, c.amount, c.type, c.reference, c.fee, expiry));
        std::string row = c.row;
        if (c.charged[0] != '\0') {
            // Fatal, because the next line takes the first request.
            ASSERT_EQ(Sent().size(), 1u);
            // Sent() returns its list by value, so the request is copied out before that list is
            // gone.
            const GatewayRequest charge = Sent()[0];
            EXPECT_EQ(Field(charge, "x_type"), "AUTH_CAPTURE");
            EXPECT_EQ(Field(charge, "x_amount"), c.charged);
            EXPECT_EQ(Field(charge, "x_test_request"), "FALSE");
            // Save passes both a postal code and "123" to SavePayment. The postal code reaches the
            // gateway, while no x_card_code field is sent.
            EXPECT_EQ(Field(charge, "x_card_code"), "<absent>");
            EXPECT_EQ(Field(charge, "x_zip"), "75001");
            const std::string id = m_transaction.ToUtf8();
            // std::stoi throws on an empty string, so an absent id has to end the test first.
            ASSERT_FALSE(id.empty());
            // The fake numbers both codes together: transaction 6001 comes with authorization
            // AUTH1.
            EXPECT_EQ(m_authorization.ToUtf8(), "AUTH" + std::to_string(std::stoi(id) - 6000));
            // The bars are part of the search and are put back, so only a whole column is replaced
            // and the second search still finds its own: "|AUTH|ID|" becomes "|AUTH1|ID|" and then
            // "|AUTH1|6001|".
            row.replace(row.find("|AUTH|"), 6, "|" + m_authorization.ToUtf8() + "|");
            row.replace(row.find("|ID|"), 4, "|" + id + "|");
        } else {
            EXPECT_THAT(Sent(), IsEmpty());
            // StartCase filled both codes with "old", so finding them empty shows that SavePayment
            // clears them even when nothing is charged.
            EXPECT_TRUE(m_authorization.IsEmpty() && m_transaction.IsEmpty());
        }
        EXPECT_THAT(Payments(), ElementsAre(row));
        // The number is stored only enciphered.
        for (const std::string& stored : Rows(u"payments", {u"paymentno"})) {
            // An empty text is found in any string, at position 0, which would fail the check for
            // payments without a reference. The control character stands in for it there.
            EXPECT_EQ(
                stored.find(juxString(c.reference).IsEmpty() ? "\x01" : juxString(c.reference).ToUtf8()),
                std::string::npos);
        }
        EXPECT_EQ(Balance(), c.balance);
        // The second column of the row is the amount without the fee. The invoice's paid total
        // moves by it in each case, also where no customer balance moves.
        EXPECT_EQ(PaymentTotal(), Split(c.row)[1]);
        std::vector<std::string> cards;
        for (const std::string& card :
             Rows(u"customercreditcards", {u"creditcardno", u"creditcardexpdate", u"deactivated"})) {
            std::vector<std::string> parts = Split(card);
            // The saved card must not show its number in plain text either; only after this check
            // is it deciphered for the comparison.
            EXPECT_EQ(parts[0].find(juxString(c.reference).ToUtf8()), std::string::npos);
            parts[0] = DecryptFromBase64(parts[0]).ToUtf8();
            cards.push_back(parts[0] + "|" + parts[1] + "|" + parts[2]);
        }
        EXPECT_THAT(cards, ElementsAreArray(c.cards));
        EXPECT_THAT(Boxes(), IsEmpty());
    }
}

// The second save differs from the first only in letter case and expiry. It finds the deactivated
// entry, gives it the new expiry and makes it active again, but keeps the first spelling "ab12".
// The third number is unknown and gets an entry of its own.
TEST_P(PostingTest, ASavedNumberIsRefreshedNotAddedAndADeactivatedCardComesBack) {
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"10.00", u"CHK", u"ab12", u"", u""));
    SetColumn(u"customercreditcards", u"", u"", u"deactivated", u"Y");
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"10.00", u"CHK", u"AB12", u"", u"0130"));
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"10.00", u"CHK", u"5678", u"", u""));
    std::vector<std::string> cards;
    for (const std::string& card : Rows(u"customercreditcards", {u"creditcardno", u"creditcardexpdate",
                                                                 u"deactivated", u"identityemployeeno"})) {
        std::vector<std::string> parts = Split(card);
        cards.push_back(DecryptFromBase64(parts[0]).ToUtf8() + "|" + parts[1] + "|" + parts[2] + "|" +
                        parts[3]);
    }
    EXPECT_THAT(cards, UnorderedElementsAreArray({"ab12|0130|N|7", "5678||N|7"}));
    // Three payments of 10.00 take 100.00 to 70.00; refreshing a saved number does not keep its
    // payment from counting.
    EXPECT_EQ(Balance(), "70.00");
}

TEST_P(PostingTest, AReferenceTooLongForItsColumnIsRefusedAndANineteenDigitCardIsKeptWhole) {
    AddMerchantAccount();
    // One digit and 80 more make 81 characters.
    const juxString tooLong = juxString(u"4") + juxString(std::u16string(80, u'1'));
    ASSERT_EQ(tooLong.ToUtf8().size(), 81u);
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"10.00", u"CR", tooLong));
    EXPECT_THAT(Boxes(), ElementsAre(": The card or reference number is too long."));
    // The length is checked before the gateway is asked, so a payment that could not be stored is
    // not charged.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Payments(), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");

    // Nineteen digits must survive both ways: deciphered from the row and as sent to the gateway.
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"10.00", u"CR", u"4000123412341234567"));
    ASSERT_EQ(Payments().size(), 1u);
    EXPECT_EQ(Split(Payments()[0])[3], "4000123412341234567");
    EXPECT_EQ(Field(Sent().at(0), "x_card_num"), "4000123412341234567");
}

// A card that gets no approval, the boxes the cashier then sees, and whether a void has to follow
// the charge.
struct RefusedCharge {
    const char* name;
    const char16_t* card;
    std::vector<std::string> boxes;
    // The requests after the charge, as SentSummary({"x_trans_id"}) gives them.
    bool voidsHeldCharge;
};

TEST_P(PostingTest, AChargeTheGatewayDidNotApproveRecordsNothing) {
    const std::string noAnswer =
        "Card not charged: No answer from the card gateway: the payment was not recorded. The charge may "
        "still have "
        "reached the gateway; check the merchant account before charging the card again.";
    // The last four digits of the card pick the fake's answer. When the connection stalls or
    // closes, the client shows its transport box before the posting's own; an empty answer brings
    // only the second. No void follows an unanswered charge, because there is no transaction ID to
    // name.
    const RefusedCharge cases[] = {
        {"Declined",
         u"4000000000000002",
         {"Card not approved: The card was not approved: This transaction has been "
          "declined."},
         false},
        {"Invalid",
         u"4000000000000028",
         {"Card not approved: The card was not approved: The credit card number is "
          "invalid."},
         false},
        {"HeldIsVoided",
         u"4000000000000036",
         {"Card not approved: The card gateway held this charge for review. The "
          "payment was not recorded and the held charge was voided."},
         true},
        {"Stalled", u"4000000000000044", {": HttpSendRequest Error", noAnswer}, false},
        {"Closed", u"4000000000000051", {": HttpSendRequest Error", noAnswer}, false},
        {"EmptyAnswer", u"4000000000000069", {noAnswer}, false},
    };
    for (const RefusedCharge& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase();
        // Without an account the payment would be recorded with no charge, and none of these
        // answers would be reached.
        AddMerchantAccount();
        EXPECT_FALSE(Save(kWorkedSaleCustomer, u"100.00", u"CR", c.card, u"3.00"));
        EXPECT_THAT(Boxes(), ElementsAreArray(c.boxes));
        EXPECT_TRUE(BoxesUnowned());
        EXPECT_THAT(Payments(), IsEmpty());
        EXPECT_EQ(Balance(), "100.00");
        EXPECT_EQ(PaymentTotal(), "0.00");
        // Both held "old" before the call, so a refused charge must clear them and not leave the
        // codes of an earlier payment.
        EXPECT_TRUE(m_authorization.IsEmpty() && m_transaction.IsEmpty());
        const std::vector<GatewayRequest> sent = Sent();
        // The count is fatal because the requests are indexed below. It also shows that an
        // unanswered charge is not sent again.
        ASSERT_EQ(sent.size(), c.voidsHeldCharge ? 2u : 1u);
        EXPECT_EQ(Field(sent[0], "x_type"), "AUTH_CAPTURE");
        if (c.voidsHeldCharge) {
            EXPECT_EQ(Field(sent[1], "x_type"), "VOID");
            // The void names the held charge by its id and carries no amount. Without it the held
            // charge could still be taken although no payment is recorded.
            EXPECT_NE(Field(sent[1], "x_trans_id"), "<absent>");
            EXPECT_EQ(Field(sent[1], "x_amount"), "<absent>");
        }
    }
}

TEST_P(PostingTest, TheWaitCursorShowsOnlyWhileTheGatewayIsAsked) {
    AddMerchantAccount();
    platform::HeadlessPlatform headless;
    platform::Platform* before = g_theApp().GetPlatform();
    g_theApp().SetPlatform(&headless);
    std::vector<platform::CursorShape> shapes;
    m_boxes.reset();
    // The callback runs as each box is recorded, so it catches the cursor at that moment. It
    // refers to locals of this test; TearDown drops the recorder before it does anything else.
    m_boxes.emplace([&](const juxRecordedBox&) { shapes.push_back(headless.GetCursorShape()); });
    // The client's transport box comes during the request, the posting's own after it.
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"100.00", u"CR", u"4000000000000051"));
    // Restored before the next fatal check, which could leave the test early while the application
    // still pointed at a local object.
    g_theApp().SetPlatform(before);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_THAT(shapes, ElementsAre(platform::CursorShape::Wait, platform::CursorShape::Arrow));
    EXPECT_EQ(headless.GetCursorShape(), platform::CursorShape::Arrow);
}

// The charge stands, so the payment has to be recorded even though it cannot be voided later.
TEST_P(PostingTest, AnApprovalWithoutTransactionIdIsRecordedAndTheCashierTold) {
    AddMerchantAccount();
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"100.00", u"CR", u"4000000000000093"));
    EXPECT_THAT(Boxes(),
                ElementsAre("Card charged: The card was charged, but the gateway returned no transaction ID; "
                            "a refund can only be made at the gateway."));
    // Both codes are empty but the gateway columns are filled. That tells this row from one that
    // was not charged here: DeletePayment asks the cashier about the first and deletes the second
    // without a question.
    EXPECT_THAT(Payments(),
                ElementsAre("5001|100.00|CR|4000000000000093|1229|||Authorize.Net|Authorize.Net|"));
    EXPECT_EQ(Balance(), "0.00");
    EXPECT_EQ(PaymentTotal(), "100.00");
}

// One test walks through four failures in turn. The request count is not reset between them, so
// Sent() grows from 2 to 4 and then stays there, while the boxes start afresh for each.
TEST_P(PostingTest, AnApprovedChargeWhoseRowCannotBeWrittenIsVoidedAndAFailingCounterSendsNothing) {
    if (m_env.IsMariaDb()) {
        GTEST_SKIP() << "the refused write is an SQLite trigger or the record-file wrapper";
    }
    AddMerchantAccount();
    Refuse(u"payments", u"BEFORE INSERT ON payments");
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"100.00", u"CR", kApprovedCard, u"3.00"));
    std::vector<std::string> sent = SentSummary({"x_amount", "x_trans_id"});
    ASSERT_EQ(sent.size(), 2u);
    const std::string charged = Split(sent[0], ' ')[0];
    EXPECT_EQ(sent[0], "AUTH_CAPTURE x_amount=103.00");
    // The text after the last equals sign is the id, so "VOID x_trans_id=6001" gives 6001. The
    // comparison after it then shows that the void was sent without an amount.
    const std::string id = Split(sent[1], '=').back();
    EXPECT_EQ(sent[1], "VOID x_trans_id=" + id);
    EXPECT_THAT(Boxes(),
                ElementsAre("Database Error: The card was charged, but the payment could not be recorded. "
                            "The charge was voided."));
    // The codes of a voided charge must not reach the caller, who could take them for a payment
    // that was made.
    EXPECT_TRUE(m_authorization.IsEmpty() && m_transaction.IsEmpty());

    m_boxes.emplace();
    // The fake approves this card's charge but refuses its void, so the charge stands without a
    // row.
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"100.00", u"CR", u"4000000000000101"));
    sent = SentSummary({"x_trans_id"});
    ASSERT_EQ(sent.size(), 4u);
    // The cashier has to void by hand, so the box must name the id that was sent with the refused
    // void, the fourth request.
    EXPECT_THAT(Boxes(),
                ElementsAre("Database Error: The card was charged, but the payment could not be recorded. "
                            "The charge could not be voided: void transaction ID " +
                            Split(sent[3], '=').back() + " at the gateway."));

    // Cash that cannot be stored says so.
    m_boxes.emplace();
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"20.00", u"CASH", u""));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(Boxes()[0], ::testing::StartsWith("Database Error: The payment could not be recorded: "));
    // The reason that follows the fixed text depends on the back-end, so the check is only that
    // there is one.
    EXPECT_GT(Boxes()[0].size(), std::string("Database Error: The payment could not be recorded: ").size());
    EXPECT_EQ(Sent().size(), 4u);
    EXPECT_THAT(Payments(), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");
    EXPECT_EQ(PaymentTotal(), "0.00");

    // The table accepts rows again, so the counter is the only thing left that can fail.
    Allow();
    DropCounter(u"IDENTITYPAYMENTNO");
    m_boxes.emplace();
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"100.00", u"CR", kApprovedCard));
    // The payment number is taken before the charge. In the other order a failing counter would
    // leave a charged card without a payment.
    EXPECT_EQ(Sent().size(), 4u) << "a failing counter sends no charge";
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(Boxes()[0], ::testing::StartsWith("Database Error: The payment could not be recorded: "));
    EXPECT_THAT(Payments(), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");
}

TEST_P(PostingTest, AGiftCertificateCoversUpToOneCentMoreThanItHasLeft) {
    AddMerchantAccount();
    AddCertificate(u"7", u"45.00");
    // 45.02 is two cents more than the 45.00 on the certificate, beyond the one cent allowed.
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"45.02", u"GCERT", u"7"));
    EXPECT_THAT(Boxes(),
                ElementsAre("Insufficient gift card funds: The entered gift card does not have enough funds "
                            "to cover this payment amount"));
    EXPECT_THAT(Payments(), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");

    m_boxes.emplace();
    // Half a cent over is accepted. The blanks and the leading zero also show that the number is
    // matched by its value, not by its spelling.
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"45.005", u"GCERT", u" 07 "));
    EXPECT_THAT(Boxes(), IsEmpty());
    ASSERT_EQ(Payments().size(), 1u);
    const std::vector<std::string> row = Split(Payments()[0]);
    EXPECT_EQ(row[3], "7") << "stored under its canonical number";
    // Compared with the stored amount and not with a fixed text, so the test does not depend on
    // how 45.005 is rounded, only on both places agreeing.
    EXPECT_EQ(Redeemed(u"7"), row[1]);
    EXPECT_THAT(Sent(), IsEmpty());

    // Deleting the payment gives the certificate its value back as well as restoring the balance.
    ASSERT_TRUE(DeletePayment(Utf8ToWide(LastPaymentNumber())));
    EXPECT_EQ(Redeemed(u"7"), "0.00");
    EXPECT_EQ(Balance(), "100.00");
}

TEST_P(PostingTest, OneInvoicePaidByCertificateCardAndCashThenTheCardPaymentDeleted) {
    AddMerchantAccount();
    AddCertificate(u"7", u"50");
    // Two earlier payments by another customer have already used 15.50 of the certificate, but its
    // redeemedvalue still says 0.00. Their numbers, 401 and 402, lie below the payment counter's
    // start of 500 and cannot clash with new ones.
    for (const char16_t* amount : {u"10.00", u"5.50"}) {
        AddRow(u"payments", {{u"identitypaymentno", amount[0] == u'1' ? u"401" : u"402"},
                             {u"identityinvoiceno", u"900"},
                             {u"identitycustomerno", u"5002"},
                             {u"amount", amount},
                             {u"paymenttype", u"GCERT"},
                             {u"paymentno", Utf8ToJuxString(EncryptToBase64(juxString(u"7")))},
                             {u"isActive", u"Y"}});
    }
    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"30.00", u"GCERT", u"7"));
    EXPECT_EQ(Balance(), "70.00");
    EXPECT_EQ(PaymentTotal(), "30.00");
    // 10.00 + 5.50 + 30.00 = 45.50. Adding to the stored 0.00 would give 30.00, so the redeemed
    // value is worked out from the certificate's payments.
    EXPECT_EQ(Redeemed(u"7"), "45.50");

    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"50.00", u"CR", kApprovedCard, u"1.50"));
    // The number and the transaction ID are kept now, because the cash payment that follows
    // becomes the newest one and overwrites the codes.
    const juxString cardPayment = Utf8ToWide(LastPaymentNumber());
    const std::string id = m_transaction.ToUtf8();
    // The gateway gets 50.00 plus the fee of 1.50, while the balance drops by 50.00, from 70.00 to
    // 20.00.
    EXPECT_THAT(SentSummary({"x_amount"}), ElementsAre("AUTH_CAPTURE x_amount=51.50"));
    EXPECT_EQ(Balance(), "20.00");
    EXPECT_EQ(PaymentTotal(), "80.00");

    ASSERT_TRUE(Save(kWorkedSaleCustomer, u"20.00", u"CASH", u""));
    EXPECT_EQ(Balance(), "0.00");
    EXPECT_EQ(PaymentTotal(), "100.00");

    ASSERT_TRUE(DeletePayment(cardPayment));
    EXPECT_THAT(SentSummary({"x_amount", "x_trans_id"}),
                ElementsAre("AUTH_CAPTURE x_amount=51.50", "VOID x_trans_id=" + id));
    // The two earlier certificate payments, the new one and the cash remain. Invoice 1001 keeps
    // 30.00 + 20.00 = 50.00 paid, and the certificate is untouched by the deleted card payment.
    EXPECT_EQ(Payments().size(), 4u);
    EXPECT_EQ(Balance(), "50.00");
    EXPECT_EQ(PaymentTotal(), "50.00");
    EXPECT_EQ(Redeemed(u"7"), "45.50");
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_P(PostingTest, APaymentWhoseBalanceCannotMoveStoresNothingAndTheLogSaysSo) {
    if (m_env.IsMariaDb()) {
        GTEST_SKIP() << "the refused write is an SQLite trigger or the record-file wrapper";
    }
    // The balance's write is refused after the payment row is written in the same unit, so the row goes
    // with it.
    Refuse(u"customers", u"BEFORE UPDATE ON customers");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Save(kWorkedSaleCustomer, u"20.00", u"CASH", u""));
    // Lifts the refusal, so that the same payment can go through at the end of the test.
    Allow();
    EXPECT_THAT(Payments(), IsEmpty());
    EXPECT_EQ(PaymentTotal(), "0.00");
    EXPECT_EQ(Balance(), "100.00");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(Boxes()[0], HasSubstr("Database Error: The payment could not be recorded: the customer's balance"));
    const std::string log = juxTestFolder::ReadAll(m_folder.File("log.txt"));
    // The cashier's box gives the reason in general terms; the log names the customer, the amount
    // and the invoice.
    EXPECT_THAT(log, HasSubstr("UpdateCustomerBalance: the balance of customer 5001 was not moved by -20.00."));
    EXPECT_THAT(log, HasSubstr("of invoice 1001 was not stored"));
    // Pressed again, the payment is stored whole.
    EXPECT_TRUE(Save(kWorkedSaleCustomer, u"20.00", u"CASH", u""));
    EXPECT_EQ(Payments().size(), 1u);
    EXPECT_EQ(PaymentTotal(), "20.00");
    // 100.00 less 20.00 once: the failed attempt left nothing behind that could be counted twice.
    EXPECT_EQ(Balance(), "80.00");
}

TEST_P(PostingTest, TwoWorkstationsSpendingOneCertificateAtOnceGetItOnce) {
    if (!m_env.IsMariaDb()) {
        GTEST_SKIP() << "two workstations share a database server";
    }
    // Several rounds, each certificate contested by both at once, so that a missing lock shows.
    constexpr int kCertificates = 10;
    // Each certificate holds 50.00 and both workstations try to take 30.00 from it. Together that
    // is 60.00, so only one of them can succeed.
    for (int certificate = 1; certificate <= kCertificates; ++certificate) {
        AddCertificate(juxString::FromInt(certificate), u"50.00");
    }
    // The pipe is the starting signal: go[0] is read by the children, and nothing is written to
    // go[1], which is only closed.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const std::string root = m_folder.File("workstation" + std::to_string(child));
        const std::string out = m_folder.File("result" + std::to_string(child) + ".txt");
        ::mkdir(root.c_str(), 0700);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child closes its inherited copy of the write end first. A read reports the end of
        // the pipe only when all copies are closed, so an open one in a child would leave it
        // waiting for good.
        if (pid == 0) {
            // A workstation of its own: its own folder and connection; _exit closes none of the parent's.
            ::close(go[1]);
            ::setenv("JUXGAS_ROOT", root.c_str(), 1);
            // A connection opened before the fork would be shared with the parent, and both would
            // talk over the same socket; each child opens its own.
            juxDbSQL db;
            std::ofstream result(out);
            if (m_env.Server().Open(db) == 1) {
                juxDatabase* own = &db;
                // The owner's deleter does nothing because db is a local object that the child
                // closes itself.
                juxApplication::SetDatabaseFactory(
                    [own](const juxDatabaseRequest&) { return juxDatabaseOwner(own, [](juxDatabase*) {}); });
                g_theApp().CreateDatabaseObject(SettingsPath());
                char start = 0;
                // Blocks until the parent closes the write end, then returns 0 for the end of the
                // pipe; only an error gives a negative result and skips the payments.
                if (::read(go[0], &start, 1) >= 0) {
                    for (int certificate = 1; certificate <= kCertificates; ++certificate) {
                        juxString authorization;
                        juxString transaction;
                        if (SavePayment(kWorkedSaleCustomer, kPostingInvoice, u"20260105", u"30.00", u"GCERT",
                                        juxString::FromInt(certificate), u"", u"", u"", u"", authorization,
                                        transaction)) {
                            result << certificate << "\n";
                        }
                    }
                }
                db.CloseDatabase();
            }
            // _exit runs no destructors and flushes no streams, so without this the accepted
            // numbers could stay in the buffer and be lost.
            result.close();
            ::_exit(0);
        }
        children.push_back(pid);
    }
    ::close(go[0]);
    // Both start at once: closing the pipe ends both reads together.
    ::close(go[1]);
    // The result files are complete only once both children have ended.
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }
    std::vector<std::string> accepted;
    for (int child = 0; child < 2; ++child) {
        for (const std::string& line :
             Split(juxTestFolder::ReadAll(m_folder.File("result" + std::to_string(child) + ".txt")), '\n')) {
            // Each file ends with a line break, so its last piece is empty; a workstation that won
            // nothing leaves an empty file.
            if (!line.empty()) {
                accepted.push_back(line);
            }
        }
    }
    // Sorted as numbers, since as text "10" would come before "2".
    std::sort(accepted.begin(), accepted.end(),
              [](const std::string& a, const std::string& b) { return std::stoi(a) < std::stoi(b); });
    // The two lists are merged, so it does not matter who won. A number appearing twice would mean
    // a certificate spent twice, an absent one that both were refused.
    EXPECT_THAT(accepted, ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    EXPECT_EQ(Payments().size(), static_cast<size_t>(kCertificates));
    for (int certificate = 1; certificate <= kCertificates; ++certificate) {
        EXPECT_EQ(Redeemed(juxString::FromInt(certificate)), "30.00") << certificate;
    }
    // 100.00 less ten payments of 30.00 is -200.00, so no balance change was lost between the two
    // processes either.
    EXPECT_EQ(Balance(), "-200.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, PostingTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
