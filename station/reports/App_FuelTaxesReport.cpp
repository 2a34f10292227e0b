/*
 * Describes the fuel tax history for the base class as a table, a sort column and five text
 * columns.
 */
#include "station/reports/App_FuelTaxesReport.h"

App_FuelTaxesReport::App_FuelTaxesReport() = default;

App_FuelTaxesReport::~App_FuelTaxesReport() = default;

// Sorting by invoice number instead of date keeps the several taxes of one invoice next to each
// other.
StationHistoryReport::Description App_FuelTaxesReport::Describe() const {
    // The date is the stored text, like the other columns.
    return {u"Fuel Taxes History",
            u"fuel_purchases_taxes",
            false,
            u"identityinvoiceno",
            {Text(u"sdate", u"Date", 1, kLeftAligned),
             Text(u"identityinvoiceno", u"Invoice\nNumber", 1, kLeftAligned),
             Text(u"taxName", u"Tax Name", 3, kLeftAligned), Text(u"taxRate", u"Tax Rate", 1, kRightAligned),
             Text(u"calculated_taxAmount", u"Tax Amount", 1, kRightAligned)}};
}
