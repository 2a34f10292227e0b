// The "Customer Summary Report" screen: for the days between two calendars (both included), one row per
// customer with an active movement on the account in that range: the charges (account charges and the
// invoices of the range), payments, refunds and credits (credits and the returns of the range) summed,
// and the period's balance (charges + refunds - payments - credits). Invoices and returns are counted by
// their line date and valued as the balance recalculation values them (GetInvoiceSalesByCustomer,
// GetReturnsByCustomer), so a return refunded in cash nets to nothing and the balance agrees with the
// customer's. A customer whose every movement of the range is 0.00 (a quote is) gets no row. Rows come in
// the order their customers are first met (account charges first, then invoices, payments, refunds,
// credits, returns); a movement of a customer who is gone or deleted gets a row without a name. Stored
// balances are not read. The grid prints with every group.
//
// Caller protocol: construct it on the caller's stack, Show it, destroy it; nothing is read back.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/juxDialog.h"

#include <vector>

class juxDatabase;

class App_CustomerSummaryReport : public juxDialog {
  public:
    static constexpr int kPrintCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kShowReportCommand = 3;

    App_CustomerSummaryReport();
    ~App_CustomerSummaryReport() override;

    // 1024 x 738: the two calendars (today) over the grid; the report for today is shown at once.
    void Build(WindowEvent* event) override;
    // Command 1 prints, 2 closes, 3 shows the report; others nothing.
    void HandleAction(ActionEvent* event) override;

    // An end date before the start shows "End date must be >= Start date" and keeps the report;
    // otherwise the grid is rebuilt, titled with the range.
    void ShowReport();
    // Fills the cleared grid for the calendars' range (the same check first).
    void BuildCustomerHistory();
    void PrintReport();

    juxCollapsableGrid& GetGrid() { return m_grid; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }

  private:
    // One customer's row while the passes run: the four amounts in the grid's order, each empty until a
    // movement of its kind is met, then with two decimals.
    struct CustomerRow {
        juxString number;
        juxString amounts[4];
        // A movement other than 0.00 was met: only such rows are shown.
        bool moved = false;
    };

    bool ReadRange(juxString& start, juxString& end);
    // One table's movements of the range into the amount of that index.
    void AddMovements(const juxString& table, int amount, const juxString& start, const juxString& end,
                      bool roundFirst);
    // The value added into the customer's amount of that index (a row made when the customer has none
    // yet); moved tells whether it is a movement other than 0.00.
    void AddToRow(const juxString& number, int amount, double value, bool moved);
    // The rows that moved into the grid, each with its name and balance.
    void FillGrid(juxDatabase& database);

    std::vector<CustomerRow> m_rows;
    juxCollapsableGrid m_grid;
    juxVerticalCalendar m_startCalendar;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_startLabel;
    juxLabel m_endLabel;
    juxButton m_printButton;
    juxButton m_closeButton;
    juxButton m_showReportButton;
};
