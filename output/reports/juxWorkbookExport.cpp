// The shared workbook export: files of at most 5000 rows, the offer to open each, the closing box.
#include "output/reports/juxWorkbookExport.h"

#include "core/juxMessageBox.h"
#include "core/juxShellOpen.h"
#include "output/reports/juxExcel.h"
#include "ui/window/juxComponent.h"

#include <utility>

juxWorkbookExport::juxWorkbookExport(std::vector<Column> columns, int64_t rowCount, CellReader reader)
    : m_columns(std::move(columns)), m_rowCount(rowCount), m_reader(std::move(reader)) {}

int juxWorkbookExport::Run(juxComponent& owner, const juxString& folder, const juxString& question) {
    int64_t written = 0;
    int files = 0;
    while (written < m_rowCount) {
        juxExcel workbook;
        workbook.New();
        juxString sheet;
        workbook.GetSheetName(sheet, 0);
        for (size_t column = 0; column < m_columns.size(); ++column) {
            workbook.SetText(sheet, 0, static_cast<int>(column), m_columns[column].caption);
        }
        for (int sheetRow = 1; sheetRow <= kRowsPerFile && written < m_rowCount; ++sheetRow, ++written) {
            for (size_t column = 0; column < m_columns.size(); ++column) {
                const juxString value = m_reader(written, column);
                if (value.IsEmpty()) {
                    continue;
                }
                if (m_columns[column].number) {
                    workbook.SetNumber(sheet, sheetRow, static_cast<int>(column), value.ToDouble());
                } else {
                    workbook.SetText(sheet, sheetRow, static_cast<int>(column), value);
                }
            }
        }
        ++files;
        // Built without a length limit, so a deep folder keeps its whole path.
        const juxString path = folder + u"output_" + juxString::FromInt(files) + u".xls";
        if (!workbook.SaveAs(path)) {
            owner.ShowError(u"Error saving output file: " + path,
                            u"Make sure the specified folder exists and/or accessible");
            return files - 1;
        }
        if (owner.AskQuestion(question, u"View output file", kQuestionYesNo) == kAnswerYes) {
            juxOpenWithShell(path);
        }
    }
    if (files > 0) {
        owner.ShowError(juxString::FromInt(files) + u" file(s) exported to folder: " + folder,
                        u"Export completed");
    }
    return files;
}
