// The master/detail report preview: the report's description passed on.
#include "output/reports/juxMasterDetailReportDialog.h"

// The base is constructed before m_report, so it receives a reference to a member that does not
// exist yet: its constructor may keep the reference but must not use the report.
juxMasterDetailReportDialog::juxMasterDetailReportDialog() : juxReportPreviewDialog(m_report) {}

// Members go before the base, so m_report is already destroyed when the base destructor runs,
// which must not touch the report either.
juxMasterDetailReportDialog::~juxMasterDetailReportDialog() = default;

void juxMasterDetailReportDialog::AddHeaderLine(const juxString& face, int size, const juxString& leftText,
                                                const juxString& rightText, const juxColor& leftColor,
                                                const juxColor& rightColor) {
    m_report.AddHeaderLine(face, size, leftText, rightText, leftColor, rightColor);
}

void juxMasterDetailReportDialog::AddColumn(const juxString& key, const juxString& caption, int width,
                                            int alignment, int kind, const juxString& mask, int decimals,
                                            int summed) {
    m_report.AddColumn(key, caption, width, alignment, kind, mask, decimals, summed);
}

void juxMasterDetailReportDialog::AddFooterLine(const juxString& face, int size, const juxString& leftText,
                                                const juxString& rightText, const juxColor& leftColor,
                                                const juxColor& rightColor) {
    m_report.AddFooterLine(face, size, leftText, rightText, leftColor, rightColor);
}

// The dialog keeps no copy of the binding; a null database leaves the report on its earlier
// recordset.
void juxMasterDetailReportDialog::SetDataSource(juxDatabase* database, uint32_t recordsetId) {
    m_report.SetDataSource(database, recordsetId);
}
