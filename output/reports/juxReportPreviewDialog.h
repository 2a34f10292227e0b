// The "Report Preview" dialog the two report previews share: opened maximized, the report over the
// whole width and a Print button (command 1) under its right end, which prints the report on the report
// printer and leaves the dialog open; Escape closes it, as it cancels the other dialogs (with no window
// manager the close box is not there). The subclass owns the report and hands it over at construction.
#pragma once

#include "output/reports/juxReportView.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

class juxReportPreviewDialog : public juxDialog {
  public:
    static constexpr int kPrintCommand = 1;

    // Title "Report Preview", shown translated. The report must outlive the dialog's use of it.
    explicit juxReportPreviewDialog(juxReportView& report);
    ~juxReportPreviewDialog() override;

    void Build(WindowEvent* event) override;
    // The Print button prints; other events go to the dialog.
    void HandleAction(ActionEvent* event) override;
    // Escape: the dialog closes.
    void OnCancel() override;

    juxButton& GetPrintButton() { return m_printButton; }

  private:
    juxReportView& m_report;
    juxButton m_printButton;
};
