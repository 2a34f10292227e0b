// The wide, low calendar strip at the top of the daily screens: the year (typed or stepped with two
// arrows) and the twelve months on one line, a band of weekday names, and two lines of 21 day places,
// so a whole month is always visible. A click on a month or a day reports the change with a
// SelectionEvent; the year arrows and the year keys change the date silently. The day is remembered
// across months and reported cut to the shown month's length.
#pragma once

#include "core/juxRect.h"
#include "ui/controls/juxDayCalendar.h"

#include <array>

class juxHorizontalCalendar : public juxDayCalendar {
  public:
    // One day place: where the last paint put it, and whether it shows a day of the month.
    class CStateRect {
      public:
        virtual ~CStateRect() = default;
        juxRect rect;
        int32_t state = 0;
    };

    // Class name "juxHorizontalCalendar", today's date.
    juxHorizontalCalendar();
    ~juxHorizontalCalendar() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;

    juxString GetDate() const;
    int GetDateTo(juxString& text) const {
        text = GetDate();
        return 1;
    }

    const std::array<CStateRect, 42>& GetDayPlaces() const { return m_dayCells; }

    static juxString GetClassName() { return juxString(u"juxHorizontalCalendar"); }

  private:
    int ShownDay() const;
    template <typename Change> void SelectAndReport(Change change);

    std::array<CStateRect, 42> m_dayCells{};
    int m_month = 1;
    int m_day = 1;
};
