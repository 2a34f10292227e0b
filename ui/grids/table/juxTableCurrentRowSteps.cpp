// The shared edit and delete of a bound grid's current row.
#include "ui/grids/table/juxTableCurrentRowSteps.h"

#include "core/juxMessageBox.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxComponent.h"

#include <cstdint>

void EditCurrentRowCell(juxTable& grid, const juxString& column, const juxAskForText& ask) {
    int64_t row = 0;
    juxString text;
    if (!grid.GetCurrentRow(row) || !grid.GetCellValue(row, column, text)) {
        return;
    }
    if (!ask(text)) {
        return;
    }
    grid.SetCellValue(row, column, text);
    grid.SaveChanges();
}

void DeleteCurrentRowIfConfirmed(juxComponent& owner, juxTable& grid, const juxString& question) {
    int64_t row = 0;
    if (!grid.GetCurrentRow(row)) {
        return;
    }
    if (owner.AskQuestion(question, juxString(u"Delete Confirmation"), kQuestionYesNo) != kAnswerYes) {
        return;
    }
    grid.DeleteRow(row);
    grid.SaveChanges();
}
