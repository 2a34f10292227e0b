// The history report "Fuel Taxes History": the taxes of the period's fuel deliveries (fuel_purchases_taxes),
// by invoice number, with the dates as stored, inactive rows too; the report menu's "Fuel Taxes Report" opens
// it.
#pragma once

#include "station/reports/StationHistoryReport.h"

class App_FuelTaxesReport : public StationHistoryReport {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_FuelTaxesReport();
    ~App_FuelTaxesReport() override;

  protected:
    Description Describe() const override;
};
