// The sale-time options dialog: its OK, Cancel and button handling.
#include "sales/options/Shared_ProductOptionsDialog.h"

#include "core/Event.h"

Shared_ProductOptionsDialog::Shared_ProductOptionsDialog() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
}

Shared_ProductOptionsDialog::~Shared_ProductOptionsDialog() = default;

void Shared_ProductOptionsDialog::OnOK() {
    if (m_productNumber.ToInt() <= 0) {
        return;
    }
    m_result = 1;
    Close();
}

void Shared_ProductOptionsDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_ProductOptionsDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        OnOK();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        OnCancel();
    }
}
