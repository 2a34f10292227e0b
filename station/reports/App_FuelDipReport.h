// The "Fuel Dip Report": the fuel reconciliation of a chosen date range in one grid, one row per grade
// with its starting gallons, gallons sold, blended share, net gallons purchased, calculated ending, stick
// reading and their difference (BuildFuelRangeRow). While plus is blended its row is left out and its
// gallons show only as the regular and super shares. The report menu's "Fuel Dip Report" opens it.
#pragma once

#include "station/reports/StationRangeReportDialog.h"

class App_FuelDipReport : public StationRangeReportDialog {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_FuelDipReport();
    ~App_FuelDipReport() override;

    // 1024 x 768: the calendars in a column at the left, the grid at the right, Show Report under the
    // calendars and Print and Close at the bottom right; the empty grid titled "Fuel Dip Report".
    void Build(WindowEvent* event) override;
    // The grid emptied, then, unless the end date lies before the start date (the error box "Invalid
    // date range" and the grid stays empty), re-titled with the range and filled with the grades' rows.
    void ShowReport() override;
};
