// juxTable: the export and print commands, handed to the handlers the output layer registered.
#include "ui/grids/table/juxTableOutput.h"

#include "core/juxLog.h"
#include "ui/grids/table/juxTable.h"

#include <utility>

namespace {

juxGridExportHandler& ExportHandler() {
    static juxGridExportHandler handler;
    return handler;
}

juxGridPrintHandler& PrintHandler() {
    static juxGridPrintHandler handler;
    return handler;
}

void Export(juxTable& grid, juxGridExportFormat format, const char16_t* operation) {
    if (const juxGridExportHandler& handler = ExportHandler()) {
        handler(grid, format);
        return;
    }
    juxLogLine(juxString(operation) + u": no exporter is installed");
}

} // namespace

void juxSetGridExportHandler(juxGridExportHandler handler) {
    ExportHandler() = std::move(handler);
}

void juxSetGridPrintHandler(juxGridPrintHandler handler) {
    PrintHandler() = std::move(handler);
}

void juxTable::ExportToExcel() {
    Export(*this, juxGridExportFormat::Workbooks, u"juxTable::ExportToExcel");
}

void juxTable::ExportToText() {
    Export(*this, juxGridExportFormat::PipedText, u"juxTable::ExportToText");
}

void juxTable::Print() {
    if (const juxGridPrintHandler& handler = PrintHandler()) {
        handler(*this);
        return;
    }
    juxLogLine(u"juxTable::Print: no grid printer is installed");
}
