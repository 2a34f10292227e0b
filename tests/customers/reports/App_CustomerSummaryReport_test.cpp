// The customer summary report on the record-file database and an SQLite file, the clock at 2024-03-05:
// the four kinds of movement of a range summed per customer in the order the customers are first met,
// the invoices of the range among the charges and its returns (stored as the returns screen stores them)
// among the credits as the balance recalculation counts them, no row for a customer without a movement
// other than 0.00, two decimals in every amount, the range's bounds, inactive movements and deleted
// customers, the range check, and the printed grid read back.
#include "customers/reports/App_CustomerSummaryReport.h"

#include "core/juxRegisteredServices.h"
#include "customers/balances/Shared_CustomerHelpers.h"
#include "customers/juxCustomerServices.h"
#include "sales/returns/ReturnRefund.h"
#include "sales/returns/StoredReturn.h"
#include "schema/InsertDefaultRows.h"

#include "tests/customers/reports/CustomerReportsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// The grid's data rows as "number|name|charges|payments|refunds|credits|balance".
Strings RowsOf(const juxCollapsableGrid& grid) {
    Strings rows;
    const auto& all = grid.GetRows();
    for (size_t index = 0; index < all.size(); ++index) {
        const auto& row = all[index];
        if (row.isHeader || row.isColumnTitles || row.isTotals || row.isSpacer) {
            continue;
        }
        std::string line;
        for (const char16_t* caption :
             {u"CustomerNo", u"Customer", u"Charges", u"Payments", u"Refunds", u"Credits", u"Balance"}) {
            juxString cell;
            grid.GetCellValue(cell, u"Customer History", static_cast<int>(index), caption);
            line += (line.empty() ? "" : "|") + cell.ToUtf8();
        }
        rows.push_back(line);
    }
    return rows;
}

class CustomerSummaryTest : public CustomerReportsTest {
  protected:
    void TearDown() override {
        juxSetCustomerInfoLoader({});
        juxSetCustomerBalanceUpdater({});
        juxSetNameAddressTelephoneEntry({});
        CustomerReportsTest::TearDown();
    }
    void Movement(const char16_t* table, const char16_t* date, const char16_t* customer,
                  const char16_t* amount, const char16_t* active = u"Y") {
        AddOn(20240305, table,
              {{u"sdate", date},
               {u"identitycustomerno", customer},
               {u"amount", amount},
               {u"isActive", active}});
    }
    // One line of 1 x price at the tax rate, dated on the day.
    static RETURNLINE ReturnLine(const char16_t* price, const char16_t* taxRate, const char16_t* date) {
        RETURNLINE line;
        line.identityitemno = u"1";
        line.itemdescription = u"Returned item";
        line.quantity = u"1";
        line.unitprice = price;
        line.optionsprice = u"0";
        line.taxrate = taxRate;
        line.discountpercent = u"0";
        line.sdate = date;
        line.identityemployeeno = u"1";
        return line;
    }
    // A return of the customer saved on the day as the returns screen saves it, with the cash refund it
    // offers taken when refunded; the return stays in stored (for a void).
    void Return(StoredReturn& stored, int savedOn, const char16_t* customer,
                const std::vector<RETURNLINE>& lines, bool refunded) {
        At(savedOn);
        stored.Start(customer);
        ASSERT_EQ(stored.Save(lines), StoredReturn::SaveResult::Saved);
        m_scope->SetQuestionAnswer(refunded ? kAnswerYes : kAnswerNo);
        EXPECT_EQ(OfferReturnRefund(stored), refunded);
        At(20240305);
    }
    void Return(int savedOn, const char16_t* customer, const std::vector<RETURNLINE>& lines, bool refunded) {
        StoredReturn stored;
        Return(stored, savedOn, customer, lines, refunded);
    }
    // The customer's balance as the customer form's recalculation rebuilds it, and its terms.
    std::string RebuiltBalance(const juxString& number) {
        juxString balance, sales, payments, credits, refunds, returns, lateFees;
        EXPECT_EQ(Shared_CustomerHelpers::RecalculateCustomerBalance(number, balance, sales, payments,
                                                                     credits, refunds, returns, lateFees),
                  1);
        return (sales + u"|" + payments + u"|" + refunds + u"|" + credits + u"+" + returns + u"|" + balance)
            .ToUtf8();
    }

    // One invoice line of quantity x price at the tax rate, dated and stamped on the day.
    void InvoiceLine(int date, const char16_t* invoice, const char16_t* customer, const char16_t* quantity,
                     const char16_t* price, const char16_t* taxRate,
                     std::vector<CustomerColumnValue> more = {}) {
        std::vector<CustomerColumnValue> values = {{u"identityinvoiceno", invoice},
                                                   {u"identitycustomerno", customer},
                                                   {u"sdate", juxString::FromInt64(date)},
                                                   {u"quantity", quantity},
                                                   {u"unitprice", price},
                                                   {u"taxrate", taxRate},
                                                   {u"isActive", u"Y"}};
        values.insert(values.end(), more.begin(), more.end());
        AddOn(date, u"invoice_detail", values);
    }

    void AddMovements() {
        AddCustomer(20240101, u"101", u"Able");
        AddCustomer(20240101, u"102", u"Baker");
        AddCustomer(20240101, u"103", u"Cole");
        AddCustomer(20240101, u"104", u"Dunn");
        AddCustomer(20240101, u"105", u"Gone", {{u"isActive", u"N"}});
        // Able: a charge on the start day, payments on the end day and between.
        Movement(u"customer_other_charges", u"20240301", u"101", u"40");
        Movement(u"payments", u"20240305", u"101", u"15.5");
        Movement(u"payments", u"20240303", u"101", u"4.5");
        Movement(u"payments", u"20240303", u"101", u"100", u"N");
        // Outside the range.
        Movement(u"customer_other_charges", u"20240229", u"101", u"70");
        Movement(u"payments", u"20240306", u"101", u"70");
        // Baker's first movement is a payment.
        Movement(u"payments", u"20240302", u"102", u"15.5");
        Movement(u"refunds", u"20240302", u"103", u"10.00");
        Movement(u"credits", u"20240302", u"104", u"10.00");
        Movement(u"credits", u"20240304", u"105", u"3");
        Movement(u"refunds", u"20240304", u"106", u"2", u"N");
    }

    // Shows the screen, picks the range on its calendars (when given), Show Report, then runs more.
    bool WithScreen(App_CustomerSummaryReport& screen, int start, int end,
                    const std::function<void()>& more = {}) {
        return RunDialogOverFrame(P(), screen, [&] {
            if (start != 0) {
                PickCalendarDate(P(), screen, screen.GetStartCalendar(), start / 10000, start / 100 % 100,
                                 start % 100);
                PickCalendarDate(P(), screen, screen.GetEndCalendar(), end / 10000, end / 100 % 100,
                                 end % 100);
                P().Then([&] {
                    juxComponent* button = FindByCaption(screen, u"Show Report");
                    ASSERT_NE(button, nullptr);
                    ClickControl(P(), screen, *button);
                });
            }
            if (more) {
                P().Then(more);
            }
        });
    }
};

TEST_P(CustomerSummaryTest, TheMovementsOfTheRangeSummedPerCustomer) {
    AddMovements();
    App_CustomerSummaryReport screen;
    Strings opened;
    Strings rows;
    std::string title;
    WithScreen(screen, 0, 0, [&] { opened = RowsOf(screen.GetGrid()); });
    EXPECT_EQ(opened, (Strings{"101|Able||15.50|||-15.50"})) << "opened on today";

    App_CustomerSummaryReport ranged;
    WithScreen(ranged, 20240301, 20240305, [&] {
        rows = RowsOf(ranged.GetGrid());
        title = ranged.GetGrid().GetTitle().ToUtf8();
    });
    EXPECT_EQ(title, "03/01/2024 - 03/05/2024");
    EXPECT_EQ(rows, (Strings{"101|Able|40.00|20.00|||20.00", "102|Baker||15.50|||-15.50",
                             "103|Cole|||10.00||10.00", "104|Dunn||||10.00|-10.00", "105|||||3.00|-3.00"}));
    EXPECT_TRUE(m_scope->BoxLines().empty());
}

TEST_P(CustomerSummaryTest, AChargeAndAPaymentAsStored) {
    AddCustomer(20240101, u"101", u"Able");
    Movement(u"customer_other_charges", u"20240305", u"101", u"40");
    Movement(u"payments", u"20240305", u"101", u"15.5");
    App_CustomerSummaryReport screen;
    Strings rows;
    WithScreen(screen, 0, 0, [&] { rows = RowsOf(screen.GetGrid()); });
    EXPECT_EQ(rows, (Strings{"101|Able|40.00|15.50|||24.50"}));
}

// The invoices of the range are charges, valued as the customer's balance recalculation values them: each
// invoice as it was charged (two lines of 1.515 are 3.03, one is 1.52), quotes (no quantity), voided,
// returned and deleted lines and lines of other days left out. With every movement in the range, the
// report's balance is the customer's recalculated balance.
TEST_P(CustomerSummaryTest, TheInvoicesOfTheRangeAreChargesAsTheBalanceCountsThem) {
    AddCustomer(20240101, u"101", u"Able");
    AddCustomer(20240101, u"102", u"Baker");
    const auto line = [&](int date, const char16_t* invoice, const char16_t* customer,
                          const char16_t* quantity, std::vector<CustomerColumnValue> more = {}) {
        InvoiceLine(date, invoice, customer, quantity, u"1.50", u"1", std::move(more));
    };
    line(20240303, u"500", u"101", u"1");
    line(20240303, u"500", u"101", u"1");
    line(20240304, u"501", u"101", u"1");
    line(20240304, u"502", u"101", u"0", {{u"quoteQuantity", u"4"}});
    line(20240304, u"503", u"101", u"5", {{u"itemStatus", u"V"}});
    line(20240304, u"504", u"101", u"5", {{u"itemStatus", u"R"}});
    line(20240304, u"505", u"101", u"5", {{u"isActive", u"N"}});
    // Baker's invoice lies before the range: Baker has no row.
    line(20240229, u"506", u"102", u"1");
    Movement(u"payments", u"20240304", u"101", u"15.00");
    App_CustomerSummaryReport screen;
    Strings rows;
    WithScreen(screen, 20240301, 20240305, [&] { rows = RowsOf(screen.GetGrid()); });
    EXPECT_EQ(rows, (Strings{"101|Able|4.55|15.00|||-10.45"}));
    juxString balance;
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateBalance(u"101", balance), 1);
    EXPECT_EQ(balance, juxString(u"-10.45"));
}

// The returns of the range are credits, each valued as the balance recalculation values it (its own
// lines cut to the cent: two returns of 1.515 are 3.04), filed by their line date and left out when
// voided. A return refunded in cash nets to nothing, for a customer and for the walk-in customer, and
// each customer's balance is the one the customer form rebuilds.
TEST_P(CustomerSummaryTest, TheReturnsOfTheRangeAreCreditsAsTheBalanceCountsThem) {
    // The counters of a fresh station, which returns and refunds draw their numbers from, and the
    // customer services that move a customer's balance with a return or a refund.
    InsertDefaultRows(m_db);
    juxInstallCustomerServices();
    AddCustomer(20240101, u"101", u"Able");
    AddCustomer(20240101, u"102", u"Baker");
    AddCustomer(20240101, u"103", u"Cole");
    // Able bought 30.49 of goods, paid, brought them back and was refunded in cash.
    InvoiceLine(20240302, u"500", u"101", u"1", u"30.49", u"0");
    Movement(u"payments", u"20240302", u"101", u"30.49");
    Return(20240304, u"101", {ReturnLine(u"30.49", u"0", u"20240304")}, true);
    // Baker's returns stay on the account; the voided one counts nowhere.
    Return(20240303, u"102", {ReturnLine(u"1.50", u"1", u"20240303")}, false);
    Return(20240304, u"102", {ReturnLine(u"1.50", u"1", u"20240304")}, false);
    StoredReturn voided;
    Return(voided, 20240304, u"102", {ReturnLine(u"9.00", u"0", u"20240304")}, false);
    ASSERT_TRUE(voided.Void());
    // Cole's returns are filed by their lines' day, not by the day they were saved.
    Return(20240302, u"103", {ReturnLine(u"7.00", u"0", u"20240229")}, false);
    Return(20240306, u"103", {ReturnLine(u"5.00", u"0", u"20240305")}, false);
    // A walk-in customer brought back 21.47 of goods and was refunded.
    Return(20240303, juxApplication::WalkInCustomerId, {ReturnLine(u"21.47", u"0", u"20240303")}, true);

    App_CustomerSummaryReport screen;
    Strings rows;
    WithScreen(screen, 20240301, 20240305, [&] { rows = RowsOf(screen.GetGrid()); });
    EXPECT_EQ(rows, (Strings{"101|Able|30.49|30.49|30.49|30.49|0.00", "99999999||||21.47|21.47|0.00",
                             "102|Baker||||3.04|-3.04", "103|Cole||||5.00|-5.00"}));
    EXPECT_EQ(RebuiltBalance(u"101"), "30.49|30.49|30.49|0.00+30.49|0.00");
    EXPECT_EQ(RebuiltBalance(u"102"), "0.00|0.00|0.00|0.00+3.04|-3.04");
}

// A customer whose only document of the range is a quote, or whose every movement is 0.00, has no row;
// one whose movements cancel out keeps it, with its movements of 0.00 shown.
TEST_P(CustomerSummaryTest, OnlyACustomerWithAMovementOtherThanZeroHasARow) {
    AddCustomer(20240101, u"101", u"Able");
    AddCustomer(20240101, u"102", u"Baker");
    AddCustomer(20240101, u"103", u"Cole");
    InvoiceLine(20240303, u"600", u"101", u"0", u"12.00", u"0", {{u"quoteQuantity", u"2"}});
    // Baker's movements are all 0.00 at the cent; Cole's cancel out.
    const struct {
        const char16_t* table;
        const char16_t* date;
        const char16_t* customer;
        const char16_t* amount;
    } movements[] = {{u"customer_other_charges", u"20240302", u"102", u"0"},
                     {u"payments", u"20240303", u"102", u"0.00"},
                     {u"credits", u"20240304", u"102", u"0.004"},
                     {u"refunds", u"20240302", u"103", u"0.00"},
                     {u"customer_other_charges", u"20240303", u"103", u"12.00"},
                     {u"payments", u"20240304", u"103", u"12.00"}};
    for (const auto& movement : movements) {
        Movement(movement.table, movement.date, movement.customer, movement.amount);
    }
    App_CustomerSummaryReport screen;
    Strings rows;
    WithScreen(screen, 20240301, 20240305, [&] { rows = RowsOf(screen.GetGrid()); });
    EXPECT_EQ(rows, (Strings{"103|Cole|12.00|12.00|0.00||0.00"}));
}

TEST_P(CustomerSummaryTest, AnEndBeforeTheStartKeepsTheReport) {
    AddMovements();
    App_CustomerSummaryReport screen;
    Strings before;
    Strings after;
    WithScreen(screen, 20240301, 20240305, [&] {
        before = RowsOf(screen.GetGrid());
        PickCalendarDate(P(), screen, screen.GetEndCalendar(), 2024, 2, 20);
        P().Then([&] {
            ClickControl(P(), screen, *FindByCaption(screen, u"Show Report"));
            P().Then([&] { after = RowsOf(screen.GetGrid()); });
        });
    });
    EXPECT_EQ(before.size(), 5u);
    EXPECT_EQ(after, before);
    EXPECT_EQ(m_scope->BoxLines(), (Strings{"Invalid date range selected: End date must be >= Start date"}));
}

TEST_P(CustomerSummaryTest, PrintPrintsTheGroup) {
    AddMovements();
    App_CustomerSummaryReport screen;
    WithScreen(screen, 20240301, 20240305,
               [&] { ClickControl(P(), screen, *FindByCaption(screen, u"Print")); });
    ASSERT_EQ(Printed().size(), 1u);
    const Strings lines = PrintedLines(OutputFolder() + "/" + Printed()[0]);
    for (const Strings& words : std::vector<Strings>{{"03/01/2024", "-", "03/05/2024"},
                                                     {"Customer", "History"},
                                                     {"Able", "40.00", "20.00", "20.00"},
                                                     {"Dunn", "10.00", "-10.00"}}) {
        EXPECT_GE(LineOfWords(lines, words), 0) << words.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerSummaryTest, JUX_CUSTOMER_REPORTS_BACKENDS,
                         CustomerReportsBackendName);

} // namespace
