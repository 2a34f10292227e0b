// The company profile dialog.
#include "shell/setup/Shared_CompanyProfileDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

Shared_CompanyProfileDialog::Shared_CompanyProfileDialog() = default;

Shared_CompanyProfileDialog::~Shared_CompanyProfileDialog() = default;

void Shared_CompanyProfileDialog::Build(WindowEvent*) {
    SetSize(600, 340);
    SetTitle(juxString(u"Company Profile"));
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddRow(juxTablePanel::Fill);
    pane->Add(&m_panel, 0, 0, 1, 1, -1);
}

void Shared_CompanyProfileDialog::OnOK() {
    Close();
}

void Shared_CompanyProfileDialog::OnCancel() {
    Close();
}

void Shared_CompanyProfileDialog::HandleAction(ActionEvent* event) {
    if (event != nullptr && (event->GetId() == 1 || event->GetId() == 2)) {
        Close();
    }
}
