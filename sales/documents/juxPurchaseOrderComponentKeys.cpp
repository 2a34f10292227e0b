// The purchase-order document's keys: moving between lines (whether or not the document is editable),
// walking the cells with Tab, and editing the current line in place: the description through the cell
// editor, the quantity and the unit price by rules of their own that keep them numbers as they are typed.
#include "sales/documents/juxPurchaseOrderComponent.h"

#include "core/juxClipboard.h"
#include "core/juxUtilities.h"
#include "platform/window/Platform.h"
#include "sales/documents/juxNumberCellTyping.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <array>

namespace {

// The order is the Tab order: KeyTab steps through this array by index, so moving an entry changes
// how Tab walks a line.
constexpr std::array<const char16_t*, 4> kColumnKeys = {
    juxPurchaseOrderComponent::kDescription, juxPurchaseOrderComponent::kQuantity,
    juxPurchaseOrderComponent::kUnitPrice, juxPurchaseOrderComponent::kItemTotal};

// Ignores case, as the other column tests here do. The -1 for an unknown key matters to KeyTab,
// which then treats the cell as lying outside the walk and changes line.
int ColumnIndexOf(const juxString& key) {
    for (size_t i = 0; i < kColumnKeys.size(); ++i) {
        if (key.EqualsNoCase(kColumnKeys[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Ctrl as the keyboard holds it for the event being dispatched (up without a window layer).
bool CtrlHeld() {
    // The key state is asked of the platform because KeyTyped uses it to tell a paste from a plain
    // typed "v".
    platform::Platform* platform = juxGetPlatform();
    return platform != nullptr && platform->GetKeyState().ctrl;
}

} // namespace

// Called once a text has really changed; steps that only move a caret or end a selection call
// Repaint alone, so they leave the modified flag as it was.
void juxPurchaseOrderComponent::LineChanged() {
    m_modified = 1;
    Repaint();
}

// The caret keys share this one path and pass the editor method to run. It acts only in the
// description cell of an editable document, since the number cells have no caret here, and
// repaints only when the editor answers non-zero.
void juxPurchaseOrderComponent::MoveCaret(int (juxTextFieldHelper::*key)(juxString&, juxComponent*)) {
    if (m_editable && IsValidLine(m_currentLine) && m_currentColumn.EqualsNoCase(kDescription) &&
        (m_cellEditor.*key)(m_lines[static_cast<size_t>(m_currentLine)].description, this)) {
        Repaint();
    }
}

void juxPurchaseOrderComponent::KeyUp(KeyEvent*) {
    if (m_currentLine <= 0) {
        return;
    }
    // The line moves first, then EnterCell is given the new m_currentLine with the same column, so
    // the selection goes straight up within its column.
    MakeCurrentGoingUp(m_currentLine - 1);
    EnterCell(m_currentLine, m_currentColumn);
    Repaint();
}

void juxPurchaseOrderComponent::KeyDown(KeyEvent*) {
    // With no lines the right side is -1, so an empty document returns here as well.
    if (m_currentLine >= GetLineCount() - 1) {
        return;
    }
    MakeCurrentGoingDown(m_currentLine + 1);
    EnterCell(m_currentLine, m_currentColumn);
    Repaint();
}

void juxPurchaseOrderComponent::KeyPageUp(KeyEvent*) {
    if (m_currentLine <= 0) {
        return;
    }
    MakeCurrentGoingUp(std::max(m_currentLine - m_visibleLineCount, 0));
    EnterCell(m_currentLine, m_currentColumn);
    Repaint();
}

void juxPurchaseOrderComponent::KeyPageDown(KeyEvent*) {
    if (m_currentLine >= GetLineCount() - 1) {
        return;
    }
    MakeCurrentGoingDown(std::min(m_currentLine + m_visibleLineCount, GetLineCount() - 1));
    EnterCell(m_currentLine, m_currentColumn);
    Repaint();
}

void juxPurchaseOrderComponent::KeyHome(KeyEvent* event) {
    // Ctrl+Home works in a document that is not editable too; only the plain key, which goes
    // through MoveCaret, needs an editable one.
    if (event != nullptr && event->IsCtrlDown()) {
        if (m_currentLine >= 1) {
            m_currentLine = 0;
            m_firstVisibleLine = 0;
            EnterCell(m_currentLine, m_currentColumn);
            Repaint();
        }
        return;
    }
    MoveCaret(&juxTextFieldHelper::KeyHome);
}

void juxPurchaseOrderComponent::KeyEnd(KeyEvent* event) {
    if (event != nullptr && event->IsCtrlDown()) {
        if (m_currentLine < GetLineCount() - 1) {
            MakeCurrentGoingDown(GetLineCount() - 1);
            EnterCell(m_currentLine, m_currentColumn);
            Repaint();
        }
        return;
    }
    MoveCaret(&juxTextFieldHelper::KeyEnd);
}

void juxPurchaseOrderComponent::KeyLeft(KeyEvent*) {
    MoveCaret(&juxTextFieldHelper::KeyLeft);
}

void juxPurchaseOrderComponent::KeyRight(KeyEvent*) {
    MoveCaret(&juxTextFieldHelper::KeyRight);
}

// Answers 1 when the selection moved and 0 at either end of the walk, where nothing was changed or
// repainted.
int juxPurchaseOrderComponent::KeyTab(KeyEvent* event) {
    const int column = ColumnIndexOf(m_currentColumn);
    const int last = static_cast<int>(kColumnKeys.size()) - 1;
    if (event == nullptr || !event->IsShiftDown()) {
        // A column of -1 fails this test and falls to the next line's description. From the
        // quantity, index 1, Tab goes to index 2, the unit price; from the total, index 3, it goes
        // on to the next line.
        if (column >= 0 && column < last) {
            m_currentColumn = kColumnKeys[static_cast<size_t>(column + 1)];
        } else if (m_currentLine < GetLineCount() - 1) {
            MakeCurrentGoingDown(m_currentLine + 1);
            m_currentColumn = kDescription;
        } else {
            return 0;
        }
    } else {
        // Shift walks backwards: the description, index 0, leads to the total of the line above,
        // so the same cells are passed in reverse.
        if (column > 0) {
            m_currentColumn = kColumnKeys[static_cast<size_t>(column - 1)];
        } else if (m_currentLine > 0) {
            MakeCurrentGoingUp(m_currentLine - 1);
            m_currentColumn = kItemTotal;
        } else {
            return 0;
        }
    }
    // Reached only after a move, with line and column both final, so the cell is entered once even
    // when both changed.
    EnterCell(m_currentLine, m_currentColumn);
    Repaint();
    return 1;
}

void juxPurchaseOrderComponent::KeyTyped(KeyEvent* event) {
    if (event == nullptr || !m_editable || !IsValidLine(m_currentLine)) {
        return;
    }
    const int code = event->GetKeyCode();
    // The range is tested before the cast, which would otherwise cut a larger code down to 16
    // bits: 0x10041 would pass as 0x41, the letter A.
    if (code < 0 || code > 0xFFFF || !IsTextInputChar(static_cast<char16_t>(code))) {
        return;
    }
    const char16_t ch = static_cast<char16_t>(code);
    juxString paste;
    // The clipboard is read only for Ctrl+V. An empty clipboard text leaves paste empty, and the
    // character then goes the way of any other.
    if (CtrlHeld() && (ch == u'V' || ch == u'v')) {
        GetTextFromClipboard(paste);
    }
    Line& line = m_lines[static_cast<size_t>(m_currentLine)];
    if (m_currentColumn.EqualsNoCase(kDescription)) {
        // The editor changes the text through a reference, so a copy is needed to tell an edit
        // from a caret move.
        const juxString before = line.description;
        if (!paste.IsEmpty()) {
            // A paste replaces the whole description, and the caret is reset because its old
            // position belonged to the old text.
            line.description = paste;
            m_cellEditor.ResetCaret(line.description);
        } else if (!m_cellEditor.KeyTyped(line.description, ch, this)) {
            return;
        }
        if (line.description == before) {
            // The editor moved its caret or selection only.
            Repaint();
            return;
        }
        LineChanged();
        return;
    }
    // Null for the item total, so characters typed there are ignored.
    juxString* number = CurrentNumberText();
    if (number == nullptr) {
        return;
    }
    // A selected text gives way to the number the character starts; a refused one leaves it selected.
    juxString typed = m_numberTextSelected ? juxString() : *number;
    // The rules work on the copy, so a refused character leaves both the line's text and its
    // selection untouched.
    const bool taken = m_currentColumn.EqualsNoCase(kQuantity) ? juxTypeIntoQuantity(typed, ch)
                                                               : juxTypeIntoUnitPrice(typed, ch);
    if (!taken) {
        return;
    }
    m_numberTextSelected = false;
    if (typed == *number) {
        // The same figure typed over its selection: only the selection ends.
        Repaint();
        return;
    }
    *number = typed;
    LineChanged();
}

// The pointer leads into the line itself, so writing through it changes the document. Use it at
// once, before lines are added or removed.
juxString* juxPurchaseOrderComponent::CurrentNumberText() {
    if (!IsValidLine(m_currentLine)) {
        return nullptr;
    }
    Line& line = m_lines[static_cast<size_t>(m_currentLine)];
    if (m_currentColumn.EqualsNoCase(kQuantity)) {
        return &line.quantity;
    }
    return m_currentColumn.EqualsNoCase(kUnitPrice) ? &line.unitPrice : nullptr;
}

// Backspace and Delete differ only in the arguments: the editor method for the description, and
// whether a number goes whole. Backspace turns "12.5" into "12.", Delete empties it.
void juxPurchaseOrderComponent::DeleteInCell(int (juxTextFieldHelper::*descriptionKey)(juxString&,
                                                                                       juxComponent*),
                                             bool wholeNumber) {
    if (!m_editable || !IsValidLine(m_currentLine)) {
        return;
    }
    if (m_currentColumn.EqualsNoCase(kDescription)) {
        juxString& description = m_lines[static_cast<size_t>(m_currentLine)].description;
        const juxString before = description;
        if ((m_cellEditor.*descriptionKey)(description, this)) {
            // The editor may answer non-zero without changing the text; that repaints but does not
            // mark the document modified.
            if (description != before) {
                m_modified = 1;
            }
            Repaint();
        }
    } else if (juxString* text = CurrentNumberText(); text != nullptr && !text->IsEmpty()) {
        // Either key removes a selected text whole.
        *text = wholeNumber || m_numberTextSelected ? juxString() : text->Left(text->GetLength() - 1);
        m_numberTextSelected = false;
        LineChanged();
    }
}

void juxPurchaseOrderComponent::KeyBackspace(KeyEvent*) {
    DeleteInCell(&juxTextFieldHelper::KeyBackspace, false);
}

void juxPurchaseOrderComponent::KeyDelete(KeyEvent*) {
    DeleteInCell(&juxTextFieldHelper::KeyDelete, true);
}

// Both focus changes repaint, so that the drawing can follow the focus.
void juxPurchaseOrderComponent::FocusGained(FocusEvent*) {
    Repaint();
}

void juxPurchaseOrderComponent::FocusLost(FocusEvent*) {
    Repaint();
}
