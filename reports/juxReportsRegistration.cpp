// Each report generator adds its line here as it comes, passing the arguments its menu row collects.
#include "reports/juxReportsRegistration.h"

#include "core/juxRegisteredServices.h"
#include "reports/dialogs/Shared_CollectedTaxesReport.h"
#include "reports/dialogs/Shared_DailySalesReports.h"
#include "reports/dialogs/Shared_MonthlySalesReports.h"
#include "reports/dialogs/Shared_SalesReport.h"
#include "reports/generators/EmployeeReports.h"
#include "reports/generators/GiftCertificateUsageReport.h"
#include "reports/generators/GratuityReport.h"
#include "reports/generators/InvoiceReports.h"
#include "reports/generators/LaborReport.h"
#include "reports/generators/PriceListReport.h"
#include "reports/generators/ProductCostByVendorReport.h"
#include "reports/generators/ProductHistoryReport.h"
#include "reports/generators/ProfitReports.h"
#include "reports/generators/SalesSummaryReports.h"
#include "reports/generators/StockLevelReports.h"
#include "reports/generators/StockMovementReports.h"

#include <utility>

// Ties each name to a small adapter that unpacks the collected arguments in the order its
// generator takes them. The names are plain text, so a misspelt one still compiles. The
// generators' parameters are mostly juxString as well, so two swapped arguments would also go
// unnoticed by the compiler.
void juxRegisterReportsEntries() {
    juxRegisterReport(u"PrintPriceList",
                      [](juxComponent* parent, const juxReportArguments&) { PrintPriceList(parent); });
    juxRegisterReport(u"PrintGratuityReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        PrintGratuityReport(parent, arguments.start, arguments.end, arguments.employee);
    });
    juxRegisterReport(u"PrintGiftCertificateUsageReport",
                      [](juxComponent* parent, const juxReportArguments&) {
                          // Both text parameters are empty on this path, whatever the menu row
                          // collected.
                          PrintGiftCertificateUsageReport(parent, juxString(), juxString());
                      });
    juxRegisterReport(u"PrintInventoryBelowMinimumReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          // A category that is not above 0 leaves the report unrestricted.
                          PrintInventoryBelowMinimumReport(parent, arguments.category);
                      });
    juxRegisterReport(u"PrintCurrentInventoryValueReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          // Category goes before item, but the item wins in the generator: with
                          // category 3 and item 12, only product 12 is listed.
                          PrintCurrentInventoryValueReport(parent, arguments.category, arguments.item);
                      });
    juxRegisterReport(u"PrintReceivedInventoryReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          // The start must come first. The generator keeps dates from its first
                          // bound up to its second, so swapped bounds would match nothing unless
                          // both were the same day.
                          PrintReceivedInventoryReport(parent, arguments.start, arguments.end);
                      });
    juxRegisterReport(u"PrintReturnedInventoryReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          PrintReturnedInventoryReport(parent, arguments.start, arguments.end);
                      });
    juxRegisterReport(u"PrintProductCostByVendorReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          PrintProductCostByVendorReport(parent, arguments.item);
                      });
    juxRegisterReport(u"PrintCurrentInventoryReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          // Takes category and item in the same order as the inventory value
                          // report.
                          PrintCurrentInventoryReport(parent, arguments.category, arguments.item);
                      });
    juxRegisterReport(u"PrintProductHistoryReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          // Here the item leads and the period follows, unlike the reports that
                          // begin with the period.
                          PrintProductHistoryReport(parent, arguments.item, arguments.start, arguments.end);
                      });
    // These four are registered as screens: the entry is an instance of juxOpenOnStack for the
    // dialog's type, so no adapter picks out arguments for them here.
    juxRegisterScreen(u"Shared_DailySalesReports", juxOpenOnStack<Shared_DailySalesReports>);
    juxRegisterScreen(u"Shared_MonthlySalesReports", juxOpenOnStack<Shared_MonthlySalesReports>);
    juxRegisterScreen(u"Shared_CollectedTaxesReport", juxOpenOnStack<Shared_CollectedTaxesReport>);
    juxRegisterScreen(u"Shared_SalesReport", juxOpenOnStack<Shared_SalesReport>);
    juxRegisterReport(u"PrintLaborReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        PrintLaborReport(parent, arguments.start, arguments.end);
    });
    // The employee reports: the day reports take the date, the summaries the period.
    using DayReport = void (*)(juxComponent*, const juxString&);
    // Only the first element spells out its pair type. The list's type is deduced from it and the
    // other braces are converted to that type, so a new first entry must carry it too.
    for (const auto& [name, report] : {std::pair<const char16_t*, DayReport>{u"PrintCommissionsReport", PrintCommissionsReport},
                                       {u"PrintCommissionsAllEmployeesReport", PrintCommissionsAllEmployeesReport},
                                       {u"PrintJobCountByEmployeeReport", PrintJobCountByEmployeeReport},
                                       {u"PrintJobCountAllEmployeesReport", PrintJobCountAllEmployeesReport}}) {
        // The function pointer is captured by value because the list ends with the loop, while the
        // adapter runs later, when the report is asked for. A reference would dangle by then.
        juxRegisterReport(name, [report](juxComponent* parent, const juxReportArguments& arguments) {
            // The single day comes from its own field; start and end are not read for these
            // reports.
            report(parent, arguments.date);
        });
    }
    using PeriodReport = void (*)(juxComponent*, const juxString&, const juxString&);
    // A separate list is needed because these functions take two texts, and a function pointer
    // converts only to its own signature.
    for (const auto& [name, report] :
         {std::pair<const char16_t*, PeriodReport>{u"PrintCommissionsSummaryReport", PrintCommissionsSummaryReport},
          {u"PrintRevenueSummaryReport", PrintRevenueSummaryReport},
          {u"PrintJobCountSummaryReport", PrintJobCountSummaryReport}}) {
        juxRegisterReport(name, [report](juxComponent* parent, const juxReportArguments& arguments) {
            report(parent, arguments.start, arguments.end);
        });
    }
    // The profit reports and the sales summaries: the period, and the sku, category and employee a
    // menu row asks (empty when it asks none).
    juxRegisterReport(u"PrintProfitByProductReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        // Five texts in a row: the period, then sku, category and employee. A change in the
        // generator's parameter order must be repeated here by hand.
        PrintProfitByProductReport(parent, arguments.start, arguments.end, arguments.sku, arguments.category,
                                   arguments.employee);
    });
    juxRegisterReport(u"PrintProfitByCategoryReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        // No sku is passed, so one collected by the menu row has no effect on this report.
        PrintProfitByCategoryReport(parent, arguments.start, arguments.end, arguments.category, arguments.employee);
    });
    juxRegisterReport(u"PrintProfitByEmployeeReport", [](juxComponent* parent, const juxReportArguments& arguments) {
        // Of the three narrowing fields only the employee is passed on.
        PrintProfitByEmployeeReport(parent, arguments.start, arguments.end, arguments.employee);
    });
    using SummaryReport = int (*)(juxComponent*, const juxString&, const juxString&);
    // These generators return int, and a pointer to such a function does not convert to one
    // returning void. They therefore cannot join the period list above, although their parameters
    // are the same.
    for (const auto& [name, report] :
         {std::pair<const char16_t*, SummaryReport>{u"PrintSalesSummaryReport", PrintSalesSummaryReport},
          {u"PrintSalesSummaryByEmployeeReport", PrintSalesSummaryByEmployeeReport},
          {u"PrintProductPopularityReport", PrintProductPopularityReport},
          {u"PrintSalesSummaryByInvoiceReport", PrintSalesSummaryByInvoiceReport}}) {
        juxRegisterReport(name, [report](juxComponent* parent, const juxReportArguments& arguments) {
            // The int result is dropped, so whoever runs the report by name does not learn it.
            report(parent, arguments.start, arguments.end);
        });
    }
    // The invoice reports: the by-customer ones ask for the customer themselves; the sale screen passes
    // the invoice of the payments report.
    for (const auto& [name, report] :
         {std::pair<const char16_t*, void (*)(juxComponent*)>{u"ShowUnpaidInvoices", ShowUnpaidInvoices},
          {u"PrintUnpaidInvoicesByCustomerReport", PrintUnpaidInvoicesByCustomerReport},
          {u"PrintAllInvoicesByCustomerReport", PrintAllInvoicesByCustomerReport},
          {u"PrintVoidedInvoicesReport", PrintVoidedInvoicesReport},
          {u"PrintVoidedInvoicesByCustomerReport", PrintVoidedInvoicesByCustomerReport}}) {
        // The generators in this list take only the parent, so the adapter exists to accept the
        // arguments and ignore them.
        juxRegisterReport(name, [report](juxComponent* parent, const juxReportArguments&) { report(parent); });
    }
    juxRegisterReport(u"PrintPaymentsByInvoiceReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          // Reads only the invoice field, so the caller must have filled it in
                          // before running the report by name.
                          PrintPaymentsByInvoiceReport(parent, arguments.invoice);
                      });
}
