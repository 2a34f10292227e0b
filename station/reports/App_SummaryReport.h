// The "Summary Report" dialog: for the range of its two calendars, one grouped report in a collapsable
// grid, one group per section, built in a fixed order by the section builders (each its own source
// file, each following the pattern of SummarySection). Show Report rebuilds the whole report; Print
// prints what the grid shows, without rebuilding it. The dialog reads the database and writes nothing.
//
// The report opens with the dialog: both calendars start at today, and Build shows today's report.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/juxDialog.h"

class App_SummaryReport : public juxDialog {
  public:
    static constexpr int kPrintCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kShowReportCommand = 3;

    // Builds nothing; the calendars stand at today.
    App_SummaryReport();
    ~App_SummaryReport() override;

    // 1024 x 738, the calendars, buttons and grid laid out, then the report of the calendars' range.
    void Build(WindowEvent* event) override;
    // By the event's command: 1 prints, 2 closes, 3 shows the report; any other does nothing.
    void HandleAction(ActionEvent* event) override;

    // A reversed range shows the error box and leaves the grid as it was; otherwise the grid is cleared,
    // titled with the two display dates and filled by every section builder in order, painted once.
    void ShowReport();
    // The grid as it stands on the report printer.
    void PrintReport();

    // The section builders, in the order ShowReport runs them. Each reads the range itself (a reversed
    // range adds nothing) and adds its group.
    void AddFuelReconciliation();
    void AddFuelSalesAndPurchases();
    void AddItemSalesAndPurchases();
    void AddDepartmentSalesAndPurchases();
    void AddSalesTax();
    void AddPaidouts();
    void AddAssets();
    void AddCustomerHistory();

    // The calendars' dates as "YYYYMMDD"; false, after the "Invalid date range selected" error box, when
    // the end date lies before the start date (equal dates are a one-day range).
    bool ReadRange(juxString& startDate, juxString& endDate);

    juxCollapsableGrid& GetGrid() { return m_grid; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }

  private:
    juxCollapsableGrid m_grid;
    juxVerticalCalendar m_startCalendar;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_startLabel;
    juxLabel m_endLabel;
    juxButton m_printButton;
    juxButton m_closeButton;
    juxButton m_showReportButton;
};
