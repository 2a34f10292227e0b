// "Credit Card Info": the card details of a test sale at the gateway (amount, card number, expiry date,
// ZIP code, card security code), OK and Cancel. Nothing is checked; OK sets the accepted flag. The
// security code field is in password mode, and its text is neither sent nor kept by any caller.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_CreditCardInfoDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_CreditCardInfoDialog();
    ~Shared_CreditCardInfoDialog() override;

    // 400 x 250, centred; the fields keep what was set before Show.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // 1 after OK, 0 otherwise.
    int IsAccepted() const { return m_accepted; }

    juxTextField& GetAmountField() { return m_amount; }
    juxTextField& GetCardNumberField() { return m_cardNumber; }
    juxTextField& GetExpiryField() { return m_expiry; }
    juxTextField& GetZipField() { return m_zip; }
    juxTextField& GetSecurityCodeField() { return m_securityCode; }

  private:
    juxLabel m_amountCaption;
    juxLabel m_cardNumberCaption;
    juxLabel m_expiryCaption;
    juxLabel m_zipCaption;
    juxLabel m_securityCodeCaption;
    juxTextField m_amount;
    juxTextField m_cardNumber;
    juxTextField m_expiry;
    juxTextField m_zip;
    juxTextField m_securityCode;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_accepted = 0;
};
