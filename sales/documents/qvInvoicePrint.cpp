// The invoice document on paper: the full invoice or quote page on the report printer, each page with the
// heading block, the bill-to and ship-to boxes, the item columns, the lines that fit, the note, the totals
// and the company's e-mail and web site. The screen's painting is another routine (qvInvoicePaint.cpp):
// the page has no buttons, no scroll bar and no discount column.
#include "sales/documents/qvInvoice.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxResolvePicturePath.h"
#include "output/print/juxPrinter.h"
#include "sales/documents/DocumentPainting.h"
#include "sales/documents/DocumentPrinting.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

const juxColor kHeadingColor(92, 92, 92);
const juxColor kBlack(0, 0, 0);

constexpr int kTitlePointSize = 20;
constexpr int kPaperPointSize = 10;
// Alignments of DrawTextIn.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentre = 4;

// Besides measuring, this leaves the surface on the measured font. PrintDocument relies on that:
// what it draws after a call is in that size.
int TextHeightAt(juxDrawable& surface, int pointSize) {
    SetDocumentFont(surface, pointSize, 0);
    return surface.GetTextHeight(u"M");
}

} // namespace

// Checks the document, prepares what is the same on all pages, and lets PrintDocumentPages drive
// PrintDocument page by page. A number that does not convert to a positive integer is reported to
// the user; a document without lines ends quietly.
void qvInvoice::Print() {
    if (m_header.invoiceNumber.ToInt() <= 0) {
        ShowError(juxString(u"Invoice# not set"), juxString());
        return;
    }
    if (m_lines.empty()) {
        return;
    }
    // The line totals come from the totals; a document printed before it was painted would have none.
    RecalculateTotals();
    juxString paymentMethods;
    // The reader is optional; without it the payment methods stay blank. The names are joined
    // once, before the first page, so Cash and Check print as Cash|Check on each page.
    if (m_paymentTypesReader) {
        for (const juxString& type : m_paymentTypesReader(m_header.invoiceNumber)) {
            if (!paymentMethods.IsEmpty()) {
                paymentMethods += u"|";
            }
            paymentMethods += type;
        }
    }
    const bool opened = PrintDocumentPages(
        GetLineCount(), [&](juxPrinter& printer, const juxRect& page, const PrinterRecord&, int firstLine) {
            // The number of lines a page holds is known only after its layout, so PrintDocument
            // hands it back through this variable and the callback returns it to the page loop.
            int linesPerPage = 0;
            PrintDocument(printer, page, firstLine, linesPerPage, paymentMethods);
            return linesPerPage;
        });
    if (opened) {
        Repaint();
    }
}

// Draws one complete page, with heading, boxes and totals repeated whichever line it starts at.
// Everything is placed relative to page, from the top down to the column captions and from the
// bottom up for the totals; the item lines get the space between.
void qvInvoice::PrintDocument(juxDrawable& surface, const juxRect& page, int firstLine, int& linesPerPage,
                              const juxString& paymentMethods) {
    linesPerPage = 0;
    surface.SetTextColor(kHeadingColor);
    const int h20 = TextHeightAt(surface, kTitlePointSize);

    // The logo square, the picture stretched into it, and its outline.
    const int side = page.width * 10 / 100;
    const juxRect logo(page.x, page.y, side, side);
    juxRect drawn;
    surface.DrawImage(juxResolvePicturePath(g_theApp().GetImagesFolder(), juxString(u"logo.gif")), logo, 1,
                      drawn, 4);
    surface.DrawRectColor(logo, kHeadingColor);
    // The texts start a tenth of the logo's side to the right of it. A page 1000 wide gives a logo
    // of 100 and an offset of 110.
    const int offset = side + side / 10;

    const juxRect title(page.x + offset, page.y, page.width - offset, h20);
    DrawTextIn(surface, m_seller.companyName, title, kLeft, kHeadingColor);
    DrawTextIn(surface, TranslateLabel(m_quote ? u"QUOTE" : u"INVOICE"), title, kRight, kHeadingColor);

    // The title has to be drawn before this call, since measuring switches the surface to the
    // smaller font used from here on.
    const int h10 = TextHeightAt(surface, kPaperPointSize);
    // Each entry is one printed row: seller or contact text on the left, and a label with its
    // value on the right. Adding an entry moves everything below it down and leaves less room for
    // item lines.
    const struct {
        juxString left;
        const char16_t* label;
        juxString value;
    } rows[] = {
        {m_seller.addressLine, u"DATE:", m_header.invoiceDate},
        {m_seller.cityLine, m_quote ? u"QUOTE#" : u"INVOICE#", m_header.invoiceNumber},
        {m_seller.telephone, u"ACCOUNT#:", m_accountNumber},
        {TranslateLabel(u"Contact Name") + u": " + m_contactName, u"SHIP BY#:",
         m_shipCompanyName + u"-" + m_shipCode},
        {TranslateLabel(u"Contact Email") + u": " + m_contactEmail, u"SALES REP:", m_header.salesRepName},
        {TranslateLabel(u"Tracking#") + u": " + m_trackingNumber, u"PAYMENT METHOD(S):", paymentMethods},
    };
    const int valueWidth = page.width * 15 / 100;
    int y = title.GetBottom() + h20 / 2;
    int rowBottom = y;
    for (const auto& row : rows) {
        const juxRect line(page.x + offset + 10, y, page.width - offset - 20, h10);
        const juxRect value(page.GetRight() - valueWidth, y, valueWidth, h10);
        // The label is right-aligned to 85 percent of the page and the value to the page's edge in
        // the remaining 15 percent, so the labels line up however long the values are. On a page
        // 1000 wide at 0 the label ends at pixel 849.
        const juxRect label(page.x, y, page.width * 85 / 100, h10);
        DrawTextIn(surface, row.left, line, kLeft, kHeadingColor);
        DrawTextIn(surface, row.value, value, kRight, kHeadingColor);
        DrawTextIn(surface, TranslateLabel(row.label), label, kRight, kHeadingColor);
        rowBottom = line.GetBottom();
        y = rowBottom + 1;
    }
    y = rowBottom + h10 + 1;
    surface.DrawLineColor(page.x, y - 10, page.GetRight(), y - 10, kHeadingColor);
    y += h10;

    // The address boxes' places; their frames and texts are drawn last, over the rules.
    const int boxWidth = (page.width - 50) / 2;
    // The 50 pixels taken off are the margins and the space between the boxes. For a page 1000
    // wide at 0, each box is 475 wide; bill-to covers 10 to 484 and ship-to 514 to 988.
    const int billX = page.x + 10;
    const int shipX = billX + boxWidth - 1 + 30;
    juxRect boxRows[5];
    int rowY = y;
    for (int i = 0; i < 5; ++i) {
        boxRows[i] = juxRect(billX, rowY, boxWidth, h10);
        // Row 0 is kept free for the frame's caption, and the step of 5 leaves four empty pixels
        // under it. The other rows adjoin and take the four address texts.
        rowY = boxRows[i].GetBottom() + (i == 0 ? 5 : 1);
    }
    const int frameHeight = boxRows[4].GetBottom() + h10 - y;
    const juxRect billFrame(billX, y, boxWidth, frameHeight);
    const juxRect shipFrame(shipX, y, boxWidth, frameHeight);
    surface.DrawLineColor(page.x, billFrame.GetBottom() + h10, page.GetRight(), billFrame.GetBottom() + h10,
                          kHeadingColor);
    y = billFrame.GetBottom() + 2 * h10;

    // The item columns, without gaps from P.x + 31.
    const int w = page.width;
    const int rowHeight = h10 + 3;
    const int skuWidth = w * 19 / 100;
    const int quantityWidth = w * 10 / 100;
    const int moneyWidth = w * 13 / 100;
    // The description takes what the percentages leave, less 32 for the 31-pixel indent and one
    // pixel on the right. With a width of 1000 the columns are 190, 418, 100, 130 and 130.
    const int descriptionWidth = w - 2 * moneyWidth - quantityWidth - skuWidth - 32;
    const int left = page.x + 31;
    const juxRect skuCell(left, y, skuWidth, rowHeight);
    const juxRect descriptionCell(skuCell.x + skuWidth, y, descriptionWidth, rowHeight);
    const juxRect quantityCell(descriptionCell.x + descriptionWidth, y, quantityWidth, rowHeight);
    const juxRect priceCell(quantityCell.x + quantityWidth, y, moneyWidth, rowHeight);
    const juxRect totalCell(priceCell.x + moneyWidth, y, moneyWidth, rowHeight);
    const juxRect headerRow(left, y, totalCell.x + moneyWidth - left, rowHeight);
    const juxColor textColor = juxDefaultTextColor();
    DrawTextIn(surface, juxString(u" ") + TranslateLabel(u"SKU"), skuCell, kLeft, textColor);
    DrawTextIn(surface, juxString(u" ") + TranslateLabel(u"DESCRIPTION"), descriptionCell, kLeft, textColor);
    DrawTextIn(surface, TranslateLabel(u"QTY") + u" ", quantityCell, kRight, textColor);
    DrawTextIn(surface, TranslateLabel(u"PRICE") + u" ", priceCell, kRight, textColor);
    DrawTextIn(surface, TranslateLabel(u"TOTAL") + u" ", totalCell, kRight, textColor);
    for (const juxRect* cell : {&skuCell, &descriptionCell, &quantityCell, &priceCell, &totalCell}) {
        surface.DrawRectColor(*cell, kHeadingColor);
    }
    surface.DrawCaptionFrame(headerRow, kHeadingColor, juxString(), 0);

    // The lines area: whole rows of H10 above the five totals rows.
    const int areaTop = headerRow.GetBottom();
    // Five rows of rowHeight are held back for the totals, although these are later drawn h10
    // high, which leaves some space at the bottom. With the page ending at 1399, h10 15 and
    // areaTop 400, h0 is 1399 - 90 - 400 = 909, enough for 60 lines. A negative h0 gives no lines.
    const int h0 = page.GetBottom() - 5 * rowHeight - areaTop;
    const int places = h0 > 0 ? h0 / h10 : 0;
    linesPerPage = places;
    int lineY = areaTop;
    for (int index = firstLine; index < firstLine + places; ++index) {
        const Line* line = FindLine(index);
        // An index past the last line and the blank line kept for typing are both skipped. lineY
        // does not advance for them, so no gap is printed, but a skipped line still uses up one of
        // the page's places.
        if (line == nullptr || line->sku.IsEmpty()) {
            continue;
        }
        const auto at = [&](const juxRect& column) { return juxRect(column.x, lineY, column.width, h10); };
        juxString description = juxString(u" ") + line->description;
        if (!line->partNumber.IsEmpty()) {
            description += u"-P#";
            description += line->partNumber;
        }
        DrawTextIn(surface, juxString(u" ") + line->sku, at(skuCell), kLeft, textColor);
        DrawTextIn(surface, description, at(descriptionCell), kLeft, textColor);
        // A quantity that is not positive as an integer leaves its cell blank; the price and the
        // total are printed all the same.
        if (line->quantity.ToInt() > 0) {
            DrawTextIn(surface, line->quantity + u" ", at(quantityCell), kRight, textColor);
        }
        DrawTextIn(surface, line->unitPrice + u" ", at(priceCell), kRight, textColor);
        DrawTextIn(surface, line->lineTotal + u" ", at(totalCell), kRight, textColor);
        lineY += h10;
    }
    // The closing rule follows the number of places, not lineY, so it sits at the same height on a
    // partly filled page.
    const int areaBottom = areaTop + places * h10;
    surface.DrawLineColor(headerRow.x, areaBottom, headerRow.GetRight(), areaBottom, kHeadingColor);

    // The note beside the totals, from the top of the totals rows down to the page's bottom.
    const int totalsTop = h0 + areaTop;
    SetDocumentFont(surface, kPaperPointSize, 0);
    // DrawTextMultiLine is given no colour, so the surface's text colour has to be set first. The
    // note's width ends where the quantity column starts, which keeps it clear of the totals'
    // labels.
    surface.SetTextColor(textColor);
    surface.DrawTextMultiLine(
        m_header.note,
        juxRect(skuCell.x, totalsTop, skuWidth + descriptionWidth, page.GetBottom() + 1 - totalsTop), kLeft);

    // The address boxes.
    const Address* addresses[] = {&m_billTo, &m_shipTo};
    const juxRect* frames[] = {&billFrame, &shipFrame};
    const char16_t* captions[] = {u"BILL TO:", u"SHIP TO:"};
    for (int box = 0; box < 2; ++box) {
        surface.DrawCaptionFrame(*frames[box], kBlack, TranslateLabel(captions[box]), kCentre);
        const juxString texts[] = {addresses[box]->name, addresses[box]->line1, addresses[box]->line2,
                                   addresses[box]->line3};
        for (int i = 0; i < 4; ++i) {
            // The row heights were computed once for the bill-to box and serve both; only the x
            // comes from the frame. Index i + 1 skips the caption row.
            const juxRect place(frames[box]->x, boxRows[i + 1].y, boxWidth, h10);
            DrawTextIn(surface, texts[i], place, kCentre, kHeadingColor);
        }
    }

    // The totals under the QTY and PRICE columns and in the TOTAL column, then the footer.
    const struct {
        const char16_t* label;
        const juxString& value;
    } totals[] = {{u"Subtotal:", m_footer.subtotal},
                  {u"Tax Amount:", m_footer.tax},
                  {u"Discount Amount:", m_footer.discount},
                  {u"Total:", m_footer.total},
                  {u"Amount Due:", m_footer.due}};
    int totalY = totalsTop;
    juxRect totalRows[5];
    for (int i = 0; i < 5; ++i) {
        // The label spans the quantity and price columns and is right-aligned, so it ends just
        // before its value in the total column.
        totalRows[i] = juxRect(quantityCell.x, totalY, quantityWidth + moneyWidth, h10);
        DrawTextIn(surface, TranslateLabel(totals[i].label), totalRows[i], kRight, textColor);
        DrawTextIn(surface, totals[i].value + u" ", juxRect(totalCell.x, totalY, moneyWidth, h10), kRight,
                   textColor);
        totalY = totalRows[i].GetBottom() + 1;
    }
    DrawTextIn(surface, juxString(u"Email: ") + m_seller.email,
               juxRect(page.x, totalRows[0].y, page.width, h10), kLeft, textColor);
    DrawTextIn(surface, juxString(u"Website: ") + m_seller.website,
               juxRect(page.x, totalRows[1].y, page.width, h10), kLeft, textColor);
}
