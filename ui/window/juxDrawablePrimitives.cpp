// juxDrawable: the themed fills and the themed painting primitives the controls are drawn from. Each
// one works only through the surface's own lines, fills, text and pictures, so it has their pixel
// coverage, and each keeps its caller's colours (DrawThickFrame leaves its last grey as text colour).
// Pictures come from the images folder; when one is missing, the glyph drawn under it stays visible.
#include "ui/window/juxDrawable.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <array>

namespace {

// These constants are the shades that stay the same in all colour themes; colours that follow the
// theme come from the juxScheme functions at the moment of painting.
const juxColor kBlack(0, 0, 0);
const juxColor kWhite(255, 255, 255);
const juxColor kBorderGrey(143, 143, 143);
// The four bevel shades change sides between a raised and a sunken frame: white and light mark the
// lit edges, shadow and dark the ones turned away. DrawBevelFrame picks the side from its raised
// argument.
const juxColor kBevelWhite(255, 255, 255);
const juxColor kBevelLight(241, 239, 226);
const juxColor kBevelShadow(172, 168, 153);
const juxColor kBevelDark(113, 111, 100);
const juxColor kDisabledGrey(128, 128, 128);
// Serves two purposes: the outline of a bordered button and the arrow of a disabled drop-down
// field. Disabled scroll and arrow buttons use the darker kDisabledGrey instead.
const juxColor kArrowGrey(158, 158, 158);
// Shade of the first row of a button face in the default theme. The rows below subtract the same
// amount from all three channels, so the warm tint (red 1 above green, green 3 above blue) stays
// the same down the face.
const juxColor kFaceStart(251, 250, 247);
// The tallest face the default theme shades row by row: the administration panel's tiles. Taller faces
// (the touch chooser's tiles) take the same shades, stretched.
constexpr int kShadedFaceRows = 50;

// A negative amount darkens. The clamp acts on each channel by itself, so a channel that reaches 0
// or 255 stops there while the others go on and the tint shifts; DrawButtonFace limits its amount
// beforehand to avoid that.
juxColor Lighter(const juxColor& color, int amount) {
    return juxColor(std::clamp(color.red + amount, 0, 255), std::clamp(color.green + amount, 0, 255),
                    std::clamp(color.blue + amount, 0, 255));
}

// The caption gap in the top edge of a frame: [first, last] when the caption fits with 10 pixels to
// spare, else one point in the middle (no gap).
struct CaptionGap {
    // The left part of the top edge is drawn up to this column without including it.
    int first;
    // The right part of the top edge starts on this column and does draw it.
    int last;
    // Width of the box the caption is drawn in: the measured text plus 10 pixels, or 0 when there
    // is no gap.
    int width;
    // Tells the frame whether to draw its caption at all; a caption too wide for the frame is
    // dropped, not shortened.
    bool open;
};

} // namespace

void juxDrawable::FillSchemeBackground(const juxRect& rect) {
    FillRectColor(rect, juxSchemeBackgroundColor());
}

void juxDrawable::FillDefaultBackground(const juxRect& rect) {
    FillRectColor(rect, juxDefaultBackgroundColor());
}

void juxDrawable::FillSelection(const juxRect& rect) {
    FillRectColor(rect, juxSchemeSelectionColor());
}

void juxDrawable::FillDisabledField(const juxRect& rect) {
    FillRectColor(rect, juxDisabledFieldColor());
}

// The enabled flag only selects the colour here; an unfocused enabled field and a disabled one
// differ through juxInputBackgroundColor.
void juxDrawable::FillInputBackground(const juxRect& rect, int32_t enabled) {
    FillRectColor(rect, juxInputBackgroundColor(enabled));
}

void juxDrawable::FillSchemeGradient(const juxRect& rect) {
    FillGradient(rect, juxSchemeLightColor(), juxSchemeLightColor(), 0);
}

// This gradient and the two caption ones below use fixed colours, so they look the same whatever
// colour theme is current.
void juxDrawable::FillGradientLight(const juxRect& rect, int32_t notUsed) {
    FillGradient(rect, juxColor(255, 255, 237), juxColor(206, 203, 188), notUsed);
}

void juxDrawable::FillCaptionGradient(const juxRect& rect, int32_t notUsed) {
    FillGradient(rect, juxColor(122, 153, 217), juxColor(22, 53, 117), notUsed);
}

void juxDrawable::FillCaptionButtonGradient(const juxRect& rect, int32_t notUsed) {
    FillGradient(rect, juxColor(199, 31, 34), juxColor(235, 55, 91), notUsed);
}

void juxDrawable::DrawBorder(const juxRect& rect, int32_t) {
    DrawRectColor(rect, kBorderGrey);
}

namespace {

// Measures the caption in the font that is current at the call, so the font must be selected
// before the frame is drawn. With a rectangle at x = 0, 100 wide, and a caption 40 wide, the gap
// is 50 wide and runs from column 25 to column 74.
CaptionGap GapFor(juxDrawable& surface, const juxRect& rect, const juxString& caption) {
    if (!caption.IsEmpty()) {
        const int gapWidth = surface.GetTextWidth(caption) + 10;
        if (gapWidth < rect.width) {
            const int first = rect.x + (rect.width - gapWidth) / 2;
            return {first, first + gapWidth - 1, gapWidth, true};
        }
    }
    // With first equal to last the two halves of the top edge meet: the left half leaves out its
    // end point and the right half starts on that same column, so the edge has no hole.
    const int middle = rect.x + rect.width / 2;
    return {middle, middle, 0, false};
}

} // namespace

// Draws the rings without filling the inside, so the caller paints the background first. Sunken
// swaps the lit and the shaded sides of both rings; the top edge of both rings is split at the
// same gap.
void juxDrawable::DrawBevelFrame(const juxRect& rect, int32_t raised, const juxString& caption,
                                 int alignment) {
    ColorScope colors(*this);
    const int x = rect.x;
    const int y = rect.y;
    const int r = rect.GetRight();
    const int b = rect.GetBottom();
    const CaptionGap gap = GapFor(*this, rect, caption);
    const juxColor outerTopLeft = raised ? kBevelWhite : kBevelShadow;
    const juxColor outerBottomRight = raised ? kBevelShadow : kBevelWhite;
    const juxColor innerTopLeft = raised ? kBevelLight : kBevelDark;
    const juxColor innerBottomRight = raised ? kBevelDark : kBevelLight;
    DrawLineColor(x, b, x, y, outerTopLeft);
    DrawLineColor(x, y, gap.first, y, outerTopLeft);
    DrawLineColor(gap.last, y, r, y, outerTopLeft);
    DrawLineColor(r, y + 1, r, b, outerBottomRight);
    DrawLineColor(r, b, x + 1, b, outerBottomRight);
    DrawLineColor(x + 1, b - 1, x + 1, y + 1, innerTopLeft);
    DrawLineColor(x + 1, y + 1, gap.first, y + 1, innerTopLeft);
    DrawLineColor(gap.last, y + 1, r - 1, y + 1, innerTopLeft);
    DrawLineColor(r - 1, y + 2, r - 1, b - 1, innerBottomRight);
    DrawLineColor(r - 1, b - 1, x + 2, b - 1, innerBottomRight);
    if (gap.open) {
        const int height = GetTextHeight(caption);
        SetTextColor(kBlack);
        // The box is centred on the top edge, so about half the caption lies above the rectangle:
        // with a line height of 22 it starts 11 rows above y. The caller has to leave that room
        // free.
        DrawText(caption, juxRect(gap.first, y - height / 2, gap.width, height), alignment, 1, 1);
    }
}

void juxDrawable::DrawCaptionFrame(const juxRect& rect, const juxColor& color, const juxString& caption,
                                   int alignment) {
    ColorScope colors(*this);
    const int x = rect.x;
    const int y = rect.y;
    const int r = rect.GetRight();
    const int b = rect.GetBottom();
    const CaptionGap gap = GapFor(*this, rect, caption);
    // The lines form one closed path. A line leaves out its end point, and the next one starts
    // there and draws it, so changing the direction or order of a segment opens a one-pixel hole
    // at a corner.
    DrawLineColor(x + 2, y, gap.first, y, color);
    DrawLineColor(gap.last, y, r - 2, y, color);
    // Each corner is a diagonal of two steps, from two pixels before the corner on one edge to two
    // pixels past it on the other.
    DrawLineColor(r - 2, y, r, y + 2, color);
    DrawLineColor(r, y + 2, r, b - 2, color);
    DrawLineColor(r, b - 2, r - 2, b, color);
    DrawLineColor(r - 2, b, x + 2, b, color);
    DrawLineColor(x + 2, b, x, b - 2, color);
    DrawLineColor(x, b - 2, x, y + 2, color);
    DrawLineColor(x, y + 2, x + 2, y, color);
    if (gap.open) {
        const int height = GetTextHeight(caption);
        SetTextColor(kBlack);
        DrawText(caption, juxRect(gap.first, y - height / 2, gap.width, height), alignment, 1, 1);
    }
}

void juxDrawable::DrawThickFrame(const juxRect& rect) {
    static const int kGreys[5] = {153, 183, 211, 233, 247};
    {
        // The scope lives in its own block so that it gives the colours back before the final
        // SetTextColor. If it lasted to the end of the method, its destructor would undo the grey
        // that callers rely on.
        ColorScope colors(*this);
        const int r = rect.GetRight();
        const int b = rect.GetBottom();
        for (int k = 0; k < 5; ++k) {
            const juxColor grey(kGreys[k], kGreys[k], kGreys[k]);
            // Step k draws one L shape, k pixels further in than the first, running from the
            // darkest grey outside to the lightest inside. The right and bottom sides are not
            // touched.
            DrawLineColor(rect.x + k, b - k, rect.x + k, rect.y + k, grey);
            DrawLineColor(rect.x + k, rect.y + k, r - k, rect.y + k, grey);
        }
    }
    // Callers draw on in the last grey: the frame's pen colour stays behind as the text colour.
    SetTextColor(juxColor(247, 247, 247));
}

void juxDrawable::DrawButtonFace(const juxRect& rect, const juxString&) {
    ColorScope colors(*this);
    // Scheme -1 gets the hand-shaded face below; any other scheme gets a plain gradient derived
    // from its dark colour.
    if (juxGetColorScheme() == -1) {
        // The shading of a face of `shaded` rows: one level a row down to the middle, then four. A taller
        // face is shaded as one of kShadedFaceRows stretched over its rows, so that its lower half does
        // not run down to black under a caption.
        const int shaded = std::clamp(rect.height, 1, kShadedFaceRows);
        // For a face of 20 rows the middle is 9: row 0 is 251,250,247, row 9 is 242,241,238, row
        // 10 drops by three to 239,238,235 and row 19 ends at 203,202,199. The full 50 rows end at
        // 128,127,124.
        const int middle = shaded / 2 - 1;
        std::array<juxColor, kShadedFaceRows> shades;
        juxColor color = kFaceStart;
        for (int row = 0; row < shaded; ++row) {
            shades[static_cast<size_t>(row)] = color;
            color = Lighter(color, row < middle ? -1 : (row == middle ? -3 : -4));
        }
        const int r = rect.GetRight();
        for (int row = 0; row < rect.height; ++row) {
            // Maps first row to first shade and last row to last: with 100 rows, row 50 takes
            // shade 50 * 49 / 99 = 24 and row 99 takes shade 49. The divisor cannot be 0, because
            // a face taller than its shaded rows has at least two rows. An empty rectangle does
            // not enter the loop.
            const int shade = rect.height > shaded ? row * (shaded - 1) / (rect.height - 1) : row;
            DrawLineColor(rect.x, rect.y + row, r, rect.y + row, shades[static_cast<size_t>(shade)]);
        }
        return;
    }
    const juxColor dark = juxSchemeDarkColor();
    // The largest equal step, at most 50, that no channel has to clamp, so the top keeps the tint
    // of the dark colour. For 220,100,40 the step is 35 and the top becomes 255,135,75. A dark
    // colour with a channel at 255 gives step 0, and FillGradient then darkens row by row from
    // that colour.
    const int spare = std::min({255 - dark.red, 255 - dark.green, 255 - dark.blue, 50});
    FillGradient(rect, Lighter(dark, spare), dark, 0);
}

// Paints from back to front: background and face, picture, caption, then the outline. The arrow
// and scroll buttons reuse it through DrawPlainButton with an empty caption.
void juxDrawable::DrawButton(const juxRect& rect, const juxString& caption, int32_t enabled, int32_t selected,
                             int32_t focused, int32_t bordered, const juxString& imageFile,
                             int32_t imageAbove, const juxColor&, const juxColor&, int32_t transparent) {
    ColorScope colors(*this);
    // A transparent button paints no background and sets no text colour: the caption comes out in
    // the colour the caller left, and selected and enabled do not change its look here.
    if (!transparent) {
        // Selected is tested before enabled, so a selected button shows the selection colours even
        // when it is disabled.
        if (selected) {
            FillRectColor(rect, juxSchemeSelectionColor());
            SetTextColor(juxSchemeSelectionTextColor());
        } else {
            FillSchemeBackground(rect);
            DrawButtonFace(rect);
            SetTextColor(enabled ? juxSchemeTextColor() : kDisabledGrey);
        }
    }
    const int r = rect.GetRight();
    const int b = rect.GetBottom();
    juxRect drawn;
    // Captions longer than the button wrap or are made smaller, never cut.
    if (imageFile.IsEmpty()) {
        DrawTextFitted(TranslateLabel(caption), rect, 4);
    } else if (!imageAbove) {
        // The picture is a square of at most a third of the width, with 3 rows clear above and
        // below. In a 90 by 30 button it is 24 wide and starts 3 columns in; the caption box
        // begins at column 28 and is 62 wide, up to the last column.
        const int side = std::min(rect.width / 3, rect.height - 6);
        const juxRect picture(rect.x + 3, rect.y + (rect.height - side) / 2, side, side);
        const int captionLeft = picture.GetRight() + 2;
        const juxRect captionBox(captionLeft, rect.y, r - captionLeft + 1, rect.height);
        // A button 6 rows high or less leaves no room for the picture; the caption is still drawn.
        if (side > 0) {
            DrawImage(imageFile, picture, 0, drawn, 4);
        }
        if (captionBox.width > 0 && captionBox.height > 0) {
            DrawTextFitted(TranslateLabel(caption), captionBox, 4);
        }
    } else {
        // Reserves one text line plus 10 rows under the picture. With a height of 80 and a line
        // height of 20 the picture gets rows 0 to 49, the caption box starts at row 54 and is 26
        // rows high.
        const juxRect picture(rect.x, rect.y, rect.width, rect.height - GetTextHeight(caption) - 10);
        DrawImage(imageFile, picture, 0, drawn, 4);
        const int captionTop = picture.GetBottom() + 5;
        const juxRect captionBox(rect.x, captionTop, rect.width, b - captionTop + 1);
        // A caption that holds a line break or is as wide as the button or wider goes to the
        // wrapping call. The single line is placed at the top of its box, close under the picture.
        if (!caption.Contains(u"\n", 1) && GetTextWidth(caption) < rect.width) {
            DrawText(caption, captionBox, 1, 1, 0);
        } else {
            DrawTextMultiLine(caption, captionBox, 1);
        }
    }
    // Drawn last so that the outline covers the last column and row, which the fills leave out. A
    // selected button does not get the black focus outline and falls through to the grey one when
    // it is bordered.
    if (focused && !selected) {
        DrawRectColor(rect, kBlack);
    } else if (bordered) {
        DrawRectColor(rect, kArrowGrey);
    }
}

void juxDrawable::DrawTitleBar(const juxRect& rect, const juxString& title, int alignment) {
    ColorScope colors(*this);
    FillSchemeGradient(rect);
    SetTextColor(juxSchemeTitleTextColor());
    DrawText(TranslateLabel(title), rect, alignment, 1, 1);
    // Comes after the gradient and the title, which would otherwise paint over the outline.
    DrawRectColor(rect, kDisabledGrey);
}

// Has two looks: with a box, a sunken white square crossed by an X when checked; without one, a
// bare tick, or nothing when unchecked. The tick is drawn in the current text colour, so the
// caller sets that first.
void juxDrawable::DrawCheckMark(const juxRect& rect, int32_t, int32_t checked, int32_t, int alignment,
                                int32_t withBox) {
    ColorScope colors(*this);
    if (withBox) {
        // The box is a square of at most 15 pixels. In a rectangle 40 wide at x = 10 it starts at
        // column 10 for alignment 0, at 35 for 2 (ending on the last column, 49) and at 22 for any
        // other alignment.
        const int side = std::min({15, rect.width, rect.height});
        int boxX = rect.x;
        int boxWidth = rect.width;
        if (rect.width > side) {
            boxWidth = side;
            if (alignment == 2) {
                boxX = rect.GetRight() + 1 - side;
            } else if (alignment != 0) {
                boxX = rect.x + (rect.width - side) / 2;
            }
        }
        const int boxY = rect.height > side ? rect.y + (rect.height - side) / 2 : rect.y;
        const juxRect box(boxX, boxY, boxWidth, side);
        FillRectColor(box, kWhite);
        // The frame must follow the white fill: it lies on the outer pixels, and its bottom and
        // right rings draw on the last row and column that the fill leaves out.
        DrawBevelFrame(box, 0, juxString(), 0);
        if (checked) {
            const int r = box.GetRight();
            const int b = box.GetBottom();
            DrawLineColor(box.x + 1, box.y + 1, r - 1, b - 1, kBlack);
            DrawLineColor(r - 1, box.y + 1, box.x + 1, b - 1, kBlack);
        }
        return;
    }
    if (!checked) {
        return;
    }
    const int side = std::min({rect.width, rect.height, 14});
    juxRect tick(rect.x, rect.y, side, side);
    tick.CenterIn(rect);
    const int tx = tick.x;
    const int ty = tick.y;
    const int middle = ty + side / 2 - 1;
    const int r = tick.GetRight();
    const int b = tick.GetBottom();
    // A short stroke down to the bottom-left corner and a long one up to the right. The second
    // pair repeats them shifted by a pixel, which makes the tick two pixels thick. With a side of
    // 14 the short stroke starts at (4, 6) and the long one heads from (0, 13) to (13, 3).
    DrawLine(tx + 4, middle, tx, b);
    DrawLine(tx, b, r, ty + 3);
    DrawLine(tx + 5, middle, tx + 1, b - 1);
    DrawLine(tx + 1, b - 1, r, ty + 2);
}

// The box is as high as a text line, or as the rectangle when that is lower, and sits one pixel
// above the centre without leaving the top. The caption is translated and drawn on a single line
// beside it.
void juxDrawable::DrawCheckBox(const juxRect& rect, const juxString& caption, int32_t checked,
                               int32_t enabled, int32_t, int32_t focused, int32_t, int alignment,
                               int32_t transparent) {
    ColorScope colors(*this);
    if (!transparent) {
        FillSchemeBackground(rect);
    }
    const int r = rect.GetRight();
    const int b = rect.GetBottom();
    int side = std::min(GetTextHeight(caption), rect.height);
    const int boxY = std::max(rect.y + (rect.height - side) / 2 - 1, rect.y);
    if (boxY + side - 1 > b) {
        side = rect.height;
    }
    int boxX = rect.x;
    juxRect captionBox;
    int captionAlignment = 0;
    // With a rectangle 120 wide at x = 0 and a side of 22, alignment 2 puts the box on columns 97
    // to 118 and the caption right-aligned on 0 to 95.
    if (alignment == 2) {
        boxX = r - side;
        captionBox = juxRect(rect.x, rect.y, boxX - rect.x - 1, rect.height);
        // Alignment 4 centres the box only when there is no caption; with one it is laid out as
        // alignment 0.
        captionAlignment = 2;
    } else if (alignment == 4 && caption.IsEmpty()) {
        boxX = rect.x + (rect.width - side) / 2;
    } else {
        // Leaves four free columns after the box. In the same 120-wide example the box takes
        // columns 0 to 21 and the caption 26 to 117.
        const int captionLeft = boxX + side - 1 + 5;
        captionBox = juxRect(captionLeft, rect.y, r - captionLeft - 1, rect.height);
    }
    const juxRect box(boxX, boxY, side, side);
    m_graphic.DrawCheckBoxGlyph(box, checked, 0);
    DrawBevelFrame(box, 1, juxString(), 0);
    // The grey border covers the outer ring of the bevel, so the inner ring is what remains of it.
    // The picture is stretched over all of this afterwards, so these layers show when there is no
    // picture to draw.
    DrawBorder(box);
    juxRect drawn;
    DrawImage(juxGetImagePath(checked ? u"ui_checkbox_checked.gif" : u"ui_checkbox.gif"), box, 1, drawn, 0);
    if (!caption.IsEmpty() && captionBox.width != 0) {
        // A transparent check box has not painted the theme background, so its caption is black
        // instead of the theme's text colour. Disabled grey takes precedence over both.
        SetTextColor(!enabled ? kDisabledGrey : (transparent ? kBlack : juxSchemeTextColor()));
        DrawText(TranslateLabel(caption), captionBox, captionAlignment, 1, 1);
    }
    if (focused) {
        // Inverts the pixels already there, so it has to come after the picture. It surrounds the
        // box alone, not the caption.
        m_graphic.DrawFocusRect(box);
    }
}

// Unlike DrawCheckBox it paints no background, so the caller fills the rectangle first. The
// alignment argument places the glyph when the caption is empty; with a caption the language
// direction decides the side.
void juxDrawable::DrawRadioButton(const juxRect& rect, const juxString& caption, int32_t checked,
                                  int32_t enabled, int32_t, int32_t, int32_t, int alignment) {
    ColorScope colors(*this);
    const int r = rect.GetRight();
    const int b = rect.GetBottom();
    int side = std::min(GetTextHeight(caption), rect.height);
    const int glyphY = std::max(rect.y + (rect.height - side) / 2 - 1, rect.y);
    if (glyphY + side - 1 > b) {
        side = rect.height;
    }
    const bool rightToLeft = IsRightToLeftLanguage() != 0;
    int glyphX = rect.x;
    if (caption.IsEmpty()) {
        if (alignment == 4) {
            glyphX = rect.x + (rect.width - side) / 2;
        } else if (alignment != 0) {
            glyphX = r - side;
        }
    } else if (rightToLeft) {
        // Mirrored: the glyph at the right edge, the caption before it, ending next to the glyph.
        glyphX = r + 1 - side;
    }
    const juxRect glyph(glyphX, glyphY, side, side);
    m_graphic.DrawRadioGlyph(glyph, checked, 0);
    juxRect drawn;
    DrawImage(juxGetImagePath(checked ? u"ui_radio_checked.gif" : u"ui_radio.gif"), glyph, 1, drawn, 0);
    if (caption.IsEmpty()) {
        return;
    }
    juxRect captionBox;
    int captionAlignment = 0;
    if (rightToLeft) {
        // Four columns stay free between caption and glyph. With 120 columns from x = 0 and a side
        // of 22, the glyph takes columns 98 to 119 and the right-aligned caption 0 to 93.
        captionBox = juxRect(rect.x, rect.y, glyphX - rect.x - 4, rect.height);
        captionAlignment = 2;
    } else {
        const int captionLeft = glyph.GetRight() + 5;
        captionBox = juxRect(captionLeft, rect.y, r - captionLeft - 1, rect.height);
    }
    SetTextColor(enabled ? juxSchemeTextColor() : kDisabledGrey);
    DrawText(TranslateLabel(caption), captionBox, captionAlignment, 1, 1);
}

// The last 18 columns are the button and the rest is text. The button's rectangle is handed back
// through outButton, so the caller gets the place that was really painted without repeating the
// arithmetic.
void juxDrawable::DrawDropDownField(const juxRect& rect, const juxString& text, juxRect& outButton,
                                    int32_t enabled, int32_t focused) {
    ColorScope colors(*this);
    FillRectColor(rect, juxInputBackgroundColor(enabled));
    juxRect textBox(rect.x, rect.y, rect.width - 18, rect.height);
    if (enabled && focused) {
        FillRectColor(textBox, juxSchemeSelectionColor());
        SetTextColor(juxSchemeSelectionTextColor());
    } else if (enabled) {
        // This state keeps the background from the first fill; only the text box becomes one row
        // lower, which affects the vertical centring of the text.
        textBox.height = rect.height - 1;
        SetTextColor(juxInputTextColor(1));
    } else {
        FillRectColor(textBox, juxDisabledFieldColor());
        SetTextColor(juxDisabledTextColor());
    }
    if (!text.IsEmpty()) {
        // The leading space keeps the text off the left edge of the field.
        DrawText(u" " + text, textBox, 0, 1, 1);
    }
    const int buttonLeft = textBox.GetRight() + 1;
    const juxRect button(buttonLeft, rect.y, rect.GetRight() - buttonLeft + 1, rect.height);
    outButton = button;
    // Face, arrow, border in this order: the face would hide an arrow drawn before it, and
    // DrawBorder replaces the button's own outline grey with the border grey.
    DrawPlainButton(button);
    DrawDownArrow(button, enabled ? juxDefaultTextColor() : kArrowGrey);
    DrawBorder(button);
    if (focused) {
        m_graphic.DrawFocusRect(juxRect(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2));
    }
}

// An 18-column arrow button at each end with the text centred between them; both button rectangles
// go back to the caller. In a field 100 wide the buttons take columns 0 to 17 and 82 to 99, and
// the text box 19 to 80, one column clear of each.
void juxDrawable::DrawSpinField(const juxRect& rect, const juxString& text, juxRect& outLeftButton,
                                juxRect& outRightButton, int32_t enabled, int32_t selected) {
    ColorScope colors(*this);
    const juxRect left(rect.x, rect.y, 18, rect.height);
    const juxRect right(rect.GetRight() - 17, rect.y, 18, rect.height);
    outLeftButton = left;
    outRightButton = right;
    const juxRect textBox(left.GetRight() + 2, rect.y, right.x - left.GetRight() - 3, rect.height);
    // Selected takes precedence over enabled. Disabling changes the field and text colours, while
    // both arrow buttons are drawn as enabled in either case.
    if (selected) {
        FillRectColor(rect, juxSchemeSelectionColor());
        FillRectColor(textBox, juxSchemeSelectionColor());
        SetTextColor(juxSchemeSelectionTextColor());
    } else {
        FillRectColor(rect, juxInputBackgroundColor(enabled));
        SetTextColor(juxInputTextColor(enabled));
    }
    if (!text.IsEmpty()) {
        DrawText(u" " + text, textBox, 4, 1, 1);
    }
    DrawLeftArrowButton(left, 1);
    DrawRightArrowButton(right, 1);
    DrawBorder(rect);
}

// Draws in the text colour, which the scope gives back. With a shaft the arrow shrinks to fit a
// narrow rectangle; without one, a rectangle under 4 by 7 pixels gets nothing.
void juxDrawable::DrawHorizontalArrow(const juxRect& rect, const juxColor& color, int32_t withShaft,
                                      bool pointsRight) {
    ColorScope colors(*this);
    SetTextColor(color);
    if (withShaft) {
        const int length = std::min(rect.width, 7);
        const int x0 = rect.x + (rect.width - length) / 2;
        const int middle = rect.y + rect.height / 2 - 1;
        const int x1 = x0 + length - 1;
        const int b = rect.GetBottom();
        DrawLine(x0, middle, x1, middle);
        DrawLine(x0, middle + 1, x1, middle + 1);
        // The head grows by one row on each side per column away from the tip: 2, 4, 6 and 8 rows
        // for the full length of 7. The max and min keep these columns inside the rectangle's rows
        // when it is low.
        for (int k = 0; k <= length / 2; ++k) {
            const int column = pointsRight ? x1 - k : x0 + k;
            const int top = std::max(middle - k, rect.y);
            const int end = std::min(middle + 2 + k, b + 1);
            DrawLine(column, top, column, end);
        }
        return;
    }
    if (rect.width < 4 || rect.height < 7) {
        return;
    }
    const int top = rect.y + (rect.height - 7) / 2;
    // Starts at the flat side of the triangle and moves towards the tip, drawing columns of 6, 4,
    // 2 and 0 pixels.
    int column = rect.x + (rect.width - 4) / 2 + (pointsRight ? 0 : 4);
    for (int k = 0; k <= 3; ++k) {
        DrawLine(column, top + k, column, top + 6 - k);
        column += pointsRight ? 1 : -1;
    }
}

void juxDrawable::DrawRightArrow(const juxRect& rect, const juxColor& color, int32_t withShaft) {
    DrawHorizontalArrow(rect, color, withShaft, true);
}

void juxDrawable::DrawLeftArrow(const juxRect& rect, const juxColor& color, int32_t withShaft) {
    DrawHorizontalArrow(rect, color, withShaft, false);
}

// firstRow is the widest row, and rowStep gives the direction of the tip: -1 points up, 1 points
// down. The fourth row has equal start and end, so it draws nothing and serves as a blank row
// beside the bar in DrawTopArrow and DrawBottomArrow.
void juxDrawable::DrawStackedRows(int x0, int firstRow, int rowStep, const juxColor& color) {
    // Rows 6, 4, 2 and 0 pixels wide, each one pixel narrower on both sides than the one before.
    for (int k = 0; k <= 3; ++k) {
        const int row = firstRow + k * rowStep;
        DrawLineColor(x0 + k, row, x0 + 6 - k, row, color);
    }
}

void juxDrawable::DrawUpArrow(const juxRect& rect, const juxColor& color, int32_t) {
    if (rect.width < 7 || rect.height < 4) {
        return;
    }
    // In a 20 by 20 rectangle x0 is 6 and the widest row is 12, so rows 12, 11 and 10 carry 6, 4
    // and 2 pixels.
    DrawStackedRows(rect.x + (rect.width - 7) / 2, rect.y + (rect.height - 4) / 2 + 4, -1, color);
}

void juxDrawable::DrawDownArrow(const juxRect& rect, const juxColor& color, int32_t) {
    if (rect.width < 7 || rect.height < 4) {
        return;
    }
    DrawStackedRows(rect.x + (rect.width - 7) / 2, rect.y + (rect.height - 4) / 2, 1, color);
}

void juxDrawable::DrawPageUpArrow(const juxRect& rect, const juxColor& color, int32_t) {
    if (rect.width < 7 || rect.height < 7) {
        return;
    }
    const int x0 = rect.x + (rect.width - 7) / 2;
    // b is the lower row of the bar. In 20 rows it is 13: the triangle fills rows 10 up to 8, row
    // 11 stays blank and the bar takes rows 12 and 13.
    const int b = rect.y + (rect.height - 7) / 2 + 7;
    DrawStackedRows(x0, b - 3, -1, color);
    DrawLineColor(x0, b - 1, x0 + 6, b - 1, color);
    DrawLineColor(x0, b, x0 + 6, b, color);
}

void juxDrawable::DrawPageDownArrow(const juxRect& rect, const juxColor& color, int32_t) {
    if (rect.width < 7 || rect.height < 8) {
        return;
    }
    const int x0 = rect.x + (rect.width - 7) / 2;
    // t is the upper row of the bar, with the triangle under it. In 20 rows the bar takes rows 6
    // and 7, and the triangle rows 9 to 11.
    const int t = rect.y + (rect.height - 8) / 2;
    DrawLineColor(x0, t, x0 + 6, t, color);
    DrawLineColor(x0, t + 1, x0 + 6, t + 1, color);
    DrawStackedRows(x0, t + 3, 1, color);
}

void juxDrawable::DrawTopArrow(const juxRect& rect, const juxColor& color, int32_t) {
    if (rect.width < 7 || rect.height < 8) {
        return;
    }
    const int x0 = rect.x + (rect.width - 7) / 2;
    // Here b is the base of the triangle, and the bar lies beyond the tip. In 20 rows the triangle
    // fills rows 13 up to 11 and the bar rows 8 and 9.
    const int b = rect.y + (rect.height - 8) / 2 + 7;
    DrawLineColor(x0, b - 5, x0 + 6, b - 5, color);
    DrawLineColor(x0, b - 4, x0 + 6, b - 4, color);
    DrawStackedRows(x0, b, -1, color);
}

void juxDrawable::DrawBottomArrow(const juxRect& rect, const juxColor& color, int32_t) {
    if (rect.width < 7 || rect.height < 8) {
        return;
    }
    const int x0 = rect.x + (rect.width - 7) / 2;
    // The mirror of DrawTopArrow: in 20 rows the triangle fills rows 6 to 8 and the bar under its
    // tip rows 10 and 11.
    const int t = rect.y + (rect.height - 8) / 2;
    DrawStackedRows(x0, t, 1, color);
    DrawLineColor(x0, t + 4, x0 + 6, t + 4, color);
    DrawLineColor(x0, t + 5, x0 + 6, t + 5, color);
}

// An enabled, unselected, bordered button without caption or picture. It covers the whole
// rectangle, so callers draw their arrow after it.
void juxDrawable::DrawPlainButton(const juxRect& rect) {
    DrawButton(rect, juxString(), 1, 0, 0, 1, juxString(), 0, kBlack, kBlack, 0);
}

void juxDrawable::DrawLeftArrowButton(const juxRect& rect, int32_t enabled, int32_t) {
    ColorScope colors(*this);
    DrawPlainButton(rect);
    DrawLeftArrow(rect, enabled ? juxDefaultTextColor() : kDisabledGrey, 1);
    DrawBorder(rect);
}

void juxDrawable::DrawRightArrowButton(const juxRect& rect, int32_t enabled, int32_t) {
    ColorScope colors(*this);
    DrawPlainButton(rect);
    DrawRightArrow(rect, enabled ? juxDefaultTextColor() : kDisabledGrey, 1);
    DrawBorder(rect);
}

// The common body of the six scroll buttons: the glyph selects the arrow, and enabled changes the
// arrow's colour but not the face.
void juxDrawable::DrawScrollButton(const juxRect& rect, int32_t enabled, int32_t pressed, ScrollGlyph glyph) {
    ColorScope colors(*this);
    DrawPlainButton(rect);
    const juxColor color = enabled ? juxDefaultTextColor() : kDisabledGrey;
    switch (glyph) {
    case ScrollGlyph::Up:
        DrawUpArrow(rect, color);
        break;
    case ScrollGlyph::Down:
        DrawDownArrow(rect, color);
        break;
    case ScrollGlyph::PageUp:
        DrawPageUpArrow(rect, color);
        break;
    case ScrollGlyph::PageDown:
        DrawPageDownArrow(rect, color);
        break;
    case ScrollGlyph::Top:
        DrawTopArrow(rect, color);
        break;
    case ScrollGlyph::Bottom:
        DrawBottomArrow(rect, color);
        break;
    }
    // Pressed is shown by a sunken frame over the edge alone; the face and the position of the
    // arrow stay as they are. Either branch repaints the outline left by DrawPlainButton.
    if (pressed) {
        DrawBevelFrame(rect, 0, juxString(), 0);
    } else {
        DrawRectColor(rect, kDisabledGrey);
    }
}

void juxDrawable::DrawScrollUpButton(const juxRect& rect, int32_t enabled, int32_t pressed) {
    DrawScrollButton(rect, enabled, pressed, ScrollGlyph::Up);
}

void juxDrawable::DrawScrollDownButton(const juxRect& rect, int32_t enabled, int32_t pressed) {
    DrawScrollButton(rect, enabled, pressed, ScrollGlyph::Down);
}

void juxDrawable::DrawScrollPageUpButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t) {
    DrawScrollButton(rect, enabled, pressed, ScrollGlyph::PageUp);
}

void juxDrawable::DrawScrollPageDownButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t) {
    DrawScrollButton(rect, enabled, pressed, ScrollGlyph::PageDown);
}

void juxDrawable::DrawScrollTopButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t) {
    DrawScrollButton(rect, enabled, pressed, ScrollGlyph::Top);
}

void juxDrawable::DrawScrollBottomButton(const juxRect& rect, int32_t enabled, int32_t pressed, int32_t) {
    DrawScrollButton(rect, enabled, pressed, ScrollGlyph::Bottom);
}

// A grey line with a white one directly below it gives the etched look, so it occupies two rows.
// The end point is left out: length 10 draws columns x to x + 8.
void juxDrawable::DrawHorizontalSeparator(int x, int y, int length) {
    DrawLineColor(x, y, x + length - 1, y, kDisabledGrey);
    DrawLineColor(x, y + 1, x + length - 1, y + 1, kWhite);
}

void juxDrawable::DrawVerticalSeparator(int x, int y, int length) {
    DrawLineColor(x, y, x, y + length - 1, kDisabledGrey);
    DrawLineColor(x + 1, y, x + 1, y + length - 1, kWhite);
}

void juxDrawable::DrawFolderIcon(const juxRect& rect, int32_t) {
    ColorScope colors(*this);
    const juxColor yellow(255, 255, 77);
    const juxColor olive(166, 166, 77);
    const int width = std::min(rect.width, 16);
    const int height = std::min(rect.height, 11);
    const int fx = rect.x + (rect.width - width) / 2;
    const int fy = rect.y + (rect.height - height) / 2;
    const juxRect back(fx, fy + 1, width - 5, height - 1);
    FillRectColor(back, yellow);
    DrawRectColor(back, kBlack);
    DrawLineColor(fx + 1, fy, fx + 5, fy, kBlack);
    // Paints yellow over the part of the outline beneath the tab, so that the tab opens into the
    // folder. It therefore has to follow the outline of the back.
    DrawLineColor(fx + 1, fy + 1, fx + 5, fy + 1, yellow);
    // The front flap overlaps the back and is painted after it, so its olive fill and black
    // outline lie on top.
    const juxRect front(fx + 2, fy + 4, width - 3, height - 3);
    FillRectColor(front, olive);
    DrawRectColor(front, kBlack);
}

void juxDrawable::DrawFileIcon(const juxRect& rect) {
    ColorScope colors(*this);
    const int width = std::min(rect.width, 11);
    const int height = std::min(rect.height, 15);
    const int left = rect.x + (rect.width - width) / 2;
    const int top = rect.y + (rect.height - height) / 2;
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    SetTextColor(juxColor(134, 134, 134));
    // The outline starts and ends below the folded corner: down the right side, along the bottom,
    // up the left side and across the top, then round the fold. Each line draws the point the
    // previous one left out.
    DrawLine(right, top + 3, right, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(left, bottom, left, top);
    DrawLine(left, top, right - 3, top);
    DrawLine(right - 3, top, right - 3, top + 3);
    DrawLine(right - 3, top + 3, right, top + 3);
    DrawLine(right, top + 3, right - 3, top);
    // Lines of writing on every second row. At the full height of 15 they fall on rows 5, 7, 9 and
    // 11; an icon 8 rows high or less has none.
    for (int row = top + 5; row < bottom - 2; row += 2) {
        DrawLine(left + 2, row, right - 2, row);
    }
}
