// The customer summary report on the record-file database and an SQLite file, the clock at 2024-03-05:
// the four kinds of movement of a range summed per customer in the order the customers are first met,
// the invoices of the range among the charges as the balance recalculation counts them,
// two decimals in every amount, the range's bounds, inactive movements and deleted customers, the range
// check, and the printed grid read back.
#include "customers/reports/App_CustomerSummaryReport.h"

#include "customers/balances/Shared_CustomerHelpers.h"

#include "tests/customers/reports/CustomerReportsFixture.h"

#include <gtest/gtest.h>

#include <string>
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
    void Movement(const char16_t* table, const char16_t* date, const char16_t* customer,
                  const char16_t* amount, const char16_t* active = u"Y") {
        AddOn(20240305, table,
              {{u"sdate", date},
               {u"identitycustomerno", customer},
               {u"amount", amount},
               {u"isActive", active}});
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
    const auto line = [&](int stamped, const char16_t* invoice, const char16_t* customer,
                          const char16_t* date, const char16_t* quantity,
                          std::vector<CustomerColumnValue> more = {}) {
        std::vector<CustomerColumnValue> values = {{u"identityinvoiceno", invoice},
                                                   {u"identitycustomerno", customer},
                                                   {u"sdate", date},
                                                   {u"quantity", quantity},
                                                   {u"unitprice", u"1.50"},
                                                   {u"taxrate", u"1"},
                                                   {u"isActive", u"Y"}};
        values.insert(values.end(), more.begin(), more.end());
        AddOn(stamped, u"invoice_detail", values);
    };
    line(20240303, u"500", u"101", u"20240303", u"1");
    line(20240303, u"500", u"101", u"20240303", u"1");
    line(20240304, u"501", u"101", u"20240304", u"1");
    line(20240304, u"502", u"101", u"20240304", u"0", {{u"quoteQuantity", u"4"}});
    line(20240304, u"503", u"101", u"20240304", u"5", {{u"itemStatus", u"V"}});
    line(20240304, u"504", u"101", u"20240304", u"5", {{u"itemStatus", u"R"}});
    line(20240304, u"505", u"101", u"20240304", u"5", {{u"isActive", u"N"}});
    // Baker's invoice lies before the range: Baker has no row.
    line(20240229, u"506", u"102", u"20240229", u"1");
    Movement(u"payments", u"20240304", u"101", u"15.00");
    App_CustomerSummaryReport screen;
    Strings rows;
    WithScreen(screen, 20240301, 20240305, [&] { rows = RowsOf(screen.GetGrid()); });
    EXPECT_EQ(rows, (Strings{"101|Able|4.55|15.00|||-10.45"}));
    juxString balance;
    EXPECT_EQ(Shared_CustomerHelpers().RecalculateBalance(u"101", balance), 1);
    EXPECT_EQ(balance, juxString(u"-10.45"));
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
