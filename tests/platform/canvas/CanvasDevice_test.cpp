// The canvas device: the pixel coverage of fills, lines and the inverting frame, copies, text metrics
// across resolutions, and pictures from trusted and hostile files.
#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/CanvasPicture.h"
#include "tests/support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// Low byte red, the layout of a Win32 COLORREF; 0xFF0000 would be blue.
constexpr uint32_t kRed = 0x0000FF;

// A new image starts transparent, so the fill gives the tests a known background. The pointer is
// used without a check, so callers must pass a size that CreateImage accepts.
std::unique_ptr<CanvasDevice> WhiteDevice(int width, int height, int dpi = 96) {
    auto device = CanvasDevice::CreateImage(width, height, dpi, dpi);
    device->FillRect(0, 0, width, height, kWhite);
    return device;
}

// Returns (x, y) pairs as a set, so one comparison finds missing pixels as well as stray ones.
std::set<std::pair<int, int>> PixelsOf(const CanvasDevice& device, uint32_t color) {
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < device.GetHeight(); ++y) {
        for (int x = 0; x < device.GetWidth(); ++x) {
            if (device.GetPixel(x, y) == color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps line-feed bytes inside a PNG or GIF unchanged on Windows. The stream
    // closes on return, so the file is complete before it is loaded.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CanvasDeviceTest, CreationRefusesImpossibleSizes) {
    EXPECT_EQ(CanvasDevice::CreateImage(0, 10), nullptr);
    EXPECT_EQ(CanvasDevice::CreateImage(10, -1), nullptr);
    // One side is a pixel too long while the area stays small, so the limit applies to the side
    // itself.
    EXPECT_EQ(CanvasDevice::CreateImage(CanvasDevice::kMaxSide + 1, 1), nullptr);
    // Two different resolutions, so swapped axes would be noticed.
    auto device = CanvasDevice::CreateImage(3, 2, 300, 600);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetDpiX(), 300);
    EXPECT_EQ(device->GetDpiY(), 600);
    // Column 3 is the first one outside a width of 3; the answer is a marker value, not a
    // neighbouring pixel.
    EXPECT_EQ(device->GetPixel(3, 0), kCanvasInvalidColor);
}

TEST(CanvasDeviceTest, FillExcludesRightAndBottomEdges) {
    auto device = WhiteDevice(8, 8);
    device->FillRect(2, 3, 5, 7, kRed);
    const auto red = PixelsOf(*device, kRed);
    // Columns 2 to 4 and rows 3 to 6 are filled: 3 x 4 pixels.
    EXPECT_EQ(red.size(), 12u);
    EXPECT_TRUE(red.count({2, 3}));
    EXPECT_TRUE(red.count({4, 6}));
    EXPECT_FALSE(red.count({5, 6}));
    EXPECT_FALSE(red.count({4, 7}));
    device->FillRect(5, 5, 4, 6, kRed);                   // inverted: nothing
    device->FillRect(-100000000, -5, 100000000, 1, kRed); // far outside: only the visible row
    // The huge rectangle is clipped to row 0 and its eight columns. The first fill starts at row
    // 3, so the two do not overlap and their counts add up.
    EXPECT_EQ(PixelsOf(*device, kRed).size(), 12u + 8u);
}

TEST(CanvasDeviceTest, PixelRowsHoldOpaqueArgbValuesOfWhatWasDrawn) {
    auto device = WhiteDevice(5, 3);
    device->FillRect(1, 1, 3, 2, kRed);
    const CanvasDevice::PixelRows rows = device->GetPixelRows();
    ASSERT_NE(rows.data, nullptr);
    EXPECT_EQ(rows.width, 5);
    EXPECT_EQ(rows.height, 3);
    // A row may be longer than its pixels, which is why the lookup steps by stride and not by
    // width.
    EXPECT_GE(rows.stride, 5 * 4);
    auto at = [&](int x, int y) {
        uint32_t value = 0;
        // Copied byte by byte, which avoids reading a 32-bit value through a pointer of another
        // type or alignment.
        std::memcpy(&value, rows.data + static_cast<size_t>(y) * rows.stride + static_cast<size_t>(x) * 4, 4);
        return value;
    };
    // The device's colours are red in the low byte; the rows are ARGB with red in bits 16-23.
    const uint32_t red = 0xFF000000u | (kRed & 0xFF) << 16 | (kRed & 0xFF00) | ((kRed >> 16) & 0xFF);
    EXPECT_EQ(at(1, 1), red);
    EXPECT_EQ(at(2, 1), red);
    EXPECT_EQ(at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(at(3, 1), 0xFFFFFFFFu);
}

TEST(CanvasDeviceTest, LinesLeaveOutTheirEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> pixels;
    };
    // With the end left out, a line that continues from there does not draw the shared pixel
    // twice, and a line from a point to itself draws nothing. In the line to (4, 2), the exact y
    // is 0.5 at x = 1 and 1.5 at x = 3; the expected pixels take the smaller row in both ties.
    const Case cases[] = {
        {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
        {4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
        {2, 5, 2, 2, {{2, 5}, {2, 4}, {2, 3}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {2, 2, 2, 2, {}},
    };
    for (const Case& c : cases) {
        auto device = WhiteDevice(8, 8);
        device->DrawLine(c.x1, c.y1, c.x2, c.y2, kRed);
        EXPECT_EQ(PixelsOf(*device, kRed), c.pixels) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(CanvasDeviceTest, DottedFrameInvertsEachPixelOnceAndTwiceRestores) {
    auto device = WhiteDevice(12, 10);
    // Half coloured and half white, so the frame crosses two backgrounds and the inversion is
    // checked on both.
    device->FillRect(0, 0, 6, 10, 0x336699);
    // A snapshot taken before the frame is drawn; both passes are compared with it.
    auto before = CanvasDevice::CreateImage(12, 10);
    before->CopyFrom(*device, 0, 0, 12, 10, 0, 0, 12, 10);
    device->InvertDottedFrame(1, 1, 11, 9);
    int changed = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The right and bottom limits 11 and 9 are excluded, so the frame lies on columns 1
            // and 10 and rows 1 and 8.
            const bool onFrame =
                (x == 1 || x == 10 || y == 1 || y == 8) && x >= 1 && x <= 10 && y >= 1 && y <= 8;
            const bool inverted = device->GetPixel(x, y) != before->GetPixel(x, y);
            EXPECT_EQ(inverted, onFrame && (x + y) % 2 == 0) << x << "," << y;
            if (inverted) {
                // Inverting flips the 24 colour bits: 0x336699 becomes 0xCC9966, and flipping
                // again gives 0x336699, which is why a second call erases the frame.
                EXPECT_EQ(device->GetPixel(x, y), before->GetPixel(x, y) ^ 0xFFFFFF);
                ++changed;
            }
        }
    }
    // The outline of a 10 by 8 rectangle has 32 pixels and half of them have an even x + y.
    // Corners such as (1, 1) belong to two sides; inverted once per side, they would look
    // untouched.
    EXPECT_EQ(changed, 16);
    device->InvertDottedFrame(1, 1, 11, 9);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 12; ++x) {
            ASSERT_EQ(device->GetPixel(x, y), before->GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST(CanvasDeviceTest, CopiesScaleAndMayOverlapTheirSource) {
    auto device = WhiteDevice(8, 4);
    device->SetPixel(0, 0, kRed);
    device->SetPixel(1, 1, 0x00FF00);
    // The target rectangle comes first, then the source. Here they overlap in columns 1 to 3, and
    // a plain left-to-right copy would smear the red pixel along the row.
    EXPECT_TRUE(device->CopyFrom(*device, 1, 0, 4, 2, 0, 0, 4, 2));
    EXPECT_EQ(device->GetPixel(1, 0), kRed);
    EXPECT_EQ(device->GetPixel(2, 1), 0x00FF00u);
    auto target = WhiteDevice(8, 8);
    // Doubling turns each source pixel into a 2 x 2 block. After the shift, source pixels (0, 0)
    // and (1, 0) are red and (1, 1) is white, which the three checks read from their blocks.
    EXPECT_TRUE(target->CopyFrom(*device, 0, 0, 4, 4, 0, 0, 2, 2));
    EXPECT_EQ(target->GetPixel(1, 1), kRed);
    EXPECT_EQ(target->GetPixel(2, 0), kRed);
    EXPECT_EQ(target->GetPixel(3, 3), kWhite);
    // An empty target rectangle is reported as a failure.
    EXPECT_FALSE(target->CopyFrom(*device, 0, 0, 0, 4, 0, 0, 2, 2));
}

TEST(CanvasDeviceTest, TextSizeFollowsTheResolution) {
    auto screen = WhiteDevice(10, 10, 96);
    auto page = WhiteDevice(10, 10, 288);
    CanvasFont font;
    font.face = u"Arial";
    font.emHeight = CanvasMulDiv(10, 96, 72);
    ASSERT_TRUE(screen->SelectFont(font));
    // Ten points come to 13 pixels at 96 dpi, rounded from 13.33, and 40 at 288 dpi, so the two
    // fonts are not exactly three times apart either.
    font.emHeight = CanvasMulDiv(10, 288, 72);
    ASSERT_TRUE(page->SelectFont(font));
    const auto small = screen->MeasureText(u"Fuel delivery 1234");
    const auto large = page->MeasureText(u"Fuel delivery 1234");
    // Screen advances are hinted to whole pixels, so the two lengths differ by a few per cent.
    EXPECT_NEAR(large.width, 3 * small.width, 3 * small.width / 20);
    // Rounding on the small device counts threefold in the comparison, hence the three pixels of
    // tolerance.
    EXPECT_NEAR(large.height, 3 * small.height, 3);
    EXPECT_EQ(screen->MeasureText(u"").width, 0);
    // Empty text still has the height of a line, so a layout can place a blank one.
    EXPECT_EQ(screen->MeasureText(u"").height, small.height);
    font.face.clear();
    EXPECT_FALSE(screen->SelectFont(font));
    // A refused font leaves the earlier selection in place.
    EXPECT_EQ(screen->GetFont().face, u"Arial");
}

TEST(CanvasDeviceTest, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(CanvasMulDiv(9, 96, 72), 12);
    EXPECT_EQ(CanvasMulDiv(10, 96, 72), 13);
    EXPECT_EQ(CanvasMulDiv(-3, 1, 2), -2);
    EXPECT_EQ(CanvasMulDiv(3, 1, 2), 2);
    // A zero divisor gives -1, as Win32's MulDiv does, and does not trap.
    EXPECT_EQ(CanvasMulDiv(1, 1, 0), -1);
}

TEST(CanvasPictureTest, DecodesWithTransparencyAndRefusesHostileFiles) {
    juxTestFolder folder;
    auto source = CanvasDevice::CreateImage(4, 2);
    source->FillRect(0, 0, 2, 2, kRed); // right half stays transparent
    ASSERT_TRUE(source->SavePng(folder.File("half.png")));
    CanvasPicture::ClearCache();
    auto picture = CanvasPicture::Load(folder.File("half.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), 4);
    EXPECT_EQ(picture->GetHeight(), 2);
    auto target = WhiteDevice(8, 4);
    // Drawn at twice the size, source columns 0 and 1 cover target columns 0 to 3. Column 3 is
    // thus the last red one, and from column 4 the white background shows through.
    target->DrawPicture(*picture, 0, 0, 8, 4);
    EXPECT_EQ(target->GetPixel(3, 3), kRed);
    EXPECT_EQ(target->GetPixel(4, 0), kWhite);

    const std::string png = ReadBytes(folder.File("half.png"));
    // The first half keeps a valid PNG signature, so the refusal has to come from what follows it.
    WriteBytes(folder.File("truncated.png"), png.substr(0, png.size() / 2));
    WriteBytes(folder.File("not-a-picture.gif"), "GIF89a but nothing else of a picture");
    // A GIF header declaring 65535 x 65535 pixels: refused before anything is decoded.
    WriteBytes(folder.File("huge-declared.gif"),
               std::string("GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00", 13) +
                   std::string("\x2C\0\0\0\0\xFF\xFF\xFF\xFF\0\x02\x02\x4C\x01\0\x3B", 16));
    // A folder passes a plain existence check, so Load must also cope with a path that exists but
    // cannot be read as a file.
    std::filesystem::create_directory(folder.File("folder.gif"));
    for (const char* name :
         {"truncated.png", "not-a-picture.gif", "huge-declared.gif", "folder.gif", "missing.gif"}) {
        EXPECT_EQ(CanvasPicture::Load(folder.File(name)), nullptr) << name;
    }
}

TEST(CanvasPictureTest, AChangedFileIsReadAgain) {
    juxTestFolder folder;
    const std::string path = folder.File("swatch.png");
    auto red = CanvasDevice::CreateImage(2, 2);
    red->FillRect(0, 0, 2, 2, kRed);
    ASSERT_TRUE(red->SavePng(path));
    auto first = CanvasPicture::Load(path);
    ASSERT_NE(first, nullptr);
    // Compares the pointers: an unchanged file yields the same picture object and is not decoded
    // again.
    EXPECT_EQ(CanvasPicture::Load(path), first);
    // One pixel wider than the first picture, so the width tells which of the two was loaded.
    auto wide = CanvasDevice::CreateImage(3, 2);
    wide->FillRect(0, 0, 3, 2, kRed);
    ASSERT_TRUE(wide->SavePng(path));
    // A new size (and modification time) is a new file, whatever the clock's resolution.
    auto second = CanvasPicture::Load(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetWidth(), 3);
}

} // namespace
