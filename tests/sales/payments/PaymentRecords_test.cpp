// An invoice's payments as the invoice document reads them and the paid total of its header, on every
// back-end over the worked sale's tables with payments rows written by the test: numbers stored
// enciphered come back in the clear, deleted rows count nowhere, the customer filter applies only to a
// positive number, a quote pays nothing and an invoice without a header changes nothing.
#include "sales/payments/PaymentRecords.h"

#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::UnorderedElementsAreArray;

// Runs the payment record functions against tables a test fills itself. Pay and Header write the
// rows, LoadPayments and UpdateInvoicePaymentTotal work on them, and Described and Rows turn the
// outcome into text to compare. The field key is installed around the tables' whole life, since
// writing a payment enciphers its number and loading it deciphers it again.
class PaymentRecordsTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        juxFieldKey::Install(juxFieldKey({9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13, 14, 15, 16}));
        SalesTablesTest::SetUp();
        // A fatal failure or a skip inside the base set-up returns from that function alone, so it
        // has to be asked for here before m_db is dereferenced.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
    }
    // The reverse of SetUp: the tables go first and the key last, so no later test inherits this
    // key.
    void TearDown() override {
        SalesTablesTest::TearDown();
        juxFieldKey::Uninstall();
    }

    // One payments row as the payment save writes it: the number enciphered when there is one.
    void Pay(const char16_t* paymentNumber, const char16_t* invoice, const char16_t* customer,
             const char16_t* type, const char16_t* amount, const char16_t* number, const char16_t* active = u"Y") {
        // The amount goes in as the text given, so a test can store one that is not a number. An
        // expiry is written for type CR and left empty for the others; wrapping type in juxString
        // compares the text, not two pointers.
        AddRow(u"payments", {{u"identitypaymentno", paymentNumber},
                             {u"identityinvoiceno", invoice},
                             {u"identitycustomerno", customer},
                             {u"sdate", u"20260105"},
                             {u"amount", amount},
                             {u"paymenttype", type},
                             {u"paymentno", Utf8ToJuxString(EncryptToBase64(number))},
                             {u"paymentexpdate", juxString(type) == u"CR" ? u"1228" : u""},
                             {u"isActive", active}});
    }
    void Header(const char16_t* invoice, const char16_t* quote, const char16_t* active) {
        // The stored total starts at 9.99, a sum that no set of payments here adds up to. A header
        // left alone can so be told from one rewritten to 0.00 or 35.50.
        AddRow(u"invoice_header", {{u"identityinvoiceno", invoice},
                                   {u"identitycustomerno", kWorkedSaleCustomer},
                                   {u"isQuote", quote},
                                   {u"paymentTotal", u"9.99"},
                                   {u"isActive", active}});
    }
};

// Each record as "payment#|type|number|expiry|date|amount".
std::vector<std::string> Described(const std::vector<PaymentMethod>& payments) {
    std::vector<std::string> lines;
    for (const PaymentMethod& p : payments) {
        // The payment number is the one field not trimmed, so stray characters left by deciphering
        // would show in the comparison. A check reads "2|CHK|1051||20260105|15.50", with the empty
        // expiry between two bars.
        lines.push_back(p.identitypaymentno.Trimmed().ToUtf8() + "|" + p.paymenttype.Trimmed().ToUtf8() + "|" +
                        p.paymentno.ToUtf8() + "|" + p.paymentexpdate.Trimmed().ToUtf8() + "|" +
                        p.sdate.Trimmed().ToUtf8() + "|" + p.amount.Trimmed().ToUtf8());
    }
    return lines;
}

// Invoice 1234 has five active payments: 20.00 + 15.50 + 5.00 + 1.25 make 41.75, and the one whose
// amount is "abc" adds nothing.
TEST_P(PaymentRecordsTest, AnInvoicesActivePaymentsComeBackInTheClearWithTheirTotal) {
    Pay(u"1", u"1234", kWorkedSaleCustomer, u"CASH", u"20.00", u"");
    // Paid by another customer on the same invoice, which is what makes the customer filter
    // visible: without this row the filtered and unfiltered results would be equal.
    Pay(u"2", u"1234", u"99999999", u"CHK", u"15.50", u"1051");
    Pay(u"3", u"1234", kWorkedSaleCustomer, u"GCERT", u"5.00", u"GC-0077");
    // Marked deleted, so neither its record nor its 9.00 may appear in any case below.
    Pay(u"4", u"1234", kWorkedSaleCustomer, u"CR", u"9.00", u"4111111111111111", u"N");
    // A payment whose amount cannot be read as a number is still listed, with its text as stored.
    Pay(u"5", u"1234", kWorkedSaleCustomer, u"OTHER", u"abc", u"");
    // Nineteen digits, to show that a number longer than sixteen comes back whole.
    Pay(u"6", u"1234", kWorkedSaleCustomer, u"CR", u"1.25", u"4000123412341234567");
    Pay(u"7", u"1235", kWorkedSaleCustomer, u"CASH", u"7.00", u"");
    // The card number's row holds only its cipher text.
    EXPECT_THAT(Rows(u"payments", {u"paymentno"}), ::testing::Not(::testing::Contains("4111111111111111")));

    const std::string cash = "1|CASH|||20260105|20.00";
    const std::string check = "2|CHK|1051||20260105|15.50";
    const std::string certificate = "3|GCERT|GC-0077||20260105|5.00";
    const std::string other = "5|OTHER|||20260105|abc";
    const std::string card = "6|CR|4000123412341234567|1228|20260105|1.25";
    struct Case {
        const char16_t* customer;
        const char16_t* invoice;
        std::vector<std::string> payments;
        double total;
    };
    // "0" and the empty text both leave the filter off. With the worked sale's customer the check
    // of 15.50 drops out, leaving 41.75 - 15.50 = 26.25; with 99999999 that check is all that
    // remains. Invoice 1236 has no payments at all.
    const Case cases[] = {
        {u"0", u"1234", {cash, check, certificate, other, card}, 41.75},
        {u"", u"1234", {cash, check, certificate, other, card}, 41.75},
        {kWorkedSaleCustomer, u"1234", {cash, certificate, other, card}, 26.25},
        {u"99999999", u"1234", {check}, 15.50},
        {u"0", u"1235", {"7|CASH|||20260105|7.00"}, 7.0},
        {u"0", u"1236", {}, 0.0},
    };
    // One vector for every call: each call empties it first.
    std::vector<PaymentMethod> payments(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.customer).ToUtf8() + " " + juxString(c.invoice).ToUtf8());
        // The second call gets the vector the first one filled. If LoadPayments appended, invoice
        // 1234 would come back with ten records instead of five.
        for (int call = 0; call < 2; ++call) {
            // Starting at -1 proves the total is written even when it is zero, as for invoice
            // 1236.
            double total = -1;
            LoadPayments(c.customer, c.invoice, total, payments);
            EXPECT_THAT(Described(payments), UnorderedElementsAreArray(c.payments));
            EXPECT_DOUBLE_EQ(total, c.total);
        }
    }
}

TEST_P(PaymentRecordsTest, APaymentsTableThatCannotBeOpenedGivesNothing) {
    Pay(u"1", u"1234", kWorkedSaleCustomer, u"CASH", u"20.00", u"");
    // Set after the row is written, so the empty result comes from the failed opening and not from
    // an empty table.
    Counting().failOpenTable = u"payments";
    // One leftover record and a total of -1 go in, so the call must reset both even though it
    // reads nothing.
    std::vector<PaymentMethod> payments(1);
    double total = -1;
    LoadPayments(u"0", u"1234", total, payments);
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(total, 0.0);
}

TEST_P(PaymentRecordsTest, ThePaidTotalOfAHeaderFollowsItsActivePayments) {
    Header(u"1234", u"N", u"Y");
    Pay(u"1", u"1234", kWorkedSaleCustomer, u"CASH", u"20.00", u"");
    Pay(u"2", u"1234", kWorkedSaleCustomer, u"CHK", u"15.50", u"88");
    // Deleted, so 1234 is paid 20.00 + 15.50 = 35.50 and not 135.50.
    Pay(u"3", u"1234", kWorkedSaleCustomer, u"CASH", u"100.00", u"", u"N");
    Header(u"1237", u"N", u"Y");
    // A quote with an active payment of 12.00: the update still reports a write, but the total it
    // writes is 0.00.
    Header(u"1238", u"Y", u"Y");
    Pay(u"4", u"1238", kWorkedSaleCustomer, u"CASH", u"12.00", u"");
    // A deleted header counts as no header: the update returns false and its 3.00 payment does not
    // replace the 9.99.
    Header(u"1239", u"N", u"N");
    Pay(u"5", u"1239", kWorkedSaleCustomer, u"CASH", u"3.00", u"");
    struct Case {
        const char16_t* invoice;
        bool written;
    };
    // 1240 has no header row. The table check after the loop lists four headers, so the update
    // must not create one for it either.
    for (const Case c : {Case{u"1234", true}, Case{u"1237", true}, Case{u"1238", true}, Case{u"1239", false},
                         Case{u"1240", false}}) {
        EXPECT_EQ(UpdateInvoicePaymentTotal(c.invoice), c.written) << juxString(c.invoice).ToUtf8();
    }
    // Paid 35.50; no payments; a quote pays nothing; a deleted header keeps what it held.
    EXPECT_THAT(Rows(u"invoice_header", {u"identityinvoiceno", u"paymentTotal"}),
                UnorderedElementsAreArray({"1234|35.50", "1237|0.00", "1238|0.00", "1239|9.99"}));
}

// The tests above are parameterised and run through this line, once for each back-end in the list,
// with the back-end's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, PaymentRecordsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
