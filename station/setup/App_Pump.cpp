// The pump editor: layout and the check of the number.
#include "station/setup/App_Pump.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

// Lays out a two-field dialog and turns its OK and Cancel commands into an accepted flag that the
// caller reads once the dialog is closed. Build clears the flag but leaves the field texts alone,
// so a caller can fill them before showing the editor. Cancel closes with the flag still 0.
App_Pump::App_Pump() = default;

App_Pump::~App_Pump() = default;

void App_Pump::Build(WindowEvent*) {
    SetSize(400, 170);
    SetTitle(juxString(u"Fuel Pump"));
    SetCentered(1);
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_numberCaption.SetText(juxString(u"Pump Number:"));
    m_numberCaption.SetAlignment(2);
    m_locationCaption.SetText(juxString(u"Pump Location:"));
    m_locationCaption.SetAlignment(2);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {150, juxTablePanel::Fill, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    // Row 2 is an empty 15-high gap that sets the buttons in row 3 apart from the fields.
    for (int row : {rowHeight, rowHeight, 15, rowHeight}) {
        pane->AddRow(row);
    }
    pane->Add(&m_numberCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_numberField, 1, 0, 1, 1, -1);
    pane->Add(&m_locationCaption, 0, 1, 1, 1, -1);
    pane->Add(&m_locationField, 1, 1, 2, 1, -1);
    pane->Add(&m_okButton, 1, 3, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 3, 1, 1, -1);
    SetChanged(0);
}

void App_Pump::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        OnOK();
    } else if (event->GetId() == kCancelCommand) {
        Close();
    }
}

void App_Pump::OnOK() {
    juxString number = m_numberField.GetText();
    // Only this local copy is trimmed: "  " is refused, while " 4 " passes and stays " 4 " in the
    // field.
    if (number.Trim().IsEmpty()) {
        ShowWarning(juxString(u"Please enter a pump number."), juxString(u"Error"));
        return;
    }
    m_accepted = 1;
    Close();
}
