// "Credit Card Scanner": the card reader types track 1 into the scan field; OK parses it and shows the
// number (masked), the cardholder's name and the expiry (MMYY), and its caption becomes "Accept"; the
// second press hands those back. The scan field is emptied after every parse attempt and nothing of a
// track is kept; the dialog keeps only the parsed number, for the card panel.
#pragma once

#include "sales/payments/entry/CardScanField.h"
#include "sales/payments/entry/PaymentKeysDialog.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"

class Shared_CreditCardScannerReaderDialog : public PaymentKeysDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_CreditCardScannerReaderDialog();
    ~Shared_CreditCardScannerReaderDialog() override;

    // 350 x 330, centred; the three result fields disabled; the focus in the scan field.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // OK runs AcceptScan, Cancel closes not accepted; the focus goes back to the scan field.
    void HandleAction(ActionEvent* event) override;

    // Scan state (caption "OK"): parse the scan field; confirm state ("Accept"): accept what is shown.
    void AcceptScan();

    int IsAccepted() const { return m_accepted; }
    // The results, set only when accepted.
    const juxString& GetCardNumber() const { return m_resultNumber; }
    const juxString& GetCardholderName() const { return m_resultName; }
    const juxString& GetExpirationDate() const { return m_resultExpiry; }

    CardScanField& GetScanField() { return m_scan; }
    juxTextField& GetCardNumberField() { return m_number; }
    juxTextField& GetNameField() { return m_name; }
    juxTextField& GetExpiryField() { return m_expiry; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    void ParseScan();
    void AcceptShown();
    static void ShowInvalidScan(juxComponent* owner);

    juxLabel m_scanCaption;
    juxLabel m_numberCaption;
    juxLabel m_nameCaption;
    juxLabel m_expiryCaption;
    CardScanField m_scan;
    juxSeparator m_separator;
    juxTextField m_number;
    juxTextField m_name;
    juxTextField m_expiry;
    juxButton m_okButton;
    juxButton m_cancelButton;
    // The parsed number behind the masked field.
    juxString m_parsedNumber;
    juxString m_resultNumber;
    juxString m_resultName;
    juxString m_resultExpiry;
    int m_accepted = 0;
};
