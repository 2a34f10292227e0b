// The "Customer Billing Report" dialog: the customers who owe money by a reference date (today, or a
// number of days ahead), with the amount due by then under each customer's payment term, and their
// total. A run first rebuilds every balance from the stored history, then takes from each balance the
// sales stamped from the customer's cut-off date on, which are not yet due: the day after the reference
// date, or for a NET term of N days ("NET30", "net 15") the day after moved N days back.
//
// Balances are compared as numbers: a customer whose stored balance is below 1 is never listed, whatever
// text the balance is stored as ("05.00" counts as 5).
//
// Caller protocol: construct it on the caller's stack, Show it over the
// caller's window, destroy it when Show returns.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSpinner.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

class Shared_CustomerBillingReport : public juxDialog, public juxSelectionHandler {
  public:
    // Whether a run lists every customer that owes or only those on a NET term.
    enum class Terms { All, NetOnly };

    Shared_CustomerBillingReport();
    ~Shared_CustomerBillingReport() override;

    // 1000 x 700: the days spinner and the customer filter over the grid, the total at the top right;
    // the filter list (every active customer, "**ALL**" and "Walkin Customer") is read here once.
    void Build(WindowEvent* event) override;
    // By the button that fired: "Show Report" and "Show only NET term due customers" run the report with
    // the wait notice shown meanwhile, "Print" prints the grid, "Close" closes; any other source nothing.
    void HandleAction(ActionEvent* event) override;
    // The dialog takes no selection events.
    void HandleSelection(SelectionEvent*) override {}

    // The reference date from today and the spinner's days, the filter's selected value, then
    // ShowBalancesDue.
    void RunReport(Terms terms);
    // Rebuilds every balance, then refills the grid, its title and the total for the reference date
    // ("YYYYMMDD") and the customer filter value (empty, "**ALL**" or any value not above 0: everyone).
    void ShowBalancesDue(const juxString& referenceDate, const juxString& filterValue, Terms terms);
    // Prints the grid's rows under its title and the company name, address, second address line and
    // telephone; a grid without rows prints nothing and says so ("Nothing to print"). Any grid of these
    // four header lines may use it.
    static void PrintTable(juxTable& grid);
    // OK and cancel close the dialog.
    void OnOK() override;
    void OnCancel() override;

    // The days of a NET term (the whole number after "NET", letters in any case); 0 for any other term,
    // for "NET" alone and for a number not above 0.
    static int NetTermDays(const juxString& term);

    juxTable& GetGrid() { return m_grid; }
    juxSpinner& GetDaysSpinner() { return m_days; }
    juxComboBox& GetCustomerFilter() { return m_customerFilter; }
    juxLabel& GetTotalCaption() { return m_totalCaption; }
    juxLabel& GetTotal() { return m_total; }
    juxLabel& GetWaitNotice() { return m_waitNotice; }
    juxButton& GetShowReportButton() { return m_showReportButton; }
    juxButton& GetNetOnlyButton() { return m_netOnlyButton; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxButton& GetCloseButton() { return m_closeButton; }

  private:
    void FillCustomerFilter();
    // Appends the customer's row when its amount due by the day after the reference date is 1 or more,
    // and answers that amount (0 when not listed).
    double ListWhenDue(const juxString& number, const juxString& name, const juxString& term, double balance,
                       const juxString& dayAfter, Terms terms);

    juxTable m_grid;
    juxLabel m_daysCaption;
    juxSpinner m_days;
    juxLabel m_filterCaption;
    juxComboBox m_customerFilter;
    juxLabel m_totalCaption;
    juxLabel m_total;
    juxLabel m_waitNotice;
    juxButton m_showReportButton;
    juxButton m_netOnlyButton;
    juxButton m_printButton;
    juxButton m_closeButton;
};
