/*
 * Describes the pump sales history for the base class, with money captions built from the general
 * setup at the time of the call.
 */
#include "station/reports/App_FuelSalesReport.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"

App_FuelSalesReport::App_FuelSalesReport() = default;

App_FuelSalesReport::~App_FuelSalesReport() = default;

StationHistoryReport::Description App_FuelSalesReport::Describe() const {
    // The loader gives "Dollar" for an empty currency name.
    GeneralSetupInfo setup;
    // Loaded on each call, so the captions take the currency name as it is set then.
    g_theApp().LoadGeneralSetup(setup);
    // A plain "s" forms the plural: "Dollar" gives "Dollars Sold", and the regular column then
    // reads "Regular" above "Dollars Sold".
    const juxString sold = setup.currencyname + u"s Sold";
    return {u"Fuel Sales History", u"fuel_sales", false, u"sdate",
            DateThenFigures({{u"pumpnumber", u"Pump\nNo."},
                             {u"regulargallonssold", u"Regular\nGallons Sold"},
                             {u"regulardollarssold", u"Regular\n" + sold},
                             {u"plusgallonssold", u"Plus\nGallons Sold"},
                             {u"plusdollarssold", u"Plus\n" + sold},
                             {u"supergallonssold", u"Super\nGallons Sold"},
                             {u"superdollarssold", u"Super\n" + sold},
                             {u"dieselgallonssold", u"Diesel\nGallons Sold"},
                             {u"dieseldollarssold", u"Diesel\n" + sold}})};
}
