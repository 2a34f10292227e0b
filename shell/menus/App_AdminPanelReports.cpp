// The panel's Reports menu: its entries with six submenus, and what each entry runs. An entry the menu
// dispatcher also has runs the dispatcher's row (the same questions and report) with the panel's own
// rule for the right: only 2212, 2213 and 2214 test ViewReports, since the panel is shown only to
// administrators. The station's reports, the labor and the gratuity reports are the panel's own rows.
#include "shell/menus/App_AdminPanel.h"

#include "shell/menus/juxReportCommandRow.h"

namespace {

using Step = juxReportStep;
using Target = juxReportTarget;

// Two step slots, both None: the command asks nothing before it runs. The rows below that use it
// carry a null title, since there is no question to head.
constexpr std::array<Step, 2> kNoStep = {Step::None, Step::None};
constexpr std::array<Step, 2> kPeriod = {Step::Period, Step::None};

// The panel's own rows, searched before the shared table. None of these ids (23400 to 23412, 2219
// to 2221) has a row in the shared report table, so the common dispatcher does not take them and
// they run from this table alone. The second column is viewReports, false throughout. Steps are
// listed in the order they are asked: 2220 asks the period, 2221 the employee and then the period,
// and both name PrintGratuityReport, so the steps are what sets the two apart.
const juxReportCommandRow kPanelRows[] = {
    {23400, false, kNoStep, nullptr, Target::Screen, u"App_MonthlyFuelReconReport"},
    {23401, false, kNoStep, nullptr, Target::Screen, u"App_MultiGradeFuelReconReport"},
    {23402, false, kNoStep, nullptr, Target::Screen, u"App_FuelDipReport"},
    {23403, false, kNoStep, nullptr, Target::Screen, u"App_AveragePricePerPumpReport"},
    {23404, false, kNoStep, nullptr, Target::Screen, u"App_StickReadingsReport"},
    {23405,
     false,
     {Step::PickList1, Step::WholeHistory},
     nullptr,
     Target::Report,
     u"ShowProductHistoryReport"},
    {23406, false, kNoStep, nullptr, Target::Screen, u"App_StoreSalesByItemReport"},
    {23407, false, kNoStep, nullptr, Target::Screen, u"App_StoreSalesByDepartmentReport"},
    {23408, false, kNoStep, nullptr, Target::Screen, u"App_StorePurchasesReport"},
    {23409, false, kNoStep, nullptr, Target::Screen, u"App_FuelSalesReport"},
    {23410, false, kNoStep, nullptr, Target::Screen, u"App_FuelPurchasesReport"},
    {23411, false, kNoStep, nullptr, Target::Screen, u"App_FuelTaxesReport"},
    {23412, false, kNoStep, nullptr, Target::Screen, u"App_SummaryReport"},
    {2219, false, kPeriod, u"Labor Report Date Range", Target::Report, u"PrintLaborReport"},
    {2220, false, kPeriod, u"Gratuity Report", Target::Report, u"PrintGratuityReport"},
    {2221,
     false,
     {Step::Employee, Step::Period},
     u"Gratuity By Employee Report",
     Target::Report,
     u"PrintGratuityReport"},
};

using Entries = std::vector<App_AdminMenuEntry>;
// A default entry has a null text and a null submenu, which is how App_AdminPopupMenu recognizes a
// separator. The tables below copy it, so it stays above them.
const App_AdminMenuEntry kSeparator = {};

// The submenu tables stay at namespace scope because kReportsMenu holds their addresses, not
// copies. The ids of this one are all answered by the shared table.
const Entries kCustomerReports = {
    {2010, u"All Customers"},      {2009, u"Customer Activity Report"},
    {2002, u"Acquired customers"}, {2004, u"Customers with no Activity"},
    {2008, u"Customer Purchases"},
};

// The entries draw on both tables: 2220 and 2221 are found in kPanelRows, the others in the shared
// table. An id added here needs a row in one of the two, or choosing it does nothing.
const Entries kSalesReports = {
    {2201, u"Sales Summary"},
    {2208, u"Sales Report By Employee"},
    {2218, u"Sales Report By Invoice"},
    kSeparator,
    {2209, u"Profit Report Group By SKU"},
    {2210, u"Profit Report Group By Category"},
    {2211, u"Profit Report Group By Category and Employee"},
    {2212, u"Profit Report Filter By Category"},
    {2213, u"Profit Report Group By Employee"},
    {2214, u"Profit Report Filter By Employee"},
    kSeparator,
    {2206, u"Product Popularity Report"},
    {2207, u"Product Cost By Vendor"},
    kSeparator,
    {2202, u"Daily Sales Report"},
    {2203, u"Monthly Sales Report"},
    kSeparator,
    {2220, u"Gratuity Report"},
    {2221, u"Gratuity Report By Employee"},
};

// 2401, 2402 and 2403 lead to one report, PrintCurrentInventoryReport; their shared rows differ in
// the pick list asked first (none, PickList2, PickList3). 2410 and 2411 share a report in the same
// way.
const Entries kProductReports = {
    {2408, u"Price List"},
    kSeparator,
    {2401, u"Product Levels"},
    {2402, u"Product Levels By Category"},
    {2403, u"Product Levels By Product"},
    {2409, u"Product Levels By Amount"},
    kSeparator,
    {2411, u"Product Levels Below Minimum Levels By Category"},
    {2410, u"Product Levels Below Minimum Levels"},
    kSeparator,
    {2404, u"Received Products Report"},
    {2405, u"Returned Products Report"},
    kSeparator,
    {2406, u"Product History"},
    kSeparator,
    {2407, u"Print Barcode Labels"},
};

// The order here is the order on screen and need not follow the ids; lookup goes by id alone, so
// entries can be moved freely.
const Entries kEmployeeReports = {
    {2505, u"Detailed Commissions By Employee"},
    {2503, u"Detailed Commissions By All Employees"},
    {2504, u"Summarized Commissions By All Employees"},
    kSeparator,
    {2506, u"Job Count Detail By Employee"},
    {2507, u"Job Count Detail By All Employees"},
    kSeparator,
    {2501, u"Revenue Summary By All Employees"},
    {2502, u"Job Count Summary By All Employees"},
};

const Entries kInvoiceReports = {
    {2601, u"Unpaid Invoices"}, {2602, u"Customer Unpaid Invoices"},    {2603, u"Customer All Invoices"},
    {2604, u"Voided Invoices"}, {2605, u"Voided Invoices By Customer"},
};

const Entries kMarketingAndLabels = {
    {2301, u"Mail Merge"},  {2303, u"Email Campaign"},      {2302, u"Marketing Mailing Labels"},
    {2304, u"Label Maker"}, {2305, u"Barcode Label Maker"},
};

// The top level. An entry with a third member opens that table as a submenu; its own id (2001,
// 2200, 2400, 2500, 2600, 2300) has no row in either command table. Submenus go one level deep:
// the menu builder does not look at a submenu pointer inside a nested table.
const Entries kReportsMenu = {
    {23400, u"Fuel Recon By Grade Report"},
    {23401, u"Multi-Grade Fuel Recon Report"},
    {23402, u"Fuel Dip Report"},
    {23403, u"Pump/Grade Average Price Report"},
    {23404, u"Stick Reading Report"},
    {23405, u"Item Sales Report"},
    {23406, u"Store Sales By Item and Category Report"},
    {23407, u"Store Sales By Department Report"},
    {23408, u"Store Purchases Report"},
    {23409, u"Fuel Sales Report"},
    {23410, u"Fuel Purchases Report"},
    {23411, u"Fuel Taxes Report"},
    {23412, u"Summary Report"},
    kSeparator,
    {2704, u"End-of-Day Summary"},
    {2706, u"Cash Drawer Report"},
    kSeparator,
    {2215, u"Sales Report w/Advanced Filters"},
    {2216, u"Due Customers Report"},
    {2217, u"Collected Taxes Report"},
    {2705, u"Payables Report"},
    kSeparator,
    {2703, u"Gift Certificate History"},
    {2005, u"Payment History"},
    {2006, u"Credit History"},
    {2007, u"Refund History"},
    kSeparator,
    {2219, u"Labor Report"},
    {2001, u"Customer Reports", &kCustomerReports},
    {2200, u"Sales Reports", &kSalesReports},
    {2400, u"Product Reports", &kProductReports},
    {2500, u"Employee Reports", &kEmployeeReports},
    {2600, u"Invoice Reports", &kInvoiceReports},
    kSeparator,
    {2300, u"Email/Mail Marketing and Label Printing", &kMarketingAndLabels},
};

} // namespace

// PopupEntries turns to this for Popup::Reports before it reaches its own map, which has no key
// for that popup. The reference stays valid for the whole run of the program.
const std::vector<App_AdminMenuEntry>& App_AdminPanel::ReportsMenuEntries() {
    return kReportsMenu;
}

// Looks in the panel's rows first, then in the shared ones. 23402 matches here and opens
// App_FuelDipReport; 2201 matches nothing here and goes on to the shared row for
// PrintSalesSummaryReport.
void App_AdminPanel::RunReportsCommand(int id) {
    for (const juxReportCommandRow& row : kPanelRows) {
        if (row.command == id) {
            juxRunReportCommandRow(this, row);
            return;
        }
    }
    const juxReportCommandRow* shared = juxFindReportCommandRow(id);
    // Reached by an id in neither table, such as the 0 that ShowBelow answers when the menu is
    // dismissed.
    if (shared == nullptr) {
        return;
    }
    // A copy, because the shared row is const and the dispatcher runs the same row with its own
    // viewReports value.
    juxReportCommandRow row = *shared;
    // Replaces the shared value in both directions: 2212 stays true, while 2201 and 2211 turn from
    // true to false. Steps, title and target stay as the shared row has them.
    row.viewReports = id == 2212 || id == 2213 || id == 2214;
    juxRunReportCommandRow(this, row);
}
