// The vendor invoice's recomputation and the save of one received line, on every back-end: totals and
// paid flag from the lines and paid-outs (in whole cents), what a saved line writes (the line, the stock,
// the part number, the invoice row) and what a refused write leaves.
#include "tests/inventory/purchasing/ReceivingFixture.h"

#include <gtest/gtest.h>

namespace {

class VendorInvoicesTest : public ReceivingTest {
  protected:
    void Header(const juxString& vendor, const juxString& invoice) {
        AddRow(kVendorInvoiceTable, {{u"identitysupplierno", vendor},
                                     {u"invoicenumber", invoice},
                                     {u"paymentTerm", u"NONE"},
                                     {u"isActive", u"Y"}});
    }
    void Line(const juxString& vendor, const juxString& invoice, const juxString& quantity, const juxString& price,
              const juxString& active = u"Y") {
        AddRow(kReceivedLinesTable, {{u"identitysupplierno", vendor},
                                     {u"invoicenumber", invoice},
                                     {u"quantity", quantity},
                                     {u"unitprice", price},
                                     {u"isActive", active}});
    }
    // The invoice numbers the unpaid list's filters select.
    std::vector<std::string> Listed() {
        std::vector<std::string> numbers;
        uint32_t id = 0;
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"paymentsTotal", u"<", u"invoiceTotal", 0, 1, 0);
        m_db->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
        EXPECT_EQ(m_db->RecordsetOpen(id, kVendorInvoiceTable), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            juxString number;
            m_db->RecordsetGetFieldValue(id, u"invoicenumber", number);
            numbers.push_back(number.Trimmed().ToUtf8());
        }
        m_db->RecordsetClose(id);
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    // The invoice's totals and flag, "invoice total|payments total|paid|paid date".
    std::string TotalsOf(const juxString& invoice) {
        for (const std::string& row : Invoices()) {
            const std::string prefix = "4|" + invoice.ToUtf8() + "|";
            if (row.rfind(prefix, 0) == 0) {
                std::string rest = row.substr(prefix.size());
                // Drop created date, term and due date.
                for (int i = 0; i < 3; ++i) {
                    rest = rest.substr(rest.find('|') + 1);
                }
                return rest;
            }
        }
        return "-";
    }
};

TEST_P(VendorInvoicesTest, TotalsAndThePaidFlagComeFromTheLinesAndPaidoutsInWholeCents) {
    struct Case {
        const char16_t* invoice;
        std::vector<std::pair<const char16_t*, const char16_t*>> lines;
        std::vector<const char16_t*> payments;
        std::string totals;
        bool listed;
    };
    const Case cases[] = {
        {u"T1", {{u"3", u"10.00"}, {u"2", u"2.50"}}, {}, "35.00|0.00|N", true},
        {u"T2", {{u"3", u"10.00"}, {u"2", u"2.50"}}, {u"34.99"}, "35.00|34.99|Y", true},
        {u"T3", {{u"3", u"10.00"}, {u"2", u"2.50"}}, {u"34.99", u"0.01"}, "35.00|35.00|Y", false},
        // 20.00 + 22.49 is 42.489999999999995 as a double sum.
        {u"T4", {{u"3", u"10.00"}, {u"1", u"12.50"}}, {u"20.00", u"22.49"}, "42.50|42.49|Y", true},
        {u"T5", {{u"1", u"42.50"}}, {u"20.00", u"22.48"}, "42.50|42.48|N", true},
        {u"T6", {}, {}, "0.00|0.00|Y", false},
        {u"T7", {{u"1", u"150.00"}}, {u"50.00"}, "150.00|50.00|N", true},
        {u"T8", {{u"1", u"150.00"}}, {u"150.00"}, "150.00|150.00|Y", false},
        {u"T9", {{u"2.5", u"4"}, {u"", u"9"}}, {u""}, "10.00|0.00|N", true},
    };
    for (const Case& c : cases) {
        Header(u"4", c.invoice);
        for (const auto& [quantity, price] : c.lines) {
            Line(u"4", c.invoice, quantity, price);
        }
        for (const char16_t* amount : c.payments) {
            Paidout(u"4", c.invoice, amount);
        }
    }
    // What does not count: an inactive line and paid-out, another vendor's line and paid-out.
    Line(u"4", u"T1", u"100", u"1.00", u"N");
    Paidout(u"4", u"T1", u"5.00", kVendorInvoicePaymentType, u"N");
    Line(u"20", u"T1", u"100", u"1.00");
    Paidout(u"20", u"T1", u"5.00");
    std::vector<std::string> listed;
    for (const Case& c : cases) {
        EXPECT_EQ(RecalculateVendorInvoice(u"4", c.invoice), 1) << juxString(c.invoice).ToUtf8();
        if (c.listed) {
            listed.push_back(juxString(c.invoice).ToUtf8());
        }
    }
    for (const Case& c : cases) {
        EXPECT_EQ(TotalsOf(c.invoice), c.totals + "|" + m_today.ToUtf8()) << juxString(c.invoice).ToUtf8();
    }
    EXPECT_EQ(Listed(), listed);

    // A paid-out of any type counts at the next run; reached through the slot the inventory module fills.
    Paidout(u"4", u"T1", u"35.00", u"CASH");
    EXPECT_TRUE(juxRecalculateVendorInvoice(u"4", u"T1"));
    EXPECT_EQ(TotalsOf(u"T1"), "35.00|35.00|Y|" + m_today.ToUtf8());

    // No invoice row: 0, and none is made.
    const size_t rows = Invoices().size();
    EXPECT_EQ(RecalculateVendorInvoice(u"4", u"NONE-SUCH"), 0);
    EXPECT_EQ(RecalculateVendorInvoice(u"99", u"T1"), 0);
    EXPECT_FALSE(juxRecalculateVendorInvoice(u"99", u"T1"));
    EXPECT_EQ(Invoices().size(), rows);
}

TEST_P(VendorInvoicesTest, ASavedLineWritesItsRowStockPartNumberAndInvoice) {
    ASSERT_EQ(Receive(u"4", u"12", u"7", u"5", u"2.50", u"20230115", u"AC-1", u"NET60", u"INV-77"), 1);
    EXPECT_EQ(Trimmed(kReceivedLinesTable, {u"identitysupplierno", u"identityorderno", u"identityitemno",
                                            u"itemdescription", u"quantity", u"unitprice", u"scancode",
                                            u"partnumber", u"identityemployeeno", u"sdate", u"paymentterm",
                                            u"invoicenumber"}),
              (std::vector<std::string>{"4|12|7|Item A7|5|2.50|A7|AC-1|3|20230115|NET60|INV-77"}));
    EXPECT_EQ(StockOf(u"7"), "5.00/3.00");
    EXPECT_EQ(Trimmed(u"inventory_parts",
                      {u"CreatedDate", u"purchasedate", u"identityitemno", u"identitysupplierno", u"partnumber"}),
              (std::vector<std::string>{"20230115|20230115|7|4|AC-1"}));
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|12.50|0.00|N|" +
                                                    m_today.ToUtf8()}));

    // A second line under another term: stored on its line only; the part number "AC-1" of another product
    // adds no second row.
    ASSERT_EQ(Receive(u"4", u"12", u"8", u"3", u"10.00", u"20230120", u"ac-1 ", u"NET30", u"INV-77"), 1);
    EXPECT_EQ(StockOf(u"8"), "3.00/1.00");
    EXPECT_EQ(Trimmed(kReceivedLinesTable, {u"paymentterm"}), (std::vector<std::string>{"NET60", "NET30"}));
    EXPECT_EQ(Invoices(), (std::vector<std::string>{"4|INV-77|20230115|NET60|20230316|42.50|0.00|N|" +
                                                    m_today.ToUtf8()}));
    EXPECT_EQ(Trimmed(u"inventory_parts", {u"partnumber"}).size(), 1u);

    // Whole parts only move stock; terms give their days, any other term none; no date takes today.
    struct Case {
        const char16_t* quantity;
        const char16_t* term;
        const char16_t* date;
        std::string stock;
        std::string due;
    };
    const Case cases[] = {
        {u"2.5", u"net90", u"20230101", "5.00/0.00", "20230401"},
        {u"0.5", u"NET120", u"20230101", "5.00/0.00", "20230501"},
        {u"1", u"NONE", u"20230101", "6.00/0.00", "20230101"},
        {u"1", u"", u"2023011", "7.00/0.00", m_today.ToUtf8()},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.quantity).ToUtf8() + " " + juxString(c.term).ToUtf8());
        const juxString invoice = u"N" + juxString::FromInt(++n);
        ASSERT_EQ(Receive(u"4", juxString(), u"8", c.quantity, u"1.00", c.date, juxString(), c.term, invoice), 1);
        EXPECT_EQ(StockOf(u"8"), c.stock);
        bool found = false;
        for (const std::string& row : Invoices()) {
            if (row.rfind("4|" + invoice.ToUtf8() + "|", 0) == 0) {
                found = true;
                EXPECT_NE(row.find("|" + c.due + "|"), std::string::npos) << row;
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_P(VendorInvoicesTest, ARefusedLineWritesNothingElse) {
    const size_t parts = Trimmed(u"inventory_parts", {u"partnumber"}).size();
    // No vendor.
    EXPECT_EQ(Receive(juxString(), u"12", u"7", u"5", u"2.50", u"20230115", u"AC-1", u"NET60", u"INV-77"), 0);
    EXPECT_EQ(Receive(u"0", u"12", u"7", u"5", u"2.50", u"20230115", u"AC-1", u"NET60", u"INV-77"), 0);
    // The line's write refused.
    Counting().failUpdateTable = kReceivedLinesTable;
    EXPECT_EQ(Receive(u"4", u"12", u"7", u"5", u"2.50", u"20230115", u"AC-1", u"NET60", u"INV-77"), 0);
    Counting().failUpdateTable = juxString();
    EXPECT_TRUE(Trimmed(kReceivedLinesTable, {u"quantity"}).empty());
    EXPECT_EQ(StockOf(u"7"), "0/8");
    EXPECT_EQ(Trimmed(u"inventory_parts", {u"partnumber"}).size(), parts);
    EXPECT_TRUE(Invoices().empty());
    // The invoice's write refused: the line and its stock stay, and the answer is still 1.
    Counting().failUpdateTable = kVendorInvoiceTable;
    EXPECT_EQ(Receive(u"4", u"12", u"7", u"5", u"2.50", u"20230115", juxString(), u"NET60", u"INV-77"), 1);
    Counting().failUpdateTable = juxString();
    EXPECT_EQ(Trimmed(kReceivedLinesTable, {u"quantity"}), (std::vector<std::string>{"5"}));
    EXPECT_EQ(StockOf(u"7"), "5.00/3.00");
    EXPECT_TRUE(Invoices().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, VendorInvoicesTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
