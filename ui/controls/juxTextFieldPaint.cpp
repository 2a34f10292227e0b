// The text field's paint: the input background, the keyboard button, the visible run of the text
// (scrolled to the caret or hit by the mouse first), the selection, the frame and the caret.
#include "ui/controls/juxTextField.h"

#include "core/juxApplication.h"
#include "ui/controls/juxKeyboardButton.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>

namespace {

const juxColor kDisabledFrameColor(128, 128, 128);

// One part of the line, left-aligned and vertically centred, in its colour; the surface's text colour
// is restored afterwards.
void DrawPart(juxDrawable& surface, const juxString& part, const juxRect& rect, const juxColor& color) {
    juxColor saved;
    surface.GetTextColor(saved);
    surface.SetTextColor(color);
    surface.DrawText(part, rect, 0, 1, 1);
    surface.SetTextColor(saved);
}

} // namespace

int juxTextField::ShownWidth(juxDrawable* surface, const juxString& shown, int first, int count) const {
    return count <= 0 ? 0 : surface->GetTextWidth(shown.Mid(first, count));
}

int juxTextField::LayOutText(juxDrawable* surface, const juxString& shown) {
    const int length = shown.GetLength();
    if (m_scrollNeeded != 0) {
        m_scrollNeeded = 0;
        m_caret = std::clamp(m_caret, 0, length);
        // Leftwards from the caret (its own character included) while the characters fit.
        int leftmost = m_caret;
        const int own = m_caret < length ? 1 : 0;
        while (leftmost > 0 &&
               ShownWidth(surface, shown, leftmost - 1, m_caret - leftmost + 1 + own) <= m_textArea.width) {
            --leftmost;
        }
        if (leftmost < m_caret) {
            m_firstVisible = leftmost;
        }
    } else if (m_hitPending != 0) {
        m_hitPending = 0;
        m_firstVisible = std::clamp(m_firstVisible, 0, length - 1);
        m_caret = length;
        for (int i = m_firstVisible; i < length; ++i) {
            if (m_textArea.x - 1 + ShownWidth(surface, shown, m_firstVisible, i - m_firstVisible + 1) >
                m_mousePoint.x) {
                m_caret = i;
                break;
            }
        }
    }
    m_firstVisible = std::clamp(m_firstVisible, 0, length - 1);
    int count = 0;
    while (m_firstVisible + count < length &&
           ShownWidth(surface, shown, m_firstVisible, count + 1) <= m_textArea.width) {
        ++count;
    }
    m_lastVisible = m_firstVisible + count - 1;
    const int before = std::clamp(m_caret - m_firstVisible, 0, count);
    return m_textArea.x + ShownWidth(surface, shown, m_firstVisible, before);
}

void juxTextField::DrawRun(juxDrawable* surface, const juxString& shown, int& caretX) {
    const int enabled = IsEnabled();
    const juxString run = shown.Mid(m_firstVisible, m_lastVisible - m_firstVisible + 1);
    surface->SetTextColor(juxInputTextColor(enabled));
    if (!HasSelection()) {
        surface->DrawText(run, m_textArea, 0, 1, 1);
        return;
    }
    const int runEnd = m_lastVisible + 1;
    const int start = std::clamp(m_selectionStart, m_firstVisible, runEnd);
    const int end = std::clamp(m_selectionEnd, start, runEnd);
    const juxString before = shown.Mid(m_firstVisible, start - m_firstVisible);
    const juxString selected = shown.Mid(start, end - start);
    const juxString after = shown.Mid(end, runEnd - end);
    const int beforeWidth = ShownWidth(surface, before, 0, before.GetLength());
    const int selectedWidth = ShownWidth(surface, selected, 0, selected.GetLength());
    const int afterWidth = ShownWidth(surface, after, 0, after.GetLength());
    const juxRect beforeRect(m_textArea.x, m_textArea.y, beforeWidth, m_textArea.height);
    const juxRect selectedRect(beforeRect.x + beforeWidth, m_textArea.y, selectedWidth, m_textArea.height);
    const juxRect afterRect(selectedRect.x + selectedWidth, m_textArea.y, afterWidth, m_textArea.height);
    DrawPart(*surface, before, beforeRect, enabled != 0 ? juxColor(0, 0, 0) : juxSchemeTextColor());
    surface->FillRectColor(selectedRect, juxSchemeSelectionColor());
    DrawPart(*surface, selected, selectedRect, juxSchemeSelectionTextColor());
    DrawPart(*surface, after, afterRect, juxInputTextColor(enabled));
    caretX = m_caret > m_selectionStart ? afterRect.x : selectedRect.x;
}

void juxTextField::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    const int enabled = IsEnabled();
    surface->FillInputBackground(rect, enabled);
    surface->SetFont(juxString(u"Courier New"), juxApplication::GetDefaultFontSize(), 0, 0, 0);

    const bool offered = IsKeyboardOffered();
    m_keyboardRect = juxKeyboardButton::Place(rect, offered);
    m_textArea = juxRect(rect.x + 3, rect.y + 2, m_keyboardRect.x - (rect.x + 3) + 1, rect.height - 4);
    const int lineHeight = std::min(surface->GetTextHeight(juxString(u"M")) + 2, m_textArea.height);
    const int lineY = m_textArea.y + (m_textArea.height - lineHeight) / 2;

    int caretX = m_textArea.x;
    const juxString shown = GetShownText();
    if (!shown.IsEmpty()) {
        caretX = LayOutText(surface, shown);
        DrawRun(surface, shown, caretX);
    }

    if (offered) {
        juxKeyboardButton::Draw(*surface, m_keyboardRect);
    }
    if (enabled != 0) {
        surface->DrawBorder(rect, 1);
    } else {
        surface->DrawRectColor(rect, kDisabledFrameColor);
    }
    if (IsFocused() != 0) {
        const int x = std::clamp(caretX, m_textArea.x, m_textArea.GetRight());
        // Lines leave out their end point: this one ends on lineY + lineHeight - 1.
        surface->DrawLineColor(x, lineY, x, lineY + lineHeight, juxInputTextColor(enabled));
    }
}
