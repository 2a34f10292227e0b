// The collapsable grid's print job on the report printer.
#include "output/print/juxPrintCollapsableGrid.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxNothingToPrint.h"
#include "output/print/juxPrinter.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <algorithm>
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

// A row of a group's data, as opposed to the header, column-title, totals and spacer lines every group
// has even when it is empty.
bool HasDataRow(const juxCollapsableGrid& grid) {
    const std::vector<juxCollapsableGrid::GridRow>& rows = grid.GetRows();
    return std::any_of(rows.begin(), rows.end(), [](const juxCollapsableGrid::GridRow& row) {
        return row.isHeader == 0 && row.isColumnTitles == 0 && row.isTotals == 0 && row.isSpacer == 0;
    });
}

} // namespace

void juxPrintCollapsableGrid(juxCollapsableGrid& grid) {
    if (!HasDataRow(grid)) {
        juxShowNothingToPrint(grid);
        return;
    }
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
