// The window's surfaces and the hand-over of painted pixels to the window layer.
#include "ui/window/juxWindowSurfaces.h"

#include "ui/window/juxDrawable.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A device pixel (red in the low byte) as the window layer's opaque ARGB value.
uint32_t ToArgb(uint32_t rgb) {
    const uint32_t red = rgb & 0xFF;
    const uint32_t green = (rgb >> 8) & 0xFF;
    const uint32_t blue = (rgb >> 16) & 0xFF;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// The pixels looked at as one block: sixteen, their alpha bytes ANDed as eight 64-bit words, which costs
// little beside the row's copy even in an unoptimised build.
constexpr size_t kBlockPixels = 16;

// True when every one of the count pixels (kBlockPixels at most) is opaque.
bool IsOpaqueBlock(const uint32_t* pixels, size_t count) {
    if (count == kBlockPixels) {
        uint64_t words[kBlockPixels / 2];
        std::memcpy(words, pixels, sizeof words);
        const uint64_t alpha =
            words[0] & words[1] & words[2] & words[3] & words[4] & words[5] & words[6] & words[7];
        const uint64_t opaque = 0xFF000000FF000000u;
        return (alpha & opaque) == opaque;
    }
    uint32_t alpha = 0xFF000000u;
    for (size_t i = 0; i < count; ++i) {
        alpha &= pixels[i];
    }
    return (alpha >> 24) == 0xFF;
}

} // namespace

bool juxPresentDevice(platform::WindowId window, const CanvasDevice& device, const juxRect& area,
                      std::vector<uint32_t>& staging) {
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr || !device.IsImage()) {
        return false;
    }
    const int width = device.GetWidth();
    const int height = device.GetHeight();
    const platform::Rect clipped =
        platform::ClipArea(platform::Rect{area.x, area.y, area.width, area.height}, width, height);
    if (clipped.width == 0 || clipped.height == 0) {
        return true;
    }
    staging.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const CanvasDevice::PixelRows rows = device.GetPixelRows();
    const size_t count = static_cast<size_t>(clipped.width);
    for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
        uint32_t* row = staging.data() + static_cast<size_t>(y) * width + clipped.x;
        // Opaque pixels (all that painting leaves) are already in the layer's form: the row goes over in
        // one copy, and only the rare other pixel is un-premultiplied afterwards, as the pixel reader does.
        std::memcpy(row,
                    rows.data + static_cast<size_t>(y) * rows.stride + static_cast<size_t>(clipped.x) * 4,
                    count * 4);
        // A pixel nothing painted (alpha 0) reads as black; the rare partly transparent one is
        // un-premultiplied by the pixel reader.
        for (size_t block = 0; block < count; block += kBlockPixels) {
            const size_t end = std::min(count, block + kBlockPixels);
            if (IsOpaqueBlock(row + block, end - block)) {
                continue;
            }
            for (size_t i = block; i < end; ++i) {
                const uint32_t alpha = row[i] >> 24;
                if (alpha == 0) {
                    row[i] = ToArgb(0);
                } else if (alpha != 0xFF) {
                    row[i] = ToArgb(device.GetPixel(clipped.x + static_cast<int>(i), y));
                }
            }
        }
    }
    const platform::PixelView view{width, height, width * 4,
                                   reinterpret_cast<const uint8_t*>(staging.data())};
    return platform->Present(window, view, clipped);
}

juxWindowSurfaces::juxWindowSurfaces() = default;
juxWindowSurfaces::~juxWindowSurfaces() = default;

bool juxWindowSurfaces::Attach() {
    const int dpi = platform::ScreenDpi;
    m_windowDevice = CanvasDevice::CreateImage(1, 1, dpi, dpi);
    if (!m_windowDevice) {
        return false;
    }
    m_windowSurface.GetGraphic()->AttachDC(m_windowDevice.get());
    m_bufferWidth = 0;
    m_bufferHeight = 0;
    return GetBackBuffer(kInitialBufferWidth, kInitialBufferHeight) != nullptr;
}

void juxWindowSurfaces::Release() {
    m_backBuffer.ReleaseBuffer();
    m_windowSurface.ReleaseBuffer();
    m_windowDevice.reset();
    m_bufferWidth = 0;
    m_bufferHeight = 0;
}

juxGraphics* juxWindowSurfaces::GetBackBuffer(int width, int height) {
    if (!IsAttached() || width <= 0 || height <= 0) {
        return nullptr;
    }
    if (width != m_bufferWidth || height != m_bufferHeight || m_backBuffer.GetGraphic()->GetDC() == nullptr) {
        m_backBuffer.ReleaseBuffer();
        if (m_backBuffer.CreateBuffer(&m_windowSurface, width, height) == 0) {
            m_bufferWidth = 0;
            m_bufferHeight = 0;
            return nullptr;
        }
        m_bufferWidth = width;
        m_bufferHeight = height;
    }
    return &m_backBuffer;
}

void juxWindowSurfaces::Flush(platform::WindowId window, const juxRect& area) {
    platform::Platform* platform = juxGetPlatform();
    // A hidden window shows nothing; the Expose that comes with showing it presents it whole.
    if (!IsAttached() || platform == nullptr || !platform->IsWindowVisible(window)) {
        return;
    }
    if (const CanvasDevice* device = m_backBuffer.GetGraphic()->GetDC()) {
        juxPresentDevice(window, *device, area, m_staging);
    }
}

bool juxPaintWholeWindow(platform::WindowId window, std::vector<uint32_t>& staging,
                         const std::function<void(juxDrawable& surface, int width, int height)>& paint) {
    platform::Platform* platform = juxGetPlatform();
    platform::Rect client;
    if (platform == nullptr || window == 0 || !platform->GetClientRect(window, client) || client.width <= 0 ||
        client.height <= 0) {
        return false;
    }
    std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(client.width, client.height);
    if (!device) {
        return false;
    }
    juxDrawable surface;
    surface.GetGraphic()->AttachDC(device.get());
    paint(surface, client.width, client.height);
    return juxPresentDevice(window, *device, juxRect(0, 0, client.width, client.height), staging);
}
