// The history report "Fuel Sales History": the pump sales of the period (fuel_sales), gallons and money per
// grade under captions in the general setup's currency name, by date, inactive rows too; the report menu's
// "Fuel Sales Report" opens it.
#pragma once

#include "station/reports/StationHistoryReport.h"

class App_FuelSalesReport : public StationHistoryReport {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_FuelSalesReport();
    ~App_FuelSalesReport() override;

  protected:
    Description Describe() const override;
};
