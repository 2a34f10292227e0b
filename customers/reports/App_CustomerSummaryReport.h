// The "Customer Summary Report" screen: for the days between two calendars (both included), one row per
// customer with an active movement on the account in that range: the charges (account charges and the
// invoices of the range, valued as the balance recalculation values them: GetInvoiceSalesByCustomer),
// payments, refunds and credits summed, and the period's balance (charges + refunds - payments -
// credits). Rows come in the order their customers are first met (account charges first, then invoices,
// payments, refunds, credits); a movement of a customer who is gone or deleted gets a row without a name.
// Stored balances are not read. The grid prints with every group.
//
// Caller protocol: construct it on the caller's stack, Show it, destroy it; nothing is read back.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/juxDialog.h"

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
    bool ReadRange(juxString& start, juxString& end);
    // One table's movements of the range into the column of that caption.
    void AddMovements(const juxString& table, const juxString& caption, const juxString& start,
                      const juxString& end, bool roundFirst);
    // The amount added into the customer's cell of that caption (a row made when the customer has none
    // yet), and the row's balance written again.
    void AddToRow(juxDatabase& database, const juxString& number, const juxString& caption, double amount);

    juxCollapsableGrid m_grid;
    juxVerticalCalendar m_startCalendar;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_startLabel;
    juxLabel m_endLabel;
    juxButton m_printButton;
    juxButton m_closeButton;
    juxButton m_showReportButton;
};
