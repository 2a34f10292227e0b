/*
 * Checks conversion between stored dates (YYYYMMDD), displayed dates and typed ones, the clock
 * texts, and calendar and interval arithmetic. Two settings are shared by the whole process: the
 * provider of the date order and the fixed clock. A test that changes either has to put it back,
 * because other tests count on the default month/day/year order and on the system clock. Malformed
 * input mostly comes back unchanged or as 0, so many rows pin exactly that.
 */
#include "core/juxDateTime.h"

#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Installs a date order for the length of a test.
class DateOrder {
  public:
    // The lambda captures the pointers, not the characters, so the texts must outlive this object;
    // string literals do.
    DateOrder(const char16_t* part1, const char16_t* part2, const char16_t* part3) {
        SetDateFormatPartsProvider([=](juxString& a, juxString& b, juxString& c) {
            a = part1;
            b = part2;
            c = part3;
        });
    }
    // A copy's destructor would remove the provider while the original still relies on it.
    DateOrder(const DateOrder&) = delete;
    DateOrder& operator=(const DateOrder&) = delete;
    // Goes back to the default order, not to a provider installed earlier, so two of these must
    // not overlap.
    ~DateOrder() { SetDateFormatPartsProvider({}); }
};

// An empty text passes too, so callers check the length separately.
bool AllDigits(const juxString& text) {
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) < u'0' || text.GetAt(i) > u'9') {
            return false;
        }
    }
    return true;
}

TEST(juxDateTimeTest, StoredDatesShowInEachConfiguredOrder) {
    struct Case {
        const char16_t* parts[3];
        const char16_t* shown;
    };
    // In the last row the part names match without regard to case, and an unknown third name is
    // taken as the day.
    const Case cases[] = {
        {{u"MONTH", u"DAY", u"YEAR"}, u"12/31/2016"},
        {{u"DAY", u"MONTH", u"YEAR"}, u"31/12/2016"},
        {{u"YEAR", u"MONTH", u"DAY"}, u"2016/12/31"},
        {{u"year", u"month", u"anything"}, u"2016/12/31"},
    };
    for (const Case& c : cases) {
        // Lives for one pass only, so each order is removed before the next is installed.
        DateOrder order(c.parts[0], c.parts[1], c.parts[2]);
        EXPECT_EQ(FormatStoredDate(u"20161231"), c.shown);
        EXPECT_EQ(ParseDisplayDate(c.shown), u"20161231") << juxString(c.shown).ToUtf8();
    }
    DateOrder order(u"DAY", u"MONTH", u"YEAR");
    // Twelve digits add hours and minutes, fourteen add seconds as well; a text of seven is
    // returned as it stands.
    EXPECT_EQ(FormatStoredDate(u"201612310930"), u"31/12/2016-09:30");
    EXPECT_EQ(FormatStoredDate(u"20161231093015"), u"31/12/2016-09:30:15");
    EXPECT_EQ(FormatStoredDate(u"2016123"), u"2016123");
    const juxString today = GetTodayDisplayDate();
    EXPECT_EQ(today.GetLength(), 10);
    EXPECT_EQ(today.GetAt(2), u'/');
    EXPECT_EQ(FormatStoredDate(u""), today);
    // Years before 1900 count as no date, and like an empty text they show today.
    EXPECT_EQ(FormatStoredDate(u"18991231"), today);
    EXPECT_EQ(ParseDisplayDate(u"31/12/16"), u"31/12/16");
}

TEST(juxDateTimeTest, DefaultOrderIsMonthDayYear) {
    juxString a, b, c;
    // No provider is installed here, so this holds only if every DateOrder before it has cleaned
    // up.
    GetConfiguredDateParts(a, b, c);
    EXPECT_EQ(a, u"MONTH");
    EXPECT_EQ(b, u"DAY");
    EXPECT_EQ(c, u"YEAR");
    EXPECT_EQ(FormatStoredDate(u"20160704"), u"07/04/2016");
}

TEST(juxDateTimeTest, ClockTextsHaveTheirForms) {
    juxString date, time, timeMs, stamp, stampMs, display;
    GetTodayDate(date);
    GetCurrentTime(time);
    GetCurrentTimeMs(timeMs);
    GetNowStamp(stamp);
    GetNowStampMs(stampMs);
    GetNowDisplayText(display);
    // The lengths build on each other: date 8, time 6, milliseconds 3 more, so the stamps have 8 +
    // 6 = 14 and 14 + 3 = 17 digits. The display text has 10 + 1 + 8 = 19 characters.
    EXPECT_EQ(date.GetLength(), 8);
    EXPECT_TRUE(IsValidDateText(date));
    EXPECT_EQ(time.GetLength(), 6);
    EXPECT_EQ(timeMs.GetLength(), 9);
    EXPECT_EQ(stamp.GetLength(), 14);
    EXPECT_EQ(stampMs.GetLength(), 17);
    for (const juxString* text : {&date, &time, &timeMs, &stamp, &stampMs}) {
        EXPECT_TRUE(AllDigits(*text)) << text->ToUtf8();
    }
    EXPECT_EQ(display.GetLength(), 19);
    EXPECT_EQ(display.GetAt(10), u'-');
    // Ten characters of date, the dash at 10 and two hour digits at 11 and 12 put the first colon
    // at 13.
    EXPECT_EQ(display.GetAt(13), u':');
    int year = 0, month = 0, day = 0;
    GetCurrentDateParts(year, month, day);
    EXPECT_TRUE(IsValidDate(year, month, day));
}

// The system's local date as YYYYMMDD.
juxString SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Three ints of at most 11 characters each and the closing zero need 34 bytes, so the text is
    // never cut.
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return juxString(Utf8ToWide(text));
}

// Stamps taken one after the other share the digits of their second: a moment differing in any one
// part, the year included, gives its own digits, and a stamp into a kept text replaces it whole; the
// character form gives the same digits.
TEST(juxDateTimeTest, StampsFollowEveryPartOfTheMoment) {
    struct Moment {
        int year, month, day, hour, minute, second;
        const char16_t* stamp;
    };
    juxString stamp = u"a text longer than any stamp";
    // Each row changes one part of the row before it. From the second row to the third the second
    // stays 31 and only the minute moves, so digits reused on the strength of the second alone
    // would show up.
    for (const Moment& moment : {Moment{2024, 3, 5, 10, 20, 30, u"20240305102030000"},
                                 Moment{2024, 3, 5, 10, 20, 31, u"20240305102031000"},
                                 Moment{2024, 3, 5, 10, 21, 31, u"20240305102131000"},
                                 Moment{2024, 3, 5, 11, 21, 31, u"20240305112131000"},
                                 Moment{2024, 3, 6, 11, 21, 31, u"20240306112131000"},
                                 Moment{2024, 4, 6, 11, 21, 31, u"20240406112131000"},
                                 Moment{2025, 4, 6, 11, 21, 31, u"20250406112131000"}}) {
        ASSERT_TRUE(
            SetFixedClock(moment.year, moment.month, moment.day, moment.hour, moment.minute, moment.second));
        GetNowStampMs(stamp);
        EXPECT_EQ(stamp, moment.stamp);
        juxString shorter;
        GetNowStamp(shorter);
        // A fixed clock has 000 milliseconds, and the shorter stamp is the longer one without
        // them.
        EXPECT_EQ(shorter, stamp.Left(14));
        // Written as characters: the same digits, and no more than the room given.
        std::u16string chars(20, u'x');
        // The three x left at the end show that no closing zero is written after the digits.
        EXPECT_EQ(GetNowStampMs(chars.data(), 17), 17u);
        EXPECT_EQ(chars, std::u16string(moment.stamp) + u"xxx");
        chars.assign(20, u'x');
        // The answer is the full length, 17, even though only "20240" fits, so a caller finds a
        // cut stamp by comparing the answer with the room it gave.
        EXPECT_EQ(GetNowStampMs(chars.data(), 5), 17u);
        EXPECT_EQ(chars, std::u16string(moment.stamp).substr(0, 5) + std::u16string(15, u'x'));
    }
    // A year of five digits: the longer stamp, its length answered and cut to the room.
    ASSERT_TRUE(SetFixedClock(10000, 1, 2, 3, 4, 5));
    GetNowStampMs(stamp);
    // 10000, 01, 02, 03, 04, 05 and 000 make 18 digits, one more than usual.
    EXPECT_EQ(stamp, u"100000102030405000");
    std::u16string chars(20, u'x');
    EXPECT_EQ(GetNowStampMs(chars.data(), 17), 18u);
    EXPECT_EQ(chars, u"10000010203040500xxx");
    // Without this both stamps below would be the same fixed moment, and the comparison would say
    // nothing about the system clock.
    ClearFixedClock();
    juxString first, second;
    GetNowStampMs(first);
    GetNowStampMs(second);
    // Both may fall in the same millisecond, so equal is allowed. Digit texts of equal length
    // compare in order of time.
    EXPECT_LE(first.View(), second.View()) << "the system clock's stamps do not go back";
}

TEST(juxDateTimeTest, FixedClockStandsStillUntilCleared) {
    ASSERT_TRUE(SetFixedClock(2024, 3, 5, 10, 0, 0));
    EXPECT_TRUE(IsClockFixed());
    juxString date, time, stamp, display;
    GetTodayDate(date);
    GetCurrentTime(time);
    GetNowStamp(stamp);
    GetNowDisplayText(display);
    int year = 0, month = 0, day = 0;
    GetCurrentDateParts(year, month, day);
    EXPECT_EQ(date, u"20240305");
    EXPECT_EQ(time, u"100000");
    EXPECT_EQ(stamp, u"20240305100000");
    EXPECT_EQ(display, u"03/05/2024-10:00:00");
    EXPECT_EQ(GetTodayDisplayDate(), u"03/05/2024");
    EXPECT_EQ(FormatStoredDate(u""), u"03/05/2024") << "an empty stored date shows today";
    // Packs the three parts into one number: 2024 * 10000 + 3 * 100 + 5.
    EXPECT_EQ(year * 10000 + month * 100 + day, 20240305);

    // A moment the calendar cannot hold is refused and the clock keeps its moment.
    struct Moment {
        int year, month, day, hour, minute;
    };
    // In turn: 29 February outside a leap year, month 13, day 0, hour 24 and minute 60. Day 0 is
    // refused here although IsValidDate accepts it.
    for (const Moment& bad : {Moment{2023, 2, 29, 0, 0}, Moment{2024, 13, 1, 0, 0}, Moment{2024, 3, 0, 0, 0},
                              Moment{2024, 3, 5, 24, 0}, Moment{2024, 3, 5, 10, 60}}) {
        EXPECT_FALSE(SetFixedClock(bad.year, bad.month, bad.day, bad.hour, bad.minute, 0));
    }
    GetTodayDate(date);
    EXPECT_EQ(date, u"20240305");

    ClearFixedClock();
    EXPECT_FALSE(IsClockFixed());
    // Unset, the clock is the system's: today is the system's date taken before or after the call.
    const juxString before = SystemToday();
    GetTodayDate(date);
    const juxString after = SystemToday();
    EXPECT_TRUE(date == before || date == after) << date.ToUtf8();
}

TEST(juxDateTimeTest, FixedFormsAndTimeParts) {
    EXPECT_EQ(FormatStoredDateTime(u"20161231093015"), u"12/31/2016-09:30:15");
    // Thirteen digits are one short of a full stamp, so the text comes back unchanged.
    EXPECT_EQ(FormatStoredDateTime(u"2016123109301"), u"2016123109301");
    EXPECT_EQ(FormatStoredTime(u"093015"), u"09:30");
    EXPECT_EQ(FormatStoredTime(u"930"), u"930");
    EXPECT_EQ(FormatHourMinute(u"7", u"5"), u"07:05");
    EXPECT_EQ(FormatHourMinute(u"", u""), u"00:00");
    // Of longer parts the last two digits count: 123 gives 23 and 456 gives 56.
    EXPECT_EQ(FormatHourMinute(u"123", u"456"), u"23:56");
    struct Split {
        const char16_t* text;
        const char16_t* hour;
        const char16_t* minute;
    };
    // Leading zeros are dropped, so "05" becomes "5" and a minute of "00" becomes empty, the same
    // as a missing one.
    for (const Split& s : {Split{u"09:05", u"9", u"5"}, Split{u"10:00", u"10", u""}, Split{u"7", u"7", u""},
                           Split{u" 08 : 30 ", u"8", u"30"}, Split{u"", u"", u""}}) {
        // The starting letters make an output that was never written stand out.
        juxString hour = u"x", minute = u"y";
        SplitHourMinute(s.text, hour, minute);
        EXPECT_EQ(hour, s.hour) << juxString(s.text).ToUtf8();
        EXPECT_EQ(minute, s.minute) << juxString(s.text).ToUtf8();
    }
}

TEST(juxDateTimeTest, NormalizesFreeFormDates) {
    struct Case {
        const char16_t* text;
        const char16_t* stored;
    };
    // Three parts with a four-digit year are needed. In 2016/31/12 the 31 cannot be a month, so it
    // becomes the day; in 31/13/2016 neither number can be the month and the text stays. A lone
    // year gives an empty text.
    const Case cases[] = {
        {u"31.12.2016", u"20161231"},
        {u"2016-7-4", u"20160704"},
        {u"12/31/16", u"12/31/16"},
        {u"2016", u""},
        {u"20161231", u"20161231"},
        {u"7/4/2016", u"20160704"},
        {u"2016/31/12", u"20161231"},
        {u"31/13/2016", u"31/13/2016"},
        {u"1 2", u"1 2"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeDateText(c.text), c.stored) << juxString(c.text).ToUtf8();
    }
}

TEST(juxDateTimeTest, TypedDatesToTheStoredFormOrUnchanged) {
    struct Case {
        const char16_t* text;
        const char16_t* stored;
    };
    // Month comes first unless it is above 12: 3/5/2024 is 5 March, 13.05.2024 is 13 May. Unlike
    // NormalizeDateText, a lone year stays as typed. The year 0999 is converted, although
    // IsValidDate refuses years before 1900.
    const Case cases[] = {
        {u"3/5/2024", u"20240305"},   {u"13.05.2024", u"20240513"}, {u"2024-03-05", u"20240305"},
        {u"20240305", u"20240305"},   {u"3/5/24", u"3/5/24"},       {u"2024-13-05", u"20240513"},
        {u"13/13/2024", u"13/13/2024"}, {u"2024", u"2024"},         {u"March 5", u"March 5"},
        {u"1/2/3/2024", u"1/2/3/2024"}, {u"", u""},                 {u"5/3/0999", u"09990503"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTextToStoredDate(c.text), c.stored) << juxString(c.text).ToUtf8();
    }
}

TEST(juxDateTimeTest, ChecksAndCalendar) {
    EXPECT_TRUE(IsValidDate(2016, 2, 29));
    EXPECT_FALSE(IsValidDate(2015, 2, 29));
    // Day 0 passes, so a true answer does not prove that the date names a real day.
    EXPECT_TRUE(IsValidDate(2016, 4, 0));
    EXPECT_FALSE(IsValidDate(1899, 6, 1));
    EXPECT_FALSE(IsValidDate(2016, 13, 1));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(DaysInMonth(2016, 2), 29);
    // A month out of range has 0 days.
    EXPECT_EQ(DaysInMonth(2016, 0), 0);
    EXPECT_TRUE(IsValidDateText(u"20160229"));
    EXPECT_TRUE(IsValidDateText(u"02-29-2016"));
    EXPECT_FALSE(IsValidDateText(u"2016022a"));
    EXPECT_FALSE(IsValidDateText(u"2016229"));
    EXPECT_FALSE(IsValidDateText(u"02/30/2016"));

    // The year is the last argument here, but the first one of DayOfWeek.
    EXPECT_EQ(JulianDayNumber(1, 1, 2000), 2451545);
    // Saturday is 6 and Monday, the weekday of 1 March 2100, is 1.
    EXPECT_EQ(DayOfWeek(2000, 1, 1), 6);
    EXPECT_EQ(DayOfWeek(2100, 3, 1), 1);
    EXPECT_EQ(DayOfWeek(2016, 12, 31), 6);
    // The result is the weekday of the 1st, here a Thursday. The day passed in only has to exist
    // in that month: 30 February gives -1.
    EXPECT_EQ(FirstWeekdayOfMonth(2016, 12, 15), 4);
    EXPECT_EQ(FirstWeekdayOfMonth(2016, 2, 30), -1);
    EXPECT_EQ(FirstWeekdayOfMonth(2016, 13, 1), -1);
    // Arguments far outside the calendar give some number, not undefined arithmetic.
    DayOfWeek(2147483647, 12, 2147483647);
}

TEST(juxDateTimeTest, DaysAndSecondsBetween) {
    EXPECT_EQ(DaysBetween(u"20161231", u"20170101"), 1);
    // The first day is not counted, so 1 January to 31 December of a leap year is 365.
    EXPECT_EQ(DaysBetween(u"20160101", u"20161231"), 365);
    // Dates in reverse order give 0, as unusable ones do, so 0 alone does not mean the same day.
    EXPECT_EQ(DaysBetween(u"20170101", u"20161231"), 0);
    EXPECT_EQ(DaysBetween(u"18991231", u"20000101"), 0);
    EXPECT_EQ(DaysBetween(u"2016123", u"20170101"), 0);

    // From 22:00 to 06:00 is 8 hours, 8 * 3600 = 28800. Times may have four digits or six.
    EXPECT_EQ(SecondsBetween(u"20161231", u"2200", u"20170101", u"0600"), 28800);
    EXPECT_EQ(SecondsBetween(u"20160101", u"235959", u"20160102", u"000001"), 2);
    // Going back within one day gives a negative number, -30 * 60; going back over days gives 0,
    // as the next check shows.
    EXPECT_EQ(SecondsBetween(u"20160101", u"1000", u"20160101", u"0930"), -1800);
    EXPECT_EQ(SecondsBetween(u"20160102", u"1000", u"20160101", u"0930"), 0);
    // Times of three or two digits are refused, which also gives 0.
    EXPECT_EQ(SecondsBetween(u"20160101", u"100", u"20160101", u"0930"), 0);
    EXPECT_EQ(SecondsBetween(u"20160101", u"100000", u"20160101", u"09"), 0);
    // Hour 99 is taken as 24, one hour after 23:00.
    EXPECT_EQ(SecondsBetween(u"20160101", u"2300", u"20160101", u"9900"), 3600)
        << "hours past 24 count as 24";
    // More than 8000 years come to some 255 billion seconds, far beyond an int, so the result
    // stops at the largest int.
    EXPECT_EQ(SecondsBetween(u"19000101", u"0000", u"99991231", u"0000"), 2147483647) << "saturates";

    // Starting at -1 makes sure the zeros expected below are really written.
    int hours = -1, minutes = -1, seconds = -1, days = -1;
    TimeDifference(u"20161231", u"2200", u"20170101", u"0600", hours, minutes, seconds, days);
    EXPECT_EQ(hours, 8);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(days, 0);
    TimeDifference(u"20160101", u"103015", u"20160101", u"090000", hours, minutes, seconds, days);
    // The difference is -5415 seconds, and each part carries the sign: -1 hour, -30 minutes, -15
    // seconds.
    EXPECT_EQ(hours, -1);
    EXPECT_EQ(minutes, -30);
    EXPECT_EQ(seconds, -15);
}

TEST(juxDateTimeTest, DayArithmetic) {
    struct Case {
        const char16_t* date;
        const char16_t* next;
    };
    for (const Case& c : {Case{u"20160228", u"20160229"}, Case{u"20161231", u"20170101"},
                          Case{u"20150228", u"20150301"}, Case{u"20160430", u"20160501"}}) {
        juxString date = c.date;
        // Changes the text in place, so the step back below starts from the result of this one.
        AddOneDay(date);
        EXPECT_EQ(date, c.next);
        SubtractOneDay(date);
        EXPECT_EQ(date, c.date);
    }
    juxString date = u"20160301";
    SubtractOneDay(date);
    EXPECT_EQ(date, u"20160229");
    date = u"20170101";
    SubtractOneDay(date);
    EXPECT_EQ(date, u"20161231");
    date = u"20161225";
    AddDays(date, 10);
    // 25 + 10 = 35, which is 31 days of December and 4 of January.
    EXPECT_EQ(date, u"20170104");
    SubtractDays(date, 10);
    EXPECT_EQ(date, u"20161225");
    AddDays(date, 0);
    // A negative count does nothing; it does not turn into an addition.
    SubtractDays(date, -3);
    EXPECT_EQ(date, u"20161225");
}

} // namespace
