// The order document on screen, painted on a surface of its own: what each layout shows (captions,
// address blocks, total rows, scan buttons), the rectangles it stores for the mouse, the cells of a
// line, the counter of the lines in view, scrolling, the blank line of an editable document and the
// employee list.
#include "tests/sales/documents/OrderComponentFixture.h"

#include "tests/sales/documents/NumberCellEntryCases.h"
#include "tests/sales/documents/OrderComponentOnScreen.h"
#include "tests/ui/controls/ControlInFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The literal coordinates in the layout test (51, 728, 780) hold for this width only, so a change
// here means working them all out again.
constexpr int kWidth = 800;

// The texts drawn wholly inside a rectangle.
std::vector<juxString> TextsIn(const DrawingRecorder& recorder, const juxRect& rect) {
    // The callers compare the whole vector with a list of one text, which proves two things at
    // once: the expected text is there, and nothing else is drawn in the same cell.
    std::vector<juxString> texts;
    for (const juxDrawnText& text : recorder.Inside(rect)) {
        texts.push_back(text.text);
    }
    return texts;
}

// Both layouts get the same customer and the same line, so each difference between the cases comes
// from the mode alone. The invoice case calls no setter: it is the mode a new document starts in.
TEST(juxOrderComponentPaintTest, TheTitleChoosesTheBlocksTotalsAndScanButtons) {
    struct Case {
        const char* name;
        bool returnInvoice;
        const char16_t* leftCaption;
        bool shipTo;
        std::vector<const char16_t*> labels;
        // The amounts are compared as drawn, with the space that follows them, so the texts here
        // must keep it.
        std::vector<const char16_t*> values;
        bool scanButtons;
    };
    const Case cases[] = {
        {"return invoice",
         true,
         u"CUSTOMER:",
         false,
         {u"Subtotal:", u"Tax Amount:", u"Discount Amount:", u"Total:"},
         {u"10.00 ", u"0.90 ", u"1.00 ", u"9.90 "},
         false},
        {"invoice",
         false,
         u"BILL TO:",
         true,
         {u"Subtotal:", u"Tax Amount:", u"Discount Amount:", u"Total:", u"Payments Received:"},
         {u"10.00 ", u"0.90 ", u"1.00 ", u"9.90 ", u"0.00 "},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxOrderComponent document;
        if (c.returnInvoice) {
            document.SetReturnInvoiceMode();
        }
        document.SetCustomer(u"C1", u"ACC-7", u"Bill Name", u"1 Bill Street", u"Billtown", u"BT 1",
                             u"Ship Name", u"2 Ship Street", u"Shiptown", u"ST 2");
        // The amounts expected above follow from this line: 2 x 5 is the subtotal 10.00, a 10
        // percent discount takes off 1.00, 10 percent tax on the remaining 9.00 is 0.90, and 9.00
        // + 0.90 gives 9.90. Tax on the undiscounted 10.00 would give 1.00 and a total of 10.00.
        AddOrderLine(document, u"A", u"2", u"5", 10, 10);
        // The painting comes before anything is read from the layout, because the drawing is what
        // fills in the rectangles.
        PaintedOrder painted(document, kWidth, OrderScreenHeightFor(6));
        const DrawingRecorder& recorder = painted.recorder;
        const juxOrderComponent::Layout& l = document.GetLayout();

        EXPECT_NE(recorder.Find(c.leftCaption), nullptr);
        EXPECT_NE(recorder.Find(u"Bill Name"), nullptr) << "the left block shows the bill-to address";
        // Entry 0 of a block belongs to its caption, so the four address parts sit in entries 1 to
        // 4. Checking the first and the last shows that none has slipped a row.
        EXPECT_EQ(TextsIn(recorder, l.leftBlockLines[1]), std::vector<juxString>{u"Bill Name"});
        EXPECT_EQ(TextsIn(recorder, l.leftBlockLines[4]), std::vector<juxString>{u"BT 1"});
        // Comparing the two truth values checks presence for the invoice and absence for the
        // return invoice with the same line.
        EXPECT_EQ(recorder.Find(u"SHIP TO:") != nullptr, c.shipTo);
        EXPECT_EQ(recorder.Find(u"Ship Name") != nullptr, c.shipTo);
        EXPECT_EQ(l.shipToButton.width > 0, c.shipTo) << "the caption button only with the block";

        // The loop covers all five total rows in both cases. A return invoice has four labels, so
        // its fifth pass takes the else branch and checks that no payments row is left there.
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const std::vector<juxString> label = TextsIn(recorder, l.labelCells[i]);
            const std::vector<juxString> value = TextsIn(recorder, l.valueCells[i]);
            if (i < c.labels.size()) {
                EXPECT_EQ(label, std::vector<juxString>{c.labels[i]});
                EXPECT_EQ(value, std::vector<juxString>{c.values[i]});
            } else {
                EXPECT_TRUE(label.empty());
                EXPECT_TRUE(value.empty());
            }
        }

        for (const char16_t* caption : {u"Scan SKU", u"Scan Manufacturer code", u"Scan Vendor Code"}) {
            EXPECT_EQ(recorder.Find(caption) != nullptr, c.scanButtons) << juxString(caption).ToUtf8();
        }
        // Looking for the captions is not enough: a rectangle kept for a button that is not drawn
        // would still answer the mouse, so the stored rectangles are checked as well.
        for (const juxRect* button : {&l.scanSkuButton, &l.scanManufacturerButton, &l.scanVendorButton}) {
            if (c.scanButtons) {
                EXPECT_GT(button->width, 0);
            } else {
                EXPECT_EQ(*button, juxRect()) << "nothing to click where a scan button would be";
            }
        }
        // These texts do not depend on the mode, so they are expected in both cases.
        EXPECT_NE(recorder.Find(u"<< Add to invoice"), nullptr);
        EXPECT_NE(recorder.Find(u"Enter SKU >> "), nullptr);
        EXPECT_NE(recorder.Find(u"ACCOUNT#: ACC-7"), nullptr);
    }
}

// Heights are written in terms of the measured text height and so follow the font, while
// horizontal positions are fixed pixels. The document has no customer and no lines of its own: the
// layout does not need them.
TEST(juxOrderComponentPaintTest, TheLayoutOfADocument800PixelsWide) {
    const int h = OrderScreenTextHeight();
    // The heading row and the counter row are 3 pixels taller than a text; the rows of the grid
    // are exactly one text high.
    const int rh = h + 3;
    juxOrderComponent document;
    PaintedOrder painted(document, kWidth, OrderScreenHeightFor(6));
    const juxOrderComponent::Layout& l = document.GetLayout();
    // The page is inset 20 pixels left and right: 760 wide from x 20; the grid starts at 20 + 31.
    struct Column {
        const char* name;
        const juxRect& rect;
        int width;
    };
    const Column columns[] = {{"SKU", l.skuColumn, 144},
                              {"DESCRIPTION", l.descriptionColumn, 214},
                              {"EMPLOYEE", l.employeeColumn, 98},
                              {"QUANTITY", l.quantityColumn, 76},
                              {"UNITPRICE", l.unitPriceColumn, 98},
                              {"ITEMTOTAL", l.itemTotalColumn, 98}};
    // The columns must follow each other without a gap: 51, 195, 409, 507, 583 and 681, ending at
    // 779. A column that changes its width moves all those to its right.
    int x = 51;
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        EXPECT_EQ(column.rect.x, x);
        EXPECT_EQ(column.rect.width, column.width);
        EXPECT_EQ(column.rect.height, rh);
        x += column.width;
    }
    // 728 is the sum of the six column widths, 144 + 214 + 98 + 76 + 98 + 98, so the grid ends
    // where the last column does.
    EXPECT_EQ(l.grid, juxRect(51, l.skuColumn.GetBottom(), 728, 6 * h));
    EXPECT_EQ(document.GetVisibleRowCount(), 6);
    EXPECT_EQ(l.counterRow, juxRect(51, l.grid.GetBottom(), 728, rh));

    // The blocks: (760 - 50) / 2 wide, 30 apart, from the page's top.
    EXPECT_EQ(l.leftBlockLines[0], juxRect(30, 15, 355, h));
    EXPECT_EQ(l.leftBlockLines[1], juxRect(30, 15 + h + 4, 355, h));
    // The step is 354, not the block's width of 355, which puts the right block at x 414.
    EXPECT_EQ(l.rightBlockLines[0], juxRect(30 + 354 + 30, 15, 355, h));
    EXPECT_EQ(l.shipToButton.y, 5);
    // Only the centre of the button is fixed, at 414 + 177 = 591, so its width may follow its
    // caption.
    EXPECT_EQ(l.shipToButton.x + l.shipToButton.width / 2, 414 + 355 / 2) << "centred on the right frame";

    // The totals in the TOTAL column, one under the other, their labels over QTY and PRICE.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l.valueCells[i], juxRect(l.itemTotalColumn.x, l.counterRow.GetBottom() + 1 + i * h, 98, h));
        EXPECT_EQ(l.labelCells[i], juxRect(l.quantityColumn.x, l.valueCells[i].y, 76 + 98, h));
    }
    // The entry controls have no rows of their own but share those of the totals: the SKU entry
    // stands beside total 1, the add button covers totals 2 and 3, and the scan buttons begin
    // beside total 2. Moving the totals moves them all.
    EXPECT_EQ(l.entryLabel, juxRect(51, l.valueCells[1].y, 144, h));
    // The box starts 2 pixels inside its column and ends with it: 214 - 2 = 212.
    EXPECT_EQ(l.entryBox, juxRect(l.descriptionColumn.x + 2, l.valueCells[1].y, 212, h));
    EXPECT_EQ(l.addButton, juxRect(l.entryBox.x, l.valueCells[2].y, 212, 2 * h));
    // A scan button is one pixel lower than its row, which keeps a gap between buttons standing
    // one under the other.
    EXPECT_EQ(l.scanSkuButton, juxRect(51, l.valueCells[2].y, 144, h - 1));
    EXPECT_EQ(l.scanVendorButton, juxRect(51, l.valueCells[4].y, 144, h - 1));
    EXPECT_LE(l.valueCells[4].GetBottom(), OrderScreenHeightFor(6) - 1) << "the totals stay in the area";

    // The scroll strip right of the page, over the grid, in two halves.
    EXPECT_EQ(l.scrollStrip, juxRect(780, l.grid.y, 18, l.grid.height));
    EXPECT_EQ(l.scrollUpZone, juxRect(780, l.grid.y, 18, 3 * h));
    EXPECT_EQ(l.scrollDownZone, juxRect(780, l.grid.y + 3 * h, 18, 3 * h));
}

// The four lines differ in quantity and price: whole numbers, a quantity of 0, both empty, and a
// price with one decimal.
TEST(juxOrderComponentPaintTest, TheCellsOfALine) {
    const int h = OrderScreenTextHeight();
    juxOrderComponent document;
    document.SetEditable(0);
    document.AddLine(u"I1", u"A", u"P-9", u"Widget", u"2", u"5", u"", 0, 0, u"", 0, 0, u"", u"", 0);
    AddOrderLine(document, u"B", u"0", u"7");
    AddOrderLine(document, u"C", u"", u"");
    AddOrderLine(document, u"D", u"3", u"1.5");
    PaintedOrder painted(document, kWidth, OrderScreenHeightFor(6));
    const DrawingRecorder& recorder = painted.recorder;
    const juxOrderComponent::Layout& l = document.GetLayout();
    const auto cell = [&](int line, const juxRect& column) {
        return TextsIn(recorder, juxRect(column.x, l.grid.y + line * h, column.width, h));
    };
    using Texts = std::vector<juxString>;
    EXPECT_EQ(document.FindLine(0)->hitRect, juxRect(51, l.grid.y, 728, h));
    EXPECT_EQ(document.FindLine(3)->hitRect, juxRect(51, l.grid.y + 3 * h, 728, h));
    EXPECT_EQ(cell(0, l.skuColumn), Texts{u" A"});
    // The part number is joined to the description with "-P#", and the text begins with a space.
    EXPECT_EQ(cell(0, l.descriptionColumn), Texts{u" Widget-P#P-9"});
    EXPECT_EQ(cell(0, l.quantityColumn), Texts{u"2 "});
    EXPECT_EQ(cell(0, l.unitPriceColumn), Texts{u"5 "}) << "as typed";
    EXPECT_EQ(cell(0, l.itemTotalColumn), Texts{u"10.00 "});
    EXPECT_EQ(cell(1, l.quantityColumn), Texts{}) << "a quantity of 0 shows nothing";
    EXPECT_EQ(cell(1, l.unitPriceColumn), Texts{u"7 "});
    EXPECT_EQ(cell(2, l.quantityColumn), Texts{}) << "nor does an empty one";
    // An empty price is still drawn, as the trailing space alone, whereas an empty quantity draws
    // no text at all. The two expectations differ for that reason.
    EXPECT_EQ(cell(2, l.unitPriceColumn), Texts{u" "});
    EXPECT_EQ(cell(3, l.unitPriceColumn), Texts{u"1.5 "});
    // The total always gets two decimals, 3 x 1.5 = 4.50, although the price beside it keeps the
    // form in which it was typed.
    EXPECT_EQ(cell(3, l.itemTotalColumn), Texts{u"4.50 "});
    EXPECT_NE(recorder.Find(u" EMPLOYEE"), nullptr);
    EXPECT_NE(recorder.Find(u"QTY "), nullptr);
    EXPECT_EQ(l.plusColumn, juxRect()) << "a read-only document shows no line buttons";
    EXPECT_EQ(recorder.Find(u"+"), nullptr);
}

// While the document has the focus a QTY or PRICE cell is filled only while its text is selected, so
// that a cell whose next key replaces its text looks different from one whose next key is appended.
TEST(juxOrderComponentPaintTest, ASelectedCellIsFilledOnlyWhileItsTextIsSelected) {
    OrderScreen s;
    TestOrder& d = s.Document();
    AddOrderLine(d, u"A1", u"12", u"4.20");
    AddOrderLine(d, u"A2", u"6", u"5.25");
    // The rectangle is looked up at each call rather than once here, so the checks get the cell as
    // the layout has it at that moment.
    const EntryCellRect cell = [&s](int line, EntryColumn column) {
        return s.Cell(line, column == EntryColumn::Quantity ? &OrderLayout::quantityColumn
                                                            : &OrderLayout::unitPriceColumn);
    };
    // The caret is drawn in the colour of the line's texts.
    CheckNumberCellLooks(s, cell, juxColor(92, 92, 92));
    s.Run();
}

TEST(juxOrderComponentPaintTest, TheCounterNamesTheLinesInView) {
    TestOrder document;
    document.SetEditable(0);
    for (int i = 1; i <= 12; ++i) {
        AddOrderLine(document, juxString(u"S") + juxString::FromInt(i));
    }
    document.SetFirstVisible(3);
    PaintedOrder painted(document, kWidth, OrderScreenHeightFor(10));
    EXPECT_EQ(document.GetLineCount(), 12) << "a read-only document gets no blank line";
    EXPECT_EQ(document.GetVisibleRowCount(), 10);
    EXPECT_EQ(document.GetLastVisibleRow(), 11);
    // Rows count from 0 and the counter from 1, so rows 3 to 11 read as 4 to 12.
    const juxDrawnText* counter = painted.recorder.Find(u"ITEMS 4  TO  12  OF  12");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->rect, document.GetLayout().counterRow);
    EXPECT_EQ(document.FindLine(2)->hitRect, juxRect()) << "above the view: never drawn";
    EXPECT_EQ(document.FindLine(3)->hitRect.y, document.GetLayout().grid.y);
}

TEST(juxOrderComponentPaintTest, SetFirstVisibleRowKeepsTheViewFull) {
    struct Case {
        int64_t row;
        int first;
        int last;
    };
    // With 12 lines and 10 rows the last start that fills the view is 12 - 10 = 2, which is what 5
    // becomes. 12 and -1 name no line and leave the view where it was, at 3. The last row is read
    // without another painting and is the first plus 10, at most 11.
    const Case cases[] = {{12, 3, 11}, {-1, 3, 11}, {5, 2, 11}, {1, 1, 11}, {0, 0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TestOrder document;
        document.SetEditable(0);
        for (int i = 1; i <= 12; ++i) {
            AddOrderLine(document, juxString(u"S") + juxString::FromInt(i));
        }
        // 3 is a start that SetFirstVisibleRow itself would never settle on here, so finding it
        // afterwards proves that the call changed nothing.
        document.SetFirstVisible(3);
        // How many rows fit depends on the height painted on, so the painting has to come before
        // the row is set.
        PaintedOrder painted(document, kWidth, OrderScreenHeightFor(10));
        document.SetFirstVisibleRow(c.row);
        EXPECT_EQ(document.GetFirstVisibleRow(), c.first);
        EXPECT_EQ(document.GetLastVisibleRow(), c.last);
    }
}

TEST(juxOrderComponentPaintTest, TheWindowsScrollBarMovesTheView) {
    ControlInFrame<TestOrder> test(kWidth, OrderScreenHeightFor(10));
    TestOrder& document = test.control;
    document.SetEditable(0);
    for (int i = 1; i <= 12; ++i) {
        AddOrderLine(document, juxString(u"S") + juxString::FromInt(i));
    }
    platform::HeadlessPlatform& platform = test.Platform();
    // The step is queued now and runs inside Run, once the window is up. The button's rectangle
    // has to be read in there, since the bar has no place before that.
    platform.Then([&] {
        const juxRect button = document.GetScrollBar().GetLineDownButton();
        // A failed ASSERT leaves only this lambda; the test itself goes on to the expectations
        // after Run.
        ASSERT_GT(button.height, 0) << "more lines than the view: the bar is shown";
        platform.Click(test.Frame(), button.x + button.width / 2, button.y + button.height / 2);
    });
    test.Run();
    EXPECT_EQ(document.GetVisibleRowCount(), 10);
    EXPECT_EQ(document.GetFirstVisibleRow(), 1);
    EXPECT_EQ(document.GetLastVisibleRow(), 10);
    EXPECT_LT(document.GetLayout().scrollStrip.GetRight(), document.GetScrollBar().GetBar().x)
        << "the page gives way to the bar";
}

TEST(juxOrderComponentPaintTest, AnEditableDocumentAlwaysEndsWithOneBlankLine) {
    juxOrderComponent document;
    {
        // Nothing has been added to the document, so the one line found here comes from the
        // painting.
        PaintedOrder painted(document, kWidth, OrderScreenHeightFor(4));
        EXPECT_EQ(OrderSkus(document), std::vector<std::string>{""});
        EXPECT_EQ(painted.recorder.Find(u"+") != nullptr, true) << "an editable line has its buttons";
        EXPECT_GT(document.GetLayout().plusColumn.width, 0);
    }
    // The document already ends with a blank line from the first painting. The new line must end
    // up before the blank one, not after it.
    AddOrderLine(document, u"A");
    // Adding a line is a change, so the flag is cleared after it; only the paintings below could
    // set it again.
    document.ClearModified();
    // The second round shows that a painting which finds a blank line at the end adds no other.
    for (int paint = 0; paint < 2; ++paint) {
        PaintedOrder painted(document, kWidth, OrderScreenHeightFor(4));
        EXPECT_EQ(OrderSkus(document), (std::vector<std::string>{"A", ""}));
    }
    EXPECT_EQ(document.IsModified(), 0) << "the blank line is no change";

    juxOrderComponent readOnly;
    readOnly.SetEditable(0);
    PaintedOrder painted(readOnly, kWidth, OrderScreenHeightFor(4));
    EXPECT_EQ(readOnly.GetLineCount(), 0);
    for (const juxDrawnText& text : painted.recorder.texts) {
        EXPECT_NE(text.text.Left(6), juxString(u"ITEMS ")) << "no counter without lines";
    }
}

TEST(juxOrderComponentPaintTest, TheEmployeeListOpensUnderItsCell) {
    const int rh = OrderScreenTextHeight() + 3;
    struct Case {
        const char* name;
        std::vector<const char16_t*> names;
        int rows;
    };
    // The list has one row more than there are names, up to seven: 0 + 1 = 1, 3 + 1 = 4, and 9 + 1
    // = 10 is cut to 7.
    const Case cases[] = {
        {"empty: one empty row", {}, 1},
        {"three: a row more", {u"Pat", u"Lee", u"Kim"}, 4},
        {"nine: seven rows", {u"E1", u"E2", u"E3", u"E4", u"E5", u"E6", u"E7", u"E8", u"E9"}, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestOrder document;
        document.SetEditable(0);
        // Numbers are given out from 1 in the order of the names, so the "2" on the line below
        // stands for names[1].
        int number = 1;
        for (const char16_t* name : c.names) {
            document.AddEmployee(juxString::FromInt(number++), name);
        }
        document.AddLine(u"", u"A", u"", u"", u"1", u"1", u"", 0, 0, u"", 0, 0, u"", u"2", 0);
        document.SelectCell(0, u"EMPLOYEE");
        document.OpenEmployeeList();
        PaintedOrder painted(document, kWidth, OrderScreenHeightFor(10));
        const juxOrderComponent::Layout& l = document.GetLayout();
        // The cell is one grid row high, rh - 3, while each row of the list takes the full rh.
        const juxRect anchor(l.employeeColumn.x, l.grid.y, l.employeeColumn.width, rh - 3);
        EXPECT_EQ(l.employeeAnchor, anchor);
        // The list is wider than its cell: 98 + 76 + 98 = 272 pixels, across the EMPLOYEE, QTY and
        // PRICE columns.
        EXPECT_EQ(l.employeeList, juxRect(anchor.x, anchor.GetBottom() + 1, 98 + 76 + 98, c.rows * rh));
        // Without a second name the line's number matches no employee, and names[1] would read
        // past the end.
        if (c.names.size() >= 2) {
            EXPECT_EQ(document.FindLine(0)->employeeName, juxString(c.names[1])) << "the name of number 2";
            EXPECT_NE(painted.recorder.Find(c.names[0]), nullptr);
        }
    }
}

} // namespace
