// The text field's text: setting and reading it, the selection, the clipboard, the keys and the focus.
// The mouse and the keyboard dialog are in juxTextFieldMouse.cpp, drawing in juxTextFieldPaint.cpp.
#include "ui/controls/juxTextField.h"

#include "core/juxCharacterSteps.h"
#include "core/juxClipboard.h"
#include "ui/controls/juxTextFieldHelper.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxTimerManager.h"

#include <algorithm>

namespace {

constexpr const char16_t* kTabBlanks = u"    ";

bool IsShift(const KeyEvent* event) {
    return event != nullptr && event->IsShiftDown() != 0;
}

bool IsCtrl(const KeyEvent* event) {
    return event != nullptr && event->IsCtrlDown() != 0;
}

ChangeEvent ChangeOf(const juxComponent& field, const juxString& previous, const juxString& text) {
    ChangeEvent change;
    change.SetId(field.GetId());
    change.SetSourceId(field.GetId());
    change.SetPreviousText(previous);
    change.SetNewText(text);
    return change;
}

} // namespace

juxTextField::juxTextField() {
    m_className = GetClassName();
}

juxTextField::~juxTextField() = default;

void juxTextField::SetText(const juxString& text) {
    m_text = text;
    m_lastText = text;
    Repaint();
}

void juxTextField::SetPasswordMode() {
    m_passwordMode = 1;
    Repaint();
}

void juxTextField::SetKeyboardButton(int flag) {
    m_keyboardButtonEnabled = flag;
    Repaint();
}

juxString juxTextField::GetShownText() const {
    if (m_passwordMode == 0) {
        return m_text;
    }
    juxString stars;
    for (int i = 0; i < m_text.GetLength(); ++i) {
        stars += u'*';
    }
    return stars;
}

// The selection.

juxString juxTextField::GetSelectedText() const {
    if (!HasSelection()) {
        return juxString();
    }
    const int first = std::max(m_selectionStart, 0);
    const int last = std::min(m_selectionEnd - 1, m_text.GetLength() - 1);
    return m_text.Mid(first, last - first + 1);
}

void juxTextField::SelectCaretToAnchor() {
    m_selectionStart = std::min(m_caret, m_anchor);
    m_selectionEnd = std::max(m_caret, m_anchor);
}

void juxTextField::StartShiftSelection() {
    if (m_selecting == 0) {
        m_selecting = 1;
        m_anchor = m_caret;
    }
}

void juxTextField::SelectAll() {
    m_selecting = 1;
    m_anchor = 0;
    m_selectionStart = 0;
    m_caret = m_text.GetLength();
    m_selectionEnd = m_caret;
    m_scrollNeeded = 1;
}

void juxTextField::RefreshAfterRemoval() {
    // Scrolling to the character after the old view first pulls the text right, so the view ends as
    // full as it can; then the caret goes back where it belongs.
    if (m_caret <= m_lastVisible) {
        const int caret = m_caret;
        m_scrollNeeded = 1;
        m_caret = std::min(m_lastVisible + 1, m_text.GetLength());
        Repaint();
        m_caret = caret;
    }
    Repaint();
}

int juxTextField::DeleteSelection() {
    if (!HasSelection()) {
        m_selecting = 0;
        return 0;
    }
    const int length = m_text.GetLength();
    const int first = std::max(m_selectionStart, 0);
    const int last = std::min(m_selectionEnd - 1, length - 1);
    if (last >= first) {
        m_text = m_text.Left(first) + m_text.Mid(last + 1, length - last - 1);
    }
    m_caret = std::clamp(first, 0, m_text.GetLength());
    m_selecting = 0;
    RefreshAfterRemoval();
    return 1;
}

// The clipboard.

void juxTextField::CopySelection() {
    if (GetWindow() == nullptr || m_passwordMode != 0) {
        return;
    }
    const juxString selected = GetSelectedText();
    if (!selected.IsEmpty()) {
        CopyTextToClipboard(selected);
    }
}

void juxTextField::PasteClipboard() {
    if (IsEnabled() == 0 || GetWindow() == nullptr) {
        return;
    }
    juxString clipboard;
    if (GetTextFromClipboard(clipboard) == 0 || clipboard.IsEmpty()) {
        return;
    }
    const juxString before = m_text;
    DeleteSelection();
    juxString inserted;
    for (char16_t ch : clipboard.View()) {
        if (ch == u'\t') {
            inserted += kTabBlanks;
        } else if (ch != u'\r') {
            inserted += ch;
        }
    }
    InsertAtCaret(inserted);
    m_scrollNeeded = 1;
    Repaint();
    NotifyEdit(before);
}

void juxTextField::NotifyEdit(const juxString& before) {
    if (m_editHandler == nullptr || m_text == before) {
        return;
    }
    ChangeEvent change = ChangeOf(*this, before, m_text);
    m_editHandler->HandleDataChange(&change);
}

void juxTextField::InsertAtCaret(const juxString& inserted) {
    m_caret = std::clamp(m_caret, 0, m_text.GetLength());
    m_text = m_text.Left(m_caret) + inserted + m_text.Mid(m_caret, m_text.GetLength() - m_caret);
    m_caret += inserted.GetLength();
}

// Keys.

bool juxTextField::EndSelectionAtEdge(bool shift) {
    if (shift || m_selecting == 0) {
        return false;
    }
    m_selecting = 0;
    return true;
}

void juxTextField::KeyLeft(KeyEvent* event) {
    m_caret = std::clamp(m_caret, 0, m_text.GetLength());
    if (m_text.IsEmpty()) {
        return;
    }
    const bool shift = IsShift(event);
    if (m_caret == 0) {
        if (EndSelectionAtEdge(shift)) {
            Repaint();
        }
        return;
    }
    if (IsCtrl(event)) {
        m_caret = juxTextFieldHelper::WordLeftOf(m_text, m_caret);
        m_selecting = 0;
    } else if (shift) {
        StartShiftSelection();
        m_caret = juxCharacterStartBefore(m_text.View(), m_caret);
        SelectCaretToAnchor();
    } else {
        m_caret = juxCharacterStartBefore(m_text.View(), m_caret);
        m_selecting = 0;
    }
    m_firstVisible = std::min(m_firstVisible, m_caret);
    Repaint();
}

void juxTextField::KeyRight(KeyEvent* event) {
    const int length = m_text.GetLength();
    m_caret = std::clamp(m_caret, 0, length);
    if (length == 0) {
        return;
    }
    const bool shift = IsShift(event);
    if (m_caret == length) {
        if (EndSelectionAtEdge(shift)) {
            Repaint();
        }
        return;
    }
    if (IsCtrl(event)) {
        m_caret = juxTextFieldHelper::WordRightOf(m_text, m_caret);
        m_selecting = 0;
    } else if (shift) {
        StartShiftSelection();
        m_caret = juxCharacterEndAfter(m_text.View(), m_caret);
        SelectCaretToAnchor();
    } else {
        m_caret = juxCharacterEndAfter(m_text.View(), m_caret);
        m_selecting = 0;
    }
    if (m_caret > m_lastVisible) {
        m_scrollNeeded = 1;
    }
    Repaint();
}

void juxTextField::JumpTo(int index, bool shift) {
    if (shift) {
        StartShiftSelection();
    } else {
        m_selecting = 0;
    }
    m_caret = index;
    if (shift) {
        SelectCaretToAnchor();
    }
}

void juxTextField::KeyHome(KeyEvent* event) {
    m_caret = std::clamp(m_caret, 0, m_text.GetLength());
    if (m_text.IsEmpty() || m_caret == 0) {
        KeyLeft(event);
        return;
    }
    JumpTo(0, IsShift(event));
    m_firstVisible = 0;
    Repaint();
}

void juxTextField::KeyEnd(KeyEvent* event) {
    const int length = m_text.GetLength();
    m_caret = std::clamp(m_caret, 0, length);
    if (length == 0 || m_caret == length) {
        KeyRight(event);
        return;
    }
    JumpTo(length, IsShift(event));
    if (length > m_lastVisible) {
        m_scrollNeeded = 1;
    }
    Repaint();
}

void juxTextField::KeyTyped(KeyEvent* event) {
    if (event == nullptr || IsShowing() == 0) {
        return;
    }
    const int code = event->GetKeyCode();
    if (IsCtrl(event)) {
        switch (code) {
        case u'A':
        case u'a':
            if (!m_text.IsEmpty()) {
                SelectAll();
                Repaint();
            }
            return;
        case u'C':
        case u'c':
            CopySelection();
            return;
        case u'V':
        case u'v':
            PasteClipboard();
            return;
        default:
            break;
        }
    }
    if (code <= 0 || code > 0xFFFF) {
        return;
    }
    const juxString before = m_text;
    DeleteSelection();
    InsertAtCaret(juxString::FromChar(static_cast<char16_t>(code)));
    if (m_caret > m_lastVisible) {
        m_scrollNeeded = 1;
        if (m_caret < m_text.GetLength()) {
            // Scrolled to one character beyond the caret, so the user sees what follows it.
            ++m_caret;
            Repaint();
            --m_caret;
        }
    }
    Repaint();
    NotifyEdit(before);
}

void juxTextField::KeyBackspace(KeyEvent*) {
    if (IsShowing() == 0) {
        return;
    }
    const juxString before = m_text;
    if (DeleteSelection() == 0) {
        m_caret = std::clamp(m_caret, 0, m_text.GetLength());
        if (m_caret == 0) {
            return;
        }
        const int start = juxCharacterStartBefore(m_text.View(), m_caret);
        m_text = m_text.Left(start) + m_text.Mid(m_caret, m_text.GetLength() - m_caret);
        m_caret = start;
        if (m_firstVisible > 0) {
            m_scrollNeeded = 1;
        }
        Repaint();
    }
    NotifyEdit(before);
}

void juxTextField::KeyDelete(KeyEvent*) {
    if (IsShowing() == 0) {
        return;
    }
    const juxString before = m_text;
    if (DeleteSelection() == 0) {
        m_caret = std::clamp(m_caret, 0, m_text.GetLength());
        if (m_caret >= m_text.GetLength()) {
            return;
        }
        const int end = juxCharacterEndAfter(m_text.View(), m_caret);
        m_text = m_text.Left(m_caret) + m_text.Mid(end, m_text.GetLength() - end);
        if (m_caret == m_text.GetLength() && m_firstVisible > 0) {
            --m_firstVisible;
        }
        Repaint();
    }
    NotifyEdit(before);
}

void juxTextField::KeyInsert(KeyEvent* event) {
    if (IsShowing() == 0) {
        return;
    }
    if (IsCtrl(event)) {
        CopySelection();
    } else if (IsShift(event)) {
        PasteClipboard();
    }
}

void juxTextField::KeyEnter(KeyEvent*) {
    if (IsEnabled() != 0 && IsShowing() != 0) {
        SendEnter(*this, m_text);
    }
}

void juxTextField::SendEnter(juxComponent& field, const juxString& text) {
    ActionEvent action;
    action.SetId(field.GetId());
    action.SetSourceId(field.GetId());
    action.SetText(text);
    field.FireActionEvent(&action);
}

// Focus.

void juxTextField::FocusGained(FocusEvent*) {
    SelectAll();
    m_focusPress.FocusCame();
    Repaint();
}

void juxTextField::FocusLost(FocusEvent*) {
    m_selecting = 0;
    Repaint();
    ReportChange(*this, m_lastText, m_text);
}

void juxTextField::ReportChange(juxComponent& field, juxString& last, const juxString& text) {
    if (last.EqualsNoCase(text)) {
        return;
    }
    ChangeEvent change = ChangeOf(field, last, text);
    // Recorded before the handler runs: it may close the screen that owns the field.
    last = text;
    field.FireDataChangeEvent(&change);
}

void juxTextField::StopScrollTimers() {
    juxTimerManager& timers = juxGetTimerManager();
    timers.KillTimer(this, ScrollLeftTimer);
    timers.KillTimer(this, ScrollRightTimer);
}
