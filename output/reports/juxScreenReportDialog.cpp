// The screen report preview.
#include "output/reports/juxScreenReportDialog.h"

juxScreenReportDialog::juxScreenReportDialog() : juxReportPreviewDialog(m_report) {}

juxScreenReportDialog::~juxScreenReportDialog() = default;
