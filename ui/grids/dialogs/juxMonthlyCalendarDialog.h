// One month of one year (juxGetMonth): the year-month calendar over OK and Cancel, under the caller's
// title. The calendar opens on the current month; the values handed in are kept but not shown. Enter
// accepts and Escape cancels.
#pragma once

#include "ui/controls/juxYearMonthCalendar.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <cstdint>

class juxMonthlyCalendarDialog : public juxGetValueDialog {
  public:
    juxMonthlyCalendarDialog();
    ~juxMonthlyCalendarDialog() override;

    // 330 x 280: the calendar filling the pane above the buttons, which have no images.
    void Build(WindowEvent* event) override;
    // The calendar's "YYYYMM", year and month; accepted; closed.
    void OnOK() override;

    // As juxCalendarDialog::Run, with the year-month text ("YYYYMM"), the month and the year.
    int Run(juxComponent* parent, juxString& yearMonth, int& month, int& year);

    juxYearMonthCalendar& GetCalendar() { return m_calendar; }

  private:
    juxYearMonthCalendar m_calendar;
    juxString m_yearMonth;
    int32_t m_month = 1;
    int32_t m_year = 0;
};
