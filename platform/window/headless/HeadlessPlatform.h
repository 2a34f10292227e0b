// The window layer without a screen, for tests. Windows are records with a pixel image of what was last
// presented; time is a virtual clock that moves only when a test says so; input is a script of events
// that the test writes in advance and that WaitEvent plays back in order, through the same event queue
// and with the same rules as the SDL backend (focus on click, capture, double clicks, disabled windows).
//
// The script: every injection helper appends to it. WaitEvent answers what the program itself queued
// (focus changes, exposes, resizes, quit) first, then due timer ticks, then the next script item. A
// script item is an input event, a passage of time (Advance) or a step of the test's own (Then) that runs
// when the loop reaches it; what a step injects is played right after the step, before the rest of the
// script. So a test can act inside a nested loop (a modal dialog's) that only exists once it runs.
//
// A wait that would block with nothing scripted (the test forgot an input, or the code under test waits
// where it should not) is a stall: the stall handler is called once with a description, and every such
// wait answers a Quit event, so loops end and the test fails instead of hanging. The default handler
// prints the description and aborts.
//
// There is no decoration: a window's client area is its whole outer rectangle.
#pragma once

#include "platform/window/DeadlineList.h"
#include "platform/window/EventQueue.h"
#include "platform/window/Platform.h"
#include "platform/window/WindowTree.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The Shift and Ctrl keys held during an injected event.
struct Modifiers {
    bool shift = false;
    bool ctrl = false;
};

class HeadlessPlatform : public Platform {
  public:
    // What a test can see of a window.
    struct WindowInfo {
        WindowKind kind = WindowKind::Frame;
        WindowId owner = 0;
        Rect bounds;
        std::u16string title;
        bool enabled = true;
        bool visible = false;
        bool maximized = false;
        Size icon;
    };

    using StallHandler = std::function<void(const std::string& description)>;

    explicit HeadlessPlatform(Size screen = {1280, 1024});

    Size GetScreenSize() override;
    WindowId CreateWindow(const WindowSpec& spec) override;
    bool DestroyWindow(WindowId window) override;
    bool ShowWindow(WindowId window, ShowMode mode) override;
    bool HideWindow(WindowId window) override;
    bool IsWindowVisible(WindowId window) override;
    bool SetWindowBounds(WindowId window, const Rect& bounds) override;
    bool GetWindowBounds(WindowId window, Rect& bounds) override;
    bool GetClientRect(WindowId window, Rect& client) override;
    bool SetWindowTitle(WindowId window, std::u16string_view title) override;
    bool SetWindowIcon(WindowId window, const PixelView& icon) override;
    bool SetWindowEnabled(WindowId window, bool enabled) override;
    bool IsWindowEnabled(WindowId window) override;
    bool ActivateWindow(WindowId window) override;
    bool SetWindowModal(WindowId window, bool modal) override;
    WindowId GetActiveWindow() override;
    bool ClientToScreen(WindowId window, Point& point) override;
    bool ScreenToClient(WindowId window, Point& point) override;
    bool Present(WindowId window, const PixelView& backBuffer, const Rect& area) override;
    KeyState GetKeyState() override;
    Point GetCursorPosition() override;
    bool CaptureMouse(WindowId window) override;
    void ReleaseMouse() override;
    WindowId GetCapture() override;
    void SetCursorShape(CursorShape shape) override;
    void SetTextInput(bool on) override;
    bool WaitEvent(NativeEvent& out, int timeoutMs) override;
    void PostQuit(int code) override;
    bool PostCloseRequest(WindowId window) override;
    void Wake() override;
    uint64_t Now() override;
    TimerId StartTimer(int intervalMs) override;
    bool StopTimer(TimerId timer) override;
    bool SetClipboardText(std::u16string_view text) override;
    bool GetClipboardText(std::u16string& out) override;

    // Set-up.

    // Takes effect at once; windows keep their rectangles.
    void SetScreenSize(Size screen);
    void SetStallHandler(StallHandler handler);

    // The script. A target window of 0 means the window that is active when the item is reached. Mouse
    // coordinates are the target's client coordinates; the capture, when set, receives the event in
    // its own client coordinates instead.

    void MouseMove(WindowId window, int x, int y, Modifiers modifiers = {});
    void MouseDown(WindowId window, int x, int y, MouseButton button = MouseButton::Left,
                   Modifiers modifiers = {});
    void MouseUp(WindowId window, int x, int y, MouseButton button = MouseButton::Left,
                 Modifiers modifiers = {});
    // A move to the point, a press and a release of the left button.
    void Click(WindowId window, int x, int y, Modifiers modifiers = {});
    // Two clicks at the same moment: a press, then a double click.
    void DoubleClick(WindowId window, int x, int y, Modifiers modifiers = {});
    void RightClick(WindowId window, int x, int y, Modifiers modifiers = {});
    // A press at the start, a move to the end and a release there (the end may lie outside the window).
    void Drag(WindowId window, int fromX, int fromY, int toX, int toY, Modifiers modifiers = {});
    // Wheel notches at the point, positive away from the user.
    void Wheel(WindowId window, int x, int y, int notches, Modifiers modifiers = {});
    // A key-down of the virtual key to the window (0: the active one), followed by the character it
    // types on a US keyboard: letters, digits and the space, and with Ctrl the letter itself.
    void Key(int vk, Modifiers modifiers = {}, WindowId window = 0);
    // A key-down of the virtual key at the physical position (a USB HID usage id) and nothing typed:
    // with TypeText after it, a key as another keyboard layout composes it (or a dead key, without).
    void KeyAt(int position, int vk, Modifiers modifiers = {}, WindowId window = 0);
    // One Text event per UTF-16 code unit, as an input method delivers text.
    void TypeText(std::u16string_view text, Modifiers modifiers = {}, WindowId window = 0);
    // The user clicks the window's close box.
    void RequestClose(WindowId window);
    // Time passes: the clock moves on by ms when the loop reaches this item, and every timer due by then
    // ticks once, earliest first.
    void Advance(int ms);
    // Runs step when the loop reaches it.
    void Then(std::function<void()> step);
    // Script items not reached yet.
    size_t GetScriptLength() const { return m_script.size(); }

    // Introspection.

    // Every live window, in the order of creation.
    std::vector<WindowId> GetWindows() const;
    // The visible windows as they are stacked, bottom first.
    std::vector<WindowId> GetStackingOrder() const;
    bool GetWindowInfo(WindowId window, WindowInfo& info) const;
    // What was presented to the window's client area (0 where nothing was); an empty view for an unknown
    // window. The view is valid until the window is presented to, resized or destroyed.
    PixelView GetPresentedPixels(WindowId window) const;
    CursorShape GetCursorShape() const { return m_cursorShape; }
    bool IsTextInputOn() const { return m_textInput; }

  private:
    struct PixelsFree {
        void operator()(uint32_t* pixels) const { std::free(pixels); }
    };
    struct Window {
        WindowKind kind = WindowKind::Frame;
        WindowId owner = 0;
        Rect bounds;
        Rect restoreBounds;
        std::u16string title;
        bool enabled = true;
        bool visible = false;
        bool maximized = false;
        Size icon;
        // bounds.width x bounds.height, null when that is none; from calloc (see ResizeImage).
        std::unique_ptr<uint32_t[], PixelsFree> pixels;
    };

    struct ScriptItem {
        enum class Kind { Input, Advance, Step } kind = Kind::Input;
        NativeEvent event; // for Input: type, window (0 = active), x, y, button, wheelDelta, key, character
        Modifiers modifiers;
        int ms = 0;
        std::function<void()> step;
    };

    Window* Find(WindowId window);
    const Window* Find(WindowId window) const;
    void Append(ScriptItem item);
    void AppendInput(EventType type, WindowId window, int x, int y, MouseButton button, Modifiers modifiers);
    void Play(ScriptItem& item);
    void PlayInput(NativeEvent event, Modifiers modifiers);
    void Post(NativeEvent event);
    void PostWindowEvent(EventType type, WindowId window, WindowId other = 0);
    void MoveFocus(WindowId to);
    void ResizeImage(Window& window, Size size);
    void ApplyBounds(WindowId id, Window& window, const Rect& bounds);

    Size m_screen;
    WindowTree<Window> m_windows;
    WindowId m_active = 0;

    EventQueue m_posted;
    std::deque<ScriptItem> m_script;
    // Injections made while a step runs, played right after it; a stack because steps can nest.
    std::vector<std::vector<ScriptItem>*> m_stepInjections;
    std::atomic<bool> m_wakePending{false};
    bool m_stalled = false;
    StallHandler m_stallHandler;

    uint64_t m_clock = 0;
    DeadlineList m_timers;

    KeyState m_inputState; // as of the last input item played
    KeyState m_keys;       // as of the last event answered
    Point m_cursor;
    struct Press {
        WindowId window = 0;
        MouseButton button = MouseButton::None;
        uint64_t time = 0;
        Point screen;
        int clickCount = 0;
    } m_lastPress;

    CursorShape m_cursorShape = CursorShape::Arrow;
    bool m_textInput = true;
    std::u16string m_clipboard;
};

} // namespace platform
