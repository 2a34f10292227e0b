// The editing engine's clipboard: Ctrl+Insert and Shift+Insert, pasting, and the context menu. Pasted
// text reaches a number, e-mail or mask field only through the rules of typing, so it can never hold
// what the user could not have typed.
#include "ui/controls/juxTextFieldHelper.h"

#include "core/juxClipboard.h"
#include "core/juxUtilities.h"
#include "ui/window/juxPopupMenu.h"

#include <algorithm>

void juxTextFieldHelper::InsertFiltered(juxString& text, const juxString& inserted) {
    for (char16_t ch : inserted.View()) {
        if (IsTextInputChar(ch) != 0) {
            InsertByKind(text, ch);
        }
    }
}

int juxTextFieldHelper::KeyInsert(juxString& text, juxComponent*) {
    ClampCaret(text);
    const HeldKeys held = ReadHeldKeys();
    if (held.ctrl && !text.IsEmpty()) {
        CopyTextToClipboard(text);
    }
    if (held.shift) {
        Paste(text);
        ClearSelection();
    }
    return 1;
}

int juxTextFieldHelper::Paste(juxString& text) {
    juxString clipboard;
    if (GetTextFromClipboard(clipboard) == 0 || clipboard.IsEmpty()) {
        return 0;
    }
    ClampCaret(text);
    // Only a whole-text selection gives way; a partial one stays and the text goes in at the caret.
    if (m_allSelected != 0) {
        DeleteSelection(text);
    }
    if (m_kind == kPlainText) {
        text = text.Left(m_caret) + clipboard + text.Mid(m_caret, text.GetLength() - m_caret);
        m_caret += clipboard.GetLength();
    } else {
        InsertFiltered(text, clipboard);
    }
    m_scrollNeeded = 1;
    return 1;
}

void juxTextFieldHelper::ReplaceWithClipboard(juxString& text) {
    juxString clipboard;
    if (GetTextFromClipboard(clipboard) == 0 || clipboard.IsEmpty()) {
        return;
    }
    const int caret = m_caret;
    const int firstVisible = m_firstVisible;
    const int lastVisible = m_lastVisible;
    if (m_kind == kPlainText) {
        text = clipboard;
    } else {
        text = juxString();
        m_caret = 0;
        m_firstVisible = 0;
        InsertFiltered(text, clipboard);
    }
    const int lastIndex = std::max(text.GetLength() - 1, 0);
    m_caret = std::clamp(caret, 0, text.GetLength());
    m_firstVisible = std::clamp(firstVisible, 0, lastIndex);
    m_lastVisible = std::clamp(lastVisible, 0, lastIndex);
    m_selecting = 0;
    m_selectionStart = 0;
    m_selectionEnd = -1;
}

int juxTextFieldHelper::ShowContextMenu(juxPoint screenPoint, juxString& text) {
    juxPopupMenu menu;
    menu.AddItem(juxString(u"Copy"), kCommandCopy, 1);
    menu.AddItem(juxString(u"Paste"), kCommandPaste, 1);
    menu.AddItem(juxString(u"Cut"), kCommandCut, 1);
    switch (menu.Show(screenPoint.x, screenPoint.y, nullptr)) {
    case kCommandCopy:
        CopyTextToClipboard(text);
        return 1;
    case kCommandPaste:
        ReplaceWithClipboard(text);
        return 1;
    case kCommandCut:
        // The text goes to the clipboard first, so cutting never loses it.
        CopyTextToClipboard(text);
        text = juxString();
        m_caret = 0;
        m_firstVisible = 0;
        m_selectionStart = 0;
        m_lastVisible = -1;
        m_selectionEnd = -1;
        m_selecting = 0;
        return 1;
    default:
        return 0;
    }
}
