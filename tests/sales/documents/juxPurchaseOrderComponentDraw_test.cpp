// The purchase-order document drawn on screen and in the paper layout on a scratch surface: the stored
// rectangles, the rows that fit, the texts it draws (with the recorder) and the decorations that only the
// screen gets (row separators, column lines, the current cell, the "ITEMS" strip).
#include "tests/sales/documents/PurchaseOrderOnScreen.h"

#include "tests/sales/documents/NumberCellEntryCases.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The grey of the row separators and column lines, which the tests below look for pixel by pixel.
const juxColor kRule(158, 158, 158);

// The recorded texts as UTF-8 in the recorder's order. Repeated texts are kept, which the count of
// "0.00 " further down depends on.
std::vector<std::string> TextsOf(const DrawingRecorder& recorder) {
    std::vector<std::string> texts;
    for (const juxString& text : recorder.Texts()) {
        texts.push_back(text.ToUtf8());
    }
    return texts;
}

// Compares whole texts, padding included: the left-aligned " SKU" and the right-aligned "QTY " are
// found only with their space.
bool Drew(const DrawingRecorder& recorder, const std::string& text) {
    const std::vector<std::string> texts = TextsOf(recorder);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool DrewStartingWith(const DrawingRecorder& recorder, const std::string& prefix) {
    for (const std::string& text : TextsOf(recorder)) {
        // rfind from position 0 can match at the start of the text and nowhere else. It serves the
        // strip, whose numbers after "ITEMS" vary.
        if (text.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

// The company's phone is given as bare digits and the vendor's already formatted; both are
// expected on the page in the form (555) 123-4567. The date 20240105 is expected as 01/05/2024.
void FillHeader(PurchaseOrder& document) {
    document.SetCompanyInfo(u"Corner Gas", u"1 Main St", u"Dog River", u"5551234567");
    document.SetHeader(u"1001", u"20240105", u"Deliver by noon");
    document.SetVendor(u"V7", u"AC-9", u"Prairie Supply", u"2 Grid Rd", u"Regina, SK", u"(555) 765-4321");
}

TEST(juxPurchaseOrderComponentDrawTest, TheLayoutOfADocument700PixelsWide) {
    const int h = PurchaseOrderTextHeight();
    // A column header is 3 pixels taller than a line of text, while a grid row is exactly one text
    // height.
    const int r = h + 3;
    PurchaseOrder document;
    PaintedPurchaseOrder painted(document, 700, PurchaseOrderHeightFor(6));
    const PurchaseOrder::Layout& l = document.GetLayout();
    // The area is 20 pixels in from (1, 1): 660 wide.
    struct Column {
        const char* name;
        // A pointer to member, so that one loop can read any column's rectangle out of the layout
        // with l.*rect.
        juxRect PurchaseOrder::Layout::*rect;
        int width;
    };
    // The description takes what the fixed columns leave: 660 - 85 - 85 - 66 - 118 - 20 = 286. All
    // five together are 640 wide, the area less the 20 pixels kept free at its sides.
    const Column columns[] = {
        {"SKU", &PurchaseOrder::Layout::skuHeader, 118},
        {"DESCRIPTION", &PurchaseOrder::Layout::descriptionHeader, 660 - 85 - 85 - 66 - 118 - 20},
        {"QTY", &PurchaseOrder::Layout::quantityHeader, 66},
        {"PRICE", &PurchaseOrder::Layout::priceHeader, 85},
        {"TOTAL", &PurchaseOrder::Layout::totalHeader, 85}};
    // The first column starts at 40. The loop adds each width to x, so a gap or an overlap between
    // two columns shows up at the next one, and x ends at 680, the right end used for the body's
    // width below.
    int x = 21 + 19;
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        EXPECT_EQ((l.*column.rect).x, x) << "each starts right of the one before";
        EXPECT_EQ((l.*column.rect).width, column.width);
        EXPECT_EQ((l.*column.rect).height, r);
        EXPECT_EQ((l.*column.rect).y, l.skuHeader.y);
        x += column.width;
    }
    EXPECT_EQ(l.gridBody.x, 40);
    EXPECT_EQ(l.gridBody.width, x - 40);
    EXPECT_EQ(l.gridBody.y, l.skuHeader.GetBottom() + 10);
    EXPECT_EQ(l.gridBody.height, 6 * h);
    EXPECT_EQ(document.GetVisibleRowCount(), 6);

    // The vendor block takes half of what is left after 50 pixels: (660 - 50) / 2 = 305. Its first
    // row is set off from the second by 5 and the others follow with 1.
    const int half = (660 - 50) / 2;
    EXPECT_EQ(l.vendorRows[0], juxRect(31, l.vendorBox.y, half, h));
    EXPECT_EQ(l.vendorRows[1].y, l.vendorRows[0].GetBottom() + 5);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(l.vendorRows[i], juxRect(31, l.vendorRows[i - 1].GetBottom() + 1, half, h));
    }
    // The box is measured from its own rows, so a taller font makes it grow and moves the column
    // headers, which hang 20 below it, and the body with them.
    EXPECT_EQ(l.vendorBox,
              juxRect(31, l.vendorRows[0].y, half, l.vendorRows[4].GetBottom() - l.vendorRows[0].y + 10));
    EXPECT_EQ(l.skuHeader.y, l.vendorBox.GetBottom() + 20);

    // One pixel less loses a row.
    PurchaseOrder lower;
    PaintedPurchaseOrder lowerPainted(lower, 700, PurchaseOrderHeightFor(6) - 1);
    // A row counts when it fits whole; the body is now a pixel short of six text heights, and the
    // sixth row is dropped rather than drawn cut off.
    EXPECT_EQ(lower.GetVisibleRowCount(), 5);
}

TEST(juxPurchaseOrderComponentDrawTest, AnEmptyDocumentShowsItsFrameworkWithoutItems) {
    const int rows = 6;
    PurchaseOrder document;
    FillHeader(document);
    PaintedPurchaseOrder painted(document, 700, PurchaseOrderHeightFor(rows));
    const DrawingRecorder& recorder = painted.recorder;
    for (const char* text :
         {"Corner Gas",     "PURCHASE ORDER", "1 Main St",      "DATE:",          "01/05/2024",
          "Dog River",      "PO#:",           "1001",           "(555) 123-4567", "ACCOUNT#:",
          "AC-9",           "VENDOR:",        "Prairie Supply", "2 Grid Rd",      "Regina, SK",
          "(555) 765-4321", " SKU",           " DESCRIPTION",   "QTY ",           "PRICE ",
          "TOTAL ",         "Subtotal:",      "Total:",         "0.00 ",          "Deliver by noon"}) {
        EXPECT_TRUE(Drew(recorder, text)) << text;
    }
    const std::vector<std::string> texts = TextsOf(recorder);
    // Exactly two, so the six empty rows write no line totals of their own. Drew alone would not
    // notice them, as it stops at the first match.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.00 "), 2) << "subtotal and total";
    EXPECT_FALSE(DrewStartingWith(recorder, "ITEMS"));
    for (const char* paperOnly : {"SHIP BY#:", "CONTACT:", "PAYMENT METHOD(S):"}) {
        EXPECT_FALSE(Drew(recorder, paperOnly)) << paperOnly;
    }
    EXPECT_EQ(recorder.Find(u"PURCHASE ORDER")->font.GetPointSize(), 20);
    EXPECT_EQ(recorder.Find(u"Subtotal:")->font.GetPointSize(), 10);
    EXPECT_EQ(recorder.Find(u"Subtotal:")->alignment, 2);

    // The empty rows still get their separators, all but the last one's.
    const juxRect& body = document.GetLayout().gridBody;
    const int h = PurchaseOrderTextHeight();
    // The middle of the body is x = 40 + 640 / 2 = 360, inside the description column, which runs
    // from 158 to 444. No column line passes there, so grey at this x can come only from a row
    // separator.
    const int x = body.x + body.width / 2;
    // A separator is the last pixel line of its row. The middle of each row is checked as well, so
    // that a body filled with the same grey would not pass.
    for (int row = 0; row < rows - 1; ++row) {
        EXPECT_EQ(painted.Surface().At(x, body.y + (row + 1) * h - 1), kRule) << "below row " << row;
        EXPECT_NE(painted.Surface().At(x, body.y + row * h + h / 2), kRule) << "inside row " << row;
    }
}

TEST(juxPurchaseOrderComponentDrawTest, LinesFillTheirRowsAndTheStripCountsThem) {
    const int h = PurchaseOrderTextHeight();
    PurchaseOrder document;
    AddNumberedLine(document, 1, u"2", u"3.50");
    AddNumberedLine(document, 2, u"0.5", u"3");
    AddNumberedLine(document, 3, u"-1", u"4");
    PaintedPurchaseOrder painted(document, 700, PurchaseOrderHeightFor(10));
    ASSERT_EQ(document.GetVisibleRowCount(), 10);
    // An index of a line, not of a row: ten rows fit, but the third line is the last one there is.
    EXPECT_EQ(document.GetLastVisibleLine(), 2);
    const PurchaseOrder::Layout& l = document.GetLayout();
    for (int i = 0; i < 3; ++i) {
        // Painting stores each line's rectangle, which is why it is read after the document was
        // painted. It spans all the columns and is one row high.
        EXPECT_EQ(document.FindLine(i)->hitRect,
                  juxRect(l.gridBody.x, l.gridBody.y + i * h, l.gridBody.width, h));
    }
    const DrawingRecorder& recorder = painted.recorder;
    const juxDrawnText* items = recorder.Find(u"ITEMS 1  TO  3  OF  3");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->rect, juxRect(l.gridBody.x, l.gridBody.GetBottom(), l.gridBody.width, h + 3))
        << "the strip starts at the body's last pixel";
    EXPECT_EQ(items->alignment, 4);

    // Line 1: its cells in the column spans.
    const juxDrawnText* sku = recorder.Find(u" P001");
    ASSERT_NE(sku, nullptr);
    EXPECT_EQ(sku->rect, juxRect(l.skuHeader.x, l.gridBody.y, l.skuHeader.width, h));
    EXPECT_EQ(recorder.Find(u"2 ")->rect,
              juxRect(l.quantityHeader.x, l.gridBody.y, l.quantityHeader.width, h));
    // The unit price and the line total, 2 x 3.50 = 7.00, are checked by their left edge, which
    // places them in their columns.
    EXPECT_EQ(recorder.Find(u"3.50 ")->rect.x, l.priceHeader.x);
    EXPECT_EQ(recorder.Find(u"7.00 ")->rect.x, l.totalHeader.x);
    // Quantities of 0.5 and -1 are not shown, while their totals count: 7 + 1.5 - 4.
    EXPECT_FALSE(Drew(recorder, "0.5 "));
    EXPECT_FALSE(Drew(recorder, "-1 "));
    EXPECT_TRUE(Drew(recorder, "1.50 "));
    EXPECT_TRUE(Drew(recorder, "-4.00 "));
    // The stored text has no padding; the space at the end of "4.50 " is added when it is drawn.
    EXPECT_EQ(document.GetTotalText(), u"4.50");
    EXPECT_TRUE(Drew(recorder, "4.50 "));
}

TEST(juxPurchaseOrderComponentDrawTest, TheStripShowsTheVisiblePartOfTheLines) {
    PurchaseOrder document;
    for (int i = 1; i <= 12; ++i) {
        AddNumberedLine(document, i);
    }
    PaintedPurchaseOrder first(document, 700, PurchaseOrderHeightFor(5));
    EXPECT_TRUE(Drew(first.recorder, "ITEMS 1  TO  5  OF  12"));
    document.SetFirstVisibleRow(9);
    PaintedPurchaseOrder scrolled(document, 700, PurchaseOrderHeightFor(5));
    EXPECT_TRUE(Drew(scrolled.recorder, "ITEMS 8  TO  12  OF  12"));
    EXPECT_TRUE(Drew(scrolled.recorder, " P008"));
    EXPECT_FALSE(Drew(scrolled.recorder, " P007"));
    EXPECT_EQ(document.GetLastVisibleLine(), 11);
}

// While the document has the focus a QTY or PRICE cell is filled only while its text is selected, so
// that a cell whose next key replaces its text looks different from one whose next key is appended.
TEST(juxPurchaseOrderComponentDrawTest, ACurrentCellIsFilledOnlyWhileItsTextIsSelected) {
    PurchaseOrderScreen s;
    PurchaseOrder& d = s.Document();
    AddNumberedLine(d, 1, u"12", u"4.20");
    AddNumberedLine(d, 2, u"6", u"5.25");
    // Turns the shared check's column into a header of this document. The result of s.Cell is a
    // callable, so the rectangle is worked out when it is needed, from the layout of that moment.
    const EntryCellRect cell = [&s](int line, EntryColumn column) {
        return s.Cell(line, column == EntryColumn::Quantity ? &PurchaseOrder::Layout::quantityHeader
                                                            : &PurchaseOrder::Layout::priceHeader);
    };
    CheckNumberCellLooks(s, cell, juxDefaultTextColor());
    // Tab goes from QTY to PRICE to TOTAL, so two of them reach the second line's TOTAL from its
    // QTY.
    s.P().Key(platform::vk::Tab);
    s.P().Key(platform::vk::Tab);
    // The painting is queued behind the keys. Done directly, it would happen before Run has played
    // them and show the earlier cell.
    s.P().Then([&] {
        const std::unique_ptr<TestSurface> painted = s.PaintNow();
        const juxRect total = s.Cell(1, &PurchaseOrder::Layout::totalHeader)();
        EXPECT_GT(CountColorIn(*painted, total, juxSchemeSelectionColor()), 0)
            << "the current TOTAL stays filled";
    });
    s.Run();
}

TEST(juxPurchaseOrderComponentDrawTest, TheShipByRowNeedsAShipCompanyNumber) {
    struct Case {
        const char16_t* number;
        bool shown;
    };
    // The company name, method number and method are the same in both cases; the empty company
    // number alone hides the row. When shown, name and method are joined with a dash.
    for (const Case& c : {Case{u"", false}, Case{u"4", true}}) {
        PurchaseOrder document;
        document.SetShipVia(c.number, u"Freightways", u"2", u"GROUND");
        PaintedPurchaseOrder painted(document, 700, 500);
        EXPECT_EQ(Drew(painted.recorder, "SHIP BY#:"), c.shown);
        EXPECT_EQ(Drew(painted.recorder, "Freightways-GROUND"), c.shown);
    }
}

// The same document drawn on screen and in the paper layout, each on its own surface, with the focus on
// it and its current cell in QTY.
TEST(juxPurchaseOrderComponentDrawTest, ThePaperLayoutLeavesOutTheScreensDecorations) {
    PurchaseOrder document;
    FillHeader(document);
    // The user's name is what the paper's CONTACT: row shows. It is application-wide state, like
    // the focus set below, and both are put back after drawing so that later tests don't inherit
    // them.
    g_theApp().SetCurrentUser(u"12", u"Brent Leroy");
    AddNumberedLine(document, 1, u"2", u"3.50");
    AddNumberedLine(document, 2, u"1", u"1");
    // Entered as the user enters it, so that its text is selected.
    document.SelectCell(0, u"DESCRIPTION");
    KeyEvent tab;
    // Called directly with a plain event, this moves from DESCRIPTION to QTY. SelectCell straight
    // to QTY would make the cell current without selecting its text, and then the fill would not
    // appear.
    document.KeyTab(&tab);
    g_theApp().SetFocusedComponentId(document.GetId());

    PaintedPurchaseOrder screen(document, 700, PurchaseOrderHeightFor(6));
    // A copy, not a reference: DrawDocument below lays the same document out again, and the
    // screen's rectangles are still needed for the comparison.
    const PurchaseOrder::Layout onScreen = document.GetLayout();
    // Two pixels wider than the page, which starts at (1, 1), so there is a free pixel on either
    // side.
    TestSurface paper(702, PurchaseOrderHeightFor(6) + 200);
    DrawingRecorder paperTexts(paper.Surface());
    juxRect page(1, 1, 700, PurchaseOrderHeightFor(6) + 190);
    int drawn = 0;
    document.DrawDocument(&paper.Surface(), page, 0, 1, &drawn, 0);
    const PurchaseOrder::Layout onPaper = document.GetLayout();
    g_theApp().SetFocusedComponentId(0);
    g_theApp().SetCurrentUser({}, {});

    const int selection = screen.Surface().CountColor(juxSchemeSelectionColor());
    EXPECT_GT(selection, 0) << "the current QTY cell is filled while focused";
    // The focus was still on the document while the paper was drawn, so the missing fill is due to
    // the paper layout and not to a lost focus.
    EXPECT_EQ(paper.CountColor(juxSchemeSelectionColor()), 0);

    // Counts the grey pixels down the left edge of QTY, with each matching comparison adding 1.
    // The first line of the body is left out.
    const auto columnLine = [](TestSurface& surface, const PurchaseOrder::Layout& l) {
        int grey = 0;
        for (int y = l.gridBody.y + 1; y < l.gridBody.GetBottom(); ++y) {
            grey += surface.At(l.quantityHeader.x, y) == kRule;
        }
        return grey;
    };
    EXPECT_GT(columnLine(screen.Surface(), onScreen), onScreen.gridBody.height / 2);
    EXPECT_EQ(columnLine(paper, onPaper), 0);
    // The paper uses 11 point text and the screen 10, so rows differ in height and each surface
    // has to be probed with its own.
    const int h = PurchaseOrderTextHeight(11);
    // Five pixels in from the description's right edge: clear of the column line and far to the
    // right of the short descriptions.
    const int x = onPaper.descriptionHeader.GetRight() - 5;
    EXPECT_NE(paper.At(x, onPaper.gridBody.y + h - 1), kRule) << "no row separator";
    EXPECT_EQ(screen.Surface().At(x, onScreen.gridBody.y + PurchaseOrderTextHeight() - 1), kRule);

    EXPECT_FALSE(DrewStartingWith(paperTexts, "ITEMS"));
    EXPECT_TRUE(Drew(paperTexts, "CONTACT:"));
    EXPECT_TRUE(Drew(paperTexts, "Brent Leroy"));
    EXPECT_TRUE(Drew(paperTexts, "PAYMENT METHOD(S):"));
    EXPECT_TRUE(Drew(paperTexts, "2 ")) << "the current cell is drawn as any other on paper";
    EXPECT_EQ(paperTexts.Find(u"Subtotal:")->font.GetPointSize(), 11);
    EXPECT_GT(drawn, 0);
}

} // namespace
