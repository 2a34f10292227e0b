// Helpers of the drawing tests: a white image surface to paint on, pixel reads in juxColor, counts of
// changed pixels, and golden images in tests/data/ui/ (set JUX_UPDATE_GOLDEN=1 to write them anew;
// a mismatch leaves the image drawn in the test's temporary folder).
#pragma once

#include "core/juxColor.h"
#include "platform/canvas/CanvasDevice.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

inline const juxColor kTestWhite(255, 255, 255);

// A juxDrawable on its own white image device of width x height pixels.
class TestSurface {
  public:
    TestSurface(int width, int height, int dpi = 96)
        : m_device(CanvasDevice::CreateImage(width, height, dpi, dpi)) {
        m_device->FillRect(0, 0, width, height, 0xFFFFFF);
        m_surface.GetGraphic()->AttachDC(m_device.get());
    }
    juxDrawable& Surface() { return m_surface; }
    CanvasDevice& Device() { return *m_device; }
    juxColor At(int x, int y) const { return Win32Graphic::Unpack(m_device->GetPixel(x, y)); }
    // Pixels whose colour is not white.
    int CountNotWhite() const {
        int count = 0;
        for (int y = 0; y < m_device->GetHeight(); ++y) {
            for (int x = 0; x < m_device->GetWidth(); ++x) {
                count += m_device->GetPixel(x, y) != 0xFFFFFF;
            }
        }
        return count;
    }
    int CountColor(const juxColor& color) const {
        int count = 0;
        for (int y = 0; y < m_device->GetHeight(); ++y) {
            for (int x = 0; x < m_device->GetWidth(); ++x) {
                count += m_device->GetPixel(x, y) == Win32Graphic::Pack(color);
            }
        }
        return count;
    }

  private:
    std::unique_ptr<CanvasDevice> m_device;
    juxDrawable m_surface;
};

inline std::string AssetImagesFolder() {
    return std::string(JUX_TEST_DATA_DIR) + "/../../assets/images";
}

// Registers the project's images folder (or none) for the primitives' pictures.
inline void UseImagesFolder(const std::string& folder) {
    juxPaintEnvironment environment;
    environment.imagesFolder = Utf8ToWide(folder);
    juxSetPaintEnvironment(environment);
}

inline void ExpectMatchesGolden(const CanvasDevice& device, const std::string& name) {
    const std::string path = std::string(JUX_TEST_DATA_DIR) + "/ui/" + name + ".png";
    const char* update = std::getenv("JUX_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(device.SavePng(path)) << path;
        return;
    }
    auto golden = CanvasDevice::LoadPng(path);
    ASSERT_NE(golden, nullptr) << "missing golden image " << path << " (JUX_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(golden->GetWidth(), device.GetWidth()) << name;
    ASSERT_EQ(golden->GetHeight(), device.GetHeight()) << name;
    int mismatches = 0;
    std::string first;
    for (int y = 0; y < device.GetHeight(); ++y) {
        for (int x = 0; x < device.GetWidth(); ++x) {
            if (golden->GetPixel(x, y) != device.GetPixel(x, y)) {
                if (mismatches++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    if (mismatches != 0) {
        const std::string actual = testing::TempDir() + name + ".actual.png";
        device.SavePng(actual);
        ADD_FAILURE() << name << ": " << mismatches << " pixels differ, the first at " << first
                      << "; drawn image in " << actual;
    }
}
