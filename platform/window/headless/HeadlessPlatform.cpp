// The headless backend: window records, a virtual clock and a scripted input queue (see the header).
#include "platform/window/headless/HeadlessPlatform.h"

#include "platform/window/KeyText.h"
#include "platform/window/VirtualKey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

namespace {

// Simulates a window system in memory: windows are records in the tree, time is a counter that
// moves when a scripted advance is played, and input comes from a script. The script calls only
// append items. WaitEvent hands out posted events first, then a pending wake, and only then plays
// the next item, which may post events for the next round of its loop. Scripted input therefore
// meets the windows, focus and capture as they are when it is played, not when it was written.
// When nothing is left, a waiting call runs the stall handler and answers Quit.
bool IsMouse(EventType type) {
    return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseMove ||
           type == EventType::MouseWheel;
}

// The character a US keyboard types for the key, 0 for keys that type nothing.
char16_t UsKeyboardCharacter(int vk, bool shift) {
    // Letter keys carry upper-case codes, so 'C' (67) without shift becomes 67 - 65 + 97 = 99,
    // which is 'c'.
    if (vk >= 'A' && vk <= 'Z') {
        return static_cast<char16_t>(shift ? vk : vk - 'A' + 'a');
    }
    // A shifted digit falls through to 0 and types nothing; a test that needs such a character
    // scripts it with TypeText.
    if (vk >= '0' && vk <= '9' && !shift) {
        return static_cast<char16_t>(vk);
    }
    if (vk == vk::Space) {
        return u' ';
    }
    return 0;
}

void DefaultStall(const std::string& description) {
    std::fprintf(stderr, "HeadlessPlatform stall: %s\n", description.c_str());
    std::abort();
}

} // namespace

HeadlessPlatform::HeadlessPlatform(Size screen) : m_screen(screen), m_stallHandler(DefaultStall) {}

Size HeadlessPlatform::GetScreenSize() {
    return m_screen;
}

void HeadlessPlatform::SetScreenSize(Size screen) {
    m_screen = screen;
}

void HeadlessPlatform::SetStallHandler(StallHandler handler) {
    // An empty handler puts the default back, so WaitEvent can call the handler without testing
    // it.
    m_stallHandler = handler ? std::move(handler) : StallHandler(DefaultStall);
}

HeadlessPlatform::Window* HeadlessPlatform::Find(WindowId window) {
    return m_windows.Find(window);
}

const HeadlessPlatform::Window* HeadlessPlatform::Find(WindowId window) const {
    return m_windows.Find(window);
}

// Windows.

WindowId HeadlessPlatform::CreateWindow(const WindowSpec& spec) {
    Window window;
    window.kind = spec.kind;
    const char* refused = nullptr;
    if (!m_windows.AcceptOwner(spec, window.owner, refused)) {
        Fail("CreateWindow", refused);
        return 0;
    }
    window.title = spec.title;
    // This must come before Insert: Find does not know the id yet, so the first size is applied
    // without queuing events.
    ApplyBounds(m_windows.NextId(), window, spec.bounds);
    return m_windows.Insert(std::move(window));
}

bool HeadlessPlatform::DestroyWindow(WindowId id) {
    if (!Find(id)) {
        return Fail("DestroyWindow", "no such window");
    }
    // The order is a separate list made before the loop, so erasing records does not disturb the
    // iteration.
    for (const WindowId gone : m_windows.DestructionOrder(id)) {
        // The owner is read first because Erase destroys the record that holds it.
        const WindowId owner = Find(gone)->owner;
        m_windows.Erase(gone);
        // Owned windows go first, so the focus can climb the chain: when frame 1 is destroyed
        // while its dialog 2 is active, erasing 2 passes the focus to 1, and erasing 1 then leaves
        // 0. MoveFocus is not used because the old window is gone and must not get a FocusOut.
        if (m_active == gone) {
            m_active = 0;
            const Window* ownerWindow = Find(owner);
            if (ownerWindow && ownerWindow->visible) {
                m_active = owner;
                PostWindowEvent(EventType::FocusIn, owner, gone);
            }
        }
    }
    return true;
}

bool HeadlessPlatform::ShowWindow(WindowId id, ShowMode mode) {
    Window* window = Find(id);
    if (!window) {
        return Fail("ShowWindow", "no such window");
    }
    if (mode == ShowMode::Maximized && !window->maximized) {
        // The old rectangle is saved before ApplyBounds overwrites it. The test of the maximized
        // flag keeps a second maximizing call from saving the screen rectangle as the one to
        // restore.
        const Rect restore = window->bounds;
        ApplyBounds(id, *window, Rect{0, 0, m_screen.width, m_screen.height});
        window->restoreBounds = restore;
        window->maximized = true;
    } else if (mode == ShowMode::Normal && window->maximized) {
        window->maximized = false;
        ApplyBounds(id, *window, window->restoreBounds);
    }
    // A window that was hidden gets its Expose here; one that was already visible gets an Expose
    // from ApplyBounds, and only if its size changed.
    if (!window->visible) {
        window->visible = true;
        PostWindowEvent(EventType::Expose, id);
    }
    m_windows.Raise(id);
    if (window->kind != WindowKind::Popup) {
        MoveFocus(id);
    }
    return true;
}

bool HeadlessPlatform::HideWindow(WindowId id) {
    Window* window = Find(id);
    if (!window) {
        return Fail("HideWindow", "no such window");
    }
    // The flag is cleared before the focus moves. The window still exists, so unlike in
    // DestroyWindow it does get a FocusOut. Without an owner the lookup of id 0 finds nothing,
    // because ids start at 1, and the focus goes to none.
    window->visible = false;
    if (m_active == id) {
        const Window* owner = Find(window->owner);
        MoveFocus(owner && owner->visible ? window->owner : 0);
    }
    return true;
}

bool HeadlessPlatform::IsWindowVisible(WindowId id) {
    const Window* window = Find(id);
    return window && window->visible;
}

bool HeadlessPlatform::SetWindowBounds(WindowId id, const Rect& bounds) {
    Window* window = Find(id);
    if (!window) {
        return Fail("SetWindowBounds", "no such window");
    }
    // Explicit bounds end the maximized state; otherwise a later ShowWindow with Normal would put
    // the older restoreBounds over them.
    window->maximized = false;
    ApplyBounds(id, *window, bounds);
    return true;
}

// Creation, maximizing, restoring and SetWindowBounds all set the rectangle through this method,
// which keeps the image the same size as the bounds. Negative sizes become 0, so {10, 20, -5, 30}
// is stored as {10, 20, 0, 30}. A pure move keeps an existing image and posts nothing.
void HeadlessPlatform::ApplyBounds(WindowId id, Window& window, const Rect& bounds) {
    const Rect clamped{bounds.x, bounds.y, std::max(bounds.width, 0), std::max(bounds.height, 0)};
    const bool resized = clamped.width != window.bounds.width || clamped.height != window.bounds.height;
    window.bounds = clamped;
    if (resized || !window.pixels) {
        ResizeImage(window, Size{clamped.width, clamped.height});
    }
    // A window under construction is not in the map yet and reports nothing.
    if (resized && Find(id)) {
        NativeEvent event;
        event.type = EventType::Resized;
        event.window = id;
        event.width = clamped.width;
        event.height = clamped.height;
        Post(event);
        if (window.visible) {
            PostWindowEvent(EventType::Expose, id);
        }
    }
}

void HeadlessPlatform::ResizeImage(Window& window, Size size) {
    // What was presented before a resize is gone, as with a real window surface: the Expose that
    // follows asks for it again.
    // calloc, not a zero-filled vector: a window's image is megabytes, shown and resized at every
    // dialog of a test, and a large block comes from the system already zeroed, where a fill would
    // write each pixel (one by one in the unoptimised test build).
    const size_t count = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
    // The old image is released before the new one is requested, so the two never take up memory
    // together. An empty size, such as 0 by 300, leaves the pointer null, and readers of the image
    // have to expect that.
    window.pixels.reset();
    if (count == 0) {
        return;
    }
    window.pixels.reset(static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t))));
    if (!window.pixels) {
        throw std::bad_alloc();
    }
}

bool HeadlessPlatform::GetWindowBounds(WindowId id, Rect& bounds) {
    const Window* window = Find(id);
    if (!window) {
        return Fail("GetWindowBounds", "no such window");
    }
    bounds = window->bounds;
    return true;
}

bool HeadlessPlatform::GetClientRect(WindowId id, Rect& client) {
    const Window* window = Find(id);
    if (!window) {
        return Fail("GetClientRect", "no such window");
    }
    // Windows have no decoration here, so the client area is as large as the outer rectangle, and
    // the coordinate conversions only add or subtract the window's position.
    client = Rect{0, 0, window->bounds.width, window->bounds.height};
    return true;
}

bool HeadlessPlatform::SetWindowTitle(WindowId id, std::u16string_view title) {
    Window* window = Find(id);
    if (!window) {
        return Fail("SetWindowTitle", "no such window");
    }
    window->title = title;
    return true;
}

bool HeadlessPlatform::SetWindowIcon(WindowId id, const PixelView& icon) {
    Window* window = Find(id);
    if (!window) {
        return Fail("SetWindowIcon", "no such window");
    }
    // This test has to come before IsValid, which refuses a null pointer: a view without pixels is
    // a request to remove the icon, not an error.
    if (icon.pixels == nullptr || icon.width == 0 || icon.height == 0) {
        window->icon = Size{};
        return true;
    }
    if (!icon.IsValid()) {
        return Fail("SetWindowIcon", "the pixel view is not valid");
    }
    // Only the size is kept, which is what GetWindowInfo reports; the icon's pixels are not
    // stored.
    window->icon = Size{icon.width, icon.height};
    return true;
}

bool HeadlessPlatform::SetWindowEnabled(WindowId id, bool enabled) {
    Window* window = Find(id);
    if (!window) {
        return Fail("SetWindowEnabled", "no such window");
    }
    // Neither the focus nor any event changes here. PlayInput reads the flag when it plays an
    // input item.
    window->enabled = enabled;
    return true;
}

bool HeadlessPlatform::IsWindowEnabled(WindowId id) {
    const Window* window = Find(id);
    return window && window->enabled;
}

bool HeadlessPlatform::ActivateWindow(WindowId id) {
    const Window* window = Find(id);
    if (!window) {
        return Fail("ActivateWindow", "no such window");
    }
    // The test comes before Raise, so a refused call leaves the stacking order and the focus as
    // they were.
    if (!window->visible) {
        return Fail("ActivateWindow", "the window is hidden");
    }
    m_windows.Raise(id);
    MoveFocus(id);
    return true;
}

bool HeadlessPlatform::SetWindowModal(WindowId id, bool modal) {
    // Marking a modal window again keeps its rank; clearing the mark and setting it again gives it
    // a new, higher one.
    return m_windows.SetModal(id, modal) ? true : Fail("SetWindowModal", "no such window");
}

std::vector<WindowId> HeadlessPlatform::GetStackingOrder() const {
    return m_windows.StackingOrder([](const Window& window) { return window.visible; });
}

WindowId HeadlessPlatform::GetActiveWindow() {
    return m_active;
}

// Both ids may be 0 for no window, and moving to the active window does nothing. The active window
// changes at once, while the events wait in the queue, FocusOut before FocusIn, each naming the
// other side. Going from 2 to 3 posts FocusOut for 2 with other window 3, then FocusIn for 3 with
// other window 2.
void HeadlessPlatform::MoveFocus(WindowId to) {
    if (to == m_active) {
        return;
    }
    const WindowId from = m_active;
    m_active = to;
    if (from != 0) {
        PostWindowEvent(EventType::FocusOut, from, to);
    }
    if (to != 0) {
        PostWindowEvent(EventType::FocusIn, to, from);
    }
}

bool HeadlessPlatform::ClientToScreen(WindowId id, Point& point) {
    const Window* window = Find(id);
    if (!window) {
        return Fail("ClientToScreen", "no such window");
    }
    point.x += window->bounds.x;
    point.y += window->bounds.y;
    return true;
}

bool HeadlessPlatform::ScreenToClient(WindowId id, Point& point) {
    const Window* window = Find(id);
    if (!window) {
        return Fail("ScreenToClient", "no such window");
    }
    point.x -= window->bounds.x;
    point.y -= window->bounds.y;
    return true;
}

// Output.

bool HeadlessPlatform::Present(WindowId id, const PixelView& backBuffer, const Rect& area) {
    Window* window = Find(id);
    if (!window) {
        return Fail("Present", "no such window");
    }
    if (!backBuffer.IsValid()) {
        return Fail("Present", "the back buffer view is not valid");
    }
    const int width = window->bounds.width;
    const int height = window->bounds.height;
    // Clipping to the smaller of buffer and window keeps both the reads and the writes in range.
    // With a 200 by 100 buffer, a 150 by 120 window and the area {140, -10, 40, 40}, the result is
    // {140, 0, 10, 30}. An empty result skips the loop, so a window without an image is never
    // written to.
    const Rect clipped =
        ClipArea(area, std::min(backBuffer.width, width), std::min(backBuffer.height, height));
    // One copy per row: the back buffer's rows and the window's are both 32-bit pixels.
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
        const uint8_t* source = backBuffer.pixels + static_cast<size_t>(y) * backBuffer.stride;
        // The target is counted in pixels and the source in bytes, hence the factor 4 on one side
        // only. The buffer's rows may be longer than its width, so they are found by stride, while
        // the window's rows follow each other without gaps.
        std::memcpy(window->pixels.get() + static_cast<size_t>(y) * width + clipped.x,
                    source + static_cast<size_t>(clipped.x) * 4, static_cast<size_t>(clipped.width) * 4);
    }
    return true;
}

PixelView HeadlessPlatform::GetPresentedPixels(WindowId id) const {
    const Window* window = Find(id);
    if (!window || !window->pixels) {
        return PixelView{};
    }
    // The view points into the window's own image, so it may be used only until the window is
    // resized or destroyed.
    return PixelView{window->bounds.width, window->bounds.height, window->bounds.width * 4,
                     reinterpret_cast<const uint8_t*>(window->pixels.get())};
}

// Input.

KeyState HeadlessPlatform::GetKeyState() {
    return m_keys;
}

Point HeadlessPlatform::GetCursorPosition() {
    return m_cursor;
}

bool HeadlessPlatform::CaptureMouse(WindowId id) {
    return m_windows.SetCapture(id) ? true : Fail("CaptureMouse", "no such window");
}

void HeadlessPlatform::ReleaseMouse() {
    m_windows.ReleaseCapture();
}

WindowId HeadlessPlatform::GetCapture() {
    return m_windows.GetCapture();
}

void HeadlessPlatform::SetCursorShape(CursorShape shape) {
    m_cursorShape = shape;
}

void HeadlessPlatform::SetTextInput(bool on) {
    m_textInput = on;
}

// Loop.

void HeadlessPlatform::Post(NativeEvent event) {
    m_posted.Push(event);
}

void HeadlessPlatform::PostWindowEvent(EventType type, WindowId window, WindowId other) {
    NativeEvent event;
    event.type = type;
    event.window = window;
    event.otherWindow = other;
    Post(event);
}

bool HeadlessPlatform::WaitEvent(NativeEvent& out, int timeoutMs) {
    for (;;) {
        // Posted events go first, so what one scripted item caused is handed out before the next
        // item is played.
        if (m_posted.Pop(out, m_keys, m_timers, [this](WindowId id) { return Find(id) != nullptr; })) {
            return true;
        }
        // Reading and clearing in one step loses no wake from another thread; several wakes before
        // this point give one event.
        if (m_wakePending.exchange(false)) {
            out = NativeEvent{};
            out.type = EventType::Wake;
            out.keys = m_keys;
            return true;
        }
        if (!m_script.empty()) {
            // The item leaves the queue before it is played, because a step may itself run a loop
            // that calls WaitEvent, and because its injected items are put at the front.
            ScriptItem item = std::move(m_script.front());
            m_script.pop_front();
            Play(item);
            continue;
        }
        // The script is played even for a timeout of 0; this answer comes only once it is used up.
        // Any other timeout, whatever its length, goes on to the stall.
        if (timeoutMs == 0) {
            return false;
        }
        // The flag is set before the call, so the handler runs once per dry script, even if it
        // waits for events itself. Append clears the flag. If the handler returns, this call and
        // later dry ones answer Quit, which lets nested loops end one after another.
        if (!m_stalled) {
            m_stalled = true;
            std::string description = "the loop waits for input, but nothing more is scripted (" +
                                      std::to_string(m_windows.All().size()) + " windows, active window " +
                                      std::to_string(m_active) + ", clock " + std::to_string(m_clock) +
                                      " ms)";
            m_stallHandler(description);
        }
        out = NativeEvent{};
        out.type = EventType::Quit;
        out.keys = m_keys;
        return true;
    }
}

void HeadlessPlatform::Play(ScriptItem& item) {
    switch (item.kind) {
    case ScriptItem::Kind::Input:
        PlayInput(item.event, item.modifiers);
        break;
    case ScriptItem::Kind::Advance:
        // A negative advance counts as 0, so the clock never runs backwards. The clock jumps the
        // whole way before the timers are looked at, so Advance(350) gives a 100 ms timer one
        // tick; a test that wants several ticks scripts several advances.
        m_clock += static_cast<uint64_t>(std::max(item.ms, 0));
        for (TimerId timer : m_timers.TakeDue(m_clock)) {
            NativeEvent tick;
            tick.type = EventType::Timer;
            tick.timer = timer;
            Post(tick);
        }
        break;
    case ScriptItem::Kind::Step: {
        // Items that a step appends are collected here and then put in front of the remaining
        // script in their own order: if C is waiting and the step appends A and B, the script
        // becomes A, B, C. The lists form a stack because a step can run a loop that plays another
        // step. Until the outer step returns, a loop inside it does not see what that step
        // appended.
        std::vector<ScriptItem> injected;
        m_stepInjections.push_back(&injected);
        item.step();
        m_stepInjections.pop_back();
        for (auto it = injected.rbegin(); it != injected.rend(); ++it) {
            m_script.push_front(std::move(*it));
        }
        break;
    }
    }
}

void HeadlessPlatform::PlayInput(NativeEvent event, Modifiers modifiers) {
    // An item scripted without a window goes to the window that is active when it is played.
    const WindowId target = event.window != 0 ? event.window : m_active;
    // m_inputState follows the script at once, while m_keys is what GetKeyState answers. A posted
    // event carries its state along in its keys; where an event is dropped below, the state is
    // copied to m_keys directly, since no event will bring it.
    m_inputState.shift = modifiers.shift;
    m_inputState.ctrl = modifiers.ctrl;
    const Window* window = Find(target);
    if (IsMouse(event.type)) {
        if (!window) {
            m_keys = m_inputState;
            return;
        }
        // Scripted coordinates belong to the target and are converted when the capture sends the
        // event elsewhere. The point (10, 10) in a window at (100, 50) is (110, 60) on screen; a
        // capturing window at (200, 80) receives it as (-90, -20).
        const Point screen{window->bounds.x + event.x, window->bounds.y + event.y};
        WindowId receiver = target;
        if (m_windows.GetCapture() != 0) {
            receiver = m_windows.GetCapture();
            // This lookup cannot fail, because SetCapture takes only live windows and Erase ends
            // the capture with its window.
            window = Find(receiver);
        }
        event.window = receiver;
        event.screenX = screen.x;
        event.screenY = screen.y;
        event.x = screen.x - window->bounds.x;
        event.y = screen.y - window->bounds.y;
        m_cursor = screen;
        const bool down = event.type == EventType::MouseDown;
        if (event.type == EventType::MouseDown || event.type == EventType::MouseUp) {
            if (event.button == MouseButton::Left) {
                m_inputState.leftButton = down;
            } else if (event.button == MouseButton::Right) {
                m_inputState.rightButton = down;
            }
        }
        if (down) {
            // Only a press counted as 1 can be followed by a second one, so three quick presses
            // count 1, 2, 1. Both limits are inclusive, and without an Advance in between the
            // elapsed time is 0.
            const bool second = m_lastPress.clickCount == 1 && m_lastPress.window == receiver &&
                                m_lastPress.button == event.button &&
                                m_clock - m_lastPress.time <= static_cast<uint64_t>(DoubleClickTimeMs) &&
                                std::abs(screen.x - m_lastPress.screen.x) <= DoubleClickDistance &&
                                std::abs(screen.y - m_lastPress.screen.y) <= DoubleClickDistance;
            event.clickCount = second ? 2 : 1;
            m_lastPress = Press{receiver, event.button, m_clock, screen, event.clickCount};
        }
    } else {
        if (!window) {
            m_keys = m_inputState;
            return;
        }
        event.window = target;
        if (event.type == EventType::Text) {
            if (!m_textInput) {
                m_keys = m_inputState;
                return;
            }
            event.character = TypedCharacter(event.character, modifiers.ctrl);
        }
    }
    event.keys = m_inputState;
    // From here window is the receiver, so under capture it is the capturing window that must be
    // enabled and visible.
    if (!window->enabled || !window->visible) {
        // A press on a window that a modal window blocks brings the modal window to the front.
        if (event.type == EventType::MouseDown && window->visible) {
            const WindowId modal = m_windows.TopModal([](const Window& shown) { return shown.visible; });
            // A disabled window can be the top modal window itself; a press on it then moves
            // nothing.
            if (modal != 0 && modal != event.window) {
                m_windows.Raise(modal);
                MoveFocus(modal);
            }
        }
        m_keys = m_inputState;
        return;
    }
    // A press on a frame or dialog activates it first, as a window manager does.
    if (event.type == EventType::MouseDown && window->kind != WindowKind::Popup) {
        // The focus events enter the queue before the press, so the toolkit learns of the
        // activation first.
        MoveFocus(event.window);
    }
    Post(event);
}

void HeadlessPlatform::PostQuit(int code) {
    NativeEvent event;
    event.type = EventType::Quit;
    event.quitCode = code;
    Post(event);
}

bool HeadlessPlatform::PostCloseRequest(WindowId id) {
    if (!Find(id)) {
        return Fail("PostCloseRequest", "no such window");
    }
    PostWindowEvent(EventType::CloseRequested, id);
    return true;
}

void HeadlessPlatform::Wake() {
    // Only this flag is touched, which is what lets other threads call it; the event itself is
    // made in WaitEvent on the UI thread.
    m_wakePending = true;
}

uint64_t HeadlessPlatform::Now() {
    return m_clock;
}

TimerId HeadlessPlatform::StartTimer(int intervalMs) {
    return StartDeadlineTimer(m_timers, m_clock, intervalMs);
}

bool HeadlessPlatform::StopTimer(TimerId timer) {
    return StopDeadlineTimer(m_timers, timer);
}

// Clipboard.

bool HeadlessPlatform::SetClipboardText(std::u16string_view text) {
    if (!AcceptClipboardText(text)) {
        return false;
    }
    m_clipboard = text;
    return true;
}

bool HeadlessPlatform::GetClipboardText(std::u16string& out) {
    // The helper takes its text by value and moves from that copy, so the clipboard keeps its
    // content for the next read.
    return DeliverClipboardText(m_clipboard, out);
}

// The script.

void HeadlessPlatform::Append(ScriptItem item) {
    // New material ends a stall, so the handler runs again the next time the script runs dry.
    m_stalled = false;
    // While a step runs, items go to the list of the innermost step, from where Play moves them
    // ahead of the waiting script.
    if (!m_stepInjections.empty()) {
        m_stepInjections.back()->push_back(std::move(item));
    } else {
        m_script.push_back(std::move(item));
    }
}

void HeadlessPlatform::AppendInput(EventType type, WindowId window, int x, int y, MouseButton button,
                                   Modifiers modifiers) {
    ScriptItem item;
    item.event.type = type;
    item.event.window = window;
    item.event.x = x;
    item.event.y = y;
    item.event.button = button;
    item.modifiers = modifiers;
    Append(std::move(item));
}

void HeadlessPlatform::MouseMove(WindowId window, int x, int y, Modifiers modifiers) {
    AppendInput(EventType::MouseMove, window, x, y, MouseButton::None, modifiers);
}

void HeadlessPlatform::MouseDown(WindowId window, int x, int y, MouseButton button, Modifiers modifiers) {
    AppendInput(EventType::MouseDown, window, x, y, button, modifiers);
}

void HeadlessPlatform::MouseUp(WindowId window, int x, int y, MouseButton button, Modifiers modifiers) {
    AppendInput(EventType::MouseUp, window, x, y, button, modifiers);
}

void HeadlessPlatform::Click(WindowId window, int x, int y, Modifiers modifiers) {
    MouseMove(window, x, y, modifiers);
    MouseDown(window, x, y, MouseButton::Left, modifiers);
    MouseUp(window, x, y, MouseButton::Left, modifiers);
}

// The click count is not scripted but worked out by PlayInput. A Click just before this at the
// same spot therefore shifts the counts to 1, 2, 1 unless more than 500 ms are advanced in
// between.
void HeadlessPlatform::DoubleClick(WindowId window, int x, int y, Modifiers modifiers) {
    Click(window, x, y, modifiers);
    MouseDown(window, x, y, MouseButton::Left, modifiers);
    MouseUp(window, x, y, MouseButton::Left, modifiers);
}

void HeadlessPlatform::RightClick(WindowId window, int x, int y, Modifiers modifiers) {
    MouseMove(window, x, y, modifiers);
    MouseDown(window, x, y, MouseButton::Right, modifiers);
    MouseUp(window, x, y, MouseButton::Right, modifiers);
}

// Each point is relative to where the window is when that item is played. If a window at x 100
// follows a drag from 10 to 60, the move lands at 160 on screen and the window goes to 150, so the
// release lands at 210.
void HeadlessPlatform::Drag(WindowId window, int fromX, int fromY, int toX, int toY, Modifiers modifiers) {
    MouseMove(window, fromX, fromY, modifiers);
    MouseDown(window, fromX, fromY, MouseButton::Left, modifiers);
    MouseMove(window, toX, toY, modifiers);
    MouseUp(window, toX, toY, MouseButton::Left, modifiers);
}

void HeadlessPlatform::Wheel(WindowId window, int x, int y, int notches, Modifiers modifiers) {
    ScriptItem item;
    item.event.type = EventType::MouseWheel;
    item.event.window = window;
    item.event.x = x;
    item.event.y = y;
    // Two notches towards the user, -2, become -240.
    item.event.wheelDelta = notches * WheelNotch;
    item.modifiers = modifiers;
    Append(std::move(item));
}

void HeadlessPlatform::Key(int vk, Modifiers modifiers, WindowId window) {
    ScriptItem item;
    item.event.type = EventType::KeyDown;
    item.event.window = window;
    item.event.key = vk;
    item.modifiers = modifiers;
    // A copy is appended because the same item, with its window and modifiers, is reused for the
    // text event. Key('A') without modifiers gives a KeyDown with 65 and then a Text with 'a'; an
    // arrow key without Ctrl gives the KeyDown alone.
    Append(item);
    const char16_t typed =
        modifiers.ctrl ? CtrlLetterCharacter(vk) : UsKeyboardCharacter(vk, modifiers.shift);
    if (typed != 0) {
        item.event.type = EventType::Text;
        item.event.key = 0;
        item.event.character = typed;
        Append(std::move(item));
    }
}

// Unlike Key, this scripts no text event after the key, and it also sets the key position.
void HeadlessPlatform::KeyAt(int position, int vk, Modifiers modifiers, WindowId window) {
    ScriptItem item;
    item.event.type = EventType::KeyDown;
    item.event.window = window;
    item.event.key = vk;
    item.event.keyPosition = position;
    item.modifiers = modifiers;
    Append(std::move(item));
}

void HeadlessPlatform::TypeText(std::u16string_view text, Modifiers modifiers, WindowId window) {
    // Each UTF-16 unit becomes its own event without a KeyDown, so a character outside the basic
    // plane arrives as two events.
    for (char16_t unit : text) {
        ScriptItem item;
        item.event.type = EventType::Text;
        item.event.window = window;
        item.event.character = unit;
        item.modifiers = modifiers;
        Append(std::move(item));
    }
}

void HeadlessPlatform::RequestClose(WindowId window) {
    ScriptItem item;
    item.kind = ScriptItem::Kind::Step;
    // The window is not looked up when this is scripted. The request is posted directly rather
    // than through PostCloseRequest, so an unknown id leaves the last error alone.
    item.step = [this, window] { PostWindowEvent(EventType::CloseRequested, window); };
    Append(std::move(item));
}

void HeadlessPlatform::Advance(int ms) {
    ScriptItem item;
    item.kind = ScriptItem::Kind::Advance;
    item.ms = ms;
    Append(std::move(item));
}

// The step runs inside the WaitEvent call that reaches it, after the events posted by earlier
// items have been taken from the queue.
void HeadlessPlatform::Then(std::function<void()> step) {
    ScriptItem item;
    item.kind = ScriptItem::Kind::Step;
    item.step = std::move(step);
    Append(std::move(item));
}

// Introspection.

std::vector<WindowId> HeadlessPlatform::GetWindows() const {
    std::vector<WindowId> ids;
    // The map is sorted by id and ids count upwards, so the list is in order of creation.
    for (const auto& entry : m_windows.All()) {
        ids.push_back(entry.first);
    }
    return ids;
}

bool HeadlessPlatform::GetWindowInfo(WindowId id, WindowInfo& info) const {
    const Window* window = Find(id);
    if (!window) {
        // An unknown window leaves info unchanged and, unlike the platform calls, does not set the
        // last error.
        return false;
    }
    info.kind = window->kind;
    info.owner = window->owner;
    info.bounds = window->bounds;
    info.title = window->title;
    info.enabled = window->enabled;
    info.visible = window->visible;
    info.maximized = window->maximized;
    info.icon = window->icon;
    return true;
}

} // namespace platform
