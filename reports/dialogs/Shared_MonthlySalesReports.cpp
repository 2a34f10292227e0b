/*
 * Shows the summary report for one month and builds it anew when the picker changes. The picker is
 * the only source of the period: SelectionChanged passes on no text from the event, and
 * BuildMonthlySalesReport asks the picker itself. GetMonthRange turns the picked month into two
 * day bounds for AddSummarySections.
 */
#include "reports/dialogs/Shared_MonthlySalesReports.h"

#include "reports/dialogs/SummaryReportDialog.h"
#include "reports/dialogs/SummaryReportSections.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

Shared_MonthlySalesReports::Shared_MonthlySalesReports() = default;

Shared_MonthlySalesReports::~Shared_MonthlySalesReports() = default;

void Shared_MonthlySalesReports::Build(WindowEvent*) {
    SetSize(1000, 700);
    SetTitle(juxString(u"Monthly Report"));
    SetUpSummaryReportButtons(this, m_printButton, m_closeButton);
    if (juxTablePanel* pane = GetContentPane()) {
        pane->SetInsets(20, 20, 20, 20);
        for (int width : {150, 5, juxTablePanel::Fill, 100, 5, 100}) {
            pane->AddColumn(width);
        }
        for (int height : {200, juxTablePanel::Fill, 10, 30}) {
            pane->AddRow(height);
        }
        pane->Add(&m_picker, 0, 0, 1, 1, -1);
        pane->Add(&m_grid, 2, 0, 4, 2, -1);
        pane->Add(&m_printButton, 3, 3, 1, 1, -1);
        pane->Add(&m_closeButton, 5, 3, 1, 1, -1);
    }
    // The picker already holds a month at this point, so the first report is built directly,
    // before the handler is set.
    BuildMonthlySalesReport();
    m_picker.SetSelectionHandler(this);
}

void Shared_MonthlySalesReports::OnOK() {
    Close();
}

void Shared_MonthlySalesReports::OnCancel() {
    Close();
}

void Shared_MonthlySalesReports::HandleAction(ActionEvent* event) {
    RunSummaryReportCommand(event, m_grid, *this);
}

void Shared_MonthlySalesReports::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void Shared_MonthlySalesReports::SelectionChanged(SelectionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_picker.GetId()) {
        BuildMonthlySalesReport();
    }
}

bool Shared_MonthlySalesReports::GetMonthRange(juxString& lower, juxString& upper) const {
    juxString month;
    int year = 0;
    int monthNumber = 0;
    m_picker.GetYearMonth(month, year, monthNumber);
    // Checked before either output is written, so a caller never gets half a range. Month 202402
    // gives 20240201 to 20240231; the second is a text bound and need not be a real date.
    if (month.GetLength() != 6) {
        return false;
    }
    lower = month + u"01";
    // Day 31 closes every month: no stored date of the month is greater, the next month's first is.
    upper = month + u"31";
    return true;
}

void Shared_MonthlySalesReports::BuildMonthlySalesReport() {
    m_grid.SetPaintEnabled(0);
    m_grid.Clear();
    juxString month;
    int year = 0;
    int monthNumber = 0;
    m_picker.GetYearMonth(month, year, monthNumber);
    // Month 202402 gives 02/2024 in the title. An empty month text gets the plain title, and since
    // GetMonthRange then returns false, the grid stays without groups.
    m_grid.SetTitle(month.GetLength() >= 6
                        ? u"Sales Report for the month of " + month.Mid(4, 2) + u"/" + month.Left(4)
                        : juxString(u"Sales Report"));
    juxString lower;
    juxString upper;
    if (GetMonthRange(lower, upper)) {
        AddSummarySections(m_grid, SummaryPeriod::Month(lower, upper));
    }
    m_grid.SetPaintEnabled(1);
}
