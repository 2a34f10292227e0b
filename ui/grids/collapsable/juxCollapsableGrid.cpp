// The collapsable grid's model: groups and their four lines, columns, data rows, cells by caption, the
// totals rule, the display lines, and the print slot.
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include "core/juxApplication.h"

#include <algorithm>
#include <utility>

namespace {

// One slot serves every grid. As a static inside the function it is constructed on the first call,
// so a registration made while other statics are still being initialised finds it ready.
juxCollapsableGridPrinter& PrinterSlot() {
    static juxCollapsableGridPrinter printer;
    return printer;
}

// Spacer lines pass as well as data rows, so a spacer can be written by SetCellValue and returned
// by FindRow, and its cells count in the totals.
bool HoldsCells(const juxCollapsableGrid::GridRow& row) {
    return row.isHeader == 0 && row.isColumnTitles == 0 && row.isTotals == 0;
}

} // namespace

void juxSetCollapsableGridPrinter(juxCollapsableGridPrinter printer) {
    PrinterSlot() = std::move(printer);
}

juxCollapsableGrid::juxCollapsableGrid() {
    m_className = GetClassName();
}

juxCollapsableGrid::~juxCollapsableGrid() = default;

void juxCollapsableGrid::SetTitle(const juxString& text) {
    m_title = text;
}

int juxCollapsableGrid::FindGroup(const juxString& name) const {
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i].name.EqualsNoCase(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int juxCollapsableGrid::FindColumn(const GridGroup& group, const juxString& caption) {
    for (size_t i = 0; i < group.columns.size(); ++i) {
        if (group.columns[i].caption.EqualsNoCase(caption)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// A known name adds nothing and returns the old index. A new group goes to the end of both lists,
// which keeps the lines of each group contiguous; AddRow and FindRow depend on that. When the grid
// holds one group without data rows, the next group's header, titles, totals and spacer land at
// rows 4, 5, 6 and 7.
int juxCollapsableGrid::AddGroup(const juxString& name) {
    const int existing = FindGroup(name);
    if (existing >= 0) {
        return existing;
    }
    m_groups.push_back(GridGroup{name, {}});
    for (int32_t GridRow::*kind :
         {&GridRow::isHeader, &GridRow::isColumnTitles, &GridRow::isTotals, &GridRow::isSpacer}) {
        GridRow row;
        row.group = name;
        row.*kind = 1;
        m_rows.push_back(std::move(row));
    }
    RebuildDisplayList();
    return static_cast<int>(m_groups.size()) - 1;
}

// The totals need no new sum here: no row has a cell at the new index yet, so the column's initial
// total of 0.0 is already right. A row written earlier grows when SetCellValueAt first writes past
// its end.
int juxCollapsableGrid::AddColumn(const juxString& group, const juxString& caption, int width, int alignment,
                                  int numeric, int totals) {
    const int index = FindGroup(group);
    if (index < 0) {
        return -1;
    }
    GridColumn column;
    column.caption = caption;
    column.width = width;
    column.alignment = alignment;
    column.numeric = numeric;
    column.totals = totals;
    std::vector<GridColumn>& columns = m_groups[static_cast<size_t>(index)].columns;
    columns.push_back(std::move(column));
    Repaint();
    return static_cast<int>(columns.size()) - 1;
}

int juxCollapsableGrid::AddRow(const juxString& group) {
    const auto first = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&](const GridRow& row) { return row.group.EqualsNoCase(group); });
    // The search starts at the group's first line, so the first totals line it meets is the
    // group's own. For an unknown name the range is empty and the result is the end as well, which
    // gives -1.
    const auto totals =
        std::find_if(first, m_rows.end(), [](const GridRow& row) { return row.isTotals != 0; });
    if (totals == m_rows.end()) {
        return -1;
    }
    GridRow row;
    // The group's own spelling, as every other line of the group carries it.
    row.group = totals->group;
    // Inserting invalidates the iterators, so the group name is copied from the totals line
    // beforehand and the index comes from the returned iterator. In a lone new group the totals
    // line is at 2: the first data row gets index 2 and the totals line moves to 3. The totals
    // stay right because the new row has no cells.
    const auto inserted = m_rows.insert(totals, std::move(row));
    const int index = static_cast<int>(inserted - m_rows.begin());
    RebuildDisplayList();
    return index;
}

// Checking the group as well as the range rejects an index that now falls on a line of another
// group. The pointer leads into m_rows, so it must not be kept across AddGroup, AddRow or Clear.
const juxCollapsableGrid::GridRow* juxCollapsableGrid::CellRow(const juxString& group, int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return nullptr;
    }
    const GridRow& line = m_rows[static_cast<size_t>(row)];
    return line.group.EqualsNoCase(group) && HoldsCells(line) ? &line : nullptr;
}

int juxCollapsableGrid::SetCellValue(const juxString& group, int row, const juxString& caption,
                                     const juxString& text) {
    const int index = FindGroup(group);
    if (index < 0) {
        return 0;
    }
    const int column = FindColumn(m_groups[static_cast<size_t>(index)], caption);
    return column < 0 ? 0 : SetCellValueAt(group, row, column, text);
}

int juxCollapsableGrid::SetCellValueAt(const juxString& group, int row, int column, const juxString& text) {
    const int index = FindGroup(group);
    if (CellRow(group, row) == nullptr || index < 0) {
        return 0;
    }
    const std::vector<GridColumn>& columns = m_groups[static_cast<size_t>(index)].columns;
    if (column < 0 || column >= static_cast<int>(columns.size())) {
        return 0;
    }
    std::vector<juxString>& cells = m_rows[static_cast<size_t>(row)].cells;
    // Cells are made on demand, up to the group's present column count. A row written when the
    // group had two columns holds two cells; a write to column 2 after a third was added grows it
    // to three and keeps the first two texts.
    if (static_cast<size_t>(column) >= cells.size()) {
        cells.resize(std::max(cells.size(), columns.size()));
    }
    cells[static_cast<size_t>(column)] = text;
    if (columns[static_cast<size_t>(column)].totals != 0) {
        m_totalsStale = true;
    }
    return 1;
}

void juxCollapsableGrid::GetCellValue(juxString& text, const juxString& group, int row,
                                      const juxString& caption) const {
    // Emptied first, so an early return leaves no old text of the caller's behind.
    text = juxString();
    const int index = FindGroup(group);
    if (index < 0) {
        return;
    }
    const int column = FindColumn(m_groups[static_cast<size_t>(index)], caption);
    if (column >= 0) {
        GetCellValueAt(text, group, row, column);
    }
}

void juxCollapsableGrid::GetCellValueAt(juxString& text, const juxString& group, int row, int column) const {
    text = juxString();
    const int index = FindGroup(group);
    const GridRow* line = CellRow(group, row);
    if (line == nullptr || index < 0 || column < 0) {
        return;
    }
    const size_t at = static_cast<size_t>(column);
    // The row can be shorter than the column list, when it was never written or when columns were
    // added after its last growth, so both sizes are checked.
    if (at < m_groups[static_cast<size_t>(index)].columns.size() && at < line->cells.size()) {
        text = line->cells[at];
    }
}

int juxCollapsableGrid::FindRow(const juxString& group, const juxString& caption,
                                const juxString& value) const {
    const int index = FindGroup(group);
    const auto first = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&](const GridRow& row) { return row.group.EqualsNoCase(group); });
    if (index < 0 || first == m_rows.end()) {
        return -1;
    }
    const int column = FindColumn(m_groups[static_cast<size_t>(index)], caption);
    if (column < 0) {
        return -1;
    }
    const size_t at = static_cast<size_t>(column);
    // The scan stops at the first line of another group. A row too short to reach the column is
    // passed over, so looking for an empty text does not find a row that was never written.
    for (auto row = first; row != m_rows.end() && row->group.EqualsNoCase(group); ++row) {
        if (HoldsCells(*row) && at < row->cells.size() && row->cells[at].EqualsNoCase(value)) {
            return static_cast<int>(row - m_rows.begin());
        }
    }
    return -1;
}

const std::vector<juxCollapsableGrid::GridGroup>& juxCollapsableGrid::GetGroups() const {
    RefreshTotals();
    return m_groups;
}

// Sums the columns marked for totals in every group, not just in the one written to, since the
// flag does not say which changed. Paint, PrintRows and GetGroups call it before they use a total;
// without a totals write in between, the second call returns at once.
void juxCollapsableGrid::RefreshTotals() const {
    if (!m_totalsStale) {
        return;
    }
    m_totalsStale = false;
    ++m_totalsComputations;
    for (GridGroup& group : m_groups) {
        for (size_t column = 0; column < group.columns.size(); ++column) {
            GridColumn& target = group.columns[column];
            target.total = 0.0;
            if (target.totals == 0) {
                continue;
            }
            for (const GridRow& row : m_rows) {
                if (row.group.EqualsNoCase(group.name) && HoldsCells(row) && column < row.cells.size()) {
                    target.total += row.cells[column].ToDouble();
                }
            }
        }
    }
}

// Must run after a change to the rows or their open flags, because painting, scrolling and clicks
// go through this list. Headers are listed even when closed, or the group could not be reopened:
// with rows 0 to 3 closed and 4 to 7 open, the list is 0, 4, 5, 6, 7.
void juxCollapsableGrid::RebuildDisplayList() {
    m_displayLines.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].isHeader != 0 || m_rows[i].open == 1) {
            m_displayLines.push_back(static_cast<int>(i));
        }
    }
    Repaint();
}

void juxCollapsableGrid::Clear() {
    m_groups.clear();
    m_totalsStale = false;
    m_rows.clear();
    m_displayLines.clear();
    m_firstVisibleLine = 0;
    m_lastVisibleLine = -1;
    m_pageLines = 0;
    Repaint();
}

void juxCollapsableGrid::Print() {
    // A copy: the routine may register another one while it runs.
    const juxCollapsableGridPrinter printer = PrinterSlot();
    // Calling an empty std::function would throw, so a missing routine is caught here.
    if (!printer) {
        juxApplication::Log(u"juxCollapsableGrid::Print: no print routine is registered");
        return;
    }
    printer(*this);
}
