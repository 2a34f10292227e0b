// The top-level component: the common base of the modal dialog and the main frame, and through them of
// every screen. A window owns its native-window object (Win32Window), a content pane (a table panel)
// that holds every control of the screen, and its tooltip; it keeps the keyboard focus among its
// controls and routes mouse, key and focus events to the right control. It is also the action handler
// of its own buttons and menus.
//
// WindowProc is the window procedure: it turns each event of the window layer into a call of one of the
// window's operations, building the event objects on its stack (docs/architecture.md has the table).
// The window's own operations then choose the control: presses go to the control under the mouse and
// moves follow the pressed control until its release; keys go to the focused control, Tab moves the
// focus. The focused control is named by the application-wide focused id; a focused id that names a
// control of another window is simply not found here.
//
// Until a dialog or the frame has created the native window, the window answers as one without it: the
// mouse at 0, 0, conversions, cursor and title changes doing nothing on screen. The native window itself
// is created and destroyed by the dialog or the frame.
//
// Ownership: the content pane and the tooltip are owned; the controls, the menu bar and the pressed and
// hovered components are not.
#pragma once

#include "ui/window/Win32Window.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxWindowProcedure.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

class KeyEvent;
class juxMenu;
class juxTablePanel;
class juxTooltip;
class juxWindowSurfaces;

class juxWindow : public juxComponent, public juxActionHandler, public juxWindowProcedure {
  public:
    // The hint box's size.
    static constexpr int kHintWidth = 300;
    static constexpr int kHintHeight = 300;

    // Class name "juxWindow", bounds (0, 0, 400, 300), empty title, a new content pane whose parent is
    // this window, centred, not maximized.
    juxWindow();
    ~juxWindow() override;

    int IsWindow() override { return 1; }
    // The cursor in client coordinates; 0, 0 without a native window.
    void GetMousePosition(int& x, int& y) override;
    // Shows the text in the tooltip at (x, y), 300 x 300 pixels; nothing for an empty text.
    void ShowHint(int x, int y, juxString text) override;
    // Empty in every window.
    void BeforeInput() override;
    void ClientToScreen(juxPoint& point) override;
    void ScreenToClient(juxPoint& point) override;

    // Mouse routing (window client coordinates throughout).
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void MouseMoved(MouseEvent* event) override;
    void MouseWheel(MouseEvent* event) override;

    // Key routing to the focused control.
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    // With Enter accepts set: OnOK instead of the focused control. In a dialog otherwise, as on the
    // desktop: a control that takes Enter itself (a text area, a grid, the file browser) gets it, a
    // focused button is pressed, else the default button is (see SetDefaultButton); with none, the
    // focused control gets it.
    void KeyEnter(KeyEvent* event) override;
    // Tab traversal; answers 1.
    int KeyTab(KeyEvent* event) override;
    // With Escape cancels set: OnCancel instead of the focused control. In a dialog otherwise the
    // cancel button is pressed (see SetCancelButton) unless the focused control is one that takes Enter
    // itself; with none, the focused control gets it.
    void KeyEscape(KeyEvent* event) override;
    void KeyF1(KeyEvent* event) override;
    void KeyF2(KeyEvent* event) override;
    void KeyF3(KeyEvent* event) override;
    void KeyF4(KeyEvent* event) override;
    void KeyF5(KeyEvent* event) override;
    void KeyF6(KeyEvent* event) override;
    void KeyF7(KeyEvent* event) override;
    void KeyF8(KeyEvent* event) override;
    void KeyF9(KeyEvent* event) override;
    void KeyF10(KeyEvent* event) override;
    void KeyF11(KeyEvent* event) override;
    void KeyF12(KeyEvent* event) override;

    // The window gained the keyboard focus: its focused control, or failing that the first focusable,
    // enabled one, is told. Lost: the focused control is told.
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;
    // Every enabled, showing control re-measures itself.
    void Resized() override;

    // The screen's OK and Cancel; empty.
    virtual void OnOK();
    virtual void OnCancel();
    // The window that owns the native window: dialogs and the frame answer themselves.
    virtual juxWindow* GetNativeWindow() = 0;
    // Copies that rectangle of the back buffer to the screen; empty until there is a back buffer.
    virtual void FlushRect(int x, int y, int width, int height);
    // Stores the menu (null removes it) and marks the window as having a menu bar. The window layer has
    // no native menu bars: menus are drawn by the toolkit.
    virtual void SetMenuBar(juxMenu* menu);
    // A shortcut key with its Shift and Ctrl states; empty in every window.
    virtual void ShortcutKey(int key, int shift, int ctrl);

    // Moves the keyboard focus to the component (one of this window's): the old focused control of this
    // window loses it, the new one gains it. Nothing for null or the control already focused.
    void SetFocusTo(juxComponent* component);
    // The mouse cursor by kind (see juxComponent::SetCursorShape).
    void SetCursorShape(int kind);
    void HideCaret();

    // The window procedure: one event of this window's native window.
    void WindowProc(const platform::NativeEvent& event) override;

    juxTablePanel* GetContentPane() const { return m_contentPane.get(); }
    void SetTitle(const juxString& title);
    juxString GetTitle() const;
    void SetCentered(int centered) { m_centered = centered; }
    void SetMaximized() { m_maximized = 1; }
    int IsMaximized() const { return m_maximized; }
    int IsCentered() const { return m_centered; }
    void SetEscapeCancels(int cancels) { m_escapeCancels = cancels; }
    // The buttons that Enter and Escape press in a dialog, pressed as a click on them would be; null
    // gives the choice back: the showing, enabled button captioned "OK" or "Yes" (ignoring case and
    // "&"), else the one such button captioned "Save" (a control that answers Enter itself, a document
    // or a field with an action, keeps it from "Save"), and "Cancel", "Close" or "No", in that order of
    // preference.
    void SetDefaultButton(juxComponent* button) {
        m_defaultButtonId = button != nullptr ? button->GetId() : 0;
    }
    void SetCancelButton(juxComponent* button) { m_cancelButtonId = button != nullptr ? button->GetId() : 0; }
    // Enter and Escape go to the focused control in this dialog too, never to its default or cancel
    // button (a dialog whose keys belong to its list or its search field).
    void SetKeysGoToFocusedControl(int toFocused) { m_keysToFocusedControl = toFocused; }
    // The button Enter presses from the focused control (which may be null): the named default, else
    // "OK" or "Yes", else the one "Save" unless the focused control answers Enter itself.
    juxComponent* FindDefaultButton(juxComponent* focused);
    juxComponent* FindCancelButton();
    // Enter calls OnOK instead of going to the focused control; off by default.
    void SetEnterAccepts(int accepts) { m_enterAccepts = accepts; }
    void SetChanged(int changed) { m_changed = changed; }
    int IsChanged() const { return m_changed; }
    int HasMenuBar() const { return m_hasMenuBar; }
    juxMenu* GetMenuBar() const { return m_menuBar; }
    // The path of the window's icon image, applied when the frame is shown.
    void SetIconFile(const juxString& path) { m_iconFile = path; }
    const juxString& GetIconFile() const { return m_iconFile; }
    void SetInstance(uint64_t instance) { m_nativeWindow->SetInstance(instance); }
    uint64_t GetInstance() const { return m_nativeWindow->GetInstance(); }
    void SetHandle(juxNativeWindow handle) { m_nativeWindow->SetHandle(handle); }
    // The window layer's id of the native window; 0 before it exists.
    juxNativeWindow GetHandle() const { return m_nativeWindow->GetHandle(); }
    Win32Window& GetNativeWindowObject() { return *m_nativeWindow; }
    int GetClientWidth() const { return m_nativeWindow->GetClientWidth(); }
    int GetClientHeight() const { return m_nativeWindow->GetClientHeight(); }
    void GetClientRect(juxRect& rect) const { m_nativeWindow->GetClientRect(rect); }
    juxTooltip& GetTooltip() { return *m_tooltip; }
    // The control the last left press went to, until its release; the one the last move went to.
    juxComponent* GetPressedComponent() const { return m_pressed; }
    juxComponent* GetHoveredComponent() const { return m_hovered; }
    // Every live window forgets the component as its pressed or hovered one: the component's destructor
    // calls it, so that a control deleted by its own handler leaves no pointer behind.
    static void ForgetComponent(juxComponent* component);

  protected:
    // Where the window goes on a screen of that size, as an outer rectangle: the maximized option
    // covers the screen less 35 pixels at the bottom; sizes are held to the screen and to 1280 x 730;
    // the centred option centres it (a top of 30 or less becomes 0).
    juxRect ComputePlacement(int screenWidth, int screenHeight) const;
    // The paint of dialogs and the frame: the back buffer at the client size, the content pane sized to
    // the client area and painted into it.
    void PaintContentPane(juxWindowSurfaces& surfaces, const juxRect& rect);
    // The focused control of this window, null when the focused id names none of its controls.
    juxComponent* FindFocusedComponent();

  private:
    void RouteKey(KeyEvent* event, void (juxComponent::*operation)(KeyEvent*), bool needsEnabled);
    juxComponent* FindButton(int32_t chosenId, std::initializer_list<std::u16string_view> captions);
    // The only showing, enabled button captioned "Save"; null when there is none or more than one.
    juxComponent* FindSaveButton();
    bool IsDialogWindow();
    std::vector<juxComponent*> ShowingList();
    // Whether a hit must be usable (enabled and showing) to count.
    enum class HitRule { AnyShowing, UsableOnly };
    // The last showing control (a non-container) at the point, else the last container there, in the
    // order of ShowingList; each kind counts only under its rule. Null when nothing is hit.
    juxComponent* FindPressTarget(int x, int y, HitRule controls, HitRule containers);
    void DispatchKeyDown(const platform::NativeEvent& native);

    std::unique_ptr<Win32Window> m_nativeWindow;
    int m_escapeCancels = 0;
    int m_enterAccepts = 0;
    int m_keysToFocusedControl = 0;
    int32_t m_defaultButtonId = 0;
    int32_t m_cancelButtonId = 0;
    juxComponent* m_hovered = nullptr;
    juxComponent* m_pressed = nullptr;
    std::unique_ptr<juxTooltip> m_tooltip;
    int m_changed = 0;
    std::unique_ptr<juxTablePanel> m_contentPane;
    int m_maximized = 0;
    int m_centered = 1;
    juxMenu* m_menuBar = nullptr;
    int m_hasMenuBar = 0;
    juxString m_iconFile;
};
