// Date and time texts: the local clock, stored <-> shown forms, checks and calendar arithmetic.
#include "core/juxDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <ctime>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Created on first use, so it is ready even for a caller that runs during static initialisation.
juxDateFormatPartsProvider& PartsProvider() {
    static juxDateFormatPartsProvider provider;
    return provider;
}

// The defaults, midnight of 1 January 1900, are what the readers get when the local time cannot be
// worked out.
struct LocalClock {
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Empty while the system clock is in use. It is shared by all threads without a lock, so set or
// clear it only while no other thread reads the clock.
std::optional<LocalClock>& FixedClock() {
    static std::optional<LocalClock> clock;
    return clock;
}

LocalClock ReadLocalClock() {
    // A fixed clock wins over the system clock and is returned whole, so repeated stamps are
    // identical.
    if (const std::optional<LocalClock>& fixed = FixedClock()) {
        return *fixed;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The local parts of one second are kept: a recordset pass stamps every changed value, and the
    // time zone look-up costs more than the rest of a stamp.
    thread_local time_t keptSecond = -1;
    thread_local LocalClock kept;
    if (now.tv_sec != keptSecond) {
        std::tm local{};
        kept = LocalClock{};
        if (::localtime_r(&now.tv_sec, &local) != nullptr) {
            kept.year = local.tm_year + 1900;
            kept.month = local.tm_mon + 1;
            kept.day = local.tm_mday;
            kept.hour = local.tm_hour;
            kept.minute = local.tm_min;
            kept.second = local.tm_sec;
            // Set only after a successful conversion, so that a failed look-up is not taken for a
            // kept second.
            keptSecond = now.tv_sec;
        }
    }
    LocalClock clock = kept;
    // After a failed look-up the milliseconds stay 0 as well, so that the default moment is not
    // mixed with a real fraction.
    clock.millisecond = keptSecond == now.tv_sec ? static_cast<int>(now.tv_nsec / 1000000) : 0;
    return clock;
}

juxString Padded(int value, int width) {
    juxString text;
    text.SetInt(value, width, u'0');
    return text;
}

bool IsYearPart(const juxString& part) {
    return part.EqualsNoCase(u"YEAR");
}
bool IsMonthPart(const juxString& part) {
    return part.EqualsNoCase(u"MONTH");
}

// The display text of three stored parts in the configured order.
juxString JoinInConfiguredOrder(const juxString& year, const juxString& month, const juxString& day) {
    juxString parts[3];
    GetConfiguredDateParts(parts[0], parts[1], parts[2]);
    juxString text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            text += u"/";
        }
        // A part word that is neither YEAR nor MONTH stands for the day. In the order month, day,
        // year the parts 2024, 03 and 05 give "03/05/2024".
        text += IsYearPart(parts[i]) ? year : IsMonthPart(parts[i]) ? month : day;
    }
    return text;
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The year is written without padding, so the text has eight digits only for a year of four
// digits. Code that cuts a stored date at positions 4 and 6 relies on that.
juxString StoredDate(int year, int month, int day) {
    return juxString::FromInt(year) + Padded(month, 2) + Padded(day, 2);
}

// The seventeen digits of the moment's stamp with milliseconds. The digits up to the second are kept
// with the parts they were made of: stamps taken within one second share them. A year without four
// digits has no such stamp (false): it takes the general path.
bool PutStampDigits(const LocalClock& clock, char16_t (&out)[17]) {
    if (clock.year < 1000 || clock.year > 9999) {
        return false;
    }
    // The hour, minute and second of -1 match no real moment, so the first call on each thread
    // builds the digits.
    thread_local LocalClock keptParts{0, 0, 0, -1, -1, -1, 0};
    thread_local char16_t digits[17];
    // The milliseconds are left out of the comparison because the kept digits end at the second.
    if (clock.second != keptParts.second || clock.minute != keptParts.minute || clock.hour != keptParts.hour ||
        clock.day != keptParts.day || clock.month != keptParts.month || clock.year != keptParts.year) {
        const int values[] = {clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second};
        const int widths[] = {4, 2, 2, 2, 2, 2};
        int length = 0;
        for (int part = 0; part < 6; ++part) {
            int value = values[part];
            length += widths[part];
            // Each part is written from its last digit to its first, which also gives the leading
            // zeros: month 3 ends at length 6, so place 5 gets "3" and place 4 gets "0".
            for (int place = length - 1; place >= length - widths[part]; --place) {
                digits[place] = static_cast<char16_t>(u'0' + value % 10);
                value /= 10;
            }
        }
        keptParts = clock;
    }
    std::copy_n(digits, 14, out);
    const int millisecond = clock.millisecond;
    // Milliseconds are added on every call, in three digits: 45 gives "045".
    out[14] = static_cast<char16_t>(u'0' + millisecond / 100 % 10);
    out[15] = static_cast<char16_t>(u'0' + millisecond / 10 % 10);
    out[16] = static_cast<char16_t>(u'0' + millisecond % 10);
    return true;
}

// The stored digits of the moment up to its count of parts (3: the date, 6: the stamp, 7: with
// milliseconds), written into one buffer: the stamps are taken for every changed value of a recordset,
// so they are made without a text per part.
void PutStoredMoment(const LocalClock& clock, int parts, juxString& out) {
    char16_t digits[17];
    if (!PutStampDigits(clock, digits)) {
        juxString text = StoredDate(clock.year, clock.month, clock.day);
        const int values[] = {clock.hour, clock.minute, clock.second, clock.millisecond};
        // The date already covers the first three parts, so 6 parts add hour, minute and second,
        // and 7 add the milliseconds too, the only part of three digits.
        for (int part = 3; part < parts; ++part) {
            text += Padded(values[part - 3], part == 6 ? 3 : 2);
        }
        out = text;
        return;
    }
    // Indexed by the count of parts: 3 gives 8 digits, 6 gives 14 and 7 gives 17. A count above 7
    // would read past the table.
    const size_t lengths[] = {0, 4, 6, 8, 10, 12, 14, 17};
    // Assigned as a terminated text, so that a stamp taken again reuses the text's buffer.
    char16_t text[18];
    std::copy_n(digits, lengths[parts], text);
    text[lengths[parts]] = u'\0';
    out = text;
}

} // namespace

// An empty provider brings back the default order of month, day, year. Like the fixed clock, the
// provider is shared by all threads without a lock.
void SetDateFormatPartsProvider(juxDateFormatPartsProvider provider) {
    PartsProvider() = std::move(provider);
}

void GetConfiguredDateParts(juxString& part1, juxString& part2, juxString& part3) {
    // The default order is written before the provider is asked, so it stands when none is set.
    part1 = u"MONTH";
    part2 = u"DAY";
    part3 = u"YEAR";
    if (const juxDateFormatPartsProvider& provider = PartsProvider()) {
        provider(part1, part2, part3);
    }
}

// ---------------------------------------------------------------------------------------------------
// Clock

bool SetFixedClock(int year, int month, int day, int hour, int minute, int second) {
    // IsValidDate lets day 0 pass, so the day needs its own test here. Years before 1900 are
    // refused through IsValidDate, and a leap second of 60 is refused too.
    if (!IsValidDate(year, month, day) || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return false;
    }
    // The clock does not run on from here: it stays at this moment until it is set again or
    // cleared.
    FixedClock() = LocalClock{year, month, day, hour, minute, second, 0};
    return true;
}

void ClearFixedClock() {
    FixedClock().reset();
}

bool IsClockFixed() {
    return FixedClock().has_value();
}

void GetCurrentDateParts(int& year, int& month, int& day) {
    // One reading serves all three parts, so they cannot fall on two sides of midnight.
    const LocalClock clock = ReadLocalClock();
    year = clock.year;
    month = clock.month;
    day = clock.day;
}

void GetTodayDate(juxString& date) {
    PutStoredMoment(ReadLocalClock(), 3, date);
}

juxString GetTodayDisplayDate() {
    juxString today;
    GetTodayDate(today);
    // The stored date is cut at its fixed places: year at 0, month at 4, day at 6.
    return JoinInConfiguredOrder(today.Left(4), today.Mid(4, 2), today.Mid(6, 2));
}

void GetCurrentTime(juxString& time) {
    const LocalClock clock = ReadLocalClock();
    time = Padded(clock.hour, 2) + Padded(clock.minute, 2) + Padded(clock.second, 2);
}

void GetCurrentTimeMs(juxString& time) {
    const LocalClock clock = ReadLocalClock();
    time = Padded(clock.hour, 2) + Padded(clock.minute, 2) + Padded(clock.second, 2) +
           Padded(clock.millisecond, 3);
}

// The stamps read the clock once, so that date and time belong to the same moment.
void GetNowStamp(juxString& stamp) {
    PutStoredMoment(ReadLocalClock(), 6, stamp);
}

void GetNowStampMs(juxString& stamp) {
    PutStoredMoment(ReadLocalClock(), 7, stamp);
}

// Returns the full length of the stamp even when room is smaller, so the caller can tell a cut
// stamp by a result above room. With room for 8 units only the date is written and the result is
// still 17. No terminator is written.
size_t GetNowStampMs(char16_t* out, size_t room) {
    const LocalClock clock = ReadLocalClock();
    char16_t digits[17];
    if (PutStampDigits(clock, digits)) {
        std::copy_n(digits, std::min(room, std::size(digits)), out);
        return std::size(digits);
    }
    // A year without four digits comes here, and the length then differs from 17.
    juxString stamp;
    PutStoredMoment(clock, 7, stamp);
    const size_t length = static_cast<size_t>(stamp.GetLength());
    std::copy_n(stamp.View().begin(), std::min(room, length), out);
    return length;
}

void GetNowDisplayText(juxString& text) {
    const LocalClock clock = ReadLocalClock();
    const juxString date = StoredDate(clock.year, clock.month, clock.day);
    // For example "03/05/2024-14:07:09" in the default order.
    text = JoinInConfiguredOrder(date.Left(4), date.Mid(4, 2), date.Mid(6, 2)) + u"-" +
           Padded(clock.hour, 2) + u":" + Padded(clock.minute, 2) + u":" + Padded(clock.second, 2);
}

// ---------------------------------------------------------------------------------------------------
// Conversions

juxString FormatStoredDate(const juxString& value) {
    // The comparison is between texts, so an empty value, like any other that sorts before 1
    // January 1900, shows today's date.
    if (value.CompareNoCase(u"19000101") < 0) {
        return GetTodayDisplayDate();
    }
    const int length = value.GetLength();
    // Only a date, a date with hour and minute, or a full stamp is converted; a text of another
    // length comes back unchanged. "202403051407" gives "03/05/2024-14:07" in the default order.
    if (length != 8 && length != 12 && length != 14) {
        return value;
    }
    juxString text = JoinInConfiguredOrder(value.Mid(0, 4), value.Mid(4, 2), value.Mid(6, 2));
    if (length >= 12) {
        text += u"-" + value.Mid(8, 2) + u":" + value.Mid(10, 2);
    }
    if (length == 14) {
        text += u":" + value.Mid(12, 2);
    }
    return text;
}

// Unlike FormatStoredDate, this one is fixed to month, day, year whatever order is configured.
// Digits after the fourteenth, such as milliseconds, are dropped, and a shorter text comes back
// unchanged.
juxString FormatStoredDateTime(const juxString& stamp) {
    if (stamp.GetLength() < 14) {
        return stamp;
    }
    return stamp.Mid(4, 2) + u"/" + stamp.Mid(6, 2) + u"/" + stamp.Mid(0, 4) + u"-" + stamp.Mid(8, 2) + u":" +
           stamp.Mid(10, 2) + u":" + stamp.Mid(12, 2);
}

// Seconds are dropped: "140709" gives "14:07".
juxString FormatStoredTime(const juxString& time) {
    if (time.GetLength() < 4) {
        return time;
    }
    return time.Mid(0, 2) + u":" + time.Mid(2, 2);
}

// Brings each part to two digits: "7" and "5" give "07:05", an empty part counts as "00", and a
// longer one keeps its last two characters.
juxString FormatHourMinute(const juxString& hour, const juxString& minute) {
    const auto twoDigits = [](const juxString& part) {
        const int length = part.GetLength();
        if (length == 0) {
            return juxString(u"00");
        }
        if (length == 1) {
            return u"0" + part;
        }
        return part.Right(2);
    };
    return twoDigits(hour) + u":" + twoDigits(minute);
}

// Both results are emptied first, so a text without a minute leaves minute empty. For the same
// reason text must not be the same object as hour or minute.
void SplitHourMinute(const juxString& text, juxString& hour, juxString& minute) {
    hour = juxString();
    minute = juxString();
    std::vector<juxString> pieces;
    text.Tokenize(pieces, u":");
    if (!pieces.empty()) {
        hour = pieces[0].StripLeadingZeros();
    }
    if (pieces.size() > 1) {
        minute = pieces[1].StripLeadingZeros();
    }
}

// The way back from JoinInConfiguredOrder. It goes by position alone: the separators and digits
// are not checked, and a text that does not have ten characters comes back unchanged.
juxString ParseDisplayDate(const juxString& text) {
    if (text.GetLength() != 10) {
        return text;
    }
    juxString parts[3];
    GetConfiguredDateParts(parts[0], parts[1], parts[2]);
    // Only the place of the year moves the cuts. With the year first, "2024/03/05" is cut at 0 and
    // 5; otherwise the second part starts at 3. The last part is taken from the right end, so its
    // start need not be worked out.
    const juxString pieces[3] = {
        text.Mid(0, IsYearPart(parts[0]) ? 4 : 2),
        text.Mid(IsYearPart(parts[0]) ? 5 : 3, IsYearPart(parts[1]) ? 4 : 2),
        text.Right(IsYearPart(parts[2]) ? 4 : 2),
    };
    juxString year;
    juxString month;
    juxString day;
    for (int i = 0; i < 3; ++i) {
        (IsYearPart(parts[i]) ? year : IsMonthPart(parts[i]) ? month : day) = pieces[i];
    }
    return year + month + day;
}

// Collects the runs of digits, whatever stands between them, and puts them in stored order:
// "3-5-2024" gives "20240305". A single run is accepted only with eight digits and otherwise gives
// an empty text; other texts that cannot be read come back unchanged. The result is not checked
// against the calendar.
juxString NormalizeDateText(const juxString& text) {
    std::vector<juxString> runs;
    juxString run;
    // The loop goes one place past the end so that a run reaching the end of the text is closed as
    // well.
    for (int i = 0; i <= text.GetLength(); ++i) {
        // The limit to ASCII keeps digits of other scripts out of the stored form; they end a run
        // like a separator.
        if (i < text.GetLength() && juxString::IsDigit(text.GetAt(i)) && text.GetAt(i) < 0x80) {
            run += text.GetAt(i);
        } else if (!run.IsEmpty()) {
            runs.push_back(run);
            run = juxString();
        }
    }
    if (runs.size() == 1) {
        return runs[0].GetLength() == 8 ? runs[0] : juxString();
    }
    if (runs.size() != 3) {
        return text;
    }
    const int a = runs[0].ToInt();
    const int b = runs[1].ToInt();
    const int c = runs[2].ToInt();
    int year = 0;
    int first = 0;
    int second = 0;
    // The year is recognised by its size, above 99, first in the last place and then in the first.
    // Two-digit years are not completed.
    if (c > 99) {
        year = c;
        first = a;
        second = b;
    } else if (a > 99) {
        year = a;
        first = b;
        second = c;
    } else {
        return text;
    }
    // first and second are month and day unless first cannot be a month.
    if (first > 12 && second > 12) {
        return text;
    }
    // Month first is the rule when both readings are possible: "05/03/2024" is 3 May. "25.12.2024"
    // has no month 25, so the two change places and give "20241225".
    const int month = first > 12 ? second : first;
    const int day = first > 12 ? first : second;
    return Padded(year, 4) + Padded(month, 2) + Padded(day, 2);
}

// Turns the empty answer for a single run of the wrong length back into the text given, so that
// "2024" stays "2024".
juxString DateTextToStoredDate(const juxString& text) {
    const juxString stored = NormalizeDateText(text);
    return stored.IsEmpty() ? text : stored;
}

// ---------------------------------------------------------------------------------------------------
// Checks and calendar

bool IsLeapYear(int year) {
    // By the century rule 1900 is no leap year, but 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        // No month outside 1 to 12 has days, so AddOneDay finds a date in such a month past its
        // end.
        return 0;
    }
}

// Day 0 passes, so a caller that needs a real day must test for it, as SetFixedClock does.
bool IsValidDate(int year, int month, int day) {
    if (year < 1900 || month < 1 || month > 12) {
        return false;
    }
    return day >= 0 && day <= DaysInMonth(year, month);
}

// Accepts the stored form of eight digits, or ten characters in the order month, day, year,
// whatever order is configured. The two separators may be any characters.
bool IsValidDateText(const juxString& text) {
    int yearAt = 0;
    int monthAt = 0;
    int dayAt = 0;
    if (text.GetLength() == 8) {
        yearAt = 0;
        monthAt = 4;
        dayAt = 6;
    } else if (text.GetLength() == 10) {
        monthAt = 0;
        dayAt = 3;
        yearAt = 6;
    } else {
        return false;
    }
    const auto digits = [&](int start, int count) {
        for (int i = start; i < start + count; ++i) {
            const char16_t ch = text.GetAt(i);
            if (ch < u'0' || ch > u'9') {
                return false;
            }
        }
        return true;
    };
    // Checked before the conversions, so that ToInt gets nothing but ASCII digits.
    if (!digits(yearAt, 4) || !digits(monthAt, 2) || !digits(dayAt, 2)) {
        return false;
    }
    return IsValidDate(text.Mid(yearAt, 4).ToInt(), text.Mid(monthAt, 2).ToInt(), text.Mid(dayAt, 2).ToInt());
}

int JulianDayNumber(int month, int day, int year) {
    // 64-bit and floating arithmetic, so that no argument can overflow.
    const int64_t y = month <= 2 ? int64_t{year} - 1 : int64_t{year};
    // January and February count as months 14 and 15 of the year before, which puts the leap day
    // at the end of the counted year. For 1 January 2000, y is 1999 and m is 14: 428 + 730134 + 1
    // + 1720995 = 2451558, and the correction below of 2 - 19 + 4 = -13 gives 2451545.
    const int64_t m = month <= 2 ? int64_t{month} + 13 : int64_t{month} + 1;
    int64_t jd = static_cast<int64_t>(std::floor(30.6001 * static_cast<double>(m))) +
                 static_cast<int64_t>(std::floor(365.25 * static_cast<double>(y))) + day + 1720995;
    // The limit is 15 October 1582, the first day of the Gregorian calendar: (10 + 12 * 1582) * 31
    // + 15 = 588829. Earlier dates are counted by the Julian calendar, without the century
    // correction.
    if ((int64_t{month} + 12 * int64_t{year}) * 31 + day >= 588829) {
        const int64_t a = y / 100;
        jd += 2 - a + a / 4;
    }
    return ClampToInt(jd);
}

int DayOfWeek(int year, int month, int day) {
    // Adding 1 makes Sunday 0: for 1 January 2000, 2451546 % 7 is 6, a Saturday. The sum is 64-bit
    // because the day number may already be the largest int.
    const int64_t shifted = int64_t{JulianDayNumber(month, day, year)} + 1;
    // The remainder of a negative number is negative in C++; the second step brings it into 0 to
    // 6.
    return static_cast<int>(((shifted % 7) + 7) % 7);
}

// The day only decides whether the date is valid; the answer is the weekday of the first of the
// month, or -1 for a date that does not exist.
int FirstWeekdayOfMonth(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return -1;
    }
    return DayOfWeek(year, month, 1);
}

// Counts forward only: equal dates, a later first date or a text without eight characters give 0.
// With eight digits each, text order is date order. From "20240228" to "20240301" is 2 days,
// because of the leap day.
int DaysBetween(const juxString& fromDate, const juxString& toDate) {
    if (fromDate.GetLength() != 8 || toDate.GetLength() != 8 || fromDate.CompareNoCase(toDate) >= 0) {
        return 0;
    }
    const int fromYear = fromDate.Left(4).ToInt();
    const int toYear = toDate.Left(4).ToInt();
    if (fromYear < 1900 || toYear < 1900) {
        return 0;
    }
    const int64_t from = JulianDayNumber(fromDate.Mid(4, 2).ToInt(), fromDate.Mid(6, 2).ToInt(), fromYear);
    const int64_t to = JulianDayNumber(toDate.Mid(4, 2).ToInt(), toDate.Mid(6, 2).ToInt(), toYear);
    return ClampToInt(to - from);
}

int SecondsBetween(const juxString& date1, const juxString& time1, const juxString& date2,
                   const juxString& time2) {
    if (date1.GetLength() != 8 || date2.GetLength() != 8 || date1.CompareNoCase(date2) > 0) {
        return 0;
    }
    const int length1 = time1.GetLength();
    const int length2 = time2.GetLength();
    if (length1 != 4 && length1 != 6) {
        return 0;
    }
    if (length1 == 6 && length2 != 4 && length2 != 6) {
        return 0;
    }
    const auto part = [](const juxString& time, int index) { return int64_t{time.Mid(index, 2).ToInt()}; };
    // The second hour may be 24, so that "2400" counts as the end of its day.
    const int64_t hour1 = std::max<int64_t>(part(time1, 0), 0);
    const int64_t hour2 = std::min<int64_t>(part(time2, 0), 24);
    const int64_t second1 = length1 == 6 ? part(time1, 4) : 0;
    const int64_t second2 = length2 == 6 ? part(time2, 4) : 0;
    // Whole days plus the difference of the clock times, which may be negative: from 23:50 to
    // 00:10 on the next day is 86400 - 82800 - 2400 = 1200 seconds. On a single date, an earlier
    // second time gives a negative result.
    const int64_t seconds = int64_t{DaysBetween(date1, date2)} * 86400 + (hour2 - hour1) * 3600 +
                            (part(time2, 2) - part(time1, 2)) * 60 + (second2 - second1);
    return ClampToInt(seconds);
}

void TimeDifference(const juxString& date1, const juxString& time1, const juxString& date2,
                    const juxString& time2, int& hours, int& minutes, int& seconds, int& days) {
    const int total = SecondsBetween(date1, time1, date2, time2);
    // Whole days stay in the hours: 100000 seconds are 27 hours, 46 minutes and 40 seconds. A
    // negative total gives parts that are negative or 0.
    hours = total / 3600;
    minutes = (total % 3600) / 60;
    seconds = total % 60;
    // Set to 0 so that the caller does not count the days twice.
    days = 0;
}

// "20240229" becomes "20240301" and "20231231" becomes "20240101". Only the first eight characters
// are read and the text is rebuilt from them, so a time behind the date is lost.
void AddOneDay(juxString& date) {
    int year = date.Mid(0, 4).ToInt();
    int month = date.Mid(4, 2).ToInt();
    int day = date.Mid(6, 2).ToInt() + 1;
    if (day > DaysInMonth(year, month)) {
        day = 1;
        ++month;
        if (month > 12) {
            month = 1;
            // The year stops at the largest int, since going past it would be undefined behaviour.
            year = year < std::numeric_limits<int>::max() ? year + 1 : year;
        }
    }
    date = StoredDate(year, month, day);
}

void SubtractOneDay(juxString& date) {
    int year = date.Mid(0, 4).ToInt();
    int month = date.Mid(4, 2).ToInt();
    int day = date.Mid(6, 2).ToInt();
    if (day >= 2) {
        --day;
    } else if (month == 1) {
        // December has 31 days in every year, so stepping back from January needs no look-up.
        year = year > std::numeric_limits<int>::min() ? year - 1 : year;
        month = 12;
        day = 31;
    } else {
        --month;
        // The month is lowered first, so the length is that of the month stepped into: "20240301"
        // becomes "20240229".
        day = DaysInMonth(year, month);
    }
    date = StoredDate(year, month, day);
}

// Goes day by day, so month ends and leap years are left to AddOneDay and the time taken grows
// with count. A count of 0 or less changes nothing; it does not go backwards.
void AddDays(juxString& date, int count) {
    for (int i = 0; i < count; ++i) {
        AddOneDay(date);
    }
}

// Here too count must be positive to have an effect; a negative one does not move the date
// forward.
void SubtractDays(juxString& date, int count) {
    for (int i = 0; i < count; ++i) {
        SubtractOneDay(date);
    }
}
