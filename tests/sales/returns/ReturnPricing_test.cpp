// The return price of an item over the sale fixture on every back-end: from the lines of the original
// sale that count, weighted by their quantities, or from the product with the customer's tax rate.
#include "sales/returns/ReturnPricing.h"
#include "tests/sales/invoices/StoredInvoiceFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One invoice_detail row of sale 3001.
struct SaleRow {
    const char16_t* item;
    const char16_t* quantity;
    const char16_t* price;
    const char16_t* tax;
    const char16_t* discount;
    // Empty counts as a normal line. The cases expect "V" and a lower-case "r" to keep a line out
    // of the price.
    const char16_t* status = u"";
    const char16_t* active = u"Y";
};

// The sale fixture's rows; the sales of each case are written here.
class ReturnPricingTest : public StoredInvoiceTest {};

// Each case writes its sale, sets the return price of item 101 and the exemption of customer 5001,
// then loads the receipt and asks for the price. The load result and the price are checked apart,
// since a failed load still leaves the product to price from.
TEST_P(ReturnPricingTest, AnItemIsPricedFromTheSaleOrFromItsProduct) {
    struct Case {
        const char* name;
        std::vector<SaleRow> sale;
        const char16_t* receipt; // the invoice number tried
        const char16_t* returnPrice;
        const char16_t* taxExempt;
        // What loading the receipt returns. It is true even when the lines add up to quantity 0,
        // but false when every line is voided, returned or inactive.
        bool loaded;
        bool priced;
        std::string expected; // price|tax|discount, two decimals
        bool warned;
    };
    // Worked numbers: 1 at 10.00 and 3 at 6.00 give (10 + 18) / 4 = 7.00, and tax 5 on 1 with 10
    // on 3 gives (5 + 30) / 4 = 8.75. Lines of quantity 0 have no weight to average by, so the
    // product's 9.00 and rate 8.25 apply although the sale loaded. A return price of 0 falls back
    // to the unit price 12.50 with a warning, while 0.01 is already a price of its own. The
    // exemption sets the tax to 0 only when pricing from the product; a rate taken from the sale
    // stays.
    const Case cases[] = {
        {"two lines, 1 at 10.00 and 3 at 6.00",
         {{u"101", u"1", u"10.00", u"8", u"0"}, {u"101", u"3", u"6.00", u"8", u"0"}},
         u"3001", u"9.00", u"N", true, true, "7.00|8.00|0.00", false},
        {"one line of 3 at tax 8 and discount 10",
         {{u"101", u"3", u"12.50", u"8", u"10"}},
         u"3001", u"9.00", u"N", true, true, "12.50|8.00|10.00", false},
        {"tax 5 on 1 and 10 on 3",
         {{u"101", u"1", u"4.00", u"5", u"0"}, {u"101", u"3", u"4.00", u"10", u"0"}},
         u"3001", u"9.00", u"N", true, true, "4.00|8.75|0.00", false},
        {"only voided, returned or inactive lines",
         {{u"101", u"2", u"4.00", u"5", u"0", u"V"}, {u"101", u"2", u"4.00", u"5", u"0", u"r"},
          {u"101", u"2", u"4.00", u"5", u"0", u"", u"N"}},
         u"3001", u"9.00", u"N", false, true, "9.00|8.25|0.00", false},
        {"only lines of quantity 0, beside another item",
         {{u"101", u"0", u"4.00", u"5", u"0"}, {u"102", u"1", u"1.00", u"5", u"0"}},
         u"3001", u"9.00", u"N", true, true, "9.00|8.25|0.00", false},
        {"no return price: the unit price with a warning",
         {}, u"", u"0", u"N", false, true, "12.50|8.25|0.00", true},
        {"a return price of 0.01", {}, u"", u"0.01", u"N", false, true, "0.01|8.25|0.00", false},
        {"a tax-exempt customer, priced from the product", {}, u"", u"9.00", u"Y", false, true,
         "9.00|0.00|0.00", false},
        {"a tax-exempt customer keeps the sale's rate",
         {{u"101", u"1", u"10.00", u"8", u"0"}},
         u"3001", u"9.00", u"Y", true, true, "10.00|8.00|0.00", false},
        {"no such sale", {}, u"4711", u"9.00", u"N", false, true, "9.00|8.25|0.00", false},
    };
    // The rows of earlier cases stay in the table, so a shared number would mix their lines into
    // later averages.
    int sale = 3001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a sale of its own number.
        const juxString number = juxString::FromDouble(sale++, 0);
        for (const SaleRow& row : c.sale) {
            AddRow(u"invoice_detail", {{u"identityinvoiceno", number},
                                       {u"identityitemno", row.item},
                                       {u"scancode", row.item},
                                       {u"quantity", row.quantity},
                                       {u"unitprice", row.price},
                                       {u"taxrate", row.tax},
                                       {u"discountpercent", row.discount},
                                       {u"itemStatus", row.status},
                                       {u"isActive", row.active}});
        }
        // Both columns are written for every case, so neither the price nor the exemption of the
        // case before carries over.
        SetColumn(u"inventory", {{u"identityitemno", u"101"}}, u"returnprice", c.returnPrice);
        SetColumn(u"customers", {{u"identitycustomerno", u"5001"}}, u"tax_exempt", c.taxExempt);
        ReturnPricing pricing;
        // A receipt of "3001" in the table means the sale just written, so the third case really
        // loads 3003. An empty receipt and "4711" are passed on as they are.
        const juxString receipt = juxString(c.receipt) == u"3001" ? number : juxString(c.receipt);
        EXPECT_EQ(pricing.LoadOriginalInvoiceLines(receipt), c.loaded);
        // Created after the load, so the boxes counted below come from the pricing call.
        juxMessageBoxRecorder boxes;
        // Starting at -1 makes an output that was not set show up as "-1.00" in the comparison.
        double price = -1;
        double tax = -1;
        double discount = -1;
        EXPECT_EQ(pricing.GetReturnPrice(u"5001", u"101", price, tax, discount), c.priced);
        EXPECT_EQ((juxString::FromDouble(price, 2) + u"|" + juxString::FromDouble(tax, 2) + u"|" +
                   juxString::FromDouble(discount, 2))
                      .ToUtf8(),
                  c.expected);
        // Asserted rather than expected because the first box is read next; a wrong count ends the
        // whole test, including the cases still to come.
        ASSERT_EQ(boxes.boxes.size(), c.warned ? 1U : 0U);
        if (c.warned) {
            EXPECT_EQ(boxes.boxes[0].text,
                      u"There is no return price setup for this product, using the product regular price");
            EXPECT_EQ(boxes.boxes[0].title, u"Warning");
        }
    }
}

// The two lines of item 101 have another item between them, so merging only neighbouring lines
// would fail here.
TEST_P(ReturnPricingTest, TheSaleListsEachItemOnceAndAnUnknownItemIsNotPriced) {
    for (const SaleRow& row : std::vector<SaleRow>{{u"101", u"1", u"10.00", u"8", u"0"},
                                                  {u"102", u"2", u"1.00", u"8", u"0"},
                                                  {u"101", u"3", u"6.00", u"8", u"0"}}) {
        AddRow(u"invoice_detail", {{u"identityinvoiceno", u"3001"},
                                   {u"identityitemno", row.item},
                                   {u"scancode", juxString(u"S") + row.item},
                                   {u"partnumber", juxString(u"P") + row.item},
                                   {u"quantity", row.quantity},
                                   {u"unitprice", row.price},
                                   {u"taxrate", row.tax},
                                   {u"discountpercent", row.discount},
                                   {u"isActive", u"Y"}});
    }
    ReturnPricing pricing;
    ASSERT_TRUE(pricing.LoadOriginalInvoiceLines(u"3001"));
    std::vector<std::string> lines;
    for (const OriginalSaleLine& line : pricing.Lines()) {
        lines.push_back((line.itemNumber + u"|" + line.sku + u"|" + line.partNumber + u"|" +
                         juxString::FromDouble(line.quantity, 0) + u"|" + juxString::FromDouble(line.extendedPrice, 2))
                            .ToUtf8());
    }
    // Item 101 adds up to 1 + 3 = 4 pieces and 1 x 10.00 + 3 x 6.00 = 28.00. It is listed first,
    // where its first line stood.
    EXPECT_EQ(lines, (std::vector<std::string>{"101|S101|P101|4|28.00", "102|S102|P102|2|2.00"}));
    // An item neither on the sale nor a product: nothing, no message.
    juxMessageBoxRecorder boxes;
    double price = -1;
    double tax = -1;
    double discount = -1;
    EXPECT_FALSE(pricing.GetReturnPrice(u"5001", u"999", price, tax, discount));
    // The outputs are cleared even though the call returns false; left untouched they would add up
    // to -3.
    EXPECT_EQ(price + tax + discount, 0);
    EXPECT_TRUE(boxes.boxes.empty());
    // A second load starts from an empty list.
    EXPECT_FALSE(pricing.LoadOriginalInvoiceLines(u"3002"));
    EXPECT_TRUE(pricing.Lines().empty());
}

// Runs both tests once for each back-end in the list, with the back-end's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ReturnPricingTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
