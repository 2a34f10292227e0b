// The top-level component, as far as the components below it see it: the base of the modal dialog and
// of the main frame, and through them of every screen. Components reach their window through
// juxComponent::GetWindow and ask it to copy a painted rectangle to the screen (FlushRect), to move the
// keyboard focus (SetFocusTo) and to set the mouse cursor (SetCursorShape). Every window is also the
// action handler of its own buttons and menus.
//
// This class holds the window's own virtual operations with their base bodies; the native window, the
// content pane, focus bookkeeping and the routing of input belong to the window layer built on it. As
// long as it has no native window it answers as a window without one: the mouse at 0, 0, conversions
// and cursor changes doing nothing.
#pragma once

#include "ui/window/juxActionHandler.h"
#include "ui/window/juxComponent.h"

class KeyEvent;

class juxWindow : public juxComponent, public juxActionHandler {
  public:
    juxWindow();
    ~juxWindow() override;

    int IsWindow() override { return 1; }
    void GetMousePosition(int& x, int& y) override;
    void ClientToScreen(juxPoint& point) override;
    void ScreenToClient(juxPoint& point) override;

    // The screen's OK and Cancel; empty.
    virtual void OnOK();
    virtual void OnCancel();
    // The window that owns the native window: dialogs and the frame answer themselves.
    virtual juxWindow* GetNativeWindow() = 0;
    // The platform's id of the native window; 0 before it exists.
    juxNativeWindow GetHandle() const { return m_handle; }
    // Copies that rectangle of the back buffer to the screen; empty until there is a back buffer.
    virtual void FlushRect(int x, int y, int width, int height);
    // A shortcut key with its Shift and Ctrl states; empty in every window.
    virtual void ShortcutKey(int key, int shift, int ctrl);

    // Moves the keyboard focus to the component (one of this window's); empty until the window has a
    // content pane to look the focused component up in.
    virtual void SetFocusTo(juxComponent* component);
    // The mouse cursor by kind (see juxComponent::SetCursorShape); nothing without a native window.
    virtual void SetCursorShape(int kind);

  protected:
    juxNativeWindow m_handle = 0;
};
