// The bitmap file as juxTwain::WriteBitmapFile writes it from image memory, and the image memory a
// scanned frame becomes: header fields, palette, row padding, row order and colour order.
#include "output/scan/ScanBitmap.h"
#include "output/scan/juxTwain.h"

#include "core/juxFile.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace scanbitmap;

// Image memory with a 40-byte header of those fields, then room for what the header implies.
std::vector<uint8_t> ImageMemory(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                                 uint32_t imageSize, uint32_t colorsUsed, size_t bytesAfterHeader) {
    // The filler is not zero, so header fields left unset here, such as the resolution, and the
    // palette and pixel bytes are recognisable. A writer that cleared them instead of copying them
    // would fail the final comparison.
    std::vector<uint8_t> image(kInfoHeaderBytes + bytesAfterHeader, 0xA5);
    PutU32(image.data(), kInfoHeaderBytes);
    PutU32(image.data() + kWidthOffset, static_cast<uint32_t>(width));
    // The cast keeps the bit pattern: a height of -2 is stored as 0xFFFFFFFE and comes back as -2
    // when the test casts it to int32_t.
    PutU32(image.data() + kHeightOffset, static_cast<uint32_t>(height));
    PutU16(image.data() + kPlanesOffset, 1);
    PutU16(image.data() + kBitCountOffset, bits);
    PutU32(image.data() + kCompressionOffset, compression);
    PutU32(image.data() + kImageSizeOffset, imageSize);
    PutU32(image.data() + kColorsUsedOffset, colorsUsed);
    return image;
}

// Returns a view and copies nothing, so the string must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Uncompressed rows are rounded up to a multiple of four bytes: 101 pixels of 3 bytes are 303,
// stored as 304, and three rows make 912. Pixels start after 14 bytes of file header, 40 of info
// header and 4 for each palette entry, so 256 entries give 1078 and 16 give 118.
TEST(juxTwainTest, WriteBitmapFileFollowsTheHeader) {
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        bool written;
        // Left at 0 for compressed data, whose rows have no fixed length; the row check is then
        // skipped.
        uint32_t rowBytes;
        // A colour count of 0 in an 8-bit header stands for the full 256 entries, while 24-bit
        // images have none.
        uint32_t paletteEntries;
        uint32_t pixelOffset;
        uint32_t imageSize;
    };
    // The size of compressed data cannot be worked out from width and height, so the header must
    // carry it: 50 is accepted and 0 refused. The short memory lacks a single byte, 911 of 912,
    // and the last case is one byte under a whole header.
    const std::vector<Case> cases = {
        {"24-bit, 101 wide", ImageMemory(101, 3, 24, 0, 0, 0, 304 * 3), true, 304, 0, 54, 304 * 3},
        {"8-bit, no colour count", ImageMemory(101, 2, 8, 0, 0, 0, 1024 + 104 * 2), true, 104, 256, 1078,
         208},
        {"8-bit, 16 colours used", ImageMemory(4, 1, 8, 0, 0, 16, 64 + 4), true, 4, 16, 118, 4},
        {"24-bit, top-down", ImageMemory(2, -2, 24, 0, 0, 0, 16), true, 8, 0, 54, 16},
        {"compressed with its size", ImageMemory(10, 10, 8, 1, 50, 0, 1024 + 50), true, 0, 256, 1078, 50},
        {"compressed, size 0", ImageMemory(10, 10, 8, 1, 0, 0, 1024 + 50), false, 0, 0, 0, 0},
        {"memory shorter than the header says", ImageMemory(101, 3, 24, 0, 0, 0, 304 * 3 - 1), false, 0, 0, 0,
         0},
        {"no whole header", std::vector<uint8_t>(39, 0), false, 0, 0, 0, 0},
    };
    juxTestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const juxString path = Utf8ToWide(folder.File("image.bmp"));
        // A copy, because the cases are const and the image size is patched before the last
        // comparison.
        std::vector<uint8_t> image = c.image;
        juxFile file;
        // The cases share one file name, so the empty file expected after a refusal also depends
        // on Create discarding what the case before wrote.
        ASSERT_TRUE(file.Create(path, false));
        EXPECT_EQ(juxTwain::WriteBitmapFile(image, file), c.written);
        file.Close();
        const std::string bytes = juxTestFolder::ReadAll(path.ToUtf8());
        // A refusal has to be decided before the first byte goes out; a file header written and
        // then abandoned would show up here.
        if (!c.written) {
            EXPECT_TRUE(bytes.empty()) << "nothing is written";
            continue;
        }
        // For the 8-bit image 101 wide this is 208 + 1024 + 54 = 1286. A mismatch stops the test,
        // since the reads that follow use fixed offsets.
        const uint32_t fileSize = c.imageSize + 4 * c.paletteEntries + 54;
        ASSERT_EQ(bytes.size(), fileSize);
        const std::span<const uint8_t> data = Bytes(bytes);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(ReadU32(data, 2), fileSize);
        EXPECT_EQ(ReadU32(data, 6), 0u);
        EXPECT_EQ(ReadU32(data, 10), c.pixelOffset);
        // The uncompressed cases pass 0 in this field, so the expected number has to be computed
        // by the writer.
        EXPECT_EQ(ReadU32(data, kFileHeaderBytes + kImageSizeOffset), c.imageSize) << "written back";
        if (c.rowBytes != 0) {
            // Negative for a top-down image, whose row count is the absolute value: -2 means two
            // rows of 8 bytes, 16 in all.
            const int32_t height = static_cast<int32_t>(ReadU32(data, kFileHeaderBytes + kHeightOffset));
            EXPECT_EQ(c.imageSize, c.rowBytes * static_cast<uint32_t>(height < 0 ? -height : height));
        }
        // Behind the file header: the memory exactly, but for the image size.
        PutU32(image.data() + kImageSizeOffset, c.imageSize);
        EXPECT_EQ(bytes.substr(kFileHeaderBytes),
                  std::string(image.begin(), image.begin() + static_cast<long>(fileSize - kFileHeaderBytes)));
    }
}

// The defaults describe a frame that MakeScanBitmap accepts, 8 bits deep and the last one, so a
// case spells them out just where it departs from that.
platform::ScanParameters Frame(platform::ScanFrame frame, int pixels, int bytesPerLine, int lines,
                               int depth = 8, bool last = true) {
    platform::ScanParameters parameters;
    parameters.frame = frame;
    parameters.pixelsPerLine = pixels;
    parameters.bytesPerLine = bytesPerLine;
    parameters.lines = lines;
    parameters.depth = depth;
    parameters.lastFrame = last;
    return parameters;
}

TEST(ScanBitmapTest, ColourRowsBecomeBottomUpBlueGreenRedPaddedToFourBytes) {
    // Two rows of two pixels, each line with one byte of padding from the device.
    const std::vector<uint8_t> rows = {0xFF, 0, 0, 0, 0xFF, 0, 0x77, 0, 0, 0xFF, 0x10, 0x20, 0x30, 0x77};
    // A line is 2 x 3 pixel bytes plus one of padding, hence 7. The padding value 0x77 occurs in
    // no pixel, so copying it by mistake would be visible in the result.
    const std::vector<uint8_t> image = MakeScanBitmap(Frame(platform::ScanFrame::Rgb, 2, 7, 2), rows, 100);
    ASSERT_EQ(image.size(), 40u + 2 * 8);
    EXPECT_EQ(ReadU32(image, 0), 40u);
    EXPECT_EQ(ReadU32(image, kWidthOffset), 2u);
    EXPECT_EQ(ReadU32(image, kHeightOffset), 2u);
    EXPECT_EQ(ReadU16(image, kPlanesOffset), 1u);
    EXPECT_EQ(ReadU16(image, kBitCountOffset), 24u);
    EXPECT_EQ(ReadU32(image, kCompressionOffset), 0u);
    EXPECT_EQ(ReadU32(image, kImageSizeOffset), 16u);
    // The field counts pixels per metre: 100 / 0.0254 is 3937 when rounded.
    EXPECT_EQ(ReadU32(image, kXPelsOffset), 3937u) << "100 dpi";
    EXPECT_EQ(ReadU32(image, kColorsUsedOffset), 0u);
    // A 24-bit image has no palette, so its pixels follow the 40-byte header directly.
    const std::vector<uint8_t> pixels(image.begin() + 40, image.end());
    // The bottom row (blue, then 10 20 30) first, blue green red, two bytes of padding.
    EXPECT_EQ(pixels,
              (std::vector<uint8_t>{0xFF, 0, 0, 0x30, 0x20, 0x10, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}));
}

TEST(ScanBitmapTest, GreyRowsGetTheGreyPalette) {
    const std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6, 7};
    // Unknown lines: as many rows as arrived whole (two of three bytes), the rest dropped.
    const std::vector<uint8_t> image = MakeScanBitmap(Frame(platform::ScanFrame::Gray, 3, 3, -1), rows, 0);
    // Four bytes for each of 256 palette entries, then two rows of three pixels padded to four:
    // 1072 bytes.
    ASSERT_EQ(image.size(), 40u + 1024 + 2 * 4);
    EXPECT_EQ(ReadU16(image, kBitCountOffset), 8u);
    EXPECT_EQ(ReadU32(image, kHeightOffset), 2u);
    // An entry repeats its index in blue, green and red and leaves the fourth byte zero, so 128
    // becomes 0x808080.
    for (int entry : {0, 1, 128, 255}) {
        const uint32_t expected = static_cast<uint32_t>(entry) * 0x010101u;
        EXPECT_EQ(ReadU32(image, 40 + 4 * static_cast<uint32_t>(entry)), expected) << entry;
    }
    const std::vector<uint8_t> pixels(image.begin() + 40 + 1024, image.end());
    EXPECT_EQ(pixels, (std::vector<uint8_t>{4, 5, 6, 0, 1, 2, 3, 0}));
}

TEST(ScanBitmapTest, OnlyWholeEightBitPhotoFramesAreMade) {
    const std::vector<uint8_t> rows(64, 0);
    struct Case {
        const char* name;
        platform::ScanParameters parameters;
        bool made;
    };
    // The refused frames are otherwise consistent, so one property decides: 32 pixels of 1 bit do
    // fit 4 bytes, and the colour frame that is not the last has a proper line length. Four colour
    // pixels need 12 bytes, one more than the 11 given. Of 100 announced lines of 4 bytes, the 64
    // bytes hold 16, which is enough, but they do not fill one line of 100.
    const std::vector<Case> cases = {
        {"grey", Frame(platform::ScanFrame::Gray, 4, 4, 2), true},
        {"more lines announced than came", Frame(platform::ScanFrame::Gray, 4, 4, 100), true},
        {"1-bit", Frame(platform::ScanFrame::Gray, 32, 4, 2, 1), false},
        {"16-bit", Frame(platform::ScanFrame::Gray, 2, 4, 2, 16), false},
        {"red frame of three", Frame(platform::ScanFrame::Red, 4, 4, 2, 8, false), false},
        {"colour, not the last frame", Frame(platform::ScanFrame::Rgb, 1, 3, 2, 8, false), false},
        {"other format", Frame(platform::ScanFrame::Other, 4, 4, 2), false},
        {"line too short for its pixels", Frame(platform::ScanFrame::Rgb, 4, 11, 2), false},
        {"no whole row", Frame(platform::ScanFrame::Gray, 100, 100, 1), false},
        {"no pixels", Frame(platform::ScanFrame::Gray, 0, 4, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty vector is how MakeScanBitmap reports a refusal.
        EXPECT_EQ(!MakeScanBitmap(c.parameters, rows, 50).empty(), c.made);
    }
}

} // namespace
