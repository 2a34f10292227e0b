// Helpers of the editable grid's tests: a grid over an in-memory table with one cell of each editor
// type per row (text, a choice of five, the mask "##/##/####", a "Y"/"N" check and a number, the only one
// it draws) that records every SetCellText and CurrentRowChanged, and a frame holding it beside a second
// focusable control on the headless backend.
#pragma once

#include "platform/window/VirtualKey.h"
#include "tests/support/juxTestPrinters.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxScrollableEditableComponent.h"
#include "ui/window/juxDrawable.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <utility>
#include <vector>

struct CellWrite {
    int row;
    int column;
    juxString text;
    friend bool operator==(const CellWrite&, const CellWrite&) = default;
    friend void PrintTo(const CellWrite& write, std::ostream* os) {
        *os << "(" << write.row << ", " << write.column << ", ";
        ::PrintTo(write.text, os);
        *os << ")";
    }
};

// Columns and their x offsets within the grid; every row is kRowHeight pixels high.
enum TestColumn { kTextColumn, kChoiceColumn, kDateColumn, kCheckColumn, kAmountColumn, kColumnCount };
inline constexpr std::array<int, kColumnCount> kColumnWidths = {120, 80, 100, 40, 80};
inline constexpr int kRowHeight = 20;

class TestGrid : public juxScrollableEditableComponent {
  public:
    using Row = std::array<juxString, kColumnCount>;

    TestGrid() { m_className = juxString(u"TestGrid"); }

    void AddRows(int count) {
        for (int i = 0; i < count; ++i) {
            rows.push_back(
                Row{juxString(u"text"), juxString(u"C1"), juxString(), juxString(u"N"), juxString()});
        }
    }
    static int ColumnX(int column) {
        int x = 0;
        for (int i = 0; i < column; ++i) {
            x += kColumnWidths[static_cast<size_t>(i)];
        }
        return x;
    }

    int GetNumRows() override { return static_cast<int>(rows.size()); }
    int GetNumVisibleRows() override { return m_visible; }
    int GetNumColumns() override { return kColumnCount; }
    // Only over the cells: a press on the scroll bar beside them hits no row.
    int RowAtPoint(int x, int y) override {
        if (m_visible <= 0 || ColumnAtPoint(x, y) < 0 || y < m_top || y >= m_top + m_visible * kRowHeight) {
            return -1;
        }
        const int row = GetCurrentFirst() + (y - m_top) / kRowHeight;
        return row < GetNumRows() ? row : -1;
    }
    int ColumnAtPoint(int x, int) override {
        for (int column = 0; column < kColumnCount; ++column) {
            const int left = m_left + ColumnX(column);
            if (x >= left && x < left + kColumnWidths[static_cast<size_t>(column)]) {
                return column;
            }
        }
        return -1;
    }
    int GetCellEditInfo(int row, int column, int& editable, int& type, juxString& mask) override {
        if (!Exists(row, column)) {
            return 0;
        }
        static constexpr std::array<int, kColumnCount> kTypes = {kTextCell, kChoiceCell, kMaskCell,
                                                                 kCheckCell, kNumberCell};
        editable = 1;
        type = kTypes[static_cast<size_t>(column)];
        mask = column == kDateColumn ? juxString(u"##/##/####") : juxString();
        return 1;
    }
    int GetCellChoices(int row, int column, std::vector<juxProperty>& choices) override {
        if (!Exists(row, column) || column != kChoiceColumn) {
            return 0;
        }
        for (const char16_t* name : {u"C1", u"C2", u"C3", u"C4", u"C5"}) {
            choices.emplace_back(juxString(name), juxString(u"Shown ") + juxString(name));
        }
        return 1;
    }
    int GetCheckValues(int row, int column, juxString& onValue, juxString& offValue) override {
        if (!Exists(row, column) || column != kCheckColumn) {
            return 0;
        }
        onValue = juxString(u"Y");
        offValue = juxString(u"N");
        return 1;
    }
    int GetCellRect(int row, int column, juxRect& rect) override {
        const int first = GetCurrentFirst();
        if (!Exists(row, column) || row < first || row >= first + m_visible) {
            return 0;
        }
        rect = juxRect(m_left + ColumnX(column), m_top + (row - first) * kRowHeight,
                       kColumnWidths[static_cast<size_t>(column)], kRowHeight);
        return 1;
    }
    int SetCellText(int row, int column, const juxString& text) override {
        writes.push_back(CellWrite{row, column, text});
        if (!Exists(row, column)) {
            return 0;
        }
        rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
        return 1;
    }
    int GetCellText(int row, int column, juxString& text) override {
        if (!Exists(row, column)) {
            return 0;
        }
        text = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
        return 1;
    }
    // Only the amounts are drawn, right-aligned, as the bank statement draws its own.
    void PaintCells(juxDrawable* surface, juxRect rect) override {
        m_left = rect.x;
        m_top = rect.y;
        m_visible = rect.height / kRowHeight;
        surface->SetFont(juxString(u"Courier New"), 9, 0, 0, 0);
        const int first = GetCurrentFirst();
        for (int row = first; row < GetNumRows() && row < first + m_visible; ++row) {
            juxRect cell;
            GetCellRect(row, kAmountColumn, cell);
            surface->DrawText(Cell(row, kAmountColumn), cell, 2, 1, 1);
        }
    }
    void CurrentRowChanged(int oldRow, int newRow) override { rowChanges.emplace_back(oldRow, newRow); }
    void RowDoubleClicked(MouseEvent*, int currentRow) override { doubleClickedRows.push_back(currentRow); }

    const juxString& Cell(int row, int column) const {
        return rows.at(static_cast<size_t>(row)).at(static_cast<size_t>(column));
    }

    std::vector<Row> rows;
    std::vector<CellWrite> writes;
    std::vector<std::pair<int, int>> rowChanges;
    std::vector<int> doubleClickedRows;

  private:
    bool Exists(int row, int column) const {
        return row >= 0 && row < static_cast<int>(rows.size()) && column >= 0 && column < kColumnCount;
    }
    int GetCurrentFirst() { return static_cast<int>(GetFirstVisibleRow()); }

    int m_left = 0;
    int m_top = 0;
    int m_visible = 0;
};

// The grid (kGridWidth x kGridHeight at (1, 1): ten rows of 20 pixels) and, to its right, a control
// that takes the focus when it leaves the grid. The headless clipboard is the application's.
inline constexpr int kGridWidth = 450;
inline constexpr int kGridHeight = 200;

class GridScene {
  public:
    explicit GridScene(int rowCount) {
        grid.AddRows(rowCount);
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(kGridWidth);
            pane->AddColumn(100);
            pane->AddRow(kGridHeight);
            pane->Add(&grid, 0, 0, 1, 1, -1);
            pane->Add(&other, 1, 0, 1, 1, -1);
        };
    }
    GridScene(const GridScene&) = delete;
    GridScene& operator=(const GridScene&) = delete;

    platform::HeadlessPlatform& P() { return m_scope.Platform(); }
    platform::WindowId Frame() const { return frame.GetHandle(); }

    // The middle of a cell at a position on the page (0 = the first visible row).
    static int CellX(int column) { return 1 + TestGrid::ColumnX(column) + kColumnWidths[column] / 2; }
    static int RowY(int pagePosition) { return 1 + pagePosition * kRowHeight + kRowHeight / 2; }
    // A click on a cell, then time enough that the next click is not a double click.
    void ClickCell(int pagePosition, int column) {
        P().Click(Frame(), CellX(column), RowY(pagePosition));
        P().Advance(600);
    }
    // Clears what the grid recorded so far.
    void Forget() {
        P().Then([this] {
            grid.writes.clear();
            grid.rowChanges.clear();
        });
    }
    bool GridHasFocus() const { return grid.IsFocused() != 0; }

    // Plays the script and closes the frame.
    void Run() {
        P().RequestClose(Frame());
        ASSERT_EQ(frame.Run(), 1);
    }

    WindowPlatformScope m_scope;
    TestFrame frame;
    TestGrid grid;
    RecordingControl other;
};
