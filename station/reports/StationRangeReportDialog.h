// A station report over a period the user chooses on two calendars: the report dialog's grid and
// buttons with a start and an end calendar (both on today until the user picks a day; they keep their
// days between runs) and a label over each.
#pragma once

#include "station/reports/StationReportDialog.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxVerticalCalendar.h"

#include <initializer_list>

class StationRangeReportDialog : public StationReportDialog {
  public:
    ~StationRangeReportDialog() override;

    juxVerticalCalendar& GetStartCalendar() { return m_startCalendar; }
    juxVerticalCalendar& GetEndCalendar() { return m_endCalendar; }

  protected:
    StationRangeReportDialog();

    // The build's common part: 1024 x 768 with the title, which the grid takes too; the three buttons;
    // the two labels' texts, left-aligned; the content pane with insets 20 and these column widths and
    // row heights. The build places the controls.
    void LayOutReport(const juxString& title, const juxString& startLabel, const juxString& endLabel,
                      std::initializer_list<int> columnWidths, std::initializer_list<int> rowHeights);
    // The build's common part and the places of the reports whose calendars stand side by side under
    // "Report Start Date:" and "Report End Date:", with Show Report, Print and Close one above the other
    // in a column of 130 pixels at the right and the grid below them across the whole width.
    void LayOutCalendarsAboveGrid(const juxString& title);

    juxVerticalCalendar m_startCalendar;
    juxVerticalCalendar m_endCalendar;
    juxLabel m_startLabel;
    juxLabel m_endLabel;
};
