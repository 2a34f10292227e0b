// The lookup field: its two buttons, F4, and its read-only paint.
#include "ui/controls/juxLookupField.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxListHandler.h"

#include <algorithm>

namespace {
constexpr int kButtonStep = 25;
} // namespace

juxLookupField::juxLookupField() {
    m_className = GetClassName();
}

juxLookupField::~juxLookupField() = default;

void juxLookupField::SetValue(const juxString& text, const juxString& key) {
    m_displayText = text;
    m_keyValue = key;
    Repaint();
}

int juxLookupField::GetValue(juxString& text, juxString& key) const {
    text = m_displayText;
    key = m_keyValue;
    return 1;
}

void juxLookupField::MousePressed(MouseEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    juxListHandler* handler = GetListHandler();
    if (m_lookupButton.Contains(event->GetX(), event->GetY())) {
        if (handler != nullptr) {
            handler->LookupRequested(this);
        }
    } else if (m_showAddButton != 0 && m_addButton.Contains(event->GetX(), event->GetY())) {
        if (handler != nullptr) {
            handler->AddRequested(this);
        }
    }
}

void juxLookupField::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxLookupField::KeyF4(KeyEvent*) {
    if (IsEnabled() != 0 && IsShowing() && GetListHandler() != nullptr) {
        GetListHandler()->LookupRequested(this);
    }
}

void juxLookupField::FocusGained(FocusEvent*) {}

void juxLookupField::FocusLost(FocusEvent*) {}

void juxLookupField::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->FillDisabledField(rect);
    surface->SetTextColor(juxDisabledTextColor());
    const int right = rect.GetRight();
    const int lookupX = std::max(right - kButtonStep, rect.x);
    m_lookupButton = juxRect(lookupX, rect.y, right + 1 - lookupX, rect.height);
    int textEnd = lookupX;
    if (m_showAddButton != 0) {
        const int addX = std::max(lookupX - kButtonStep, rect.x);
        m_addButton = juxRect(addX, rect.y, lookupX - addX, rect.height);
        textEnd = addX;
    } else {
        m_addButton = juxRect(lookupX, rect.y, 0, 0);
    }
    m_textArea = juxRect(rect.x, rect.y, textEnd - rect.x, rect.height);
    if (!m_displayText.IsEmpty()) {
        juxString shown(u" ");
        shown += m_displayText;
        surface->DrawText(shown, m_textArea, 0, 1, 1);
    }
    const juxColor black(0, 0, 0);
    const juxColor white(255, 255, 255);
    if (m_showAddButton != 0) {
        surface->DrawButton(m_addButton, juxString(u"+"), IsEnabled(), 0, 0, 1, juxString(), 0, black, white,
                            0);
    }
    surface->DrawButton(m_lookupButton, juxString(u"..."), IsEnabled(), 0, 0, 1, juxString(), 0, black, white,
                        0);
    surface->DrawBorder(rect, 1);
}
