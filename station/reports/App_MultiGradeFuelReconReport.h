// The "Multi-Grade Fuel Recon Report": the fuel reconciliation of a chosen date range transposed, one
// column per grade and seven rows of figures made when the screen is built ("Starting ", "Sold ",
// "Blended Sold ", "Purchased ", "Calculated Ending ", "Stick Reading ", "DIFF +/- "; each label ends with
// a blank, which the grid's store does not keep). Each Show Report overwrites the grade cells of the
// rows whose label is one of them, compared without regard to case or blanks (BuildFuelRangeRow). The blend
// is not consulted: the Plus column always shows its own gallons, and the range is not checked. The report
// menu's "Multi-Grade Fuel Recon Report" opens it.
#pragma once

#include "station/reports/StationRangeReportDialog.h"

class App_MultiGradeFuelReconReport : public StationRangeReportDialog {
  public:
    // The controls; both calendars on today; nothing is read before Build.
    App_MultiGradeFuelReconReport();
    ~App_MultiGradeFuelReconReport() override;

    // 1024 x 768: the two calendars side by side at the top, the three buttons stacked at the right,
    // the grid below across the width, titled "Multi-Grade Fuel Recon Report", with its seven labelled
    // rows and empty grade cells.
    void Build(WindowEvent* event) override;
    // Writes the grade cells of every row whose label is one of the seven.
    void ShowReport() override;
};
