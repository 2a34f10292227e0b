// Helpers of the tests on a real X server: input through xdotool (through the server, as a keyboard and
// a mouse give it), a timer handler that polls a check until it holds, and a window's client area taken
// from a capture of the screen as an image device.
#pragma once

#include "platform/canvas/CanvasDevice.h"
#include "tests/support/juxVirtualDisplay.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxWindow.h"
#include "ui/window/juxTimerHandler.h"
#include "ui/window/juxTimerManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

inline bool Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    std::unique_ptr<juxtest::Child> child = juxtest::Child::Spawn(command, false, false);
    return child && child->Wait() == 0;
}

// A click with the real pointer in the middle of an area of the window's client (a control's bounds, a
// calendar's day cell, a button a report draws itself).
inline bool XdotoolClickArea(juxWindow& window, const juxRect& area) {
    juxPoint at(area.x + area.width / 2, area.y + area.height / 2);
    window.ClientToScreen(at);
    return Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"});
}

// A click with the real pointer in the middle of the control.
inline bool XdotoolClick(juxWindow& window, juxComponent& control) {
    return XdotoolClickArea(window, control.GetBounds());
}

// Calls the check on every tick until it answers true, then stops its timer.
class PollUntil : public juxTimerHandler {
  public:
    explicit PollUntil(std::function<bool()> check) : m_check(std::move(check)) {}
    void OnTimer(int id) override {
        if (m_check()) {
            juxGetTimerManager().KillTimer(this, id);
        }
    }

  private:
    std::function<bool()> m_check;
};

// The window's client area as the screen shows it (whatever lies over it included); null with the
// reason in why when the screen cannot be read.
inline std::unique_ptr<CanvasDevice> CaptureWindow(juxWindow& window, std::string& why) {
    const std::optional<juxtest::ScreenImage> screen = juxtest::CaptureScreen(why);
    if (!screen) {
        return nullptr;
    }
    juxPoint origin(0, 0);
    window.ClientToScreen(origin);
    const int width = std::min(window.GetClientWidth() - 1, screen->width - origin.x);
    const int height = std::min(window.GetClientHeight() - 1, screen->height - origin.y);
    std::unique_ptr<CanvasDevice> shot = CanvasDevice::CreateImage(width, height);
    for (int y = 0; shot && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = screen->RgbAt(origin.x + x, origin.y + y);
            shot->SetPixel(x, y, ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
        }
    }
    return shot;
}
