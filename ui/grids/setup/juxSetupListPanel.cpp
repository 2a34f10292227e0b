// The setup list's layout, buttons, double click, edit, select and the row a save writes.
#include "ui/grids/setup/juxSetupListPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/grids/setup/ConfirmAndDeleteSelectedRow.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

constexpr int kCellFontSize = 9;
constexpr int kStoreWidth = 255;

} // namespace

juxSetupListPanel::juxSetupListPanel() {
    LayOut({Fill, 10, 30}, 0);
}

juxSetupListPanel::juxSetupListPanel(int topRowHeight) {
    LayOut({topRowHeight, 10, Fill, 10, 30}, 2);
}

// The buttons go into row gridRow + 2, so rows must hold at least two entries after the grid's:
// {Fill, 10, 30} with gridRow 0 puts them in row 2, {topRowHeight, 10, Fill, 10, 30} with gridRow
// 2 in row 4.
void juxSetupListPanel::LayOut(std::initializer_list<int> rows, int gridRow) {
    SetInsets(0, 0, 0, 0);
    for (int column : {100, 100, 100, Fill, 100, 100}) {
        AddColumn(column);
    }
    for (int row : rows) {
        AddRow(row);
    }
    // Holds references, so the loop below sets up the member buttons themselves. Column 3, the one
    // that fills, has no button; it keeps Select and Close at the right edge.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        int column;
    } buttons[] = {
        {m_newButton, u"New", kNewCommand, 0},          {m_editButton, u"Edit", kEditCommand, 1},
        {m_deleteButton, u"Delete", kDeleteCommand, 2}, {m_selectButton, u"Select", kSelectCommand, 4},
        {m_closeButton, u"Close", kCloseCommand, 5},
    };
    Add(&m_grid, 0, gridRow, 6, 1, -1);
    for (const auto& entry : buttons) {
        entry.button.SetText(juxString(entry.caption));
        entry.button.SetCommandId(entry.command);
        entry.button.SetActionHandler(this);
        Add(&entry.button, entry.column, gridRow + 2, 1, 1, -1);
    }
    m_grid.SetMouseHandler(this);
    SetSelectMode(0);
}

juxSetupListPanel::~juxSetupListPanel() = default;

// HandleAction and HandleMouse read the flag at each event, so the mode may be changed at any time
// after construction.
void juxSetupListPanel::SetSelectMode(int selectMode) {
    m_selectMode = selectMode;
    m_selectButton.SetVisible(selectMode != 0 ? 1 : 0);
}

juxListFormControllerPanel* juxSetupListPanel::GetController() const {
    return GetLayoutOwner();
}

// The two zeros after the width mean left-aligned and not editable; for a date kind the second
// also means no calendar button. The 1 after the colours makes the column visible, so the grid
// places it before its hidden ones.
void juxSetupListPanel::AddTextColumn(const juxString& key, const juxString& caption, int width, int kind) {
    m_grid.AddColumn(key, caption, width, 0, 0, kind, juxString(), kCellFontSize, 0,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                     kStoreWidth);
}

void juxSetupListPanel::SetButtonImages(const char16_t* newImage, const char16_t* editImage,
                                        const char16_t* deleteImage, const char16_t* selectImage,
                                        const char16_t* closeImage) {
    m_newButton.SetImage(juxGetImagePath(newImage), 0);
    m_editButton.SetImage(juxGetImagePath(editImage), 0);
    m_deleteButton.SetImage(juxGetImagePath(deleteImage), 0);
    m_selectButton.SetImage(juxGetImagePath(selectImage), 0);
    m_closeButton.SetImage(juxGetImagePath(closeImage), 0);
}

void juxSetupListPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kNewCommand:
        NewRecord();
        break;
    case kEditCommand:
        EditSelected();
        break;
    case kDeleteCommand:
        ConfirmAndDeleteSelectedRow(*this, m_grid);
        break;
    // Follows the same rule as a double click, so the command keeps a meaning outside select mode,
    // where its button is hidden.
    case kSelectCommand:
        if (m_selectMode != 0) {
            SelectCurrent();
        } else {
            EditSelected();
        }
        break;
    case kCloseCommand:
        Close();
        break;
    default:
        break;
    }
}

void juxSetupListPanel::HandleMouse(MouseEvent* event) {
    if (event == nullptr || event->GetClickCount() <= 1) {
        return;
    }
    if (m_selectMode != 0) {
        SelectCurrent();
    } else {
        EditSelected();
    }
}

// The empty grid is tested first to give it its own text; the current row is asked for only when
// there are rows.
void juxSetupListPanel::EditSelected() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(u"You have no existing records to edit.", u"No records found");
        return;
    }
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row)) {
        ShowWarning(u"You have no records selected.", u"Nothing selected");
        return;
    }
    // Remembered before the form shows, because StartSavedRow goes back to this row when the
    // record is saved. It is a position in the grid's current order, not a key.
    m_editRow = row;
    ShowRowInForm(row);
}

void juxSetupListPanel::SelectCurrent() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(NoRowsToSelectText(), u"No records found");
        return;
    }
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || row < 0) {
        ShowWarning(u"Please select a record first!", u"No record selected");
        return;
    }
    juxString key;
    m_grid.GetCellValue(row, SelectKeyColumn(), key);
    // Without a controller the key is dropped and the screen stays open.
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->SetSelectedKeyAndClose(key);
    }
}

// The number decides the path: "17" goes back to the edited row, "0" draws a new number and
// appends a row. On success the target row is ready for SaveRecord to fill in.
bool juxSetupListPanel::StartSavedRow(juxString& number, NextValueFunction nextValue,
                                      const juxString& counter, const juxString& numberColumn,
                                      const juxString& counterFailure) {
    if (number.ToInt64() >= 1) {
        return m_grid.SetCurrentRow(m_editRow);
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString drawn;
    // The null test must stay first, as the draw dereferences the pointer. Drawing comes before
    // appending, so that a failed draw leaves no empty row in the grid; any answer but 1 counts as
    // failed.
    if (database == nullptr || nextValue(*database, counter, drawn) != 1) {
        ShowWarning(counterFailure, u"Database error");
        return false;
    }
    if (!m_grid.AppendRow(0)) {
        return false;
    }
    // Set only once the row exists: after a failed append the caller's record still has a number
    // below 1 and counts as new at the next save.
    number = drawn;
    m_grid.SetValue(numberColumn, drawn);
    return true;
}
