#include "output/import/juxDataImport.h"

#include "output/import/ImportTextLines.h"
#include "output/reports/juxExcel.h"

namespace {

std::vector<juxString> ReadSheetRow(const juxExcel& workbook, const juxString& sheet, int row, int columns) {
    std::vector<juxString> cells;
    cells.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        juxString text;
        workbook.GetCellText(text, sheet, row, column);
        cells.push_back(std::move(text.Trim()));
    }
    return cells;
}

} // namespace

std::vector<juxString> juxDataImport::SplitLine(const juxString& line, char16_t delimiter) {
    std::vector<juxString> fields;
    const std::u16string_view text = line.View();
    size_t start = 0;
    for (;;) {
        const size_t found = text.find(delimiter, start);
        if (found == std::u16string_view::npos) {
            break;
        }
        fields.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
    juxString last(text.substr(start));
    last.Trim();
    const int length = last.GetLength();
    if (length > 0 && (last.GetAt(length - 1) == u'\r' || last.GetAt(length - 1) == u'\n')) {
        last = juxString(last.View().substr(0, length - 1));
    }
    fields.push_back(std::move(last));
    return fields;
}

int juxDataImport::ImportExcel(const juxString& path, const juxString& sheet,
                               juxDataImportListener* listener) {
    if (path.IsEmpty() || !listener) {
        return 0;
    }
    juxExcel workbook;
    if (!workbook.Load(path)) {
        return 0;
    }
    const int columns = workbook.GetColumnCount(sheet);
    const int rows = workbook.GetRowCount(sheet);
    int handed = 0;
    for (int row = 0; row < rows; ++row) {
        ++handed;
        if (listener->ImportRow(ReadSheetRow(workbook, sheet, row, columns)) == 0) {
            break;
        }
    }
    return handed;
}

int juxDataImport::ReadExcelColumns(const juxString& path, const juxString& sheet,
                                    std::vector<juxString>& out) {
    out.clear();
    if (path.IsEmpty()) {
        return 0;
    }
    juxExcel workbook;
    if (!workbook.Load(path)) {
        return 0;
    }
    out = ReadSheetRow(workbook, sheet, 0, workbook.GetColumnCount(sheet));
    return static_cast<int>(out.size());
}

int juxDataImport::ImportText(const juxString& path, char16_t delimiter, juxDataImportListener* listener) {
    if (path.IsEmpty() || !listener) {
        return 0;
    }
    ImportTextLines lines;
    if (!lines.Open(path)) {
        return 0;
    }
    int handed = 0;
    juxString line;
    while (lines.NextLine(line)) {
        ++handed;
        if (listener->ImportRow(SplitLine(line, delimiter)) == 0) {
            break;
        }
    }
    return handed;
}

int juxDataImport::ReadTextColumns(const juxString& path, char16_t delimiter, std::vector<juxString>& out) {
    out.clear();
    if (path.IsEmpty()) {
        return 0;
    }
    ImportTextLines lines;
    juxString line;
    if (!lines.Open(path) || !lines.NextLine(line)) {
        return 0;
    }
    out = SplitLine(line, delimiter);
    return static_cast<int>(out.size());
}
