// One event as the window layer delivers it to the toolkit's loop. Both backends fill the same fields in
// the same way, so nothing above the layer can tell a real screen from the headless one.
#pragma once

#include "platform/window/WindowTypes.h"

namespace platform {

enum class EventType {
    None,
    // A button went down; clickCount is 2 for the second press of a double click, else 1.
    MouseDown,
    MouseUp,
    MouseMove,
    // wheelDelta is the signed distance, WheelNotch per notch; x and y are where the cursor is.
    MouseWheel,
    // key is the Win32 virtual-key number of the key (see VirtualKey.h); repeats arrive again.
    KeyDown,
    // One UTF-16 code unit typed. Ctrl with a letter arrives as the upper-case letter with Ctrl set;
    // a character that is not a control code keeps its code with Ctrl set (AltGr characters).
    Text,
    // The window gained the keyboard focus; otherWindow lost it (0 when unknown or none).
    FocusIn,
    // The window lost the keyboard focus; otherWindow gains it (0 when unknown or none).
    FocusOut,
    // The user asked to close the window (its close box); the window stays until destroyed.
    CloseRequested,
    // The client area changed its size to width x height.
    Resized,
    // The window's content on screen was lost or shown for the first time: present it again.
    Expose,
    // A timer started with Platform::StartTimer is due; timer names it.
    Timer,
    // Platform::Wake was called.
    Wake,
    // Platform::PostQuit was called; quitCode is its code.
    Quit,
};

struct NativeEvent {
    EventType type = EventType::None;
    WindowId window = 0;
    // Mouse position in the window's client coordinates (negative left of or above the window while the
    // mouse is captured) and on the screen.
    int x = 0;
    int y = 0;
    int screenX = 0;
    int screenY = 0;
    MouseButton button = MouseButton::None;
    int clickCount = 0;
    int wheelDelta = 0;
    int key = 0;
    // KeyDown: where the key sits on the keyboard, whatever the layout makes of it (the USB HID usage
    // id, as SDL's scancodes give it: 4 for the key of A on a US keyboard); 0 when unknown.
    int keyPosition = 0;
    char16_t character = 0;
    WindowId otherWindow = 0;
    int width = 0;
    int height = 0;
    TimerId timer = 0;
    int quitCode = 0;
    // The key and button state as of this event; Platform::GetKeyState answers it while it is dispatched.
    KeyState keys;
};

} // namespace platform
