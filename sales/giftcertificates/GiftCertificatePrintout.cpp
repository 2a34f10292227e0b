// Printing a gift certificate.
#include "sales/giftcertificates/GiftCertificatePrintout.h"

#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"

#include <initializer_list>

namespace {

// Opens the report printer, starts one job with one page, and draws the title and six left-aligned
// lines from top to bottom. A single box carries the position: each line's place is worked out
// from the box drawn before it, so the drawing order is the order on paper.
constexpr int kLeft = 0;
constexpr int kCentred = 1;
// A printed line: nine blanks, then the parts.
juxString Line(std::initializer_list<juxString> parts) {
    juxString line = u"         ";
    for (const juxString& part : parts) {
        line += part;
    }
    return line;
}

} // namespace

void PrintGiftCertificate(const GiftCertificatePrintout& certificate) {
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    if (!printer.Open(record.printerName)) {
        return;
    }
    juxRect page;
    printer.GetPageRect(page, record);
    if (!printer.StartJob()) {
        return;
    }
    // The job is already open here, so a page that cannot start has to abort it; the earlier exits
    // have no job to end.
    if (!printer.StartPage()) {
        printer.AbortJob();
        return;
    }
    const juxString title = u"Gift Certificate";
    printer.SetFont(u"Times New Roman", 28, 1, 1, 0);
    juxRect box(page.x, page.y, page.width, printer.GetTextHeight(title));
    printer.DrawText(title, box, kCentred, 1, 0);

    printer.SetFont(u"Times New Roman", 12, 1, 0, 0);
    // Measured after the change to 12 points, because the text height follows the font that is
    // set.
    const int h = printer.GetTextHeight(u"In the amount of");
    const juxString lines[] = {
        Line({u"Certificate Number: ", certificate.number}),
        Line({u"In the amount of: ", certificate.redemptionValue}),
        Line({u"From: ", certificate.buyerFirstName, u" ", certificate.buyerLastName}),
        Line({u"To: ", certificate.recipientFirstName, u" ", certificate.recipientLastName}),
        Line({u"Note: ", certificate.note}),
        Line({u"Signed By: ________________________ Name: ____________________________"}),
    };
    // With a title box at y 0 of height 40 and h 15, the first line lands at 55, the second at 85,
    // then every 30.
    for (const juxString& line : lines) {
        // An empty line of the same height between each two.
        box = juxRect(page.x, box.y + box.height + h, page.width, h);
        printer.DrawText(line, box, kLeft, 1, 0);
    }
    printer.EndPage();
    printer.EndJob();
}
