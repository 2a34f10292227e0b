// The text field's mouse: placing the caret, Shift and drag selections with automatic scrolling while
// the mouse is beyond the text, word selection by double click, the context menu, and the keyboard
// button that opens the on-screen keyboard.
#include "ui/controls/juxTextField.h"

#include "ui/controls/juxKeyboardButton.h"
#include "ui/controls/juxKeyboardDialog.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPopupMenu.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>

namespace {

constexpr int kScrollIntervalMs = 25;
// What a text field hands the keyboard: its kinds have no mask, and the limit is stored unused.
constexpr int kKeyboardLimit = 9;
constexpr int kKeyboardDecimals = 2;

bool IsLeftButtonHeld() {
    platform::Platform* platform = juxGetPlatform();
    return platform != nullptr && platform->GetKeyState().leftButton;
}

} // namespace

bool juxTextField::IsKeyboardOffered() const {
    return juxKeyboardButton::IsOffered(m_keyboardButtonEnabled, *this);
}

bool juxTextField::IsOverTextColumn(int x) const {
    return x >= m_textArea.x && x <= m_textArea.GetRight();
}

void juxTextField::OpenKeyboard() {
    const int kind = m_passwordMode != 0 ? juxKeyboardDialog::kPassword : juxKeyboardDialog::kPlainText;
    const juxString caption = GetCaption();
    const juxString before = m_text;
    juxString text = m_text;
    // The last text set or reported stays, so the next focus loss reports what the keyboard changed.
    if (juxKeyboardDialog::Edit(this, kind, juxString(), kKeyboardLimit, kKeyboardDecimals, &caption, text) !=
        0) {
        m_text = text;
        Repaint();
        NotifyEdit(before);
    }
}

void juxTextField::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    if (IsKeyboardOffered() && m_keyboardRect.Contains(event->GetX(), event->GetY())) {
        OpenKeyboard();
        return;
    }
    // The first press since the focus came (this one's RequestFocus included) finds the whole text that
    // the focus selected; told so, the field leaves it selected.
    if (m_focusPress.KeepsFocusSelection(*this, *event) && HasSelection() && m_selectionStart == 0 &&
        m_selectionEnd == m_text.GetLength()) {
        m_pressKeptSelection = 1;
        return;
    }
    const bool hadSelection = HasSelection();
    const int caretBefore = m_caret;
    m_mousePoint = juxPoint(event->GetX(), event->GetY());
    m_hitPending = 1;
    // The paint turns the point into the caret.
    Repaint();
    if (event->IsShiftDown() != 0) {
        if (!hadSelection) {
            m_anchor = caretBefore;
        }
        SelectCaretToAnchor();
    } else {
        m_anchor = m_caret;
        m_selectionStart = m_caret;
        m_selectionEnd = m_caret;
    }
    m_selecting = 1;
    Repaint();
}

void juxTextField::MouseMoved(MouseEvent* event) {
    if (event == nullptr || m_selecting == 0 || event->IsLeftButtonDown() == 0 || m_pressKeptSelection != 0) {
        StopScrollTimers();
        return;
    }
    int x = 0;
    int y = 0;
    GetMousePosition(x, y);
    if (IsOverTextColumn(x)) {
        StopScrollTimers();
    } else {
        // The manager refuses a timer that already runs, so a drag keeps one steady tick.
        juxGetTimerManager().AddTimer(this, x > m_textArea.GetRight() ? ScrollRightTimer : ScrollLeftTimer,
                                      kScrollIntervalMs);
    }
    m_mousePoint = juxPoint(x, event->GetY());
    m_hitPending = 1;
    Repaint();
    SelectCaretToAnchor();
    Repaint();
}

void juxTextField::TimerTick(int timerId) {
    if (timerId != ScrollLeftTimer && timerId != ScrollRightTimer) {
        return;
    }
    juxTimerManager& timers = juxGetTimerManager();
    if (!IsLeftButtonHeld()) {
        timers.KillTimer(this, timerId);
        return;
    }
    int x = 0;
    int y = 0;
    GetMousePosition(x, y);
    if (IsOverTextColumn(x)) {
        StopScrollTimers();
        return;
    }
    const int length = m_text.GetLength();
    if (timerId == ScrollLeftTimer) {
        if (x >= m_textArea.x || m_caret <= 0) {
            timers.KillTimer(this, timerId);
            return;
        }
        m_caret = std::min(m_caret, length) - 1;
        m_firstVisible = std::min(m_firstVisible, m_caret);
    } else {
        if (x <= m_textArea.GetRight() || m_caret >= length) {
            timers.KillTimer(this, timerId);
            return;
        }
        ++m_caret;
        m_scrollNeeded = 1;
    }
    SelectCaretToAnchor();
    Repaint();
}

void juxTextField::MouseReleased(MouseEvent*) {
    m_pressKeptSelection = 0;
    StopScrollTimers();
}

void juxTextField::MouseDoubleClicked(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    if (HasSelection()) {
        m_selecting = 0;
        Repaint();
    }
    const int length = m_text.GetLength();
    if (length > 0) {
        m_mousePoint = juxPoint(event->GetX(), event->GetY());
        m_hitPending = 1;
        Repaint();
        m_caret = std::clamp(m_caret, 0, length);
        if (m_caret == length) {
            SelectAll();
        } else {
            // A run of letters and digits, or a run of everything else (blanks, punctuation).
            const bool word = m_text.IsAlphaNumericAt(m_caret) != 0;
            int first = m_caret;
            while (first > 0 && (m_text.IsAlphaNumericAt(first - 1) != 0) == word) {
                --first;
            }
            int end = m_caret;
            while (end < length && (m_text.IsAlphaNumericAt(end) != 0) == word) {
                ++end;
            }
            m_selecting = 1;
            m_selectionStart = first;
            m_anchor = first;
            m_caret = end;
            m_selectionEnd = end;
            if (m_caret > m_lastVisible) {
                m_scrollNeeded = 1;
            }
        }
    }
    Repaint();
}

void juxTextField::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Copy"), kCommandCopy, 1);
    if (IsEnabled() != 0) {
        menu.AddItem(juxString(u"Paste"), kCommandPaste, 1);
    }
    switch (menu.Show(event->GetScreenX(), event->GetScreenY(), GetWindow())) {
    case kCommandCopy:
        CopySelection();
        break;
    case kCommandPaste:
        PasteClipboard();
        break;
    default:
        break;
    }
}
