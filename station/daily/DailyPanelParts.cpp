// The daily panels' shared labels, grid columns and day binding.
#include "station/daily/DailyPanelParts.h"

#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxLookupField.h"
#include "ui/grids/table/juxTable.h"

namespace {

constexpr int kRightAligned = 2;
constexpr int kCentred = 4;

} // namespace

void SetUpDailyHeading(juxLabel& label, DailyHeading kind, const juxString& text) {
    label.SetText(text);
    label.SetAlignment(kRightAligned);
    label.SetFont(juxString(u"Arial"), 14, 1, 0);
    label.SetForegroundColor(juxColor(53, 102, 158));
    label.SetUnderline(kind == DailyHeading::Title ? 1 : 0);
}

void SetUpDailyCaption(juxLabel& label, const juxString& text) {
    label.SetText(text);
    label.SetAlignment(kRightAligned);
}

void AddDailyGridColumns(juxTable& grid, std::initializer_list<DailyGridColumn> columns) {
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    for (const DailyGridColumn& column : columns) {
        grid.AddColumn(juxString(column.key), juxString(column.caption), column.width, kCentred, 0,
                       column.kind, juxString(), 0, 0, white, black, 1, 0, 0, 0, 0, juxString(), juxString(),
                       255);
    }
}

void OpenDailyGrid(juxTable& grid, const juxString& table, const juxString& date) {
    grid.SetPaintEnabled(0);
    grid.AddFilter(juxString(u"sdate"), juxString(u"="), date, 0, 0);
    grid.OpenTable(table, 1);
    grid.SetPaintEnabled(1);
}

void ShowDailyDay(juxLabel& dateLabel, juxTable& grid, const juxString& table, const juxString& date) {
    dateLabel.SetText(FormatStoredDate(date));
    OpenDailyGrid(grid, table, date);
}

bool DeleteDailyRow(juxComponent& panel, juxTable& grid) {
    if (panel.AskQuestion(juxString(u"Delete selected item?"), juxString(u"Confirm deletion"),
                          kQuestionYesNo) != kAnswerYes) {
        return false;
    }
    return grid.DeleteCurrentRow() && grid.SaveChanges();
}

juxString GetLookupKey(const juxLookupField& field) {
    juxString text;
    juxString key;
    field.GetValue(text, key);
    return key;
}
