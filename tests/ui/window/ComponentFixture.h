// Helpers of the component tests: the headless window layer registered with the application's timer
// manager for the length of a test, a window that owns a real headless window and a white back buffer,
// and a small loop that plays the headless script, handing timer ticks to the timer manager and mouse
// input to one component's raw operations (the part of the window procedure these tests need).
#pragma once

#include "platform/window/headless/HeadlessPlatform.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const juxRect& rect, std::ostream* os) {
    *os << "(" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
}

// The headless backend as the platform of the application's timer manager while the scope lives; the
// timers started on it stop when it ends.
class TimerPlatformScope {
  public:
    TimerPlatformScope() { juxGetTimerManager().SetPlatform(&m_platform); }
    ~TimerPlatformScope() { juxGetTimerManager().SetPlatform(nullptr); }
    TimerPlatformScope(const TimerPlatformScope&) = delete;
    TimerPlatformScope& operator=(const TimerPlatformScope&) = delete;

    platform::HeadlessPlatform& Platform() { return m_platform; }

  private:
    platform::HeadlessPlatform m_platform;
};

// A top-level window as dialogs and the frame are: its own window, painting into its back buffer, with
// the flushed rectangles and shown hints recorded. With a platform it has a visible headless window of
// its size at the screen's origin, and the mouse position is the platform's cursor.
class TestWindow : public juxWindow {
  public:
    struct Hint {
        int x;
        int y;
        juxString text;
    };

    explicit TestWindow(platform::HeadlessPlatform* platform = nullptr, int width = 400, int height = 300)
        : m_platform(platform), m_buffer(width, height) {
        SetSize(width, height);
        if (m_platform != nullptr) {
            platform::WindowSpec spec;
            spec.bounds = {0, 0, width, height};
            m_native = m_platform->CreateWindow(spec);
            SetHandle(m_native);
            m_platform->ShowWindow(m_native, platform::ShowMode::Normal);
        }
    }

    juxWindow* GetWindow() override { return this; }
    juxWindow* GetNativeWindow() override { return this; }
    juxDrawable* GetDrawingSurface(juxComponent*) override { return &m_buffer.Surface(); }
    void HandleAction(ActionEvent*) override {}
    void FlushRect(int x, int y, int width, int height) override {
        flushed.push_back(juxRect(x, y, width, height));
    }
    void ShowHint(int x, int y, juxString text) override { hints.push_back(Hint{x, y, text}); }
    void GetMousePosition(int& x, int& y) override {
        x = 0;
        y = 0;
        if (m_platform != nullptr) {
            platform::Point cursor = m_platform->GetCursorPosition();
            m_platform->ScreenToClient(m_native, cursor);
            x = cursor.x;
            y = cursor.y;
        }
    }

    platform::WindowId GetNativeId() const { return m_native; }
    TestSurface& Buffer() { return m_buffer; }

    std::vector<juxRect> flushed;
    std::vector<Hint> hints;

  private:
    platform::HeadlessPlatform* m_platform;
    platform::WindowId m_native = 0;
    TestSurface m_buffer;
};

// Plays the script to its end: timer ticks go to the application's timer manager, mouse input to the
// target's raw operations in the window's client coordinates.
inline void PlayScript(platform::HeadlessPlatform& platform, juxComponent* target = nullptr) {
    platform::NativeEvent native;
    while (platform.WaitEvent(native, 0)) {
        if (native.type == platform::EventType::Timer) {
            juxGetTimerManager().DispatchTimer(native.timer);
            continue;
        }
        if (target == nullptr) {
            continue;
        }
        MouseEvent event;
        event.SetPosition(native.x, native.y);
        event.SetScreenPosition(native.screenX, native.screenY);
        event.SetClickCount(native.clickCount);
        event.SetWheelDelta(native.wheelDelta);
        switch (native.type) {
        case platform::EventType::MouseDown:
            if (native.button == platform::MouseButton::Right) {
                target->OnRightMousePressedRaw(&event);
            } else if (native.clickCount == 2) {
                target->OnMouseDoubleClickedRaw(&event);
            } else {
                target->OnMousePressedRaw(&event);
            }
            break;
        case platform::EventType::MouseUp:
            if (native.button == platform::MouseButton::Left) {
                target->OnMouseReleasedRaw(&event);
            }
            break;
        case platform::EventType::MouseMove:
            target->OnMouseMovedRaw(&event);
            break;
        case platform::EventType::MouseWheel:
            target->OnMouseWheelRaw(&event);
            break;
        default:
            break;
        }
    }
}
