// The vehicle information dialog: its layout and its three buttons.
#include "sales/repair/App_VehicleInformationDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

// Buttons and labels get their texts and commands here, while Build only sizes the window and
// places them.
App_VehicleInformationDialog::App_VehicleInformationDialog() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxSetUpImageButton(m_showVehicleInfoButton, u"Show Vehicle Info", kShowVehicleInfoCommand,
                        u"productinfo.gif", this);
    const struct {
        juxLabel& label;
        const char16_t* text;
    } labels[] = {{m_vinLabel, u"VIN#:"},
                  {m_makeLabel, u"Make:"},
                  {m_modelLabel, u"Model:"},
                  {m_engineSizeLabel, u"Engine Size:"},
                  {m_yearLabel, u"Year:"}};
    for (const auto& entry : labels) {
        entry.label.SetText(juxString(entry.text));
        entry.label.SetAlignment(0);
    }
}

App_VehicleInformationDialog::~App_VehicleInformationDialog() = default;

void App_VehicleInformationDialog::Build(WindowEvent*) {
    SetSize(360, 370);
    SetCentered(1);
    SetTitle(juxString(u"Vehicle Information"));
    // Back to 0 on each build, so an earlier OK does not carry over.
    m_accepted = 0;

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 80, 80}) {
        pane->AddColumn(width);
    }
    // Rows 0 to 9 alternate label and field for the five values: VIN in 0 and 1, make in 2 and 3,
    // down to the year in 8 and 9. Row 10 is a gap of 10 and row 11 holds OK and Cancel, so
    // another value needs two more rows and moves the buttons down by two.
    for (int row = 0; row < 10; ++row) {
        pane->AddRow(25);
    }
    pane->AddRow(10);
    pane->AddRow(25);

    pane->Add(&m_vinLabel, 0, 0, 1, 1, -1);
    // Shares row 0 with the VIN label, which is why that label spans one column while the other
    // labels span three.
    pane->Add(&m_showVehicleInfoButton, 1, 0, 2, 1, -1);
    pane->Add(&m_vin, 0, 1, 3, 1, -1);
    pane->Add(&m_makeLabel, 0, 2, 3, 1, -1);
    pane->Add(&m_make, 0, 3, 1, 1, -1);
    pane->Add(&m_modelLabel, 0, 4, 3, 1, -1);
    pane->Add(&m_model, 0, 5, 1, 1, -1);
    pane->Add(&m_engineSizeLabel, 0, 6, 3, 1, -1);
    pane->Add(&m_engineSize, 0, 7, 1, 1, -1);
    pane->Add(&m_yearLabel, 0, 8, 3, 1, -1);
    pane->Add(&m_year, 0, 9, 1, 1, -1);
    pane->Add(&m_okButton, 1, 11, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 11, 1, 1, -1);
}

void App_VehicleInformationDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // OK and Cancel are matched by command id, the third button by the id of the control that sent
    // the event.
    if (event->GetId() == kOkCommand) {
        CloseWithOK();
    } else if (event->GetId() == kCancelCommand) {
        CloseWithCancel();
    } else if (event->GetSourceId() == m_showVehicleInfoButton.GetId()) {
        if (m_vin.GetText().IsEmpty()) {
            ShowError(juxString(u"Please enter the vehicle vin#"), juxString());
        }
    }
}

void App_VehicleInformationDialog::CloseWithOK() {
    // Set before Close, so the flag is final by the time the dialog is closed.
    m_accepted = 1;
    Close();
}

void App_VehicleInformationDialog::CloseWithCancel() {
    m_accepted = 0;
    Close();
}
