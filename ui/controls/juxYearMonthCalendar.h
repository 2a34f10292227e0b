// Picks one month of one year: a year strip with previous- and next-year buttons above a grid of the
// twelve months. Each click on a month or a year button reports the six-digit year and month before and
// after it with a SelectionEvent, also when the same month is clicked again; typed digits, Delete and
// Backspace edit the year and fire nothing. The year buttons stop at 1583; typed years are not limited.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <array>

class juxYearMonthCalendar : public juxComponent {
  public:
    // Class name "juxYearMonthCalendar", the current year and month.
    juxYearMonthCalendar();
    ~juxYearMonthCalendar() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;

    // text: the year as at least four digits and the month as two ("202403"); month 1 to 12.
    void GetYearMonth(juxString& text, int& year, int& month) const;

    const std::array<juxRect, 12>& GetMonthCells() const { return m_monthCells; }
    const juxRect& GetPreviousYearButton() const { return m_previousYear; }
    const juxRect& GetNextYearButton() const { return m_nextYear; }

    static juxString GetClassName() { return juxString(u"juxYearMonthCalendar"); }

  private:
    juxString Value() const;
    template <typename Change> void SelectAndReport(Change change);

    std::array<juxRect, 12> m_monthCells{};
    int m_year = 0;
    int m_month = 0;
    juxRect m_previousYear;
    juxRect m_nextYear;
};
