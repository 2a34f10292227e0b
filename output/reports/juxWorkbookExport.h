// The workbook export shared by the table grid and the report preview: rows of a source written to
// workbooks "output_1.xls", "output_2.xls" ... in a folder, each with the captions in sheet row 0 and at
// most 5000 data rows under them, then an offer to open each file and one closing box with the count.
// The two callers differ only in the columns they pass and in the wording of the offer.
//
// Cells: an empty value writes no cell, a number column's value is written as a number
// (juxString::ToDouble), every other value as text, unchanged. The path is the folder and the file name
// with no length limit; a save the file system refuses shows "Error saving output file: <path>" and ends
// the export (the files already written stay, no closing box). Before the first file, when the folder
// already holds a file the export is about to write, the user is asked whether to replace them (see
// MayReplaceFiles); No writes nothing. Boxes are the owner component's.
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <functional>
#include <vector>

class juxComponent;

class juxWorkbookExport {
  public:
    static constexpr int kRowsPerFile = 5000;
    // The offers of the table grid and of the report preview.
    static constexpr const char16_t* kGridQuestion = u"Would you like to open the exported file";
    static constexpr const char16_t* kReportQuestion =
        u"Would you like the program to automatically open the exported file";

    struct Column {
        juxString caption;
        // Values go to the sheet as numbers.
        bool number = false;
    };
    // The value of one cell: the row from 0, the column by its position in the column list.
    using CellReader = std::function<juxString(int64_t row, size_t column)>;

    juxWorkbookExport(std::vector<Column> columns, int64_t rowCount, CellReader reader);

    // Writes every row into the folder, which ends with the path separator. Answers the files written
    // (0 when the user would not have earlier files replaced).
    int Run(juxComponent& owner, const juxString& folder, const juxString& question);

    // The one check of every export that writes files of fixed names (the workbooks, the "|" text file)
    // before it writes the first: true when none of the paths names an existing file, or when the user
    // answers Yes to the question "Replace Files" that names the first one that exists. A folder in the
    // place of a file is no file to replace: the write itself fails on it and says so.
    static bool MayReplaceFiles(juxComponent& owner, const std::vector<juxString>& paths);

    // The folder chooser of the exports: a folder dialog over the owner's window, single selection.
    // False when the user cancels or chooses nothing; the folder ends with the path separator.
    static bool ChooseFolder(juxComponent& owner, juxString& folder);

  private:
    juxString FilePath(const juxString& folder, int file) const;

    std::vector<Column> m_columns;
    int64_t m_rowCount;
    CellReader m_reader;
};
