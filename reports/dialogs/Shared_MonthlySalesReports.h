// The "Monthly Report" dialog: the summary report's groups over one calendar month, picked with the year
// and month picker at the top left. A row counts in the month of its last update. It opens on the current
// month and rebuilds the whole report for every month or year picked; "Print" prints it, "Close" closes
// it.
//
// Caller protocol: construct it on the caller's stack, Show it over the caller's window, destroy it when
// Show returns. It only reads the application database.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxYearMonthCalendar.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

class Shared_MonthlySalesReports : public juxDialog, public juxSelectionHandler {
  public:
    Shared_MonthlySalesReports();
    ~Shared_MonthlySalesReports() override;

    // 1000 x 700: the picker at the top left, the report on the right, Print and Close below it; then
    // the report of the picker's month.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;
    void HandleSelection(SelectionEvent* event) override;
    // A pick on the month picker rebuilds the report from the picker; other sources are ignored.
    void SelectionChanged(SelectionEvent* event);
    // The grid emptied, titled "Sales Report for the month of MM/YYYY" ("Sales Report" without a
    // month), and filled for the picker's month.
    void BuildMonthlySalesReport();
    // The picker's month text + "01" and + "31"; false (outs unchanged) when it is not 6 characters.
    bool GetMonthRange(juxString& lower, juxString& upper) const;

    juxCollapsableGrid& GetGrid() { return m_grid; }
    juxYearMonthCalendar& GetPicker() { return m_picker; }

  private:
    juxCollapsableGrid m_grid;
    juxYearMonthCalendar m_picker;
    juxButton m_printButton;
    juxButton m_closeButton;
};
