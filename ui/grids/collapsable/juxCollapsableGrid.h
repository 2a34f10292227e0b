// A report shown as a stack of named groups. Each group has its own columns and rows, a header line
// that opens and closes it, a line of column titles and a totals line summing the columns marked for
// totals. A report screen adds a group per section, the section's columns, then per record finds the
// row holding its key (FindRow) or adds one (AddRow) and writes cell texts (SetCellValue). Every cell is
// text; numbers are converted only when the totals are summed, and only the totals are formatted.
//
// Row indexes are positions in the list of every line of every group, group after group; adding a row
// moves every later line down by one, so callers find a row again with FindRow instead of keeping its
// index. The grid has no current row or cell: the user scrolls its lines (keys, wheel, the built-in
// scroll bar) and clicks a header to close or reopen its group.
//
// Print puts the whole grid on paper through the routine the printing layer registers
// (juxSetCollapsableGridPrinter); the grid draws its printed lines itself (PrintRows) and knows nothing
// of printers or jobs.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <functional>
#include <vector>

class juxCollapsableGrid : public juxComponent {
  public:
    struct GridColumn {
        // Cells are addressed by it, without regard to case; the first column of a caption wins.
        juxString caption;
        // A weight; 0 or less gets no space.
        int32_t width = 0;
        // Alignment code of juxDrawable::DrawText for a text column.
        int32_t alignment = 0;
        // 1: right-aligned whatever the alignment.
        int32_t numeric = 0;
        // 1: summed on the group's totals line.
        int32_t totals = 0;
        double total = 0.0;
        // x and width of the last paint or print.
        juxRect bounds;
    };
    struct GridGroup {
        juxString name;
        std::vector<GridColumn> columns;
    };
    struct GridRow {
        // Header: its group is open; other rows: the row is shown.
        int32_t open = 1;
        // Where the row was last painted or printed.
        juxRect bounds;
        juxString group;
        int32_t isHeader = 0;
        int32_t isColumnTitles = 0;
        int32_t isTotals = 0;
        int32_t isSpacer = 0;
        // By column index; empty until the first write, then one per column of the group.
        std::vector<juxString> cells;
    };

    // Class name "juxCollapsableGrid", no groups, no rows, an empty title.
    juxCollapsableGrid();
    ~juxCollapsableGrid() override;

    // No repaint.
    void SetTitle(const juxString& text);
    const juxString& GetTitle() const { return m_title; }
    // The index of the group of that name (any case); a new group gets its header, column-title,
    // totals and spacer lines at the end.
    int AddGroup(const juxString& name);
    // The column's index in the group; -1 when no group has that name. Rows keep their cells.
    int AddColumn(const juxString& group, const juxString& caption, int width, int alignment, int numeric,
                  int totals);
    // A new last data row of the group (just above its totals line); its index, or -1 without the group.
    int AddRow(const juxString& group);
    // 1 when written; 0 (and no change) without the group or column, or when the row is not a data or
    // spacer line of that group. A write into a totals column only marks the totals stale: they are
    // summed once before the next paint, print or read of the groups, so a report that writes a
    // thousand rows sums them once. No repaint.
    int SetCellValue(const juxString& group, int row, const juxString& caption, const juxString& text);
    // The cell's text; empty when SetCellValue's conditions fail or the row has no such cell.
    void GetCellValue(juxString& text, const juxString& group, int row, const juxString& caption) const;
    // The first line of the group, other than its header, column-title and totals lines, whose cell in
    // the column equals the value without regard to case; -1 when none does.
    int FindRow(const juxString& group, const juxString& caption, const juxString& value) const;
    // Removes every group, column and row and scrolls to the top; the title stays.
    void Clear();
    // Prints every row, also those of closed groups, through the registered routine; without one it
    // does nothing but log a line.
    void Print();
    // The printed lines, for the print routine: in the surface's current font and black, the title
    // centred at the page's top, then every row, one line each. Before a row that would end below the
    // page, startNextPage is called and the title is drawn again at the top; false (and nothing more
    // drawn) when it failed. Column and row bounds are left in the surface's coordinates.
    bool PrintRows(juxDrawable* surface, const juxRect& page, const std::function<bool()>& startNextPage);

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    // 0: the window moves the focus on.
    int KeyTab(KeyEvent* event) override;
    int IsScrollable() override { return 1; }
    // The scroll bar's rows are the display lines.
    int64_t GetRowCount() override { return static_cast<int64_t>(m_displayLines.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleLine; }
    int GetVisibleRowCount() override { return m_pageLines; }
    void SetFirstVisibleRow(int64_t line) override;

    // With the totals brought up to date.
    const std::vector<GridGroup>& GetGroups() const;
    // How often the totals have been summed since the grid was made.
    int GetTotalsComputations() const { return m_totalsComputations; }
    const std::vector<GridRow>& GetRows() const { return m_rows; }
    // Indexes into GetRows of the lines shown: every header and every other open row.
    const std::vector<int>& GetDisplayLines() const { return m_displayLines; }
    int GetFirstVisibleLine() const { return m_firstVisibleLine; }
    int GetLastVisibleLine() const { return m_lastVisibleLine; }
    int GetPageLines() const { return m_pageLines; }
    int GetLineHeight() const { return m_lineHeight; }

    static juxString GetClassName() { return juxString(u"juxCollapsableGrid"); }

  private:
    int FindGroup(const juxString& name) const;
    static int FindColumn(const GridGroup& group, const juxString& caption);
    // The row when it lies inside rows, belongs to the group and holds cells (not a header, column-title
    // or totals line); else null.
    const GridRow* CellRow(const juxString& group, int row) const;
    int SetCellValueAt(const juxString& group, int row, int column, const juxString& text);
    void GetCellValueAt(juxString& text, const juxString& group, int row, int column) const;
    // Sums the totals when a write has made them stale.
    void RefreshTotals() const;
    void RebuildDisplayList();
    // Gives the group's columns x and width over [x, x + width), by weight; the last column takes the rest.
    static void LayOutColumns(GridGroup& group, int x, int width);
    // The group of the row, laid out over [x, x + width) when it differs from the previous row's.
    GridGroup* GroupOfLine(const GridRow& row, const GridRow* previous, int x, int width);
    void PaintLine(juxDrawable* surface, int rowIndex, const GridGroup& group, const juxRect& line);
    void PrintLine(juxDrawable* surface, int rowIndex, const GridGroup& group, const juxRect& line);
    // One step each; false when it changed nothing.
    bool ScrollUp();
    bool ScrollDown();
    void ShowUpTo(int lastLine);
    int LineCount() const { return static_cast<int>(m_displayLines.size()); }

    // Mutable for the totals only, which a read of the groups brings up to date (RefreshTotals).
    mutable std::vector<GridGroup> m_groups;
    mutable bool m_totalsStale = false;
    mutable int m_totalsComputations = 0;
    std::vector<GridRow> m_rows;
    std::vector<int> m_displayLines;
    // Below 120 in size, with the sign of the deltas it is left from.
    int m_wheelRemainder = 0;
    int m_lineHeight = 25;
    int m_firstVisibleLine = 0;
    int m_lastVisibleLine = -1;
    int m_pageLines = 0;
    juxString m_title;
};

// The print routine of every collapsable grid, registered by the printing layer's install call; an
// empty routine removes it.
using juxCollapsableGridPrinter = std::function<void(juxCollapsableGrid& grid)>;
void juxSetCollapsableGridPrinter(juxCollapsableGridPrinter printer);
