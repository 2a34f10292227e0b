// Which number cells of a loaded workbook are dates, date-times or times, and their text. A cell names
// an XF record; the XF names a number format, built in (by index) or given by a FORMAT record; the
// format's codes decide (docs/formats/xls-biff8.md, "Reading").
//
// It does not format numbers otherwise: a cell of any other format keeps its value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DateKind { None, Date, DateTime, Time };

// What the first section of a number format shows: a date (year, month or day codes), a time (hour,
// minute or second codes, elapsed ones too), both, or neither. Quoted texts, escaped characters,
// colours and conditions in brackets, and AM/PM markers are not codes; "m" is a minute next to an hour
// or a second, else a month.
DateKind ClassifyNumberFormat(std::u16string_view format);

// The cell formats of one workbook.
class BiffCellFormats {
  public:
    void AddFormat(uint16_t index, std::u16string text) { m_formats[index] = std::move(text); }
    void AddXf(uint16_t formatIndex) { m_xfFormats.push_back(formatIndex); }
    void SetDate1904(bool date1904) { m_date1904 = date1904; }

    // Resolves every XF once the globals are read.
    void Finish();
    // None for an XF index that names no XF record.
    DateKind GetKind(uint16_t xfIndex) const;

    // The value as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS", rounded to the second; false when it
    // names no day from 1900 (1904 in that date system) to 9999, or a negative time.
    bool ToText(double value, DateKind kind, std::string& text) const;

  private:
    std::map<uint16_t, std::u16string> m_formats;
    std::vector<uint16_t> m_xfFormats;
    std::vector<DateKind> m_xfKinds;
    bool m_date1904 = false;
};

} // namespace platform
