// An .xls workbook held in memory: sheets by name, cells by 0-based row and column, saved as BIFF8 in
// an OLE2 compound file and loaded from any BIFF8 .xls file (BiffWorkbookReader says what it reads and
// refuses). The bytes written and read are described in docs/formats/xls-biff8.md.
//
// Contract for every backend of this interface:
// - A cell lies within the format's limits, kMaxRows rows by kMaxColumns columns; a write outside
//   them answers false and changes nothing. Reads after writes on the same object see the writes.
// - Texts written by the program are UTF-16 (kind WideText); texts of a loaded file are UTF-8
//   (NarrowText), and so are dates, date-times and times, which a loaded file gives as the text
//   "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS". Sheet names and paths are UTF-8.
// - SaveAs writes under a temporary name in the target's folder and renames it over the target, so a
//   failed save leaves an existing file as it was and leaves no file of its own behind.
// - A failed Load leaves the workbook as it was.
// - Failures answer false, with "Operation: reason" as the last error. Nothing is shown or logged.
//
// It does not keep formats, formulas, styles or anything else a loaded file may hold beyond the
// cells' values; a file saved after loading holds the values alone.
#pragma once

#include "platform/workbook/WorkbookSheet.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Workbook {
  public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;
    static constexpr const char* kFirstSheetName = "Sheet1";

    // Drops every sheet and starts one empty sheet named kFirstSheetName.
    void New();
    bool Load(const std::string& path);
    bool SaveAs(const std::string& path);

    int GetSheetCount() const { return static_cast<int>(m_sheets.size()); }
    // The empty text for an index out of range.
    std::string GetSheetName(int index) const;
    // The index of the first sheet of that name, -1 for none.
    int FindSheet(std::string_view name) const;
    // nullptr for an index out of range.
    const WorkbookSheet* GetSheet(int index) const;

    // False for an unknown sheet index or a cell beyond the limits.
    bool SetText(int sheet, int row, int column, std::u16string text);
    bool SetNumber(int sheet, int row, int column, double value);

    // Adds an empty sheet, for loading; the index of the new sheet.
    int AddSheet(std::string name);
    // Stores a loaded cell; false as for SetText.
    bool SetCell(int sheet, int row, int column, WorkbookCell cell);
    WorkbookSheet* GetMutableSheet(int index);

    const std::string& GetLastError() const { return m_lastError; }

    static bool IsWithinLimits(int row, int column) {
        return row >= 0 && row < kMaxRows && column >= 0 && column < kMaxColumns;
    }

  private:
    bool Store(const char* operation, int sheet, int row, int column, WorkbookCell cell);

    std::vector<WorkbookSheet> m_sheets;
    std::string m_lastError;
};

} // namespace platform
