// The invoice document on screen for its tests: alone in a frame on the headless backend (at (1, 1) in
// the window) with the test listener, or painted on a scratch surface with the drawn texts recorded.
// Heights are given in grid rows, from the row height the default font gives.
#pragma once

#include "core/juxApplication.h"
#include "sales/documents/qvInvoice.h"
#include "tests/sales/TestInvoiceListener.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <string>
#include <vector>

// The document with its scroll position settable, as a host that scrolled it would leave it.
class ScrolledInvoice : public qvInvoice {
  public:
    void SetFirstVisibleLine(int line) { m_firstVisibleLine = line; }
    void SetSelectedLine(int line) { m_selectedLine = line; }
};

// The row height of the document's grid: the default font's text height + 2.
inline int InvoiceRowHeight() {
    TestSurface scratch(10, 10);
    juxString face;
    juxApplication::GetDefaultFontName(face);
    scratch.Surface().SetFont(face, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    return scratch.Surface().GetTextHeight(u"A") + 2;
}

// The component height whose grid shows that many rows: header band (2h), column headers (h + 2), the
// grid, the scan row and the totals area (4h + 12 and the gaps), within 5 pixels of margin.
inline int InvoiceHeightFor(int rows) {
    return 27 + (7 + rows) * InvoiceRowHeight();
}

inline juxPoint MiddleOf(const juxRect& rect) {
    return juxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}

// A line of the document by SKU, quantity and price (tax 0).
inline void AddSaleLine(qvInvoice& document, const juxString& sku, const juxString& quantity,
                        const juxString& unitPrice = u"1.00", double discountPercent = 0) {
    document.AddLine(juxString(), sku, juxString(), juxString(u"Item ") + sku, quantity, unitPrice,
                     juxString(), juxString(), juxString(), 0, discountPercent, juxString(), 0, 0,
                     juxString(), juxString(), juxString(), 0);
}

// The document in its frame, 730 pixels wide by default, with the listener set.
class InvoiceScreen {
  public:
    explicit InvoiceScreen(int rows = 6, int width = 730) : m_test(width, InvoiceHeightFor(rows)) {
        Document().SetListener(&listener);
    }

    ScrolledInvoice& Document() { return m_test.control; }
    platform::HeadlessPlatform& P() { return m_test.Platform(); }
    platform::WindowId Frame() const { return m_test.Frame(); }
    WindowPlatformScope& Scope() { return m_test.scope; }
    void Run() { m_test.Run(); }

    // Script items that click, press or release at the middle of a rectangle of the last paint, read when
    // the loop reaches them. A second passes before each click and press, so that two in a row are not
    // taken for a double click.
    void Click(std::function<juxRect()> where) {
        P().Advance(1000);
        P().Then([this, where] {
            const juxPoint at = MiddleOf(where());
            P().Click(Frame(), at.x, at.y);
        });
    }
    void Press(std::function<juxRect()> where) {
        P().Advance(1000);
        P().Then([this, where] {
            const juxPoint at = MiddleOf(where());
            P().MouseMove(Frame(), at.x, at.y);
            P().MouseDown(Frame(), at.x, at.y);
        });
    }
    void ReleaseAt(std::function<juxRect()> where) {
        P().Then([this, where] {
            const juxPoint at = MiddleOf(where());
            P().MouseUp(Frame(), at.x, at.y);
        });
    }
    // A rectangle of a line's last paint.
    std::function<juxRect()> OfLine(int index, juxRect qvInvoice::Line::*rect) {
        return [this, index, rect] { return Document().FindLine(index)->*rect; };
    }
    std::function<juxRect()> OfLayout(juxRect qvInvoice::Layout::*rect) {
        return [this, rect] { return Document().GetLayout().*rect; };
    }

    TestInvoiceListener listener;

  private:
    ControlInFrame<ScrolledInvoice> m_test;
};

// The SKUs of the document's lines, in order.
inline std::vector<std::string> SkusOf(const qvInvoice& document) {
    std::vector<std::string> skus;
    for (int i = 0; i < document.GetLineCount(); ++i) {
        skus.push_back(document.FindLine(i)->sku.ToUtf8());
    }
    return skus;
}
