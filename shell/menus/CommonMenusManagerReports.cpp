// The report, marketing and label commands: one table row per command with the questions it asks, in
// order, and the report it runs or the screen it opens (juxReportCommandRow.h).
#include "shell/menus/CommonMenusManager.h"

#include "shell/menus/juxReportCommandRow.h"

namespace {

using Step = juxReportStep;
using Target = juxReportTarget;
using ReportRow = juxReportCommandRow;

// R and Open are the two values of the viewReports column, named to keep the table readable: R
// puts the command behind the ViewReports right, Open leaves that test out.
constexpr bool R = true;
constexpr bool Open = false;
// The array has exactly two slots, so a command can ask at most two questions; an unused slot
// holds None.
constexpr std::array<Step, 2> kNoStep = {Step::None, Step::None};
constexpr std::array<Step, 2> kPeriod = {Step::Period, Step::None};
// One day instead of a range. The commission details and the job count details (2503, 2505, 2506,
// 2507) use it, while their summaries 2502 and 2504 use kPeriod.
constexpr std::array<Step, 2> kDate = {Step::Date, Step::None};

// Columns are command, viewReports, steps, question title, target kind and target name. Several
// commands share one report and differ in what they ask first: 2209 (period), 2212 (stock
// category, period) and 2214 (employee, period) all run PrintProfitByProductReport. Rows with
// Target::Nothing (2003, 2204) name nothing to run but still claim their id. The panel's Reports
// menu uses these rows too, so a change to steps, title or target shows in both places, while a
// change to viewReports does not reach the panel, which sets its own.
const ReportRow kReportRows[] = {
    {2002, R, kPeriod, u"Acquired customers", Target::Report, u"PrintAcquiredCustomersReport"},
    {2003, R, kNoStep, nullptr, Target::Nothing, nullptr},
    {2004, R, kNoStep, nullptr, Target::Report, u"PrintInactiveCustomersReport"},
    {2005, R, kNoStep, nullptr, Target::Screen, u"Shared_PaymentHistory"},
    {2006, R, kNoStep, nullptr, Target::Screen, u"Shared_CreditHistory"},
    {2007, R, kNoStep, nullptr, Target::Screen, u"Shared_RefundHistory"},
    {2008, R, kPeriod, u"Customer Purchases", Target::Report, u"PrintCustomerPurchasesReport"},
    {2009, R, kNoStep, nullptr, Target::Report, u"PrintCustomerHistoryReport"},
    {2010, R, kNoStep, nullptr, Target::Report, u"PrintCustomerListReport"},
    {2201, R, kPeriod, u"Sales History", Target::Report, u"PrintSalesSummaryReport"},
    {2202, R, kNoStep, nullptr, Target::Screen, u"Shared_DailySalesReports"},
    {2203, R, kNoStep, nullptr, Target::Screen, u"Shared_MonthlySalesReports"},
    {2204, R, kNoStep, nullptr, Target::Nothing, nullptr},
    {2206, R, kPeriod, u"Product popularity", Target::Report, u"PrintProductPopularityReport"},
    {2207, R, {Step::Product, Step::None}, nullptr, Target::Report, u"PrintProductCostByVendorReport"},
    {2208, R, kPeriod, u"Sales Report By Employee", Target::Report, u"PrintSalesSummaryByEmployeeReport"},
    {2209, R, kPeriod, u"Profit by product", Target::Report, u"PrintProfitByProductReport"},
    {2210, R, kPeriod, u"Profit by category", Target::Report, u"PrintProfitByCategoryReport"},
    {2211,
     R,
     {Step::Employee, Step::Period},
     u"Profits by category and employee",
     Target::Report,
     u"PrintProfitByCategoryReport"},
    {2212,
     R,
     {Step::StockCategory, Step::Period},
     u"Profit by category",
     Target::Report,
     u"PrintProfitByProductReport"},
    {2213, R, kPeriod, u"Profit by employee", Target::Report, u"PrintProfitByEmployeeReport"},
    {2214,
     R,
     {Step::Employee, Step::Period},
     u"Profit by employee",
     Target::Report,
     u"PrintProfitByProductReport"},
    {2215, R, kNoStep, nullptr, Target::Screen, u"Shared_SalesReport"},
    {2216, R, kNoStep, nullptr, Target::Screen, u"Shared_CustomerBillingReport"},
    {2217, R, kNoStep, nullptr, Target::Screen, u"Shared_CollectedTaxesReport"},
    {2218, R, kPeriod, u"Sales Report By Invoice", Target::Report, u"PrintSalesSummaryByInvoiceReport"},
    {2301, R, kNoStep, nullptr, Target::Screen, u"Shared_CustomerMailMerge"},
    {2302, R, kNoStep, nullptr, Target::Screen, u"Shared_Marketing"},
    {2303, R, kNoStep, nullptr, Target::Screen, u"Shared_EmailCampaign"},
    {2304, R, kNoStep, nullptr, Target::Screen, u"Shared_LabelMaker"},
    {2305, R, kNoStep, nullptr, Target::Screen, u"Shared_BarcodeLabelMaker"},
    {2401, R, kNoStep, nullptr, Target::Report, u"PrintCurrentInventoryReport"},
    {2402, R, {Step::PickList2, Step::None}, nullptr, Target::Report, u"PrintCurrentInventoryReport"},
    {2403, R, {Step::PickList3, Step::None}, nullptr, Target::Report, u"PrintCurrentInventoryReport"},
    {2404, R, kPeriod, u"Received Inventory", Target::Report, u"PrintReceivedInventoryReport"},
    {2405, R, kPeriod, u"Returned Inventory", Target::Report, u"PrintReturnedInventoryReport"},
    {2406,
     R,
     {Step::Period, Step::PickList1},
     u"Product History",
     Target::Report,
     u"PrintProductHistoryReport"},
    {2407, Open, kNoStep, nullptr, Target::BarcodeLabels, u"PrintInventoryBarcodeLabels"},
    {2408, R, kNoStep, nullptr, Target::Report, u"PrintPriceList"},
    {2409, R, kNoStep, nullptr, Target::Report, u"PrintCurrentInventoryValueReport"},
    {2410, R, kNoStep, nullptr, Target::Report, u"PrintInventoryBelowMinimumReport"},
    {2411, R, {Step::PickList2, Step::None}, nullptr, Target::Report, u"PrintInventoryBelowMinimumReport"},
    {2501, R, kPeriod, u"Revenue by staff", Target::Report, u"PrintRevenueSummaryReport"},
    {2502, R, kPeriod, u"Jobs Performed Count by staff", Target::Report, u"PrintJobCountSummaryReport"},
    {2503, R, kDate, nullptr, Target::Report, u"PrintCommissionsAllEmployeesReport"},
    {2504, R, kPeriod, u"Sales History", Target::Report, u"PrintCommissionsSummaryReport"},
    {2505, R, kDate, nullptr, Target::Report, u"PrintCommissionsReport"},
    {2506, R, kDate, nullptr, Target::Report, u"PrintJobCountByEmployeeReport"},
    {2507, R, kDate, nullptr, Target::Report, u"PrintJobCountAllEmployeesReport"},
    {2601, R, kNoStep, nullptr, Target::Report, u"ShowUnpaidInvoices"},
    {2602, R, kNoStep, nullptr, Target::Report, u"PrintUnpaidInvoicesByCustomerReport"},
    {2603, R, kNoStep, nullptr, Target::Report, u"PrintAllInvoicesByCustomerReport"},
    {2604, R, kNoStep, nullptr, Target::Report, u"PrintVoidedInvoicesReport"},
    {2605, R, kNoStep, nullptr, Target::Report, u"PrintVoidedInvoicesByCustomerReport"},
    {2701, R, kNoStep, nullptr, Target::Screen, u"Shared_LabelMaker"},
    {2703, R, kNoStep, nullptr, Target::Report, u"PrintGiftCertificateUsageReport"},
    {2704, R, kNoStep, nullptr, Target::Screen, u"Shared_EndOfDaySummaryReport"},
    {2705, R, kPeriod, u"Please select the range of dates for which you want to print the payments",
     Target::Report, u"PrintPayablesReport"},
    {2706, Open, kNoStep, nullptr, Target::Screen, u"Shared_CashierOutReportDialog"},
};

} // namespace

// Outside the unnamed namespace because the panel's RunReportsCommand calls it as well as the
// handler below. The pointer leads into the constant table, so it stays valid and must not be
// freed; a caller that wants a variation copies the row first. The search is linear and stops at
// the first match, so each id should have one row.
const juxReportCommandRow* juxFindReportCommandRow(int command) {
    for (const ReportRow& row : kReportRows) {
        if (row.command == command) {
            return &row;
        }
    }
    // Also the answer for ids inside the range that have no row, such as 2205 or 2702, and for
    // 2219 to 2221, which the panel keeps in its own table.
    return nullptr;
}

// First in the dispatcher's order, so a command of another group, say 2804, passes through this
// search before its own handler sees it. Traced for 2211: the row asks the employee, then the
// period under the title "Profits by category and employee", and names
// PrintProfitByCategoryReport, the report 2210 runs with the period alone.
int CommonMenusManager::HandleReportCommand(juxComponent* parent, int command) {
    const ReportRow* row = juxFindReportCommandRow(command);
    // Answering 0 here, with nothing shown, is what lets the dispatcher try the next handler.
    if (row == nullptr) {
        return 0;
    }
    // The row runs as the table has it, with its own viewReports value. Nothing comes back from
    // the call that is used here, so a cancelled question or a refused right still ends in the 1
    // below.
    juxRunReportCommandRow(parent, *row);
    return 1;
}
