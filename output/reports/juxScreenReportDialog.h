// The screen report's "Report Preview": a report screen sets the alignments, adds its lines and shows
// the dialog; Print prints the lines on the report printer. Destroying the dialog removes the lines.
#pragma once

#include "output/reports/juxReportPreviewDialog.h"
#include "output/reports/juxScreenReport.h"

class juxScreenReportDialog : public juxReportPreviewDialog {
  public:
    juxScreenReportDialog();
    ~juxScreenReportDialog() override;

    void AddLine(const juxString& leftText, const juxString& rightText) {
        m_report.AddLine(leftText, rightText);
    }
    void SetTextAlignments(int leftAlignment, int rightAlignment) {
        m_report.SetTextAlignments(leftAlignment, rightAlignment);
    }

    juxScreenReport& GetReport() { return m_report; }

  private:
    juxScreenReport m_report;
};
