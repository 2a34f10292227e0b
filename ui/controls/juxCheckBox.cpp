// The check box: toggling by click and Space, the action event, and its paint.
#include "ui/controls/juxCheckBox.h"

#include "core/juxPoint.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindow.h"

juxCheckBox::juxCheckBox() {
    m_className = GetClassName();
    m_alignment = 0;
    m_commandId = GetId();
}

juxCheckBox::~juxCheckBox() = default;

void juxCheckBox::SetText(const juxString& caption) {
    m_caption = caption;
    Repaint();
}

void juxCheckBox::SetChecked(int checked) {
    m_checked = checked;
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
    Repaint();
}

void juxCheckBox::Toggle() {
    if (IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    m_checked = m_checked != 0 ? 0 : 1;
    Repaint();
    ActionEvent event;
    event.SetId(static_cast<int64_t>(m_commandId));
    event.SetText(m_caption);
    event.SetSourceId(GetId());
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
    FireActionEvent(&event);
}

void juxCheckBox::PressAndToggle() {
    m_pressed = 1;
    Repaint();
    Toggle();
    m_pressed = 0;
    Repaint();
}

void juxCheckBox::MousePressed(MouseEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing()) {
        return;
    }
    RequestFocus();
    PressAndToggle();
}

void juxCheckBox::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxCheckBox::KeyTyped(KeyEvent* event) {
    if (event == nullptr || IsEnabled() == 0 || !IsShowing() || IsFocused() == 0 ||
        event->GetKeyCode() != u' ') {
        return;
    }
    PressAndToggle();
}

void juxCheckBox::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (EditLabelTranslation(this, juxPoint(event->GetScreenX(), event->GetScreenY()), m_caption, 1) != 0) {
        Repaint();
    }
}

void juxCheckBox::FocusGained(FocusEvent*) {
    Repaint();
}

void juxCheckBox::FocusLost(FocusEvent*) {
    Repaint();
}

void juxCheckBox::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->DrawCheckBox(rect, m_caption, m_checked, IsEnabled(), m_pressed, IsFocused(), 0, m_alignment, 0);
}
