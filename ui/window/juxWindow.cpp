// The window: its options, focus, the routing of mouse and key events to its controls, and the window
// procedure that turns the window layer's events into calls of the window's operations.
#include "ui/window/juxWindow.h"

#include "core/juxApplication.h"
#include "core/juxUtilities.h"
#include "platform/window/VirtualKey.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTooltip.h"
#include "ui/window/FocusEvent.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxWindowSurfaces.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

namespace {

// A window passes on as typed text what the editing engine takes as text at all.
bool IsTextInputCharacter(int code) {
    return code > 0 && code <= 0xFFFF && IsTextInputChar(static_cast<char16_t>(code)) != 0;
}

// Buttons are known by their class name: this layer sees controls only as components.
bool IsButton(juxComponent& component) {
    return component.GetClassName().EqualsNoCase(u"juxButton");
}

// A button's caption without its "&" and outer blanks is the caption, ignoring case.
bool IsCaptioned(juxComponent& button, std::u16string_view caption) {
    juxString text = button.GetCaption();
    text.Replace(u"&", u"");
    text.Trim();
    return text.EqualsNoCase(juxString(caption));
}

// The controls that use Enter themselves (a new line, a choice list, a list's entry, the bank register's
// edited cell), so that a dialog's default button does not take it; Escape they keep only while they want
// it (WantsEscape).
bool KeepsKeys(juxComponent& component) {
    const juxString name = component.GetClassName();
    for (const char16_t* keeper :
         {u"juxTextArea", u"juxListBox", u"juxTable", u"juxScrollableEditableComponent", u"juxBankStatement",
          u"juxFileBrowser"}) {
        if (name.EqualsNoCase(keeper)) {
            return true;
        }
    }
    return false;
}

// The controls that keep Enter from a "Save" button, as a grid keeps it from every default button: the
// documents a line is typed into (the sale, the return, the purchase order) and the item chooser, so
// that Enter after a line never saves the whole document, and a field that fires its action on Enter (a
// scan code that adds the item). An "OK" button takes Enter from them as before.
bool AnswersEnterItself(juxComponent& component) {
    const juxString name = component.GetClassName();
    for (const char16_t* document :
         {u"qvInvoice", u"juxOrderComponent", u"juxPurchaseOrderComponent", u"juxPOSItemChooser"}) {
        if (name.EqualsNoCase(document)) {
            return true;
        }
    }
    if (component.GetActionHandler() == nullptr) {
        return false;
    }
    for (const char16_t* field : {u"juxTextField", u"juxMaskedField", u"juxDateTimeField"}) {
        if (name.EqualsNoCase(field)) {
            return true;
        }
    }
    return false;
}

// Presses a button as a click in its middle would: it takes the focus, is pressed and released.
void PressButton(juxComponent& button) {
    MouseEvent event;
    event.SetId(button.GetId());
    event.SetSourceId(button.GetId());
    event.SetPosition(button.GetX() + button.GetWidth() / 2, button.GetY() + button.GetHeight() / 2);
    event.SetClickCount(1);
    button.MousePressed(&event);
    button.MouseReleased(&event);
}

bool IsUsable(juxComponent* component) {
    return component != nullptr && component->IsEnabled() != 0 && component->IsShowing();
}

// Reading order on the screen: a before b when b stands on a later line, or on the same line further
// right. Two components share a line when their tops lie within half the lower one's height (a check
// box centred beside a field); a grid beside a column of fields shares the line of the first only.
bool ComesBeforeOnScreen(juxComponent& a, juxComponent& b) {
    const int nearness = std::max(std::min(a.GetHeight(), b.GetHeight()), 0) / 2;
    if (std::abs(a.GetY() - b.GetY()) <= nearness) {
        return a.GetX() < b.GetX();
    }
    return a.GetY() < b.GetY();
}

// A panel with a title (a box such as "Product Price"): Tab walks its fields before the next box's.
bool IsTitledBox(juxComponent& component) {
    auto* panel = dynamic_cast<juxTablePanel*>(&component);
    return panel != nullptr && !panel->GetTitle().IsEmpty();
}

// Option groups take no text: Tab reaches them after every field, so what is typed field after field
// lands in the fields.
bool IsOptionGroup(juxComponent& component) {
    return component.GetClassName().EqualsNoCase(u"juxRadioButton");
}

// Inserts the component after the last one, counted from the end, that it does not come before on the
// screen: an insertion sort, stable for components at the same place, and sound for any answer of the
// comparison (the line rule is not transitive in every layout).
void InsertInScreenOrder(std::vector<juxComponent*>& ordered, juxComponent* component) {
    auto at = ordered.end();
    while (at != ordered.begin() && ComesBeforeOnScreen(*component, **(at - 1))) {
        --at;
    }
    ordered.insert(at, component);
}

// A field with the titled boxes it stands in, the outermost first.
struct BoxedField {
    juxComponent* field;
    std::vector<juxComponent*> boxes;
};

// The fields of one box (all of them at depth 0) in Tab order: the boxes directly inside it, and its
// fields outside them, as they stand, line by line; each inner box then in its place, in the same order.
void AppendFieldsInScreenOrder(const std::vector<BoxedField>& fields, size_t depth,
                               std::vector<juxComponent*>& out) {
    std::vector<juxComponent*> members;
    for (const BoxedField& placed : fields) {
        juxComponent* member = placed.boxes.size() > depth ? placed.boxes[depth] : placed.field;
        if (std::find(members.begin(), members.end(), member) == members.end()) {
            InsertInScreenOrder(members, member);
        }
    }
    for (juxComponent* member : members) {
        std::vector<BoxedField> inside;
        for (const BoxedField& placed : fields) {
            if (placed.boxes.size() > depth && placed.boxes[depth] == member) {
                inside.push_back(placed);
            }
        }
        if (inside.empty()) {
            out.push_back(member);
        } else {
            AppendFieldsInScreenOrder(inside, depth + 1, out);
        }
    }
}

// The components in the order Tab walks them, whatever order the screen added them in: the fields,
// each titled box's together (line by line, left to right) before the next box, the boxes and the
// fields outside them in the order they stand; then the option groups as they stand; then the buttons
// as they stand (a form is filled in before it is saved; a column of buttons beside the fields is not
// walked between them). The titled boxes themselves are left out: Tab walks their fields.
std::vector<juxComponent*> InScreenOrder(const std::vector<juxComponent*>& list) {
    std::vector<BoxedField> fields;
    std::vector<juxComponent*> ordered;
    std::vector<juxComponent*> optionGroups;
    std::vector<juxComponent*> buttons;
    for (juxComponent* component : list) {
        if (IsButton(*component)) {
            InsertInScreenOrder(buttons, component);
        } else if (IsOptionGroup(*component)) {
            InsertInScreenOrder(optionGroups, component);
        } else if (!IsTitledBox(*component)) {
            BoxedField placed{component, {}};
            for (juxComponent* parent = component->GetParent(); parent != nullptr;
                 parent = parent->GetParent()) {
                if (IsTitledBox(*parent)) {
                    placed.boxes.insert(placed.boxes.begin(), parent);
                }
            }
            fields.push_back(std::move(placed));
        }
    }
    ordered.reserve(list.size());
    AppendFieldsInScreenOrder(fields, 0, ordered);
    ordered.insert(ordered.end(), optionGroups.begin(), optionGroups.end());
    ordered.insert(ordered.end(), buttons.begin(), buttons.end());
    return ordered;
}

// Screen limits of every window: the band at the bottom of the screen is left to the task bar, and no
// window is larger than the screens were laid out for.
constexpr int kTaskBarHeight = 35;
constexpr int kMaximumWidth = 1280;
constexpr int kMaximumHeight = 730;
constexpr int kTopSnap = 30;

// The windows alive now, so a destroyed component can be forgotten by each without asking its own
// (possibly gone) window.
std::vector<juxWindow*>& LiveWindows() {
    static std::vector<juxWindow*> windows;
    return windows;
}

} // namespace

juxWindow::juxWindow()
    : m_nativeWindow(std::make_unique<Win32Window>()), m_tooltip(std::make_unique<juxTooltip>()),
      m_contentPane(std::make_unique<juxTablePanel>()) {
    m_className = juxString(u"juxWindow");
    m_x = 0;
    m_y = 0;
    m_width = 400;
    m_height = 300;
    m_contentPane->SetParent(this);
    LiveWindows().push_back(this);
}

juxWindow::~juxWindow() {
    std::erase(LiveWindows(), this);
}

void juxWindow::ForgetComponent(juxComponent* component) {
    for (juxWindow* window : LiveWindows()) {
        if (window->m_pressed == component) {
            window->m_pressed = nullptr;
        }
        if (window->m_hovered == component) {
            window->m_hovered = nullptr;
        }
    }
}

// Options and the native window.

void juxWindow::SetTitle(const juxString& title) {
    m_nativeWindow->SetTitle(title);
}

juxString juxWindow::GetTitle() const {
    return m_nativeWindow->GetTitle();
}

void juxWindow::GetMousePosition(int& x, int& y) {
    m_nativeWindow->GetCursorPosition(x, y);
}

void juxWindow::ClientToScreen(juxPoint& point) {
    m_nativeWindow->ClientToScreen(point);
}

void juxWindow::ScreenToClient(juxPoint& point) {
    m_nativeWindow->ScreenToClient(point);
}

void juxWindow::SetCursorShape(int kind) {
    m_nativeWindow->SetCursorShape(kind);
}

void juxWindow::HideCaret() {
    m_nativeWindow->HideCaret();
}

void juxWindow::ShowHint(int x, int y, juxString text) {
    if (text.IsEmpty()) {
        return;
    }
    m_tooltip->SetText(text);
    m_tooltip->Show(this, x, y, kHintWidth, kHintHeight, 1);
}

void juxWindow::BeforeInput() {}
void juxWindow::OnOK() {}
void juxWindow::OnCancel() {}
void juxWindow::FlushRect(int, int, int, int) {}
void juxWindow::ShortcutKey(int, int, int) {}

void juxWindow::SetMenuBar(juxMenu* menu) {
    m_menuBar = menu;
    m_hasMenuBar = 1;
}

juxRect juxWindow::ComputePlacement(int screenWidth, int screenHeight) const {
    const int usableWidth = screenWidth;
    const int usableHeight = screenHeight - kTaskBarHeight;
    int x = m_x;
    int y = m_y;
    int width = m_width;
    int height = m_height;
    if (m_maximized != 0) {
        x = 0;
        y = 0;
        width = usableWidth;
        height = usableHeight;
    } else {
        width = std::min(width, usableWidth);
        height = std::min(height, usableHeight);
    }
    width = std::min(width, kMaximumWidth);
    height = std::min(height, kMaximumHeight);
    if (m_centered != 0) {
        x = (usableWidth - width) / 2;
        y = (usableHeight - height) / 2;
        if (y <= kTopSnap) {
            y = 0;
        }
    }
    return juxRect(x, y, width, height);
}

void juxWindow::PaintContentPane(juxWindowSurfaces& surfaces, const juxRect& rect) {
    juxRect client = rect;
    GetClientRect(client);
    juxGraphics* buffer = surfaces.GetBackBuffer(client.width, client.height);
    m_contentPane->SetSize(client.width, client.height);
    m_contentPane->SetLocation(client.x, client.y);
    if (buffer != nullptr) {
        m_contentPane->PaintInto(buffer);
    }
}

// Focus.

juxComponent* juxWindow::FindFocusedComponent() {
    const int32_t focused = g_theApp().GetFocusedComponentId();
    if (focused <= 0) {
        return nullptr;
    }
    juxComponent* component = m_contentPane->FindComponentById(focused);
    return component == m_contentPane.get() ? nullptr : component;
}

std::vector<juxComponent*> juxWindow::ShowingList() {
    std::vector<juxComponent*> list;
    m_contentPane->GetShowingChildren(list);
    return list;
}

void juxWindow::SetFocusTo(juxComponent* component) {
    if (component == nullptr || component->GetId() == g_theApp().GetFocusedComponentId()) {
        return;
    }
    FocusEvent event;
    event.SetId(component->GetId());
    if (juxComponent* old = FindFocusedComponent()) {
        g_theApp().SetFocusedComponentId(component->GetId());
        old->FocusLost(&event);
    }
    g_theApp().SetFocusedComponentId(component->GetId());
    component->FocusGained(&event);
}

void juxWindow::FocusGained(FocusEvent* event) {
    juxComponent* focused = FindFocusedComponent();
    if (IsUsable(focused)) {
        focused->FocusGained(event);
        return;
    }
    for (juxComponent* component : ShowingList()) {
        if (component->IsFocusable() != 0 && component->IsEnabled() != 0) {
            g_theApp().SetFocusedComponentId(component->GetId());
            FocusEvent gained;
            gained.SetId(component->GetId());
            component->FocusGained(&gained);
            return;
        }
    }
}

void juxWindow::FocusLost(FocusEvent* event) {
    BeforeInput();
    juxComponent* focused = FindFocusedComponent();
    if (IsUsable(focused)) {
        focused->FocusLost(event);
    }
}

void juxWindow::Resized() {
    BeforeInput();
    for (juxComponent* component : ShowingList()) {
        if (IsUsable(component)) {
            component->Resized();
        }
    }
}

// Keys.

void juxWindow::RouteKey(KeyEvent* event, void (juxComponent::*operation)(KeyEvent*), bool needsEnabled) {
    juxComponent* focused = FindFocusedComponent();
    if (focused == nullptr || !focused->IsShowing() || (needsEnabled && focused->IsEnabled() == 0)) {
        return;
    }
    (focused->*operation)(event);
}

void juxWindow::KeyTyped(KeyEvent* event) {
    if (event != nullptr && IsTextInputCharacter(event->GetKeyCode())) {
        RouteKey(event, &juxComponent::KeyTyped, true);
    }
}

void juxWindow::KeyUp(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyUp, false);
}
void juxWindow::KeyDown(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyDown, false);
}
void juxWindow::KeyPageUp(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyPageUp, false);
}
void juxWindow::KeyPageDown(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyPageDown, false);
}
void juxWindow::KeyLeft(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyLeft, false);
}
void juxWindow::KeyRight(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyRight, false);
}
void juxWindow::KeyHome(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyHome, false);
}
void juxWindow::KeyEnd(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyEnd, false);
}
void juxWindow::KeyInsert(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyInsert, true);
}
void juxWindow::KeyDelete(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyDelete, true);
}
void juxWindow::KeyBackspace(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyBackspace, true);
}

bool juxWindow::IsDialogWindow() {
    return m_keysToFocusedControl == 0 && dynamic_cast<juxDialog*>(this) != nullptr;
}

juxComponent* juxWindow::FindButton(int32_t chosenId, std::initializer_list<std::u16string_view> captions) {
    if (chosenId > 0) {
        juxComponent* chosen = m_contentPane->FindComponentById(chosenId);
        return IsUsable(chosen) ? chosen : nullptr;
    }
    const std::vector<juxComponent*> showing = ShowingList();
    for (const std::u16string_view caption : captions) {
        for (juxComponent* component : showing) {
            if (IsUsable(component) && IsButton(*component) && IsCaptioned(*component, caption)) {
                return component;
            }
        }
    }
    return nullptr;
}

juxComponent* juxWindow::FindDefaultButton(juxComponent* focused) {
    juxComponent* button = FindButton(m_defaultButtonId, {u"OK", u"Yes"});
    if (button != nullptr || m_defaultButtonId > 0 || (IsUsable(focused) && AnswersEnterItself(*focused))) {
        return button;
    }
    return FindSaveButton();
}

juxComponent* juxWindow::FindSaveButton() {
    juxComponent* found = nullptr;
    for (juxComponent* component : ShowingList()) {
        if (IsUsable(component) && IsButton(*component) && IsCaptioned(*component, u"Save")) {
            if (found != nullptr) {
                return nullptr; // two of them: Enter cannot tell which one is meant
            }
            found = component;
        }
    }
    return found;
}

juxComponent* juxWindow::FindCancelButton() {
    return FindButton(m_cancelButtonId, {u"Cancel", u"Close", u"No"});
}

void juxWindow::KeyEnter(KeyEvent* event) {
    if (m_enterAccepts != 0) {
        BeforeInput();
        OnOK();
        return;
    }
    if (IsDialogWindow()) {
        juxComponent* focused = FindFocusedComponent();
        const bool usable = IsUsable(focused);
        if (!(usable && KeepsKeys(*focused))) {
            juxComponent* button = usable && IsButton(*focused) ? focused : FindDefaultButton(focused);
            if (button != nullptr) {
                BeforeInput();
                PressButton(*button);
                return;
            }
        }
    }
    RouteKey(event, &juxComponent::KeyEnter, true);
}

void juxWindow::KeyEscape(KeyEvent* event) {
    BeforeInput();
    if (m_escapeCancels != 0) {
        OnCancel();
        return;
    }
    if (IsDialogWindow()) {
        juxComponent* focused = FindFocusedComponent();
        // A grid or a list keeps Enter, but Escape only while it has a use for it (an open choice list).
        juxComponent* button = IsUsable(focused) && focused->WantsEscape() != 0 ? nullptr : FindCancelButton();
        if (button != nullptr) {
            PressButton(*button);
            return;
        }
    }
    RouteKey(event, &juxComponent::KeyEscape, true);
}

void juxWindow::KeyF1(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF1, true);
}
void juxWindow::KeyF2(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF2, true);
}
void juxWindow::KeyF3(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF3, true);
}
void juxWindow::KeyF4(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF4, true);
}
void juxWindow::KeyF5(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF5, true);
}
void juxWindow::KeyF6(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF6, true);
}
void juxWindow::KeyF7(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF7, true);
}
void juxWindow::KeyF8(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF8, true);
}
void juxWindow::KeyF9(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF9, true);
}
void juxWindow::KeyF10(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF10, true);
}
void juxWindow::KeyF11(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF11, true);
}
void juxWindow::KeyF12(KeyEvent* event) {
    RouteKey(event, &juxComponent::KeyF12, true);
}

int juxWindow::KeyTab(KeyEvent* event) {
    const std::vector<juxComponent*> list = InScreenOrder(ShowingList());
    const int count = static_cast<int>(list.size());
    juxComponent* focused = FindFocusedComponent();
    int position = -1;
    if (focused != nullptr) {
        const auto it = std::find(list.begin(), list.end(), focused);
        if (it != list.end()) {
            if (focused->KeyTab(event) != 0) {
                return 1;
            }
            position = static_cast<int>(it - list.begin());
        }
    }
    if (count <= 1) {
        return 1;
    }
    const bool backward = event != nullptr && event->IsShiftDown() != 0;
    const int step = backward ? -1 : 1;
    // Without a focused entry the walk starts before the first (after the last, backwards).
    const int start = position >= 0 ? position : (backward ? count : -1);
    for (int i = 1; i <= count; ++i) {
        const int index = ((start + step * i) % count + count) % count;
        if (index == position) {
            break;
        }
        juxComponent* candidate = list[static_cast<size_t>(index)];
        if (candidate->IsFocusable() != 0 && IsUsable(candidate)) {
            SetFocusTo(candidate);
            break;
        }
    }
    return 1;
}

// Mouse.

juxComponent* juxWindow::FindPressTarget(int x, int y, HitRule controls, HitRule containers) {
    const std::vector<juxComponent*> list = ShowingList();
    for (const bool wantContainer : {false, true}) {
        const HitRule rule = wantContainer ? containers : controls;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            juxComponent* candidate = *it;
            if ((candidate->IsContainer() != 0) == wantContainer &&
                (rule == HitRule::AnyShowing || IsUsable(candidate)) && candidate->Contains(x, y) != 0) {
                return candidate;
            }
        }
    }
    return nullptr;
}

void juxWindow::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxComponent* chosen =
        FindPressTarget(event->GetX(), event->GetY(), HitRule::AnyShowing, HitRule::AnyShowing);
    if (chosen != nullptr) {
        m_pressed = chosen;
        chosen->OnMousePressedRaw(event);
    }
}

void juxWindow::MouseReleased(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxComponent* chosen = m_pressed;
    m_pressed = nullptr;
    if (chosen == nullptr) {
        for (juxComponent* component : ShowingList()) {
            if (component->IsContainer() == 0 && IsUsable(component) &&
                component->Contains(event->GetX(), event->GetY()) != 0) {
                chosen = component;
                break;
            }
        }
    }
    if (chosen != nullptr) {
        chosen->OnMouseReleasedRaw(event);
    }
}

void juxWindow::MouseDoubleClicked(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxComponent* chosen =
        FindPressTarget(event->GetX(), event->GetY(), HitRule::UsableOnly, HitRule::UsableOnly);
    if (chosen != nullptr) {
        chosen->OnMouseDoubleClickedRaw(event);
    }
}

void juxWindow::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxComponent* chosen =
        FindPressTarget(event->GetX(), event->GetY(), HitRule::AnyShowing, HitRule::UsableOnly);
    if (chosen != nullptr) {
        chosen->OnRightMousePressedRaw(event);
    }
}

void juxWindow::MouseMoved(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxComponent* previous = m_hovered;
    m_hovered =
        m_pressed != nullptr ? m_pressed : m_contentPane->GetComponentAt(event->GetX(), event->GetY());
    if (previous != nullptr) {
        previous->OnMouseMovedRaw(event);
    }
    // Read again: the previous component's handler may have destroyed the new one, which clears it.
    if (m_hovered != nullptr) {
        m_hovered->OnMouseMovedRaw(event);
    }
}

void juxWindow::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (juxComponent* found = m_contentPane->GetComponentAt(event->GetX(), event->GetY())) {
        found->OnMouseWheelRaw(event);
    }
}

// The window procedure.

namespace {

MouseEvent MakeMouseEvent(juxWindow& window, const platform::NativeEvent& native) {
    MouseEvent event;
    event.SetId(window.GetId());
    event.SetSourceId(window.GetId());
    // Signed, as the window layer gives them: a drag captured beyond the left or top edge stays negative.
    event.SetPosition(native.x, native.y);
    event.SetScreenPosition(native.screenX, native.screenY);
    event.SetWindow(native.window);
    event.SetCtrlDown(native.keys.ctrl ? 1 : 0);
    event.SetShiftDown(native.keys.shift ? 1 : 0);
    return event;
}

KeyEvent MakeKeyEvent(juxWindow& window, const platform::NativeEvent& native, int code) {
    KeyEvent event;
    event.SetId(window.GetId());
    event.SetSourceId(window.GetId());
    event.SetWindow(native.window);
    event.SetKeyCode(code);
    event.SetCtrlDown(native.keys.ctrl ? 1 : 0);
    event.SetShiftDown(native.keys.shift ? 1 : 0);
    return event;
}

} // namespace

void juxWindow::DispatchKeyDown(const platform::NativeEvent& native) {
    KeyEvent event = MakeKeyEvent(*this, native, native.key);
    if (native.keyPosition != 0) {
        event.SetKeyPosition(native.keyPosition);
        RouteKey(&event, &juxComponent::KeyPressedAt, true);
    }
    switch (native.key) {
    case platform::vk::Tab:
        KeyTab(&event);
        return;
    case platform::vk::Up:
        KeyUp(&event);
        return;
    case platform::vk::Down:
        KeyDown(&event);
        return;
    case platform::vk::Prior:
        KeyPageUp(&event);
        return;
    case platform::vk::Next:
        KeyPageDown(&event);
        return;
    case platform::vk::Left:
        KeyLeft(&event);
        return;
    case platform::vk::Right:
        KeyRight(&event);
        return;
    case platform::vk::Home:
        KeyHome(&event);
        return;
    case platform::vk::End:
        KeyEnd(&event);
        return;
    case platform::vk::Insert:
        KeyInsert(&event);
        return;
    case platform::vk::Delete:
        KeyDelete(&event);
        return;
    case platform::vk::Back:
        KeyBackspace(&event);
        return;
    case platform::vk::Return:
        KeyEnter(&event);
        return;
    case platform::vk::Escape:
        KeyEscape(&event);
        return;
    case platform::vk::F12:
        if (native.keys.ctrl && native.keys.shift) {
            juxRunDatabaseExportShortcut(this);
        } else {
            KeyF12(&event);
        }
        return;
    default:
        break;
    }
    using KeyOperation = void (juxWindow::*)(KeyEvent*);
    static constexpr std::array<KeyOperation, 11> kFunctionKeys = {
        &juxWindow::KeyF1, &juxWindow::KeyF2,  &juxWindow::KeyF3,  &juxWindow::KeyF4,
        &juxWindow::KeyF5, &juxWindow::KeyF6,  &juxWindow::KeyF7,  &juxWindow::KeyF8,
        &juxWindow::KeyF9, &juxWindow::KeyF10, &juxWindow::KeyF11,
    };
    if (native.key >= platform::vk::F1 && native.key < platform::vk::F12) {
        (this->*kFunctionKeys[static_cast<size_t>(native.key - platform::vk::F1)])(&event);
    }
}

void juxWindow::WindowProc(const platform::NativeEvent& native) {
    platform::Platform* platform = juxGetPlatform();
    switch (native.type) {
    case platform::EventType::Resized: {
        juxRect client(m_x, m_y, m_width, m_height);
        GetClientRect(client);
        SetLocation(client.x, client.y);
        SetSize(client.width, client.height);
        Resized();
        Repaint();
        break;
    }
    case platform::EventType::Expose:
        Repaint();
        break;
    case platform::EventType::FocusIn: {
        FocusEvent event;
        event.SetId(GetId());
        event.SetWindow(native.window);
        event.SetGainingWindow(native.window);
        event.SetLosingWindow(native.otherWindow);
        FocusGained(&event);
        break;
    }
    case platform::EventType::FocusOut: {
        FocusEvent event;
        event.SetId(GetId());
        event.SetWindow(native.window);
        event.SetGainingWindow(native.otherWindow);
        event.SetLosingWindow(native.window);
        HideCaret();
        FocusLost(&event);
        break;
    }
    case platform::EventType::CloseRequested:
        CloseRequested();
        break;
    case platform::EventType::KeyDown:
        DispatchKeyDown(native);
        break;
    case platform::EventType::Text: {
        KeyEvent event = MakeKeyEvent(*this, native, native.character);
        event.SetKeyChar(native.character);
        KeyTyped(&event);
        break;
    }
    case platform::EventType::MouseMove: {
        MouseEvent event = MakeMouseEvent(*this, native);
        event.SetLeftButtonDown(native.keys.leftButton ? 1 : 0);
        event.SetRightButtonDown(native.keys.rightButton ? 1 : 0);
        // The class cursor returns wherever nothing asks for another one.
        SetCursorShape(0);
        OnMouseMovedRaw(&event);
        break;
    }
    case platform::EventType::MouseDown: {
        MouseEvent event = MakeMouseEvent(*this, native);
        if (native.button == platform::MouseButton::Left) {
            if (native.clickCount >= 2) {
                event.SetClickCount(2);
                OnMouseDoubleClickedRaw(&event);
                break;
            }
            if (platform != nullptr) {
                platform->ActivateWindow(native.window);
            }
            event.SetClickCount(1);
            BeforeInput();
            OnMousePressedRaw(&event);
            // A press that ran a loop of its own (a tool bar's drop-down menu) met its release there:
            // a capture taken now would have no release to end it and would send the next menu's
            // clicks here.
            if (platform != nullptr && platform->GetKeyState().leftButton) {
                platform->CaptureMouse(native.window);
            }
        } else if (native.button == platform::MouseButton::Right) {
            event.SetClickCount(1);
            OnRightMousePressedRaw(&event);
        }
        break;
    }
    case platform::EventType::MouseUp:
        if (native.button == platform::MouseButton::Left) {
            MouseEvent event = MakeMouseEvent(*this, native);
            if (platform != nullptr) {
                platform->ReleaseMouse();
            }
            OnMouseReleasedRaw(&event);
        }
        break;
    case platform::EventType::MouseWheel: {
        MouseEvent event = MakeMouseEvent(*this, native);
        event.SetWheelDelta(native.wheelDelta);
        OnMouseWheelRaw(&event);
        break;
    }
    default:
        break;
    }
}
