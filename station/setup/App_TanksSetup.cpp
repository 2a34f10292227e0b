// The tanks setup list: layout, Add and Modify.
#include "station/setup/App_TanksSetup.h"

#include "core/juxApplication.h"
#include "db/sql/juxIdentityKeys.h"
#include "station/setup/App_Tank.h"
#include "ui/controls/juxTablePanel.h"

// Lists the tanks in a five-column grid and edits a whole row through a separate editor. Values
// travel by column name in both directions, driven by the editor's own column list, so the nine
// columns the grid does not show are carried too. The key column is not in that list, so it is set
// only when a tank is added.
App_TanksSetup::App_TanksSetup() = default;

App_TanksSetup::~App_TanksSetup() = default;

void App_TanksSetup::Build(WindowEvent*) {
    LayOutList(800, 600, u"Fuel Tanks Setup", u"Tanks Setup", {100, 100, juxTablePanel::Fill, 100, 100},
               {{&m_okButton, u"OK", kOkCommand, u"ok.gif", 3},
                {&m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", 4},
                {&m_addButton, u"Add", kAddCommand, u"add.gif", 0},
                {&m_modifyButton, u"Modify", kModifyCommand, u"edit.gif", 1}});
    constexpr int kLeft = 0;
    AddGridColumn(u"tanknumber", u"Tank#", 100, kLeft, juxTable::KindText, 20);
    AddGridColumn(u"tankvolume", u"Volume", 100, kLeft, juxTable::KindText, 20);
    AddGridColumn(u"tankdepth", u"Depth", 100, kLeft, juxTable::KindText, 20);
    AddGridColumn(u"fueltype", u"Fuel\nGrade", 100, kLeft, juxTable::KindText, 20);
    AddGridColumn(u"tanklocation", u"Location", 100, kLeft, juxTable::KindText, 20);
    // No filter: inactive tanks are listed too.
    m_grid.OpenTable(kTable, 1);
}

void App_TanksSetup::AddTank() {
    App_Tank editor;
    editor.Show(this);
    if (editor.IsAccepted() == 0) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString number;
    // The number is drawn only after the editor was accepted, so cancelling uses none up. A
    // missing database and a failed draw end in the same warning.
    if (database == nullptr || NextIdentityValue(*database, kCounter, number) != 1) {
        ShowWarning(u"Error adding a new record to the database", u"Error");
        return;
    }
    // The number stays drawn even when no row can be appended.
    if (!m_grid.AppendRow(0)) {
        return;
    }
    m_grid.SetValue(kKeyColumn, number);
    WriteEditorValues(editor);
}

void App_TanksSetup::ModifyTank() {
    juxString tankNumber;
    // This read only tests for a current row; the loop below fetches the number again with the
    // other columns.
    if (!m_grid.GetValue(u"tanknumber", tankNumber)) {
        return;
    }
    App_Tank editor;
    for (const char16_t* column : App_Tank::kColumns) {
        juxString value;
        m_grid.GetValue(column, value);
        editor.SetColumnValue(column, value);
    }
    editor.Show(this);
    if (editor.IsAccepted() != 0) {
        WriteEditorValues(editor);
    }
}

void App_TanksSetup::WriteEditorValues(App_Tank& editor) {
    for (const char16_t* column : App_Tank::kColumns) {
        // Writes go to the grid's current row, so in AddTank this must follow AppendRow.
        m_grid.SetValue(column, editor.GetColumnValue(column));
    }
}
