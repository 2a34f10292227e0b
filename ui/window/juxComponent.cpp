// The component's defaults, its accessors and setters, firing, message boxes and painting. The scroll
// bar's share of painting, mouse and timer work lives in juxComponentScrollBar.
#include "ui/window/juxComponent.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxContainer.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxDrawable.h"
#include "core/juxMessageBox.h"
#include "ui/window/juxMouseHandler.h"
#include "ui/window/juxSelectionHandler.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindow.h"

#include <array>

namespace {

// The panels whose visibility reaches their children, by class name compared ignoring case. The table
// panel's operation serves them all; card and splitter panels override it with their own.
constexpr std::array<const char16_t*, 6> kPanelsPassingShownState = {
    u"juxTablePanel",          u"juxTabbedPane", u"juxAccordionVertical",
    u"juxAccordionHorizontal", u"juxCardPanel",  u"juxSplitterPanel",
};

} // namespace

// The theme's colours are copied here once, so a later theme change does not alter these two
// members, while PaintInto asks the theme again at every paint.
juxComponent::juxComponent()
    : m_foregroundColor(juxDefaultTextColor()), m_backgroundColor(juxDefaultBackgroundColor()),
      m_fontName(kDefaultComponentFontName), m_className(u"juxComponent"),
      m_id(g_theApp().NextComponentId()) {}

int juxComponent::IsFocused() const {
    // Focus is one id held by the application, not a flag in each component, so moving it needs no
    // update of the component that loses it.
    return m_id == g_theApp().GetFocusedComponentId() ? 1 : 0;
}

juxComponent::~juxComponent() {
    // Timers go first, so that none is left to call OnTimer on a destroyed object.
    juxGetTimerManager().KillTimers(this);
    // A control may be destroyed while the event that reached it is still being routed (a handler that
    // deletes it): nothing may keep pointing at it.
    while (!m_containers.empty()) {
        // The loop ends only if RemoveChild also takes its container out of m_containers; a change
        // there that leaves the entry in place would make this run forever.
        m_containers.back()->RemoveChild(this);
    }
    juxWindow::ForgetComponent(this);
}

// Structure.

juxDrawable* juxComponent::GetDrawingSurface(juxComponent* component) {
    // The request climbs from parent to parent until an override answers it. The component that
    // asked is passed on unchanged, so the answering level knows who wants to draw.
    return m_parent != nullptr ? m_parent->GetDrawingSurface(component) : nullptr;
}

int juxComponent::Close() {
    return m_parent != nullptr ? m_parent->Close() : 0;
}

juxWindow* juxComponent::GetWindow() {
    if (m_parent == nullptr) {
        return nullptr;
    }
    // A window once found is kept and the parents are not asked again; a null answer is not kept,
    // so a component built before its window exists tries again at the next call.
    if (m_window == nullptr) {
        m_window = m_parent->GetWindow();
    }
    return m_window;
}

void juxComponent::GetMousePosition(int& x, int& y) {
    x = 0;
    y = 0;
    if (juxWindow* window = GetWindow()) {
        window->GetMousePosition(x, y);
    }
}

void juxComponent::ShowHint(int x, int y, juxString text) {
    if (m_parent != nullptr) {
        m_parent->ShowHint(x, y, text);
    }
}

void juxComponent::BeforeInput() {
    if (m_parent != nullptr) {
        m_parent->BeforeInput();
    }
}

void juxComponent::ClientToScreen(juxPoint& point) {
    if (juxWindow* window = GetWindow()) {
        window->ClientToScreen(point);
    }
}

void juxComponent::ScreenToClient(juxPoint& point) {
    if (juxWindow* window = GetWindow()) {
        window->ScreenToClient(point);
    }
}

int juxComponent::Contains(int px, int py) {
    // Computed wide: bounds near the integer limits must not overflow.
    const int64_t right = static_cast<int64_t>(m_x) + m_width;
    const int64_t bottom = static_cast<int64_t>(m_y) + m_height;
    // All four edges count as inside. With x 10 and width 100 the points 10 to 110 match, so a
    // neighbour starting at 110 shares that column, and the order in which components are asked
    // decides.
    return m_x <= px && px <= right && m_y <= py && py <= bottom ? 1 : 0;
}

void juxComponent::Paint(juxDrawable*, juxRect) {}

// Default bodies of the event operations: nothing.

void juxComponent::MousePressed(MouseEvent*) {}
void juxComponent::MouseReleased(MouseEvent*) {}
void juxComponent::MouseDoubleClicked(MouseEvent*) {}
void juxComponent::RightMousePressed(MouseEvent*) {}
void juxComponent::MouseMoved(MouseEvent*) {}
void juxComponent::MouseWheel(MouseEvent*) {}
void juxComponent::TimerTick(int) {}
void juxComponent::KeyTyped(KeyEvent*) {}
void juxComponent::KeyUp(KeyEvent*) {}
void juxComponent::KeyDown(KeyEvent*) {}
void juxComponent::KeyPageUp(KeyEvent*) {}
void juxComponent::KeyPageDown(KeyEvent*) {}
void juxComponent::KeyLeft(KeyEvent*) {}
void juxComponent::KeyRight(KeyEvent*) {}
void juxComponent::KeyHome(KeyEvent*) {}
void juxComponent::KeyEnd(KeyEvent*) {}
void juxComponent::KeyInsert(KeyEvent*) {}
void juxComponent::KeyDelete(KeyEvent*) {}
void juxComponent::KeyBackspace(KeyEvent*) {}
void juxComponent::KeyEnter(KeyEvent*) {}
int juxComponent::KeyTab(KeyEvent*) {
    return 0;
}
void juxComponent::KeyEscape(KeyEvent*) {}
int juxComponent::WantsEscape() {
    return 0;
}

void juxComponent::KeyF1(KeyEvent*) {
    if (!m_hint.IsEmpty()) {
        // The hint appears at the component's lower left corner: y 20 and height 25 put it at y
        // 45.
        ShowHint(m_x, m_y + m_height, m_hint);
    }
}

void juxComponent::KeyF2(KeyEvent*) {}
void juxComponent::KeyF3(KeyEvent*) {}
void juxComponent::KeyF4(KeyEvent*) {}
void juxComponent::KeyF5(KeyEvent*) {}
void juxComponent::KeyF6(KeyEvent*) {}
void juxComponent::KeyF7(KeyEvent*) {}
void juxComponent::KeyF8(KeyEvent*) {}
void juxComponent::KeyF9(KeyEvent*) {}
void juxComponent::KeyF10(KeyEvent*) {}
void juxComponent::KeyF11(KeyEvent*) {}
void juxComponent::KeyF12(KeyEvent*) {}
void juxComponent::FocusGained(FocusEvent*) {}
void juxComponent::FocusLost(FocusEvent*) {}
void juxComponent::Build(WindowEvent*) {}
void juxComponent::Opened(WindowEvent*) {}
int juxComponent::CanClose(WindowEvent*) {
    // Consent is the default; an override answers 0 to keep the window open.
    return 1;
}
void juxComponent::Closed(WindowEvent*) {}
void juxComponent::Resized() {}
void juxComponent::Destroyed() {}
void juxComponent::CloseRequested() {}

juxColor juxComponent::GetBackgroundColor() {
    return m_backgroundColor;
}

juxColor juxComponent::GetForegroundColor() {
    return m_foregroundColor;
}

void juxComponent::SetFirstVisibleRow(int64_t) {}

// Timer and raw mouse operations: the scroll bar first.

void juxComponent::OnTimer(int timerId) {
    // The scroll bar gets every tick, whatever the timer's id, and the component's own TimerTick
    // follows in each case.
    m_scrollBar.Repeat(*this);
    TimerTick(timerId);
}

void juxComponent::OnMousePressedRaw(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Unlike the other scroll bar calls below, Press has no say in what follows: MousePressed also
    // receives presses that land on the bar.
    m_scrollBar.Press(*this, *event);
    MousePressed(event);
}

void juxComponent::OnMouseReleasedRaw(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The results read in opposite senses: a true Release lets the component have the event, while
    // a true Move or DoubleClick keeps it from the component.
    if (m_scrollBar.Release(*this, *event)) {
        MouseReleased(event);
    }
}

void juxComponent::OnMouseMovedRaw(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (!m_scrollBar.Move(*this, *event)) {
        MouseMoved(event);
    }
}

void juxComponent::OnMouseDoubleClickedRaw(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (!m_scrollBar.DoubleClick(*this, *event)) {
        MouseDoubleClicked(event);
    }
}

void juxComponent::OnRightMousePressedRaw(MouseEvent* event) {
    RightMousePressed(event);
}

void juxComponent::OnMouseWheelRaw(MouseEvent* event) {
    MouseWheel(event);
}

// Accessors.

void juxComponent::SetSize(int width, int height) {
    // Size and location are only stored, without a repaint, so a layout can set both before
    // anything is drawn; the caller has to repaint.
    m_width = width;
    m_height = height;
}

void juxComponent::SetLocation(int x, int y) {
    m_x = x;
    m_y = y;
}

void juxComponent::RequestFocus() {
    if (juxWindow* window = GetWindow()) {
        window->SetFocusTo(this);
    }
}

void juxComponent::SetBorderFlags(int flag) {
    m_border = flag;
    m_borderCompanion = flag;
}

void juxComponent::SetCursorShape(int kind) {
    if (juxWindow* window = GetWindow()) {
        window->SetCursorShape(kind);
    }
}

void juxComponent::SetCell(int column, int row, int columnSpan, int rowSpan) {
    m_cellColumn = column;
    m_cellRow = row;
    m_columnSpan = columnSpan;
    m_rowSpan = rowSpan;
}

// Setters that repaint.

void juxComponent::SetVisible(int visible) {
    // Set before Repaint, which tests it. Hiding therefore draws nothing for this component
    // itself, and its old pixels stay until something else paints over them.
    m_visible = visible;
    for (const char16_t* name : kPanelsPassingShownState) {
        if (m_className.EqualsNoCase(name)) {
            // A matching name is not enough: the object must also declare itself a container and
            // really be one, otherwise the state is not passed on.
            if (juxContainer* panel = IsContainer() != 0 ? dynamic_cast<juxContainer*>(this) : nullptr) {
                panel->SetShownRecursive(visible);
            }
            break;
        }
    }
    Repaint();
}

void juxComponent::SetEnabled(int enabled) {
    m_enabled = enabled;
    Repaint();
}

void juxComponent::SetPaintEnabled(int enabled) {
    // While this is 0, the setters store their values without drawing; switching it back on paints
    // once with everything changed in between.
    m_paintEnabled = enabled;
    Repaint();
}

void juxComponent::SetBackgroundColor(const juxColor& color) {
    m_backgroundColor = color;
    // An explicit background ends the following of the theme. Setting the foreground leaves this
    // mark alone.
    m_followsColorScheme = 0;
    Repaint();
}

void juxComponent::SetForegroundColor(const juxColor& color) {
    m_foregroundColor = color;
    Repaint();
}

void juxComponent::SetAlignment(int alignment) {
    m_alignment = alignment;
    Repaint();
}

void juxComponent::SetFont(const juxString& name, int size, int bold, int italic) {
    // All four values are in place before the single repaint, so no paint sees a half-changed
    // font.
    m_fontName = name;
    m_fontSize = size;
    m_bold = bold;
    m_italic = italic;
    Repaint();
}

// Firing.

void juxComponent::FireActionEvent(ActionEvent* event) {
    // A handler is optional; without one the event is dropped. The other three firing methods work
    // the same way.
    if (m_actionHandler != nullptr) {
        m_actionHandler->HandleAction(event);
    }
}

void juxComponent::FireDataChangeEvent(ChangeEvent* event) {
    if (m_dataChangeHandler != nullptr) {
        m_dataChangeHandler->HandleDataChange(event);
    }
}

void juxComponent::FireSelectionEvent(SelectionEvent* event) {
    if (m_selectionHandler != nullptr) {
        m_selectionHandler->HandleSelection(event);
    }
}

void juxComponent::FireMouseEvent(MouseEvent* event) {
    if (m_mouseHandler != nullptr) {
        m_mouseHandler->HandleMouse(event);
    }
}

// Message boxes.

juxNativeWindow juxComponent::GetBoxOwner() {
    juxWindow* window = GetWindow();
    juxWindow* owner = window != nullptr ? window->GetNativeWindow() : nullptr;
    // An owner of 0 covers both a component not yet in a window and a window without its native
    // object; the message box is still requested.
    return owner != nullptr ? owner->GetHandle() : 0;
}

void juxComponent::ShowInformation(const juxString& text, const juxString& title) {
    juxShowInformation(GetBoxOwner(), text, title);
}

void juxComponent::ShowWarning(const juxString& text, const juxString& title) {
    juxShowWarning(GetBoxOwner(), text, title);
}

int juxComponent::ShowError(const juxString& text, const juxString& title) {
    return juxShowError(GetBoxOwner(), text, title);
}

int juxComponent::AskQuestion(const juxString& text, const juxString& title, int kind) {
    return juxAskQuestion(GetBoxOwner(), text, title, kind);
}

// Painting.

bool juxComponent::CanPaint() const {
    // The component's own visibility and the state given by its parent are separate flags, and
    // both must be set: a child hidden by itself stays hidden when its panel is shown again.
    return m_visible != 0 && m_shownByParent != 0 && m_paintEnabled != 0 && m_width != 0 && m_height != 0;
}

void juxComponent::Repaint() {
    if (!CanPaint()) {
        return;
    }
    if (juxDrawable* surface = GetDrawingSurface(this)) {
        PaintInto(surface);
    }
}

void juxComponent::PaintInto(juxDrawable* surface) {
    // Tested again although Repaint has done so, because a caller that already holds a surface can
    // enter here directly.
    if (surface == nullptr || !CanPaint()) {
        return;
    }
    const juxRect bounds = GetBounds();
    // The theme's background, not the component's own: Paint fills its own background where it wants one.
    surface->FillRectColor(bounds, juxDefaultBackgroundColor());
    m_scrollBar.Reset(bounds);
    // The font stays selected on the surface between components, so each Paint starts from the
    // default one and not from whatever was used last.
    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 0, 0, 0);
    juxRect content = bounds;
    // PlaceBar receives content by reference and can reduce it to leave room for the bar; a
    // component that does not scroll skips the call and paints over its full bounds.
    const bool barShown = IsScrollable() != 0 && m_scrollBar.PlaceBar(*this, surface, bounds, content);
    Paint(surface, content);
    if (barShown) {
        // Placed after Paint, so that the parts reflect anything Paint changed in the component.
        m_scrollBar.PlaceParts(*this);
    }
    // Paint may have left another text colour on the surface; it is put back before the bar is
    // drawn and before the next component uses the surface.
    surface->SetTextColor(juxDefaultTextColor());
    m_paintedOnce = 1;
    if (barShown) {
        // Drawn after the content so that the bar lies on top of it; the border then goes over
        // both, along the full bounds.
        m_scrollBar.Draw(*this, surface);
    }
    if (m_border != 0) {
        surface->DrawBorder(bounds);
    }
    // Comes last so that the flushed rectangle holds the finished picture, bar and border
    // included.
    if (juxWindow* window = GetWindow()) {
        window->FlushRect(m_x, m_y, m_width, m_height);
    }
}
