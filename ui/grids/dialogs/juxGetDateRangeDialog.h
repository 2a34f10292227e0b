// A start and an end date side by side (juxGetDateRange), titled "Please select the start and end
// dates" whatever title the caller set. Both calendars open on today. OK refuses a start after the end
// with a warning over the dialog, which stays open; a range of one day is accepted. Enter accepts (through
// the same check) and Escape cancels.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxVerticalCalendar.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetDateRangeDialog : public juxGetValueDialog {
  public:
    // The start and end dates are the calendars' dates at construction.
    juxGetDateRangeDialog();
    ~juxGetDateRangeDialog() override;

    // 700 x 400: "Start Date" over the start calendar, "End Date" over the end calendar, the buttons in
    // a column at the right.
    void Build(WindowEvent* event) override;
    // AcceptIfValid.
    void OnOK() override;
    // Start and end from the calendars ("YYYYMMDD"); a start after the end warns "Start date cannot be
    // after the end date" / "Invalid date range" and keeps the dialog open; else both are stored,
    // accepted, closed.
    void AcceptIfValid();

    const juxString& GetStartDate() const { return m_startDate; }
    const juxString& GetEndDate() const { return m_endDate; }
    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }

  private:
    juxVerticalCalendar m_endCalendar;
    juxVerticalCalendar m_startCalendar;
    juxLabel m_startLabel;
    juxLabel m_endLabel;
    juxString m_startDate;
    juxString m_endDate;
};
