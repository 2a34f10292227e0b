// The card tender's fields: balance, amount, card number, expiry (MMYY) with "Scan Card", ZIP code,
// card code (password mode) with "Is Debit Card", "Select Previously used Card", the date and, when the
// general setup's card fee is on, the always disabled fee field with the fee percent.
//
// A card number taken from the saved cards or a swipe is shown masked in a disabled field; the panel
// keeps the full number, which GetCardNumber answers. A typed number is shown as typed.
#pragma once

#include "sales/payments/entry/PaymentEntryPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/window/juxActionHandler.h"

class Shared_PaymentCreditCardPanel : public PaymentEntryPanel, public juxActionHandler {
  public:
    static constexpr int kScanCommand = 3;
    static constexpr int kSavedCardsCommand = 4;

    explicit Shared_PaymentCreditCardPanel(const juxString& customerNumber);
    ~Shared_PaymentCreditCardPanel() override;

    // "Scan Card" and "Select Previously used Card".
    void HandleAction(ActionEvent* event) override;
    // The swipe dialog over the panel; an accepted swipe replaces number and expiry.
    void ScanCard();
    // The customer's saved cards, for a customer above 0 that is not the walk-in customer; a chosen card
    // replaces number and expiry. Otherwise nothing happens.
    void SelectSavedCard();

    // The full card number: the one taken from a card, else the field's text.
    juxString GetCardNumber() const;
    // A typed (or placeholder) number: shown as it is, the field editable.
    void SetTypedCardNumber(const juxString& number);
    juxString GetExpirationDate() const { return m_expiry.GetText(); }
    void SetExpirationDate(const juxString& expiry) { m_expiry.SetText(expiry); }
    juxString GetZipCode() const { return m_zip.GetText(); }
    juxString GetCCV() const { return m_ccv.GetText(); }
    int IsDebitCard() const { return m_debit.IsChecked(); }
    juxString GetAdditionalFee() const { return m_fee.GetText(); }
    void SetAdditionalFee(const juxString& fee) { m_fee.SetText(fee); }
    // Whether the fee row was laid out (the card fee was on when the panel was built).
    bool HasFeeRow() const { return m_feeRow; }
    const juxString& GetCustomerNumber() const { return m_customerNumber; }

    juxTextField& GetCardNumberField() { return m_cardNumber; }
    juxTextField& GetExpiryField() { return m_expiry; }
    juxTextField& GetZipField() { return m_zip; }
    juxTextField& GetCCVField() { return m_ccv; }
    juxTextField& GetFeeField() { return m_fee; }
    juxCheckBox& GetDebitBox() { return m_debit; }
    juxButton& GetScanButton() { return m_scanButton; }
    juxButton& GetSavedCardsButton() { return m_savedCardsButton; }

  private:
    // Number and expiry from a card: the number masked in the disabled field, the full one kept.
    void TakeCard(const juxString& number, const juxString& expiry);

    juxString m_customerNumber;
    juxString m_fullCardNumber;
    juxTextField m_cardNumber;
    juxTextField m_expiry;
    juxTextField m_zip;
    juxTextField m_ccv;
    juxTextField m_fee;
    juxCheckBox m_debit;
    juxButton m_scanButton;
    juxButton m_savedCardsButton;
    juxLabel m_feePercent;
    bool m_feeRow = false;
};

// The general setup's card fee: on when it is to be applied and its percent is above 0; percent is the
// text as stored.
bool IsCardFeeOn(juxString& percent);
