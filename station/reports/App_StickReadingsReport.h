// The history report "Stick Readings History": the stick readings of the period (stickreading), by date,
// inactive rows too; the report menu's "Stick Reading Report" opens it.
#pragma once

#include "station/reports/StationHistoryReport.h"

class App_StickReadingsReport : public StationHistoryReport {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_StickReadingsReport();
    ~App_StickReadingsReport() override;

  protected:
    Description Describe() const override;
};
