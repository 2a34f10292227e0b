// The history report "Fuel Purchases History": the fuel deliveries of the period (fuel_purchases), net
// gallons and cost per gallon per grade, by date, only rows whose isActive is not "N"; the report menu's
// "Fuel Purchases Report" opens it.
#pragma once

#include "station/reports/StationHistoryReport.h"

class App_FuelPurchasesReport : public StationHistoryReport {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_FuelPurchasesReport();
    ~App_FuelPurchasesReport() override;

  protected:
    Description Describe() const override;
};
