// The native-window object each window owns: the native window's id, the module instance, the title
// and the caret flag, and the handful of window-layer calls made on that id. Every operation does
// nothing (or answers its "no window" value) while the window does not exist.
//
// Sizes: a window's requested size is its outer size, decoration included, as the screens were laid out
// for a desktop frame of a fixed size. MoveWindow therefore gives the client area the outer size less
// that nominal frame (16 x 39 pixels) whatever the real decoration is, so every screen keeps the client
// area it was designed for. The client sizes answered are one pixel larger than the client area in
// each direction (the toolkit's window bounds, content pane and back buffer all use them); the extra
// row and column fall outside the visible area.
#pragma once

#include "core/juxPoint.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "platform/window/WindowTypes.h"

#include <cstdint>

class Win32Window {
  public:
    // The decoration the requested outer sizes include.
    static constexpr int kNominalFrameWidth = 16;
    static constexpr int kNominalFrameHeight = 39;
    // The running program's instance: stored and handed on, it means nothing to the window layer.
    static constexpr uint64_t kProgramInstance = 1;

    Win32Window() = default;
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    uint64_t GetInstance() const { return m_instance; }
    void SetInstance(uint64_t instance) { m_instance = instance; }
    platform::WindowId GetHandle() const { return m_handle; }
    void SetHandle(platform::WindowId handle) { m_handle = handle; }
    // The handle names a window the window layer still knows.
    bool Exists() const;

    // Stores the title; shown at once when the window exists and is visible.
    void SetTitle(const juxString& title);
    juxString GetTitle() const { return m_title; }
    // The text the window shows for its title: the title itself, or its translation into the active
    // language when the window shows translated titles (dialogs do).
    juxString GetShownTitle() const;
    void SetShowsTranslatedTitle(bool translated) { m_translatedTitle = translated; }

    // The caret's owner marks it shown; HideCaret clears the mark.
    void SetCaretShown(int shown) { m_caretShown = shown; }
    int IsCaretShown() const { return m_caretShown; }
    void HideCaret();

    void ClientToScreen(juxPoint& point) const;
    void ScreenToClient(juxPoint& point) const;
    // 0, 0 first; then the cursor in client coordinates when the window exists.
    void GetCursorPosition(int& x, int& y) const;
    // 2 move, 3 hand, 4 wait, 5/9 NW-SE, 6/10 N-S, 7/11 NE-SW, 8/12 W-E, any other the arrow.
    void SetCursorShape(int kind);
    static platform::CursorShape CursorShapeOf(int kind);

    // The client area's width and height plus one; 0 without a window.
    int GetClientWidth() const;
    int GetClientHeight() const;
    // (0, 0, width + 1, height + 1) when the window exists; otherwise rect stays unchanged.
    void GetClientRect(juxRect& rect) const;

    // Places the window by its outer rectangle on the screen: the client area becomes the outer size
    // less the nominal frame (at least 0), at the rectangle's top left corner.
    void MoveWindow(const juxRect& outer);

  private:
    int m_caretShown = 0;
    juxString m_title;
    bool m_translatedTitle = false;
    uint64_t m_instance = kProgramInstance;
    platform::WindowId m_handle = 0;
};
