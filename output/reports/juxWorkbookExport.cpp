// The shared workbook export: files of at most 5000 rows, the offer to open each, the closing box.
#include "output/reports/juxWorkbookExport.h"

#include "core/juxMessageBox.h"
#include "core/juxShellOpen.h"
#include "output/reports/juxExcel.h"
#include "ui/window/juxComponent.h"

#include <filesystem>
#include <utility>

namespace {

// A file of that path is there (a folder or nothing is not).
bool FileExists(const juxString& path) {
    // This overload of status reports trouble through the error code and the returned file type,
    // not by throwing a filesystem exception.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path.ToUtf8(), error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

} // namespace

juxWorkbookExport::juxWorkbookExport(std::vector<Column> columns, int64_t rowCount, CellReader reader)
    : m_columns(std::move(columns)), m_rowCount(rowCount), m_reader(std::move(reader)) {}

bool juxWorkbookExport::MayReplaceFiles(juxComponent& owner, const std::vector<juxString>& paths) {
    for (const juxString& path : paths) {
        // The first existing file settles the matter for the whole list: one question is asked and
        // its answer returned, without looking at the remaining paths.
        if (FileExists(path)) {
            return owner.AskQuestion(path + u" already exists. Replace it and the other exported files?",
                                     u"Replace Files", kQuestionYesNo) == kAnswerYes;
        }
    }
    return true;
}

// Built without a length limit, so a deep folder keeps its whole path.
juxString juxWorkbookExport::FilePath(const juxString& folder, int file) const {
    // Plain concatenation, so the folder must already end with its separator: "out/" and file 2
    // give "out/output_2.xls".
    return folder + u"output_" + juxString::FromInt(file) + u".xls";
}

int juxWorkbookExport::Run(juxComponent& owner, const juxString& folder, const juxString& question) {
    // Every file of this export is known from the row count before the first is written.
    std::vector<juxString> paths;
    // One path per started block of 5000 rows: 12000 rows start blocks at 0, 5000 and 10000,
    // giving three paths. The numbers begin at 1 to match those the writing loop uses below.
    for (int64_t first = 0; first < m_rowCount; first += kRowsPerFile) {
        paths.push_back(FilePath(folder, static_cast<int>(paths.size()) + 1));
    }
    if (!MayReplaceFiles(owner, paths)) {
        return 0;
    }
    int64_t written = 0;
    int files = 0;
    // The written count runs on across files, and each pass writes at least one row, so the loop
    // ends. With no rows it is not entered and the result is 0.
    while (written < m_rowCount) {
        juxExcel workbook;
        workbook.New();
        juxString sheet;
        workbook.GetSheetName(sheet, 0);
        for (size_t column = 0; column < m_columns.size(); ++column) {
            workbook.SetText(sheet, 0, static_cast<int>(column), m_columns[column].caption);
        }
        // The sheet row starts again at 1, under the captions, while the source row carries on:
        // source row 5000 lands in sheet row 1 of the second file.
        for (int sheetRow = 1; sheetRow <= kRowsPerFile && written < m_rowCount; ++sheetRow, ++written) {
            for (size_t column = 0; column < m_columns.size(); ++column) {
                const juxString value = m_reader(written, column);
                if (value.IsEmpty()) {
                    // Skipping keeps the column index in step, so later values of the row still
                    // stand under their own captions.
                    continue;
                }
                if (m_columns[column].number) {
                    workbook.SetNumber(sheet, sheetRow, static_cast<int>(column), value.ToDouble());
                } else {
                    workbook.SetText(sheet, sheetRow, static_cast<int>(column), value);
                }
            }
        }
        // Raised before the save because the number is part of the file name; a failed save
        // therefore takes one off again. If the second file fails, the answer is 1.
        ++files;
        const juxString path = FilePath(folder, files);
        if (!workbook.SaveAs(path)) {
            owner.ShowError(u"Error saving output file: " + path,
                            u"Make sure the specified folder exists and/or accessible");
            return files - 1;
        }
        // The offer comes after the save succeeds and before the next workbook is begun, so the
        // user answers once per file.
        if (owner.AskQuestion(question, u"View output file", kQuestionYesNo) == kAnswerYes) {
            juxOpenWithShell(path);
        }
    }
    // An export without rows shows no closing box.
    if (files > 0) {
        owner.ShowInformation(juxString::FromInt(files) + u" file(s) exported to folder: " + folder,
                              u"Export completed");
    }
    return files;
}
