// What the grid's export and print commands reach. The exporters and the printed list live in the output
// layer, which sits above the grids, so the output layer's install call registers them here at start-up:
// one handler for both exports (told which file form to write) and one for printing. Without them the
// three commands write one line to the application log and do nothing.
#pragma once

#include <functional>

class juxTable;

enum class juxGridExportFormat {
    // "output_N.xls" workbooks of at most 5000 rows each.
    Workbooks,
    // One "TableData_Piped.txt" of "|"-separated UTF-16 lines.
    PipedText,
};

using juxGridExportHandler = std::function<void(juxTable& grid, juxGridExportFormat format)>;
using juxGridPrintHandler = std::function<void(juxTable& grid)>;

// An empty handler restores the default (the log line).
void juxSetGridExportHandler(juxGridExportHandler handler);
void juxSetGridPrintHandler(juxGridPrintHandler handler);
