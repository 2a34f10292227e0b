// The two drawing surfaces of a top-level window: the window surface, which stands for the window's own
// device (its resolution; the window layer has no device to draw on), and the back buffer made like it,
// into which every component paints. Flush hands a painted rectangle of the back buffer to the window
// layer, which shows it; that is the window's copy of the back buffer to the screen.
//
// What it deliberately does not do: no painting and no sizing policy; the window says when the back
// buffer is re-made at a new size.
#pragma once

#include "core/juxRect.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/window/Platform.h"
#include "ui/window/juxGraphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class juxWindowSurfaces {
  public:
    // The size of the back buffer made when the window is created.
    static constexpr int kInitialBufferWidth = 1200;
    static constexpr int kInitialBufferHeight = 1000;

    juxWindowSurfaces();
    ~juxWindowSurfaces();
    juxWindowSurfaces(const juxWindowSurfaces&) = delete;
    juxWindowSurfaces& operator=(const juxWindowSurfaces&) = delete;

    // Attaches the window surface and makes the back buffer at the initial size; false when a surface
    // cannot be made.
    bool Attach();
    // Lets go of the window's device and the back buffer.
    void Release();
    bool IsAttached() const { return m_windowDevice != nullptr; }

    // The back buffer, first re-made at width x height when its size differs; null when not attached or
    // when it cannot be made.
    juxGraphics* GetBackBuffer(int width, int height);
    int GetBufferWidth() const { return m_bufferWidth; }
    int GetBufferHeight() const { return m_bufferHeight; }

    // Shows that rectangle of the back buffer in the window (client coordinates); nothing when not
    // attached or while the window is hidden.
    void Flush(platform::WindowId window, const juxRect& area);

  private:
    std::unique_ptr<CanvasDevice> m_windowDevice;
    juxGraphics m_windowSurface;
    juxGraphics m_backBuffer;
    int m_bufferWidth = 0;
    int m_bufferHeight = 0;
    std::vector<uint32_t> m_staging;
};

// Hands the area of an image device to the window layer as the window's pixels, through staging (the
// device's size, reused between calls). False when there is no platform or the layer refuses.
bool juxPresentDevice(platform::WindowId window, const CanvasDevice& device, const juxRect& area,
                      std::vector<uint32_t>& staging);

// Paints a small window of the toolkit's own (a popup) afresh and presents it whole: paint draws on a
// surface of the window's client size (width x height, origin at the client's corner). False when there
// is no platform or no such window, its client area is empty, or no image can be made.
bool juxPaintWholeWindow(platform::WindowId window, std::vector<uint32_t>& staging,
                         const std::function<void(juxDrawable& surface, int width, int height)>& paint);
