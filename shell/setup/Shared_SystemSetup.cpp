// The global settings dialog: its window and the right it asks for.
#include "shell/setup/Shared_SystemSetup.h"

#include "core/Event.h"
#include "shell/security/juxRightsGate.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

Shared_SystemSetup::Shared_SystemSetup() = default;

Shared_SystemSetup::~Shared_SystemSetup() = default;

void Shared_SystemSetup::Build(WindowEvent*) {
    SetSize(900, 600);
    SetTitle(juxString(u"Global Application Settings"));
    m_accepted = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    pane->Add(&m_panel, 0, 0, 1, 1, -1);
    if (!juxCurrentUserHoldsRight(&UserRights::OtherSetups)) {
        juxShowError(this, juxString(u"No access allowed"), juxString(u"Permission denied"));
        CancelOpen();
    }
}

void Shared_SystemSetup::OnOK() {
    AcceptAndClose();
}

void Shared_SystemSetup::OnCancel() {
    Close();
}

void Shared_SystemSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kAcceptCommand) {
        AcceptAndClose();
    } else if (event->GetId() == kCloseCommand) {
        Close();
    }
}

void Shared_SystemSetup::AcceptAndClose() {
    m_accepted = 1;
    Close();
}
