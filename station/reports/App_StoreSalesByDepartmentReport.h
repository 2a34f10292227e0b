// The history report "Store Sales By Department": the department sales of the period (store_department_sales)
// with each department's description, by date, inactive rows too; the report menu's "Store Sales By
// Department Report" opens it.
#pragma once

#include "station/reports/StationHistoryReport.h"

class App_StoreSalesByDepartmentReport : public StationHistoryReport {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_StoreSalesByDepartmentReport();
    ~App_StoreSalesByDepartmentReport() override;

  protected:
    Description Describe() const override;
};
