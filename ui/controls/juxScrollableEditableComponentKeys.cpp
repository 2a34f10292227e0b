// The editable grid's keys: row navigation with its page anchoring, Tab through the cells, the open
// choice list's own navigation, and the keys passed to the text editor of the current cell.
#include "ui/controls/juxScrollableEditableComponent.h"

#include "ui/window/KeyEvent.h"

#include <algorithm>

namespace {

// Each navigation key is offered to the open choice list first and moves the grid only when the
// list does not take it. Most row moves set m_currentRow, shift the page to keep that row in view
// and end in FinishMove, which commits the old cell and opens the new one; Tab does these steps
// itself because it also changes the column. Home and End choose between list, text and grid, with
// Ctrl going straight to the grid. Typing and the caret keys change only workingText, which
// reaches the subclass at the next BeginEdit.
int ChoiceCount(const juxScrollableEditableComponent::EditorItem& editor) {
    return static_cast<int>(editor.choices.size());
}

// Both ends are inclusive: a window from 2 to 4 holds 3 choices. Straight after BeginEdit's reset
// it is 0, from 0 to -1.
int ChoicePage(const juxScrollableEditableComponent::EditorItem& editor) {
    return editor.lastChoice - editor.firstChoice + 1;
}

} // namespace

// The open choice list.

bool juxScrollableEditableComponent::ListKeyUp() {
    // False hands the key back to the grid. Once the list is open the answer is true even at its
    // first choice, so Up never leaves the cell by accident.
    if (!IsListOpen()) {
        return false;
    }
    EditorItem& editor = m_editor;
    if (editor.selectedChoice > editor.firstChoice) {
        --editor.selectedChoice;
    } else if (editor.firstChoice > 0) {
        // At the top of the window the list scrolls by one and the highlight stays on the top
        // line: first 3 becomes 2, and choice 2 is highlighted.
        --editor.firstChoice;
        editor.selectedChoice = editor.firstChoice;
    }
    Repaint();
    return true;
}

bool juxScrollableEditableComponent::ListKeyDown() {
    if (!IsListOpen()) {
        return false;
    }
    EditorItem& editor = m_editor;
    if (GetNumRows() > 0) {
        if (editor.selectedChoice < editor.lastChoice) {
            ++editor.selectedChoice;
        } else if (editor.lastChoice < ChoiceCount(editor) - 1) {
            // Window and highlight advance together at the bottom edge: with 0 to 2 shown and 2
            // highlighted, the first choice becomes 1 and the highlight 3.
            ++editor.firstChoice;
            ++editor.selectedChoice;
        }
    }
    Repaint();
    return true;
}

bool juxScrollableEditableComponent::ListKeyPageUp() {
    if (!IsListOpen()) {
        return false;
    }
    EditorItem& editor = m_editor;
    // Works in two stages: the first press goes to the top of the window, the next one turns the
    // page. With 5 to 7 shown, that second press starts the window at 2.
    if (editor.selectedChoice > editor.firstChoice) {
        editor.selectedChoice = editor.firstChoice;
    } else if (editor.firstChoice > 0) {
        editor.firstChoice = std::max(0, editor.firstChoice - ChoicePage(editor));
        editor.selectedChoice = editor.firstChoice;
    }
    Repaint();
    return true;
}

bool juxScrollableEditableComponent::ListKeyPageDown() {
    if (!IsListOpen()) {
        return false;
    }
    EditorItem& editor = m_editor;
    const int count = ChoiceCount(editor);
    if (GetNumRows() > 0) {
        if (editor.selectedChoice < editor.lastChoice) {
            editor.selectedChoice = editor.lastChoice;
        } else if (editor.lastChoice < count - 1) {
            // The page size is taken before lastChoice moves, as it is computed from it. With 5
            // choices and 0 to 2 shown, the last becomes 4 and the first 2, so the final page
            // stays full.
            const int page = ChoicePage(editor);
            editor.lastChoice = std::min(count - 1, editor.lastChoice + page);
            editor.firstChoice = std::max(0, editor.lastChoice - page + 1);
            editor.selectedChoice = editor.lastChoice;
        }
    }
    Repaint();
    return true;
}

// Rows.

void juxScrollableEditableComponent::KeyUp(KeyEvent*) {
    // The order of the test matters: ListKeyUp acts on the list as it answers, so it must not run
    // while the component cannot take keys.
    if (!CanTakeKeys() || ListKeyUp()) {
        return;
    }
    const int old = m_currentRow;
    if (m_currentRow > m_firstVisibleRow) {
        --m_currentRow;
    } else {
        const int visible = GetNumVisibleRows();
        // Returns before anything is changed, so at row 0 or with an unknown page size no commit
        // and no report take place.
        if (m_currentRow <= 0 || visible <= 0) {
            return;
        }
        --m_currentRow;
        // Moving past the top edge scrolls by one row, with the new current row as the first one
        // shown.
        m_firstVisibleRow = m_currentRow;
        FitLastVisibleRow(visible);
    }
    FinishMove(old);
}

void juxScrollableEditableComponent::KeyDown(KeyEvent*) {
    if (!CanTakeKeys() || ListKeyDown()) {
        return;
    }
    const int count = GetNumRows();
    // Never onto a row that does not exist.
    if (count <= 0 || m_currentRow >= count - 1) {
        return;
    }
    const int old = m_currentRow;
    const int visible = GetNumVisibleRows();
    // A current row below the page, as scrolling can leave it, just steps down without moving the
    // page.
    if (m_currentRow <= m_lastVisibleRow) {
        ++m_currentRow;
        // Anchored so the new row is the last one shown, even when the row below was visible already.
        if (visible > 0) {
            m_lastVisibleRow = m_currentRow;
            // With 5 visible, a page from 10 and row 11 current, Down gives row 12 and a page from
            // 8 to 12. Near the start the first row is held at 0.
            m_firstVisibleRow = std::max(0, m_currentRow - visible + 1);
        }
    } else {
        ++m_currentRow;
    }
    FinishMove(old);
}

void juxScrollableEditableComponent::KeyPageUp(KeyEvent*) {
    if (!CanTakeKeys() || ListKeyPageUp()) {
        return;
    }
    const int old = m_currentRow;
    // The first press only goes to the top of the page. From there, with 4 visible and row 10
    // current, the next gives row 6 and a page from 6 to 9.
    if (m_currentRow > m_firstVisibleRow) {
        m_currentRow = m_firstVisibleRow;
    } else {
        const int visible = GetNumVisibleRows();
        if (m_currentRow <= 0 || visible <= 0) {
            return;
        }
        m_currentRow = std::max(0, m_currentRow - visible);
        m_firstVisibleRow = m_currentRow;
        FitLastVisibleRow(visible);
    }
    FinishMove(old);
}

void juxScrollableEditableComponent::KeyPageDown(KeyEvent*) {
    if (!CanTakeKeys() || ListKeyPageDown()) {
        return;
    }
    const int count = GetNumRows();
    if (count <= 0) {
        return;
    }
    const int old = m_currentRow;
    const int visible = GetNumVisibleRows();
    if (m_currentRow <= m_lastVisibleRow) {
        if (m_currentRow >= count - 1 || visible <= 0) {
            return;
        }
        // With 10 rows, 4 visible and row 3 current, this gives row 7 on a page from 4 to 7; the
        // next press stops at row 9 on 6 to 9.
        m_currentRow = std::min(m_currentRow + visible, count - 1);
        m_lastVisibleRow = m_currentRow;
        m_firstVisibleRow = std::max(0, m_currentRow - visible + 1);
    } else {
        // Reached when the current row lies below the page; it is brought back to the last visible
        // row. A value of -1 means there is no such row.
        if (m_lastVisibleRow < 0) {
            return;
        }
        m_currentRow = m_lastVisibleRow;
    }
    FinishMove(old);
}

void juxScrollableEditableComponent::KeyHome(KeyEvent* event) {
    if (!CanTakeKeys()) {
        return;
    }
    // A missing event counts as Ctrl not held, so Home then acts on the list or the text before
    // the grid.
    const bool ctrl = event != nullptr && event->IsCtrlDown() != 0;
    EditorItem& editor = m_editor;
    if (!ctrl && IsListOpen()) {
        if (editor.selectedChoice > 0) {
            editor.firstChoice = 0;
            editor.selectedChoice = 0;
            Repaint();
        }
        // The key ends here even when the first choice was highlighted already, so Home in an open
        // list does not jump to row 0.
        return;
    }
    if (!ctrl && IsEditingText()) {
        // The engine moves its caret within workingText; its answer decides whether a repaint is
        // worth doing.
        if (editor.engine.KeyHome(editor.workingText, this) != 0) {
            Repaint();
        }
        return;
    }
    const int visible = GetNumVisibleRows();
    if (m_currentRow <= 0 || visible <= 0) {
        return;
    }
    const int old = m_currentRow;
    m_currentRow = 0;
    m_firstVisibleRow = 0;
    m_lastVisibleRow = std::min(visible - 1, GetNumRows() - 1);
    FinishMove(old);
}

void juxScrollableEditableComponent::KeyEnd(KeyEvent* event) {
    if (!CanTakeKeys()) {
        return;
    }
    const bool ctrl = event != nullptr && event->IsCtrlDown() != 0;
    EditorItem& editor = m_editor;
    const int count = GetNumRows();
    if (!ctrl && IsListOpen()) {
        const int choices = ChoiceCount(editor);
        if (count > 0 && editor.selectedChoice < choices - 1) {
            // Read before lastChoice is overwritten. With 8 choices and 0 to 2 shown, the page is
            // 3 and the window becomes 5 to 7.
            const int page = ChoicePage(editor);
            editor.lastChoice = choices - 1;
            editor.firstChoice = std::max(0, choices - page);
            editor.selectedChoice = choices - 1;
            Repaint();
        }
        return;
    }
    if (!ctrl && IsEditingText()) {
        if (editor.engine.KeyEnd(editor.workingText, this) != 0) {
            Repaint();
        }
        return;
    }
    const int visible = GetNumVisibleRows();
    if (count <= 0 || m_currentRow >= count - 1 || visible <= 0) {
        return;
    }
    const int old = m_currentRow;
    m_currentRow = count - 1;
    m_lastVisibleRow = m_currentRow;
    // Fills the last page: 20 rows with 6 visible start at 14, while fewer rows than fit start at
    // 0.
    m_firstVisibleRow = std::max(0, count - visible);
    FinishMove(old);
}

// Cells.

int juxScrollableEditableComponent::KeyTab(KeyEvent* event) {
    const int count = GetNumRows();
    if (!CanTakeKeys() || count <= 0) {
        return 0;
    }
    const int visible = GetNumVisibleRows();
    const int columns = GetNumColumns();
    const int old = m_currentRow;
    if (event != nullptr && event->IsShiftDown() != 0) {
        // Column 0 and the unpicked column -1 both fall through to the row above, or out of the
        // grid from row 0.
        if (m_currentColumn > 0) {
            --m_currentColumn;
        } else if (m_currentRow <= 0) {
            // The focus is about to leave, so typed text is committed even though the current cell
            // does not change.
            BeginEdit();
            Repaint();
            return 0;
        } else {
            if (visible < 1) {
                return 0;
            }
            --m_currentRow;
            // Going back a row puts the new row at the top of the page; going forward, below, puts
            // it at the bottom.
            m_firstVisibleRow = m_currentRow;
            FitLastVisibleRow(visible);
            CurrentRowChanged(old, m_currentRow);
            m_currentColumn = columns - 1;
        }
    } else if (m_currentColumn < columns - 1) {
        ++m_currentColumn;
    } else if (m_currentRow >= count - 1) {
        BeginEdit();
        Repaint();
        return 0;
    } else {
        if (visible < 1) {
            return 0;
        }
        ++m_currentRow;
        m_lastVisibleRow = m_currentRow;
        // With 4 visible, moving from row 6 to row 7 gives a page from 4 to 7.
        m_firstVisibleRow = std::max(0, m_currentRow - visible + 1);
        CurrentRowChanged(old, m_currentRow);
        m_currentColumn = 0;
    }
    // Runs only after both row and column are final, because it opens whichever cell they name at
    // this moment.
    BeginEdit();
    Repaint();
    return 1;
}

void juxScrollableEditableComponent::KeyEnter(KeyEvent*) {
    if (!CanTakeKeys()) {
        return;
    }
    EditorItem& editor = m_editor;
    if (IsListOpen()) {
        const int selected = editor.selectedChoice;
        // An empty list keeps selectedChoice at 0, which fails this test: the list closes and
        // nothing is written.
        if (selected >= 0 && selected < ChoiceCount(editor)) {
            // A copy, because the subclass may call BeginEdit during the write, and that clears
            // the choices this name came from.
            const juxString name = editor.choices[static_cast<size_t>(selected)].name;
            WriteCell(m_currentRow, m_currentColumn, name);
        }
        // The list is closed directly; BeginEdit would open it again on the same choice cell.
        editor.listOpen = 0;
        Repaint();
        return;
    }
    if (IsEditingText()) {
        // As losing the focus does: the text is written, so the owner's totals follow at once, and the
        // editor opens on the same cell again.
        BeginEdit();
        Repaint();
    }
}

void juxScrollableEditableComponent::KeyF4(KeyEvent*) {
    if (!CanTakeKeys() || m_editor.editing == 0 || m_editor.editType != kChoiceCell) {
        return;
    }
    int type = kTextCell;
    juxString mask;
    // The subclass is asked again, since its answer for this cell may have changed after the
    // editor was opened.
    if (IsCellEditable(m_currentRow, m_currentColumn, type, mask) == 0 || type != kChoiceCell) {
        return;
    }
    // The choices loaded by BeginEdit are kept while the list is closed, so reopening it needs no
    // new load.
    m_editor.listOpen = m_editor.listOpen != 0 ? 0 : 1;
    Repaint();
}

void juxScrollableEditableComponent::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !CanTakeKeys()) {
        return;
    }
    // Space toggles only an editable check cell; in a text cell it goes on to the engine below as
    // an ordinary character.
    if (event->GetKeyCode() == u' ') {
        int type = kTextCell;
        juxString mask;
        if (IsCellEditable(m_currentRow, m_currentColumn, type, mask) != 0 && type == kCheckCell) {
            ToggleCurrentCheck();
            Repaint();
            return;
        }
    }
    if (IsEditingText()) {
        m_editor.engine.KeyTyped(m_editor.workingText, event->GetKeyCode(), this);
        Repaint();
    }
}

// The text editor's own keys.

void juxScrollableEditableComponent::PassToEditor(int (juxTextFieldHelper::*key)(juxString&, juxComponent*)) {
    // The shared guard for the five keys below. With a choice or check cell current they do
    // nothing, and the engine's answer is ignored, so a repaint follows each key passed on.
    if (CanTakeKeys() && IsEditingText()) {
        (m_editor.engine.*key)(m_editor.workingText, this);
        Repaint();
    }
}

void juxScrollableEditableComponent::KeyLeft(KeyEvent*) {
    PassToEditor(&juxTextFieldHelper::KeyLeft);
}
void juxScrollableEditableComponent::KeyRight(KeyEvent*) {
    PassToEditor(&juxTextFieldHelper::KeyRight);
}
void juxScrollableEditableComponent::KeyInsert(KeyEvent*) {
    PassToEditor(&juxTextFieldHelper::KeyInsert);
}
void juxScrollableEditableComponent::KeyDelete(KeyEvent*) {
    PassToEditor(&juxTextFieldHelper::KeyDelete);
}
void juxScrollableEditableComponent::KeyBackspace(KeyEvent*) {
    PassToEditor(&juxTextFieldHelper::KeyBackspace);
}
