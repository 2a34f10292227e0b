// The invoice document's header: the stored payments of its invoice become the payment text, and the due
// is the shown total less the shown payment. The payments come through the registered loader (the
// stand-in over the payments table, on the record-file database).
#include "sales/documents/qvInvoice.h"

#include "core/juxDateTime.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"

#include <gtest/gtest.h>

namespace {

using qvInvoiceHeaderTest = SalesTablesTest;

TEST_P(qvInvoiceHeaderTest, TheInvoicesPaymentsBecomeThePaymentText) {
    AddPayment(u"1234", kWorkedSaleCustomer, u"20.00");
    AddPayment(u"1234", u"99999999", u"15.50");
    AddPayment(u"1234", kWorkedSaleCustomer, u"9.00", u"N");
    AddPayment(u"0", kWorkedSaleCustomer, u"3.00");
    struct Case {
        const char16_t* invoice;
        const char* payment;
    };
    const Case cases[] = {{u"1234", "35.50"}, {u"1235", "0.00"}, {u"", ""}, {u"0", ""}, {u"-4", ""}};
    for (const Case& c : cases) {
        qvInvoice document;
        document.SetInvoiceHeader(u"555", {}, {}, {}, {}, 0);
        document.SetInvoiceHeader(c.invoice, {}, {}, {}, {}, 0);
        EXPECT_EQ(document.GetFooter().payment.ToUtf8(), c.payment) << juxString(c.invoice).ToUtf8();
    }
}

TEST_P(qvInvoiceHeaderTest, TheDueIsTheShownTotalLessTheShownPayment) {
    AddPayment(u"1234", kWorkedSaleCustomer, u"68.82");
    AddPayment(u"1300", kWorkedSaleCustomer, u"50.00");
    qvInvoice sale;
    sale.SetInvoiceHeader(u"1234", {}, {}, {}, {}, 0);
    AddWorkedSaleLines(sale, WorkedSaleVariant::Plain);
    // 68.818775 shown as 68.82, paid exactly: nothing is due, not "-0.00".
    EXPECT_EQ(sale.GetFooter().total, u"68.82");
    EXPECT_EQ(sale.GetFooter().due, u"0.00");

    qvInvoice overpaid;
    overpaid.SetInvoiceHeader(u"1300", {}, {}, {}, {}, 0);
    overpaid.AddLine({}, u"1001", {}, {}, u"2", u"10.00", {}, {}, {}, 5, 10, {}, 2.00, 0, {}, {}, {}, 0);
    EXPECT_EQ(overpaid.GetFooter().due, u"-27.32");
}

TEST_P(qvInvoiceHeaderTest, TheHeaderKeepsItsTextsAndShowsTheDate) {
    qvInvoice document;
    document.SetInvoiceHeader(u"1234", u"20260105", u"Thank you", u"12", u"Jim Smith", 1);
    EXPECT_EQ(document.GetHeader().invoiceDate, FormatStoredDate(u"20260105"));
    EXPECT_EQ(document.GetHeader().invoiceDate, u"01/05/2026");
    EXPECT_EQ(document.GetHeader().note, u"Thank you");
    EXPECT_EQ(document.GetHeader().salesRepName, u"Jim Smith");
    EXPECT_EQ(document.IsQuote(), 1);
    document.SetInvoiceHeader(u"1234", {}, {}, {}, {}, 0);
    EXPECT_TRUE(document.GetHeader().invoiceDate.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(RecordFile, qvInvoiceHeaderTest, ::testing::Values(juxDatabase::TypeRecordFile),
                         SalesBackendName);

} // namespace
