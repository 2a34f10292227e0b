// The collapsable grid's print job on the report printer.
#include "output/print/juxPrintCollapsableGrid.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinter.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <cmath>

namespace {

// The record's font size truncated toward zero; values read from the printers file beyond any sensible page
// are held to a range an int takes, so the conversion is always defined.
int WholeNumber(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kLimit = 1e9;
    return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, value)));
}

} // namespace

void juxPrintCollapsableGrid(juxCollapsableGrid& grid) {
    PrinterRecord record;
    juxApplication::GetReportPrinter(record);
    juxPrinter printer;
    if (!printer.Open(record.printerName)) {
        return;
    }
    juxRect page;
    printer.GetPageRect(page, record);
    if (printer.StartJob()) {
        if (!printer.StartPage()) {
            printer.AbortJob();
        } else {
            printer.SetFont(record.fontName, WholeNumber(record.fontSize), 1, 0, 0);
            const bool printed = grid.PrintRows(&printer, page, [&printer] {
                printer.EndPage();
                return printer.StartPage();
            });
            if (printed) {
                printer.EndPage();
                printer.EndJob();
            } else {
                printer.AbortJob();
            }
        }
    }
    grid.Repaint();
}
