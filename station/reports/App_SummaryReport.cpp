// The summary report dialog: its layout, the buttons, the range check and the rebuild of the report in
// the order of its sections.
#include "station/reports/App_SummaryReport.h"

#include "core/Event.h"
#include "core/juxDateTime.h"
#include "station/reports/StationReportDialog.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

// Opening the dialog and pressing Show Report follow one path: Build ends in ShowReport, and the
// action handler calls the same method. ShowReport settles the range first, then lets the section
// builders append to the one shared grid, so the order of the calls is the order on screen and on
// paper.
App_SummaryReport::App_SummaryReport() = default;

App_SummaryReport::~App_SummaryReport() = default;

void App_SummaryReport::Build(WindowEvent*) {
    SetSize(1024, 738);
    SetTitle(juxString(u"Summary Report"));
    SetUpReportButtons(this, m_printButton, m_closeButton, &m_showReportButton);
    m_startLabel.SetText(juxString(u"Start Date:"));
    m_startLabel.SetAlignment(0);
    m_endLabel.SetText(juxString(u"End Date:"));
    m_endLabel.SetAlignment(0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    // From the top: labels, calendars, a gap, the grid taking what is left, a gap, and Print with
    // Close.
    for (int height : {30, 220, 5, juxTablePanel::Fill, 5, 30}) {
        pane->AddRow(height);
    }
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_startCalendar, 0, 1, 1, 1, -1);
    pane->Add(&m_endLabel, 1, 0, 1, 1, -1);
    pane->Add(&m_endCalendar, 1, 1, 1, 1, -1);
    pane->Add(&m_showReportButton, 2, 0, 2, 1, -1);
    pane->Add(&m_grid, 0, 3, 4, 1, -1);
    pane->Add(&m_printButton, 2, 5, 1, 1, -1);
    pane->Add(&m_closeButton, 3, 5, 1, 1, -1);

    ShowReport();
}

void App_SummaryReport::HandleAction(ActionEvent* event) {
    RunReportCommand(
        event, *this, [this] { PrintReport(); }, [this] { ShowReport(); });
}

bool App_SummaryReport::ReadRange(juxString& startDate, juxString& endDate) {
    startDate = m_startCalendar.GetDate();
    endDate = m_endCalendar.GetDate();
    // Year-first dates of fixed width sort as text in date order: "20240131" against "20240201"
    // compares below zero. Both outputs are already filled when this fails.
    if (endDate.CompareNoCase(startDate) < 0) {
        ShowError(juxString(u"End date must be >= Start date"), juxString(u"Invalid date range selected"));
        return false;
    }
    return true;
}

void App_SummaryReport::ShowReport() {
    juxString startDate;
    juxString endDate;
    if (!ReadRange(startDate, endDate)) {
        return;
    }
    // Painting stops only after the range has passed, so the early return above can't leave the
    // grid with painting switched off.
    m_grid.SetPaintEnabled(0);
    m_grid.Clear();
    m_grid.SetTitle(FormatStoredDate(startDate) + u" - " + FormatStoredDate(endDate));
    AddFuelReconciliation();
    AddFuelSalesAndPurchases();
    AddItemSalesAndPurchases();
    AddDepartmentSalesAndPurchases();
    AddSalesTax();
    AddPaidouts();
    AddAssets();
    AddCustomerHistory();
    m_grid.SetPaintEnabled(1);
}

void App_SummaryReport::PrintReport() {
    m_grid.Print();
}
