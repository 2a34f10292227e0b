// The grid's two exports and the install call of its commands; printing is in juxGridOutputPrint.cpp.
#include "output/reports/juxGridOutput.h"

#include "core/juxFile.h"
#include "core/juxMessageBox.h"
#include "core/juxShellOpen.h"
#include "output/reports/juxWorkbookExport.h"
#include "ui/grids/table/juxTable.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Bytes gathered before one write to the file.
constexpr size_t kWriteChunk = 1 << 20;

void ShowNothingToExport(juxTable& grid) {
    grid.ShowError(u"No data to export", u"Nothing to export");
}

// The visible columns in column order (hidden ones always come after them, but the flag decides).
std::vector<const juxTable::ListBaseColumn*> VisibleColumns(const juxTable& grid) {
    // The pointers lead into the grid's own column list, so they hold only as long as that list is
    // not changed; both exports use them until their last row is read.
    std::vector<const juxTable::ListBaseColumn*> visible;
    for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
        if (column.visible != 0) {
            visible.push_back(&column);
        }
    }
    return visible;
}

// One line of texts joined by "|" and ended by CR LF, appended as little-endian UTF-16 code units.
void AppendLine(std::string& bytes, const std::vector<juxString>& texts) {
    // The low byte goes first: "|" (0x007C) becomes the bytes 7C 00. Splitting by hand keeps the
    // file's byte order the same whatever the machine's own is.
    const auto put = [&bytes](char16_t unit) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // The bar stands between texts, so an empty text still keeps its place: "a", "" and "b"
        // give a||b, and every line has the same number of fields.
        if (i > 0) {
            put(u'|');
        }
        for (const char16_t unit : texts[i].View()) {
            put(unit);
        }
    }
    put(u'\r');
    put(u'\n');
}

// An empty buffer counts as written. The buffer is emptied after a failed write too, so those
// bytes cannot be tried again and the caller must keep the result.
bool WriteOut(juxFile& file, std::string& bytes) {
    const bool written = bytes.empty() || file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    bytes.clear();
    return written;
}

} // namespace

void juxGridOutput::Install() {
    juxSetGridExportHandler(&juxGridOutput::Export);
    juxSetGridPrintHandler(&juxGridOutput::Print);
}

void juxGridOutput::Export(juxTable& grid, juxGridExportFormat format) {
    switch (format) {
    case juxGridExportFormat::Workbooks:
        ExportToWorkbooks(grid);
        return;
    case juxGridExportFormat::PipedText:
        ExportToText(grid);
        return;
    }
}

void juxGridOutput::ExportToWorkbooks(juxTable& grid) {
    const int64_t rowCount = grid.GetRowCount();
    // Tested before the folder chooser, so the user is not asked for a folder that would stay
    // unused.
    if (rowCount <= 0) {
        ShowNothingToExport(grid);
        return;
    }
    juxString folder;
    if (!juxWorkbookExport::ChooseFolder(grid, folder)) {
        return;
    }
    const std::vector<const juxTable::ListBaseColumn*> visible = VisibleColumns(grid);
    std::vector<juxWorkbookExport::Column> columns;
    for (const juxTable::ListBaseColumn* column : visible) {
        columns.push_back({column->caption, column->kind == juxTable::KindNumber});
    }
    // The exporter's column number is an index into visible, which has the order of the columns
    // handed over. The callback holds grid and visible by reference, so both must live until Run
    // returns.
    juxWorkbookExport exporter(std::move(columns), rowCount, [&grid, &visible](int64_t row, size_t column) {
        juxString value;
        grid.GetCellValue(row, visible[column]->key, value);
        return value;
    });
    exporter.Run(grid, folder, juxWorkbookExport::kGridQuestion);
}

void juxGridOutput::ExportToText(juxTable& grid) {
    const int64_t rowCount = grid.GetRowCount();
    const std::vector<const juxTable::ListBaseColumn*> visible = VisibleColumns(grid);
    // A grid whose columns are all hidden is refused like one without rows.
    if (rowCount <= 0 || visible.empty()) {
        ShowNothingToExport(grid);
        return;
    }
    juxString folder;
    if (!juxWorkbookExport::ChooseFolder(grid, folder)) {
        return;
    }
    // The name is appended as it is, so the chosen folder must already end with its separator.
    const juxString path = folder + kTextFileName;
    if (!juxWorkbookExport::MayReplaceFiles(grid, {path})) {
        return;
    }
    juxFile file;
    if (!file.Create(path, false)) {
        grid.ShowError(u"Error creating the output file", juxString());
        return;
    }
    std::string bytes;
    std::vector<juxString> texts;
    for (const juxTable::ListBaseColumn* column : visible) {
        // The captions also give texts its size, one entry per visible column; the row loop below
        // overwrites these entries by index.
        texts.push_back(column->caption);
    }
    AppendLine(bytes, texts);
    bool written = true;
    // The first failed write ends the loop, and no further rows are read.
    for (int64_t row = 0; row < rowCount && written; ++row) {
        for (size_t i = 0; i < visible.size(); ++i) {
            grid.GetCellValue(row, visible[i]->key, texts[i]);
        }
        AppendLine(bytes, texts);
        // Tested after whole lines only, so the buffer passes 1,048,576 bytes by less than one
        // line, and memory use does not grow with the number of rows.
        if (bytes.size() >= kWriteChunk) {
            written = WriteOut(file, bytes);
        }
    }
    // Writes what is left since the last full chunk, or nothing after an earlier failure. Close
    // comes first in the condition below so that the file is closed even when a write has failed.
    written = written && WriteOut(file, bytes);
    // A file cut short must not be offered as saved.
    if (!file.Close() || !written) {
        grid.ShowError(u"Error creating the output file", juxString());
        return;
    }
    if (grid.AskQuestion(u"File(s) saved as : " + path + u"\nWould you like to open it now?",
                         u"View output file", kQuestionYesNo) == kAnswerYes) {
        juxOpenWithShell(path);
    }
}
