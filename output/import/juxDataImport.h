// Reads the rows of an import file and hands them, one row at a time, to a listener: the cells of one
// sheet of an .xls workbook (through juxExcel) or the fields of a delimited text file (ImportTextLines
// gives its character set and line rules). Two further operations read only the first row, so the import
// dialog can offer the file's columns for mapping.
//
// Text rows are split at every occurrence of the delimiter, without quoting; an empty field between two
// delimiters stays empty. The other fields keep their blanks; the last field loses its leading and
// trailing blanks and then one final carriage return or line feed (so a blank before the line feed
// stays). Workbook cells are read as juxExcel::GetCellText gives them, each without leading and trailing
// blanks, one per column of the sheet, the first row included, except number cells: they come as the
// text a user would have typed (NumberText), so SKUs and barcodes stored as numbers arrive exact. Text
// lines are read whole, however long.
//
// Nothing is shown: a missing or unreadable file, a workbook that cannot be opened or a sheet that does
// not exist import nothing.
#pragma once

#include "core/juxString.h"
#include "output/import/juxDataImportListener.h"

#include <vector>

class juxDataImport {
  public:
    virtual ~juxDataImport() = default;

    // Every row of the sheet to the listener until it returns 0; the number of rows handed over (the
    // one answered with 0 included). 0 for an empty path, no listener or a workbook that cannot be
    // opened.
    int ImportExcel(const juxString& path, const juxString& sheet, juxDataImportListener* listener);
    // Empties out, then the cells of the sheet's first row (empty texts when the sheet has no rows);
    // their number, 0 for an empty path, a workbook that cannot be opened or no sheet of that name.
    int ReadExcelColumns(const juxString& path, const juxString& sheet, std::vector<juxString>& out);
    // Every line of the file, split, to the listener until it returns 0; the number of rows handed over.
    // 0 for an empty path, no listener or a file that cannot be opened.
    int ImportText(const juxString& path, char16_t delimiter, juxDataImportListener* listener);
    // Empties out, then the fields of the file's first line; their number, 0 when the file cannot be
    // read or is empty.
    int ReadTextColumns(const juxString& path, char16_t delimiter, std::vector<juxString>& out);

    // A number cell's text: a whole number below 2^53 in size as integer text ("12345678905"), any
    // other value as the shortest decimal text that reads back as the same double, without exponent
    // ("2.5"); negative zero is "0".
    static juxString NumberText(double value);
    // One line split as above.
    static std::vector<juxString> SplitLine(const juxString& line, char16_t delimiter);
};
