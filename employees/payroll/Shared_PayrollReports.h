// The "Payroll Reports" dialog: the active payroll entries of one calendar month or year, summed per
// employee into a grid (gross pay, net pay, the five taxes and the three deductions, captioned by the
// payroll setup), each sum rounded to two decimals as it is added. The grid can be printed. It reads
// only.
//
// Tests no right: only administrators reach it (the administration panel).
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/controls/juxYearMonthCalendar.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

class Shared_PayrollReports : public juxDialog {
  public:
    static constexpr int kShowCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kPrintCommand = 3;
    static constexpr int kMonthlyOption = 1001;
    static constexpr int kYearlyOption = 1002;

    // The calendar on the current year and month.
    Shared_PayrollReports();
    ~Shared_PayrollReports() override;

    // 1000 x 700, maximized, "Monthly Report" selected, the empty grid; nothing is read from the entries.
    void Build(WindowEvent* event) override;
    void OnOK() override {}
    void OnCancel() override {}
    // By the command id: 1 shows the report, 2 closes, 3 prints the grid.
    void HandleAction(ActionEvent* event) override;

    // The report of the selected kind; without one selected, its error box.
    void ShowReport();
    // "YEARLY" (any letter case) sums the calendar's year, any other kind its month.
    void FillReport(const juxString& kind);
    void Cancel();

    juxRadioButton& GetKindChoice() { return m_kind; }
    juxYearMonthCalendar& GetCalendar() { return m_calendar; }
    juxTable& GetGrid() { return m_grid; }

  private:
    juxRadioButton m_kind;
    juxYearMonthCalendar m_calendar;
    juxTable m_grid;
    juxButton m_showButton;
    juxButton m_cancelButton;
    juxButton m_printButton;
};

// The stored-date bounds of a report: year + "0101" to year + "1231" for "YEARLY" (any letter case),
// else year + the two-digit month + "01" to year + month + "31" (the text comparison covers the month).
void PayrollReportPeriod(const juxString& kind, int year, int month, juxString& from, juxString& to);
