// The separator's paint and its caption's translation menu.
#include "ui/controls/juxSeparator.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

juxSeparator::juxSeparator() {
    m_className = GetClassName();
    m_alignment = 0;
    SetFocusable(0);
}

juxSeparator::~juxSeparator() = default;

void juxSeparator::Paint(juxDrawable* surface, juxRect rect) {
    m_captionRect = juxRect();
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    if (m_style == 0) {
        surface->DrawVerticalSeparator(rect.x + rect.width / 2, rect.y, rect.height);
        return;
    }
    surface->DrawHorizontalSeparator(rect.x, rect.y + rect.height / 2, rect.width);
    if (m_caption.IsEmpty()) {
        return;
    }
    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 1, 0, 0);
    const juxString shown = juxString(u" ") + TranslateLabel(m_caption) + u" ";
    const int width = surface->GetTextWidth(shown);
    if (width > rect.width) {
        return;
    }
    int x = rect.x + (rect.width - width) / 2;
    const int rightEdge = rect.x + rect.width;
    if (m_alignment == 0 && x > rect.x + kCaptionIndent) {
        x = rect.x + kCaptionIndent;
    } else if (m_alignment == 2 && rightEdge - x - width > kCaptionIndent) {
        x = rightEdge - kCaptionIndent - width;
    }
    m_captionRect = juxRect(x, rect.y, width, rect.height);
    surface->FillSchemeBackground(m_captionRect);
    surface->SetTextColor(juxSchemeTextColor());
    surface->DrawText(shown, m_captionRect, 0, 1, 1);
}

void juxSeparator::RightMousePressed(MouseEvent* event) {
    if (event == nullptr || m_caption.IsEmpty()) {
        return;
    }
    if (EditLabelTranslation(this, juxPoint(event->GetScreenX(), event->GetScreenY()), m_caption, 1) != 0) {
        Repaint();
    }
}
