// Helpers of the table grid's key and pointer tests: a grid painted on its own surface (the rectangles
// the handlers hit-test), its cell-change events recorded, and keys and presses made as the window
// procedure makes them.
#pragma once

#include "tests/ui/grids/table/TableGridFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxDataChangeHandler.h"

#include <gtest/gtest.h>

#include <vector>

struct RecordedChanges : juxDataChangeHandler {
    void HandleDataChange(ChangeEvent* event) override { events.push_back(*event); }
    // One event, with the values before and after.
    void ExpectOne(const juxString& before, const juxString& after) {
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].GetPreviousText(), before);
        EXPECT_EQ(events[0].GetNewText(), after);
    }
    std::vector<ChangeEvent> events;
};

// The grid state the keys and the mouse change besides what the grid's getters show.
class InputProbe : public TableProbe {
  public:
    using juxTable::m_caretPosition;
    using juxTable::m_cellEditing;
    using juxTable::m_lastShownChoice;
    using juxTable::m_sortDirection;
};

class InputGrid {
  public:
    explicit InputGrid(int width = 400, int height = 300) : m_bounds(0, 0, width, height) {
        grid.SetDataChangeHandler(&changes);
    }
    void Paint() {
        TestSurface surface(m_bounds.width + 1, m_bounds.height + 1);
        surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
        grid.SetLocation(m_bounds.x, m_bounds.y);
        grid.SetSize(m_bounds.width, m_bounds.height);
        grid.Paint(&surface.Surface(), m_bounds);
    }
    // The smallest height from 40 up at which the paint lays out that many rows per page, found by
    // halving (the rows a page shows never fall as the grid grows), and the grid painted at it.
    void PaintWithRowsPerPage(int rows) {
        int low = 40;
        int high = 2000;
        while (low < high) {
            m_bounds.height = low + (high - low) / 2;
            Paint();
            if (grid.GetVisibleRowCount() >= rows) {
                high = m_bounds.height;
            } else {
                low = m_bounds.height + 1;
            }
        }
        m_bounds.height = low;
        Paint();
        ASSERT_EQ(grid.GetVisibleRowCount(), rows);
    }
    juxRect Cell(int64_t row, int column) {
        const juxRect& header = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
        const juxRect& line = grid.GetRowRects()[static_cast<size_t>(row - grid.GetFirstVisibleRow())];
        return juxRect(header.x, line.y, header.width, line.height);
    }
    void Type(char16_t ch) {
        KeyEvent event;
        event.SetKeyChar(ch);
        grid.KeyTyped(&event);
    }
    void TypeText(const juxString& text) {
        for (int i = 0; i < text.GetLength(); ++i) {
            Type(text.GetAt(i));
        }
    }
    static MouseEvent At(int x, int y, int clicks = 1) {
        MouseEvent event;
        event.SetPosition(x, y);
        event.SetClickCount(clicks);
        return event;
    }
    void Press(int x, int y) {
        MouseEvent event = At(x, y);
        grid.MousePressed(&event);
    }
    void PressMiddle(const juxRect& rect) { Press(rect.x + rect.width / 2, rect.y + rect.height / 2); }
    void Wheel(int delta) {
        MouseEvent event = At(m_bounds.width / 2, m_bounds.height / 2);
        event.SetWheelDelta(delta);
        grid.MouseWheel(&event);
    }
    void WheelAt(int delta, int x, int y) {
        MouseEvent event = At(x, y);
        event.SetWheelDelta(delta);
        grid.MouseWheel(&event);
    }
    std::vector<juxString> Values(const juxString& key) {
        std::vector<juxString> values;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, key, value);
            values.push_back(value);
        }
        return values;
    }

    InputProbe grid;
    RecordedChanges changes;

  private:
    juxRect m_bounds;
};

inline KeyEvent Key(int shift = 0, int ctrl = 0) {
    KeyEvent event;
    event.SetShiftDown(shift);
    event.SetCtrlDown(ctrl);
    return event;
}

// Local rows numbered "r0", "r1" ... in a text column "name", after the columns the test added.
inline void FillRows(juxTable& grid, int rows) {
    if (grid.GetColumns().empty()) {
        AddTestColumn(grid, u"name", u"Name", juxTable::KindText, {.editable = 1});
    }
    for (int i = 0; i < rows; ++i) {
        ASSERT_TRUE(grid.AppendRow(0));
        ASSERT_TRUE(grid.SetValue(grid.GetColumns()[0].key, u"r" + juxString::FromInt(i)));
    }
}
