// The balance moved live by the real save and postings equals the one rebuilt from the history, on
// every back-end: the worked sale and its options variant saved by the invoice manager, an invoice of
// 98.00 stored by the fixture with its 98.00 on the balance, a payment, a credit and a refund posted.
#include "customers/balances/Shared_CustomerHelpers.h"

#include "customers/records/CustomerRecords.h"
#include "sales/invoices/Shared_InvoiceManager.h"
#include "sales/payments/CustomerAccountPostings.h"
#include "sales/payments/PaymentPosting.h"
#include "tests/customers/setup/CustomerSetupScreenFixture.h"
#include "tests/sales/WorkedSale.h"
#include "tests/sales/WorkedSaleInvoice.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// One customer's balance is moved step by step through the saving and posting functions and then
// rebuilt from the stored rows by both recalculation forms. The order is fixed: the live figure
// must be read before the first recalculation, because that call writes the same column. Each
// later check compares with that saved text.
class LiveAndRebuiltBalanceTest : public CustomerSetupScreenTest {};

TEST_P(LiveAndRebuiltBalanceTest, TheRebuiltBalanceIsTheLiveOne) {
    AddWorkedSaleRows(*m_db);
    AddRow(u"identitykeys", {{u"keyname", u"IDENTITYPAYMENTNO"}, {u"keyvalue", u"500"}, {u"isActive", u"Y"}});
    for (WorkedSaleVariant variant : {WorkedSaleVariant::Plain, WorkedSaleVariant::Options}) {
        Shared_InvoiceManager manager;
        manager.NewInvoice();
        SetWorkedSaleHeader(manager, kWorkedSaleCustomer, 0);
        AddWorkedSaleLines(manager, variant, kWorkedSaleCustomer);
        ASSERT_EQ(manager.SaveInvoice(), 1);
    }
    // The two lines share invoice 9001 and make its 98.00: 1 x 100.00 with 8 % tax is 108.00, and
    // the second line, priced 0.00 with a discount of 10.00, takes 10.00 off.
    for (const auto& [quantity, price, tax, discount] :
         {std::tuple{u"1", u"100.00", u"8", u"0"}, std::tuple{u"1", u"0.00", u"0", u"10.00"}}) {
        AddRow(u"invoice_detail", {{u"identityinvoiceno", u"9001"},
                                   {u"identitycustomerno", kWorkedSaleCustomer},
                                   {u"quantity", quantity},
                                   {u"unitprice", price},
                                   {u"optionsprice", u"0"},
                                   {u"taxrate", tax},
                                   {u"discountpercent", u"0"},
                                   {u"discountamount", discount},
                                   {u"isActive", u"Y"}});
    }
    // The detail rows above were put straight into the table, which moves no balance, so their
    // 98.00 is added by hand. Without this the live figure would be 98.00 below the rebuilt one.
    ASSERT_TRUE(UpdateCustomerBalance(kWorkedSaleCustomer, 98.00));
    juxString authorization, transaction;
    ASSERT_TRUE(SavePayment(kWorkedSaleCustomer, u"1001", u"20260105", u"30.00", u"CASH", u"", u"", u"", u"", u"",
                            authorization, transaction));
    ASSERT_TRUE(AddCustomerCredit(kWorkedSaleCustomer, u"20260105", u"goodwill", 12.25, u"CASH"));
    ASSERT_TRUE(AddCustomerRefund(kWorkedSaleCustomer, u"20260105", u"overpaid", 0, u"", 4.50, u"CASH"));

    const std::string live = Stored(kWorkedSaleCustomer, {u"customerbalance"});
    // Sales and refunds raise what the customer owes; payments and credits lower it. Besides the
    // two worked sales the steps add 98.00 - 30.00 - 12.25 + 4.50 = 60.25.
    const double expected = juxString(Utf8ToWide(WorkedSaleExpected(WorkedSaleVariant::Plain).total)).ToDouble() +
                            juxString(Utf8ToWide(WorkedSaleExpected(WorkedSaleVariant::Options).total)).ToDouble() +
                            98.00 - 30.00 - 12.25 + 4.50;
    EXPECT_EQ(live, juxString::FromDouble(expected, 2).ToUtf8()) << "the live balance moved by every step";
    juxString rebuilt;
    ASSERT_EQ(Shared_CustomerHelpers().RecalculateBalance(kWorkedSaleCustomer, rebuilt), 1);
    EXPECT_EQ(rebuilt.ToUtf8(), live);
    // The returned text and the stored column are checked apart, since the call both hands out the
    // balance and writes it.
    EXPECT_EQ(Stored(kWorkedSaleCustomer, {u"customerbalance"}), live);
    Shared_CustomerHelpers all;
    // The all-customers form runs over the balance just rebuilt and must arrive at the same text.
    ASSERT_EQ(all.RecalculateAllBalances(), 1);
    EXPECT_EQ(Stored(kWorkedSaleCustomer, {u"customerbalance"}), live);
}

INSTANTIATE_TEST_SUITE_P(Backends, LiveAndRebuiltBalanceTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace
