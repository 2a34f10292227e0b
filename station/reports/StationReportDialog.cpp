#include "station/reports/StationReportDialog.h"

#include "core/Event.h"
#include "station/reports/PrintReportGrid.h"
#include "station/setup/App_SetupList.h"

namespace {

constexpr int kStoreWidth = 255;

} // namespace

StationReportDialog::StationReportDialog() = default;

StationReportDialog::~StationReportDialog() = default;

void StationReportDialog::SetUpButtons() {
    // The station's dialogs share one way of dressing a button.
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_showReportButton, u"Show Report", kShowReportCommand, u"reports.gif", this);
}

void StationReportDialog::AddGridColumn(const juxString& key, const juxString& caption, int width,
                                        int alignment, const juxColor& background, int kind) {
    m_grid.AddColumn(key, caption, width, alignment, 0, kind, juxString(), 9, 2, background,
                     juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), kStoreWidth);
}

void StationReportDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kPrintCommand:
        PrintReport();
        break;
    case kCloseCommand:
        Close();
        break;
    case kShowReportCommand:
        ShowReport();
        break;
    default:
        break;
    }
}

void StationReportDialog::PrintReport() {
    PrintReportGrid(m_grid);
}
