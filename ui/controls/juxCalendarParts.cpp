// The calendars' shared names and rules.
#include "ui/controls/juxCalendarParts.h"

#include "core/juxDateTime.h"
#include "core/juxPoint.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

juxString FormatCalendarDate(int year, int month, int day) {
    juxString text;
    text.Format(u"%04d%02d%02d", year, month, day);
    return text;
}

int CalendarShownDay(int year, int month, int day) {
    const int days = DaysInMonth(year, month);
    return days > 0 ? std::min(day, days) : day;
}

bool ApplyCalendarYearDigit(int& year, int code) {
    if (code < u'0' || code > u'9') {
        return false;
    }
    if (year < 1000) {
        year = year * 10 + (code - u'0');
    }
    return true;
}

void ClearCalendarYear(int& year) {
    year = 0;
}

void DropCalendarYearDigit(int& year) {
    if (year > 0) {
        year /= 10;
    }
}

juxString ReportCalendarChange(juxComponent& calendar, const std::function<juxString()>& value,
                               const std::function<void()>& change) {
    SelectionEvent selection;
    selection.SetId(calendar.GetId());
    selection.SetSourceId(calendar.GetId());
    const juxString before = value();
    change();
    calendar.Repaint();
    const juxString after = value();
    selection.SetPreviousText(before);
    selection.SetNewText(after);
    calendar.FireSelectionEvent(&selection);
    return after;
}

void EditCalendarMonthLabel(juxComponent& calendar, const std::array<juxRect, 12>& monthCells,
                            const MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    for (size_t i = 0; i < monthCells.size(); ++i) {
        if (monthCells[i].Contains(event->GetX(), event->GetY())) {
            const juxPoint screen(event->GetScreenX(), event->GetScreenY());
            if (EditLabelTranslation(&calendar, screen, juxString(kCalendarMonthNames[i]), 1) != 0) {
                calendar.Repaint();
            }
            return;
        }
    }
}
