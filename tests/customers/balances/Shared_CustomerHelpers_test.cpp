// The balance recalculation on the record-file database, an SQLite file and the MariaDB test server:
// one customer per term of the balance rule, rebuilt by both forms into the same stored balance; the
// all-customers form's matching of numbers and rows; the term outputs of the one-customer form; the
// list of customer totals; each invoice counted as it was charged; a refused final write; a balance
// already stored is not written again.
#include "customers/balances/Shared_CustomerHelpers.h"

#include "tests/reports/totals/PeriodTotalsFixture.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Customers are stored with a balance that is plainly wrong, history rows are added around them,
// and a recalculation must replace that balance with the right two-decimal text. Most cases run
// the all-customers form, spoil the balances again and then run the one-customer form, so neither
// can pass on the other's result. Stored balances are read back through the fixture's own
// database, also while the application works on a wrapper that counts or refuses updates. The list
// of customer totals is also tested by itself, without a database.
constexpr TotalsLine kOne(const char16_t* price) { return {u"1", price, u"0", u"0", u"0", u"0"}; }

class CustomerBalanceTest : public PeriodTotalsTest {
  protected:
    // The balance starts as the text "stale", which no recalculation can produce, so a row that
    // was never written is told apart from one rebuilt to "0.00".
    void AddCustomer(const juxString& number, const juxString& initial, const juxString& active = u"Y") {
        Add(u"customers", {{u"identitycustomerno", number},
                           {u"initialbalance", initial},
                           {u"customerbalance", u"stale"},
                           {u"isActive", active}});
    }
    // The stored balances of the customers rows of that number, in stored order.
    std::vector<std::string> Balances(const juxString& number) {
        // There is no filter on isActive, so inactive rows are returned too; the tests rely on
        // this to see that such a row kept its "stale" balance. An unknown number gives an empty
        // list.
        std::vector<std::string> balances;
        uint32_t id = 0;
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", number, 0, 0, 0);
        EXPECT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            juxString value;
            m_db->RecordsetGetFieldValue(id, u"customerbalance", value);
            balances.push_back(value.Trim().ToUtf8());
        }
        m_db->RecordsetClose(id);
        return balances;
    }
    // Stores text as the balance of the customers rows of that number, as another program might have.
    void StoreBalance(const juxString& number, const juxString& text) {
        // On an SQL back-end one statement sets the text; the record file has no SQL, so there the
        // rows are walked through a recordset.
        if (m_env.IsSql()) {
            ASSERT_EQ(m_env.Sql().ExecuteSQL(u"UPDATE customers SET customerbalance = '" + text +
                                                 u"' WHERE identitycustomerno = '" + number + u"'",
                                             0),
                      1);
            return;
        }
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", number, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            // This only changes the open recordset; the RecordsetUpdate after the loop writes all
            // the changed rows together.
            m_db->RecordsetSetFieldValue(id, u"customerbalance", text, -1);
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // Spoils every customer's balance, inactive ones included, so that the next recalculation is
    // judged on its own writes.
    void MakeStale() {
        // On the record file the condition yields 1 and the check passes without doing anything;
        // the block below then does the work.
        ASSERT_EQ(m_env.IsSql() ? m_env.Sql().ExecuteSQL(u"UPDATE customers SET customerbalance = 'stale'", 0) : 1, 1);
        if (!m_env.IsSql()) {
            uint32_t id = 0;
            ASSERT_EQ(m_db->CreateRecordset(id), 1);
            ASSERT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
            for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
                m_db->RecordsetSetFieldValue(id, u"customerbalance", u"stale", -1);
            }
            ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
            m_db->RecordsetClose(id);
        }
    }
};

TEST_P(CustomerBalanceTest, EveryTermByBothForms) {
    // Customer 33's history goes into the prepaidunits table, so it is created before any case
    // runs.
    CreatePrepaidUnits();
    struct Case {
        const char16_t* number;
        const char16_t* initial;
        std::function<void()> history;
        const char* balance;
    };
    // Payments differ only in type, amount and active mark, and are active unless the case says
    // otherwise.
    const auto payment = [this](const char16_t* number, const char16_t* type, const char16_t* amount,
                                const char16_t* active = u"Y") {
        Add(u"payments", {{u"identitycustomerno", number}, {u"amount", amount}, {u"paymenttype", type},
                          {u"isActive", active}});
    };
    const std::vector<Case> cases = {
        {u"31", u"0",
         [&] {
             // 2 x 10.00 less 10 % is 18.00, and 8 % tax on that makes 19.44. The three lines of
             // 100.00 that follow must not count: two for their item status, V or R, and one
             // because it is inactive.
             AddLine(u"invoice_detail", u"31", {u"2", u"10.00", u"0", u"8", u"10", u"0"});
             AddLine(u"invoice_detail", u"31", kOne(u"100.00"), {{u"itemStatus", u"V"}});
             AddLine(u"invoice_detail", u"31", kOne(u"100.00"), {{u"itemStatus", u"R"}});
             AddLine(u"invoice_detail", u"31", kOne(u"100.00"), {{u"isActive", u"N"}});
         },
         "19.44"},
        {u"32", u"", [&] { Add(u"customer_other_charges", {{u"identitycustomerno", u"32"}, {u"amount", u"12.50"}}); },
         "12.50"},
        {u"33", u"", [&] { Add(u"prepaidunits", {{u"identitycustomerno", u"33"}, {u"amount", u"7"}}); }, "7.00"},
        {u"34", u"",
         [&] {
             AddLine(u"invoice_detail", u"34", kOne(u"50.00"));
             // The return takes 2 x 10.00 less 10 %, so 18.00, off the 50.00 sold and leaves
             // 32.00. The inactive return of 5.00 would make it 27.00.
             AddLine(u"returns", u"34", {u"2", u"10.00", u"0", u"0", u"10", u"0"});
             AddLine(u"returns", u"34", kOne(u"5.00"), {{u"isActive", u"N"}});
         },
         "32.00"},
        {u"35", u"",
         [&] {
             AddLine(u"invoice_detail", u"35", kOne(u"100.00"));
             // The five active payments come to 10 + 20 + 30 + 15 + 24 = 99.00, whatever their
             // type, and leave 1.00 of the 100.00. The inactive 50.00 would turn the balance
             // negative.
             payment(u"35", u"CASH", u"10.00");
             payment(u"35", u"CHK", u"20.00");
             payment(u"35", u"VISA", u"30.00");
             payment(u"35", u"GCERT", u"15.00");
             payment(u"35", u"OTHER", u"24.00");
             payment(u"35", u"CASH", u"50.00", u"N");
         },
         "1.00"},
        {u"36", u"",
         [&] {
             // Refunds raise the balance, whether paid in cash or by check: 5.00 + 6.00 = 11.00.
             Add(u"refunds", {{u"identitycustomerno", u"36"}, {u"amount", u"5.00"}, {u"paymentMethod", u"CASH"}});
             Add(u"refunds", {{u"identitycustomerno", u"36"}, {u"amount", u"6.00"}, {u"paymentMethod", u"CHK"}});
         },
         "11.00"},
        {u"37", u"", [&] { Add(u"credits", {{u"identitycustomerno", u"37"}, {u"amount", u"4.00"}}); }, "-4.00"},
        {u"38", u"", [&] { Add(u"latefees", {{u"identitycustomerno", u"38"}, {u"amount", u"3.25"}}); }, "3.25"},
        {u"39", u"15.5", [] {}, "15.50"},
        {u"40", u"", [] {}, "0.00"},
        {u"41", u"",
         [&] {
             AddLine(u"invoice_detail", u"41", kOne(u"10.00"));
             // Paying more than was sold is kept as a negative balance: 10.00 - 22.50 = -12.50.
             payment(u"41", u"CASH", u"22.50");
         },
         "-12.50"},
        {u"42", u"-2", [&] { Add(u"credits", {{u"identitycustomerno", u"42"}, {u"amount", u"-2.00"}}); }, "0.00"},
    };
    // All customers and their histories are stored before the first recalculation, so a row
    // counted for the wrong customer would show in one of the balances.
    for (const Case& c : cases) {
        AddCustomer(c.number, c.initial);
        c.history();
    }

    Shared_CustomerHelpers all;
    EXPECT_EQ(all.RecalculateAllBalances(), 1);
    // Customer 42 has an initial balance of -2 and a credit of -2.00. Subtracting a negative
    // credit adds it back, so the result is zero, and its text must be "0.00" without a minus
    // sign.
    for (const Case& c : cases) {
        EXPECT_EQ(Balances(c.number), std::vector<std::string>{c.balance}) << "all, " << juxString(c.number).ToUtf8();
    }

    MakeStale();
    for (const Case& c : cases) {
        // A new helper for each customer, so no totals gathered for one can carry over to the
        // next.
        Shared_CustomerHelpers one;
        juxString balance = u"untouched";
        EXPECT_EQ(one.RecalculateBalance(c.number, balance), 1);
        EXPECT_EQ(balance.ToUtf8(), c.balance);
        EXPECT_EQ(Balances(c.number), std::vector<std::string>{c.balance}) << "one, " << juxString(c.number).ToUtf8();
    }

    juxString balance = u"untouched";
    juxString sales, payments, credits, refunds, returns, lateFees;
    EXPECT_EQ(Shared_CustomerHelpers::RecalculateCustomerBalance(u"35", balance, sales, payments, credits, refunds,
                                                                 returns, lateFees),
              1);
    // Terms are handed out as positive amounts, also those that lower the balance: payments reads
    // 99.00 and the balance is 100.00 - 99.00.
    EXPECT_EQ(std::vector<juxString>({balance, sales, payments, credits, refunds, returns, lateFees}),
              std::vector<juxString>({u"1.00", u"100.00", u"99.00", u"0.00", u"0.00", u"0.00", u"0.00"}));
    EXPECT_EQ(Shared_CustomerHelpers::RecalculateCustomerBalance(u"34", balance, sales, payments, credits, refunds,
                                                                 returns, lateFees),
              1);
    EXPECT_EQ(std::vector<juxString>({balance, sales, returns}), std::vector<juxString>({u"32.00", u"50.00", u"18.00"}));

    // A number without an active row: nothing written, every term "0.00".
    AddCustomer(u"43", u"5", u"N");
    // Customer 43 exists but is inactive, and 999 does not exist. Both answer 0 and leave the
    // caller's balance text alone, while the six terms are still reset, so nothing from customer
    // 34 above remains in them.
    for (const char16_t* number : {u"43", u"999"}) {
        balance = u"untouched";
        EXPECT_EQ(Shared_CustomerHelpers::RecalculateCustomerBalance(number, balance, sales, payments, credits,
                                                                     refunds, returns, lateFees),
                  0);
        EXPECT_EQ(std::vector<juxString>({balance, sales, payments, credits, refunds, returns, lateFees}),
                  std::vector<juxString>(
                      {u"untouched", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00"}));
    }
    EXPECT_EQ(Balances(u"43"), std::vector<std::string>{"stale"});
}

TEST_P(CustomerBalanceTest, HowTheTwoFormsMatchNumbersAndRows) {
    // The SQL schema keeps customer numbers unique; the record file takes a second row of a number.
    const bool twoRows = !m_env.IsSql();
    AddCustomer(u"12", u"1");
    if (twoRows) {
        AddCustomer(u"12", u"2");
    }
    AddCustomer(u"13", u"0", u"N");
    // "12" and "0012" are the same customer to the all-customers form, which goes by the integer
    // value, so both lines and the payment below belong to one total.
    AddLine(u"invoice_detail", u"12", kOne(u"10.00"));
    AddLine(u"invoice_detail", u"0012", kOne(u"5.00"));
    AddLine(u"invoice_detail", u"13", kOne(u"5.00"));
    // An empty, zero or negative customer number belongs to nobody; 100.00 from one of these lines
    // would stand out in the list.
    for (const char16_t* nobody : {u"", u"0", u"-1"}) {
        AddLine(u"invoice_detail", nobody, kOne(u"100.00"));
    }
    Add(u"payments", {{u"identitycustomerno", u"0012"}, {u"amount", u"1.00"}, {u"paymenttype", u"CASH"}});

    Shared_CustomerHelpers all;
    EXPECT_EQ(all.RecalculateAllBalances(), 1);
    std::vector<std::string> both = Balances(u"12");
    // Sorted so that the check does not depend on the order in which the two rows of number 12 are
    // stored.
    std::sort(both.begin(), both.end());
    // The shared total is 10.00 + 5.00 - 1.00 = 14.00, and each row adds its own initial balance
    // of 1 or 2 to it, giving 15.00 and 16.00.
    EXPECT_EQ(both, (twoRows ? std::vector<std::string>{"15.00", "16.00"} : std::vector<std::string>{"15.00"}));
    EXPECT_EQ(Balances(u"13"), std::vector<std::string>{"stale"});
    // "0012" and "12" are one entry; the sales lines without a customer never entered the list.
    std::vector<std::string> listed;
    for (const Shared_CustomerHelpers::CustomerTotal& total : all.CustomerTotals()) {
        // The number is passed through an integer because the entry's text may be either spelling,
        // "12" or "0012".
        listed.push_back(juxString::FromInt64(total.customerNo.ToInt64()).ToUtf8() + "=" +
                         juxString::FromDouble(total.amount, 2).ToUtf8());
    }
    // The totals leave out the initial balances, hence 14.00 and not 15.00. Inactive customer 13
    // is listed with 5.00 although its row was not written.
    EXPECT_EQ(listed, (std::vector<std::string>{"12=14.00", "13=5.00"}));

    // The one-customer form compares the number as text and writes the first active row only.
    MakeStale();
    juxString balance;
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateBalance(u"12", balance), 1);
    // Rows under "0012" are left out here, so only the 10.00 counts, plus the initial balance of
    // the row that was found: 11.00, or 12.00 if the record file gives the other row first.
    EXPECT_TRUE(balance == u"11.00" || (twoRows && balance == u"12.00")) << balance.ToUtf8();
    std::vector<std::string> one = Balances(u"12");
    std::sort(one.begin(), one.end());
    EXPECT_EQ(one, (twoRows ? std::vector<std::string>{balance.ToUtf8(), "stale"}
                            : std::vector<std::string>{balance.ToUtf8()}));
}

// Lines count as their invoices charged them, by both forms: two sales invoices of 1.50 at 1 % charged
// 1.52 each (1.515 cut to the cent), one return of two such lines 3.03, so the balance is 0.01 where the
// unrounded lines give 0.00; the other customer's invoice of 1.515 is 1.52 of their own.
TEST_P(CustomerBalanceTest, EachInvoiceCountsAsItWasChargedByBothForms) {
    AddCustomer(u"31", u"0");
    AddCustomer(u"32", u"0");
    // 1.50 with 1 % tax is 1.515, which lies between two cents, so the result shows at which point
    // the rounding is done.
    const TotalsLine line = {u"1", u"1.50", u"0", u"1", u"0", u"0"};
    AddLine(u"invoice_detail", u"31", line, {{u"identityinvoiceno", u"601"}});
    // The other customer's invoice 602 lies between 601 and 603, so invoices of two customers
    // alternate and each must still be rounded for its own customer.
    AddLine(u"invoice_detail", u"32", line, {{u"identityinvoiceno", u"602"}});
    AddLine(u"invoice_detail", u"31", line, {{u"identityinvoiceno", u"603"}});
    // Both return lines carry number 701 and are added before rounding: 1.515 + 1.515 = 3.03.
    // Rounded line by line they would give 3.04 and a balance of 0.00.
    AddLine(u"returns", u"31", line, {{u"identityinvoiceno", u"701"}});
    AddLine(u"returns", u"31", line, {{u"identityinvoiceno", u"701"}});
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateAllBalances(), 1);
    EXPECT_EQ(Balances(u"31"), std::vector<std::string>{"0.01"});
    EXPECT_EQ(Balances(u"32"), std::vector<std::string>{"1.52"});
    MakeStale();
    juxString balance, sales, payments, credits, refunds, returns, lateFees;
    EXPECT_EQ(Shared_CustomerHelpers::RecalculateCustomerBalance(u"31", balance, sales, payments, credits,
                                                                 refunds, returns, lateFees),
              1);
    EXPECT_EQ(balance, juxString(u"0.01"));
    // Two invoices of 1.52 each; rounding only the sum of both would give 3.03.
    EXPECT_EQ(sales, juxString(u"3.04"));
    EXPECT_EQ(returns, juxString(u"3.03"));
}

// The database refuses the write of the customers rows: both forms answer 0, the one-customer form hands
// out no terms, and every stored balance stays as it was; the same rows are written once it accepts.
TEST_P(CustomerBalanceTest, AFailedFinalWriteKeepsTheStoredBalances) {
    AddCustomer(u"21", u"1");
    AddCustomer(u"22", u"2");
    AddLine(u"invoice_detail", u"21", kOne(u"10.00"));
    // Makes the application work on the given database. The owner's deleter does nothing, because
    // the database belongs to the test or its fixture, and the factory is emptied again once the
    // object has been created.
    const auto give = [](juxDatabase* db) {
        juxApplication::SetDatabaseFactory(
            [db](const juxDatabaseRequest&) { return juxDatabaseOwner(db, [](juxDatabase*) {}); });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
    };
    CountingDatabase refusing(*m_db);
    refusing.failUpdateTable = u"customers";
    // The rows above were stored before the switch, so only the recalculation meets the refusing
    // wrapper.
    give(&refusing);

    Shared_CustomerHelpers all;
    EXPECT_EQ(all.RecalculateAllBalances(), 0);
    // Without this check a recalculation that gave up before writing would also answer 0 and pass.
    EXPECT_GE(refusing.updates, 1) << "the write was tried";
    juxString balance = u"untouched";
    juxString sales, payments, credits, refunds, returns, lateFees;
    EXPECT_EQ(Shared_CustomerHelpers::RecalculateCustomerBalance(u"21", balance, sales, payments, credits, refunds,
                                                                 returns, lateFees),
              0);
    EXPECT_EQ(std::vector<juxString>({balance, sales, payments, credits, refunds, returns, lateFees}),
              std::vector<juxString>({u"untouched", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00", u"0.00"}));
    for (const char16_t* number : {u"21", u"22"}) {
        EXPECT_EQ(Balances(number), std::vector<std::string>{"stale"}) << juxString(number).ToUtf8();
    }

    // Back to the fixture's database, both to show that the same rows can now be written and
    // because the wrapper is a local of this test.
    give(m_db);
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateAllBalances(), 1);
    EXPECT_EQ(Balances(u"21"), std::vector<std::string>{"11.00"});
    EXPECT_EQ(Balances(u"22"), std::vector<std::string>{"2.00"});
}

// A row whose stored text is already its rebuilt balance is not set again by the all-customers form;
// the same amount stored in another text ("-0.00", "5", "5.0") is, and gets the two-decimal text.
TEST_P(CustomerBalanceTest, OnlyBalancesStoredInAnotherTextAreWrittenAgain) {
    AddCustomer(u"51", u"1");
    AddCustomer(u"52", u"0");
    AddCustomer(u"53", u"5");
    AddCustomer(u"54", u"5");
    AddLine(u"invoice_detail", u"51", kOne(u"10.00"));
    // The first run brings all four balances to their two-decimal text, and the second, through
    // the counting wrapper, then has nothing to change.
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateAllBalances(), 1);
    const auto give = [](juxDatabase* db) {
        juxApplication::SetDatabaseFactory(
            [db](const juxDatabaseRequest&) { return juxDatabaseOwner(db, [](juxDatabase*) {}); });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
    };
    CountingDatabase counting(*m_db);
    give(&counting);
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateAllBalances(), 1);
    EXPECT_FALSE(counting.lastValues.Contains(u"customerbalance")) << "a right balance was set again";

    // These texts are stored directly and not through the wrapper. Each equals the right amount as
    // a number, so only a comparison of the text finds them due for rewriting.
    StoreBalance(u"52", u"-0.00");
    StoreBalance(u"53", u"5");
    StoreBalance(u"54", u"5.0");
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateAllBalances(), 1);
    // Customer 51 was not touched and must still read 11.00, its initial 1 and the 10.00 sold.
    for (const auto& [number, balance] : {std::pair{u"51", "11.00"}, std::pair{u"52", "0.00"},
                                          std::pair{u"53", "5.00"}, std::pair{u"54", "5.00"}}) {
        EXPECT_EQ(Balances(number), std::vector<std::string>{balance}) << juxString(number).ToUtf8();
    }
    give(m_db);
}

// The list is kept sorted by the integer value of the number, and the call answers the entry's
// index, adding the entry if that value is new. An empty number is refused with -1 and adds
// nothing.
TEST(CustomerTotalsListTest, FindOrAddKeepsIntegerOrder) {
    Shared_CustomerHelpers helpers;
    EXPECT_EQ(helpers.FindOrAddCustomerTotal(u""), -1);
    // Traced: 20 goes in first; 5 goes before it; "0020" has the value 20 and finds it at 1; 30
    // goes to the end at 2; 7 goes between 5 and 20. "abc" counts as 0 and goes to the front,
    // where "0" then finds it.
    const std::vector<std::pair<const char16_t*, int>> steps = {
        {u"20", 0}, {u"5", 0}, {u"0020", 1}, {u"30", 2}, {u"7", 1}, {u"abc", 0}, {u"0", 0}};
    for (const auto& [number, index] : steps) {
        EXPECT_EQ(helpers.FindOrAddCustomerTotal(number), index) << juxString(number).ToUtf8();
    }
    std::vector<std::string> numbers;
    for (const auto& total : helpers.CustomerTotals()) {
        numbers.push_back(total.customerNo.ToUtf8());
    }
    // Seven calls leave five entries, and an entry keeps the text it was added with: "20" and not
    // "0020", "abc" and not "0".
    EXPECT_EQ(numbers, (std::vector<std::string>{"abc", "5", "7", "20", "30"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerBalanceTest, JUX_PERIOD_TOTALS_BACKENDS, PeriodTotalsBackendName);

} // namespace
