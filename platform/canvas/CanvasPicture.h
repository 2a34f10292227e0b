// A decoded picture file (GIF with its transparency, PNG, JPEG, BMP and whatever else the installed image
// loaders read), ready to be drawn on a CanvasDevice.
//
// Files are untrusted: a file that is not a regular file, larger than kMaxFileBytes, whose header
// declares more than CanvasDevice::kMaxSide pixels on a side or more than kMaxPixels in all, or that does
// not decode, gives no picture. Decoded pictures are kept in a small cache keyed by path, modification
// time and size, so a changed file is read again. The cache belongs to the one drawing thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CanvasPicture {
  public:
    static constexpr int64_t kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr int64_t kMaxPixels = 32 * 1024 * 1024;

    // The picture at a UTF-8 path, from the cache when the file is unchanged; null when it cannot be had.
    static std::shared_ptr<const CanvasPicture> Load(const std::string& path);
    // Empties the cache (tests, and callers that know the files changed within one second).
    static void ClearCache();

    ~CanvasPicture();
    CanvasPicture(const CanvasPicture&) = delete;
    CanvasPicture& operator=(const CanvasPicture&) = delete;

    // Size in pixels of the picture as stored.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    struct Impl;
    const Impl& GetImpl() const { return *m_impl; }
    CanvasPicture(std::unique_ptr<Impl> impl, int width, int height);

  private:
    std::unique_ptr<Impl> m_impl;
    int m_width = 0;
    int m_height = 0;
};
