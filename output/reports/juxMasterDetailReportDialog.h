// The master/detail report's "Report Preview": a report screen fills a recordset, describes the header
// lines, columns and footer lines here, binds the recordset and shows the dialog; Print prints the
// report on the report printer, the report's own button exports it.
#pragma once

#include "output/reports/juxMasterDetailReport.h"
#include "output/reports/juxReportPreviewDialog.h"

class juxMasterDetailReportDialog : public juxReportPreviewDialog {
  public:
    juxMasterDetailReportDialog();
    ~juxMasterDetailReportDialog() override;

    void AddHeaderLine(const juxString& face, int size, const juxString& leftText, const juxString& rightText,
                       const juxColor& leftColor, const juxColor& rightColor);
    void AddColumn(const juxString& key, const juxString& caption, int width, int alignment, int kind,
                   const juxString& mask, int decimals, int summed);
    void AddFooterLine(const juxString& face, int size, const juxString& leftText, const juxString& rightText,
                       const juxColor& leftColor, const juxColor& rightColor);
    void SetDataSource(juxDatabase* database, uint32_t recordsetId);

    juxMasterDetailReport& GetReport() { return m_report; }

  private:
    juxMasterDetailReport m_report;
};
