// The tax type setup dialog around its list panel.
#include "shell/setup/Shared_TaxSetup.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

Shared_TaxSetup::Shared_TaxSetup() = default;

Shared_TaxSetup::~Shared_TaxSetup() = default;

void Shared_TaxSetup::Build(WindowEvent*) {
    SetSize(500, 350);
    SetTitle(juxString(u"Tax Type Setup"));
    m_accepted = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    pane->Add(&m_panel, 0, 0, 1, 1, -1);
}

void Shared_TaxSetup::OnOK() {
    AcceptAndClose();
}

void Shared_TaxSetup::OnCancel() {
    Close();
}

void Shared_TaxSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kAcceptCommand) {
        AcceptAndClose();
    } else if (event->GetId() == kCloseCommand) {
        Close();
    }
}

juxString Shared_TaxSetup::GetSelectedTaxId(juxString& out) {
    out = m_panel.GetSelectedTaxId();
    return out;
}

void Shared_TaxSetup::AcceptAndClose() {
    m_accepted = 1;
    Close();
}
