// The "Multi-Grade Fuel Recon Report": the fuel reconciliation of a chosen date range transposed, one
// column per grade and seven rows of figures made when the screen is built ("Starting ", "Sold ",
// "Blended Sold ", "Purchased ", "Calculated Ending ", "Stick Reading ", "DIFF +/- "; each label ends with
// a blank, which the grid's store does not keep). Each Show Report overwrites the grade cells of the
// rows whose label is one of them, compared without regard to case or blanks (BuildFuelRangeRow). While
// plus is blended its Calculated Ending and DIFF cells are left empty (it holds no stock of its own; the
// Regular and Super endings carry its gallons as their shares); its other cells show its own gallons. The
// range is not checked. The report menu's "Multi-Grade Fuel Recon Report" opens it.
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
    // Writes the grade cells of every row whose label is one of the seven (blended plus: its ending and
    // DIFF cells emptied).
    void ShowReport() override;
};
