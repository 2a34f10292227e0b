// The bitmap image memory (docs/formats/bmp.md) that one scanned frame becomes: a 40-byte bitmap
// information header, a 256-entry grey palette for 8-bit images, and the rows bottom-up, blue, green,
// red for 24-bit images, each padded to a multiple of 4 bytes. It is what juxTwain::WriteBitmapFile
// writes behind its file header. It does not: scale, rotate, or take any frame but 8-bit grey and 8-bit
// interleaved colour.
#pragma once

#include "platform/scan/ScanDevice.h"

#include <cstdint>
#include <span>
#include <vector>

namespace scanbitmap {

// Byte counts and the header's fields (little-endian), as docs/formats/bmp.md lists them.
inline constexpr uint32_t kFileHeaderBytes = 14;
inline constexpr uint32_t kInfoHeaderBytes = 40;
inline constexpr uint32_t kWidthOffset = 4;
inline constexpr uint32_t kHeightOffset = 8;
inline constexpr uint32_t kPlanesOffset = 12;
inline constexpr uint32_t kBitCountOffset = 14;
inline constexpr uint32_t kCompressionOffset = 16;
inline constexpr uint32_t kImageSizeOffset = 20;
inline constexpr uint32_t kXPelsOffset = 24;
inline constexpr uint32_t kYPelsOffset = 28;
inline constexpr uint32_t kColorsUsedOffset = 32;
inline constexpr uint32_t kColorsImportantOffset = 36;
// Compression 0: uncompressed rows.
inline constexpr uint32_t kUncompressed = 0;

uint16_t ReadU16(std::span<const uint8_t> bytes, uint32_t offset);
uint32_t ReadU32(std::span<const uint8_t> bytes, uint32_t offset);
void PutU16(uint8_t* at, uint16_t value);
void PutU32(uint8_t* at, uint32_t value);

// Whether the frame is one a photo is made of: 8-bit grey or 8-bit interleaved colour, in one frame.
bool IsPhotoFrame(const platform::ScanParameters& parameters);

// The image memory of the frame's complete rows (all of them when the frame's lines were unknown, at
// most its lines otherwise), at dotsPerInch; empty when the frame is not a photo frame, its line
// length cannot hold its pixels, or no complete row arrived.
std::vector<uint8_t> MakeScanBitmap(const platform::ScanParameters& parameters, std::span<const uint8_t> data,
                                    int dotsPerInch);

} // namespace scanbitmap
