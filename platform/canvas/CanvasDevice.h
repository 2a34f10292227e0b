// A drawing target with the state a device context of the program's design carries: background and
// text colour, background mode and the selected font. It stands where the design has a device context
// and its bitmap; the surface classes of the window layer build on it.
//
// Contract for every backend of this interface:
// - Coordinates are device pixels with (0, 0) at the top-left; nothing is clipped but the target's own
//   edges and, for text, the box the caller gives.
// - Colours are packed RGB: red in bits 0-7, green 8-15, blue 16-23; higher bits are ignored.
// - Fills exclude the right and bottom edge of the rectangle they are given; lines exclude their end
//   point. Every pixel written is opaque, and nothing is antialiased but glyphs.
// - A new device has a white background colour, a black text colour, opaque text, and the font
//   "Liberation Sans" at 16 pixels until one is selected.
// An image device (a back buffer) can be read back pixel by pixel; a device over a vector surface (a
// printer page) cannot, and answers the invalid colour.
//
// It does not: keep a clip region, cache brushes or pens, or know about windows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CanvasPicture;

// The value the pixel getter answers outside an image or for a device that cannot be read.
inline constexpr uint32_t kCanvasInvalidColor = 0xFFFFFFFFu;

// a x b / c rounded to the nearest integer (halves away from zero); -1 when c is 0.
int CanvasMulDiv(int a, int b, int c);

// A font as the design describes one: a face name (mapped to the installed metric-compatible face),
// the em height in device pixels, weight, slant, underline and the angle of the baseline.
struct CanvasFont {
    std::u16string face;
    int emHeight = 16;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    // Tenths of a degree counter-clockwise; 900 makes text run upwards. Only 0 and 900 are honoured.
    int escapement = 0;
};

class CanvasDevice {
  public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Center };
    struct Extent {
        int width = 0;
        int height = 0;
    };

    // An image device of width x height opaque-ready pixels (initially transparent black) at the given
    // resolution. Null when a size is not positive, the image would exceed the limit below, or the
    // graphics library fails.
    static std::unique_ptr<CanvasDevice> CreateImage(int width, int height, int dpiX = 96, int dpiY = 96);
    // Largest side accepted for an image device and for a decoded picture.
    static constexpr int kMaxSide = 16384;

    // Reads a PNG file into a new image device at 96 dpi; null when it cannot be read.
    static std::unique_ptr<CanvasDevice> LoadPng(const std::string& path);

    ~CanvasDevice();
    CanvasDevice(const CanvasDevice&) = delete;
    CanvasDevice& operator=(const CanvasDevice&) = delete;
    CanvasDevice(CanvasDevice&&) noexcept;
    CanvasDevice& operator=(CanvasDevice&&) noexcept;

    int GetWidth() const;
    int GetHeight() const;
    int GetDpiX() const;
    int GetDpiY() const;
    bool IsImage() const;

    void SetBackgroundColor(uint32_t rgb);
    uint32_t GetBackgroundColor() const;
    void SetTextColor(uint32_t rgb);
    uint32_t GetTextColor() const;
    void SetTransparentText(bool transparent);
    bool IsTransparentText() const;
    // Selects the font; false (and the previous font stays) when the face is empty or the size is 0.
    bool SelectFont(const CanvasFont& font);
    const CanvasFont& GetFont() const;

    // Pixels x in [left, right) and y in [top, bottom); nothing when the rectangle is empty.
    void FillRect(int left, int top, int right, int bottom, uint32_t rgb);
    // The pixels of the line from (x1, y1) towards (x2, y2), the end point excluded.
    void DrawLine(int x1, int y1, int x2, int y2, uint32_t rgb);
    void SetPixel(int x, int y, uint32_t rgb);
    uint32_t GetPixel(int x, int y) const;
    // The pixel rows of an image device as the graphics library keeps them: premultiplied ARGB32 values
    // in the machine's byte order, alpha in the top byte, stride bytes apart; pending drawing is flushed
    // first. Valid until the device is drawn on or destroyed. Null data for a vector device.
    struct PixelRows {
        const uint8_t* data = nullptr;
        int stride = 0;
        int width = 0;
        int height = 0;
    };
    PixelRows GetPixelRows() const;
    // Inverts every other pixel of the one-pixel frame of [left, right) x [top, bottom), each pixel once,
    // on a pattern fixed to the device origin, so that a second call restores the pixels.
    void InvertDottedFrame(int left, int top, int right, int bottom);

    // Extent of one line of text in the selected font (the height is the font's cell height, also for
    // empty text).
    Extent MeasureText(std::u16string_view text) const;
    Extent MeasureText(std::u16string_view text, const CanvasFont& font) const;
    // One line of text, literally (no prefix characters), in the text colour, clipped to the box
    // [left, right) x [top, bottom); with opaque text its cell is filled with the background colour first.
    void DrawTextLine(std::u16string_view text, int left, int top, int right, int bottom,
                      HorizontalAlign horizontal, VerticalAlign vertical);
    // One line in the given font reading upwards: the text starts in the row above bottom and runs up, the
    // tops of the glyphs facing left and the cell's left edge at left; clipped to [left, right) x
    // [top, bottom), drawn without background.
    void DrawTextUpwards(std::u16string_view text, const CanvasFont& font, int left, int top, int right,
                         int bottom);

    // Copies source [sx, sx + sw) x [sy, sy + sh) into [x, x + width) x [y, y + height), scaled with the
    // nearest pixel. False when a size is not positive. The source may be this device.
    bool CopyFrom(const CanvasDevice& source, int x, int y, int width, int height, int sx, int sy, int sw,
                  int sh);
    // Draws the whole picture scaled into [x, x + width) x [y, y + height), its transparency kept.
    void DrawPicture(const CanvasPicture& picture, int x, int y, int width, int height);

    // Writes an image device as PNG; false for a vector device or when writing fails.
    bool SavePng(const std::string& path) const;

    struct Impl;
    Impl& GetImpl() const { return *m_impl; }
    explicit CanvasDevice(std::unique_ptr<Impl> impl);

  private:
    std::unique_ptr<Impl> m_impl;
};
