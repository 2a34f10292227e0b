// The invoice document on screen: the layout computed at every paint, and the header band, the grid of
// lines with their buttons, the scan row, the totals area and the scroll bar drawn on it.
#include "sales/documents/qvInvoice.h"

#include "core/juxApplication.h"
#include "sales/documents/DocumentPainting.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <iterator>

namespace {

const juxColor kGridLineColor(158, 158, 158);
const juxColor kDueColor(158, 0, 0);
const juxColor kScrollTrackColor(241, 241, 241);
const juxColor kSeparatorColor(128, 128, 128);

// The scroll bar's strip right of the grid.
constexpr int kScrollBarWidth = 20;
constexpr int kDeleteColumnWidth = 20;
constexpr int kRowButtonWidth = 16;
constexpr int kScanGap = 10;

// A rectangle's height cut so that it ends at bottom.
void CutAt(juxRect& rect, int bottom) {
    // Bottoms are inclusive here, so the last kept pixel row is bottom itself. A rectangle at y 5
    // with height 40 ends at 44; cut at 30 it gets height 26 and ends at 30.
    if (rect.GetBottom() > bottom) {
        rect.height = bottom + 1 - rect.y;
    }
}

void DrawPlainButton(juxDrawable& surface, const juxRect& rect, const juxString& caption, int enabled,
                     int pressed) {
    surface.DrawButton(rect, caption, enabled, pressed, 0, 1, juxString(), 0, juxColor(), juxColor(), 0);
}

} // namespace

// The steps depend on each other: the blank line and the totals are settled before anything is
// measured, ComputeLayout sets m_layout and m_pageRows, ShowFrom turns m_pageRows into the visible
// range, and the painting routines read both. A null surface is ignored, and a hidden or
// zero-sized control gets its background only, leaving the former layout in place.
void qvInvoice::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || GetWidth() == 0 || GetHeight() == 0) {
        return;
    }
    // Editing always has a blank line to type into; it does not count as a change.
    if (m_editable && (m_lines.empty() || !m_lines.back()->sku.IsEmpty())) {
        AddLine(juxString(), juxString(), juxString(), juxString(), juxString(), juxString(), juxString(),
                juxString(), juxString(), 0, 0, juxString(), 0, 0, juxString(), juxString(), juxString(), 0);
    }
    // The totals are recalculated at paint time, once for however many changes set the flag. This
    // has to precede PaintLine and PaintTotals, which draw the line totals and the footer texts as
    // they are stored.
    if (m_totalsStale) {
        RecalculateTotals();
        m_totalsStale = 0;
    }
    SetDefaultFont(*surface, 0);
    // The row height comes from the default font, so that font has to be set first. The two extra
    // pixels leave room for the grid line drawn on the bottom pixel row of each row. ComputeLayout
    // divides by this height, so it must not be zero.
    const int rowHeight = surface->GetTextHeight(u"A") + 2;
    surface->FillRectColor(rect, juxDefaultBackgroundColor());
    int mouseX = 0;
    int mouseY = 0;
    GetMousePosition(mouseX, mouseY);

    ComputeLayout(*surface, rect, rowHeight);
    PaintHeaderBand(*surface);
    // PaintHeaderBand leaves the surface on font variant 1, so the default variant is restored for
    // the captions and the rows.
    SetDefaultFont(*surface, 0);
    PaintColumnHeaders(*surface);
    // The same first line is passed back in so that it is clamped again: the page may hold a
    // different number of rows now, or the number of lines may have changed since the last paint.
    ShowFrom(m_firstVisibleLine);
    PaintRows(*surface, rowHeight, mouseX, mouseY);
    PaintScanButtons(*surface);
    PaintTotals(*surface, rowHeight);
    SetDefaultFont(*surface, 0);
    PaintScrollBar(*surface, rowHeight);
    const juxRect& totals = m_layout.totalsArea;
    // The totals area starts 10 pixels below the scan row's last pixel row, so this line runs
    // through the middle of that gap.
    surface->DrawLineColor(totals.x, totals.y - 5, totals.GetRight(), totals.y - 5, kSeparatorColor);
    surface->DrawBorder(m_layout.grid);
    surface->DrawBorder(juxRect(rect.x, rect.y, rect.width - 1, rect.height - 1));
}

// Works inward from both ends: header band and column captions from the top, totals and scan row
// from the bottom, with as many whole grid rows as fit between. For an 800 by 600 rectangle at 0,0
// and h 20, the band covers y 5 to 44, the captions 45 to 66, and the grid starts at 67.
void qvInvoice::ComputeLayout(juxDrawable&, const juxRect& rect, int h) {
    Layout& l = m_layout;
    const juxRect inner(rect.x + 5, rect.y + 5, rect.width - 10, rect.height - 10);
    const int innerBottom = inner.GetBottom();
    l.headerBand = juxRect(inner.x, inner.y, inner.width, 2 * h);
    CutAt(l.headerBand, innerBottom);
    const juxRect& band = l.headerBand;
    l.columnHeaderRow = juxRect(band.x, band.GetBottom() + 1, band.width - kScrollBarWidth, h + 2);
    CutAt(l.columnHeaderRow, innerBottom);
    const int width = l.columnHeaderRow.width;
    l.totalsArea = juxRect(band.x, innerBottom - 3 * h, width, 0);
    l.totalsArea.height = innerBottom + 1 - l.totalsArea.y;
    l.totalsArea.y = std::max(l.totalsArea.y, inner.y);
    // Reserves h + 2 for the scan row and 10 pixels of gap above the totals. In the 600-pixel
    // example the totals start at 534 at first, which puts scanTop at 502.
    const int scanTop = std::max(l.totalsArea.y - h - 12, inner.y);
    const int gridTop = l.columnHeaderRow.GetBottom() + 1;
    // The 2 is the space left between the grid and the scan row. In the example (502 - 67 - 2) /
    // 20 gives 21 rows, so the grid is 420 high and ends at 486. A window too low for a row gives
    // 0, not a negative count.
    m_pageRows = std::max(0, (scanTop - gridTop - 2) / h);
    l.grid = juxRect(band.x, gridTop, width, m_pageRows * h);
    const juxRect scanRow(band.x, l.grid.GetBottom() + 3, width, h + 2);
    // The remainder of the row division is closed up here: the scan row follows the last whole
    // grid row and the totals move up after it, from 534 to 520 in the example. Their height was
    // fixed earlier and stays as it was.
    l.totalsArea.y = scanRow.GetBottom() + 10;

    // The columns, without gaps from the band's left edge; the edit column takes what is left (50 pixels
    // for usual widths).
    const int sku = width * 15 / 100;
    const int quantity = width * 11 / 100;
    const int price = width * 11 / 100;
    const int discount = width * 10 / 100;
    const int total = width * 12 / 100;
    // The description takes the pixels lost to rounding in the percentages; the 70 covers the
    // delete column's 20 and the edit column's 50. With width 770 the others are 115, 84, 84, 77
    // and 92, which leaves 248.
    const int description = width - sku - quantity - price - discount - total - 70;
    const int edit = width - sku - description - quantity - price - discount - total - kDeleteColumnWidth;
    const int columnWidths[] = {sku, description, quantity, price, discount, total, kDeleteColumnWidth, edit};
    // Widths and targets are paired by position, so both arrays must keep the same order, which is
    // also the order from left to right on screen.
    juxRect* columns[] = {&l.skuColumn,      &l.descriptionColumn, &l.quantityColumn, &l.priceColumn,
                          &l.discountColumn, &l.totalColumn,       &l.deleteColumn,   &l.editColumn};
    int x = band.x;
    for (size_t i = 0; i < std::size(columns); ++i) {
        *columns[i] = juxRect(x, l.columnHeaderRow.y, columnWidths[i], l.columnHeaderRow.height);
        x += columnWidths[i];
    }

    const int buttonWidth = (width - 2 * kScanGap) / 3;
    l.scanSkuButton = juxRect(band.x, scanRow.y, buttonWidth, h + 2);
    l.scanManufacturerButton =
        juxRect(l.scanSkuButton.GetRight() + 1 + kScanGap, scanRow.y, buttonWidth, h + 2);
    const int vendorX = l.scanManufacturerButton.GetRight() + 1 + kScanGap;
    // The last button runs to the row's right edge instead of using buttonWidth, so it absorbs the
    // one or two pixels that the division by three may drop.
    l.scanVendorButton = juxRect(vendorX, scanRow.y, scanRow.GetRight() + 1 - vendorX, h + 2);

    // Thirds of the totals area: the payments button, then two columns of label and value.
    const int third = width / 3;
    const int labelWidth = third * 2 / 3;
    const juxRect& totals = l.totalsArea;
    juxRect* values[] = {&l.subtotalValue, &l.discountValue, &l.taxValue,
                         &l.totalValue,    &l.paymentValue,  &l.dueValue};
    for (int i = 0; i < 6; ++i) {
        // The index runs down the first column and then the second: i / 3 picks the column and i %
        // 3 the row. With width 770 a third is 256 and the label part 170, so the subtotal's value
        // starts at 5 + 256 + 170 = 431.
        const int left = totals.x + third * (1 + i / 3);
        *values[i] = juxRect(left + labelWidth, totals.y + (i % 3) * h, third - labelWidth, h);
    }
    // The button fills the lower two of the three totals rows; the top row of its third stays
    // empty.
    l.paymentsButton = juxRect(totals.x, totals.y + h, third, 2 * h);

    const int barX = band.GetRight() - (kScrollBarWidth - 1);
    const int barWidth = kScrollBarWidth - 1;
    l.topButton = juxRect(barX, l.grid.y + 1, barWidth, h);
    l.pageUpButton = juxRect(barX, l.topButton.y + h, barWidth, h);
    l.lineUpButton = juxRect(barX, l.pageUpButton.y + h, barWidth, h);
    // This group is stacked upward from the grid's last pixel row, so bottom, page down and line
    // down appear in reverse order of their computation. The first group is stacked downward from
    // the grid's top.
    l.bottomButton = juxRect(barX, l.grid.GetBottom() + 1 - h, barWidth, h);
    l.pageDownButton = juxRect(barX, l.bottomButton.y - h, barWidth, h);
    l.lineDownButton = juxRect(barX, l.pageDownButton.y - h, barWidth, h);
}

void qvInvoice::PaintHeaderBand(juxDrawable& surface) {
    SetDefaultFont(surface, 1);
    const juxString left = juxString(u" [") + TranslateLabel(u"Invoice Date") + u": " + m_header.invoiceDate +
                           u"] - [" + TranslateLabel(u"Account#") + u": " + m_accountNumber + u"]";
    // An invoice without a number yet is shown as NEW. Print, by contrast, refuses such a
    // document.
    const juxString number = m_header.invoiceNumber.IsEmpty() ? juxString(u"NEW") : m_header.invoiceNumber;
    const juxString right = juxString(u"[") + TranslateLabel(m_quote ? u"Quote#" : u"Invoice#") + u": " +
                            number + u"] - [" + TranslateLabel(u"Sales Rep") + u": " + m_header.salesRepName +
                            u"] ";
    // Both texts share the whole band, one aligned left and the other right, so no split position
    // has to be kept.
    DrawTextIn(surface, left, m_layout.headerBand, 0, juxDefaultTextColor());
    DrawTextIn(surface, right, m_layout.headerBand, 2, juxDefaultTextColor());
}

void qvInvoice::PaintColumnHeaders(juxDrawable& surface) {
    const Layout& l = m_layout;
    surface.DrawButtonFace(l.columnHeaderRow);
    surface.DrawRectColor(l.columnHeaderRow, kGridLineColor);
    // The entries hold references into m_layout, so the captions follow the columns just computed.
    // The delete and edit columns have no caption and are covered only by the button face of the
    // whole row.
    const struct {
        const juxRect& column;
        const char16_t* caption;
    } captions[] = {
        {l.skuColumn, u"SKU"},     {l.descriptionColumn, u"Description"}, {l.quantityColumn, u"Quantity"},
        {l.priceColumn, u"Price"}, {l.discountColumn, u"Discount%"},      {l.totalColumn, u"Total"}};
    for (const auto& each : captions) {
        DrawTextIn(surface, TranslateLabel(each.caption), each.column, 4, juxSchemeTextColor());
        surface.DrawRectColor(each.column, kGridLineColor);
    }
}

void qvInvoice::PaintRows(juxDrawable& surface, int h, int mouseX, int mouseY) {
    const Layout& l = m_layout;
    for (int r = 0; r < m_pageRows; ++r) {
        const juxRect row(l.grid.x, l.grid.y + r * h, l.grid.width, h);
        const int index = m_firstVisibleLine + r;
        // Rows past the last line are left without content but still get their grid line. With no
        // lines m_lastVisibleLine is -1, so m_lines is not indexed at all.
        if (index >= m_firstVisibleLine && index <= m_lastVisibleLine) {
            PaintLine(surface, *m_lines[static_cast<size_t>(index)], index, row, mouseX, mouseY);
        }
        surface.DrawLineColor(row.x, row.GetBottom(), row.x + row.width, row.GetBottom(), kGridLineColor);
    }
    // The vertical lines come after the rows because the cell fills in PaintLine reach the right
    // edge of their columns and would cover them. They start at the caption row so that captions
    // and grid share one line.
    for (const juxRect* column : {&l.skuColumn, &l.descriptionColumn, &l.quantityColumn, &l.priceColumn,
                                  &l.discountColumn, &l.totalColumn}) {
        surface.DrawLineColor(column->GetRight(), l.columnHeaderRow.y, column->GetRight(),
                              l.grid.GetBottom() + 1, kGridLineColor);
    }
}

// Stores the rectangles of the cells and buttons on the line, then draws from them. Only lines in
// view pass through here, so the rectangles of a line scrolled away are not refreshed.
void qvInvoice::PaintLine(juxDrawable& surface, Line& line, int index, const juxRect& row, int mouseX,
                          int mouseY) {
    const Layout& l = m_layout;
    const auto cell = [&row](const juxRect& column) {
        return juxRect(column.x, row.y, column.width, row.height);
    };
    line.rowRect = row;
    // The button lies over the right end of the SKU cell and stops one pixel before the column's
    // edge, which leaves that pixel to the grid line.
    line.lookupButtonRect =
        juxRect(l.skuColumn.GetRight() - kRowButtonWidth, row.y, kRowButtonWidth, row.height);
    line.minusButtonRect =
        juxRect(l.quantityColumn.GetRight() - kRowButtonWidth, row.y, kRowButtonWidth, row.height);
    line.plusButtonRect =
        juxRect(line.minusButtonRect.x - kRowButtonWidth, row.y, kRowButtonWidth, row.height);
    line.deleteButtonRect = juxRect(l.deleteColumn.x, row.y, kDeleteColumnWidth, row.height);
    line.editButtonRect = juxRect(l.editColumn.x, row.y, l.editColumn.width, row.height);
    line.skuRect = cell(l.skuColumn);
    line.descriptionRect = cell(l.descriptionColumn);
    // The quantity cell ends where the plus button starts, so a right-aligned number stays clear
    // of both buttons. For a column at 368 with width 84, minus starts at 435, plus at 419, and
    // the cell is 51 wide.
    line.quantityRect =
        juxRect(l.quantityColumn.x, row.y, line.plusButtonRect.x - l.quantityColumn.x, row.height);
    line.priceRect = cell(l.priceColumn);
    line.discountRect = cell(l.discountColumn);
    line.totalRect = cell(l.totalColumn);

    const bool editingLine = m_editable && index == m_selectedLine;
    // A discount not being edited shows its kept percent with two decimals.
    const juxString shownDiscount = line.discountPercent.IsEmpty()
                                        ? juxString()
                                        : juxString::FromDouble(line.discountPercent.ToDouble(), 2);
    // text refers to the line's own field and is handed to the editor, while shown is a separate
    // copy for plain drawing. For the discount they differ: a kept 7.5 is drawn as 7.50 but edited
    // as 7.5, and an empty one stays empty.
    const struct {
        const char16_t* key;
        const juxRect& rect;
        juxString& text;
        juxString shown;
        bool right;
    } cells[] = {{u"SKU", line.skuRect, line.sku, line.sku, false},
                 {u"DESCRIPTION", line.descriptionRect, line.description, line.description, false},
                 {u"QUANTITY", line.quantityRect, line.quantity, line.quantity, true},
                 {u"PRICE", line.priceRect, line.unitPrice, line.unitPrice, true},
                 {u"DISCOUNT", line.discountRect, line.discountPercent, shownDiscount, true}};
    for (const auto& each : cells) {
        // At most one cell matches, that of the selected line's edit column, and only while the
        // document is editable. The selection colours have to be set before the editor paints over
        // them.
        if (editingLine && m_editColumn.EqualsNoCase(each.key)) {
            surface.FillRectColor(each.rect, juxSchemeSelectionColor());
            surface.SetTextColor(juxSchemeSelectionTextColor());
            m_cellEditor.Paint(&surface, each.rect, each.text, IsFocused(), this);
        } else if (each.right) {
            DrawTextIn(surface, each.shown + u" ", each.rect, 2, juxDefaultTextColor());
        } else {
            DrawTextIn(surface, juxString(u" ") + each.shown, each.rect, 0, juxDefaultTextColor());
        }
    }
    surface.FillRectColor(line.totalRect, juxDisabledFieldColor());
    DrawTextIn(surface, line.lineTotal + u" ", line.totalRect, 2, juxDisabledTextColor());

    // A button looks pressed only while the line and the key match the pressed ones and the mouse
    // is still over it, so moving off the button draws it released.
    const bool pressedLine = m_editable && index == m_pressedLine;
    const struct {
        const juxRect& rect;
        const char16_t* caption;
        const char16_t* key;
    } buttons[] = {{line.lookupButtonRect, u"...", u"SKULOOKUP"},
                   {line.minusButtonRect, u"-", u"SUBQTY"},
                   {line.plusButtonRect, u"+", u"ADDQTY"},
                   {line.deleteButtonRect, u"X", u"DELETEITEM"},
                   {line.editButtonRect, u"Edit", u"EDITITEM"}};
    // The buttons are drawn after the cells because the lookup button overlaps the SKU cell and
    // would otherwise be painted over.
    for (const auto& button : buttons) {
        const int pressed =
            pressedLine && m_pressedButtonKey == button.key && button.rect.Contains(mouseX, mouseY);
        DrawPlainButton(surface, button.rect, juxString(button.caption), m_editable, pressed);
    }
}

void qvInvoice::PaintScanButtons(juxDrawable& surface) {
    const Layout& l = m_layout;
    const struct {
        const juxRect& rect;
        const char16_t* caption;
        const char16_t* key;
    } buttons[] = {{l.scanSkuButton, u"Scan SKU", u"SCANSKU"},
                   {l.scanManufacturerButton, u"Scan Manufacturer Code", u"SCANMANCODE"},
                   {l.scanVendorButton, u"Scan Vendor Code", u"SCANVENDCODE"}};
    for (const auto& button : buttons) {
        // Unlike the buttons in the rows, these look pressed for as long as the key is kept,
        // wherever the mouse is.
        DrawPlainButton(surface, button.rect, juxString(button.caption), m_editable,
                        m_pressedButtonKey == button.key ? 1 : 0);
    }
}

void qvInvoice::PaintTotals(juxDrawable& surface, int h) {
    const Layout& l = m_layout;
    const struct {
        const juxRect& value;
        const char16_t* label;
        const juxString& text;
    } rows[] = {{l.subtotalValue, u"Subtotal:", m_footer.subtotal},
                {l.discountValue, u"Discount:", m_footer.discount},
                {l.taxValue, u"Tax:", m_footer.tax},
                {l.totalValue, u"Total:", m_footer.total},
                {l.paymentValue, u"Payment:", m_footer.payment},
                {l.dueValue, u"Due:", m_footer.due}};
    // This must repeat the arithmetic of ComputeLayout exactly: the label's rectangle is found by
    // stepping back labelWidth from the value's. With width 770 the subtotal's label starts at 431
    // - 170 = 261.
    const int third = l.totalsArea.width / 3;
    const int labelWidth = third * 2 / 3;
    for (int i = 0; i < 6; ++i) {
        // The second column, Total, Payment and Due, is drawn in font variant 1; the default is
        // restored after the loop, before the payments button.
        if (i == 3) {
            SetDefaultFont(surface, 1);
        }
        const juxColor color = i == 5 ? kDueColor : juxDefaultTextColor();
        const juxRect label(rows[i].value.x - labelWidth, rows[i].value.y, labelWidth, h);
        DrawTextIn(surface, TranslateLabel(rows[i].label), label, 2, color);
        DrawTextIn(surface, rows[i].text + u" ", rows[i].value, 2, color);
    }
    SetDefaultFont(surface, 0);
    // A picture button draws its caption as given, so it is translated here.
    surface.DrawButton(l.paymentsButton, TranslateLabel(u"Invoice Payments"), m_editable, 0, 0, 1,
                       juxGetImagePath(u"payment_add.gif"), 1, juxColor(), juxColor(), 0);
}

void qvInvoice::PaintScrollBar(juxDrawable& surface, int) {
    const Layout& l = m_layout;
    surface.FillRectColor(
        juxRect(l.headerBand.GetRight() - (kScrollBarWidth - 1), l.grid.y, kScrollBarWidth, l.grid.height),
        kScrollTrackColor);
    // The three upward buttons are enabled when a line is hidden above, the three downward ones
    // when a line is hidden below. With no lines both sides compare -1 with -1 or 0 with 0, so all
    // six are disabled.
    const int up = m_firstVisibleLine > 0 ? 1 : 0;
    const int down = m_lastVisibleLine < GetLineCount() - 1 ? 1 : 0;
    surface.DrawScrollTopButton(l.topButton, up, 0);
    surface.DrawScrollPageUpButton(l.pageUpButton, up, 0);
    surface.DrawScrollUpButton(l.lineUpButton, up, m_pressedButtonKey == u"INVSCROLLUP" ? 1 : 0);
    surface.DrawScrollBottomButton(l.bottomButton, down, 0);
    surface.DrawScrollPageDownButton(l.pageDownButton, down, 0);
    surface.DrawScrollDownButton(l.lineDownButton, down, m_pressedButtonKey == u"INVSCROLLDN" ? 1 : 0);
}

// Keeps the last page full where possible: with 30 lines and 21 rows the first line is at most 9,
// which shows 9 to 29. With 5 lines it is 0 and the last is 4. The upper bound is held at 0 or
// more because std::clamp needs its bounds in order. It relies on m_pageRows from the latest
// layout.
void qvInvoice::ShowFrom(int firstVisibleLine) {
    const int count = GetLineCount();
    m_firstVisibleLine = std::clamp(firstVisibleLine, 0, std::max(count - m_pageRows, 0));
    m_lastVisibleLine = std::min(m_firstVisibleLine + m_pageRows - 1, count - 1);
}
