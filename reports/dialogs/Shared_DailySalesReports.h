// The "Daily Summary Report" dialog: the business of one day as collapsable groups (sales, services,
// purchases, returns, gift certificates, payments, credits, refunds) under a calendar strip. It opens on
// today and rebuilds the whole report for every day clicked; "Print" prints it, "Close" closes it.
//
// Caller protocol: construct it on the caller's stack, Show it over the caller's window, destroy it when
// Show returns. It only reads the application database.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxHorizontalCalendar.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

class Shared_DailySalesReports : public juxDialog, public juxSelectionHandler {
  public:
    Shared_DailySalesReports();
    ~Shared_DailySalesReports() override;

    // 1000 x 700: the calendar across the top, the report below, Print and Close at the bottom right;
    // then the report of today.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;
    void HandleSelection(SelectionEvent* event) override;
    // The calendar's new day (the event's new text) rebuilds the report; other sources are ignored.
    void SelectionChanged(SelectionEvent* event);
    // The grid emptied, titled "Report for MM/DD/YYYY" whatever the date order, and filled for day.
    void BuildDailySalesReport(juxString day);

    juxCollapsableGrid& GetGrid() { return m_grid; }
    juxHorizontalCalendar& GetCalendar() { return m_calendar; }
    const juxString& GetOpeningDay() const { return m_openingDay; }

  private:
    juxCollapsableGrid m_grid;
    juxString m_openingDay;
    juxHorizontalCalendar m_calendar;
    juxButton m_printButton;
    juxButton m_closeButton;
};
