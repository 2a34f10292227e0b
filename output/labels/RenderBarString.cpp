// The bar-string renderers: one walk over the elements, shared by every linear encoder.
#include "output/labels/RenderBarString.h"

#include "core/juxColor.h"
#include "output/labels/EncodeCodabar.h"
#include "output/labels/EncodeCode128.h"
#include "output/labels/EncodeCode39.h"
#include "output/labels/EncodeCode93.h"
#include "output/labels/EncodeInterleaved2of5.h"
#include "output/labels/EncodeMsi.h"
#include "output/labels/EncodePlessey.h"
#include "output/labels/EncodeUpcE.h"
#include "ui/window/juxDrawable.h"

namespace {

// Turns an element into its width in modules: the letter's place in the alphabet or the digit's
// value, so 'c', 'C' and '3' all give 3. A '0' or any other character gives 0: it draws nothing,
// yet still takes its turn in the bar and space order.
int ElementWidth(char16_t element) {
    if (element >= u'a' && element <= u'z') {
        return element - u'a' + 1;
    }
    if (element >= u'A' && element <= u'Z') {
        return element - u'A' + 1;
    }
    if (element >= u'0' && element <= u'9') {
        return element - u'0';
    }
    return 0;
}

// Letters and digits give the same widths; the letter form marks a guard, which matters to the bar
// height under LongGuards.
bool IsGuard(char16_t element) {
    return (element >= u'a' && element <= u'z') || (element >= u'A' && element <= u'Z');
}

// Starts the area as every renderer leaves it for a refused text.
void StartArea(juxRect& area, int x, int y, int bottom) {
    // The row count includes both ends: y 10 and bottom 109 give 100.
    area = juxRect(x, y, 0, bottom - y + 1);
}

// Encodes through encode (which answers 1 with the bar string stored) and draws the result.
template <typename Encode>
int EncodeAndRender(juxDrawable* buffer, int x, int y, int bottom, juxRect& area, BarHeights heights,
                    Encode encode) {
    // Set before the encoder runs, so the early return below leaves the caller a zero-width area.
    StartArea(area, x, y, bottom);
    juxString barString;
    if (encode(barString) == 0) {
        return 0;
    }
    RenderBarString(buffer, x, y, bottom, barString, heights, area);
    return 1;
}

} // namespace

// Keeps a running column that moves one pixel per module with or without a buffer, so a measuring
// pass and a drawing pass give the same width. An empty string, or one with the margin alone,
// leaves the width at 0.
void RenderBarString(juxDrawable* buffer, int x, int y, int bottom, const juxString& barString,
                     BarHeights heights, juxRect& area) {
    StartArea(area, x, y, bottom);
    const std::u16string& elements = barString.Str();
    const juxColor black(0, 0, 0);
    const juxColor white(255, 255, 255);
    // Multiplied before dividing, to lose less to rounding: y 10 and bottom 60 give 10 + 150 / 4 =
    // 47, where 50 / 4 * 3 would end at 46.
    const int shortBottom = y + (bottom - y) * 3 / 4;
    int column = x;
    // With the margin at index 0, odd indexes are bars and even ones spaces. The string "9212"
    // gives two black columns, one white and two black, and a width of 5.
    for (size_t i = 1; i < elements.size(); ++i) {
        const bool bar = i % 2 == 1;
        // Spaces run to the full bottom in either mode; only bars that are not guards are
        // shortened.
        const int lineBottom =
            heights == BarHeights::LongGuards && bar && !IsGuard(elements[i]) ? shortBottom : bottom;
        for (int module = 0; module < ElementWidth(elements[i]); ++module) {
            if (buffer != nullptr) {
                buffer->DrawLineColor(column, y, column, lineBottom, bar ? black : white);
            }
            // Taken before the column moves on, so the column just handled is counted: with x 5,
            // column 5 gives 1.
            area.width = column - area.x + 1;
            ++column;
        }
    }
}

int RenderCode128(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeCode128(text, bars); });
}

int RenderCode128B(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeCode128B(text, bars); });
}

int RenderCode128C(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeCode128C(text, bars); });
}

// The check value goes to the encoder as given; nothing in the drawing depends on it.
int RenderCode39(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeCode39(text, bars, check); });
}

int RenderCode93(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeCode93(text, bars, check); });
}

int RenderCodabar(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeCodabar(text, bars, check); });
}

int RenderInterleaved2of5(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area,
                          int check) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeInterleaved2of5(text, bars, check); });
}

int RenderMsi(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area, int check) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodeMsi(text, bars, check); });
}

int RenderPlessey(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::Full,
                           [&](juxString& bars) { return EncodePlessey(text, bars); });
}

// Differs from the other renderers in asking for LongGuards, so the height of each bar here
// depends on whether the encoder wrote it as a letter.
int RenderUpcE(juxDrawable* buffer, int x, int y, int bottom, const char* text, juxRect& area) {
    return EncodeAndRender(buffer, x, y, bottom, area, BarHeights::LongGuards,
                           [&](juxString& bars) { return EncodeUpcE(text, bars); });
}
