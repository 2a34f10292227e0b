/*
 * Files each cell under one integer key and lets the row and column counts grow but not shrink.
 */
#include "platform/workbook/WorkbookSheet.h"

#include <algorithm>

namespace platform {

void WorkbookSheet::SetCell(int row, int column, WorkbookCell cell) {
    // Replaces any earlier cell there. Column 256 of row 0 would share key 256 with column 0 of
    // row 1, hence the limits.
    m_cells[CellKey(row, column)] = std::move(cell);
    ExtendCounts(row + 1, column + 1);
}

const WorkbookCell* WorkbookSheet::FindCell(int row, int column) const {
    const auto found = m_cells.find(CellKey(row, column));
    return found == m_cells.end() ? nullptr : &found->second;
}

void WorkbookSheet::ExtendCounts(int rowCount, int columnCount) {
    m_rowCount = std::max(m_rowCount, rowCount);
    m_columnCount = std::max(m_columnCount, columnCount);
}

} // namespace platform
