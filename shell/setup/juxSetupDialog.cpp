// The setup screens' window around their panel.
#include "shell/setup/juxSetupDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

juxSetupDialog::~juxSetupDialog() = default;

void juxSetupDialog::BuildAround(juxComponent& panel, int width, int height, const juxString& title) {
    SetSize(width, height);
    SetTitle(title);
    // Reset here so that a dialog built again does not still count as accepted.
    m_accepted = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    // The single fill cell gives the panel all the space inside the insets: at most 460 x 310 in a
    // dialog of 500 x 350.
    pane->Add(&panel, 0, 0, 1, 1, -1);
}

void juxSetupDialog::OnOK() {
    AcceptAndClose();
}

void juxSetupDialog::OnCancel() {
    Close();
}

void juxSetupDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Any other command number is ignored and leaves the dialog open.
    if (event->GetId() == kAcceptCommand) {
        AcceptAndClose();
    } else if (event->GetId() == kCloseCommand) {
        Close();
    }
}

void juxSetupDialog::AcceptAndClose() {
    // Set before Close, so the flag already stands when the caller gets control back and asks
    // IsAccepted.
    m_accepted = 1;
    Close();
}
