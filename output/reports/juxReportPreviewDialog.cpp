// The report preview dialog: its layout and its Print button.
#include "output/reports/juxReportPreviewDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Pairs a report passed in by the caller with a Print button and routes the button's action to
// that report. Build makes the dialog the button's action handler, so HandleAction receives the
// press and recognises it by comparing source ids.
constexpr int kInset = 20;
constexpr int kButtonWidth = 120;
constexpr int kButtonGap = 10;
constexpr int kButtonHeight = 25;

} // namespace

juxReportPreviewDialog::juxReportPreviewDialog(juxReportView& report) : m_report(report) {
    SetTitle(juxString(u"Report Preview"));
    SetEscapeCancels(1);
}

void juxReportPreviewDialog::OnCancel() {
    Close();
}

juxReportPreviewDialog::~juxReportPreviewDialog() = default;

void juxReportPreviewDialog::Build(WindowEvent*) {
    SetMaximized();
    m_printButton.SetText(juxString(u"Print"));
    m_printButton.SetCommandId(kPrintCommand);
    m_printButton.SetActionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddColumn(kButtonWidth);
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(kButtonGap);
    pane->AddRow(kButtonHeight);
    // The report spans both columns of row 0; the button takes column 1 of row 2, leaving row 1 as
    // the 10-unit gap between them.
    pane->Add(&m_report, 0, 0, 2, 1, -1);
    pane->Add(&m_printButton, 1, 2, 1, 1, -1);
}

void juxReportPreviewDialog::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_printButton.GetId()) {
        m_report.PrintOnReportPrinter();
        return;
    }
    // A null event also ends up here, because the test above checks the pointer before reading the
    // source id.
    juxDialog::HandleAction(event);
}
