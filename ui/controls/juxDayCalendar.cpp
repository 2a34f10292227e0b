// The day calendars' shared keys, presses and drawing.
#include "ui/controls/juxDayCalendar.h"

#include "ui/controls/juxCalendarParts.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

// Edits the year in m_year from the keyboard and gives the derived calendars a common gate for
// presses and two drawing helpers. The key handlers change m_year through free helper functions
// and then ask for a repaint, which is what brings the new year to the screen. The year keys test
// acceptsInput first; the right press does not.
juxDayCalendar::juxDayCalendar() = default;

juxDayCalendar::~juxDayCalendar() = default;

// The focus is requested even while acceptsInput is 0; only the answer changes. A null event
// returns before that and leaves the focus alone.
bool juxDayCalendar::TakePress(const MouseEvent* event) {
    if (event == nullptr) {
        return false;
    }
    RequestFocus();
    return acceptsInput != 0;
}

void juxDayCalendar::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxDayCalendar::RightMousePressed(MouseEvent* event) {
    EditCalendarMonthLabel(*this, m_monthCells, event);
}

void juxDayCalendar::KeyTyped(KeyEvent* event) {
    // A key that the helper does not take causes no repaint.
    if (event != nullptr && acceptsInput != 0 && ApplyCalendarYearDigit(m_year, event->GetKeyCode())) {
        Repaint();
    }
}

void juxDayCalendar::KeyDelete(KeyEvent*) {
    if (acceptsInput != 0) {
        ClearCalendarYear(m_year);
        Repaint();
    }
}

void juxDayCalendar::KeyBackspace(KeyEvent*) {
    if (acceptsInput != 0) {
        DropCalendarYearDigit(m_year);
        Repaint();
    }
}

void juxDayCalendar::DrawMonthButton(juxDrawable& surface, const juxRect& cell, int monthIndex,
                                     bool selected) {
    surface.DrawButton(cell, TranslateLabel(juxString(kCalendarMonthNames[static_cast<size_t>(monthIndex)])),
                       IsEnabled(), selected ? 1 : 0, 0, 1, juxString(), 0, juxColor(0, 0, 0),
                       juxColor(255, 255, 255), 0);
}

void juxDayCalendar::DrawDay(juxDrawable& surface, const juxRect& cell, int day, bool selected) {
    juxString number;
    number.Format(u"%02d", day);
    if (selected) {
        // The fill has to come first because the number is drawn over it; day 7 reads "07".
        surface.FillSelection(cell);
        surface.SetTextColor(juxSchemeSelectionTextColor());
        surface.DrawText(TranslateLabel(number), cell, 4, 1, 1);
        surface.DrawBevelFrame(cell, 0, juxString(), 4);
    } else {
        surface.SetTextColor(juxDefaultTextColor());
        surface.DrawText(TranslateLabel(number), cell, 4, 1, 1);
    }
}
