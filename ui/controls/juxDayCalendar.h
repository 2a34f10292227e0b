// What the two day calendars (the horizontal strip and the vertical month calendar) share: the year
// between two arrow buttons, the twelve month buttons, the year keys (a digit appends while the year is
// below 1000, Delete empties it, Backspace drops its last digit; each repaints and fires nothing), a
// double click taken as a second press, a right press on a month that edits its label's translation,
// and the drawing of a month button and of a day's number. Each calendar lays itself out and reports its
// own clicks.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <array>

class juxDayCalendar : public juxComponent {
  public:
    ~juxDayCalendar() override;

    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;

    // As of the last paint.
    const std::array<juxRect, 12>& GetMonthCells() const { return m_monthCells; }
    const juxRect& GetYearDownButton() const { return m_yearDownButton; }
    const juxRect& GetYearUpButton() const { return m_yearUpButton; }

    // While 0, clicks and keys are ignored.
    int acceptsInput = 1;

  protected:
    juxDayCalendar();

    // A press takes the focus; answers whether it may change the date (there is one, and input is
    // accepted).
    bool TakePress(const MouseEvent* event);

    // The month's button (index 0 to 11) with its translated name, pressed when selected.
    void DrawMonthButton(juxDrawable& surface, const juxRect& cell, int monthIndex, bool selected);
    // The day's number as two digits, centred, translated; the selected day on the selection colour in a
    // bevel frame, any other in the default text colour.
    static void DrawDay(juxDrawable& surface, const juxRect& cell, int day, bool selected);

    std::array<juxRect, 12> m_monthCells{};
    juxRect m_yearDownButton;
    juxRect m_yearUpButton;
    int m_year = 0;
};
