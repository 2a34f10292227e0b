// Each station screen adds its line here as it comes.
#include "station/juxStationRegistration.h"

#include "core/juxRegisteredServices.h"
#include "station/daily/App_FuelPurchases.h"
#include "station/daily/App_GasStationMain.h"
#include "station/reports/App_AveragePricePerPumpReport.h"
#include "station/reports/App_FuelDipReport.h"
#include "station/reports/App_FuelPurchasesReport.h"
#include "station/reports/App_FuelSalesReport.h"
#include "station/reports/App_FuelTaxesReport.h"
#include "station/reports/App_MonthlyFuelReconReport.h"
#include "station/reports/App_MultiGradeFuelReconReport.h"
#include "station/reports/App_StickReadingsReport.h"
#include "station/reports/App_StorePurchasesReport.h"
#include "station/reports/App_StoreSalesByDepartmentReport.h"
#include "station/reports/App_StoreSalesByItemReport.h"
#include "station/reports/App_SummaryReport.h"
#include "station/reports/ProductHistoryReport.h"
#include "station/reports/StationReportDialog.h"
#include "station/setup/App_AssetTypes.h"
#include "station/setup/App_FuelTaxes.h"
#include "station/setup/App_FuelType.h"
#include "station/setup/App_PumpsSetup.h"
#include "station/setup/App_TanksSetup.h"

#include <memory>

// Names are matched as text, so the compiler does not tie a literal here to its class: after a
// class rename the literal still compiles, and code that opens the screen by name must use the
// same text. Three kinds of entry are made: a component factory, screen openers and one report
// opener that takes arguments.
void juxRegisterStationEntries() {
    // Nothing is constructed at registration. The lambda makes a new App_GasStationMain at each
    // call and passes ownership out through the unique_ptr. The name comes from the class's own
    // constant, unlike the literals below.
    juxRegisterComponent(App_GasStationMain::ComponentName,
                         [] { return std::make_unique<App_GasStationMain>(); });
    // This entry and App_FuelPurchases go through their own opening functions instead of
    // juxOpenOnStack, so a change to how they open belongs in those functions.
    juxRegisterScreen(u"App_AssetTypes", OpenAssetTypes);
    // The function registered is the template's instantiation for this one class, which is why the
    // class's header has to be included above.
    juxRegisterScreen(u"App_AveragePricePerPumpReport", juxOpenOnStack<App_AveragePricePerPumpReport>);
    juxRegisterScreen(u"App_FuelDipReport", juxOpenOnStack<App_FuelDipReport>);
    juxRegisterScreen(u"App_FuelPurchases", OpenFuelPurchases);
    juxRegisterScreen(u"App_FuelPurchasesReport", juxOpenOnStack<App_FuelPurchasesReport>);
    juxRegisterScreen(u"App_FuelSalesReport", juxOpenOnStack<App_FuelSalesReport>);
    juxRegisterScreen(u"App_FuelTaxes", juxOpenOnStack<App_FuelTaxes>);
    juxRegisterScreen(u"App_FuelTaxesReport", juxOpenOnStack<App_FuelTaxesReport>);
    juxRegisterScreen(u"App_FuelType", juxOpenOnStack<App_FuelType>);
    juxRegisterScreen(u"App_MonthlyFuelReconReport", juxOpenOnStack<App_MonthlyFuelReconReport>);
    juxRegisterScreen(u"App_MultiGradeFuelReconReport", juxOpenOnStack<App_MultiGradeFuelReconReport>);
    juxRegisterScreen(u"App_PumpsSetup", juxOpenOnStack<App_PumpsSetup>);
    juxRegisterScreen(u"App_StickReadingsReport", juxOpenOnStack<App_StickReadingsReport>);
    juxRegisterScreen(u"App_StorePurchasesReport", juxOpenOnStack<App_StorePurchasesReport>);
    juxRegisterScreen(u"App_StoreSalesByDepartmentReport",
                      juxOpenOnStack<App_StoreSalesByDepartmentReport>);
    juxRegisterScreen(u"App_StoreSalesByItemReport", juxOpenOnStack<App_StoreSalesByItemReport>);
    juxRegisterScreen(u"App_SummaryReport", juxOpenOnStack<App_SummaryReport>);
    juxRegisterScreen(u"App_TanksSetup", juxOpenOnStack<App_TanksSetup>);
    // The lambda captures nothing; parent and arguments arrive when the report is opened. Item,
    // start and end are handed on in that order.
    juxRegisterReport(u"ShowProductHistoryReport",
                      [](juxComponent* parent, const juxReportArguments& arguments) {
                          ShowProductHistoryReport(parent, arguments.item, arguments.start, arguments.end);
                      });
}
