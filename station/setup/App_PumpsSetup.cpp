// The pumps setup list: layout, OK, and the editor's round trips.
#include "station/setup/App_PumpsSetup.h"

#include "core/Event.h"
#include "station/setup/App_Pump.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Shows the pumps in a grid and passes one pump at a time through a separate editor, whose
// accepted texts go back into grid cells. The same two keys define the columns and address the
// cells, so both uses must stay in step. Edits stay pending in the grid until OK saves them, and
// the accepted flag is set only after that save succeeds.
constexpr const char16_t* kNumberKey = u"pumpnumber";
constexpr const char16_t* kLocationKey = u"pumplocation";

} // namespace

App_PumpsSetup::App_PumpsSetup() = default;

App_PumpsSetup::~App_PumpsSetup() = default;

void App_PumpsSetup::Build(WindowEvent*) {
    m_accepted = 0;
    LayOutList(500, 430, u"Fuel Pumps Setup", u"Pumps Setup", {100, 100, juxTablePanel::Fill, 100, 100},
               {{&m_okButton, u"OK", kOkCommand, u"ok.gif", 3},
                {&m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", 4},
                {&m_addButton, u"Add", kAddCommand, u"add.gif", 0},
                {&m_modifyButton, u"Modify", kModifyCommand, u"edit.gif", 1}});
    constexpr int kLeft = 0;
    AddGridColumn(kNumberKey, u"Pump\nNumber", 100, kLeft, juxTable::KindText, 255);
    AddGridColumn(kLocationKey, u"Pump\nLocation", 200, kLeft, juxTable::KindText, 255);
    // No filter: inactive pumps are listed too.
    m_grid.OpenTable(kTable, 0);
}

void App_PumpsSetup::HandleAction(ActionEvent* event) {
    // OK is caught before the base class sees it, because the base handler would close the list
    // even after a failed save.
    if (event != nullptr && event->GetId() == kOkCommand) {
        OnOK();
        return;
    }
    App_SetupList::HandleAction(event);
}

bool App_PumpsSetup::SaveIfChanged() {
    // An unchanged grid counts as success without a save being attempted, so OK can still close
    // the list.
    return m_grid.IsChanged() == 0 || m_grid.SaveChanges();
}

void App_PumpsSetup::OnOK() {
    if (!SaveIfChanged()) {
        return;
    }
    m_accepted = 1;
    Close();
}

void App_PumpsSetup::AddPump() {
    App_Pump editor;
    editor.Show(this);
    if (editor.IsAccepted() == 0) {
        return;
    }
    // The row is added only after the editor was accepted, so a cancelled Add leaves no blank row.
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    m_grid.SetCellValue(row, kNumberKey, editor.GetNumberField().GetText());
    m_grid.SetCellValue(row, kLocationKey, editor.GetLocationField().GetText());
}

void App_PumpsSetup::ModifyPump() {
    int64_t row = -1;
    juxString number;
    // The row index is taken before the editor opens, and the accepted texts are written back to
    // that same index.
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, kNumberKey, number)) {
        return;
    }
    juxString location;
    m_grid.GetCellValue(row, kLocationKey, location);
    App_Pump editor;
    editor.GetNumberField().SetText(number);
    editor.GetLocationField().SetText(location);
    editor.Show(this);
    if (editor.IsAccepted() == 0) {
        return;
    }
    m_grid.SetCellValue(row, kNumberKey, editor.GetNumberField().GetText());
    m_grid.SetCellValue(row, kLocationKey, editor.GetLocationField().GetText());
}
