// The pumps setup: layout, the grid bound to the pumps, and the editor's round trips.
#include "station/setup/App_PumpsSetup.h"

#include "core/Event.h"
#include "station/juxStationButton.h"
#include "station/setup/App_Pump.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

namespace {

constexpr const char16_t* kNumberKey = u"pumpnumber";
constexpr const char16_t* kLocationKey = u"pumplocation";

void AddPumpColumn(juxTable& grid, const char16_t* key, const char16_t* caption, int width) {
    grid.AddColumn(juxString(key), juxString(caption), width, 0, 0, juxTable::KindText, juxString(), 0, 0,
                   juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(), 255);
}

} // namespace

App_PumpsSetup::App_PumpsSetup() = default;

App_PumpsSetup::~App_PumpsSetup() = default;

void App_PumpsSetup::Build(WindowEvent*) {
    SetSize(500, 430);
    SetTitle(juxString(u"Fuel Pumps Setup"));
    SetCentered(1);
    m_accepted = 0;
    SetUpStationButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    SetUpStationButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    SetUpStationButton(m_addButton, u"Add", kAddCommand, u"add.gif", this);
    SetUpStationButton(m_modifyButton, u"Modify", kModifyCommand, u"edit.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {100, 100, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(30);
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    pane->Add(&m_addButton, 0, 1, 1, 1, -1);
    pane->Add(&m_modifyButton, 1, 1, 1, 1, -1);
    pane->Add(&m_okButton, 3, 1, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 1, 1, 1, -1);

    m_grid.SetMouseHandler(this);
    m_grid.SetTitle(juxString(u"Pumps Setup"));
    AddPumpColumn(m_grid, kNumberKey, u"Pump\nNumber", 100);
    AddPumpColumn(m_grid, kLocationKey, u"Pump\nLocation", 200);
    m_grid.OpenTable(juxString(u"fuelpumps"), 0);
}

void App_PumpsSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        OnOK();
        break;
    case kCancelCommand:
        Close();
        break;
    case kAddCommand:
        AddPump();
        break;
    case kModifyCommand:
        ModifyPump();
        break;
    default:
        break;
    }
}

void App_PumpsSetup::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetClickCount() > 1) {
        ModifyPump();
    }
}

bool App_PumpsSetup::SaveIfChanged() {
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
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    m_grid.SetCellValue(row, juxString(kNumberKey), editor.GetNumberField().GetText());
    m_grid.SetCellValue(row, juxString(kLocationKey), editor.GetLocationField().GetText());
}

void App_PumpsSetup::ModifyPump() {
    int64_t row = -1;
    juxString number;
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, juxString(kNumberKey), number)) {
        return;
    }
    juxString location;
    m_grid.GetCellValue(row, juxString(kLocationKey), location);
    App_Pump editor;
    editor.GetNumberField().SetText(number);
    editor.GetLocationField().SetText(location);
    editor.Show(this);
    if (editor.IsAccepted() == 0) {
        return;
    }
    m_grid.SetCellValue(row, juxString(kNumberKey), editor.GetNumberField().GetText());
    m_grid.SetCellValue(row, juxString(kLocationKey), editor.GetLocationField().GetText());
}
