// The order document on paper: the report printer's record chooses the printer, the margins and whether
// the total values go without frames; each page is drawn by the screen's routine with the lines that fit.
#include "sales/documents/juxOrderComponent.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"

void juxOrderComponent::Print() {
    if (m_lines.empty()) {
        return;
    }
    // The line and document totals are worked out by a paint; a document printed before it is ever shown
    // would go to paper with stale or zero totals.
    RecalculateTotals();
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    if (!printer.Open(record.printerName)) {
        return;
    }
    if (!printer.StartJob()) {
        Repaint();
        return;
    }
    juxRect page;
    printer.GetPageRect(page, record);
    // The flag after the receipt flag: a plain print leaves out the frames round the total values.
    const int plain = record.reservedFlag;
    int firstLine = 0;
    while (firstLine < GetLineCount()) {
        if (!printer.StartPage()) {
            // The printer abandons the job it holds.
            return;
        }
        int linesFit = 0;
        DrawDocument(printer, page, firstLine, 1, linesFit, plain);
        printer.EndPage();
        // A page with no room for a line is printed once: the next would be the same.
        if (linesFit <= 0) {
            break;
        }
        firstLine += linesFit;
    }
    printer.EndJob();
    Repaint();
}
