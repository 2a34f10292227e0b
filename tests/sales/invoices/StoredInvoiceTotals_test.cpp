// The totals of stored invoices from their rows: the recalculated total with its tip, the payments, the
// rebuild of every stored total with its boxes and log lines, the unpaid rule, and the tax percent of a
// customer, over the sale fixture on the record-file database and SQLite.
#include "sales/invoices/StoredInvoiceTotals.h"

#include "core/juxRegisteredServices.h"
#include "sales/invoices/GetCustomerTaxRate.h"
#include "sales/juxSalesRegistration.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/sales/invoices/StoredInvoiceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using RowTexts = std::vector<std::string>;

// The five figures as "gross|tax|discount|tip|total" with two decimals.
std::string Figures(const juxString& invoice) {
    // Starts from -1 so that a figure the call leaves unwritten appears as "-1.00" and cannot pass
    // for a real zero.
    double gross = -1;
    double tax = -1;
    double discount = -1;
    double tip = -1;
    double total = -1;
    RecalculateInvoiceTotal(invoice, gross, tax, discount, tip, total);
    std::string text;
    for (double value : {gross, tax, discount, tip, total}) {
        text += (text.empty() ? "" : "|") + juxString::FromDouble(value, 2).ToUtf8();
    }
    return text;
}

std::string Payments(const juxString& invoice) {
    double total = -1;
    // Starts with a text that must be replaced. An invoice without payments has to come back with
    // an empty list, not with what the caller's string held before.
    juxString types = u"stale";
    LoadInvoicePayments(invoice, total, types);
    double alone = -1;
    GetInvoicePaymentsTotal(invoice, alone);
    // Compares the doubles exactly: the two functions must count the same rows, or two screens
    // could show different sums for one invoice.
    EXPECT_EQ(alone, total);
    // The first bar is added here and any later one belongs to the list of types, so
    // "35.50|CASH|CR" is one sum followed by two types.
    return juxString::FromDouble(total, 2).ToUtf8() + "|" + types.ToUtf8();
}

class StoredInvoiceTotalsTest : public StoredInvoiceTest {
  protected:
    // Invoice 2001 written directly: a line of 100.00 at 8 % and one unit at 0.00 with a discount amount
    // of 10.00, and the tip given.
    void AddTippedInvoice(const juxString& tipAmount, const juxString& isPercentage, const juxString& quote) {
        // No invoiceTotal is written, so the figures can come only from the lines and the tip.
        AddRow(u"invoice_header", {{u"identityinvoiceno", u"2001"},
                                   {u"identitycustomerno", u"5002"},
                                   {u"tipAmount", tipAmount},
                                   {u"tipAmountIsPercentage", isPercentage},
                                   {u"isQuote", quote},
                                   {u"isActive", u"Y"}});
        AddRow(u"invoice_detail", {{u"identityinvoiceno", u"2001"},
                                   {u"quantity", u"1"},
                                   {u"unitprice", u"100.00"},
                                   {u"taxrate", u"8"},
                                   {u"discountpercent", u"0"},
                                   {u"discountamount", u"0.00"},
                                   {u"isActive", u"Y"}});
        // A discount amount counts even on a line priced 0.00, and it does not reduce the tax of
        // the other line: 100.00 + 8.00 - 10.00 = 98.00.
        AddRow(u"invoice_detail", {{u"identityinvoiceno", u"2001"},
                                   {u"quantity", u"1"},
                                   {u"unitprice", u"0.00"},
                                   {u"taxrate", u"0"},
                                   {u"discountpercent", u"0"},
                                   {u"discountamount", u"10.00"},
                                   {u"isActive", u"Y"}});
    }
    void ClearInvoices() {
        // Every case writes invoice 2001 again, so rows left from the case before would be added
        // to its figures. Trimming the opened recordset to 0 rows and then updating it empties the
        // table on either back-end.
        for (const char16_t* table : {u"invoice_header", u"invoice_detail", u"payments"}) {
            uint32_t id = 0;
            ASSERT_EQ(m_db->CreateRecordset(id), 1);
            ASSERT_EQ(m_db->RecordsetOpen(id, table), 1);
            ASSERT_EQ(m_db->RecordsetTrimToSize(id, 0), 1);
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
            m_db->RecordsetClose(id);
        }
    }
};

TEST_P(StoredInvoiceTotalsTest, TheRecalculatedTotalFollowsTheLineRuleAndTheTip) {
    struct Case {
        const char16_t* tipAmount;
        const char16_t* isPercentage;
        const char16_t* quote;
        const char* figures;
    };
    // A percentage tip is taken on the total after tax and discount: 15 % of 98.00 is 14.70,
    // giving 112.70, while a fixed 15 gives 113.00. A fixed tip of 0.01 counts as none. A quote
    // gives zero for all five figures, even with its flag in lower case.
    const Case cases[] = {
        {u"", u"", u"N", "100.00|8.00|10.00|0.00|98.00"},
        {u"15", u"Y", u"N", "100.00|8.00|10.00|14.70|112.70"},
        {u"15", u"N", u"N", "100.00|8.00|10.00|15.00|113.00"},
        {u"0.01", u"N", u"N", "100.00|8.00|10.00|0.00|98.00"},
        {u"15", u"Y", u"y", "0.00|0.00|0.00|0.00|0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.tipAmount).ToUtf8() + "/" + juxString(c.isPercentage).ToUtf8());
        ClearInvoices();
        AddTippedInvoice(c.tipAmount, c.isPercentage, c.quote);
        EXPECT_EQ(Figures(u"2001"), c.figures);
    }
    // Without a header row: no tip, no quote test.
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"2001"}}, u"identityinvoiceno", u"2009");
    EXPECT_EQ(Figures(u"2001"), "100.00|8.00|10.00|0.00|98.00");

    // What the save stored, voided and returned lines left out.
    Shared_InvoiceManager manager;
    ASSERT_EQ(SaveWorkedSale(manager), 1);
    ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Options), 1);
    // Gross is 25.00 + 5.97 + 40.00 = 70.97, discount 2.50 + 2.00 = 4.50 and tax 1.86 + 0.49 =
    // 2.35, so the total is 68.82, the same as the save stored.
    EXPECT_EQ(Figures(u"1001"), "70.97|2.35|4.50|0.00|68.82");
    EXPECT_EQ(Figures(u"1002"), "75.47|2.72|4.50|0.00|73.69");
    // The empty first entry is the header renumbered to 2009, which was written without a total.
    // Recalculating only returned its figures and stored nothing there.
    EXPECT_EQ(Rows(u"invoice_header", {u"invoiceTotal"}), (RowTexts{"", "68.82", "73.69"}));
    SetColumn(u"invoice_detail", {{u"identityinvoiceno", u"1002"}, {u"scancode", u"1002"}}, u"itemStatus",
              u"R");
    EXPECT_EQ(Figures(u"1002"), "65.00|1.86|4.50|0.00|62.36");
}

TEST_P(StoredInvoiceTotalsTest, PaymentsCountTheActiveRowsOfAnInvoice) {
    AddTippedInvoice(u"", u"", u"N");
    AddRow(u"payments", {{u"identityinvoiceno", u"2001"},
                         {u"amount", u"20.00"},
                         {u"paymenttype", u"CASH"},
                         {u"isActive", u"Y"}});
    AddRow(u"payments", {{u"identityinvoiceno", u"2001"},
                         {u"amount", u"15.50"},
                         {u"paymenttype", u"CR"},
                         {u"isActive", u"Y"}});
    AddRow(u"payments", {{u"identityinvoiceno", u"2001"},
                         {u"amount", u"7.00"},
                         {u"paymenttype", u"CHECK"},
                         {u"isActive", u"N"}});
    AddRow(u"payments", {{u"identityinvoiceno", u"2002"},
                         {u"amount", u"3.00"},
                         {u"paymenttype", u"CASH"},
                         {u"isActive", u"Y"}});
    // 20.00 + 15.50 = 35.50. The inactive check adds neither its amount nor its type, and the
    // payment of invoice 2002 stays out.
    EXPECT_EQ(Payments(u"2001"), "35.50|CASH|CR");
    // No header is no quote.
    EXPECT_EQ(Payments(u"2002"), "3.00|CASH");
    EXPECT_EQ(Payments(u"2003"), "0.00|");
    // Turning the header into a quote hides payments that are still stored and active, so the sum
    // drops to 0.00 and the list of types is empty.
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"2001"}}, u"isQuote", u"Y");
    EXPECT_EQ(Payments(u"2001"), "0.00|");
}

// Inherits the helpers that write and clear invoices but not the parent's tests, since TEST_P
// cases belong to the class they name. It therefore needs its own instantiation.
class InvoiceRebuildTest : public StoredInvoiceTotalsTest {
  protected:
    // Shows the quote and active flags next to the amounts, so an expected row also tells why the
    // rebuild changed it or left it alone.
    RowTexts Totals() {
        return Rows(u"invoice_header",
                    {u"identityinvoiceno", u"isQuote", u"isActive", u"invoiceTotal", u"paymentTotal"});
    }
    // The boxes as "kind|owner|title|text" (kind 0 information, 2 error).
    RowTexts BoxTexts() const {
        RowTexts texts;
        for (const juxRecordedBox& box : m_boxes.boxes) {
            texts.push_back(std::to_string(static_cast<int>(box.kind)) + "|" + std::to_string(box.owner) +
                            "|" + box.title.ToUtf8() + "|" + box.text.ToUtf8());
        }
        return texts;
    }
    RowTexts RebuildLogLines() const {
        RowTexts lines;
        // Keeps only the rebuild's own lines, because saves, voids and refused writes may log as
        // well, and the tests compare the result as a complete list.
        for (const std::string& line : m_env.LogLines()) {
            if (line.find("RebuildInvoiceTotals") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    juxMessageBoxRecorder m_boxes;
};

TEST_P(InvoiceRebuildTest, EveryActiveInvoiceGetsItsTotalsAndAnOldTotalIsLogged) {
    Shared_InvoiceManager manager;
    ASSERT_EQ(SaveWorkedSale(manager), 1);                                                   // 1001
    ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Plain, kWorkedSaleCustomer, 1), 1); // 1002, a quote
    ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Plain, u"5002"), 1);                // 1003
    // The manager still holds the invoice it saved last, so this voids 1003 and leaves 1001 and
    // 1002 active.
    ASSERT_EQ(manager.VoidInvoice(), 1);
    // The amounts are written with differing decimals, "20" and "5.5", while the rebuild stores
    // their sum as "25.50".
    AddPayment(u"1001", kWorkedSaleCustomer, u"20");
    AddPayment(u"1001", kWorkedSaleCustomer, u"5.5");
    AddPayment(u"1002", kWorkedSaleCustomer, u"9.00");
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"1001"}}, u"tipAmount", u"10");
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"1001"}}, u"tipAmountIsPercentage", u"Y");
    // Stored under the old rule: B's options left out of the total, paid in full.
    AddRow(u"invoice_header", {{u"identityinvoiceno", u"3001"},
                               {u"identitycustomerno", u"5002"},
                               {u"invoiceTotal", u"68.82"},
                               {u"paymentTotal", u"68.82"},
                               {u"isQuote", u"N"},
                               {u"isActive", u"Y"}});
    // Uses the same line data as a saved sale with options, so the lines add up to 73.69 while the
    // header above claims 68.82.
    for (const WorkedSaleLine& line : WorkedSaleLines(WorkedSaleVariant::Options)) {
        const WorkedSaleItem& item = line.Item();
        AddRow(u"invoice_detail", {{u"identityinvoiceno", u"3001"},
                                   {u"scancode", line.sku},
                                   {u"quantity", line.quantity},
                                   {u"unitprice", line.unitPrice},
                                   {u"optionsprice", juxString::FromDouble(line.optionsPrice, 2)},
                                   {u"taxrate", item.taxPercent},
                                   {u"discountpercent", juxString::FromDouble(line.discountPercent, 2)},
                                   {u"discountamount", u"0.00"},
                                   {u"isActive", u"Y"}});
    }
    AddPayment(u"3001", u"5002", u"68.82");
    // Before the rebuild the stored amounts are equal and the invoice counts as paid. This is the
    // starting point for the opposite check further down.
    EXPECT_FALSE(IsInvoiceUnpaid(u"68.82", u"68.82"));
    // Taken after the void and the payments, so a later difference would be the rebuild's doing.
    // It corrects headers only and must not touch what customers owe, even where a total changes.
    const RowTexts balances = Balances();
    m_env.ClearLog();

    RebuildInvoiceTotals();
    // 68.82 with a tip of 10 %; the quote and the voided invoice as they were.
    EXPECT_EQ(Totals(),
              (RowTexts{"1001|N|Y|75.70|25.50", "1002|Y|Y||", "1003|N|N|68.82|", "3001|N|Y|73.69|68.82"}));
    EXPECT_EQ(Balances(), balances);
    EXPECT_EQ(BoxTexts(), RowTexts{"0|0|Finished|Data Rebuilding Completed!"});
    EXPECT_EQ(RebuildLogLines(),
              (RowTexts{"RebuildInvoiceTotals: invoice 1001 total changed from 68.82 to 75.70",
                        "RebuildInvoiceTotals: invoice 3001 total changed from 68.82 to 73.69"}));
    // Now owed again, by the stored amounts the unpaid list reads.
    const RowTexts totals = Totals();
    const RowTexts stored = Rows(u"invoice_header", {u"invoiceTotal", u"paymentTotal"});
    // Stops the test before stored[3] is read if a header is missing. The rows come in the order
    // they were written, so the fourth is invoice 3001.
    ASSERT_EQ(stored.size(), 4U);
    // Splits "73.69|68.82" at the bar, so the unpaid rule is given the amounts as the table holds
    // them. 4.87 is now open.
    const size_t bar = stored[3].find('|');
    EXPECT_TRUE(IsInvoiceUnpaid(Utf8ToWide(stored[3].substr(0, bar)), Utf8ToWide(stored[3].substr(bar + 1))));

    // Run again: nothing changes, nothing is logged.
    m_env.ClearLog();
    // Emptied so that the count below covers the second run alone. The closing box appears even
    // when there was nothing to change.
    m_boxes.boxes.clear();
    RebuildInvoiceTotals();
    EXPECT_EQ(Totals(), totals);
    EXPECT_TRUE(RebuildLogLines().empty());
    EXPECT_EQ(BoxTexts().size(), 1U);
}

TEST_P(InvoiceRebuildTest, AnUnreadableTableOrARefusedUpdateShowsTheError) {
    Shared_InvoiceManager manager;
    ASSERT_EQ(SaveWorkedSale(manager, WorkedSaleVariant::Options), 1);
    // Puts a wrong total in place of 73.69. If a failed rebuild still wrote the header, the
    // comparison at the end would show it.
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"1001"}}, u"invoiceTotal", u"1.00");
    const RowTexts totals = Totals();

    Counting().failOpenTable = u"invoice_header";
    RebuildInvoiceTotals();
    // Lifted again so that the second half gets past opening the table and fails at the update
    // instead.
    Counting().failOpenTable = juxString();
    // Must be an ASSERT, because the lines after it read the first box and would index an empty
    // vector if none had been shown.
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_boxes.boxes[0].title, u"Database Error");
    EXPECT_TRUE(m_boxes.boxes[0].text.StartsWith(u"Data rebuilding failed: ", 0)) << BoxTexts()[0];

    m_boxes.boxes.clear();
    m_env.ClearLog();
    Refuse(u"invoice_header", u"BEFORE UPDATE ON invoice_header");
    RebuildInvoiceTotals();
    Allow();
    ASSERT_EQ(BoxTexts().size(), 1U);
    // The database's own reason follows.
    EXPECT_TRUE(BoxTexts()[0].starts_with("2|0|Database Error|Data rebuilding failed: "));
    EXPECT_NE(BoxTexts()[0].find("refused by the test"), std::string::npos) << BoxTexts()[0];
    EXPECT_EQ(Totals(), totals);
    // The total would have changed from 1.00 to 73.69, but the update was refused, so no line may
    // claim a change that was never stored.
    EXPECT_TRUE(RebuildLogLines().empty());
}

TEST_P(InvoiceRebuildTest, TheNamedReportRunsTheRebuild) {
    // The rebuild can be found by name only after the sales entries are registered. Calling it
    // through the report registry checks that link as well as the function.
    juxRegisterSalesEntries();
    Shared_InvoiceManager manager;
    ASSERT_EQ(SaveWorkedSale(manager), 1);
    // Empties the total the save stored, so the 68.82 expected below can come only from the
    // rebuild having run.
    SetColumn(u"invoice_header", {{u"identityinvoiceno", u"1001"}}, u"invoiceTotal", u"");
    EXPECT_TRUE(juxRunReport(u"RebuildInvoiceTotals", nullptr));
    // Replaces the entry with an empty one once the report has run, because the registry is not
    // part of this fixture and would otherwise keep the rebuild for later tests.
    juxRegisterReport(u"RebuildInvoiceTotals", {});
    // With no payments the rebuild writes "0.00" into paymentTotal, where the save had left the
    // column empty.
    EXPECT_EQ(Totals(), RowTexts{"1001|N|Y|68.82|0.00"});
    EXPECT_EQ(BoxTexts(), RowTexts{"0|0|Finished|Data Rebuilding Completed!"});
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredInvoiceTotalsTest, JUX_STORED_INVOICE_BACKENDS, SalesBackendName);
// Needed besides the line above although this class derives from the one named there, because
// GoogleTest does not instantiate a derived suite along with its parent.
INSTANTIATE_TEST_SUITE_P(Backends, InvoiceRebuildTest, JUX_STORED_INVOICE_BACKENDS, SalesBackendName);

TEST(InvoiceUnpaidRuleTest, AnInvoiceIsUnpaidWhileItsTotalExceedsItsPaymentsInCents) {
    struct Case {
        const char16_t* invoiceTotal;
        const char16_t* paymentTotal;
        bool unpaid;
    };
    // Empty text counts as zero. Amounts are compared after rounding to cents: 50.004 becomes
    // 50.00 and is covered by 50.00, while 50.005 becomes 50.01 and leaves a cent open. Overpaid
    // and negative totals are not unpaid.
    const Case cases[] = {
        {u"50.00", u"20.00", true},   {u"10.00", u"9.00", true},   {u"20.00", u"100.00", false},
        {u"50.00", u"50.00", false},  {u"50.00", u"", true},       {u"", u"", false},
        {u"50.004", u"50.00", false}, {u"50.005", u"50.00", true}, {u"-5.00", u"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsInvoiceUnpaid(c.invoiceTotal, c.paymentTotal), c.unpaid)
            << juxString(c.invoiceTotal).ToUtf8() << " / " << juxString(c.paymentTotal).ToUtf8();
    }
}

class CustomerTaxRateTest : public StoredInvoiceTest {};

TEST_P(CustomerTaxRateTest, TheRateFollowsTheBoxTheCustomerAndItsOverride) {
    // This customer is both exempt and given an override of 5, so the test can show which wins:
    // exemption does, with a rate of 0.
    AddRow(u"customers", {{u"identitycustomerno", u"5004"},
                          {u"customername", u"Exempt Church"},
                          {u"tax_exempt", u"y"},
                          {u"override_defaulttax", u"Y"},
                          {u"taxrate", u"5"},
                          {u"isActive", u"Y"}});
    struct Case {
        const char16_t* customer;
        int box;
        const char16_t* taxCode;
        double rate;
    };
    // The box set to 1 gives 0 for any customer, even 5002 with an override. With the box at 0, an
    // empty, zero or unknown number falls back to the 7.5 passed in, as do 5001 and 5003. The
    // override of 5002 applies whatever the tax code is, even an empty one.
    const Case cases[] = {
        {u"5001", 1, u"1", 0.0},   {u"5002", 1, u"1", 0.0},     {u"0", 0, u"1", 7.5},
        {u"", 0, u"1", 7.5},       {u"99999999", 0, u"1", 7.5}, {u"5004", 0, u"1", 0.0},
        {u"5002", 0, u"1", 8.875}, {u"5002", 0, u"2", 8.875},   {u"5002", 0, u"", 8.875},
        {u"5001", 0, u"1", 7.5},   {u"5003", 0, u"1", 7.5},
    };
    for (const Case& c : cases) {
        // The rate passed in, 7.5, differs from every other rate in the table, so a result of 7.5
        // can only be the fallback.
        EXPECT_DOUBLE_EQ(GetCustomerTaxRate(c.customer, c.box, c.taxCode, 7.5), c.rate)
            << juxString(c.customer).ToUtf8() << " box " << c.box << " code "
            << juxString(c.taxCode).ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerTaxRateTest, JUX_STORED_INVOICE_BACKENDS, SalesBackendName);

} // namespace
