// The month calendar: a title strip with the year between two arrows, twelve month buttons in two rows,
// and a seven-column grid of weekday names and the days of the month, weeks starting on Sunday. A click
// on a day, a month or a year arrow changes the date and reports it with a SelectionEvent (old and new
// "YYYYMMDD"); typed digits, Delete and Backspace edit the year and fire nothing. The day is remembered
// across months and reported cut to the shown month's length.
#pragma once

#include "core/juxRect.h"
#include "ui/controls/juxDayCalendar.h"

#include <array>

class juxVerticalCalendar : public juxDayCalendar {
  public:
    // Class name "juxVerticalCalendar", today's date.
    juxVerticalCalendar();
    ~juxVerticalCalendar() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;

    juxString GetDate() const;
    void GetDateTo(juxString& text) const { text = GetDate(); }
    void GetDateParts(int& year, int& month, int& day) const;
    // Put before the year in the title; shown at the next paint.
    void SetName(const juxString& name) { m_name = name; }
    // The title as the next paint draws it.
    juxString GetTitle() const;

    const std::array<juxRect, 31>& GetDayCells() const { return m_dayCells; }

    static juxString GetClassName() { return juxString(u"juxVerticalCalendar"); }

  private:
    int ShownDay() const;
    // Builds the event around the change, as every click reports it.
    template <typename Change> void SelectAndReport(MouseEvent* event, Change change, bool writeIntoEvent);

    juxString m_name;
    std::array<juxRect, 31> m_dayCells{};
    int m_monthIndex = 0;
    int m_dayIndex = 0;
    int m_cellHeight = 0;
    int m_cellWidth = 0;
    int m_gridRows = 7;
    int m_gridColumns = 7;
};
