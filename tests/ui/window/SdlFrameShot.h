// Helpers of the tests on a real X server: a timer handler that polls a check until it holds, and the
// frame's client area taken from a capture of the screen as an image device.
#pragma once

#include "platform/canvas/CanvasDevice.h"
#include "tests/support/juxVirtualDisplay.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerHandler.h"
#include "ui/window/juxTimerManager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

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

// The frame's client area as the screen shows it; null (why says so) when the screen cannot be read.
inline std::unique_ptr<CanvasDevice> CaptureFrameShot(juxFrame& frame, std::string& why) {
    const std::optional<juxtest::ScreenImage> screen = juxtest::CaptureScreen(why);
    if (!screen) {
        return nullptr;
    }
    juxPoint origin(0, 0);
    frame.ClientToScreen(origin);
    const int width = std::min(frame.GetClientWidth() - 1, screen->width - origin.x);
    const int height = std::min(frame.GetClientHeight() - 1, screen->height - origin.y);
    std::unique_ptr<CanvasDevice> shot = CanvasDevice::CreateImage(width, height);
    for (int y = 0; shot && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = screen->RgbAt(origin.x + x, origin.y + y);
            shot->SetPixel(x, y, ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
        }
    }
    return shot;
}
