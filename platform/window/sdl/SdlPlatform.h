// The window layer on a real screen, over SDL2 with its X11 driver (XWayland included). Frames and
// dialogs are decorated, resizable windows, a dialog is transient for its owner; popups are
// override-redirect windows (no decoration, no taskbar entry, placed exactly). Presenting copies the
// back buffer into SDL's window surface. Timers are polled by WaitEvent; SDL's own timer thread is
// never used. SDL lives behind Impl, so no SDL type leaves this backend. An X error of a request SDL
// made on its own is a line of the window layer's log, not the end of the process (SdlXErrorLog.h).
//
// One SdlPlatform at a time per process: it owns SDL's video subsystem from Open to its destruction.
#pragma once

#include "platform/window/Platform.h"

#include <memory>
#include <string>

namespace platform {

class SdlPlatform : public Platform {
  public:
    // Connects to the display named by $DISPLAY. Null, with "Open: reason" in error, when there is no
    // display, SDL fails, or another SdlPlatform is open.
    static std::unique_ptr<SdlPlatform> Open(std::string& error);
    ~SdlPlatform() override;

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

  private:
    struct Impl;
    explicit SdlPlatform(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace platform
