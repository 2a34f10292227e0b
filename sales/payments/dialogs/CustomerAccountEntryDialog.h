// The body of the customer credit and refund dialogs: the customer's name (shown, not editable), the
// date (today at opening), the amount (a number of two decimals), the reason and the payment method
// (the six type codes, "CASH" chosen), "OK" (command 1) and "Cancel" (command 2). The dialog records
// nothing: OK checks that a date is chosen and the amount is above 0, then marks it accepted and closes;
// its opener reads the entries. Each dialog lays out its own rows.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <deque>

class CustomerAccountEntryDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    ~CustomerAccountEntryDialog() override;

    // Runs Validate.
    void OnOK() override;
    void HandleAction(ActionEvent* event) override;
    // The date, then the amount; on success accepted and closed, else a warning and the dialog stays.
    void Validate();

    void SetCustomerName(const juxString& name) { m_customer.SetText(name); }
    int IsAccepted() const { return m_accepted; }
    // YYYYMMDD; "00000000" when the field was cleared.
    juxString GetDate() const { return m_date.GetDate(); }
    juxString GetAmount() { return m_amount.GetValue(); }
    juxString GetReason() const { return m_reason.GetText(); }
    juxString GetMethod() const { return m_method.GetSelectedValue(); }

    juxTextField& GetCustomerField() { return m_customer; }
    juxDateTimeField& GetDateField() { return m_date; }
    juxMaskedField& GetAmountField() { return m_amount; }
    juxTextField& GetReasonField() { return m_reason; }
    juxComboBox& GetMethodBox() { return m_method; }

  protected:
    // word: "credit" or "refund", for the warnings.
    explicit CustomerAccountEntryDialog(const char16_t* word);

    // The entries as they open: the methods, today's date, the customer field disabled, not accepted.
    void PrepareEntries();
    // A right-aligned caption in column 0 of the row.
    void AddCaption(const char16_t* text, int row);

    juxTextField m_customer;
    juxDateTimeField m_date;
    juxMaskedField m_amount;
    juxTextField m_reason;
    juxComboBox m_method;
    juxButton m_okButton;
    juxButton m_cancelButton;

  private:
    const char16_t* m_word;
    std::deque<juxLabel> m_captions;
    int m_accepted = 0;
};
