/*
 * Describes the delivery history as data: table, row filter, sort column and captioned columns,
 * which the base class turns into the report.
 */
#include "station/reports/App_FuelPurchasesReport.h"

App_FuelPurchasesReport::App_FuelPurchasesReport() = default;

App_FuelPurchasesReport::~App_FuelPurchasesReport() = default;

// The flag true leaves out rows marked inactive, and the second u"sdate" position is the sort
// column. DateThenFigures puts the date ahead of the listed columns.
StationHistoryReport::Description App_FuelPurchasesReport::Describe() const {
    return {u"Fuel Purchases History", u"fuel_purchases", true, u"sdate",
            DateThenFigures({{u"identityinvoiceno", u"Invoice\nNo."},
                             {u"regnetgallons", u"Regular\nNet Gallons"},
                             {u"regcostpergallon", u"Regular\nCost/Gallon"},
                             {u"plusnetgallons", u"Plus\nNet Gallons"},
                             {u"pluscostpergallon", u"Plus\nCost/Gallon"},
                             {u"supernetgallons", u"Super\nNet Gallons"},
                             {u"supercostpergallon", u"Super\nCost/Gallon"},
                             {u"dieselnetgallons", u"Diesel\nNet Gallons"},
                             {u"dieselcostpergallon", u"Diesel\nCost/Gallon"}})};
}
