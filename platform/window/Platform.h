// The window layer: everything the toolkit needs of a window system, in the toolkit's own terms. It
// stands where the design has Win32 window handles, messages, timers, capture, cursors and the
// clipboard. A backend implements this class completely: `SdlPlatform` (sdl/) for real screens,
// `HeadlessPlatform` (headless/) for tests. Everything above is written once against this contract.
//
// What it deliberately does not do: no widgets, no drawing (the toolkit paints into its own back buffer
// and hands finished pixels to Present), no menus or message boxes (the toolkit builds them from
// popups), no per-window user data (the toolkit maps WindowId to its window objects itself).
//
// Threads: every call belongs to the one UI thread, except Wake, which any thread may call.
// Errors: operations answer false (or 0 for an id) and keep GetLastError as "Operation: reason".
// Unknown window ids are such a failure and change nothing.
#pragma once

#include "platform/window/NativeEvent.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class DeadlineList; // platform/window/DeadlineList.h

class Platform {
  public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    // The text of the last failure, "Operation: reason"; empty before the first one.
    const std::string& GetLastError() const { return m_lastError; }

    // Screen.

    // The size of the (first) screen in pixels.
    virtual Size GetScreenSize() = 0;
    // The resolution the toolkit lays out at: always ScreenDpi.
    int GetDpi() const { return ScreenDpi; }

    // Windows.

    // Creates a hidden window as described; 0 when the owner of a dialog is missing or unknown, or the
    // system refuses. A frame ignores the owner.
    virtual WindowId CreateWindow(const WindowSpec& spec) = 0;
    // Destroys the window and, first, every window it owns (deepest first), as Win32 does; their ids
    // become unknown. Events of destroyed windows that are still queued are dropped. A destroyed window
    // that held the focus passes it to its owner when that is visible.
    virtual bool DestroyWindow(WindowId window) = 0;
    // Makes the window visible (Maximized: covering the screen). A frame or dialog also becomes the
    // active window (raised, keyboard focus); a popup is raised but does not take the focus. An Expose
    // event follows, and focus events when the focus moved.
    virtual bool ShowWindow(WindowId window, ShowMode mode) = 0;
    // Hides the window; when it had the focus, the focus passes to its owner when that is visible.
    virtual bool HideWindow(WindowId window) = 0;
    virtual bool IsWindowVisible(WindowId window) = 0;
    // Moves and sizes the window's outer rectangle (decoration included) in screen coordinates. A
    // negative size counts as 0. A changed client size is reported by a Resized event.
    virtual bool SetWindowBounds(WindowId window, const Rect& bounds) = 0;
    // The outer rectangle in screen coordinates.
    virtual bool GetWindowBounds(WindowId window, Rect& bounds) = 0;
    // The client area in client coordinates: x and y are 0, width and height its size.
    virtual bool GetClientRect(WindowId window, Rect& client) = 0;
    virtual bool SetWindowTitle(WindowId window, std::u16string_view title) = 0;
    // The window's icon from pixels (copied); an empty view removes it.
    virtual bool SetWindowIcon(WindowId window, const PixelView& icon) = 0;
    // A disabled window receives no mouse, wheel, key or text events (they are dropped; the key state
    // still follows them) but still gets Expose, Resized and close requests, and still presents. A
    // button press on it raises the visible modal window that became modal last (SetWindowModal) and
    // gives that window the focus, as a desktop does for a window waiting on its dialog.
    virtual bool SetWindowEnabled(WindowId window, bool enabled) = 0;
    virtual bool IsWindowEnabled(WindowId window) = 0;
    // Raises the window and gives it the keyboard focus; false for a hidden window.
    virtual bool ActivateWindow(WindowId window) = 0;
    // Marks the window modal (or no longer): from now on it stays stacked above every window that was
    // there before, with the windows it owns, whatever else is shown or raised. The backend keeps the
    // stacking itself (owned windows above their owner, modal windows above what they block, popups
    // above all), restacking after every show, raise, hide and destruction.
    virtual bool SetWindowModal(WindowId window, bool modal) = 0;
    // The window with the keyboard focus, 0 when none of ours has it.
    virtual WindowId GetActiveWindow() = 0;
    // Converts a point between the window's client coordinates and screen coordinates, in place.
    virtual bool ClientToScreen(WindowId window, Point& point) = 0;
    virtual bool ScreenToClient(WindowId window, Point& point) = 0;

    // Output.

    // Copies the area (client coordinates; the back buffer's origin is the client origin) of the back
    // buffer to the window on screen. The area is clipped to the buffer and to the client area; an area
    // left empty by clipping presents nothing and succeeds. False for an invalid view.
    virtual bool Present(WindowId window, const PixelView& backBuffer, const Rect& area) = 0;

    // Input.

    // Shift, Ctrl and the left and right buttons as of the event being dispatched (the last one that
    // WaitEvent answered), not as of this moment.
    virtual KeyState GetKeyState() = 0;
    // The cursor position in screen coordinates.
    virtual Point GetCursorPosition() = 0;
    // Mouse events go to the window until ReleaseMouse, even from outside it (with coordinates outside
    // its client area, negative to the left and above).
    virtual bool CaptureMouse(WindowId window) = 0;
    virtual void ReleaseMouse() = 0;
    // The window holding the capture, 0 for none.
    virtual WindowId GetCapture() = 0;
    // The mouse cursor over our windows; it stays until the next call (the toolkit sets the arrow again
    // where nothing asks for another shape).
    virtual void SetCursorShape(CursorShape shape) = 0;
    // Text events are delivered only while text input is on; it is on from the start.
    virtual void SetTextInput(bool on) = 0;

    // Loop.

    // Waits for the next event: timeoutMs 0 only looks, a negative timeout waits without limit. True
    // with an event in out; false when the time ran out. Due timers are found here (the loop polls the
    // timer list; no other thread is involved) and arrive as Timer events after waiting input.
    virtual bool WaitEvent(NativeEvent& out, int timeoutMs) = 0;
    // Queues a Quit event with the code.
    virtual void PostQuit(int code) = 0;
    // Queues a CloseRequested event for the window, as its close box would; false for an unknown window.
    virtual bool PostCloseRequest(WindowId window) = 0;
    // Makes a waiting WaitEvent return a Wake event. Safe from any thread.
    virtual void Wake() = 0;
    // A monotonic clock in milliseconds.
    virtual uint64_t Now() = 0;
    // Starts a repeating timer: a Timer event once the interval has passed, then every interval after
    // the tick was found. A timer found overdue by several intervals ticks once. 0 for an interval
    // below 1.
    virtual TimerId StartTimer(int intervalMs) = 0;
    // Stops the timer; ticks of it that are still queued are dropped. False for an unknown timer.
    virtual bool StopTimer(TimerId timer) = 0;

    // Clipboard.

    // Replaces the clipboard's content with the text; false for an empty text or when the system
    // refuses.
    virtual bool SetClipboardText(std::u16string_view text) = 0;
    // Reads the clipboard's text into out; false, with out unchanged, when there is none.
    virtual bool GetClipboardText(std::u16string& out) = 0;

  protected:
    // Keeps "operation: reason" as the last error and answers false, so that a failing branch is one line.
    bool Fail(std::string_view operation, std::string_view reason);

    // The rules every backend keeps around its own system calls, written once.
    // SetClipboardText: false (and the error) for an empty text, which is never handed to the system.
    bool AcceptClipboardText(std::u16string_view text);
    // GetClipboardText: the text read from the system into out; false (and the error) when it is empty.
    bool DeliverClipboardText(std::u16string text, std::u16string& out);
    // StartTimer and StopTimer over the backend's deadline list at the backend's clock.
    TimerId StartDeadlineTimer(DeadlineList& timers, uint64_t now, int intervalMs);
    bool StopDeadlineTimer(DeadlineList& timers, TimerId timer);

  private:
    std::string m_lastError;
};

} // namespace platform
