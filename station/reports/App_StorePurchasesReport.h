// The history report "Store Purchases History": the store purchase lines of the period (store_purchases) with
// the department's and the item's descriptions, by date, inactive rows too; the report menu's "Store
// Purchases Report" opens it.
#pragma once

#include "station/reports/StationHistoryReport.h"

class App_StorePurchasesReport : public StationHistoryReport {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_StorePurchasesReport();
    ~App_StorePurchasesReport() override;

  protected:
    Description Describe() const override;
};
