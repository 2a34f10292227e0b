// The editing engine's drawing: the text brought into the mask's shape, the visible part from
// firstVisible, the selection in the theme's selection colours and the caret line; and the two steps
// that turn widths into indexes, the click's character and the scroll position that shows the caret.
#include "ui/controls/juxTextFieldHelper.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>

namespace {

// Draws with the surface's text colour set to a colour of its own, restoring the previous one.
class TextColorScope {
  public:
    TextColorScope(juxDrawable& surface, const juxColor& color) : m_surface(surface) {
        m_surface.GetTextColor(m_saved);
        m_surface.SetTextColor(color);
    }
    ~TextColorScope() { m_surface.SetTextColor(m_saved); }
    TextColorScope(const TextColorScope&) = delete;
    TextColorScope& operator=(const TextColorScope&) = delete;

  private:
    juxDrawable& m_surface;
    juxColor m_saved;
};

// One line, left-aligned and vertically centred, in the colour given.
void DrawPart(juxDrawable& surface, const juxString& part, const juxRect& rect, const juxColor& color) {
    TextColorScope scope(surface, color);
    surface.DrawText(part, rect, 0, 1, 1);
}

} // namespace

void juxTextFieldHelper::Paint(juxDrawable* surface, juxRect rect, juxString& text, int focused,
                               juxComponent* host) {
    if (surface == nullptr) {
        return;
    }
    FormatForMask(text);
    const juxRect textRect(rect.x + 2, rect.y + 1, rect.width - 4, rect.height - 2);
    if (focused != 0) {
        if (m_hitPending != 0) {
            m_caret = HitTest(surface, m_mousePoint, textRect.x, text);
            m_selectionStart = m_caret;
            m_selectionEnd = m_caret;
        } else if (m_scrollNeeded != 0) {
            m_firstVisible = ScrollToCaret(surface, textRect, text);
        }
        DrawEditing(surface, textRect, text, focused, host);
        m_scrollNeeded = 0;
        m_hitPending = 0;
    } else {
        surface->DrawText(text, textRect, 0, 1, 1);
    }
    surface->SetTextColor(juxDefaultTextColor());
}

int juxTextFieldHelper::HitTest(juxDrawable* surface, juxPoint point, int textLeft, const juxString& text) {
    const int length = text.GetLength();
    if (m_firstVisible < 0 || m_firstVisible >= length) {
        m_firstVisible = 0;
    }
    if (length == 0 || surface == nullptr) {
        return 0;
    }
    juxString prefix;
    for (int i = m_firstVisible; i < length; ++i) {
        prefix += text.GetAt(i);
        if (point.x <= textLeft + surface->GetTextWidth(prefix)) {
            return i;
        }
    }
    return length;
}

int juxTextFieldHelper::ScrollToCaret(juxDrawable* surface, juxRect rect, const juxString& text) {
    const int length = text.GetLength();
    const int caret = std::clamp(m_caret, 0, length);
    if (length == 0 || surface == nullptr) {
        return 0;
    }
    int leftmost = caret;
    juxString suffix;
    if (caret < length) {
        suffix += text.GetAt(caret);
    }
    for (int i = caret - 1; i >= 0; --i) {
        const juxString candidate = juxString::FromChar(text.GetAt(i)) + suffix;
        if (surface->GetTextWidth(candidate) > rect.width) {
            break;
        }
        suffix = candidate;
        leftmost = i;
    }
    return leftmost;
}

void juxTextFieldHelper::DrawEditing(juxDrawable* surface, juxRect rect, const juxString& text, int focused,
                                     juxComponent* host) {
    if (surface == nullptr) {
        return;
    }
    juxColor hostColor;
    surface->GetTextColor(hostColor);
    m_textRect = rect;
    const int length = text.GetLength();
    if (m_firstVisible < 0 || m_firstVisible >= length) {
        m_firstVisible = 0;
    }

    juxString visible;
    int visibleWidth = 0;
    for (int i = m_firstVisible; i < length; ++i) {
        const juxString candidate = visible + juxString::FromChar(text.GetAt(i));
        const int width = surface->GetTextWidth(candidate);
        if (width > rect.width) {
            break;
        }
        visible = candidate;
        visibleWidth = width;
    }
    int caretX = rect.x;
    if (m_caret > m_firstVisible && m_caret <= m_firstVisible + visible.GetLength()) {
        caretX = rect.x + surface->GetTextWidth(visible.Left(m_caret - m_firstVisible));
    }
    surface->DrawText(visible, rect, 0, 1, 1);
    m_lastVisible = m_firstVisible + visible.GetLength() - 1;

    if (focused != 0) {
        if (m_allSelected != 0 && length > 0) {
            m_selectionStart = 0;
            m_selectionEnd = length;
        }
        if (m_allSelected != 0 || (m_selecting != 0 && m_selectionEnd > m_selectionStart)) {
            const juxColor inputColor = juxInputTextColor(host == nullptr ? 1 : host->IsEnabled());
            const int start = std::max(m_selectionStart, m_firstVisible);
            const int end = std::min(m_selectionEnd - 1, m_lastVisible);
            if (end >= start) {
                const juxString before = text.Mid(m_firstVisible, start - m_firstVisible);
                const juxString selected = text.Mid(start, end - start + 1);
                const juxString after = text.Mid(end + 1, m_lastVisible - end);
                const int beforeWidth = surface->GetTextWidth(before);
                const int afterWidth = surface->GetTextWidth(after);
                DrawPart(*surface, before, juxRect(rect.x, rect.y, beforeWidth, rect.height), inputColor);
                const juxRect selectedRect(rect.x + beforeWidth, rect.y,
                                           visibleWidth - afterWidth - beforeWidth, rect.height);
                surface->FillRectColor(selectedRect, juxSchemeSelectionColor());
                DrawPart(*surface, selected, selectedRect, juxSchemeSelectionTextColor());
                const int afterX = selectedRect.x + selectedRect.width;
                DrawPart(*surface, after, juxRect(afterX, rect.y, afterWidth, rect.height), inputColor);
                caretX = m_caret > m_selectionStart ? afterX : selectedRect.x;
            } else {
                DrawPart(*surface, visible, rect, inputColor);
            }
        }
    }

    if (host != nullptr && host->IsFocused() != 0 && focused != 0) {
        const int x = length == 0 ? caretX + 1 : caretX;
        surface->DrawLineColor(x, rect.y, x, rect.GetBottom(), hostColor);
    }
}
