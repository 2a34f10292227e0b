// The calendars' shared names and rules.
#include "ui/controls/juxCalendarParts.h"

#include "core/juxDateTime.h"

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
