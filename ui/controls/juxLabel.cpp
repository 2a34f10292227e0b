// The label: its paint and its right-click menu.
#include "ui/controls/juxLabel.h"

#include "core/juxClipboard.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxPopupMenu.h"

juxLabel::juxLabel() {
    m_className = GetClassName();
    m_backgroundColor = juxSchemeBackgroundColor();
    m_followsColorScheme = 1;
    m_foregroundColor = juxSchemeTextColor();
    m_alignment = 2;
    m_bold = 0;
    m_italic = 0;
    SetFocusable(0);
}

juxLabel::~juxLabel() = default;

void juxLabel::SetText(const juxString& text) {
    m_text = text;
    Repaint();
}

void juxLabel::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(m_fontName.IsEmpty() ? juxString(kDefaultComponentFontName) : m_fontName, m_fontSize,
                     m_bold, m_italic, 0);
    surface->SetBackgroundColor(m_followsColorScheme != 0 ? juxSchemeBackgroundColor() : m_backgroundColor);
    surface->FillRect(rect);
    surface->SetTextColor(m_foregroundColor);
    juxString shown = TranslateLabel(m_text);
    if (m_multiLine != 0) {
        surface->DrawTextMultiLine(shown, rect, m_alignment);
    } else {
        if (m_alignment == 2) {
            shown = shown + u" ";
        } else if (m_alignment == 0 && m_border != 0) {
            shown = juxString(u" ") + shown;
        }
        // A text longer than its box wraps or is made smaller, never cut.
        surface->DrawTextFitted(shown, rect, m_alignment);
    }
    if (m_border != 0) {
        surface->DrawRectColor(rect, juxColor(128, 128, 128));
    } else if (m_underline != 0) {
        const int bottom = rect.y + rect.height - 1;
        const int right = rect.x + rect.width - 1;
        surface->DrawLineColor(rect.x, bottom - 1, right, bottom - 1, m_foregroundColor);
    }
}

void juxLabel::MousePressed(MouseEvent*) {}

void juxLabel::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const juxPoint screen(event->GetScreenX(), event->GetScreenY());
    int command = 0;
    {
        juxPopupMenu menu;
        menu.AddItem(juxString(u"Copy"), kCopyCommand, 1);
        menu.AddSeparator();
        menu.AddItem(juxString(u"Change Language Text"), kChangeLanguageTextCommand, 1);
        command = menu.Show(screen.x, screen.y, GetWindow());
    }
    if (command == kCopyCommand) {
        CopyTextToClipboard(m_text);
    } else if (command == kChangeLanguageTextCommand) {
        if (EditLabelTranslation(this, screen, m_text, 1) != 0) {
            Repaint();
        }
    }
}
