// The plain values that the window layer's interface passes: ids, geometry, pixel views, window kinds,
// cursor shapes and the key state. They carry data only, so the toolkit above can copy them freely and
// a backend needs nothing but these to describe its windows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace platform {

// A window's id; 0 means none. Ids are handed out by a backend, counting up from 1, never reused while
// the backend lives. The toolkit keys its own map from id to window object on it.
using WindowId = uint64_t;
// A timer's id; 0 means none.
using TimerId = uint64_t;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle with its left top corner and its size; coordinates are signed, sizes are not negative in
// anything a backend answers.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of area that lies inside (0, 0, width, height); empty (zero size) when none does. Computed
// wide, so that no area, however large, overflows.
inline Rect ClipArea(const Rect& area, int width, int height) {
    const int64_t left = std::max<int64_t>(area.x, 0);
    const int64_t top = std::max<int64_t>(area.y, 0);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(area.x) + std::max(area.width, 0), width);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(area.y) + std::max(area.height, 0), height);
    if (right <= left || bottom <= top) {
        return Rect{};
    }
    return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
}

// A view of pixels owned by someone else: rows of 32-bit ARGB values in the machine's byte order, alpha
// in the top byte (the layout of a cairo ARGB32 image surface). stride is the distance between rows in
// bytes. The window layer treats every pixel as opaque and never keeps the pointer past the call.
struct PixelView {
    int width = 0;
    int height = 0;
    int stride = 0;
    const uint8_t* pixels = nullptr;

    // True when the view describes readable memory of its own size.
    bool IsValid() const { return pixels != nullptr && width >= 0 && height >= 0 && stride >= width * 4; }
    // The pixel at (x, y); the caller keeps x and y inside the view.
    uint32_t At(int x, int y) const {
        uint32_t value = 0;
        std::memcpy(&value, pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, 4);
        return value;
    }
};

enum class WindowKind {
    // A top-level window with decoration and a taskbar entry: the main frame.
    Frame,
    // A decorated window owned by another one: it stays above its owner and has no taskbar entry.
    Dialog,
    // An undecorated window at absolute screen coordinates without taskbar entry (drop-down lists,
    // tooltips). Showing it does not take the keyboard focus.
    Popup,
};

enum class ShowMode { Normal, Maximized };

enum class CursorShape { Arrow, SizeAll, Hand, Wait, SizeNWSE, SizeNS, SizeNESW, SizeWE };

enum class MouseButton { None, Left, Right, Middle };

// The keys and buttons the toolkit asks about, as of the event being dispatched.
struct KeyState {
    bool shift = false;
    bool ctrl = false;
    bool leftButton = false;
    bool rightButton = false;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};

// What a new window is: its kind, its owner (required for a dialog, optional for a popup, ignored for a
// frame), its title and its outer rectangle in screen coordinates. A new window is hidden.
struct WindowSpec {
    WindowKind kind = WindowKind::Frame;
    WindowId owner = 0;
    std::u16string title;
    Rect bounds{100, 100, 100, 100};
};

// Two presses of the same button within this time and distance make a double click.
inline constexpr int DoubleClickTimeMs = 500;
inline constexpr int DoubleClickDistance = 2;
// Wheel distance of one notch; positive is away from the user.
inline constexpr int WheelNotch = 120;
// The toolkit lays out in device pixels at this resolution.
inline constexpr int ScreenDpi = 96;

} // namespace platform
