// The invoice document painted on a surface of its own: the rectangles it stores for the pointer, the
// page of lines it shows, the trailing blank line, and the texts it draws (with the recorder).
#include "tests/sales/documents/InvoiceOnScreen.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

namespace {

// The document painted once at (1, 1) with the given size, its texts recorded.
class PaintedInvoice {
  public:
    // The surface is two pixels larger each way than the document, which leaves a one-pixel margin
    // around it at (1, 1). Location and size are set before Paint, and the recorder is already
    // attached to the surface by then, so the texts of this one paint are caught.
    PaintedInvoice(ScrolledInvoice& document, int width, int height)
        : m_surface(width + 2, height + 2), recorder(m_surface.Surface()) {
        document.SetLocation(1, 1);
        document.SetSize(width, height);
        document.Paint(&m_surface.Surface(), juxRect(1, 1, width, height));
    }

  private:
    // Declared ahead of the recorder because members are initialised in declaration order and the
    // recorder takes this surface in its constructor. Swapped, it would be given a surface that
    // does not exist yet.
    TestSurface m_surface;

  public:
    DrawingRecorder recorder;
};

// Keeps x and width and zeroes y and height, so that columns can be compared by their horizontal
// extent alone.
juxRect Span(const juxRect& rect) {
    return juxRect(rect.x, 0, rect.width, 0);
}

// Horizontal positions are fixed numbers for a width of 730, while vertical ones are written in
// row heights h. The document starts at 1 and its contents at 6, with 5 pixels kept free on either
// side: 730 - 10 = 720 for the header band. The column row is 20 narrower, which leaves room for
// the scroll bar.
TEST(qvInvoicePaintTest, TheLayoutOfADocument730PixelsWide) {
    const int h = InvoiceRowHeight();
    ScrolledInvoice document;
    PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
    const qvInvoice::Layout& l = document.GetLayout();
    EXPECT_EQ(l.headerBand, juxRect(6, 6, 720, 2 * h));
    EXPECT_EQ(l.columnHeaderRow, juxRect(6, 6 + 2 * h, 700, h + 2));

    struct Column {
        const char* name;
        juxRect qvInvoice::Layout::*rect;
        int width;
    };
    // The widths add up to the row: 105 + 217 + 77 + 77 + 70 + 84 + 20 + 50 = 700. A change to one
    // column must be made good in another, or the end check after the loop fails.
    const Column columns[] = {{"SKU", &qvInvoice::Layout::skuColumn, 105},
                              {"Description", &qvInvoice::Layout::descriptionColumn, 217},
                              {"Quantity", &qvInvoice::Layout::quantityColumn, 77},
                              {"Price", &qvInvoice::Layout::priceColumn, 77},
                              {"Discount%", &qvInvoice::Layout::discountColumn, 70},
                              {"Total", &qvInvoice::Layout::totalColumn, 84},
                              {"delete", &qvInvoice::Layout::deleteColumn, 20},
                              {"edit", &qvInvoice::Layout::editColumn, 50}};
    // Runs through the left edges 6, 111, 328, 405, 482, 552, 636 and 656 and ends at 706, one
    // past the last pixel of the row. A gap or an overlap shows up at the first column that is
    // off.
    int x = 6;
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        EXPECT_EQ(Span(l.*column.rect), juxRect(x, 0, column.width, 0)) << "the columns follow each other";
        EXPECT_EQ((l.*column.rect).y, l.columnHeaderRow.y);
        EXPECT_EQ((l.*column.rect).height, l.columnHeaderRow.height);
        x += column.width;
    }
    EXPECT_EQ(x, 6 + 700);

    EXPECT_EQ(document.GetPageRows(), 6);
    // GetBottom is the last pixel inside a rectangle (y + height - 1), so the + 1 puts the grid
    // directly under the captions. With captions at 6 + 2h and h + 2 high, the grid starts at 3h +
    // 8.
    EXPECT_EQ(l.grid, juxRect(6, l.columnHeaderRow.GetBottom() + 1, 700, 6 * h));
    EXPECT_EQ(document.GetPageRows(), l.grid.height / h);

    const int scanY = l.grid.GetBottom() + 3;
    // Two gaps of 10 leave 680 pixels for three buttons, which does not divide evenly: the first
    // two get 226 and the third takes the remaining 228, so 226 + 10 + 226 + 10 + 228 = 700.
    EXPECT_EQ(l.scanSkuButton, juxRect(6, scanY, 226, h + 2));
    EXPECT_EQ(l.scanManufacturerButton, juxRect(6 + 226 + 10, scanY, 226, h + 2));
    EXPECT_EQ(l.scanVendorButton, juxRect(6 + 2 * (226 + 10), scanY, 228, h + 2));
    EXPECT_EQ(l.scanVendorButton.GetRight(), l.columnHeaderRow.GetRight())
        << "the third reaches the row's end";

    EXPECT_EQ(l.totalsArea.y, scanY + h + 2 - 1 + 10) << "10 pixels below the scan row";
    EXPECT_EQ(l.totalsArea.width, 700);
    // The totals area is split into thirds of 233 pixels starting at 6, 239 and 472. The payments
    // button takes the first, subtotal and tax the second, total and due the last, which puts the
    // value cells at x = 394 and x = 627.
    EXPECT_EQ(l.paymentsButton, juxRect(6, l.totalsArea.y + h, 233, 2 * h));
    // Label two thirds of a third (155), value the rest.
    EXPECT_EQ(l.subtotalValue, juxRect(6 + 233 + 155, l.totalsArea.y, 78, h));
    EXPECT_EQ(l.taxValue, juxRect(6 + 233 + 155, l.totalsArea.y + 2 * h, 78, h));
    EXPECT_EQ(l.totalValue, juxRect(6 + 466 + 155, l.totalsArea.y, 78, h));
    EXPECT_EQ(l.dueValue, juxRect(6 + 466 + 155, l.totalsArea.y + 2 * h, 78, h));

    // The scroll bar right of the grid: top, page up, line up from the top; bottom, page down, line down
    // from the bottom.
    const int barX = 6 + 720 - 1 - 19;
    // The bar covers x = 706 to 724: it begins right after the row's last pixel, 705, and stops
    // one short of the header band's right edge, 725. The upper group starts one pixel below the
    // grid's top, while the bottom button ends exactly on the grid's last pixel.
    EXPECT_EQ(l.topButton, juxRect(barX, l.grid.y + 1, 19, h));
    EXPECT_EQ(l.pageUpButton, juxRect(barX, l.grid.y + 1 + h, 19, h));
    EXPECT_EQ(l.lineUpButton, juxRect(barX, l.grid.y + 1 + 2 * h, 19, h));
    EXPECT_EQ(l.bottomButton, juxRect(barX, l.grid.GetBottom() + 1 - h, 19, h));
    EXPECT_EQ(l.pageDownButton, juxRect(barX, l.grid.GetBottom() + 1 - 2 * h, 19, h));
    EXPECT_EQ(l.lineDownButton, juxRect(barX, l.grid.GetBottom() + 1 - 3 * h, 19, h));
}

TEST(qvInvoicePaintTest, ALineGetsItsRowCellsAndButtons) {
    const int h = InvoiceRowHeight();
    ScrolledInvoice document;
    AddSaleLine(document, u"1001", u"2");
    PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
    const qvInvoice::Layout& l = document.GetLayout();
    // Looked up after painting, since painting is what stores the rectangles in the line.
    const qvInvoice::Line& line = *document.FindLine(0);
    const int y = l.grid.y;
    EXPECT_EQ(line.rowRect, juxRect(6, y, 700, h));
    EXPECT_EQ(line.skuRect, juxRect(6, y, 105, h));
    // The SKU column's right edge is pixel 110, and the button is placed 16 to the left of it. It
    // covers 94 to 109, inside the SKU cell, and the column's last pixel stays free.
    EXPECT_EQ(line.lookupButtonRect, juxRect(6 + 104 - 16, y, 16, h));
    const int quantityRight = l.quantityColumn.GetRight();
    // Both buttons are measured from the column's right edge, 404, with "-" as the outer one: "-"
    // covers 388 to 403 and "+" 372 to 387. The quantity cell keeps 328 to 371, a width of 404 -
    // 32 - 328 = 44.
    EXPECT_EQ(line.minusButtonRect, juxRect(quantityRight - 16, y, 16, h));
    EXPECT_EQ(line.plusButtonRect, juxRect(quantityRight - 32, y, 16, h));
    EXPECT_EQ(line.quantityRect, juxRect(l.quantityColumn.x, y, quantityRight - 32 - l.quantityColumn.x, h))
        << "the quantity cell ends where \"+\" begins";
    EXPECT_EQ(line.deleteButtonRect, juxRect(l.deleteColumn.x, y, 20, h));
    EXPECT_EQ(line.editButtonRect, juxRect(l.editColumn.x, y, 50, h));
    // Just one line was added; the second exists because this document was left editable.
    EXPECT_EQ(document.FindLine(1)->rowRect, juxRect(6, y + h, 700, h)) << "the blank line below";
}

TEST(qvInvoicePaintTest, ThePageOfLinesFollowsTheScrollPosition) {
    ScrolledInvoice document;
    // Read-only, so that no blank line joins the ten and shifts the last page by one.
    document.SetEditable(0);
    for (int i = 0; i < 10; ++i) {
        AddSaleLine(document, juxString::FromInt(100 + i), u"1");
    }
    document.SetFirstVisibleLine(8);
    PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
    EXPECT_EQ(document.GetFirstVisibleLine(), 4) << "moved back so that the page is full";
    EXPECT_EQ(document.GetLastVisibleLine(), 9);
    std::vector<std::string> skus;
    for (const juxDrawnText& text : painted.recorder.Inside(document.GetLayout().grid)) {
        // Texts in the grid are told apart by their left edge. The "..." button also lies in the
        // SKU column but starts further right, so it is not taken for a SKU.
        if (text.rect.x == document.GetLayout().skuColumn.x) {
            skus.push_back(text.text.ToUtf8());
        }
    }
    EXPECT_EQ(skus, (std::vector<std::string>{" 104", " 105", " 106", " 107", " 108", " 109"}));
}

TEST(qvInvoicePaintTest, ADocumentTooLowForOneRowShowsNoLine) {
    const int h = InvoiceRowHeight();
    // The first height is one pixel short of a single row. The second is two rows lower than a
    // document with no lines needs, so the room left for the grid would be negative and has to end
    // up as 0, not as a negative height or row count.
    for (const int height : {InvoiceHeightFor(1) - 1, InvoiceHeightFor(0) - 2 * h}) {
        SCOPED_TRACE(height);
        ScrolledInvoice document;
        AddSaleLine(document, u"1001", u"1");
        PaintedInvoice painted(document, 730, height);
        const qvInvoice::Layout& l = document.GetLayout();
        EXPECT_EQ(document.GetPageRows(), 0);
        EXPECT_EQ(l.grid.height, 0);
        // With no rows on the page, the last visible index falls one before the first line: 0 + 0
        // - 1 = -1.
        EXPECT_EQ(document.GetLastVisibleLine(), -1);
        EXPECT_EQ(document.FindLine(0)->rowRect, juxRect()) << "no line is drawn";
        EXPECT_EQ(painted.recorder.Find(u" 1001"), nullptr);
        EXPECT_EQ(l.scanSkuButton.y, l.grid.GetBottom() + 3) << "the scan row follows the empty grid";
        EXPECT_EQ(l.totalsArea.y, l.scanSkuButton.GetBottom() + 10);
        EXPECT_NE(painted.recorder.Find(u"Scan SKU"), nullptr);
        EXPECT_NE(painted.recorder.Find(u"Subtotal:"), nullptr);
    }
}

TEST(qvInvoicePaintTest, OnlyAnEditableDocumentKeepsABlankLineAtTheEnd) {
    for (const int editable : {1, 0}) {
        SCOPED_TRACE(editable);
        ScrolledInvoice document;
        AddSaleLine(document, u"1001", u"1");
        // Clears what adding the line may have marked, so that a modified flag found after
        // painting could come only from the steps below.
        document.ClearModified();
        document.SetEditable(editable);
        PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
        EXPECT_EQ(SkusOf(document),
                  editable ? (std::vector<std::string>{"1001", ""}) : std::vector<std::string>{"1001"});
        EXPECT_EQ(document.IsModified(), 0) << "the blank line is no change";
    }
}

TEST(qvInvoicePaintTest, TheHeaderBandNamesTheInvoiceOrTheQuote) {
    struct Case {
        const char16_t* number;
        int quote;
        const char16_t* right;
    };
    // An empty number is shown as NEW, and the quote flag changes the caption word but not the
    // rest. The space at the end is part of the drawn text and keeps it off the right edge.
    const Case cases[] = {{u"", 0, u"[Invoice#: NEW] - [Sales Rep: Dana] "},
                          {u"1234", 0, u"[Invoice#: 1234] - [Sales Rep: Dana] "},
                          {u"", 1, u"[Quote#: NEW] - [Sales Rep: Dana] "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.right).ToUtf8());
        ScrolledInvoice document;
        document.SetInvoiceHeader(c.number, u"20261228", juxString(), u"7", u"Dana", c.quote);
        document.SetCustomer(u"5001", u"A-77", juxString(), juxString(), juxString(), juxString(),
                             juxString(), juxString(), juxString(), juxString());
        PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
        const juxDrawnText* right = painted.recorder.Find(c.right);
        ASSERT_NE(right, nullptr);
        // Alignment 2 holds a text against the right edge and 0 against the left. That lets both
        // header texts share one band.
        EXPECT_EQ(right->alignment, 2);
        EXPECT_EQ(right->rect, document.GetLayout().headerBand);
        EXPECT_EQ(right->font.IsBold(), 1);
        // The date is taken from the document's header instead of being spelled out, so this test
        // does not depend on the form in which the header keeps it.
        const juxString leftText =
            juxString(u" [Invoice Date: ") + document.GetHeader().invoiceDate + u"] - [Account#: A-77]";
        const juxDrawnText* left = painted.recorder.Find(leftText);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->alignment, 0);
    }
}

TEST(qvInvoicePaintTest, CellTextsAsTheyAreDrawn) {
    ScrolledInvoice document;
    AddSaleLine(document, u"1001", u"3", u"12.50", 10.125);
    document.SetEditable(0);
    PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
    const qvInvoice::Line& line = *document.FindLine(0);
    struct Expected {
        const char16_t* text;
        const juxRect& rect;
        int alignment;
    };
    // The total is 3 x 12.50 = 37.50 less 10.125 percent (3.796875), which is 33.703125 and is
    // drawn as 33.70. The discount 10.125 is exact in binary, a true tie at two decimals, and it
    // must go up to 10.13; rounding to even would give 10.12.
    const Expected expected[] = {{u" 1001", line.skuRect, 0},       {u" Item 1001", line.descriptionRect, 0},
                                 {u"3 ", line.quantityRect, 2},     {u"12.50 ", line.priceRect, 2},
                                 {u"10.13 ", line.discountRect, 2}, {u"33.70 ", line.totalRect, 2}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(juxString(e.text).ToUtf8());
        const juxDrawnText* drawn = painted.recorder.Find(e.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->rect, e.rect);
        EXPECT_EQ(drawn->alignment, e.alignment);
    }
    EXPECT_EQ(line.discountPercent, u"10.125") << "the kept percent is not rounded by painting";
    EXPECT_EQ(painted.recorder.Find(u" 1001")->color, juxDefaultTextColor());
    EXPECT_EQ(painted.recorder.Find(u"33.70 ")->color, juxDisabledTextColor());
    for (const char16_t* caption : {u"...", u"-", u"+", u"X", u"Edit", u"Scan SKU"}) {
        SCOPED_TRACE(juxString(caption).ToUtf8());
        const juxDrawnText* drawn = painted.recorder.Find(caption);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->color, juxColor(128, 128, 128)) << "a read-only document's buttons are disabled";
    }
    // The caption of the amount due keeps its own red even in a read-only document, unlike the
    // greyed button captions above.
    EXPECT_NE(painted.recorder.Find(u"Due:")->color, juxColor(128, 128, 128));
    EXPECT_EQ(painted.recorder.Find(u"Due:")->color, juxColor(158, 0, 0));
}

TEST(qvInvoicePaintTest, TheEditedDiscountShowsItsKeptText) {
    ScrolledInvoice document;
    AddSaleLine(document, u"1001", u"3", u"12.50", 10.125);
    // While the discount column is being edited, the cell shows the percent with its full decimals
    // and without the trailing space, instead of the rounded form of the test above.
    document.SetEditColumn(u"DISCOUNT");
    PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
    EXPECT_NE(painted.recorder.Find(u"10.125"), nullptr);
    EXPECT_EQ(painted.recorder.Find(u"10.13 "), nullptr);
    EXPECT_NE(painted.recorder.Find(u"+")->color, juxColor(128, 128, 128)) << "editable: enabled buttons";
}

TEST(qvInvoicePaintTest, CaptionsPassThroughTheLabelTranslation) {
    juxPaintEnvironment environment;
    // Translates a single caption and hands the others back unchanged, so the test can tell a
    // translated label from one that merely passed through.
    environment.translateLabel = [](const juxString& label) {
        return label == u"Subtotal:" ? juxString(u"Zwischensumme:") : label;
    };
    juxSetPaintEnvironment(environment);
    ScrolledInvoice document;
    PaintedInvoice painted(document, 730, InvoiceHeightFor(6));
    // The paint environment is shared by the whole program. It is put back right after painting
    // and ahead of the assertions, because a failing ASSERT leaves the test at once and would
    // carry the translation into later tests.
    juxSetPaintEnvironment(juxPaintEnvironment{});
    const juxDrawnText* drawn = painted.recorder.Find(u"Zwischensumme:");
    ASSERT_NE(drawn, nullptr);
    // The label ends on the pixel before its value cell, 393 against 394, whatever the length of
    // the translated text.
    EXPECT_EQ(drawn->rect.GetRight(), document.GetLayout().subtotalValue.x - 1);
    EXPECT_EQ(painted.recorder.Find(u"Subtotal:"), nullptr);
    for (const char16_t* caption : {u"SKU", u"Description", u"Quantity", u"Price", u"Discount%", u"Total",
                                    u"Invoice Payments", u"Scan Manufacturer Code", u"Scan Vendor Code"}) {
        EXPECT_NE(painted.recorder.Find(caption), nullptr) << juxString(caption).ToUtf8();
    }
}

} // namespace
