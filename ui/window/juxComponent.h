// The base of every visible element: every control, container and window is a component. A component
// is a rectangle in its window's client area (window client coordinates, not offsets within the parent)
// with colours, a font, a hint, focus and visibility flags, its class-name string, and plain pointers to
// the handlers that receive its events. The window delivers mouse, key, focus, timer and lifecycle
// events through the virtual operations below, whose default bodies are given with each; subclasses
// override them. A component paints itself synchronously into its window's back buffer and has its
// rectangle copied to the screen at once (Repaint, PaintInto); there is no invalidation queue. A
// component that answers IsScrollable gets the built-in vertical scroll bar (juxComponentScrollBar).
//
// Ownership: whoever constructs a component owns it; parents, windows and handlers are never owned. The
// destructor stops the component's timers and does not leave its parent's child list, so the owner
// destroys a screen's controls together with the screen.
//
// What it deliberately does not do: no layout (the table panel lays out), no routing of input (the
// window chooses the component), no painting of children (containers that draw do that).
#pragma once

#include "core/Event.h"
#include "core/juxColor.h"
#include "core/juxPoint.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponentScrollBar.h"
#include "ui/window/juxTimerHandler.h"

#include <cstdint>
#include <vector>

class ActionEvent;
class ChangeEvent;
class juxContainer;
class FocusEvent;
class KeyEvent;
class MouseEvent;
class SelectionEvent;
class WindowEvent;
class juxActionHandler;
class juxDataChangeHandler;
class juxDrawable;
class juxListHandler;
class juxMouseHandler;
class juxSelectionHandler;
class juxWindow;

// The font every new component takes and every paint starts with.
inline constexpr const char16_t* kDefaultComponentFontName = u"Arial";
inline constexpr int32_t kDefaultComponentFontSize = 9;

class juxComponent : public juxTimerHandler {
  public:
    juxComponent();
    ~juxComponent() override;
    juxComponent(const juxComponent&) = delete;
    juxComponent& operator=(const juxComponent&) = delete;

    // Timer and structure.

    // The scroll bar's auto-repeat, then TimerTick with the id, for every timer of this component.
    void OnTimer(int timerId) override;
    virtual int IsContainer() { return 0; }
    // The surface to paint component into: the parent's answer; null without a parent. Windows answer
    // their back buffer.
    virtual juxDrawable* GetDrawingSurface(juxComponent* component);
    // Asks the parent to close; 0 without one. Dialogs and the frame close themselves; screens use this
    // as their OK and Cancel.
    virtual int Close();
    // The top-level window: null without a parent; else the parent's answer, asked once and kept.
    virtual juxWindow* GetWindow();
    virtual int IsWindow() { return 0; }
    // The cursor position in window client coordinates: 0, 0, then the window's answer.
    virtual void GetMousePosition(int& x, int& y);
    // Passed to the parent; the window shows the text in its tooltip at (x, y).
    virtual void ShowHint(int x, int y, juxString text);
    // Before a press or a key reaches a control: passed to the parent.
    virtual void BeforeInput();
    // Through the window; nothing without one.
    virtual void ClientToScreen(juxPoint& point);
    virtual void ScreenToClient(juxPoint& point);
    // x <= px <= x + width and y <= py <= y + height: one pixel beyond the right and bottom edges counts.
    virtual int Contains(int px, int py);
    // Draws the component into surface within rect (the component less its scroll bar). Empty.
    virtual void Paint(juxDrawable* surface, juxRect rect);

    // Mouse operations, in window client coordinates; empty. The window calls the raw operations below,
    // which run the scroll bar first.
    virtual void MousePressed(MouseEvent* event);
    virtual void MouseReleased(MouseEvent* event);
    virtual void MouseDoubleClicked(MouseEvent* event);
    virtual void RightMousePressed(MouseEvent* event);
    virtual void MouseMoved(MouseEvent* event);
    virtual void MouseWheel(MouseEvent* event);
    // A tick of one of this component's timers, after the scroll bar's share. Empty.
    virtual void TimerTick(int timerId);

    // Key operations, routed by the window to the focused component; empty unless said.
    virtual void KeyTyped(KeyEvent* event);
    // Every key-down that knows its physical position (KeyEvent::GetKeyPosition), before its own
    // operation below; for a control that reads keys as placed, not as the layout composes them.
    virtual void KeyPressedAt(KeyEvent*) {}
    virtual void KeyUp(KeyEvent* event);
    virtual void KeyDown(KeyEvent* event);
    virtual void KeyPageUp(KeyEvent* event);
    virtual void KeyPageDown(KeyEvent* event);
    virtual void KeyLeft(KeyEvent* event);
    virtual void KeyRight(KeyEvent* event);
    virtual void KeyHome(KeyEvent* event);
    virtual void KeyEnd(KeyEvent* event);
    virtual void KeyInsert(KeyEvent* event);
    virtual void KeyDelete(KeyEvent* event);
    virtual void KeyBackspace(KeyEvent* event);
    virtual void KeyEnter(KeyEvent* event);
    // Non-zero when the component used Tab itself (moving inside a grid); 0 lets the window move the focus.
    virtual int KeyTab(KeyEvent* event);
    virtual void KeyEscape(KeyEvent* event);
    // Non-zero while Escape means something to the component itself (an open choice list to close);
    // otherwise a dialog's cancel button takes it, wherever the focus is. 0 here.
    virtual int WantsEscape();
    // Shows the hint just below the component's lower left corner; nothing for an empty hint.
    virtual void KeyF1(KeyEvent* event);
    virtual void KeyF2(KeyEvent* event);
    virtual void KeyF3(KeyEvent* event);
    virtual void KeyF4(KeyEvent* event);
    virtual void KeyF5(KeyEvent* event);
    virtual void KeyF6(KeyEvent* event);
    virtual void KeyF7(KeyEvent* event);
    virtual void KeyF8(KeyEvent* event);
    virtual void KeyF9(KeyEvent* event);
    virtual void KeyF10(KeyEvent* event);
    virtual void KeyF11(KeyEvent* event);
    virtual void KeyF12(KeyEvent* event);

    // Focus and window lifecycle; empty unless said.
    virtual void FocusGained(FocusEvent* event);
    virtual void FocusLost(FocusEvent* event);
    // The window builds its contents.
    virtual void Build(WindowEvent* event);
    // After the window's first message was dispatched.
    virtual void Opened(WindowEvent* event);
    // 0 keeps the window open. 1.
    virtual int CanClose(WindowEvent* event);
    virtual void Closed(WindowEvent* event);
    virtual void Resized();
    virtual void Destroyed();
    virtual void CloseRequested();

    // Colours as the component paints with them: copies of its own.
    virtual juxColor GetBackgroundColor();
    virtual juxColor GetForegroundColor();

    // The row model of the built-in scroll bar; a component that answers IsScrollable implements the
    // other four. Defaults: 0 and nothing.
    virtual int IsScrollable() { return 0; }
    virtual int64_t GetRowCount() { return 0; }
    virtual int64_t GetFirstVisibleRow() { return 0; }
    virtual int GetVisibleRowCount() { return 0; }
    virtual void SetFirstVisibleRow(int64_t row);

    // Raw mouse operations, which the window calls with its event: the scroll bar acts, then the
    // component's own operation runs (see juxComponentScrollBar for when it does not).
    void OnMousePressedRaw(MouseEvent* event);
    void OnMouseReleasedRaw(MouseEvent* event);
    void OnMouseMovedRaw(MouseEvent* event);
    void OnMouseDoubleClickedRaw(MouseEvent* event);
    void OnRightMousePressedRaw(MouseEvent* event);
    void OnMouseWheelRaw(MouseEvent* event);

    // Accessors.

    int32_t GetId() const { return m_id; }
    juxComponent* GetParent() const { return m_parent; }
    void SetParent(juxComponent* parent) { m_parent = parent; }
    // Store the bounds without repainting: layout code repaints afterwards.
    void SetSize(int width, int height);
    void SetLocation(int x, int y);
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    juxRect GetBounds() const { return juxRect(m_x, m_y, m_width, m_height); }
    int IsVisible() const { return m_visible; }
    // Visible and shown by the parent.
    int IsShowing() const { return m_visible != 0 && m_shownByParent != 0; }
    // Cleared by a container that hides its children (cards, tabs).
    void SetShownByParent(int shown) { m_shownByParent = shown; }
    int IsShownByParent() const { return m_shownByParent; }
    int IsEnabled() const { return m_enabled; }
    void SetFocusable(int focusable) { m_focusable = focusable; }
    int IsFocusable() const { return m_focusable; }
    int IsFocused() const;
    // Asks the window to give this component the focus; nothing without a window.
    void RequestFocus();
    void SetHint(const juxString& hint) { m_hint = hint; }
    const juxString& GetHint() const { return m_hint; }
    juxString GetCaption() const { return m_caption; }
    juxString GetClassName() const { return m_className; }
    void SetBorder(int border) { m_border = border; }
    int GetBorder() const { return m_border; }
    // The border flag and its companion together.
    void SetBorderFlags(int flag);
    void GetBackgroundColor(juxColor& out) const { out = m_backgroundColor; }
    void GetForegroundColor(juxColor& out) const { out = m_foregroundColor; }
    int FollowsColorScheme() const { return m_followsColorScheme; }
    int IsPaintEnabled() const { return m_paintEnabled; }
    int WasPaintedOnce() const { return m_paintedOnce; }
    // Cursor kinds: 2 move, 3 hand, 4 wait, 5/9 NW-SE, 6/10 N-S, 7/11 NE-SW, 8/12 W-E, other arrow. Through
    // the window; nothing without one.
    void SetCursorShape(int kind);
    // The component's cell in a table panel, set and clamped by the panel's layout.
    void SetCell(int column, int row, int columnSpan, int rowSpan);
    int GetCellColumn() const { return m_cellColumn; }
    int GetCellRow() const { return m_cellRow; }
    int GetColumnSpan() const { return m_columnSpan; }
    int GetRowSpan() const { return m_rowSpan; }
    const juxComponentScrollBar& GetScrollBar() const { return m_scrollBar; }

    // Setters that repaint at once (when Repaint's conditions hold).

    // Also passes the shown state on to the children of the panels that hide and show their children
    // (table panels, tabbed panes, accordions, card panels, splitter panels).
    void SetVisible(int visible);
    void SetEnabled(int enabled);
    // Off: nothing paints (no repaint now); on: repaints at once.
    void SetPaintEnabled(int enabled);
    // Also stops following the colour scheme, whatever the colour.
    void SetBackgroundColor(const juxColor& color);
    void SetForegroundColor(const juxColor& color);
    // 0 left, 1 centre, 2 right.
    void SetAlignment(int alignment);
    int GetAlignment() const { return m_alignment; }
    void SetFont(const juxString& name, int size, int bold, int italic);

    // Handlers: one each, replacing the previous one, never owned.
    void SetActionHandler(juxActionHandler* handler) { m_actionHandler = handler; }
    void SetDataChangeHandler(juxDataChangeHandler* handler) { m_dataChangeHandler = handler; }
    void SetListHandler(juxListHandler* handler) { m_listHandler = handler; }
    void SetMouseHandler(juxMouseHandler* handler) { m_mouseHandler = handler; }
    void SetSelectionHandler(juxSelectionHandler* handler) { m_selectionHandler = handler; }
    juxListHandler* GetListHandler() const { return m_listHandler; }
    juxActionHandler* GetActionHandler() const { return m_actionHandler; }

    // Each calls its handler's one operation with the event; nothing when no handler is set. The caller
    // builds the event on its stack with id and source id set; the handler must not keep it.
    void FireActionEvent(ActionEvent* event);
    void FireDataChangeEvent(ChangeEvent* event);
    void FireSelectionEvent(SelectionEvent* event);
    void FireMouseEvent(MouseEvent* event);

    // Message boxes owned by the component's window (none when it has no window), through the system's
    // message-box seam (core/juxMessageBox.h); they answer what the registered boxes answer.
    void ShowInformation(const juxString& text, const juxString& title);
    void ShowWarning(const juxString& text, const juxString& title);
    int ShowError(const juxString& text, const juxString& title);
    int AskQuestion(const juxString& text, const juxString& title, int kind);
    // The native window of the component's window, 0 when it has none.
    juxNativeWindow GetBoxOwner();

    // Painting. Repaint paints this component alone into the surface its parent chain provides, when it
    // is showing, paint-enabled and of non-zero width and height. PaintInto does the same into the given
    // surface: background, scroll bar layout, Paint, scroll bar, border, then the window copies the
    // rectangle to the screen.
    void Repaint();
    void PaintInto(juxDrawable* surface);

  protected:
    // Whether Repaint and PaintInto may paint now.
    bool CanPaint() const;

    juxString m_caption;
    int m_visible = 1;
    int m_enabled = 1;
    int m_focusable = 1;
    juxColor m_foregroundColor;
    juxColor m_backgroundColor;
    juxComponentScrollBar m_scrollBar;
    juxString m_hint;
    int m_paintEnabled = 1;
    int m_paintedOnce = 0;
    int m_border = 0;
    int m_borderCompanion = 0;
    juxString m_fontName;
    int m_fontSize = kDefaultComponentFontSize;
    int m_bold = 0;
    int m_italic = 0;
    // Compared ignoring case by layout and visibility code; each constructor stores its class's name.
    juxString m_className;
    int m_followsColorScheme = 1;
    int m_alignment = 0;
    juxListHandler* m_listHandler = nullptr;
    juxActionHandler* m_actionHandler = nullptr;
    juxDataChangeHandler* m_dataChangeHandler = nullptr;
    juxSelectionHandler* m_selectionHandler = nullptr;
    juxMouseHandler* m_mouseHandler = nullptr;
    juxComponent* m_parent = nullptr;
    juxWindow* m_window = nullptr;
    int m_shownByParent = 1;
    int m_cellColumn = 0;
    int m_cellRow = 0;
    int m_columnSpan = 0;
    int m_rowSpan = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 100;
    int m_height = 20;
    int32_t m_id = 0;

  private:
    friend class juxContainer;
    // The containers whose child lists hold this component (not owned): the component leaves those
    // lists when destroyed, and a container that goes first takes itself out of here.
    std::vector<juxContainer*> m_containers;
};
