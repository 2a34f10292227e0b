// The "Daily Price Average By Pump and Grade Report": for the day chosen on the calendar strip, what each
// active pump sold of each grade, one group per pump with the gallons (whole numbers, as the station
// counts them), the dollars and the average price per gallon. A pump number met twice is shown once.
// Filled for today when it opens and again at every change of day; it reads and writes nothing else.
// The report menu's "Pump/Grade Average Price Report" opens it.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxHorizontalCalendar.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

class App_AveragePricePerPumpReport : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kPrintCommand = 1;
    static constexpr int kCloseCommand = 2;

    App_AveragePricePerPumpReport();
    ~App_AveragePricePerPumpReport() override;

    // 1024 x 738: the calendar strip on today across the top, the grid below, Print and Close at the
    // bottom right; then filled for today.
    void Build(WindowEvent* event) override;
    // 1 prints, 2 closes; other ids are ignored.
    void HandleAction(ActionEvent* event) override;
    void HandleSelection(SelectionEvent* event) override;
    // A change of the calendar's day fills the report again.
    void SelectionChanged(SelectionEvent* event);
    // The grid emptied and titled with the calendar's day in the user's date order, then filled.
    void Refresh();
    // One group per active pump; without one, the error box "No pumps loaded".
    void FillGrid();
    // The whole grid on the report printer.
    void PrintReport();

    juxCollapsableGrid& GetGrid() { return m_grid; }
    juxHorizontalCalendar& GetCalendar() { return m_calendar; }

  private:
    juxCollapsableGrid m_grid;
    juxHorizontalCalendar m_calendar;
    juxButton m_printButton;
    juxButton m_closeButton;
};
