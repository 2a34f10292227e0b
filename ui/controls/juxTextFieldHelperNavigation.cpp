// The editing engine's caret movement: Left, Right, Home and End with their word jumps (Ctrl) and
// selections (Shift), and the mouse, whose caret positions are settled at the host's next focused paint.
#include "ui/controls/juxTextFieldHelper.h"

#include "core/juxCharacterSteps.h"
#include "ui/window/juxComponent.h"

#include <algorithm>

void juxTextFieldHelper::StartSelectionAtCaret() {
    if (m_selecting == 0) {
        m_selecting = 1;
        m_anchor = m_caret;
    }
}

void juxTextFieldHelper::SelectCaretToAnchor() {
    m_selectionStart = std::min(m_caret, m_anchor);
    m_selectionEnd = std::max(m_caret, m_anchor);
}

namespace {

bool IsBlankAt(const juxString& text, int index) {
    return text.GetAt(index) == u' ';
}

} // namespace

int juxTextFieldHelper::WordLeftOf(const juxString& text, int index) {
    while (index > 0 && IsBlankAt(text, index - 1)) {
        --index;
    }
    while (index > 0 && !IsBlankAt(text, index - 1)) {
        --index;
    }
    return index;
}

int juxTextFieldHelper::WordRightOf(const juxString& text, int index) {
    const int length = text.GetLength();
    while (index < length && IsBlankAt(text, index)) {
        ++index;
    }
    while (index < length && !IsBlankAt(text, index)) {
        ++index;
    }
    while (index < length && IsBlankAt(text, index)) {
        ++index;
    }
    return index;
}

int juxTextFieldHelper::EndSelectionAtEdge(const HeldKeys& held) {
    // At either end of the text a key only ends a selection, and only without Shift.
    if (held.shift || (m_selecting == 0 && m_allSelected == 0)) {
        return 0;
    }
    ClearSelection();
    return 1;
}

int juxTextFieldHelper::KeyLeft(juxString& text, juxComponent*) {
    ClampCaret(text);
    if (text.IsEmpty()) {
        return 0;
    }
    const HeldKeys held = ReadHeldKeys();
    if (m_caret == 0) {
        return EndSelectionAtEdge(held);
    }
    if (held.ctrl) {
        m_caret = WordLeftOf(text, m_caret);
        m_selecting = 0;
    } else if (held.shift) {
        StartSelectionAtCaret();
        m_caret = juxCharacterStartBefore(text.View(), m_caret);
        SelectCaretToAnchor();
    } else {
        m_caret = juxCharacterStartBefore(text.View(), m_caret);
        m_selecting = 0;
    }
    if (m_caret < m_firstVisible) {
        m_firstVisible = m_caret;
    }
    m_allSelected = 0;
    return 1;
}

int juxTextFieldHelper::KeyRight(juxString& text, juxComponent*) {
    ClampCaret(text);
    if (text.IsEmpty()) {
        return 0;
    }
    const int length = text.GetLength();
    const HeldKeys held = ReadHeldKeys();
    if (m_caret == length) {
        return EndSelectionAtEdge(held);
    }
    if (held.ctrl) {
        m_caret = WordRightOf(text, m_caret);
        m_selecting = 0;
    } else if (held.shift) {
        StartSelectionAtCaret();
        m_caret = juxCharacterEndAfter(text.View(), m_caret);
        SelectCaretToAnchor();
    } else {
        m_caret = juxCharacterEndAfter(text.View(), m_caret);
        m_selecting = 0;
    }
    if (m_caret > m_lastVisible) {
        m_scrollNeeded = 1;
    }
    m_allSelected = 0;
    return 1;
}

void juxTextFieldHelper::JumpTo(int index) {
    const bool shift = ReadHeldKeys().shift;
    if (shift) {
        StartSelectionAtCaret();
    } else {
        m_selecting = 0;
    }
    m_caret = index;
    if (shift) {
        SelectCaretToAnchor();
    }
    m_allSelected = 0;
}

int juxTextFieldHelper::KeyHome(juxString& text, juxComponent* host) {
    ClampCaret(text);
    if (text.IsEmpty()) {
        return 0;
    }
    if (m_caret == 0) {
        return KeyLeft(text, host);
    }
    JumpTo(0);
    m_firstVisible = 0;
    return 1;
}

int juxTextFieldHelper::KeyEnd(juxString& text, juxComponent* host) {
    ClampCaret(text);
    if (text.IsEmpty()) {
        return 0;
    }
    const int length = text.GetLength();
    if (m_caret == length) {
        return KeyRight(text, host);
    }
    JumpTo(length);
    if (length > m_lastVisible) {
        m_scrollNeeded = 1;
    }
    return 1;
}

// Mouse.

int juxTextFieldHelper::MousePress(juxPoint point, int, juxComponent* host) {
    m_mousePoint = point;
    m_hitPending = 1;
    m_selecting = 1;
    m_allSelected = 0;
    if (host != nullptr) {
        // A focused paint turns the point into the caret and collapses the selection onto it.
        host->Repaint();
    }
    if (ReadHeldKeys().shift) {
        SelectCaretToAnchor();
    } else {
        m_anchor = m_caret;
        m_selectionStart = m_caret;
        m_selectionEnd = m_caret;
    }
    return 1;
}

int juxTextFieldHelper::MouseDrag(juxPoint point, int, juxComponent* host) {
    if (m_selecting == 0 || !ReadHeldKeys().leftButton) {
        return 0;
    }
    m_mousePoint = point;
    m_hitPending = 1;
    if (host != nullptr) {
        host->Repaint();
    }
    SelectCaretToAnchor();
    return 1;
}

int juxTextFieldHelper::MouseRelease(juxPoint, juxString&, juxComponent*) {
    return 1;
}
