// The merchant account setup dialog.
#include "sales/payments/setup/Shared_MerchantSetupDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

Shared_MerchantSetupDialog::Shared_MerchantSetupDialog() = default;

Shared_MerchantSetupDialog::~Shared_MerchantSetupDialog() = default;

void Shared_MerchantSetupDialog::Build(WindowEvent*) {
    SetSize(285, 430);
    SetTitle(juxString(u"Merchant Account Setup"));
    SetCentered(1);
    m_result = 0;
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 80, 80, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_account, 0, 0, 4, 1, -1);
    pane->Add(&m_saveButton, 1, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 2, 1, 1, -1);
}

void Shared_MerchantSetupDialog::OnOK() {
    if (m_account.SaveAccount()) {
        m_result = 1;
        Close();
    }
}

void Shared_MerchantSetupDialog::OnCancel() {
    Close();
}

void Shared_MerchantSetupDialog::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kSaveCommand, kCancelCommand);
}
