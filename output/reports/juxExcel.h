// The program's one access to .xls workbooks (BIFF8 in an OLE2 compound file): the grid and report
// exports write them, the data import reads them. It keeps one in-memory workbook (platform/workbook)
// and speaks juxString where that layer speaks UTF-8; the bytes written are described in
// docs/formats/xls-biff8.md.
//
// Sheets are found by name, rows and columns by 0-based index. A cell lies within 65536 rows and 256
// columns; the row and column counts are one more than the highest index written (or what a loaded file
// declares). No operation shows a message: each answers by its result (false, 0 or the empty text),
// leaves the workbook as it was on failure, and keeps "Operation: reason" in GetLastError.
//
// Writer: construct, New, GetSheetName(0), SetText and SetNumber per cell, SaveAs. Reader: construct,
// Load, sheet names by index, GetRowCount and GetColumnCount, GetCellText per cell.
#pragma once

#include "core/juxString.h"

#include <memory>
#include <string>

namespace platform {
class Workbook;
}

class juxExcel {
  public:
    // Cell kinds as GetCellText reads them.
    static constexpr int kIntegerCell = 1;
    static constexpr int kNumberCell = 2;
    static constexpr int kNarrowTextCell = 3;
    static constexpr int kWideTextCell = 4;

    // An empty workbook without sheets.
    juxExcel();
    juxExcel(const juxExcel&) = delete;
    juxExcel& operator=(const juxExcel&) = delete;
    virtual ~juxExcel();

    // Starts a new workbook of one empty sheet, "Sheet1"; always true.
    bool New();
    // Replaces the workbook with the file's sheets and cell values. Integers read as kind 1, numbers as
    // 2, texts as 3; dates, date-times and times as the text "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or
    // "HH:MM:SS" (kind 3). False for an empty path or a file that is not a readable workbook.
    bool Load(const juxString& path);
    // Writes the workbook to the path, replacing an existing file; a failed save (a missing folder, a
    // full disk, no sheet) leaves an existing file as it was and no file of its own.
    bool SaveAs(const juxString& path);

    // 0 for a sheet name that matches no sheet.
    int GetRowCount(const juxString& sheet) const;
    int GetColumnCount(const juxString& sheet) const;
    // A text cell (kind 4); false for an unknown sheet or a cell beyond the limits, which changes nothing.
    bool SetText(const juxString& sheet, int row, int column, const juxString& text);
    // A number cell (kind 2); false as for SetText.
    bool SetNumber(const juxString& sheet, int row, int column, double value);

    // The name of the sheet at that index; the empty text outside 0 to the sheet count - 1. The out
    // text is also the result.
    juxString& GetSheetName(juxString& name, int index) const;
    // The cell as text: an integer in decimal, a number with 5 decimals ("12.50000"), a text as it is;
    // the empty text for an unknown sheet, a cell beyond the limits or an empty cell. The out text is
    // also the result.
    juxString& GetCellText(juxString& text, const juxString& sheet, int row, int column) const;
    // True with the value for a number cell (kind 2); false, value unchanged, for any other cell.
    bool GetCellNumber(const juxString& sheet, int row, int column, double& value) const;

    const juxString& GetLastError() const { return m_lastError; }

  private:
    int FindSheet(const juxString& sheet) const;
    // Load or SaveAs of the workbook with the path in UTF-8.
    bool RunOnFile(const char16_t* operation, const juxString& path,
                   bool (platform::Workbook::*run)(const std::string&));
    bool Fail(const char16_t* operation, const char16_t* reason);

    std::unique_ptr<platform::Workbook> m_workbook;
    juxString m_lastError;
};
