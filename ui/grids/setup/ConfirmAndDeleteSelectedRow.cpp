// The confirmed delete of a setup list's current row.
#include "ui/grids/setup/ConfirmAndDeleteSelectedRow.h"

#include "core/juxMessageBox.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxComponent.h"

#include <cstdint>

void ConfirmAndDeleteSelectedRow(juxComponent& list, juxTable& grid) {
    if (grid.GetRowCount() == 0) {
        list.ShowWarning(u"You have no existing records to delete.", u"No records found");
        return;
    }
    int64_t row = -1;
    if (!grid.GetCurrentRow(row)) {
        list.ShowWarning(u"You have no records selected.", u"Nothing selected");
        return;
    }
    if (row < 0) {
        return;
    }
    if (list.AskQuestion(u"Are you sure you want to delete the selected record?", u"Confirm Deletion",
                         kQuestionYesNo) != kAnswerYes) {
        return;
    }
    if (grid.DeleteCurrentRow()) {
        grid.SaveChanges();
    }
}
