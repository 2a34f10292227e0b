// The collapsable grid's view: the column layout shared by the screen and paper, the paint of the
// title bar and the lines, opening and closing a group with the mouse, and scrolling by keys, wheel and
// scroll bar.
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <cstdint>

namespace {

// Wheel delta that adds up to one scroll step of one line.
constexpr int kWheelNotch = 120;
constexpr int kMinimumTitleHeight = 25;
const juxColor kOutlineGrey(128, 128, 128);
const juxColor kTotalsFill(213, 213, 187);
const juxColor kBlack(0, 0, 0);

// Takes x and width from the column and y and height from the line, so the column must already
// have been laid out by GroupOfLine in the same pass.
juxRect CellOf(const juxCollapsableGrid::GridColumn& column, const juxRect& line) {
    return juxRect(column.bounds.x, line.y, column.bounds.width, line.height);
}

} // namespace

void juxCollapsableGrid::LayOutColumns(GridGroup& group, int x, int width) {
    // Only positive weights share the width: a column of 0 or less gets no space, and a group with no
    // positive weight lays every column out empty instead of dividing by zero.
    int64_t weights = 0;
    // Summed in 64 bits, so large weights cannot overflow the sum.
    for (const GridColumn& column : group.columns) {
        weights += std::max(column.width, 0);
    }
    const int unit = weights > 0 ? static_cast<int>(width / weights) : 0;
    int given = 0;
    for (size_t i = 0; i < group.columns.size(); ++i) {
        GridColumn& column = group.columns[i];
        int columnWidth = 0;
        if (column.width > 0) {
            // The unit is rounded down, and a last column with a positive weight takes the pixels
            // left over. Weights 2, 1 and 1 over a width of 403 give a unit of 100 and widths of
            // 200, 100 and 103.
            columnWidth = i + 1 == group.columns.size() ? width - given : column.width * unit;
        }
        column.bounds.x = x + given;
        column.bounds.width = columnWidth;
        given += columnWidth;
    }
}

juxCollapsableGrid::GridGroup* juxCollapsableGrid::GroupOfLine(const GridRow& row, const GridRow* previous,
                                                               int x, int width) {
    const int index = FindGroup(row.group);
    if (index < 0) {
        return nullptr;
    }
    GridGroup& group = m_groups[static_cast<size_t>(index)];
    // Columns are laid out once per group in a pass, at the first of its lines that the pass
    // meets. With no previous line the layout is always done, so a group whose header is scrolled
    // off the top still gets its columns, and bounds left by printing are replaced.
    if (previous == nullptr || !previous->group.EqualsNoCase(row.group)) {
        LayOutColumns(group, x, width);
    }
    return &group;
}

// Besides drawing, this sets the line height, page size, last visible line and row bounds that
// scrolling and mouse clicks work from until the next paint.
void juxCollapsableGrid::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || IsPaintEnabled() == 0) {
        return;
    }
    RefreshTotals();
    surface->FillDefaultBackground(rect);
    // Set before the text is measured, because the title height and the line height follow from
    // this font.
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 1, 0, 0);
    const int textHeight = surface->GetTextHeight(juxString());

    const juxRect title(rect.x + 10, rect.y + 10, rect.width - 20, std::max(textHeight, kMinimumTitleHeight));
    surface->DrawTitleBar(title, TranslateLabel(m_title), 4);
    const int bodyTop = title.GetBottom() + 5;
    const juxRect body(title.x, bodyTop, title.width, rect.GetBottom() - 9 - bodyTop);

    const int count = LineCount();
    // Closing a group can shorten the list until the first visible line lies past its end; the
    // view then starts again at the top.
    if (m_firstVisibleLine < 0 || m_firstVisibleLine >= count) {
        m_firstVisibleLine = 0;
    }
    m_lineHeight = textHeight + 5;
    m_pageLines = (body.GetBottom() - body.y) / m_lineHeight;
    // With 12 lines to a page, a first line of 5 and 10 lines in all, this is the smaller of 16
    // and 9, so 9. An empty list gives -1, which leaves MousePressed and ScrollDown nothing to do.
    m_lastVisibleLine = std::min(m_firstVisibleLine + m_pageLines - 1, count - 1);
    surface->SetTextColor(juxDefaultTextColor());

    int y = body.y;
    const GridRow* previous = nullptr;
    for (int k = 0; k < m_pageLines && m_firstVisibleLine + k < count; ++k) {
        const int index = m_displayLines[static_cast<size_t>(m_firstVisibleLine + k)];
        GridRow& row = m_rows[static_cast<size_t>(index)];
        const GridGroup* group = GroupOfLine(row, previous, body.x, body.width);
        previous = &row;
        // MousePressed compares the click with these bounds.
        row.bounds = juxRect(body.x, y, body.width, m_lineHeight);
        if (group != nullptr) {
            PaintLine(surface, index, *group, row.bounds);
        }
        y += m_lineHeight;
    }
    surface->DrawBorder(rect);
}

// The surface keeps its text colour from one line to the next, so each kind of line that draws
// text sets its own; otherwise the line after a header would be written in the header's colour.
void juxCollapsableGrid::PaintLine(juxDrawable* surface, int rowIndex, const GridGroup& group,
                                   const juxRect& line) {
    const GridRow& row = m_rows[static_cast<size_t>(rowIndex)];
    if (row.isHeader != 0) {
        const juxColor titleText = juxSchemeTitleTextColor();
        surface->FillSchemeGradient(line);
        surface->SetTextColor(titleText);
        surface->DrawText(juxString(u"  ") + TranslateLabel(group.name), line, 0, 1, 1);
        const juxRect arrow(line.GetRight() - 40, line.y, 30, line.height);
        // The arrow shows what a click will do: up while the group is open, down while it is
        // closed.
        if (row.open != 0) {
            surface->DrawUpArrow(arrow, titleText);
        } else {
            surface->DrawDownArrow(arrow, titleText);
        }
        surface->DrawRectColor(line, kOutlineGrey);
        return;
    }
    if (row.isSpacer != 0) {
        return;
    }
    if (row.isColumnTitles != 0) {
        surface->DrawButtonFace(line);
        surface->SetTextColor(juxSchemeTextColor());
    } else if (row.isTotals != 0) {
        surface->FillRectColor(line, kTotalsFill);
        surface->SetTextColor(kBlack);
    }
    const juxColor dataText = juxDefaultTextColor();
    for (const GridColumn& column : group.columns) {
        const juxRect cell = CellOf(column, line);
        if (cell.width <= 0) {
            continue;
        }
        if (row.isColumnTitles != 0) {
            surface->DrawText(TranslateLabel(column.caption), cell, 4, 1, 1);
            surface->DrawBorder(cell);
        } else if (row.isTotals != 0) {
            if (column.totals != 0) {
                surface->DrawText(juxString::FromDouble(column.total, 2) + u" ", cell, 2, 1, 1);
                surface->DrawRectColor(cell, kBlack);
            }
        } else {
            juxString text;
            // A cell that was never written comes back empty, and its background and frame are
            // still drawn.
            GetCellValue(text, group.name, rowIndex, column.caption);
            surface->FillDefaultBackground(cell);
            surface->SetTextColor(dataText);
            if (column.numeric != 0) {
                surface->DrawText(text + u" ", cell, 2, 1, 1);
            } else {
                surface->DrawText(juxString(u" ") + text, cell, column.alignment, 1, 1);
            }
            surface->DrawRectColor(cell, dataText);
        }
    }
    if (row.isColumnTitles != 0) {
        surface->DrawBorder(line);
    } else if (row.isTotals != 0) {
        surface->DrawRectColor(line, kOutlineGrey);
    }
}

void juxCollapsableGrid::MousePressed(MouseEvent* event) {
    RequestFocus();
    if (event == nullptr || m_displayLines.empty()) {
        return;
    }
    // Only the lines on screen are tested, since rows scrolled away or hidden keep the bounds of
    // an earlier paint and could match the click. The list may also have become shorter since that
    // paint, hence the second limit.
    const int last = std::min(m_lastVisibleLine, LineCount() - 1);
    for (int line = std::max(m_firstVisibleLine, 0); line <= last; ++line) {
        GridRow& pressed = m_rows[static_cast<size_t>(m_displayLines[static_cast<size_t>(line)])];
        if (!pressed.bounds.Contains(event->GetX(), event->GetY())) {
            continue;
        }
        if (pressed.isHeader == 0) {
            return;
        }
        const int32_t open = pressed.open != 0 ? 0 : 1;
        const juxString group = pressed.group;
        // The header's flag changes along with the others, because it decides the arrow and the
        // next toggle. The rows change only their flags; RebuildDisplayList then drops or restores
        // their lines and repaints.
        for (GridRow& row : m_rows) {
            if (row.group.EqualsNoCase(group)) {
                row.open = open;
            }
        }
        RebuildDisplayList();
        return;
    }
}

// Treated as one more press, so on a header it toggles the group again.
void juxCollapsableGrid::MouseDoubleClicked(MouseEvent* event) {
    if (!m_displayLines.empty()) {
        MousePressed(event);
    }
}

bool juxCollapsableGrid::ScrollUp() {
    if (m_firstVisibleLine <= 0) {
        return false;
    }
    --m_firstVisibleLine;
    Repaint();
    return true;
}

// Stops once the last display line is in view, so that single steps leave no empty space below it.
// The last visible line is the one that Paint or ShowUpTo stored.
bool juxCollapsableGrid::ScrollDown() {
    if (m_lastVisibleLine >= LineCount() - 1) {
        return false;
    }
    ++m_firstVisibleLine;
    Repaint();
    return true;
}

void juxCollapsableGrid::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // In 64 bits: a remainder below 120 plus any delta the platform reports cannot overflow.
    const int64_t sum = static_cast<int64_t>(m_wheelRemainder) + event->GetWheelDelta();
    // Division truncates toward zero and the remainder keeps its sign, so small deltas add up in
    // both directions. Three deltas of -50 give sums of -50, -100 and -150: the third scrolls down
    // one line and leaves -30. For a given sign only one of the two loops runs.
    const int64_t steps = sum / kWheelNotch;
    m_wheelRemainder = static_cast<int>(sum % kWheelNotch);
    // A step that changes nothing leaves every later one nothing to change either.
    for (int64_t i = 0; i < steps && ScrollUp(); ++i) {
    }
    for (int64_t i = 0; i < -steps && ScrollDown(); ++i) {
    }
}

void juxCollapsableGrid::KeyUp(KeyEvent*) {
    ScrollUp();
}

void juxCollapsableGrid::KeyDown(KeyEvent*) {
    ScrollDown();
}

void juxCollapsableGrid::KeyPageUp(KeyEvent*) {
    if (m_firstVisibleLine > 0) {
        // Moves by a full page without overlap: with 10 lines to a page, a first line of 25
        // becomes 15, and a first line of 4 stops at 0.
        m_firstVisibleLine = std::max(0, m_firstVisibleLine - m_pageLines);
        Repaint();
    }
}

void juxCollapsableGrid::ShowUpTo(int lastLine) {
    m_lastVisibleLine = lastLine;
    m_firstVisibleLine = std::max(0, m_lastVisibleLine - m_pageLines + 1);
    Repaint();
}

void juxCollapsableGrid::KeyPageDown(KeyEvent*) {
    // With 12 lines to a page and 30 in all, a last line of 11 becomes 23 and the view starts at
    // 12; the next press is held at 29 and starts at 18.
    ShowUpTo(std::min(m_lastVisibleLine + m_pageLines, LineCount() - 1));
}

void juxCollapsableGrid::KeyHome(KeyEvent*) {
    if (m_firstVisibleLine > 0) {
        m_firstVisibleLine = 0;
        Repaint();
    }
}

void juxCollapsableGrid::KeyEnd(KeyEvent*) {
    ShowUpTo(LineCount() - 1);
}

int juxCollapsableGrid::KeyTab(KeyEvent*) {
    return 0;
}

// A line outside the list is ignored, not moved to the nearest end. The check is made in 64 bits
// before the value is narrowed to int. Any valid line may come to the top, even the last; the next
// Paint works out the last visible line.
void juxCollapsableGrid::SetFirstVisibleRow(int64_t line) {
    if (line >= 0 && line < LineCount()) {
        m_firstVisibleLine = static_cast<int>(line);
        Repaint();
    }
}
