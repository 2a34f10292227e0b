// The card details dialog of the gateway test.
#include "sales/payments/setup/Shared_CreditCardInfoDialog.h"

#include "core/Event.h"
#include "ui/controls/juxCaptionedFieldRows.h"
#include "ui/controls/juxTablePanel.h"

Shared_CreditCardInfoDialog::Shared_CreditCardInfoDialog() {
    m_securityCode.SetPasswordMode();
}

Shared_CreditCardInfoDialog::~Shared_CreditCardInfoDialog() = default;

void Shared_CreditCardInfoDialog::Build(WindowEvent*) {
    SetSize(400, 250);
    SetTitle(juxString(u"Credit Card Info"));
    SetCentered(1);
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 150, 110, 110, juxTablePanel::Fill}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 25, 25, 25, 25, 10, 25}) {
        pane->AddRow(row);
    }
    const juxCaptionedFieldRow rows[] = {
        {m_amountCaption, u"Amount:", m_amount, 1},
        {m_cardNumberCaption, u"Credit Card#:", m_cardNumber, 2},
        {m_expiryCaption, u"Expiration Date:", m_expiry, 1},
        {m_zipCaption, u"Zipcode: (Optional)", m_zip, 1},
        {m_securityCodeCaption, u"CCV: (Optional)", m_securityCode, 1},
    };
    m_amount.SetFocusPress(juxFocusPress::SelectsAll);
    juxAddCaptionedFieldRows(*pane, rows, 1, 0);
    pane->Add(&m_okButton, 2, 6, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 6, 1, 1, -1);
}

void Shared_CreditCardInfoDialog::OnOK() {
    m_accepted = 1;
    Close();
}

void Shared_CreditCardInfoDialog::OnCancel() {
    Close();
}

void Shared_CreditCardInfoDialog::HandleAction(ActionEvent* event) {
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}
