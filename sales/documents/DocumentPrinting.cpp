/*
 * Prints a document by calling drawPage once per started page and moving firstLine on by the count
 * it returns: 45 lines at 20 a page start at 0, 20 and 40.
 */
#include "sales/documents/DocumentPrinting.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"

bool PrintDocumentPages(int lineCount, const DocumentPageDrawer& drawPage) {
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    if (!printer.Open(record.printerName)) {
        return false;
    }
    if (!printer.StartJob()) {
        return true;
    }
    juxRect page;
    printer.GetPageRect(page, record);
    int firstLine = 0;
    while (firstLine < lineCount) {
        if (!printer.StartPage()) {
            break;
        }
        const int lines = drawPage(printer, page, record, firstLine);
        // Ended before the count is checked, so a started page is closed even when it had room for
        // no line.
        printer.EndPage();
        if (lines <= 0) {
            break;
        }
        firstLine += lines;
    }
    printer.EndJob();
    return true;
}
