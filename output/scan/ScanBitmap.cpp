// Scanned rows turned into bitmap image memory.
#include "output/scan/ScanBitmap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scanbitmap {

// Turns the raw bytes of one scanned frame into an uncompressed bitmap in memory. MakeScanBitmap
// checks the frame and works out the sizes in 64 bits, and only then allocates the image and fills
// in header, palette and rows. The Read and Put helpers go byte by byte, so the fields are
// little-endian whatever the machine's own order. They check no bounds: the caller must provide
// the two or four bytes.
uint16_t ReadU16(std::span<const uint8_t> bytes, uint32_t offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

uint32_t ReadU32(std::span<const uint8_t> bytes, uint32_t offset) {
    return static_cast<uint32_t>(bytes[offset]) | (static_cast<uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

void PutU16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// A frame with more to follow is refused, because the bitmap is built from a single frame and
// nothing merges a second one into it.
bool IsPhotoFrame(const platform::ScanParameters& parameters) {
    const bool format =
        parameters.frame == platform::ScanFrame::Gray || parameters.frame == platform::ScanFrame::Rgb;
    return format && parameters.depth == 8 && parameters.lastFrame;
}

std::vector<uint8_t> MakeScanBitmap(const platform::ScanParameters& parameters, std::span<const uint8_t> data,
                                    int dotsPerInch) {
    if (!IsPhotoFrame(parameters) || parameters.pixelsPerLine <= 0) {
        return {};
    }
    const bool colour = parameters.frame == platform::ScanFrame::Rgb;
    const uint64_t channels = colour ? 3 : 1;
    const uint64_t width = static_cast<uint64_t>(parameters.pixelsPerLine);
    const uint64_t lineBytes = static_cast<uint64_t>(parameters.bytesPerLine);
    // A line shorter than its pixels would make the loops below read beyond the row; a longer one
    // is fine, its tail is skipped. The test also keeps zero out of the division that follows. A
    // negative bytesPerLine turns into a huge number, passes, and then yields height 0.
    if (lineBytes < width * channels) {
        return {};
    }
    // The division drops an incomplete last row: 1000 bytes at 300 a line give 3 rows. Negative
    // lines mean an unknown length, and then the data alone decides.
    uint64_t height = data.size() / lineBytes;
    if (parameters.lines >= 0 && height > static_cast<uint64_t>(parameters.lines)) {
        height = static_cast<uint64_t>(parameters.lines);
    }
    // Rounded up to a multiple of 4: 5 colour pixels take 15 bytes and get 16, 5 grey ones get 8.
    const uint64_t rowBytes = (width * channels + 3) / 4 * 4;
    const uint64_t paletteEntries = colour ? 0 : 256;
    const uint64_t total = kInfoHeaderBytes + 4 * paletteEntries + rowBytes * height;
    // The file's sizes are 32-bit fields.
    if (height == 0 || total + kFileHeaderBytes > std::numeric_limits<uint32_t>::max() ||
        width > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
        return {};
    }
    // Filled with zeros, so the padding at the end of each row needs no writing of its own.
    std::vector<uint8_t> image(total, 0);
    uint8_t* header = image.data();
    // An inch is 0.0254 m, so 300 dots per inch become 11811 per metre; an unknown resolution is
    // stored as 0.
    const uint32_t pelsPerMeter =
        dotsPerInch > 0 ? static_cast<uint32_t>(std::lround(dotsPerInch / 0.0254)) : 0;
    PutU32(header, kInfoHeaderBytes);
    PutU32(header + kWidthOffset, static_cast<uint32_t>(width));
    // Positive: the rows are stored bottom-up.
    PutU32(header + kHeightOffset, static_cast<uint32_t>(height));
    PutU16(header + kPlanesOffset, 1);
    PutU16(header + kBitCountOffset, colour ? 24 : 8);
    PutU32(header + kCompressionOffset, kUncompressed);
    PutU32(header + kImageSizeOffset, static_cast<uint32_t>(rowBytes * height));
    PutU32(header + kXPelsOffset, pelsPerMeter);
    PutU32(header + kYPelsOffset, pelsPerMeter);
    // Colours used 0: the full 256-entry palette of an 8-bit image.
    PutU32(header + kColorsUsedOffset, 0);
    PutU32(header + kColorsImportantOffset, 0);
    uint8_t* palette = header + kInfoHeaderBytes;
    for (uint64_t i = 0; i < paletteEntries; ++i) {
        // Blue, green, red, reserved: grey level i.
        palette[4 * i] = palette[4 * i + 1] = palette[4 * i + 2] = static_cast<uint8_t>(i);
    }
    uint8_t* pixels = palette + 4 * paletteEntries;
    for (uint64_t row = 0; row < height; ++row) {
        const uint8_t* from = data.data() + row * lineBytes;
        // The first scanned row lands last: with height 3, row 0 goes to place 2 and row 2 to
        // place 0.
        uint8_t* to = pixels + (height - 1 - row) * rowBytes;
        if (!colour) {
            std::copy(from, from + width, to);
            continue;
        }
        for (uint64_t x = 0; x < width; ++x) {
            // The scan delivers red, green, blue; the bitmap wants blue first, so the outer two
            // bytes change places.
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return image;
}

} // namespace scanbitmap
