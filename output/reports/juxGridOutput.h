// What the table grid's export and print commands do, registered with the grid by the output layer's
// install call (the grid sits below output/):
// - ExportToWorkbooks: "output_N.xls" files of the visible columns (juxWorkbookExport) in a folder the
//   user chooses; a grid without rows shows "No data to export".
// - ExportToText: "TableData_Piped.txt" in a folder the user chooses: UTF-16LE without a byte-order mark,
//   one line per row (captions first) of the visible columns' stored values joined by "|", CR LF line
//   ends, nothing quoted or escaped (users' tools read the file as it is). A file that cannot be created
//   or written shows "Error creating the output file" and offers nothing.
// - Print: every row through a juxGenericReport, with the grid's title, subtitle and print header lines,
//   choice texts for choice columns and shown dates for date, time and time-stamp columns. It walks the
//   current row from row 0 to the last row. A grid without rows shows "There is nothing to print." and
//   opens no print dialog (HasRowsToPrint).
// Before either export writes, a file of the same name in the folder is replaced only when the user
// answers Yes to "Replace Files" (juxWorkbookExport::MayReplaceFiles); No ends the export silently.
// Boxes are the grid's own; cancelling the folder chooser ends an export silently.
#pragma once

#include "core/juxString.h"
#include "ui/grids/table/juxTableOutput.h"

class juxTable;

class juxGridOutput {
  public:
    static constexpr const char16_t* kTextFileName = u"TableData_Piped.txt";

    // Registers the three commands with the grid (juxSetGridExportHandler, juxSetGridPrintHandler).
    static void Install();

    static void Export(juxTable& grid, juxGridExportFormat format);
    static void ExportToWorkbooks(juxTable& grid);
    static void ExportToText(juxTable& grid);
    static void Print(juxTable& grid);
    // True when the grid has a row to print. Otherwise the information box "Nothing to print" over the
    // grid says so and the answer is false: the caller prints nothing, no page of totals or headings
    // alone. Every printout of a report's grid asks this first, whatever draws its pages.
    static bool HasRowsToPrint(juxTable& grid);
    // The printed text of a stored value: choice texts, shown dates and times by the column's kind.
    static juxString PrintedText(juxTable& grid, int column, const juxString& value);
};
