// The collected taxes dialog tried as a new user meets it (ReportDialogWalk.h): the Reports menu's
// "Collected Taxes Report" row opens it over the administration panel, and the first day picked on both
// calendars with "Show Report" lists the day's two taxed invoices.
#include "reports/dialogs/Shared_CollectedTaxesReport.h"
#include "tests/reports/dialogs/ReportDialogWalk.h"

#include <gtest/gtest.h>

namespace {

class CollectedTaxesSdlTest : public ReportDialogWalkTest {};

TEST_F(CollectedTaxesSdlTest, TheReportsMenuRowOpensTheDialogAndShowReportFillsTheList) {
    EXPECT_TRUE(WalkFromReportsMenu<Shared_CollectedTaxesReport>(juxString(u"Collected Taxes Report"), 2,
                                                                 "collected-taxes-report.png"))
        << "the row opened the collected taxes dialog";
}

} // namespace
