// One date picked on a month calendar (juxGetDate): the calendar over OK and Cancel, titled "Calendar"
// whatever title the caller set. The calendar opens on its own date (today); the values handed in are
// kept but not shown. Enter accepts and Escape cancels.
#pragma once

#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <cstdint>

class juxCalendarDialog : public juxGetValueDialog {
  public:
    juxCalendarDialog();
    ~juxCalendarDialog() override;

    // 360 x 400: the calendar filling the pane above the buttons.
    void Build(WindowEvent* event) override;
    // The calendar's date into the date ("YYYYMMDD"), day, month and year; accepted; closed.
    void OnOK() override;

    // Keeps the values, then shows the dialog over the parent's window: 0 at once for a null parent
    // (nothing shown); else the dialog's values copied back and 1 when it was accepted, 0 otherwise.
    int Run(juxComponent* parent, juxString& date, int& day, int& month, int& year);

    juxVerticalCalendar& GetCalendar() { return m_calendar; }

  private:
    juxVerticalCalendar m_calendar;
    juxString m_date;
    int32_t m_day = 1;
    int32_t m_month = 1;
    int32_t m_year = 0;
};
