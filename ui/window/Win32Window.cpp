// The native-window object's calls on the window layer.
#include "ui/window/Win32Window.h"

#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>

namespace {

// The window layer when the window exists on it.
platform::Platform* PlatformOf(platform::WindowId handle) {
    platform::Platform* platform = juxGetPlatform();
    platform::Rect bounds;
    // Only the success of the bounds query matters here, the bounds are dropped: it tells whether
    // the layer still knows the id, so a stale handle gives null just as a zero one does.
    if (platform == nullptr || handle == 0 || !platform->GetWindowBounds(handle, bounds)) {
        return nullptr;
    }
    return platform;
}

} // namespace

Win32Window::~Win32Window() = default;

bool Win32Window::Exists() const {
    return PlatformOf(m_handle) != nullptr;
}

void Win32Window::SetTitle(const juxString& title) {
    // Stored before anything is sent, because GetShownTitle reads m_title. For a hidden window the
    // new title stays in this object only.
    m_title = title;
    if (platform::Platform* platform = PlatformOf(m_handle)) {
        if (platform->IsWindowVisible(m_handle)) {
            platform->SetWindowTitle(m_handle, GetShownTitle().View());
        }
    }
}

juxString Win32Window::GetShownTitle() const {
    // Translated at each call, so m_title keeps the untranslated text and a change of language
    // shows at the next call.
    return m_translatedTitle ? TranslateLabel(m_title) : m_title;
}

void Win32Window::HideCaret() {
    m_caretShown = 0;
}

void Win32Window::ClientToScreen(juxPoint& point) const {
    if (platform::Platform* platform = PlatformOf(m_handle)) {
        // The conversion works on a copy, so the caller's point stays as it was when the platform
        // reports failure.
        platform::Point p{point.x, point.y};
        if (platform->ClientToScreen(m_handle, p)) {
            point.x = p.x;
            point.y = p.y;
        }
    }
}

void Win32Window::ScreenToClient(juxPoint& point) const {
    if (platform::Platform* platform = PlatformOf(m_handle)) {
        platform::Point p{point.x, point.y};
        if (platform->ScreenToClient(m_handle, p)) {
            point.x = p.x;
            point.y = p.y;
        }
    }
}

void Win32Window::GetCursorPosition(int& x, int& y) const {
    x = 0;
    y = 0;
    if (platform::Platform* platform = PlatformOf(m_handle)) {
        // The platform gives the cursor in screen coordinates; if they cannot be converted, the
        // answer stays 0, 0 rather than a screen position.
        platform::Point cursor = platform->GetCursorPosition();
        if (platform->ScreenToClient(m_handle, cursor)) {
            x = cursor.x;
            y = cursor.y;
        }
    }
}

platform::CursorShape Win32Window::CursorShapeOf(int kind) {
    switch (kind) {
    case 2:
        return platform::CursorShape::SizeAll;
    case 3:
        return platform::CursorShape::Hand;
    case 4:
        return platform::CursorShape::Wait;
    case 5:
    case 9:
        return platform::CursorShape::SizeNWSE;
    case 6:
    case 10:
        return platform::CursorShape::SizeNS;
    case 7:
    case 11:
        return platform::CursorShape::SizeNESW;
    case 8:
    case 12:
        return platform::CursorShape::SizeWE;
    default:
        return platform::CursorShape::Arrow;
    }
}

void Win32Window::SetCursorShape(int kind) {
    // Needs the platform only, not an existing window, so it does not go through PlatformOf.
    if (platform::Platform* platform = juxGetPlatform()) {
        platform->SetCursorShape(CursorShapeOf(kind));
    }
}

int Win32Window::GetClientWidth() const {
    // GetClientRect leaves its argument alone when there is no window, so the zeros set here
    // become the answer.
    juxRect rect(0, 0, 0, 0);
    GetClientRect(rect);
    return rect.width;
}

int Win32Window::GetClientHeight() const {
    juxRect rect(0, 0, 0, 0);
    GetClientRect(rect);
    return rect.height;
}

void Win32Window::GetClientRect(juxRect& rect) const {
    platform::Platform* platform = PlatformOf(m_handle);
    platform::Rect client;
    if (platform == nullptr || !platform->GetClientRect(m_handle, client)) {
        return;
    }
    // A client area of 800 x 600 is answered as 801 x 601.
    rect.SetBounds(client.x, client.y, client.width + 1, client.height + 1);
}

void Win32Window::MoveWindow(const juxRect& outer) {
    platform::Platform* platform = PlatformOf(m_handle);
    if (platform == nullptr) {
        return;
    }
    // The real decoration as the window layer knows it now (none on the headless backend, none before a
    // window manager has framed it): added to the client size wanted, so that the client area comes out
    // at the nominal size either way.
    platform::Rect bounds;
    platform::Rect client;
    platform->GetWindowBounds(m_handle, bounds);
    platform->GetClientRect(m_handle, client);
    // Bounds of 810 x 630 around a client area of 800 x 600 give a decoration of 10 x 30. The
    // lower limit of 0 keeps a client area reported larger than its window from shrinking the
    // result.
    const int decorationWidth = std::max(bounds.width - client.width, 0);
    const int decorationHeight = std::max(bounds.height - client.height, 0);
    // An outer size of 1016 x 739 asks for a client area of 1000 x 700. With a real decoration of
    // 10 x 30 the window is set to 1010 x 730, with none to 1000 x 700.
    const int clientWidth = std::max(outer.width - kNominalFrameWidth, 0);
    const int clientHeight = std::max(outer.height - kNominalFrameHeight, 0);
    platform->SetWindowBounds(m_handle, platform::Rect{outer.x, outer.y, clientWidth + decorationWidth,
                                                       clientHeight + decorationHeight});
}
