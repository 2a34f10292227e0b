// The window's base bodies: a window without a native window yet.
#include "ui/window/juxWindow.h"

juxWindow::juxWindow() {
    m_className = juxString(u"juxWindow");
    m_x = 0;
    m_y = 0;
    m_width = 400;
    m_height = 300;
}

juxWindow::~juxWindow() = default;

void juxWindow::GetMousePosition(int& x, int& y) {
    x = 0;
    y = 0;
}

void juxWindow::ClientToScreen(juxPoint&) {}
void juxWindow::ScreenToClient(juxPoint&) {}
void juxWindow::OnOK() {}
void juxWindow::OnCancel() {}
void juxWindow::FlushRect(int, int, int, int) {}
void juxWindow::ShortcutKey(int, int, int) {}
void juxWindow::SetFocusTo(juxComponent*) {}
void juxWindow::SetCursorShape(int) {}
