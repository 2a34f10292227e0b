/*
 * Lays out report dialogs that have a start and an end calendar. LayOutReport sets up the window,
 * buttons, labels and the empty rows and columns of the content pane; the caller then places the
 * controls in them, as LayOutCalendarsAboveGrid does for the side-by-side arrangement.
 */
#include "station/reports/StationRangeReportDialog.h"

#include "ui/controls/juxTablePanel.h"

StationRangeReportDialog::StationRangeReportDialog() = default;

StationRangeReportDialog::~StationRangeReportDialog() = default;

void StationRangeReportDialog::LayOutReport(const juxString& title, const juxString& startLabel,
                                            const juxString& endLabel,
                                            std::initializer_list<int> columnWidths,
                                            std::initializer_list<int> rowHeights) {
    constexpr int kLeftAligned = 0;
    SetSize(1024, 768);
    SetTitle(title);
    SetUpButtons();
    m_startLabel.SetText(startLabel);
    m_endLabel.SetText(endLabel);
    m_startLabel.SetAlignment(kLeftAligned);
    m_endLabel.SetAlignment(kLeftAligned);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : columnWidths) {
        pane->AddColumn(width);
    }
    for (int height : rowHeights) {
        pane->AddRow(height);
    }
    // PrintReportGrid's heading takes the grid's title, so the printout carries the same title as
    // the window.
    m_grid.SetTitle(title);
}

void StationRangeReportDialog::LayOutCalendarsAboveGrid(const juxString& title) {
    // Columns 1 and 3 are gaps. Each calendar spans rows 1 to 4, 2 + 25 + 200 + 25 = 252 high, so
    // Close in row 4 ends level with the calendars' lower edge.
    LayOutReport(title, u"Report Start Date:", u"Report End Date:",
                 {juxTablePanel::Fill, 10, juxTablePanel::Fill, 20, 130},
                 {25, 2, 25, 200, 25, 5, juxTablePanel::Fill});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_startLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_startCalendar, 0, 1, 1, 4, -1);
    pane->Add(&m_endLabel, 2, 0, 1, 1, -1);
    pane->Add(&m_endCalendar, 2, 1, 1, 4, -1);
    pane->Add(&m_showReportButton, 4, 0, 1, 1, -1);
    pane->Add(&m_printButton, 4, 2, 1, 1, -1);
    pane->Add(&m_closeButton, 4, 4, 1, 1, -1);
    pane->Add(&m_grid, 0, 6, 5, 1, -1);
}
