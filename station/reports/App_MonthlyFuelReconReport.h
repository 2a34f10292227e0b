// The "Single-Grade Monthly Recon Report": one grade's fuel reconciliation for every day of a month the
// user picks, one row per day with the day's DIFF and the month-to-date DIFF. The grade is chosen in a
// list at the top; Show Report asks for the month (the month picker) and rebuilds the rows from day 1.
// A day whose start or end was not measured (an empty Starting or Stick Reading) shows an empty DIFF and
// leaves the month-to-date sum as it stood. The report menu's "Fuel Recon By Grade Report" opens it.
#pragma once

#include "station/reports/StationReportDialog.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"

class App_MonthlyFuelReconReport : public StationReportDialog {
  public:
    App_MonthlyFuelReconReport();
    ~App_MonthlyFuelReconReport() override;

    // 1024 x 768: "Grade:", the grade list (Diesel, Plus, Regular, Super; none chosen), Show Report,
    // Print and Close on one line, the grid of nine columns below, titled "Tank Reconciliation Report".
    void Build(WindowEvent* event) override;
    // Without a grade: the error box, nothing else changes. Else the grid is emptied and the month is
    // asked for; a cancelled picker leaves it empty. The rows' dates read MM/DD/YYYY whatever the
    // user's date order; the grid is then titled "<grade> Grade Recon Report".
    void ShowReport() override;

    juxComboBox& GetGradeList() { return m_gradeList; }

  private:
    juxLabel m_gradeLabel;
    juxComboBox m_gradeList;
};
