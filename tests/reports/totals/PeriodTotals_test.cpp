// The period totals over rows written at chosen moments on the record-file database, an SQLite file
// and the MariaDB test server: the period bounds and number filters, the method and payment rules, the
// counted lines, the missing prepaid units table (and the one an unreadable table list does not hide),
// the line rule with and without grouping, each invoice counted as it was charged, and the invoices and
// returns of a range of line dates per customer.
#include "reports/totals/PeriodTotals.h"

#include "tests/reports/totals/PeriodTotalsFixture.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr TotalsLine kOne(const char16_t* price) { return {u"1", price, u"0", u"0", u"0", u"0"}; }

class PeriodTotalsRowsTest : public PeriodTotalsTest {};

// Lines sold on 1 to 3 March (employee 3 sold the first), one sold on the 2nd and edited on the 4th,
// and lines that never count: voided, returned and deleted. The taxed lines carry the rates that give
// their taxes: collected taxes are the line rule's, as the invoices charged them (a stored taxamount is
// not read), so the first line is 11.00 and the one of 40.00 is 40.50 in the sales too.
TEST_P(PeriodTotalsRowsTest, BoundsAndNumberFiltersSelectTheLines) {
    At(2026, 3, 1, 10, 0, 0);
    AddLine(u"invoice_detail", u"12", {u"1", u"10.00", u"0", u"10", u"0", u"0"},
            {{u"identityemployeeno", u"3"}});
    At(2026, 3, 2, 0, 0, 0);
    AddLine(u"invoice_detail", u"12", kOne(u"20.00"));
    AddLine(u"invoice_detail", u"12", {u"1", u"100.00", u"0", u"5", u"0", u"0"}, {{u"itemStatus", u"V"}});
    AddLine(u"invoice_detail", u"12", {u"1", u"200.00", u"0", u"3.5", u"0", u"0"}, {{u"itemStatus", u"R"}});
    AddLine(u"invoice_detail", u"12", {u"1", u"400.00", u"0", u"2.25", u"0", u"0"}, {{u"isActive", u"N"}});
    At(2026, 3, 2, 12, 0, 0);
    AddLine(u"invoice_detail", u"7", kOne(u"160.00"), {{u"itemdescription", u"edited later"}});
    At(2026, 3, 2, 23, 59, 59);
    AddLine(u"invoice_detail", u"7", {u"1", u"40.00", u"0", u"1.25", u"0", u"0"});
    At(2026, 3, 3, 12, 0, 0);
    AddLine(u"invoice_detail", u"7", kOne(u"80.00"));
    At(2026, 3, 4, 8, 0, 0);
    {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"itemdescription", u"=", u"edited later", 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"invoice_detail"), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"itemdescription", u"edited", -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }

    struct Case {
        const char16_t* from;
        const char16_t* to;
        const char16_t* customer;
        const char16_t* employee;
        double sales;
    };
    const Case cases[] = {
        {u"", u"", u"", u"", 311.50},                // the whole history
        {u"20260302", u"", u"", u"", 300.50},        // from only
        {u"", u"20260302", u"", u"", 71.50},         // to only: the edited line left the 2nd
        {u"20260302", u"20260302", u"", u"", 60.50}, // one day, 00:00:00.000 to 23:59:59.999
        {u"", u"20260302235959", u"", u"", 31},      // a stamp to the second is not widened
        {u"20260304", u"20260304", u"", u"", 160},   // the day it was edited
        {u"", u"", u"12", u"", 31},
        {u"", u"", u"0", u"", 311.50}, // no customer filter
        {u"", u"", u"abc", u"", 311.50},
        {u"", u"", u"012", u"", 0}, // compared as text
        {u"", u"", u"", u"3", 11},
    };
    for (const Case& c : cases) {
        double total = -1;
        EXPECT_EQ(GetSalesTotal(total, c.from, c.to, c.customer, c.employee), 1);
        EXPECT_NEAR(total, c.sales, 1e-9)
            << juxString(c.from).ToUtf8() << " " << juxString(c.to).ToUtf8() << " "
            << juxString(c.customer).ToUtf8() << " " << juxString(c.employee).ToUtf8();
    }
    double taxes = -1;
    EXPECT_EQ(GetCollectedTaxesTotal(u"20260301", u"20260303", taxes), 1);
    EXPECT_NEAR(taxes, 1.50, 1e-9);
}

// Two invoices of 1.50 at 1 % each charged 1.52 with a tax of 0.02 (1.515 and 0.015 cut to the cent): a
// total over them is 3.04 and 0.04, the sum of what each invoice charged, not the 3.03 and 0.03 their
// unrounded lines add to; with a third line on the first invoice, that invoice is cut once.
TEST_P(PeriodTotalsRowsTest, EachInvoiceCountsAsItWasCharged) {
    const TotalsLine line = {u"1", u"1.50", u"0", u"1", u"0", u"0"};
    for (const char16_t* table : {u"invoice_detail", u"returns"}) {
        AddLine(table, u"21", line, {{u"identityinvoiceno", u"501"}});
        AddLine(table, u"21", line, {{u"identityinvoiceno", u"502"}});
        // 1.515 + 1.515 on one invoice charged 3.03.
        AddLine(table, u"22", line, {{u"identityinvoiceno", u"503"}});
        AddLine(table, u"22", line, {{u"identityinvoiceno", u"503"}});
    }
    const auto check = [&](const char* how) {
        SCOPED_TRACE(how);
        struct Case {
            const char16_t* customer;
            double total;
            double taxes;
        };
        for (const Case& c : {Case{u"21", 3.04, 0.04}, Case{u"22", 3.03, 0.03}, Case{u"", 6.07, 0.07}}) {
            double sales = -1;
            double returns = -1;
            GetSalesTotal(sales, u"", u"", c.customer, u"");
            GetReturnsTotal(returns, u"", u"", c.customer, u"");
            EXPECT_NEAR(sales, c.total, 1e-9) << juxString(c.customer).ToUtf8();
            EXPECT_NEAR(returns, c.total, 1e-9) << juxString(c.customer).ToUtf8();
        }
        double taxes = -1;
        EXPECT_EQ(GetCollectedTaxesTotal(u"20260301", u"20260301", taxes), 1);
        EXPECT_NEAR(taxes, 0.07, 1e-9);
        const std::vector<CustomerDocuments> byCustomer = GetInvoiceSalesByCustomer(u"", u"");
        ASSERT_EQ(byCustomer.size(), 2u);
        EXPECT_EQ(byCustomer[0].customerNo, juxString(u"21"));
        EXPECT_NEAR(byCustomer[0].amount, 3.04, 1e-9);
        EXPECT_EQ(byCustomer[1].customerNo, juxString(u"22"));
        EXPECT_NEAR(byCustomer[1].amount, 3.03, 1e-9);
    };
    check("grouped");
    if (SwitchGroupingOff()) {
        check("line by line");
    }
}

// The invoices and returns of a range per customer, by their line date (not the day they were written):
// customer 31 has one of 1, 2, 4, 8 and 16 on 28 February, 1, 3, 5 and 6 March, the range's first and
// last days counting; 32 only a quote (0.00, no movement), 33 documents that cancel out (a movement
// each), 34 a document of 0.004 (0.00 at the cent); voided, returned and deleted invoice lines and
// deleted return lines never count.
TEST_P(PeriodTotalsRowsTest, TheDocumentsOfARangeOfLineDatesPerCustomer) {
    At(2026, 3, 9, 9, 0, 0);
    const struct {
        const char16_t* date;
        const char16_t* price;
    } days[] = {{u"20260228", u"1.00"},
                {u"20260301", u"2.00"},
                {u"20260303", u"4.00"},
                {u"20260305", u"8.00"},
                {u"20260306", u"16.00"}};
    int invoice = 700;
    const auto line = [&](const char16_t* customer, const char16_t* date, const TotalsLine& values,
                          std::vector<TotalsColumnValue> extra = {}) {
        extra.push_back({u"sdate", date});
        extra.push_back({u"identityinvoiceno", juxString::FromInt64(++invoice)});
        for (const char16_t* table : {u"invoice_detail", u"returns"}) {
            AddLine(table, customer, values, extra);
        }
    };
    for (const auto& day : days) {
        line(u"31", day.date, kOne(day.price));
    }
    line(u"31", u"20260303", kOne(u"100.00"), {{u"isActive", u"N"}});
    AddLine(u"invoice_detail", u"31", kOne(u"200.00"), {{u"sdate", u"20260303"}, {u"itemStatus", u"V"}});
    AddLine(u"invoice_detail", u"31", kOne(u"400.00"), {{u"sdate", u"20260303"}, {u"itemStatus", u"R"}});
    line(u"32", u"20260303", {u"0", u"10.00", u"0", u"0", u"0", u"2.50"});
    line(u"33", u"20260303", kOne(u"5.00"));
    line(u"33", u"20260303", {u"-1", u"5.00", u"0", u"0", u"0", u"0"});
    line(u"34", u"20260303", kOne(u"0.004"));

    struct Case {
        const char16_t* start;
        const char16_t* end;
        double amount; // customer 31's
    };
    const Case cases[] = {
        {u"20260301", u"20260305", 14}, {u"20260305", u"20260305", 8}, {u"20260301", u"20260301", 2},
        {u"", u"20260305", 15},         {u"20260301", u"", 30},        {u"", u"", 31},
    };
    for (const Case& c : cases) {
        const std::string range = juxString(c.start).ToUtf8() + "-" + juxString(c.end).ToUtf8();
        for (const auto& [what, documents] :
             {std::pair{"invoices", GetInvoiceSalesByCustomer(c.start, c.end)},
              std::pair{"returns", GetReturnsByCustomer(c.start, c.end)}}) {
            SCOPED_TRACE(std::string(what) + " " + range);
            std::vector<std::string> seen;
            for (const CustomerDocuments& customer : documents) {
                seen.push_back(customer.customerNo.ToUtf8() + "|" +
                               juxString::FromDouble(customer.amount, 2).ToUtf8() + "|" +
                               (customer.moved ? "moved" : "still"));
            }
            std::vector<std::string> expected = {"31|" + juxString::FromDouble(c.amount, 2).ToUtf8() +
                                                 "|moved"};
            // The other customers' documents lie on 3 March.
            if (juxString(c.start).Compare(u"20260303") <= 0 &&
                (juxString(c.end).IsEmpty() || juxString(c.end).Compare(u"20260303") >= 0)) {
                expected.insert(expected.end(), {"32|0.00|still", "33|0.00|moved", "34|0.00|still"});
            }
            EXPECT_EQ(seen, expected);
        }
    }
}

TEST_P(PeriodTotalsRowsTest, MethodPaymentAndAmountRules) {
    for (const char16_t* table : {u"refunds", u"credits"}) {
        Add(table, {{u"identitycustomerno", u"5"}, {u"amount", u"10.00"}, {u"paymentMethod", u"CASH"}});
        Add(table, {{u"identitycustomerno", u"5"}, {u"amount", u"20.00"}, {u"paymentMethod", u""}});
        Add(table, {{u"identitycustomerno", u"5"}, {u"amount", u"40.00"}, {u"paymentMethod", u"CHK"}});
        Add(table, {{u"identitycustomerno", u"5"}, {u"amount", u"80.00"}, {u"paymentMethod", u"CASH"},
                    {u"isActive", u"N"}});
        // An amount that is not a number counts 0.
        Add(table, {{u"identitycustomerno", u"5"}, {u"amount", u"abc"}, {u"paymentMethod", u"CASH"}});
    }
    struct MethodCase {
        const char16_t* method;
        double total;
    };
    for (const MethodCase& c : {MethodCase{u"cash", 30}, MethodCase{u"CaSh", 30}, MethodCase{u"CHK", 40},
                                MethodCase{u"", 70}, MethodCase{u"VISA", 0}}) {
        double refunds = -1;
        double credits = -1;
        GetRefundsTotal(refunds, u"", u"", u"5", u"", c.method);
        GetCreditsTotal(credits, u"", u"", u"5", u"", c.method);
        EXPECT_DOUBLE_EQ(refunds, c.total) << juxString(c.method).ToUtf8();
        EXPECT_DOUBLE_EQ(credits, c.total) << juxString(c.method).ToUtf8();
    }

    Add(u"payments", {{u"identitycustomerno", u"5"}, {u"amount", u"10.00"}, {u"paymenttype", u"CASH"}});
    Add(u"payments", {{u"identitycustomerno", u"5"}, {u"amount", u"20.00"}, {u"paymenttype", u"CHK"}});
    Add(u"payments", {{u"identitycustomerno", u"5"}, {u"amount", u"40.00"}, {u"paymenttype", u"cash"}});
    Add(u"payments", {{u"identitycustomerno", u"5"}, {u"amount", u"5.00"}, {u"paymenttype", u"chk"}});
    Add(u"payments", {{u"identitycustomerno", u"6"}, {u"amount", u"1.00"}, {u"paymenttype", u"CASH"}});
    double payments = -1;
    std::vector<juxProperty> types(1, juxProperty(u"left over", u""));
    GetPaymentsTotal(payments, types, u"", u"", u"5", u"");
    EXPECT_DOUBLE_EQ(payments, 75);
    ASSERT_EQ(types.size(), 2u);
    double cash = 0;
    double checks = 0;
    for (const juxProperty& entry : types) {
        if (entry.name.CompareNoCase(u"CASH") == 0) {
            cash += entry.number;
        } else {
            EXPECT_EQ(entry.name.CompareNoCase(u"CHK"), 0) << entry.name.ToUtf8();
            checks += entry.number;
        }
        EXPECT_TRUE(entry.value.IsEmpty());
    }
    EXPECT_DOUBLE_EQ(cash, 50);
    EXPECT_DOUBLE_EQ(checks, 25);

    Add(u"latefees", {{u"identitycustomerno", u"5"}, {u"amount", u"2.25"}});
    Add(u"latefees", {{u"identitycustomerno", u"6"}, {u"amount", u"1.00"}});
    Add(u"paidouts", {{u"identityemployeeno", u"3"}, {u"amount", u"4.00"}});
    Add(u"paidouts", {{u"identityemployeeno", u"4"}, {u"amount", u"8.00"}, {u"isActive", u"N"}});
    Add(u"received_inventory", {{u"identitysupplierno", u"9"}, {u"quantity", u"2"}, {u"unitprice", u"3.50"}});
    Add(u"received_inventory", {{u"identitysupplierno", u"9"}, {u"quantity", u"1"}, {u"unitprice", u"3.50"}});
    Add(u"received_inventory", {{u"identitysupplierno", u"8"}, {u"quantity", u"1"}, {u"unitprice", u"1.00"}});
    double fees = -1;
    double paidouts = -1;
    double purchases = -1;
    double allPurchases = -1;
    GetLateFeesTotal(fees, u"", u"", u"5");
    GetPaidoutsTotal(paidouts, u"", u"", u"");
    GetPurchasesTotal(purchases, u"", u"", u"9");
    GetPurchasesTotal(allPurchases, u"20260301", u"20260301", u"");
    EXPECT_DOUBLE_EQ(fees, 2.25);
    EXPECT_DOUBLE_EQ(paidouts, 4);
    EXPECT_DOUBLE_EQ(purchases, 10.50);
    EXPECT_DOUBLE_EQ(allPurchases, 11.50);
}

TEST_P(PeriodTotalsRowsTest, NoRowsAndAMissingPrepaidUnitsTable) {
    const auto sales = [] {
        double total = -1;
        GetSalesTotal(total, u"", u"", u"5", u"");
        return total;
    };
    double total = -1;
    std::vector<juxProperty> types(2);
    GetPaymentsTotal(total, types, u"", u"", u"", u"");
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(types.empty());
    for (const auto& get : std::vector<std::function<void(double&)>>{
             [](double& t) { GetReturnsTotal(t, u"", u"", u"", u""); },
             [](double& t) { GetRefundsTotal(t, u"", u"", u"", u"", u""); },
             [](double& t) { GetCreditsTotal(t, u"", u"", u"", u"", u""); },
             [](double& t) { GetLateFeesTotal(t, u"", u"", u""); },
             [](double& t) { GetPaidoutsTotal(t, u"", u"", u""); },
             [](double& t) { GetPurchasesTotal(t, u"", u"", u""); },
             [](double& t) { GetCollectedTaxesTotal(u"20260101", u"20261231", t); }}) {
        total = -1;
        get(total);
        EXPECT_EQ(total, 0);
    }
    EXPECT_EQ(sales(), 0);

    Add(u"customer_other_charges", {{u"identitycustomerno", u"5"}, {u"amount", u"12.50"}});
    AddLine(u"invoice_detail", u"5", kOne(u"10.00"));
    const double withoutTable = sales();
    EXPECT_DOUBLE_EQ(withoutTable, 22.50);
    CreatePrepaidUnits();
    EXPECT_DOUBLE_EQ(sales(), withoutTable);
    Add(u"prepaidunits", {{u"identitycustomerno", u"5"}, {u"amount", u"3.00"}});
    Add(u"prepaidunits", {{u"identitycustomerno", u"6"}, {u"amount", u"4.00"}});
    EXPECT_DOUBLE_EQ(sales(), 25.50);
}

// A table list the database cannot give does not make the prepaid units table missing: the sales behind
// End-of-Day still open it and count its amounts where it exists.
TEST_P(PeriodTotalsRowsTest, AnUnreadableTableListStillReadsThePrepaidUnits) {
    AddLine(u"invoice_detail", u"5", kOne(u"10.00"));
    CreatePrepaidUnits();
    Add(u"prepaidunits", {{u"identitycustomerno", u"5"}, {u"amount", u"3.00"}});
    CountingDatabase listless(*m_db);
    listless.failTablesList = true;
    std::vector<std::string> opened;
    listless.onOpen = [&opened](const juxString& table) { opened.push_back(table.ToUtf8()); };
    GiveApplication(&listless);
    double total = -1;
    GetSalesTotal(total, u"", u"", u"5", u"");
    GiveApplication(m_db);
    EXPECT_DOUBLE_EQ(total, 13.00);
    EXPECT_GE(std::count(opened.begin(), opened.end(), "prepaidunits"), 1) << "the prepaid units were read";
}

// Each case's lines go to a customer of its own, in sales and in returns alike.
TEST_P(PeriodTotalsRowsTest, LinesAddTheirLineTotals) {
    struct Case {
        const char* what;
        std::vector<TotalsLine> lines;
        double total;
    };
    const std::vector<Case> cases = {
        {"2 x 10.00 at 10 % off and 8 % tax", {{u"2", u"10.00", u"0", u"8", u"10", u"0"}}, 19.44},
        // 11.333775 as the lines add; the invoice charged 11.33.
        {"options charged per unit", {{u"3", u"1.99", u"1.50", u"8.25", u"0", u"0"}}, 11.33},
        {"lines of other options prices are not mixed",
         {{u"2", u"2.00", u"0.50", u"0", u"0", u"0"}, {u"2", u"2.00", u"0", u"0", u"0", u"0"}},
         9.00},
        {"a discount amount with percent 0", {{u"2", u"10.00", u"0", u"8", u"0", u"1.50"}}, 19.98},
        {"a discount amount of 0.00 subtracts nothing", {{u"1", u"10.00", u"0", u"0", u"0", u"0.00"}}, 10.00},
        {"a discount amount on a line of 0.00",
         {{u"1", u"100.00", u"0", u"8", u"0", u"0"}, {u"1", u"0.00", u"0", u"0", u"0", u"10.00"}},
         98.00},
        {"no percent on a gross below 0",
         {{u"2", u"10.00", u"0", u"0", u"10", u"0"}, {u"-1", u"10.00", u"0", u"0", u"10", u"0"}},
         8.00},
        {"a discount amount below 0.01 is not subtracted",
         {{u"1", u"10.00", u"0", u"0", u"0", u"-1.00"}, {u"1", u"10.00", u"0", u"0", u"0", u"2.00"}},
         18.00},
        {"a quote line adds nothing", {{u"0", u"10.00", u"0", u"0", u"0", u"2.50"}}, 0},
        {"two identical lines add twice one",
         {{u"1", u"5.00", u"0", u"10", u"0", u"0"}, {u"1", u"5.00", u"0", u"10", u"0", u"0"}},
         11.00},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const juxString customer = juxString::FromInt64(static_cast<int64_t>(100 + i));
        for (const TotalsLine& line : cases[i].lines) {
            AddLine(u"invoice_detail", customer, line);
            AddLine(u"returns", customer, line);
        }
    }
    const auto check = [&](const char* how) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const juxString customer = juxString::FromInt64(static_cast<int64_t>(100 + i));
            double sales = -1;
            double returns = -1;
            GetSalesTotal(sales, u"", u"", customer, u"");
            GetReturnsTotal(returns, u"", u"", customer, u"");
            EXPECT_NEAR(sales, cases[i].total, 1e-9) << cases[i].what << " " << how;
            EXPECT_NEAR(returns, cases[i].total, 1e-9) << cases[i].what << " " << how;
        }
    };
    check("grouped");
    if (SwitchGroupingOff()) {
        check("line by line");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PeriodTotalsRowsTest, JUX_PERIOD_TOTALS_BACKENDS, PeriodTotalsBackendName);

} // namespace
