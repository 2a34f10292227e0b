// One sheet of an in-memory workbook: its name and its cells by row and column.
//
// A cell has one of the kinds a workbook file can give (integer, number, UTF-8 text as read from a
// file, UTF-16 text as written by the program). The row and column counts are one more than the
// highest index used, never less than the dimensions a loaded file declared. Indexes are checked by
// Workbook, not here: a sheet only ever holds cells within the format's limits.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace platform {

enum class CellKind { Integer = 1, Number = 2, NarrowText = 3, WideText = 4 };

struct WorkbookCell {
    CellKind kind = CellKind::Number;
    int32_t integer = 0;
    double number = 0.0;
    std::string narrowText;  // UTF-8, kind NarrowText
    std::u16string wideText; // kind WideText
};

class WorkbookSheet {
  public:
    // Cells in row-major order: the key is row * 256 + column, which is also the order a sheet's
    // cell records are written in.
    using CellMap = std::map<uint32_t, WorkbookCell>;

    explicit WorkbookSheet(std::string name) : m_name(std::move(name)) {}

    const std::string& GetName() const { return m_name; }
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return m_columnCount; }
    const CellMap& GetCells() const { return m_cells; }

    // row and column must lie within the format's limits (Workbook checks them).
    void SetCell(int row, int column, WorkbookCell cell);
    // nullptr when the cell holds nothing.
    const WorkbookCell* FindCell(int row, int column) const;
    // Counts declared by a file; the counts never drop below what the cells need.
    void ExtendCounts(int rowCount, int columnCount);

    static uint32_t CellKey(int row, int column) { return static_cast<uint32_t>(row) * 256u + column; }

  private:
    std::string m_name;
    CellMap m_cells;
    int m_rowCount = 0;
    int m_columnCount = 0;
};

} // namespace platform
