// The purchase-order document drawn: one layout for the screen and the paper (the title and header rows,
// the vendor box, the grid of lines and the totals), the screen's paint of the visible lines and the
// print of the whole order on the report printer, page by page.
//
// Paper leaves out what only helps on screen: the button face of the column headers, the row separators,
// the column lines, the current cell and the "ITEMS" strip; it adds the contact and payment-methods rows.
// A printer record's plain flag leaves out the decorations on paper too.
#include "sales/documents/juxPurchaseOrderComponent.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"
#include "sales/documents/DocumentPainting.h"
#include "sales/documents/DocumentPrinting.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <vector>

namespace {

const juxColor kHeaderTextColor(92, 92, 92);
const juxColor kRuleColor(158, 158, 158);
const juxColor kArrowColor(0, 0, 0);

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

// Row heights are measured from the font, so a change of size also changes how many lines fit on
// the screen or on a page.
constexpr int kScreenFontSize = 10;
constexpr int kPaperFontSize = 11;
constexpr int kTitleFontSize = 20;

void SelectFont(juxDrawable& surface, int pointSize) {
    SetDocumentFont(surface, pointSize, 0);
}

// DrawHeader, DrawRows and DrawFoot each call this before they measure a row, so that none of them
// depends on the font left by the step before.
void SelectBaseFont(juxDrawable& surface, int printing) {
    SelectFont(surface, printing ? kPaperFontSize : kScreenFontSize);
}

// A line across a rectangle's width at y.
void RuleAcross(juxDrawable& surface, const juxRect& rect, int y) {
    surface.DrawLineColor(rect.x, y, rect.x + rect.width, y, kRuleColor);
}

// A cell of the grid: its column's span in the row.
juxRect CellOf(const juxRect& column, const juxRect& row) {
    // Only the column's x and width are used; its own y and height are those of the header cell.
    return juxRect(column.x, row.y, column.width, row.height);
}

// The caret of a number cell, just left of the blank that ends its text.
void DrawNumberCaret(juxDrawable& surface, const juxRect& cell, const juxColor& color) {
    // Number texts are drawn right-aligned with a blank at their end, so the caret stands where
    // that blank begins: with a right edge of 149 and a blank 4 wide, at 146.
    const int x = cell.GetRight() + 1 - surface.GetTextWidth(u" ");
    // A blank measured as 0 or 1 wide would put the caret on or past the cell's edge, and then it
    // is not drawn.
    if (x < cell.GetRight()) {
        surface.DrawLineColor(x, cell.y + 2, x, cell.GetBottom() - 2, color);
    }
}

} // namespace

// The steps run in a fixed order: DrawHeader gives the y where the grid starts, DrawRows places
// the columns and the strip, and DrawFoot reads those rectangles and the vendor box. The results
// stay in m_layout and in the lines, also after a print. The count of visible rows is not touched
// here; Paint sets it from linesDrawn.
void juxPurchaseOrderComponent::DrawDocument(juxDrawable* surface, juxRect& rect, int firstLine, int printing,
                                             int* linesDrawn, int plain) {
    if (surface == nullptr) {
        return;
    }
    juxDrawable& s = *surface;
    if (!printing && !plain) {
        s.FillDefaultBackground(rect);
    }
    if (linesDrawn != nullptr) {
        *linesDrawn = 0;
    }
    juxRect area;
    if (printing) {
        // All four margins come from the width: a page of 1000 by 1400 gets 50 on each side and
        // leaves 900 by 1300.
        const int m = rect.width * 5 / 100;
        area = juxRect(rect.x + m, rect.y + m, rect.width - 2 * m, rect.height - 2 * m);
    } else {
        area = juxRect(rect.x + 20, rect.y + 20, rect.width - 40, rect.height - 10);
    }
    const int gridTop = DrawHeader(s, area, printing);
    juxRect strip;
    const int drawn = DrawRows(s, area, gridTop, firstLine, printing, plain, strip);
    if (linesDrawn != nullptr) {
        *linesDrawn = drawn;
    }
    const int lastDrawn = std::min(firstLine + drawn - 1, GetLineCount() - 1);
    DrawFoot(s, area, strip, firstLine, lastDrawn, printing, plain);
    s.DrawBorder(rect);
}

int juxPurchaseOrderComponent::DrawHeader(juxDrawable& s, const juxRect& area, int printing) {
    s.SetTextColor(kHeaderTextColor);
    SelectFont(s, kTitleFontSize);
    // Measured while the title font is set; on paper half of this height is also the space under
    // the title.
    const int titleHeight = s.GetTextHeight(u"M");
    const juxRect title(area.x, area.y, area.width, titleHeight);
    // The company name and the title share one rectangle, one at its left and the other at its
    // right, so a very long name can run into the title.
    DrawTextIn(s, m_companyName, title, kLeft, kHeaderTextColor);
    DrawTextIn(s, TranslateLabel(u"PURCHASE ORDER"), title, kRight, kHeaderTextColor);

    SelectBaseFont(s, printing);
    const int h = s.GetTextHeight(u"M");
    const int w15 = area.width * 15 / 100;
    const int w85 = area.width * 85 / 100;
    struct Row {
        juxString left;
        const char16_t* label;
        juxString value;
    };
    std::vector<Row> rows = {{m_companyAddressLine, u"DATE:", m_orderDate},
                             {m_companyCityLine, u"PO#:", m_orderNumber},
                             {m_companyTelephone, u"ACCOUNT#:", m_accountNumber}};
    // Each optional row pushes the vendor box and the grid down by one row height, which leaves
    // less room for lines.
    if (!m_shipCompanyNumber.IsEmpty()) {
        rows.push_back({juxString(), u"SHIP BY#:", m_shipCompanyName + u"-" + m_shipCode});
    }
    if (printing) {
        rows.push_back({juxString(), u"CONTACT:", g_theApp().GetCurrentUserName()});
        rows.push_back({juxString(), u"PAYMENT METHOD(S):", m_paymentMethods});
    }
    int y = title.GetBottom() + (printing ? titleHeight / 2 : 5);
    int lastBottom = y - 1;
    for (const Row& row : rows) {
        DrawTextIn(s, row.left, juxRect(area.x + 10, y, area.width - 20, h), kLeft, kHeaderTextColor);
        // The labels end at 85 percent of the width and the values take the last 15 percent: in a
        // width of 800, 680 and 120.
        DrawTextIn(s, TranslateLabel(row.label), juxRect(area.x, y, w85, h), kRight, kHeaderTextColor);
        DrawTextIn(s, row.value, juxRect(area.GetRight() - w15, y, w15, h), kRight, kHeaderTextColor);
        lastBottom = y + h - 1;
        y = lastBottom + 1;
    }

    // The rule lies 10 above this y. On screen, with the last row ending at 100, the separator is
    // 110, the rule is at 100 and the vendor box starts at 120. On paper with rows 40 high these
    // are 140, 130 and 180.
    const int separator = lastBottom + (printing ? h : 10);
    RuleAcross(s, area, separator - 10);
    y = separator + (printing ? h : 10);

    // The vendor box: its caption's row, 5 pixels of space, then the name and the three lines. Its
    // frame and texts are drawn with the foot, over what the grid left.
    const int half = (area.width - 50) / 2;
    // Written straight into the layout, because DrawFoot places the vendor's texts by these rows
    // after the grid is drawn.
    juxRect* vendor = m_layout.vendorRows;
    vendor[0] = juxRect(area.x + 10, y, half, h);
    vendor[1] = juxRect(area.x + 10, vendor[0].GetBottom() + 5, half, h);
    for (int i = 2; i < 5; ++i) {
        vendor[i] = juxRect(area.x + 10, vendor[i - 1].GetBottom() + 1, half, h);
    }
    const juxRect box(area.x + 10, y, half, vendor[4].GetBottom() - y + (printing ? h : 10));
    m_layout.vendorBox = box;
    RuleAcross(s, area, box.GetBottom() + (printing ? h : 10));
    // The grid starts as far below the rule as the rule is below the vendor box: 10 and 10 on
    // screen, a row height each on paper.
    return box.GetBottom() + (printing ? 2 * h : 20);
}

// Returns how many rows fit, counting empty ones after the last line: 12 rows with 3 lines return
// 12. Paint keeps this number as the size of the view, and Print hands it back as the page's
// count.
int juxPurchaseOrderComponent::DrawRows(juxDrawable& s, const juxRect& area, int top, int firstLine,
                                        int printing, int plain, juxRect& strip) {
    const bool decorated = !printing && !plain;
    SelectBaseFont(s, printing);
    const int lineHeight = s.GetTextHeight(u"M");
    const int headerHeight = lineHeight + 3;
    Layout& l = m_layout;
    const int sku = area.width * 18 / 100;
    const int quantity = area.width * 10 / 100;
    const int price = area.width * 13 / 100;
    const int total = area.width * 13 / 100;
    // The description takes what the other columns leave, so the remainders of the divisions end
    // up here. In a width of 1000 the others take 180, 100, 130 and 130, 20 is kept for the
    // arrows, and 440 is left.
    const int description = area.width - price - total - quantity - sku - 20;
    const int widths[] = {sku, description, quantity, price, total};
    // Pointers into m_layout: the loop sets the very rectangles from which DrawLine and DrawFoot
    // take their columns.
    juxRect* headers[] = {&l.skuHeader, &l.descriptionHeader, &l.quantityHeader, &l.priceHeader,
                          &l.totalHeader};
    int x = area.x + 19;
    for (int i = 0; i < 5; ++i) {
        *headers[i] = juxRect(x, top, widths[i], headerHeight);
        x += widths[i];
    }
    // GetRight is the last position inside the cell, hence the 1 added to get a width.
    const juxRect band(l.skuHeader.x, top, l.totalHeader.GetRight() + 1 - l.skuHeader.x, headerHeight);
    juxColor captionColor = juxDefaultTextColor();
    if (decorated) {
        s.DrawButtonFace(band);
        captionColor = juxSchemeTextColor();
    }
    const struct {
        const juxRect& cell;
        const char16_t* caption;
        bool right;
    } captions[] = {{l.skuHeader, u"SKU", false},
                    {l.descriptionHeader, u"DESCRIPTION", false},
                    {l.quantityHeader, u"QTY", true},
                    {l.priceHeader, u"PRICE", true},
                    {l.totalHeader, u"TOTAL", true}};
    for (const auto& each : captions) {
        // The blank goes on the side the caption is aligned to, as in the cells below, so captions
        // and values line up.
        const juxString caption =
            each.right ? TranslateLabel(each.caption) + u" " : juxString(u" ") + TranslateLabel(each.caption);
        DrawTextIn(s, caption, each.cell, each.right ? kRight : kLeft, captionColor);
        s.DrawRectColor(each.cell, kRuleColor);
    }
    s.DrawCaptionFrame(band, kRuleColor, juxString(), kLeft);

    // Paper has no ITEMS strip; with height 0 it takes no room, yet DrawFoot can still place the
    // totals below it.
    const int stripHeight = printing ? 0 : headerHeight;
    juxRect& body = l.gridBody;
    body.x = band.x;
    body.y = band.GetBottom() + (printing ? headerHeight : 10);
    body.width = band.width;
    body.height = area.GetBottom() - 4 * headerHeight - stripHeight - body.y;
    // Placed before the body is cut to whole rows, so the strip and the totals below it do not
    // shift with the remainder.
    strip = juxRect(body.x, body.GetBottom(), body.width, stripHeight);
    // A font height of 0 would divide by zero, and a window too low for the grid gives a negative
    // height; both end as 0 rows. A height of 305 with lines of 16 gives 19 rows, and the body
    // becomes 304 high.
    const int rows = lineHeight > 0 ? std::max(body.height / lineHeight, 0) : 0;
    body.height = rows * lineHeight;

    // Runs over all rows, not just the lines, because on screen the empty rows get separators too.
    for (int i = firstLine; i < firstLine + rows; ++i) {
        const juxRect row(body.x, body.y + (i - firstLine) * lineHeight, body.width, lineHeight);
        if (IsValidLine(i)) {
            s.DrawRightArrow(juxRect(area.x, row.y, 20, lineHeight), kArrowColor, 1);
            Line& line = m_lines[static_cast<size_t>(i)];
            // Only lines in this view get a new rectangle. One scrolled out keeps that of an
            // earlier drawing, so hitRect means something only for a visible line.
            line.hitRect = row;
            // On paper a line without a description keeps its row and its arrow but shows no
            // texts; its amount is still part of the totals.
            if (!printing || !line.description.IsEmpty()) {
                DrawLine(s, line, i, row, decorated);
            }
        }
        // The last row needs no separator, since the rule at the bottom of the body closes it.
        if (decorated && i < firstLine + rows - 1) {
            RuleAcross(s, row, row.GetBottom());
        }
    }
    RuleAcross(s, body, body.GetBottom());
    if (decorated) {
        s.DrawRectColor(body, kRuleColor);
    }
    return rows;
}

// The cells come from the header rectangles in m_layout, so DrawRows must have placed the columns
// before it calls this.
void juxPurchaseOrderComponent::DrawLine(juxDrawable& s, Line& line, int index, const juxRect& row,
                                         int decorated) {
    const Layout& l = m_layout;
    const juxColor text = juxDefaultTextColor();
    const auto isCurrent = [&](const char16_t* key) {
        // Not being decorated makes this false for every cell, so a printed page shows neither
        // caret nor selection.
        return decorated && index == m_currentLine && m_currentColumn.EqualsNoCase(key);
    };
    // While the document has the focus the current TOTAL cell is filled, and the current QTY or PRICE
    // cell while its text is selected: typed into, it shows its caret on its own background, so that a
    // cell whose next key replaces its text looks different from one whose next key is appended.
    const auto numberCellColor = [&](const juxRect& cell, const char16_t* key) {
        // The key is wrapped in a juxString so that the texts are compared and not the addresses
        // of two literals.
        if (isCurrent(key) && IsFocused() && (m_numberTextSelected || juxString(key) == kItemTotal)) {
            s.FillSelection(cell);
            return juxSchemeSelectionTextColor();
        }
        return text;
    };

    DrawTextIn(s, juxString(u" ") + line.partNumber, CellOf(l.skuHeader, row), kLeft, text);

    const juxRect descriptionCell = CellOf(l.descriptionHeader, row);
    if (isCurrent(kDescription)) {
        s.SetTextColor(text);
        // The editor draws the current description itself, as it holds the caret and the
        // selection.
        m_cellEditor.Paint(&s, descriptionCell, line.description, IsFocused(), this);
    } else {
        DrawTextIn(s, juxString(u" ") + line.description, descriptionCell, kLeft, text);
    }

    const juxRect quantityCell = CellOf(l.quantityHeader, row);
    // Called before the text is drawn because it may fill the cell, which would otherwise cover
    // the number. It runs even when the quantity is not shown, so an empty current cell can still
    // be filled.
    const juxColor quantityColor = numberCellColor(quantityCell, kQuantity);
    // A quantity whose whole number is 0 or less shows nothing; its total still counts.
    if (line.quantity.ToLong() > 0) {
        DrawTextIn(s, line.quantity + u" ", quantityCell, kRight, quantityColor);
    }
    // Outside the test above, so that a cell with no quantity shown still has a caret. The caret
    // does not depend on the focus.
    if (isCurrent(kQuantity)) {
        DrawNumberCaret(s, quantityCell, quantityColor);
    }

    const juxRect priceCell = CellOf(l.priceHeader, row);
    const juxColor priceColor = numberCellColor(priceCell, kUnitPrice);
    // The price is shown just as it was typed, while the total beside it is formatted with two
    // decimals.
    DrawTextIn(s, line.unitPrice + u" ", priceCell, kRight, priceColor);
    if (isCurrent(kUnitPrice)) {
        DrawNumberCaret(s, priceCell, priceColor);
    }

    const juxRect totalCell = CellOf(l.totalHeader, row);
    const juxColor totalColor = numberCellColor(totalCell, kItemTotal);
    // Drawing calculates nothing: this is the value left by the last RecalculateTotals.
    DrawTextIn(s, juxString::FromDouble(line.itemTotal, 2) + u" ", totalCell, kRight, totalColor);
}

void juxPurchaseOrderComponent::DrawFoot(juxDrawable& s, const juxRect& area, const juxRect& strip,
                                         int firstLine, int lastDrawn, int printing, int plain) {
    const bool decorated = !printing && !plain;
    SelectBaseFont(s, printing);
    const int lineHeight = s.GetTextHeight(u"M");
    const Layout& l = m_layout;
    // The values stand under the TOTAL column and their labels under QTY and PRICE, so the foot
    // follows the grid's widths.
    const juxRect subtotalValue(l.totalHeader.x, strip.GetBottom() + 1, l.totalHeader.width, lineHeight);
    const juxRect totalValue(l.totalHeader.x, subtotalValue.GetBottom() + 1, l.totalHeader.width, lineHeight);
    const int labelWidth = l.quantityHeader.width + l.priceHeader.width;
    const juxRect subtotalLabel(l.quantityHeader.x, subtotalValue.y, labelWidth, lineHeight);
    const juxRect totalLabel(l.quantityHeader.x, totalValue.y, labelWidth, lineHeight);

    s.SetTextColor(juxDefaultTextColor());
    // The note gets the space under the SKU and DESCRIPTION columns, down to the bottom of the
    // area.
    s.DrawTextMultiLine(m_note,
                        juxRect(l.skuHeader.x, subtotalValue.y, l.skuHeader.width + l.descriptionHeader.width,
                                area.GetBottom() + 1 - subtotalValue.y),
                        kLeft);

    s.DrawCaptionFrame(l.vendorBox, kRuleColor, TranslateLabel(u"VENDOR:"), kCentred);
    const juxString* vendorTexts[] = {&m_vendorName, &m_vendorLine1, &m_vendorLine2, &m_vendorLine3};
    for (int i = 0; i < 4; ++i) {
        // Row 0 belongs to the caption, so the name goes in row 1 and the last address line in row
        // 4.
        DrawTextIn(s, *vendorTexts[i], l.vendorRows[i + 1], kCentred, kHeaderTextColor);
    }

    DrawTextIn(s, TranslateLabel(u"Subtotal:"), subtotalLabel, kRight, juxDefaultTextColor());
    DrawTextIn(s, TranslateLabel(u"Total:"), totalLabel, kRight, juxDefaultTextColor());
    DrawTextIn(s, m_subtotalText + u" ", subtotalValue, kRight, juxDefaultTextColor());
    DrawTextIn(s, m_totalText + u" ", totalValue, kRight, juxDefaultTextColor());

    // This asks for plain and not for decorated: an ordinary printed page keeps the frames round
    // its totals, though it leaves out everything after the return below.
    if (!plain) {
        s.DrawRectColor(subtotalValue, kRuleColor);
        s.DrawRectColor(totalValue, kRuleColor);
    }
    if (!decorated) {
        return;
    }
    const juxRect& body = l.gridBody;
    // SKU is missing because the frame of the body already draws its left edge. The lines are
    // drawn after the rows, so they stay visible over a filled cell.
    for (const juxRect* column : {&l.descriptionHeader, &l.quantityHeader, &l.priceHeader, &l.totalHeader}) {
        s.DrawLineColor(column->x, body.y, column->x, body.GetBottom(), kRuleColor);
    }
    if (!m_lines.empty()) {
        // Indexes count from 0 and the text from 1: first 4, last 8 and 20 lines read "ITEMS 5  TO
        // 9  OF  20".
        const juxString items = juxString(u"ITEMS ") + juxString::FromInt(firstLine + 1) + u"  TO  " +
                                juxString::FromInt(lastDrawn + 1) + u"  OF  " +
                                juxString::FromInt(GetLineCount());
        DrawTextIn(s, items, strip, kCentred, juxDefaultTextColor());
    }
    s.DrawRectColor(strip, kRuleColor);
}

void juxPurchaseOrderComponent::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || !IsPaintEnabled()) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || GetWidth() == 0 || GetHeight() == 0) {
        return;
    }
    // Must come before the drawing, which shows the line totals and the sum texts as it finds
    // them.
    RecalculateTotals();
    int drawn = 0;
    DrawDocument(surface, rect, m_firstVisibleLine, 0, &drawn, 0);
    // The number of rows is known only once the page is laid out. AddLine and the scrolling
    // methods work with this value until the next paint, so after a resize they use the old count
    // until then.
    m_visibleLineCount = drawn;
    m_lastVisibleLine = std::min(m_firstVisibleLine + m_visibleLineCount - 1, GetLineCount() - 1);
}

void juxPurchaseOrderComponent::Print() {
    if (m_lines.empty()) {
        return;
    }
    const bool opened =
        PrintDocumentPages(GetLineCount(), [this](juxPrinter& printer, const juxRect& page,
                                                  const PrinterRecord& record, int firstLine) {
            // The record's flag after its receipt-printer flag asks for plain pages.
            const int plain = record.reservedFlag != 0 ? 1 : 0;
            int drawn = 0;
            // DrawDocument takes a rectangle it could change, and the page is constant, so it gets
            // a copy.
            juxRect area = page;
            DrawDocument(&printer, area, firstLine, 1, &drawn, plain);
            return drawn;
        });
    if (opened) {
        // Printing left paper positions in m_layout and in the lines' hitRect; a new paint puts
        // the screen's back, which the mouse needs.
        Repaint();
    }
}
