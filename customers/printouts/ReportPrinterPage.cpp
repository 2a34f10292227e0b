/*
 * Reads the printer record first, since it names the printer to open, then starts job and page,
 * aborting the job if its page cannot start.
 */
#include "customers/printouts/ReportPrinterPage.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"

bool StartReportPrinterPage(juxPrinter& printer, PrinterRecord& record, juxRect& page) {
    juxApplication::GetReportPrinter(record);
    if (!printer.Open(record.printerName) || !printer.StartJob()) {
        return false;
    }
    if (!printer.StartPage()) {
        printer.AbortJob();
        return false;
    }
    printer.GetPageRect(page, record);
    return true;
}
