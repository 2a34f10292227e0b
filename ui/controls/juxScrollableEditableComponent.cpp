// The editable grid's editor lifecycle (BeginEdit and the write-back), its page operations for owners
// and the scroll bar, and its mouse and focus handling. Keys are in ...Keys.cpp, painting in ...Paint.cpp.
#include "ui/controls/juxScrollableEditableComponent.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxWindow.h"

#include <algorithm>
#include <limits>

// BeginEdit is the hinge between the current cell and m_editor. It first commits workingText to
// the cell recorded in editRow and editColumn, then loads the editor from the cell named by
// m_currentRow and m_currentColumn. A caller that moves the editor therefore sets the new current
// cell first and calls BeginEdit afterwards. Typed text waits in workingText for that commit,
// while list choices, check toggles and context menu results go straight through WriteCell.
// Painting and the key handlers work on the same m_editor.
juxScrollableEditableComponent::juxScrollableEditableComponent() {
    m_className = juxString(u"juxScrollableEditableComponent");
}

juxScrollableEditableComponent::~juxScrollableEditableComponent() = default;

// Editing.

int juxScrollableEditableComponent::IsCellEditable(int row, int column, int& type, juxString& mask) {
    // The subclass answers into locals, so the caller's type and mask keep their values whenever
    // the result is 0.
    int editable = 0;
    int cellType = kTextCell;
    juxString cellMask;
    if (GetCellEditInfo(row, column, editable, cellType, cellMask) == 0 || editable == 0) {
        return 0;
    }
    type = cellType;
    mask = cellMask;
    return 1;
}

// Serves both as commit and as open, so calling it with the current cell unchanged stores the
// typed text and starts again on the same cell.
int juxScrollableEditableComponent::BeginEdit() {
    EditorItem& editor = m_editor;
    // Compared with case: a correction of letter case alone is the user's change too.
    if (editor.editing != 0 && IsTextEditType(editor.editType) && editor.editRow >= 0 &&
        editor.editColumn >= 0 && editor.workingText != editor.initialText) {
        // Must run before the reset below, which wipes the row, column and text that say what to
        // store and where.
        WriteCell(editor.editRow, editor.editColumn, editor.workingText);
    }
    editor.editing = 0;
    editor.editType = kTextCell;
    editor.listOpen = 0;
    editor.listBounds = juxRect();
    editor.choices.clear();
    editor.choiceRows.clear();
    editor.firstChoice = 0;
    // With firstChoice at 0 this makes an empty window: -1 - 0 + 1 gives a page of 0 choices.
    editor.lastChoice = -1;
    editor.selectedChoice = 0;
    editor.editRow = -1;
    editor.editColumn = -1;
    editor.initialText = juxString();

    int type = kTextCell;
    juxString mask;
    // Before a column is picked this asks about column -1; the subclass answers 0 and the editor
    // stays closed.
    if (IsCellEditable(m_currentRow, m_currentColumn, type, mask) == 0) {
        if (juxWindow* window = GetWindow()) {
            window->HideCaret();
        }
        return 0;
    }
    juxString text;
    GetCellText(m_currentRow, m_currentColumn, text);
    editor.editType = type;
    editor.editing = 1;
    editor.editRow = m_currentRow;
    editor.editColumn = m_currentColumn;
    switch (type) {
    case kChoiceCell:
        // The list was cleared above, so choices of the previous cell cannot mix with these.
        GetCellChoices(m_currentRow, m_currentColumn, editor.choices);
        editor.listOpen = 1;
        break;
    case kMaskCell:
        // The mask has to be set before the text is formatted, since FormatForMask works with the
        // engine's current mask.
        editor.engine.SetMask(mask);
        // Shaped as the paint will shape it, so an untouched cell never reads as changed.
        editor.engine.FormatForMask(text);
        break;
    case kNumberCell:
        editor.engine.SetNumeric(2);
        break;
    case kTextCell:
    case kOtherTextCell:
        editor.engine.SetPlainText();
        break;
    // A check cell ends here: editing is 1, but IsEditingText stays false, so no typed text is
    // collected or committed for it.
    default:
        break;
    }
    // Both copies start equal, so any later difference between them is an edit, and that
    // difference is what triggers the write.
    editor.initialText = text;
    editor.workingText = text;
    if (IsTextEditType(type)) {
        // Typing replaces the loaded value; a further click places the caret.
        editor.engine.SelectAllOnFocus(this);
    }
    return 1;
}

// The shared way out for every value the user gives a cell. Without a window the value is still
// stored; only the changed mark is left out.
void juxScrollableEditableComponent::WriteCell(int row, int column, const juxString& text) {
    SetCellText(row, column, text);
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
}

void juxScrollableEditableComponent::ToggleCurrentCheck() {
    juxString text;
    juxString onValue;
    juxString offValue;
    GetCellText(m_currentRow, m_currentColumn, text);
    GetCheckValues(m_currentRow, m_currentColumn, onValue, offValue);
    // Any value other than the on value counts as off. With Y and N as the pair, "y" becomes N,
    // while N or a stray X becomes Y.
    WriteCell(m_currentRow, m_currentColumn, text.EqualsNoCase(onValue) ? offValue : onValue);
}

void juxScrollableEditableComponent::FinishMove(int oldRow) {
    // Comes before CurrentRowChanged, so the text typed in the old row is already handed to the
    // subclass when it hears of the move.
    BeginEdit();
    Repaint();
    if (m_currentRow != oldRow) {
        CurrentRowChanged(oldRow, m_currentRow);
    }
}

// The page.

void juxScrollableEditableComponent::FitLastVisibleRow(int visible) {
    // The last index is inclusive: first row 5 with 10 visible would end at 14, but with 12 rows
    // it stops at 11. With no rows it is -1.
    m_lastVisibleRow = std::min(m_firstVisibleRow + visible - 1, GetNumRows() - 1);
}

void juxScrollableEditableComponent::SetFirstVisibleRow(int64_t row) {
    // Bounds the 64-bit scroll position so the cast cannot overflow: -5 becomes 0 and 3000000000
    // becomes 2147483647.
    const int64_t clamped = std::clamp<int64_t>(row, 0, std::numeric_limits<int>::max());
    m_firstVisibleRow = static_cast<int>(clamped);
    m_currentRow = m_firstVisibleRow;
    // The editor moves with the current row, so what is typed next lands in the cell it is drawn over.
    BeginEdit();
    Repaint();
}

void juxScrollableEditableComponent::GoToLastRow(int flag) {
    const int last = GetNumRows() - 1;
    if (flag == 0 || m_currentRow == last) {
        return;
    }
    const int old = m_currentRow;
    m_currentRow = last;
    const int visible = GetNumVisibleRows();
    if (visible > 0) {
        m_lastVisibleRow = last;
        // With 20 rows and 8 visible the page becomes 12 to 19. With 5 rows the difference is -3,
        // so the page starts at 0.
        m_firstVisibleRow = std::max(0, GetNumRows() - visible);
        Repaint();
        CurrentRowChanged(old, m_currentRow);
    }
}

void juxScrollableEditableComponent::ClampScroll() {
    const int visible = GetNumVisibleRows();
    if (visible <= 0) {
        return;
    }
    const int count = GetNumRows();
    m_lastVisibleRow = m_firstVisibleRow + visible - 1;
    // Example: 10 rows are left, 8 are visible and the first was 6. The page would end at 13, so
    // it is pulled back to 2 to 9, and a current row of 15 becomes 9.
    if (m_lastVisibleRow >= count) {
        m_lastVisibleRow = count - 1;
        m_firstVisibleRow = std::max(0, count - visible);
    }
    const int old = m_currentRow;
    if (m_currentRow > m_lastVisibleRow) {
        m_currentRow = m_lastVisibleRow;
    }
    Repaint();
    // Reported even for an unchanged index, because after rows were added or removed the same
    // index may stand for different data.
    CurrentRowChanged(old, m_currentRow);
}

void juxScrollableEditableComponent::ResetScroll() {
    const int visible = GetNumVisibleRows();
    if (visible <= 0) {
        return;
    }
    const int old = m_currentRow;
    m_currentRow = 0;
    m_firstVisibleRow = 0;
    m_lastVisibleRow = std::min(visible - 1, GetNumRows() - 1);
    Repaint();
    if (m_currentRow != old) {
        CurrentRowChanged(old, m_currentRow);
    }
}

// Mouse.

void juxScrollableEditableComponent::MousePressed(MouseEvent* event) {
    if (event == nullptr || !CanTakeKeys()) {
        return;
    }
    RequestFocus();
    const int x = event->GetX();
    const int y = event->GetY();
    EditorItem& editor = m_editor;
    // The open list lies over the cells, so it is tested first; a press inside it never selects
    // the cell underneath, even when it hits no choice.
    if (IsListOpen() && editor.listBounds.Contains(x, y)) {
        for (const DropDownRow& choice : editor.choiceRows) {
            if (choice.rect.Contains(x, y)) {
                // Copied: the write may lead the subclass to repaint, which rebuilds the rows.
                const DropDownRow taken = choice;
                WriteCell(m_currentRow, m_currentColumn, taken.name);
                editor.listOpen = 0;
                editor.selectedChoice = taken.index;
                Repaint();
                // Leaving the loop here matters as well: choiceRows may have been rebuilt by now,
                // and going on would use a stale iterator.
                break;
            }
        }
        return;
    }
    const int row = RowAtPoint(x, y);
    const int column = ColumnAtPoint(x, y);
    // Also turns away the -1 that RowAtPoint gives for no row, since the first visible row is not
    // negative.
    if (row < m_firstVisibleRow || row > m_lastVisibleRow) {
        return;
    }
    const int oldRow = m_currentRow;
    const int oldColumn = m_currentColumn;
    m_currentRow = row;
    if (column >= 0) {
        m_currentColumn = column;
    }
    if (m_currentRow != oldRow) {
        CurrentRowChanged(oldRow, m_currentRow);
    }
    int type = kTextCell;
    juxString mask;
    if (IsCellEditable(m_currentRow, m_currentColumn, type, mask) != 0) {
        // A check cell toggles on the very press that makes it current; the other types need the
        // editor to be open on the cell already.
        if (type == kCheckCell) {
            ToggleCurrentCheck();
        } else if (editor.editing != 0 && editor.editRow == m_currentRow &&
                   editor.editColumn == m_currentColumn) {
            if (type == kChoiceCell) {
                editor.listOpen = editor.listOpen != 0 ? 0 : 1;
            } else {
                editor.engine.MousePress(juxPoint(x, y), 0, this);
            }
        }
    }
    // Only for a real move. On the same cell BeginEdit would reopen a list this press just closed
    // and select all the text again after the caret was placed.
    if (m_currentRow != oldRow || m_currentColumn != oldColumn) {
        BeginEdit();
    }
    Repaint();
}

void juxScrollableEditableComponent::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
    // The row is read after the press has run, so it is the newly pressed one when the press
    // landed on a visible row.
    RowDoubleClicked(event, m_currentRow);
}

void juxScrollableEditableComponent::RightMousePressed(MouseEvent* event) {
    if (event == nullptr || !IsEditingText()) {
        return;
    }
    // Kept in locals so the menu's result goes to the cell it was opened for, even if the current
    // cell moves meanwhile.
    const int row = m_currentRow;
    const int column = m_currentColumn;
    juxString text;
    GetCellText(row, column, text);
    if (m_editor.engine.ShowContextMenu(juxPoint(event->GetScreenX(), event->GetScreenY()), text) != 0) {
        WriteCell(row, column, text);
        // The editor shows what is now stored, and a later commit cannot put the older text back.
        if (m_editor.editing != 0 && m_editor.editRow == row && m_editor.editColumn == column) {
            m_editor.workingText = text;
            m_editor.initialText = text;
        }
    }
    Repaint();
}

// Focus.

void juxScrollableEditableComponent::FocusGained(FocusEvent*) {
    if (IsEditingText()) {
        m_editor.engine.SelectAllOnFocus(this);
    }
    Repaint();
}

void juxScrollableEditableComponent::FocusLost(FocusEvent*) {
    if (juxWindow* window = GetWindow()) {
        window->HideCaret();
    }
    // Only text can be waiting to be written. Calling BeginEdit for a choice cell would open its
    // list again as the focus leaves.
    if (IsEditingText()) {
        BeginEdit();
    }
    Repaint();
}
