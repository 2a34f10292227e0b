// Each report generator adds its line here as it comes, passing the arguments its menu row collects.
#include "reports/juxReportsRegistration.h"

#include "core/juxRegisteredServices.h"
#include "reports/dialogs/Shared_DailySalesReports.h"
#include "reports/dialogs/Shared_MonthlySalesReports.h"
#include "reports/generators/GiftCertificateUsageReport.h"
#include "reports/generators/GratuityReport.h"
#include "reports/generators/PriceListReport.h"

void juxRegisterReportsEntries() {
    juxRegisterReport(u"PrintPriceList",
                      [](juxComponent* parent, const juxReportArguments&) { PrintPriceList(parent); });
    juxRegisterReport(u"PrintGratuityReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        PrintGratuityReport(parent, arguments.start, arguments.end, arguments.employee);
    });
    juxRegisterReport(u"PrintGiftCertificateUsageReport",
                      [](juxComponent* parent, const juxReportArguments&) {
                          PrintGiftCertificateUsageReport(parent, juxString(), juxString());
                      });
    juxRegisterScreen(u"Shared_DailySalesReports", juxOpenOnStack<Shared_DailySalesReports>);
    juxRegisterScreen(u"Shared_MonthlySalesReports", juxOpenOnStack<Shared_MonthlySalesReports>);
}
