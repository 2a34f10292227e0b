// Credits, refunds and the address book on every back-end: the rows as stored, the balance they move,
// the refund reference kept only enciphered and whole, and what a failing counter or write leaves.
#include "sales/payments/CustomerAccountPostings.h"

#include "tests/sales/payments/PaymentPostingFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using AccountPostingTest = PaymentPostingTest;

// Customer 5001 starts at 100.00 and the counters stand at 20 for credits and 30 for refunds, so
// the first credit takes number 21 and the two refunds take 31 and 32.
TEST_P(AccountPostingTest, ACreditLowersAndARefundRaisesTheBalance) {
    ASSERT_TRUE(AddCustomerCredit(kWorkedSaleCustomer, u"20260105", u"Goodwill", 10.0, u"CASH"));
    EXPECT_THAT(Rows(u"credits", {u"identitycreditno", u"identitycustomerno", u"identityemployeeno", u"sdate",
                                  u"reason", u"amount", u"paymentMethod"}),
                ElementsAre("21|5001|7|20260105|Goodwill|10.00|CASH"));
    EXPECT_EQ(Balance(), "90.00");

    // The two refunds differ in the flag and the reference: flag 1 with a reference is stored as
    // creditrefund Y, flag 0 with an empty reference as N and an empty refundno.
    ASSERT_TRUE(AddCustomerRefund(kWorkedSaleCustomer, u"20260106", u"Overcharge", 1, u"1234", 25.0, u"CHK"));
    ASSERT_TRUE(AddCustomerRefund(kWorkedSaleCustomer, u"20260106", u"Refund for returns invoice# 9", 0, u"",
                                  5.555, u"CASH"));
    std::vector<std::string> refunds;
    for (const std::string& row :
         Rows(u"refunds", {u"identityrefundno", u"identitycustomerno", u"identityemployeeno", u"sdate",
                           u"reason", u"amount", u"creditrefund", u"refundno", u"paymentMethod"})) {
        std::vector<std::string> parts = Split(row);
        EXPECT_NE(parts[7], "1234") << "the reference is kept enciphered";
        // An empty stored reference stays empty and is not deciphered. The others are put back in
        // plain text so that one joined line can be compared with the whole row.
        parts[7] = parts[7].empty() ? "" : DecryptFromBase64(parts[7]).ToUtf8();
        std::string line;
        for (size_t i = 0; i < parts.size(); ++i) {
            line += (i == 0 ? "" : "|") + parts[i];
        }
        refunds.push_back(line);
    }
    EXPECT_THAT(refunds,
                UnorderedElementsAre("31|5001|7|20260106|Overcharge|25.00|Y|1234|CHK",
                                     "32|5001|7|20260106|Refund for returns invoice# 9|5.56|N||CASH"));
    // 90.00 after the credit, plus 25.00, plus 5.555 stored as 5.56, gives 120.56.
    EXPECT_EQ(Balance(), "120.56");
    EXPECT_THAT(Boxes(), IsEmpty());
}

// The limit is 64 characters: 65 are refused with a box, no row and no change of balance, while
// exactly 64 are stored and decipher to the same text. The box has an empty title, which is why
// its line begins with a colon.
TEST_P(AccountPostingTest, ARefundReferenceTooLongForItsColumnIsRefused) {
    const juxString longest(std::u16string(64, u'7'));
    const juxString tooLong(std::u16string(65, u'7'));
    EXPECT_FALSE(AddCustomerRefund(kWorkedSaleCustomer, u"20260106", u"Card", 0, tooLong, 5.0, u"CR"));
    EXPECT_THAT(Boxes(), ElementsAre(": The card or reference number is too long."));
    EXPECT_THAT(Rows(u"refunds", {u"amount"}), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");
    ASSERT_TRUE(AddCustomerRefund(kWorkedSaleCustomer, u"20260106", u"Card", 0, longest, 5.0, u"CR"));
    EXPECT_EQ(DecryptFromBase64(Rows(u"refunds", {u"refundno"}).at(0)), longest);
}

// Each call asks its own counter, so each one shows its own warning, in the order of the calls.
TEST_P(AccountPostingTest, AFailingCounterWarnsAndWritesNothing) {
    DropCounter(u"IDENTITYCREDITNO");
    DropCounter(u"IDENTITYREFUNDNO");
    EXPECT_FALSE(AddCustomerCredit(kWorkedSaleCustomer, u"20260105", u"Goodwill", 10.0, u"CASH"));
    EXPECT_FALSE(AddCustomerRefund(kWorkedSaleCustomer, u"20260105", u"Back", 0, u"", 10.0, u"CASH"));
    // This must be fatal, because the next check indexes the first box.
    ASSERT_EQ(m_boxes->boxes.size(), 2u);
    EXPECT_EQ(m_boxes->boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_THAT(Boxes(), ElementsAre("Database error: Error generating a new Credit#",
                                     "Database error: Error generating a new Refund#"));
    EXPECT_THAT(Rows(u"credits", {u"amount"}), IsEmpty());
    EXPECT_THAT(Rows(u"refunds", {u"amount"}), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");
}

TEST_P(AccountPostingTest, AFailingWriteLeavesTheBalance) {
    if (m_env.IsMariaDb()) {
        GTEST_SKIP() << "the refused write is an SQLite trigger or the record-file wrapper";
    }
    Refuse(u"credits", u"BEFORE INSERT ON credits");
    // A fatal assertion inside a helper ends only the helper, so the test has to stop itself here
    // if the refusal could not be set up.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(AddCustomerCredit(kWorkedSaleCustomer, u"20260105", u"Goodwill", 10.0, u"CASH"));
    EXPECT_THAT(Rows(u"credits", {u"amount"}), IsEmpty());
    EXPECT_EQ(Balance(), "100.00");
    // Unlike a failing counter, a refused credit row is reported by the return value alone.
    EXPECT_THAT(Boxes(), IsEmpty());
}

TEST_P(AccountPostingTest, AnAddressIsFoundByEverythingButItsName) {
    const juxString first =
        SaveAddress(u"C", u"5001", u"S", u"Dock 4", u"1 Main St.", u"Plano", u"TX", u"75001");
    EXPECT_EQ(first, u"41");
    // The name takes no part in the match: the call returns 41 again, and the row checked below
    // still carries the first name, Dock 4.
    EXPECT_EQ(SaveAddress(u"C", u"5001", u"S", u"Another name", u"1 Main St.", u"Plano", u"TX", u"75001"),
              first);
    // The address type does take part, so the same address under B becomes a row of its own. Its
    // number is 42, which shows that the match before it used up no number.
    EXPECT_EQ(SaveAddress(u"C", u"5001", u"B", u"Dock 4", u"1 Main St.", u"Plano", u"TX", u"75001"), u"42");
    EXPECT_THAT(Rows(u"addresses", {u"identityaddressno", u"addressowner", u"addressownerid", u"addressname",
                                    u"address", u"city", u"state", u"zipcode", u"addresstype", u"isActive"}),
                UnorderedElementsAre("41|C|5001|Dock 4|1 Main St.|Plano|TX|75001|S|Y",
                                     "42|C|5001|Dock 4|1 Main St.|Plano|TX|75001|B|Y"));
    DropCounter(u"IDENTITYADDRESSNO");
    // Type M matches neither stored row, so a new number is needed. With the counter gone the
    // result is an empty string and the table keeps its two rows.
    EXPECT_EQ(SaveAddress(u"C", u"5001", u"M", u"Dock 4", u"1 Main St.", u"Plano", u"TX", u"75001"),
              juxString());
    EXPECT_EQ(Rows(u"addresses", {u"identityaddressno"}).size(), 2u);
}

// TEST_P only defines the tests; this line makes them run, once for each value of
// JUX_SALES_BACKENDS.
INSTANTIATE_TEST_SUITE_P(Backends, AccountPostingTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
