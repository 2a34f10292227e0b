/*
 * Shows the summary report of a single day and builds it anew when another day is selected. Build
 * lays out the dialog, runs the report for today and then starts listening to the calendar. From
 * then on a selection goes through HandleSelection and SelectionChanged to BuildDailySalesReport,
 * which refills the grid that the print command also uses.
 */
#include "reports/dialogs/Shared_DailySalesReports.h"

#include "core/juxDateTime.h"
#include "reports/dialogs/SummaryReportDialog.h"
#include "reports/dialogs/SummaryReportSections.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

Shared_DailySalesReports::Shared_DailySalesReports() = default;

Shared_DailySalesReports::~Shared_DailySalesReports() = default;

void Shared_DailySalesReports::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Daily Summary Report"));
    SetUpSummaryReportButtons(this, m_printButton, m_closeButton);
    if (juxTablePanel* pane = GetContentPane()) {
        pane->SetInsets(20, 20, 20, 20);
        for (int width : {juxTablePanel::Fill, 120, 120}) {
            pane->AddColumn(width);
        }
        for (int height : {110, juxTablePanel::Fill, 10, 30}) {
            pane->AddRow(height);
        }
        pane->Add(&m_calendar, 0, 0, 3, 1, -1);
        pane->Add(&m_grid, 0, 1, 3, 1, -1);
        pane->Add(&m_printButton, 1, 3, 1, 1, -1);
        pane->Add(&m_closeButton, 2, 3, 1, 1, -1);
    }
    GetTodayDate(m_openingDay);
    BuildDailySalesReport(m_openingDay);
    // The handler is set after the first report, which is built by the direct call above and needs
    // no selection event.
    m_calendar.SetSelectionHandler(this);
}

void Shared_DailySalesReports::OnOK() {
    Close();
}

void Shared_DailySalesReports::OnCancel() {
    Close();
}

void Shared_DailySalesReports::HandleAction(ActionEvent* event) {
    RunSummaryReportCommand(event, m_grid, *this);
}

void Shared_DailySalesReports::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void Shared_DailySalesReports::SelectionChanged(SelectionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_calendar.GetId()) {
        BuildDailySalesReport(event->GetNewText());
    }
}

void Shared_DailySalesReports::BuildDailySalesReport(juxString day) {
    m_grid.SetPaintEnabled(0);
    // AddSummarySections adds to the grid, so the previous day's groups must go first.
    m_grid.Clear();
    // Always month first: the report's own heading, not a date shown in the user's order.
    m_grid.SetTitle(u"Report for " + day.Mid(4, 2) + u"/" + day.Mid(6, 2) + u"/" + day.Left(4));
    AddSummarySections(m_grid, SummaryPeriod::Day(day));
    m_grid.SetPaintEnabled(1);
}
