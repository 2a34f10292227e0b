// "Credit Card Payment Information": the card tender. OK is ConfirmCardEntry: the card fee question when
// the fee is on, the expiry check when a real card would be charged at the gateway, the question about
// a missing number or expiry, then accepted. Enter and Escape go to the focused field only.
#pragma once

#include "sales/payments/entry/PaymentEntryDialog.h"
#include "sales/payments/entry/Shared_PaymentCreditCardPanel.h"

class Shared_PaymentCreditCard : public PaymentEntryDialog {
  public:
    // The number recorded for a card payment taken without a gateway charge.
    static constexpr const char16_t* kNoCardNumber = u"9999999999999999";
    static constexpr const char16_t* kNoExpiry = u"1299";

    // The customer whose saved cards "Select Previously used Card" offers.
    explicit Shared_PaymentCreditCard(const juxString& customerNumber);
    ~Shared_PaymentCreditCard() override;

    // 1. Card fee on: "An additional credit card fee of N% ..." (Yes/No); No leaves the dialog open,
    //    Yes puts amount x percent / 100 with two decimals into the fee field (the amount stays).
    // 2. A card number (not the placeholder) with a merchant account set up: the expiry must be MMYY
    //    with the month 01 to 12, else an error and the dialog stays open.
    // 3. No number or an expiry not of four characters: the missing-info question; No leaves the dialog
    //    open, Yes fills the placeholders for what is missing.
    // 4. Accepted and closed.
    void ConfirmCardEntry();

    // Empty ("0" for the expiry, 0 for the debit flag) when not accepted.
    juxString GetCardNumber();
    juxString GetExpirationDate();
    juxString GetZipCode();
    juxString GetCCV();
    int IsDebitCard();
    juxString GetAdditionalFee();

    Shared_PaymentCreditCardPanel& GetPanel() {
        return static_cast<Shared_PaymentCreditCardPanel&>(GetEntryPanel());
    }

  protected:
    void Accept() override { ConfirmCardEntry(); }
};

// Four digits MMYY with the month 01 to 12.
bool IsCardExpiryMmYy(const juxString& expiry);
