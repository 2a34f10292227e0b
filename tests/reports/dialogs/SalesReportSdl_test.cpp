// The sales report dialog tried as a new user meets it (ReportDialogWalk.h): the Reports menu's "Sales
// Report w/Advanced Filters" row opens it over the administration panel, and the first day picked on
// both calendars with "Show Report" fills the grid with the day's five lines.
#include "reports/dialogs/Shared_SalesReport.h"
#include "tests/reports/dialogs/ReportDialogWalk.h"

#include <gtest/gtest.h>

namespace {

class SalesReportSdlTest : public ReportDialogWalkTest {};

TEST_F(SalesReportSdlTest, TheReportsMenuRowOpensTheDialogAndShowReportFillsTheGrid) {
    EXPECT_TRUE(WalkFromReportsMenu<Shared_SalesReport>(juxString(u"Sales Report w/Advanced Filters"), 5,
                                                        "sales-report.png"))
        << "the row opened the sales report dialog";
}

} // namespace
