/*
 * Both sources are reduced to the same thing, a vector of cell texts per row, so a listener need
 * not know whether a workbook or a text file stands behind it. ReadSheetRow and SplitLine build
 * that vector, and the import and column-reading methods of one source share its builder, so the
 * columns offered for mapping are cut exactly as the imported rows are. Nothing is kept between
 * calls: each one opens the file anew and works on locals.
 */
#include "output/import/juxDataImport.h"

#include "output/import/ImportTextLines.h"
#include "output/reports/juxExcel.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// Whole numbers below 2^53 are exact in a double, so they print as the integer the user typed.
constexpr double kExactWholeLimit = 9007199254740992.0;

// Asks for a number first and takes the cell's text only when that fails, so numeric cells go
// through NumberText. The result has one entry per column even where cells are blank, which keeps
// positions aligned between rows.
std::vector<juxString> ReadSheetRow(const juxExcel& workbook, const juxString& sheet, int row, int columns) {
    std::vector<juxString> cells;
    cells.reserve(columns);
    for (int column = 0; column < columns; ++column) {
        juxString text;
        double number = 0.0;
        if (workbook.GetCellNumber(sheet, row, column, number)) {
            text = juxDataImport::NumberText(number);
        } else {
            workbook.GetCellText(text, sheet, row, column);
        }
        cells.push_back(std::move(text.Trim()));
    }
    return cells;
}

} // namespace

juxString juxDataImport::NumberText(double value) {
    // Infinities and NaN must leave here, since to_chars writes them as words and reports success.
    if (!std::isfinite(value)) {
        return juxString::FromDouble(value, 5);
    }
    if (value == 0.0) {
        return juxString(u"0"); // negative zero too
    }
    // The size limit also keeps the cast within int64_t; a larger whole number such as 1e16 goes
    // on to to_chars and comes out as 10000000000000000.
    if (value == std::trunc(value) && std::fabs(value) < kExactWholeLimit) {
        return juxString::FromInt64(static_cast<int64_t>(value));
    }
    // Shortest text that reads back as the same double, never with an exponent: 330 characters hold
    // the longest fixed form of a double.
    char buffer[400];
    const std::to_chars_result done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (done.ec != std::errc()) {
        return juxString::FromDouble(value, 5);
    }
    juxString text;
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    text.AssignUtf8(std::string_view(buffer, static_cast<size_t>(done.ptr - buffer)));
    return text;
}

// A line with n delimiters gives n + 1 fields: "a;;b" split at ";" gives "a", "" and "b", and an
// empty line gives one empty field, not none.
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
    // Emptied before any early return, so a failed call leaves no columns of an earlier file.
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
    ImportTextLines lines(ImportTextLines::LineLength::Whole);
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
    ImportTextLines lines(ImportTextLines::LineLength::Whole);
    juxString line;
    if (!lines.Open(path) || !lines.NextLine(line)) {
        return 0;
    }
    out = SplitLine(line, delimiter);
    return static_cast<int>(out.size());
}
