// The editable grid's paint: the subclass's cells, then, with the focus, the editor of the current cell
// over them (the engine's text on the input background, the check square, or the open choice list
// placed below or above the cell), and the outline.
#include "ui/controls/juxScrollableEditableComponent.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>

namespace {

const juxColor kOutlineColor(92, 92, 92);
const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);

} // namespace

void juxScrollableEditableComponent::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->FillDefaultBackground(rect);
    PaintCells(surface, juxRect(rect));
    if (IsFocused() == 0) {
        surface->DrawRectColor(rect, kOutlineColor);
        return;
    }
    const int visible = GetNumVisibleRows();
    if (visible <= 0) {
        return;
    }
    FitLastVisibleRow(visible);
    // Without rows there is no row to fall back on: an empty grid keeps its current row (-1 after
    // ClampScroll) instead of naming a row that does not exist.
    if (GetNumRows() > 0 && (m_currentRow < m_firstVisibleRow || m_currentRow > m_lastVisibleRow)) {
        m_currentRow = m_firstVisibleRow;
    }
    juxRect cell;
    if (GetCellRect(m_currentRow, m_currentColumn, cell) == 0) {
        return;
    }
    EditorItem& editor = m_editor;
    // The editor belongs to the cell it was opened on; drawn nowhere else.
    const bool onCell = editor.editRow == m_currentRow && editor.editColumn == m_currentColumn;
    if (editor.editing != 0 && onCell) {
        if (IsTextEditType(editor.editType)) {
            // Over the subclass's drawing of the stored value (a right-aligned amount), which would show
            // beside the edited text. The pixel columns at the cell's edges keep the grid's lines: the fill
            // starts one in and, as every fill, leaves its last column.
            surface->FillInputBackground(juxRect(cell.x + 1, cell.y, cell.width - 1, cell.height),
                                         IsEnabled());
            surface->SetTextColor(juxInputTextColor(IsEnabled()));
            editor.engine.Paint(surface, cell, editor.workingText, 1, this);
        } else if (editor.editType == kCheckCell) {
            PaintCheckEditor(surface, cell);
        } else if (editor.editType == kChoiceCell && editor.listOpen != 0) {
            PaintChoiceList(surface, cell);
        }
    }
    surface->DrawRectColor(rect, kOutlineColor);
}

void juxScrollableEditableComponent::PaintCheckEditor(juxDrawable* surface, const juxRect& cell) {
    juxString onValue;
    juxString offValue;
    juxString text;
    GetCheckValues(m_currentRow, m_currentColumn, onValue, offValue);
    GetCellText(m_currentRow, m_currentColumn, text);
    int side = cell.height - 3;
    if (cell.width < cell.height - 3) {
        side = cell.width - 3;
    }
    if (side <= 0) {
        return;
    }
    const juxRect square(cell.x + (cell.width - side) / 2 + 1, cell.y + (cell.height - side) / 2 + 1, side,
                         side);
    surface->DrawCheckMark(square, 0, text.EqualsNoCase(onValue) ? 1 : 0, 0, 4, 1);
}

void juxScrollableEditableComponent::PaintChoiceList(juxDrawable* surface, const juxRect& cell) {
    EditorItem& editor = m_editor;
    juxString cellText;
    GetCellText(m_currentRow, m_currentColumn, cellText);
    juxString shown = cellText;
    for (const juxProperty& choice : editor.choices) {
        if (choice.name.EqualsNoCase(cellText)) {
            shown = choice.value;
            break;
        }
    }
    surface->FillRectColor(cell, kWhite);
    juxRect button;
    surface->DrawDropDownField(cell, shown, button, IsEnabled(), 1);

    const int count = static_cast<int>(editor.choices.size());
    const int shownRows = std::min(kChoiceListRows, count);
    editor.choiceRows.clear();
    editor.listBounds = juxRect();
    if (count == 0) {
        return;
    }
    juxRect list(cell.x, cell.GetBottom() + 2, cell.width, shownRows * cell.height);
    const int right = m_x + m_width - 1;
    if (list.width < kChoiceListMinimumWidth) {
        list.width = kChoiceListMinimumWidth;
        if (cell.x + kChoiceListMinimumWidth >= right) {
            // Too wide to hang to the right: aligned with the cell's right edge, held inside the component.
            list.x = cell.GetRight() - kChoiceListMinimumWidth;
            if (list.x < m_x) {
                list.x = m_x;
                list.width = cell.GetRight() - 1 - m_x;
            }
        }
    }
    const int bottom = m_y + m_height - 1;
    const int aboveY = cell.y - list.height - 1;
    if (list.GetBottom() > bottom && aboveY >= m_y) {
        list.y = aboveY;
    }
    editor.listBounds = list;

    surface->FillSchemeBackground(list);
    surface->SetTextColor(juxSchemeTextColor());
    if (editor.firstChoice + shownRows - 1 > count - 1) {
        editor.firstChoice = count - shownRows;
    }
    editor.firstChoice = std::max(0, editor.firstChoice);
    editor.lastChoice = editor.firstChoice + shownRows - 1;
    if (editor.selectedChoice < editor.firstChoice || editor.selectedChoice > editor.lastChoice) {
        editor.selectedChoice = editor.firstChoice;
    }

    int y = list.y;
    for (int i = editor.firstChoice; i <= editor.lastChoice; ++i) {
        const juxProperty& choice = editor.choices[static_cast<size_t>(i)];
        const juxRect rowRect(list.x, y, list.width, cell.height);
        editor.choiceRows.push_back(
            DropDownRow{rowRect, choice.name, choice.value, i, m_currentColumn, m_currentRow});
        const juxString text = juxString(u" ") + choice.value;
        if (i == editor.selectedChoice) {
            surface->FillRectColor(rowRect, juxSchemeSelectionColor());
            surface->SetTextColor(juxSchemeSelectionTextColor());
            surface->DrawText(text, rowRect, 0, 1, 1);
            surface->SetTextColor(juxSchemeTextColor());
        } else {
            surface->DrawText(text, rowRect, 0, 1, 1);
        }
        // Rows share one pixel line.
        y = rowRect.GetBottom();
    }
    surface->SetTextColor(juxDefaultTextColor());
    surface->DrawRectColor(cell, kBlack);
    surface->DrawRectColor(list, kBlack);
}
