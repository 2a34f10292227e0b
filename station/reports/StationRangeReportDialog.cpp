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
    m_grid.SetTitle(title);
}
