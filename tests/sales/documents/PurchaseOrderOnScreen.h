// The purchase-order document for its tests: painted once on a scratch surface with its texts recorded,
// or alone in a frame on the headless backend (at (1, 1) in the window); the height that fits a given
// number of line rows on screen; and lines made from a number alone.
#pragma once

#include "core/juxApplication.h"
#include "sales/documents/juxPurchaseOrderComponent.h"
#include "tests/sales/documents/DocumentInFrame.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <functional>
#include <string>
#include <vector>

using PurchaseOrder = juxPurchaseOrderComponent;

// The text height of the document's font at that size on a 96-dpi surface.
inline int PurchaseOrderTextHeight(int pointSize = 10) {
    TestSurface scratch(10, 10);
    juxString face;
    juxApplication::GetDefaultFontName(face);
    scratch.Surface().SetFont(face, pointSize, 0, 0, 0);
    return scratch.Surface().GetTextHeight(u"M");
}

// The component height (for a rectangle at y 0) whose grid fits that many rows on screen, with the
// header of a document without a ship-via row. The rows take what is left above the foot: the area
// ends 10 pixels below the rectangle, and the strip and foot take four header rows and one more.
inline int PurchaseOrderHeightFor(int rows, int width = 700) {
    TestSurface scratch(width, 600);
    PurchaseOrder probe;
    probe.SetSize(width, 600);
    probe.Paint(&scratch.Surface(), juxRect(0, 0, width, 600));
    const int h = PurchaseOrderTextHeight();
    const int bodyTop = probe.GetLayout().gridBody.y;
    return rows * h + 5 * (h + 3) + bodyTop - 9;
}

// A line numbered n: item "I<n>", part "P<n>" (three digits), description "Item <n>".
inline void AddNumberedLine(PurchaseOrder& document, int n, const juxString& quantity = u"1",
                            const juxString& unitPrice = u"2.50", int select = 0) {
    juxString digits = juxString::FromInt(n);
    digits.PadLeft(3, u'0');
    document.AddLine(juxString(u"I") + digits, juxString(u"P") + digits, juxString(u"Item ") + digits,
                     quantity, unitPrice, u"20240105", u"12", u"0", select);
}

// The document painted once at (1, 1) with the given size, its texts recorded.
class PaintedPurchaseOrder {
  public:
    PaintedPurchaseOrder(PurchaseOrder& document, int width, int height)
        : m_surface(width + 2, height + 12), recorder(m_surface.Surface()) {
        document.SetLocation(1, 1);
        document.SetSize(width, height);
        document.Paint(&m_surface.Surface(), juxRect(1, 1, width, height));
    }
    TestSurface& Surface() { return m_surface; }

  private:
    TestSurface m_surface;

  public:
    DrawingRecorder recorder;
};

inline juxPoint MiddleOfRect(const juxRect& rect) {
    return juxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// The document in its frame, with script items that aim at the rectangles of its last paint.
class PurchaseOrderScreen : public DocumentInFrame<PurchaseOrder> {
  public:
    explicit PurchaseOrderScreen(int rows = 6, int width = 700)
        : DocumentInFrame(width, PurchaseOrderHeightFor(rows, width)) {}

    // The cell of a line in a column, as last drawn: the line's row within the header cell's span.
    std::function<juxRect()> Cell(int line, juxRect PurchaseOrder::Layout::*header) {
        return [this, line, header] {
            const juxRect& row = Document().FindLine(line)->hitRect;
            const juxRect& column = Document().GetLayout().*header;
            return juxRect(column.x, row.y, column.width, row.height);
        };
    }
};
