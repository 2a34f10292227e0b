// The drawing surface every paint goes through: a window's back buffer, a window itself, or (derived
// by the printing code) a printer page. It forwards to its Win32Graphic and adds the colour rule of the
// whole interface: every drawing operation reads the device's background and text colours at entry and
// sets both back at exit, so painting code never changes its caller's colours. Only the operations that
// exist to change state (SetBackgroundColor, SetTextColor, SetBackgroundMode, SetFont, the buffer
// operations) leave a change behind; the plain text operations draw in whatever colours are current.
//
// Beyond lines, fills, text and pictures it carries the themed fills of the colour themes and the
// themed painting primitives the controls are built from (button faces, frames, check boxes, radio
// buttons, fields, arrows, separators, file icons). Those take the state of the control they paint as
// arguments (rectangle, caption, enabled, selected, focused, checked) and nothing of the control itself.
//
// Units: device pixels, (0, 0) at the top-left; R = rect.GetRight() and B = rect.GetBottom() are the
// last column and row. Alignment codes of every text operation and primitive: 0 left, 1 centred at the
// top, 2 right, 3 centred at the bottom, 4 centred; anything else is 0. Results: 1 done, 0 nothing done.
// Arguments named notUsed belong to the operation's signature and are ignored.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxDrawingRecorder.h"
#include "ui/window/juxFont.h"

#include <cstdint>

class juxDrawable {
  public:
    juxDrawable() = default;
    virtual ~juxDrawable();
    juxDrawable(const juxDrawable&) = delete;
    juxDrawable& operator=(const juxDrawable&) = delete;

    // Surface and buffer.
    Win32Graphic* GetGraphic() { return &m_graphic; }
    const Win32Graphic* GetGraphic() const { return &m_graphic; }
    // Makes this surface an off-screen buffer like the source's device; 1, or 0 when the source is null
    // or has no device or the buffer cannot be made.
    int CreateBuffer(juxDrawable* source, int width, int height);
    void ReleaseBuffer();
    // width x height pixels from (sourceX, sourceY) of the source to (x, y) here; nothing when the
    // source is null or either surface has no device.
    void CopyRect(juxDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY);
    // The source rectangle scaled into the destination rectangle.
    void CopyFrom(juxDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight);
    // Nothing to do: painting is synchronous.
    void Synchronize() {}
    // The observer of drawn texts and font selections (tests only); null for none. Not owned.
    void SetRecorder(juxDrawingRecorder* recorder) { m_recorder = recorder; }
    juxDrawingRecorder* GetRecorder() const { return m_recorder; }

    // State of the device.
    void SetBackgroundColor(const juxColor& color);
    // Reads the device's colour into the last colour read and copies that out (the previous value
    // without a device).
    void GetBackgroundColor(juxColor& out);
    void SetTextColor(const juxColor& color);
    void GetTextColor(juxColor& out);
    void SetBackgroundMode(int32_t transparent);
    // Creates and selects the font; with a device present the five values become the current font, even
    // when creation failed.
    void SetFont(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic,
                 int32_t underline);
    const juxFont& GetFont() const { return m_font; }
    juxString GetDefaultFontName() const;
    int32_t GetDefaultFontSize() const;

    // Measuring text.
    int GetTextWidth(const juxString& text);
    // The line height of every control: "AAA" + 3 in the current font, whatever the argument; 22 without
    // a device.
    int GetTextHeight(const juxString& text);

    // Drawing. Fills leave out the rectangle's last column and row; lines leave out their end point.
    void FillRect(const juxRect& rect);
    void FillRectColor(const juxRect& rect, const juxColor& color);
    // Vertical gradient from the top colour to the bottom one; equal colours darken by a level a row.
    // Answers black, which callers ignore.
    juxColor FillGradient(const juxRect& rect, const juxColor& top, const juxColor& bottom,
                          int32_t notUsed = 0);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawLineColor(int x1, int y1, int x2, int y2, const juxColor& color);
    // One-pixel outline through the four corners, every border pixel drawn; nothing for a zero size.
    void DrawRect(const juxRect& rect, const juxString& notUsedText = juxString(), int notUsedAlignment = 0);
    void DrawRectColor(const juxRect& rect, const juxColor& color);
    // Dotted, inverting (drawn twice it is gone), over x to R - 1 and y to B - 1.
    void DrawFocusRect(const juxRect& rect);
    void SetPixel(int x, int y, const juxColor& color);
    // One line (singleLine non-zero) or wrapped lines, clipped to the box, text drawn literally.
    int DrawText(const juxString& text, const juxRect& rect, int alignment, int singleLine,
                 int verticallyCentred);
    int DrawTextMultiLine(const juxString& text, const juxRect& rect, int alignment);
    // A caption that is never cut at its box: one line, vertically centred, when it fits; wrapped when
    // the lines it needs fit the box's height; else one line in the largest smaller size of the font
    // (down to kSmallestFittedSize points) in which it fits. The font is given back afterwards.
    int DrawTextFitted(const juxString& text, const juxRect& rect, int alignment);
    static constexpr int32_t kSmallestFittedSize = 5;
    // Text reading upwards in 10-point "Arial"; mode 1 starts it 20 pixels below the top, mode 4 centres
    // it vertically, any other mode starts it at the bottom.
    int DrawTextWithFont(const juxString& text, const juxRect& rect, int mode);
    // Grey copies (effect 1: +1,+1; 2: 0,+1; 3: 0,-1; other: -1,-1 and +1,+1) under the text in black.
    int DrawTextWithEffect(const juxString& text, const juxRect& rect, int alignment, int effect);
    // Draws a picture file at its own size placed by placement (0 left, 2 right, other centred; always
    // centred vertically) and shrunk to the rectangle, or stretched over it. Always 1; out receives the
    // area drawn (the given rect when nothing was drawn: missing or undecodable files draw nothing).
    int DrawImage(const juxString& path, const juxRect& rect, int32_t stretch, juxRect& out, int placement);

    // Themed fills of the current colour theme.
    void FillSchemeBackground(const juxRect& rect);
    void FillDefaultBackground(const juxRect& rect);
    void FillSelection(const juxRect& rect);
    void FillDisabledField(const juxRect& rect);
    void FillInputBackground(const juxRect& rect, int32_t enabled);
    // Both ends the light role: starts at the light colour and darkens one level per row.
    void FillSchemeGradient(const juxRect& rect);
    void FillGradientLight(const juxRect& rect, int32_t notUsed = 0);
    void FillCaptionGradient(const juxRect& rect, int32_t notUsed = 0);
    void FillCaptionButtonGradient(const juxRect& rect, int32_t notUsed = 0);

    // Frames, faces and buttons.
    void DrawBorder(const juxRect& rect, int32_t notUsed = 0);
    // Two one-pixel rings, raised or sunken; a caption that fits is set into a gap of the top edge.
    void DrawBevelFrame(const juxRect& rect, int32_t raised, const juxString& caption, int alignment);
    // One-colour frame with corners cut by two pixels and the same caption gap.
    void DrawCaptionFrame(const juxRect& rect, const juxColor& color, const juxString& caption,
                          int alignment);
    // Inner shadow on the left and top edges. Leaves the text colour at 247,247,247.
    void DrawThickFrame(const juxRect& rect);
    void DrawButtonFace(const juxRect& rect, const juxString& notUsedText = juxString());
    // A push button. imageFile is a full path or empty; with imageAbove the picture sits above the caption
    // (drawn as given), else left of it (the caption translated, as without a picture).
    void DrawButton(const juxRect& rect, const juxString& caption, int32_t enabled, int32_t selected,
                    int32_t focused, int32_t bordered, const juxString& imageFile, int32_t imageAbove,
                    const juxColor& notUsedColor1, const juxColor& notUsedColor2, int32_t transparent);
    void DrawTitleBar(const juxRect& rect, const juxString& title, int alignment);

    // Marks and fields.
    void DrawCheckMark(const juxRect& rect, int32_t notUsed1, int32_t checked, int32_t notUsed2,
                       int alignment, int32_t withBox);
    void DrawCheckBox(const juxRect& rect, const juxString& caption, int32_t checked, int32_t enabled,
                      int32_t notUsed1, int32_t focused, int32_t notUsed2, int alignment,
                      int32_t transparent);
    void DrawRadioButton(const juxRect& rect, const juxString& caption, int32_t checked, int32_t enabled,
                         int32_t notUsed1, int32_t notUsed2, int32_t notUsed3, int alignment);
    void DrawDropDownField(const juxRect& rect, const juxString& text, juxRect& outButton, int32_t enabled,
                           int32_t focused);
    void DrawSpinField(const juxRect& rect, const juxString& text, juxRect& outLeftButton,
                       juxRect& outRightButton, int32_t enabled, int32_t selected);

    // Arrows.
    void DrawRightArrow(const juxRect& rect, const juxColor& color, int32_t withShaft);
    void DrawLeftArrow(const juxRect& rect, const juxColor& color, int32_t withShaft);
    void DrawUpArrow(const juxRect& rect, const juxColor& color, int32_t notUsed = 0);
    void DrawDownArrow(const juxRect& rect, const juxColor& color, int32_t notUsed = 0);
    void DrawPageUpArrow(const juxRect& rect, const juxColor& color, int32_t notUsed = 0);
    void DrawPageDownArrow(const juxRect& rect, const juxColor& color, int32_t notUsed = 0);
    void DrawTopArrow(const juxRect& rect, const juxColor& color, int32_t notUsed = 0);
    void DrawBottomArrow(const juxRect& rect, const juxColor& color, int32_t notUsed = 0);

    // Arrow and scroll-bar buttons.
    void DrawLeftArrowButton(const juxRect& rect, int32_t enabled, int32_t notUsed = 0);
    void DrawRightArrowButton(const juxRect& rect, int32_t enabled, int32_t notUsed = 0);
    void DrawScrollUpButton(const juxRect& rect, int32_t enabled, int32_t pressed);
    void DrawScrollDownButton(const juxRect& rect, int32_t enabled, int32_t pressed);
    void DrawScrollPageUpButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t notUsed = 0);
    void DrawScrollPageDownButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t notUsed = 0);
    void DrawScrollTopButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t notUsed = 0);
    void DrawScrollBottomButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t notUsed = 0);

    // Etched separators and file-browser icons.
    void DrawHorizontalSeparator(int x, int y, int length);
    void DrawVerticalSeparator(int x, int y, int length);
    void DrawFolderIcon(const juxRect& rect, int32_t notUsed = 0);
    void DrawFileIcon(const juxRect& rect);

  private:
    // Restores the device's background and text colours when a drawing operation ends.
    class ColorScope;
    enum class ScrollGlyph { Up, Down, PageUp, PageDown, Top, Bottom };
    void DrawPlainButton(const juxRect& rect);
    void DrawScrollButton(const juxRect& rect, int32_t enabled, int32_t pressed, ScrollGlyph glyph);
    void DrawHorizontalArrow(const juxRect& rect, const juxColor& color, int32_t withShaft, bool pointsRight);
    void DrawStackedRows(int x0, int firstRow, int rowStep, const juxColor& color);
    // Tells the recorder, when one is installed, of a text about to be drawn in the current font.
    void RecordText(const juxString& text, const juxRect& rect, int alignment, int singleLine);
    void RecordText(const juxString& text, const juxRect& rect, int alignment, int singleLine,
                    const juxFont& font);

    juxFont m_font;
    Win32Graphic m_graphic;
    juxColor m_lastBackgroundRead;
    juxColor m_lastTextRead;
    juxDrawingRecorder* m_recorder = nullptr;
};

class juxDrawable::ColorScope {
  public:
    explicit ColorScope(juxDrawable& surface) : m_graphic(surface.m_graphic) {
        m_active = m_graphic.GetBackgroundColor(m_background) && m_graphic.GetTextColor(m_text);
    }
    ~ColorScope() {
        if (m_active) {
            m_graphic.SetBackgroundColor(m_background);
            m_graphic.SetTextColor(m_text);
        }
    }
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;

  private:
    Win32Graphic& m_graphic;
    juxColor m_background;
    juxColor m_text;
    bool m_active = false;
};
