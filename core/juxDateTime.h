// Dates and times as the system keeps them: text. Stored forms are digits only (date YYYYMMDD, time
// HHMM or HHMMSS, date-time YYYYMMDDHHMM, stamp YYYYMMDDHHMMSS, stamp with milliseconds
// YYYYMMDDHHMMSSmmm); shown dates put year, month and day in the configured order joined by "/".
//
// These are free functions over the local clock, conversions between stored and shown forms, checks,
// and calendar arithmetic. The configured order comes from a provider that the application object
// installs (its general setup); until then it is MONTH, DAY, YEAR. Nothing here fails: text that does
// not fit a form gives the defined result of each function.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <functional>

// Fills the three date parts in display order: each "YEAR", "MONTH" or anything else for the day.
using juxDateFormatPartsProvider = std::function<void(juxString& part1, juxString& part2, juxString& part3)>;
// An empty provider restores MONTH, DAY, YEAR. Asked afresh by every call that shows or reads a date.
void SetDateFormatPartsProvider(juxDateFormatPartsProvider provider);
void GetConfiguredDateParts(juxString& part1, juxString& part2, juxString& part3);

// Clock (local time). Every reader of today's date or the time goes through these. Unset, the clock is
// the system's local time; fixed, it stands still at the given moment (tests, and a demonstration run on
// a chosen day), until it is cleared again. A date the calendar cannot hold is refused (false).
bool SetFixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
void ClearFixedClock();
bool IsClockFixed();
void GetCurrentDateParts(int& year, int& month, int& day);
void GetTodayDate(juxString& date);
juxString GetTodayDisplayDate();
void GetCurrentTime(juxString& time);
void GetCurrentTimeMs(juxString& time);
void GetNowStamp(juxString& stamp);
void GetNowStampMs(juxString& stamp);
// The same stamp written as characters, no text made (for callers stamping every changed value): the
// first room of its characters go to out; answers its whole length (17 for a year of four digits).
size_t GetNowStampMs(char16_t* out, size_t room);
// Today's display date, "-" and the time as HH:MM:SS.
void GetNowDisplayText(juxString& text);

// Conversions.
// A stored date, date-time or stamp to display text: below "19000101" (the empty text too) gives today's
// display date; a length other than 8, 12 or 14 comes back unchanged; 12 adds "-HH:MM", 14 "-HH:MM:SS".
juxString FormatStoredDate(const juxString& value);
// At least 14 characters to MM/DD/YYYY-HH:MM:SS in this fixed order; shorter text unchanged.
juxString FormatStoredDateTime(const juxString& stamp);
// At least 4 characters to HH:MM; shorter text unchanged.
juxString FormatStoredTime(const juxString& time);
// HH:MM from two texts: empty gives "00", one character gets a "0" in front, longer keeps the last two.
juxString FormatHourMinute(const juxString& hour, const juxString& minute);
// Splits at ":"; each piece trimmed and stripped of leading zeros ("00" becomes empty).
void SplitHourMinute(const juxString& text, juxString& hour, juxString& minute);
// A 10-character display date in the configured order back to YYYYMMDD; other lengths unchanged.
juxString ParseDisplayDate(const juxString& text);
// A date typed or imported in free form (runs of digits with any separators) to YYYYMMDD: one run of
// exactly 8 digits is taken as it is (other single runs give empty text); three runs are read as
// month/day/year, day/month/year or year/month/day where the numbers decide it; anything else, or
// three runs it cannot decide, comes back unchanged.
juxString NormalizeDateText(const juxString& text);
// The stored form of a date a user typed or a file held: as NormalizeDateText, except that every text it
// cannot read (a single run that is not 8 digits included) comes back unchanged, never empty.
juxString DateTextToStoredDate(const juxString& text);

// Checks and calendar.
bool IsLeapYear(int year);
// 28 to 31; 0 for a month outside 1-12.
int DaysInMonth(int year, int month);
// False before 1900 or for a month outside 1-12; a day from 0 to the month's length passes.
bool IsValidDate(int year, int month, int day);
// 8 characters as YYYYMMDD or 10 as MM?DD?YYYY, every date character a digit, then IsValidDate.
bool IsValidDateText(const juxString& text);
// The Julian day number (1 January 2000 gives 2451545); Gregorian from 15 October 1582.
int JulianDayNumber(int month, int day, int year);
// 0 Sunday, 1 Monday ... 6 Saturday.
int DayOfWeek(int year, int month, int day);
// The weekday of day 1 of the month; -1 when month or day is out of range.
int FirstWeekdayOfMonth(int year, int month, int day);
// Whole days from the first stored date to the second; 0 unless the first is smaller, both have 8
// characters and neither year is before 1900.
int DaysBetween(const juxString& fromDate, const juxString& toDate);
// Signed seconds from (date1, time1) to (date2, time2); times HHMM or HHMMSS. 0 when date1 is after
// date2 or a date or time has the wrong length. Saturates at the range of int.
int SecondsBetween(const juxString& date1, const juxString& time1, const juxString& date2,
                   const juxString& time2);
// SecondsBetween as hours, minutes and seconds (each truncated toward zero); days is always 0.
void TimeDifference(const juxString& date1, const juxString& time1, const juxString& date2,
                    const juxString& time2, int& hours, int& minutes, int& seconds, int& days);
// Replace a stored date by the next / previous day, or by the day count days later / earlier (nothing
// for a count below 1).
void AddOneDay(juxString& date);
void SubtractOneDay(juxString& date);
void AddDays(juxString& date, int count);
void SubtractDays(juxString& date, int count);
