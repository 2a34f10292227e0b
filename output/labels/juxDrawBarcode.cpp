// The dispatch by symbology number, the off-screen buffers and the stretch onto the target.
#include "output/labels/juxDrawBarcode.h"

#include "core/juxColor.h"
#include "output/labels/BarcodeEan13.h"
#include "output/labels/DrawUpcA.h"
#include "output/labels/RenderBarString.h"
#include "output/labels/TwoDimensionalSymbol.h"
#include "ui/window/juxDrawable.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

const juxColor kBlack(0, 0, 0);
const juxColor kWhite(255, 255, 255);

constexpr int kMatrixBufferSide = 200;
constexpr int kLinearBufferWidth = 600;
// The bottoms the linear drawings are given: 99 in a buffer of 100 rows, 159 in one of 160.
constexpr int kLinearBottom = 99;
constexpr int kTallBottom = 159;
constexpr int kEanShortBottom = 120;
constexpr int kEanLongBottom = 160;

// An off-screen buffer like the target's device, white all over, passing the target's recorder on so
// that tests see the texts drawn into it.
class SymbolBuffer {
  public:
    SymbolBuffer(juxDrawable* target, int width, int height) {
        if (target != nullptr && m_buffer.CreateBuffer(target, width, height) != 0) {
            m_made = true;
            // Fills leave out their last column and row; the whole buffer is white.
            m_buffer.FillRectColor(juxRect(0, 0, width + 1, height + 1), kWhite);
            m_buffer.SetRecorder(target->GetRecorder());
        }
    }
    ~SymbolBuffer() { m_buffer.ReleaseBuffer(); }
    SymbolBuffer(const SymbolBuffer&) = delete;
    SymbolBuffer& operator=(const SymbolBuffer&) = delete;

    bool IsMade() const { return m_made; }
    juxDrawable* Get() { return &m_buffer; }

  private:
    juxDrawable m_buffer;
    bool m_made = false;
};

// A module grid at (1, 1) of a white buffer, one white module round it, stretched onto the square.
int DrawMatrix(juxDrawable* target, const TwoDimensionalSymbol& symbol, const juxRect& square) {
    if (!symbol.IsMade()) {
        return 0;
    }
    SymbolBuffer buffer(target, kMatrixBufferSide, kMatrixBufferSide);
    if (!buffer.IsMade()) {
        return 0;
    }
    for (int row = 0; row < symbol.GetHeight(); ++row) {
        for (int column = 0; column < symbol.GetWidth(); ++column) {
            if (symbol.IsDark(column, row)) {
                buffer.Get()->SetPixel(column + 1, row + 1, kBlack);
            }
        }
    }
    target->CopyFrom(buffer.Get(), square.x, square.y, square.width, square.height, 0, 0,
                     symbol.GetWidth() + 2, symbol.GetHeight() + 2);
    return 1;
}

// Draws into a buffer with render (which fills in the drawn area and answers whether the text was
// encoded) and stretches the area and one more column and row of white onto the rectangle. render is
// called once without a buffer to measure, so the buffer is as wide as the symbol needs: a long text is
// never cut on the right. A refused text still stretches its white column, so the rectangle comes out
// white, and answers 0.
using LinearRender = std::function<int(juxDrawable* buffer, juxRect& area)>;

int DrawLinear(juxDrawable* target, const juxRect& rect, const LinearRender& render) {
    juxRect area;
    render(nullptr, area);
    const int width = std::max(kLinearBufferWidth, area.x + area.width + 1);
    SymbolBuffer buffer(target, width, area.y + area.height + 1);
    if (!buffer.IsMade()) {
        return 0;
    }
    const int drawn = render(buffer.Get(), area);
    target->CopyFrom(buffer.Get(), rect.x, rect.y, rect.width, rect.height, area.x, area.y, area.width + 1,
                     area.height + 1);
    return drawn;
}

// The measuring pass of the drawings of fixed width, which always fit the buffer's 600 columns.
int MeasureFixed(juxRect& area, int bottom) {
    area = juxRect(0, 0, 0, bottom + 1);
    return 0;
}

} // namespace

int juxDrawBarcode(juxDrawable* target, const juxString& text, int symbology, const juxRect& rect) {
    const std::string bytes = text.ToUtf8();
    const char* utf8 = bytes.c_str();
    switch (symbology) {
    case kBarcodeCode128:
        return juxDrawCode128(target, utf8, rect);
    case kBarcodeCode128B:
        return juxDrawCode128B(target, utf8, rect);
    case kBarcodeCode128C:
        return juxDrawCode128C(target, utf8, rect);
    case kBarcodeCode39:
        return juxDrawCode39(target, utf8, rect);
    case kBarcodeCode93:
        return juxDrawCode93(target, utf8, rect);
    case kBarcodeEan13:
    case kBarcodeEan13Too:
        return juxDrawEan13(target, utf8, rect);
    case kBarcodeUpcA:
        return juxDrawUpcA(target, utf8, rect);
    case kBarcodeUpcE:
        return juxDrawUpcE(target, utf8, rect);
    case kBarcodeCodabar:
        return juxDrawCodabar(target, utf8, rect);
    case kBarcodeInterleaved2of5:
        return juxDrawInterleaved2of5(target, utf8, rect);
    case kBarcodeMsi:
        return juxDrawMsi(target, utf8, rect);
    case kBarcodePlessey:
        return juxDrawPlessey(target, utf8, rect);
    default:
        break;
    }
    juxRect square = rect;
    square.MakeSquare();
    square.CenterIn(rect);
    return symbology == kBarcodeDataMatrix ? juxDrawDataMatrix(target, utf8, square)
                                           : juxDrawQrCode(target, utf8, square);
}

int juxDrawDataMatrix(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawMatrix(target, TwoDimensionalSymbol::MakeDataMatrix(text != nullptr ? text : ""), rect);
}

int juxDrawQrCode(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawMatrix(target, TwoDimensionalSymbol::MakeQrCode(text != nullptr ? text : ""), rect);
}

int juxDrawCode128(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderCode128(buffer, 0, 0, kLinearBottom, text, area);
    });
}

int juxDrawCode128B(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderCode128B(buffer, 0, 0, kLinearBottom, text, area);
    });
}

int juxDrawCode128C(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderCode128C(buffer, 0, 0, kLinearBottom, text, area);
    });
}

int juxDrawCode39(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderCode39(buffer, 0, 0, kLinearBottom, text, area, 1);
    });
}

int juxDrawCode93(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderCode93(buffer, 0, 0, kLinearBottom, text, area, 1);
    });
}

int juxDrawCodabar(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderCodabar(buffer, 0, 0, kLinearBottom, text, area, 1);
    });
}

int juxDrawInterleaved2of5(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderInterleaved2of5(buffer, 0, 0, kLinearBottom, text, area, 1);
    });
}

int juxDrawMsi(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderMsi(buffer, 0, 0, kLinearBottom, text, area, 1);
    });
}

int juxDrawPlessey(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderPlessey(buffer, 0, 0, kLinearBottom, text, area);
    });
}

int juxDrawUpcE(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        return RenderUpcE(buffer, 0, 0, kTallBottom, text, area);
    });
}

int juxDrawUpcA(juxDrawable* target, const char* text, const juxRect& rect) {
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        if (buffer == nullptr) {
            return MeasureFixed(area, kTallBottom);
        }
        return DrawUpcASymbol(buffer, 0, 0, kTallBottom, text, area);
    });
}

int juxDrawEan13(juxDrawable* target, const char* text, const juxRect& rect) {
    BarcodeEan13 symbol;
    const int encoded = symbol.Encode(text);
    return DrawLinear(target, rect, [&](juxDrawable* buffer, juxRect& area) {
        if (buffer == nullptr) {
            return MeasureFixed(area, kEanLongBottom);
        }
        symbol.Draw(buffer, 0, 0, kEanShortBottom, kEanLongBottom, kBlack, kWhite, area);
        return encoded;
    });
}
