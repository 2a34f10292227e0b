// What the calendar controls share: the English month and weekday names (shown through the label
// dictionary at every paint), the stored-date text, the day a calendar reports for a month, and the
// keys that type a year.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"

#include <array>
#include <functional>

class MouseEvent;
class juxComponent;

inline constexpr std::array<const char16_t*, 12> kCalendarMonthNames = {
    u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
inline constexpr std::array<const char16_t*, 7> kCalendarWeekdayNames = {u"Sun", u"Mon", u"Tue", u"Wed",
                                                                         u"Thu", u"Fri", u"Sat"};

// "YYYYMMDD" of the parts ("%04d%02d%02d").
juxString FormatCalendarDate(int year, int month, int day);
// A calendar remembers its day across months; it reports and highlights it cut to the length of the
// shown month (January 31 shown in April is April 30), so no impossible date reaches a screen.
int CalendarShownDay(int year, int month, int day);
// The year keys of the calendars: a digit appends while the year is below 1000, Delete empties it,
// Backspace drops its last digit. Each answers whether the key was one of them.
bool ApplyCalendarYearDigit(int& year, int code);
void ClearCalendarYear(int& year);
void DropCalendarYearDigit(int& year);

// A click's report: the value before, the change, a repaint, the value after, and one SelectionEvent
// (id and source the calendar's) with both texts to the calendar's selection handler. Answers the value
// after.
juxString ReportCalendarChange(juxComponent& calendar, const std::function<juxString()>& value,
                               const std::function<void()>& change);
// A right press on a month cell opens the label-translation menu for that month's name; the calendar
// repaints when a translation changed.
void EditCalendarMonthLabel(juxComponent& calendar, const std::array<juxRect, 12>& monthCells,
                            const MouseEvent* event);
