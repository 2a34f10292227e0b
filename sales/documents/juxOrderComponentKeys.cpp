// The order document's keys: typing into the entry box and the cells of a line, by a rule per column
// (the SKU and the description through the cell editor, the quantity and the unit price kept numbers as
// they are typed), Backspace and Delete, the caret keys, line movement, the employee list's keys, Tab
// over the cells and Enter.
#include "sales/documents/juxOrderComponent.h"

#include "core/juxClipboard.h"
#include "core/juxDateTime.h"
#include "core/juxUtilities.h"
#include "sales/documents/juxNumberCellTyping.h"
#include "ui/window/FocusEvent.h"
#include "ui/window/KeyEvent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// What a typed character did to a text of the cell editor.
enum class Typed { Nothing, Redraw, Changed };

// A non-empty paste text replaces the whole text; else the editor takes the character.
Typed TypeThroughEditor(juxTextFieldHelper& editor, juxString& text, char16_t ch, const juxString& paste,
                        juxComponent* host) {
    const juxString before = text;
    if (!paste.IsEmpty()) {
        text = paste;
        editor.ResetCaret(text);
    } else if (!editor.KeyTyped(text, ch, host)) {
        return Typed::Nothing;
    }
    // The editor answers 1 also when only its caret or selection moved.
    return text == before ? Typed::Redraw : Typed::Changed;
}

// Tab's steps within a line: EMPLOYEE is left out.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 4> kTabForward = {{
    {u"SKU", u"DESCRIPTION"},
    {u"DESCRIPTION", u"QUANTITY"},
    {u"QUANTITY", u"UNITPRICE"},
    {u"UNITPRICE", u"ITEMTOTAL"},
}};

const char16_t* NextCell(const juxString& column, bool back) {
    for (const auto& [from, to] : kTabForward) {
        if (!back && column.EqualsNoCase(from)) {
            return to;
        }
        if (back && column.EqualsNoCase(to)) {
            return from;
        }
    }
    return nullptr;
}

} // namespace

void juxOrderComponent::Stamp(Line& line) {
    GetTodayDate(line.rowDate);
    m_modified = 1;
}

void juxOrderComponent::FollowSelection(int row) {
    if (row < m_selectedRow) {
        // Up: the view follows when the row leaves it above.
        m_firstVisibleRow = std::min(m_firstVisibleRow, row);
    } else if (row > m_lastVisibleRow) {
        // Down: the row becomes the last one in view.
        m_lastVisibleRow = row;
        m_firstVisibleRow = std::max(0, row - m_visibleRowCount + 1);
    }
}

bool juxOrderComponent::MoveSelectionTo(int row) {
    if (CheckSku(m_selectedRow, m_selectedColumn) == 0) {
        return false;
    }
    FollowSelection(row);
    // A move to another line puts the caret at the end of a text and selects a number.
    EnterCell(row, m_selectedColumn);
    Repaint();
    return true;
}

juxString* juxOrderComponent::TextCellOf(Line& line) {
    if (m_selectedColumn.EqualsNoCase(u"SKU")) {
        return &line.sku;
    }
    return m_selectedColumn.EqualsNoCase(u"DESCRIPTION") ? &line.description : nullptr;
}

juxString* juxOrderComponent::NumberCellOf(Line& line) {
    if (m_selectedColumn.EqualsNoCase(u"QUANTITY")) {
        return &line.quantity;
    }
    return m_selectedColumn.EqualsNoCase(u"UNITPRICE") ? &line.unitPrice : nullptr;
}

void juxOrderComponent::TextCellEdited(Line& line, bool changed) {
    if (changed) {
        // An edited SKU is looked up when the selection leaves it.
        if (m_selectedColumn.EqualsNoCase(u"SKU")) {
            line.skuChanged = 1;
        }
        Stamp(line);
    }
    Repaint();
}

void juxOrderComponent::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !m_editable) {
        return;
    }
    const int code = event->GetKeyCode();
    if (code <= 0 || code > 0xFFFF || !IsTextInputChar(static_cast<char16_t>(code))) {
        return;
    }
    const char16_t ch = static_cast<char16_t>(code);
    juxString paste;
    if (event->IsCtrlDown() && (ch == u'V' || ch == u'v')) {
        GetTextFromClipboard(paste);
    }
    if (m_entryActive) {
        if (TypeThroughEditor(m_cellEditor, m_entryText, ch, paste, this) != Typed::Nothing) {
            Repaint();
        }
        return;
    }
    Line* line = SelectedLine();
    if (line == nullptr) {
        return;
    }
    if (juxString* text = TextCellOf(*line)) {
        const Typed typed = TypeThroughEditor(m_cellEditor, *text, ch, paste, this);
        if (typed != Typed::Nothing) {
            TextCellEdited(*line, typed == Typed::Changed);
        }
        return;
    }
    // A paste text belongs to the two text cells: here Ctrl+V types a "V", which no number takes.
    juxString* number = NumberCellOf(*line);
    if (number == nullptr) {
        return;
    }
    const bool quantityCell = m_selectedColumn.EqualsNoCase(u"QUANTITY");
    // A selected text gives way to the number the character starts.
    juxString typed = m_cellEditor.IsAllSelected() != 0 ? juxString() : *number;
    bool taken = quantityCell ? juxTypeIntoQuantity(typed, ch) : juxTypeIntoUnitPrice(typed, ch);
    if (taken && quantityCell) {
        // The host may refuse the quantity the digit makes: the line then keeps the one it had. Its
        // answer may have changed the lines, so the line is looked up again.
        taken = AcceptsQuantity(m_selectedRow, line->itemNumber, typed);
        line = SelectedLine();
        number = line != nullptr ? NumberCellOf(*line) : nullptr;
    }
    if (taken && number != nullptr) {
        *number = typed;
        m_cellEditor.ResetCaret(*number);
        Stamp(*line);
        Repaint();
    }
}

void juxOrderComponent::EraseInCell(bool backspace) {
    if (!m_editable) {
        return;
    }
    const auto editorKey = backspace ? &juxTextFieldHelper::KeyBackspace : &juxTextFieldHelper::KeyDelete;
    if (m_entryActive) {
        if (!m_entryText.IsEmpty() && (m_cellEditor.*editorKey)(m_entryText, this)) {
            Repaint();
        }
        return;
    }
    Line* line = SelectedLine();
    if (line == nullptr) {
        return;
    }
    if (juxString* text = TextCellOf(*line)) {
        const juxString before = *text;
        if ((m_cellEditor.*editorKey)(*text, this)) {
            TextCellEdited(*line, *text != before);
        }
        return;
    }
    juxString* number = NumberCellOf(*line);
    if (number == nullptr || number->IsEmpty()) {
        return;
    }
    // Either key removes a selected text whole.
    const bool whole = !backspace || m_cellEditor.IsAllSelected() != 0;
    *number = whole ? juxString() : number->Left(number->GetLength() - 1);
    m_cellEditor.ResetCaret(*number);
    Stamp(*line);
    Repaint();
}

void juxOrderComponent::KeyBackspace(KeyEvent*) {
    EraseInCell(true);
}

void juxOrderComponent::KeyDelete(KeyEvent*) {
    EraseInCell(false);
}

juxString* juxOrderComponent::CaretTarget() {
    if (m_entryActive) {
        return &m_entryText;
    }
    Line* line = SelectedLine();
    return m_editable && line != nullptr ? TextCellOf(*line) : nullptr;
}

void juxOrderComponent::MoveCaret(int (juxTextFieldHelper::*key)(juxString&, juxComponent*)) {
    if (juxString* text = CaretTarget(); text != nullptr && (m_cellEditor.*key)(*text, this)) {
        Repaint();
    }
}

void juxOrderComponent::KeyLeft(KeyEvent*) {
    MoveCaret(&juxTextFieldHelper::KeyLeft);
}

void juxOrderComponent::KeyRight(KeyEvent*) {
    MoveCaret(&juxTextFieldHelper::KeyRight);
}

void juxOrderComponent::KeyUp(KeyEvent*) {
    if (m_employeeListOpen) {
        MoveInEmployeeList(ListKey::Up);
    } else if (m_selectedRow > 0) {
        MoveSelectionTo(m_selectedRow - 1);
    }
}

void juxOrderComponent::KeyDown(KeyEvent*) {
    if (m_employeeListOpen) {
        MoveInEmployeeList(ListKey::Down);
    } else if (m_selectedRow < GetLineCount() - 1) {
        MoveSelectionTo(m_selectedRow + 1);
    }
}

void juxOrderComponent::KeyPageUp(KeyEvent*) {
    if (m_employeeListOpen) {
        MoveInEmployeeList(ListKey::PageUp);
    } else if (m_selectedRow > 0) {
        MoveSelectionTo(std::max(0, m_selectedRow - m_visibleRowCount));
    }
}

void juxOrderComponent::KeyPageDown(KeyEvent*) {
    if (m_employeeListOpen) {
        MoveInEmployeeList(ListKey::PageDown);
    } else if (m_selectedRow < GetLineCount() - 1) {
        MoveSelectionTo(std::min(GetLineCount() - 1, m_selectedRow + m_visibleRowCount));
    }
}

void juxOrderComponent::KeyHome(KeyEvent* event) {
    if (m_employeeListOpen) {
        MoveInEmployeeList(ListKey::Home);
    } else if (event == nullptr || !event->IsCtrlDown()) {
        MoveCaret(&juxTextFieldHelper::KeyHome);
    } else if (m_selectedRow > 0) {
        MoveSelectionTo(0);
    }
}

void juxOrderComponent::KeyEnd(KeyEvent* event) {
    if (m_employeeListOpen) {
        MoveInEmployeeList(ListKey::End);
    } else if (event == nullptr || !event->IsCtrlDown()) {
        MoveCaret(&juxTextFieldHelper::KeyEnd);
    } else if (m_selectedRow < GetLineCount() - 1) {
        MoveSelectionTo(GetLineCount() - 1);
    }
}

void juxOrderComponent::MoveInEmployeeList(ListKey key) {
    const int n = static_cast<int>(m_employees.size());
    int& f = m_firstVisibleEmployee;
    int& l = m_lastVisibleEmployee;
    int& s = m_selectedEmployee;
    const int page = l - f + 1;
    const int before = s;
    switch (key) {
    case ListKey::Up:
        if (s > 0) {
            --s;
            f = std::min(f, s);
        }
        break;
    case ListKey::Down:
        if (s < n - 1) {
            ++s;
            if (s > l) {
                f = std::max(0, s - (l - f));
                l = s;
            }
        }
        break;
    case ListKey::PageUp:
        s = s > f ? f : std::max(0, s - page);
        f = std::min(f, s);
        break;
    case ListKey::PageDown:
        if (s < n - 1) {
            if (s < l) {
                s = l;
            } else {
                s = std::min(n - 1, s + page);
                if (s > l) {
                    f = std::max(0, s - page + 1);
                    l = s;
                }
            }
        }
        break;
    case ListKey::Home:
        if (s > 0) {
            s = 0;
            f = 0;
        }
        break;
    case ListKey::End:
        if (s < n - 1) {
            s = n - 1;
            if (s > l) {
                f = std::max(0, n - page);
                l = n - 1;
            }
        }
        break;
    }
    if (s != before || key == ListKey::Home || key == ListKey::PageUp) {
        Repaint();
    }
}

void juxOrderComponent::TakeEmployeeChoice() {
    Line* line = SelectedLine();
    // The list may hold no item to choose (it is empty in this system): then nothing happens.
    if (!m_editable || line == nullptr || m_selectedEmployee < 0 ||
        m_selectedEmployee >= static_cast<int>(m_employees.size())) {
        return;
    }
    const juxDropdownListItem& item = m_employees[static_cast<size_t>(m_selectedEmployee)];
    line->employeeNumber = item.value;
    line->employeeName = item.text;
    Stamp(*line);
    m_employeeListOpen = 0;
    Repaint();
}

int juxOrderComponent::KeyTab(KeyEvent* event) {
    // Without a line there is no cell to walk: the focus moves on.
    if (SelectedLine() == nullptr) {
        return 0;
    }
    const bool back = event != nullptr && event->IsShiftDown();
    const int row = m_selectedRow;
    if (!back && m_selectedColumn.EqualsNoCase(u"SKU") && CheckSku(row, m_selectedColumn) == 0) {
        return 1;
    }
    if (const char16_t* next = NextCell(m_selectedColumn, back)) {
        EnterCell(row, next);
        Repaint();
        return 1;
    }
    if (!back) {
        if (row >= GetLineCount() - 1) {
            return 0;
        }
        FollowSelection(row + 1);
        SelectCell(row + 1, u"SKU");
        Repaint();
        return 1;
    }
    if (row <= 0) {
        return 0;
    }
    if (CheckSku(row, m_selectedColumn) == 0) {
        return 1;
    }
    FollowSelection(row - 1);
    SelectCell(row - 1, u"ITEMTOTAL");
    Repaint();
    return 1;
}

void juxOrderComponent::KeyEnter(KeyEvent*) {
    if (m_employeeListOpen) {
        TakeEmployeeChoice();
        return;
    }
    if (!m_editable) {
        return;
    }
    if (m_entryActive) {
        AddEntry();
    } else if (m_selectedColumn.EqualsNoCase(u"SKU") && CheckSku(m_selectedRow, u"SKU") != 0) {
        SelectCell(m_selectedRow, u"DESCRIPTION");
        Repaint();
    }
}

void juxOrderComponent::FocusGained(FocusEvent*) {
    Repaint();
}

void juxOrderComponent::FocusLost(FocusEvent*) {
    m_employeeListOpen = 0;
    Repaint();
}
