// The "Planned Vacations Report" screen: week by week over a chosen period (at most 180 days), a row of
// the week's seven dates (Sunday to Saturday), then one row per active employee away on planned leave
// (table Planned_Vacations) in that week, with an "X" under each day of absence from the first day
// through the return date. A leave that began before the period is marked on its days inside the shown
// weeks. Reads only; Print sends the grid to a printer.
//
// Tests no right: only administrators reach it (the administration panel).
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

class Shared_VacationReportDialog : public juxDialog {
  public:
    // The period is today and the six days after it.
    Shared_VacationReportDialog();
    ~Shared_VacationReportDialog() override;

    // 1000 x 700; the grid's eight columns, then the report of the period.
    void Build(WindowEvent* event) override;
    void OnOK() override {}
    void OnCancel() override {}
    // By the button that fired (its component id): Select Date Range, Print, Close.
    void HandleAction(ActionEvent* event) override;

    // Rebuilds the grid from the tables for the period; an invalid period gives its error box only.
    void LoadReport();
    // A new period through the date range dialog, checked (order, at most 180 days), then the report.
    void SelectDateRange();
    // The grid to a printer; an invalid period gives its error box.
    void PrintReport();

    const juxString& GetStartDate() const { return m_startDate; }
    const juxString& GetEndDate() const { return m_endDate; }
    juxLabel& GetStartValueLabel() { return m_startValue; }
    juxLabel& GetEndValueLabel() { return m_endValue; }
    juxTable& GetGrid() { return m_grid; }

  private:
    bool IsPeriodValid() const;

    juxString m_startDate;
    juxString m_endDate;
    juxLabel m_startCaption;
    juxLabel m_endCaption;
    juxLabel m_startValue;
    juxLabel m_endValue;
    juxTable m_grid;
    juxButton m_rangeButton;
    juxButton m_printButton;
    juxButton m_closeButton;
};
