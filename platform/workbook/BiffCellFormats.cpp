/*
 * Decides which cell formats show dates or times and writes serial day numbers as text. AddFormat
 * and AddXf only collect; Finish then turns each collected XF into a DateKind, which GetKind looks
 * up by the XF's position and the caller hands to ToText. Finish must therefore run after the last
 * AddFormat and AddXf, since GetKind answers from its result alone. The 1904 switch matters to
 * ToText only.
 */
#include "platform/workbook/BiffCellFormats.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// The built-in formats that need no FORMAT record: 14-17 dates, 18-21 times, 22 a date-time, 45-47
// times (minutes and seconds, elapsed hours).
DateKind BuiltInKind(uint16_t index) {
    if (index >= 14 && index <= 17) {
        return DateKind::Date;
    }
    if ((index >= 18 && index <= 21) || (index >= 45 && index <= 47)) {
        return DateKind::Time;
    }
    return index == 22 ? DateKind::DateTime : DateKind::None;
}

char16_t Lower(char16_t ch) {
    return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}

// Only the text is lowered, so word must be given in lower case. The caller keeps at within
// text.size(), otherwise the unsigned subtraction would wrap.
bool StartsWithNoCase(std::u16string_view text, size_t at, std::u16string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// The days from 1970-01-01 to a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // January and February count as the end of the previous year, which puts the leap day last,
    // where it shifts no other month. For 1970-01-01 the year becomes 1969: era 4, yearOfEra 369,
    // dayOfYear 306, dayOfEra 135080, and 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far so that a division by 365 gives the year. The last
    // term serves the final day of an era: for 146096 the sum is 145999, hence year 399, where it
    // would be 400 without it.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

constexpr int64_t kSecondsPerDay = 86400;
// The last day the format can show, 9999-12-31, in each date system.
constexpr double kLastSerial1900 = 2958465;
// The 1904 system numbers the same day 1462 lower: 2958465 - 1462 = 2957003.
constexpr double kLastSerial1904 = 2957003;

} // namespace

DateKind ClassifyNumberFormat(std::u16string_view format) {
    // The date and time codes in order: 'y', 'm', 'd', 'h', 's', or 'e' for an elapsed-time bracket.
    std::u16string codes;
    // The first ';' ends the scan, so only the first section counts. An unclosed quote or bracket
    // swallows the rest of the format.
    for (size_t i = 0; i < format.size(); ++i) {
        const char16_t ch = Lower(format[i]);
        if (ch == u';') {
            break;
        }
        if (ch == u'"') {
            const size_t close = format.find(u'"', i + 1);
            i = close == std::u16string_view::npos ? format.size() : close;
            continue;
        }
        if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i; // the next character is shown or used as padding
            continue;
        }
        if (ch == u'[') {
            const size_t close = format.find(u']', i + 1);
            const std::u16string_view inside = format.substr(
                i + 1, close == std::u16string_view::npos ? std::u16string_view::npos : close - i - 1);
            // A bracket is an elapsed time only when it holds nothing but h, m and s, as "[h]" or
            // "[mm]" do; "[Red]" falls through and adds no code.
            if (!inside.empty() && inside.find_first_not_of(u"hHmMsS") == std::u16string_view::npos) {
                codes.push_back(u'e');
            }
            i = close == std::u16string_view::npos ? format.size() : close;
            continue;
        }
        // Both markers have to be tested before the single letters, or the 'm' in "am/pm" would be
        // taken for a code of its own. The loop's own ++i steps over the marker's last character.
        if (StartsWithNoCase(format, i, u"am/pm")) {
            codes.push_back(u'h');
            i += 4;
            continue;
        }
        if (StartsWithNoCase(format, i, u"a/p")) {
            codes.push_back(u'h');
            i += 2;
            continue;
        }
        if (ch == u'y' || ch == u'm' || ch == u'd' || ch == u'h' || ch == u's') {
            // A run of one letter ("yyyy") is one code.
            if (i == 0 || Lower(format[i - 1]) != ch) {
                codes.push_back(ch);
            }
        }
    }
    bool date = false;
    bool time = false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char16_t code = codes[i];
        if (code == u'm') {
            // "yyyy-mm-dd hh:mm" gives the codes y, m, d, h, m: the first m stands between y and d
            // and is a month, the second follows h and is a minute, so the result is DateTime. In
            // "mm:ss" the s after it makes m a minute.
            const bool minute = (i > 0 && (codes[i - 1] == u'h' || codes[i - 1] == u'e')) ||
                                (i + 1 < codes.size() && codes[i + 1] == u's');
            (minute ? time : date) = true;
        } else if (code == u'y' || code == u'd') {
            date = true;
        } else {
            time = true;
        }
    }
    if (date && time) {
        return DateKind::DateTime;
    }
    return date ? DateKind::Date : (time ? DateKind::Time : DateKind::None);
}

void BiffCellFormats::Finish() {
    m_xfKinds.clear();
    m_xfKinds.reserve(m_xfFormats.size());
    for (const uint16_t format : m_xfFormats) {
        // A FORMAT record wins over the built-in meaning of the same index; the built-in table is
        // asked only for indexes without one.
        const auto found = m_formats.find(format);
        m_xfKinds.push_back(found != m_formats.end() ? ClassifyNumberFormat(found->second)
                                                     : BuiltInKind(format));
    }
}

DateKind BiffCellFormats::GetKind(uint16_t xfIndex) const {
    return xfIndex < m_xfKinds.size() ? m_xfKinds[xfIndex] : DateKind::None;
}

bool BiffCellFormats::ToText(double value, DateKind kind, std::string& text) const {
    // NaN and infinity are refused before llround, which has no defined result for them. The + 1
    // lets the hours of the last day through. On every false return text stays as it was.
    if (kind == DateKind::None || !std::isfinite(value) || value < 0 ||
        value > (m_date1904 ? kLastSerial1904 : kLastSerial1900) + 1) {
        return false;
    }
    // Rounding to whole seconds before splitting lets a carry reach the day: 1.999999 becomes
    // 172800 seconds, which is serial 2 at 00:00:00 and not serial 1 with a 60th second.
    const auto seconds = static_cast<int64_t>(std::llround(value * kSecondsPerDay));
    const int64_t serial = seconds / kSecondsPerDay;
    const int64_t secondOfDay = seconds % kSecondsPerDay;
    char buffer[32];
    // A time uses the fraction of the day alone, so 0.75 and 1.75 both give 18:00:00, and serial
    // 0, refused for dates below, is valid here.
    if (kind == DateKind::Time) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(secondOfDay / 3600),
                      static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60));
        text = buffer;
        return true;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    if (m_date1904) {
        // Serial 0 is 1904-01-01 itself in this system, so no serial needs special care.
        CivilFromDays(DaysFromCivil(1904, 1, 1) + serial, year, month, day);
    } else if (serial == 60) {
        // The 1900 system counts a 29 February 1900 that never was; it shows as such.
        year = 1900;
        month = 2;
        day = 29;
    } else if (serial >= 1) {
        // The base moves back a day after the invented 29 February: serial 59 is 1899-12-31 + 59 =
        // 1900-02-28, and serial 61 is 1899-12-30 + 61 = 1900-03-01.
        CivilFromDays(DaysFromCivil(1899, 12, serial < 60 ? 31 : 30) + serial, year, month, day);
    } else {
        return false;
    }
    // Reached when rounding carries the last second of 9999-12-31 into the next year, which the
    // range check at the top lets pass.
    if (year > 9999) {
        return false;
    }
    if (kind == DateKind::Date) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    } else {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day,
                      static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                      static_cast<int>(secondOfDay % 60));
    }
    text = buffer;
    return true;
}

} // namespace platform
