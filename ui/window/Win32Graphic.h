// The lower layer of a drawing surface: it holds the device the surface draws on (attached, or a back
// buffer it owns) and carries out each primitive on it, in the pixel coverage the whole interface
// relies on: fills leave out the rectangle's last column and row, lines leave out their end point.
//
// Every operation refuses to act without a device and then answers 0 (GetTextHeight answers 22). The
// colours and the background mode live in the device, as a device context's do; this object also
// remembers the last colours set through it. It keeps no clip region and caches no brush or pen.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "platform/canvas/CanvasDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

class Win32Graphic {
  public:
    Win32Graphic() = default;
    virtual ~Win32Graphic();
    Win32Graphic(const Win32Graphic&) = delete;
    Win32Graphic& operator=(const Win32Graphic&) = delete;
    Win32Graphic(Win32Graphic&&) noexcept = default;
    Win32Graphic& operator=(Win32Graphic&&) noexcept = default;

    // Draws on the device from now on (not owned: its window or printer keeps it); an owned buffer is
    // freed first. A null device changes nothing.
    void AttachDC(CanvasDevice* device);
    // The device drawn on, or null.
    CanvasDevice* GetDC() const;

    // Makes this surface an owned back buffer of width x height pixels at the source device's resolution.
    // 1, or 0 when the source is null or has no device, or the buffer cannot be made (this surface then
    // has no device).
    int CreateBuffer(const Win32Graphic* source, int width, int height);
    // Frees an owned buffer; afterwards the surface has no device.
    void ReleaseBuffer();
    // The buffer image for a device: the source device's resolution, initial pixels not set. Null on failure.
    static std::unique_ptr<CanvasDevice> CreateBitmap(const CanvasDevice& compatibleWith, int width,
                                                      int height);
    int GetBufferWidth() const { return m_bufferWidth; }
    int GetBufferHeight() const { return m_bufferHeight; }

    int SetBackgroundColor(const juxColor& color);
    // Reads the device's colour into out; 0 (out unchanged) without a device.
    int GetBackgroundColor(juxColor& out) const;
    int SetTextColor(const juxColor& color);
    int GetTextColor(juxColor& out) const;
    // Non-zero: text without background; zero: text cells filled with the background colour.
    int SetBackgroundMode(int32_t transparent);
    // Creates and selects the font: em height MulDiv(size, vertical dpi, 72) pixels, weight 700 or 400.
    // 1 when the font was selected.
    int SetFont(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic,
                int32_t underline);

    int GetTextWidth(const juxString& text);
    // The height of "AAA" + 3 in the current font (the argument is not used); 22 without a device.
    int GetTextHeight(const juxString& text);

    int FillRect(const juxRect& rect);
    int FillRectColor(const juxRect& rect, const juxColor& color);
    int DrawLine(int x1, int y1, int x2, int y2);
    int DrawRect(const juxRect& rect);
    int DrawText(const juxString& text, const juxRect& rect, int alignment, int singleLine,
                 int verticallyCentred);
    int DrawTextMultiLine(const juxString& text, const juxRect& rect, int alignment);
    int DrawTextWithFont(const juxString& text, const juxRect& rect, int mode);
    int GradientFill(const juxRect& rect, const juxColor& top, const juxColor& bottom);
    // Draws a picture file (a stored path in the desktop's form is translated first,
    // Win32File::TranslateStoredPath); out receives the area drawn, the given rect when nothing was drawn.
    int DrawImageFile(const juxString& path, const juxRect& rect, int stretch, juxRect& out, int placement);
    int CopyFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY);
    int StretchFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight);

    // The inverting dotted rectangle over x to GetRight - 1 and y to GetBottom - 1; drawn twice it is
    // gone. DrawFocusFrame answers 1 when it acted, DrawFocusRect always 0.
    int DrawFocusFrame(const juxRect& rect);
    int DrawFocusRect(const juxRect& rect);

    // Line breaking for a width in the current font: WrapText breaks at every carriage return and line
    // feed (dropping empty segments) and wraps each segment by words; a word wider than the width stands
    // alone on its line.
    void WrapText(const juxString& text, int width, std::vector<juxString>& lines);
    void WrapWords(const juxString& segment, int width, std::vector<juxString>& lines);

    // The drawn glyphs under the radio and check-box pictures.
    int DrawRadioGlyph(const juxRect& rect, int32_t checked, int32_t notUsed);
    int DrawCheckBoxGlyph(const juxRect& rect, int32_t checked, int32_t notUsed);

    int GetLastMeasure() const { return m_lastMeasure; }

    // Colour as the device packs it: red in bits 0-7, green 8-15, blue 16-23.
    static uint32_t Pack(const juxColor& color);
    static juxColor Unpack(uint32_t rgb);

  private:
    bool HasDC() const { return m_hasDC != 0 && m_dc != nullptr; }
    void DrawSingleLine(const juxString& text, const juxRect& rect, int alignment, int verticallyCentred);

    CanvasDevice* m_dc = nullptr;
    int32_t m_hasDC = 0;
    int32_t m_ownsBuffer = 0;
    std::unique_ptr<CanvasDevice> m_buffer;
    int32_t m_bufferWidth = 0;
    int32_t m_bufferHeight = 0;
    uint32_t m_backgroundColor = 0xFFFFFF;
    uint32_t m_textColor = 0;
    int32_t m_lastMeasure = 0;
};
