/*
 * Connects the report buttons to their actions. SetUpReportButtons gives each button a command id
 * and a handler; a click comes back through HandleAction, and RunReportCommand picks the action by
 * that id. Both are free functions, so dialogs that do not derive from StationReportDialog can use
 * the same buttons and ids.
 */
#include "station/reports/StationReportDialog.h"

#include "core/Event.h"
#include "station/reports/PrintReportGrid.h"
#include "station/setup/App_SetupList.h"

namespace {

// Passed for each column AddGridColumn makes, whatever its display width.
constexpr int kStoreWidth = 255;

} // namespace

StationReportDialog::StationReportDialog() = default;

StationReportDialog::~StationReportDialog() = default;

void SetUpReportButtons(juxActionHandler* handler, juxButton& print, juxButton& close,
                        juxButton* showReport) {
    // The station's dialogs share one way of dressing a button.
    juxSetUpImageButton(print, u"Print", StationReportDialog::kPrintCommand, u"print.gif", handler);
    juxSetUpImageButton(close, u"Close", StationReportDialog::kCloseCommand, u"close.gif", handler);
    if (showReport != nullptr) {
        juxSetUpImageButton(*showReport, u"Show Report", StationReportDialog::kShowReportCommand,
                            u"reports.gif", handler);
    }
}

void RunReportCommand(const ActionEvent* event, juxDialog& dialog, const std::function<void()>& print,
                      const std::function<void()>& show) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case StationReportDialog::kPrintCommand:
        print();
        break;
    case StationReportDialog::kCloseCommand:
        dialog.Close();
        break;
    case StationReportDialog::kShowReportCommand:
        // Calling an empty std::function throws std::bad_function_call, and show is empty by
        // default, so a dialog without that action ignores the command here.
        if (show) {
            show();
        }
        break;
    default:
        break;
    }
}

void StationReportDialog::SetUpButtons() {
    SetUpReportButtons(this, m_printButton, m_closeButton, &m_showReportButton);
}

void StationReportDialog::AddGridColumn(const juxString& key, const juxString& caption, int width,
                                        int alignment, const juxColor& background, int kind) {
    m_grid.AddColumn(key, caption, width, alignment, 0, kind, juxString(), 9, 2, background,
                     juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), kStoreWidth);
}

void StationReportDialog::HandleAction(ActionEvent* event) {
    // The lambdas run before RunReportCommand returns, so capturing this does not outlive the
    // call; ShowReport is virtual and reaches the subclass's own report.
    RunReportCommand(
        event, *this, [this] { PrintReport(); }, [this] { ShowReport(); });
}

void StationReportDialog::PrintReport() {
    PrintReportGrid(m_grid);
}
