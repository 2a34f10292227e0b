// The "Bill Payment" dialog: one payment to a vendor, its payee ("Paid To:"), date, amount, reason and
// reference number. It writes nothing: the caller sets the fields before Show (and may disable some)
// and reads them back only when the dialog was accepted.
//
// "Paid To:" holds at most 15 characters: the column it is stored in keeps no more on the record-file
// database, so a longer text would lose its end there.
#pragma once

#include "banking/cash/LimitedTextField.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class Shared_PaidoutEntry : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectDateCommand = 3;
    static constexpr int kPaidToLimit = 15;

    // The controls, the payment date today.
    Shared_PaidoutEntry();
    ~Shared_PaidoutEntry() override;

    // 450 x 260, centred, "Bill Payment", not accepted; the fields keep what the caller set.
    void Build(WindowEvent* event) override;
    void OnOK() override { Validate(); }
    // Closes; not accepted.
    void OnCancel() override { Close(); }
    // Command 1 validates, 2 cancels, 3 picks the date on the calendar dialog.
    void HandleAction(ActionEvent* event) override;

    // Paid to, reason, a date in the field and an amount above 0, in that order, each missing one a
    // warning with the dialog left open; when all are there the dialog is accepted and closes.
    void Validate();
    // "Select the payment date" on the calendar dialog; on OK the field takes the chosen date.
    void ChooseDate();
    // A text of exactly 8 characters ("YYYYMMDD") becomes the payment date; any other changes nothing.
    void SetPaymentDate(const juxString& date);
    // The payment date back to today.
    void ResetDate();

    int IsAccepted() const { return m_accepted; }
    // "YYYYMMDD"; "00000000" when the field holds no date.
    juxString GetPaymentDate() const { return m_paymentDateField.GetDate(); }

    juxTextField& GetPaidToField() { return m_paidToField; }
    juxDateTimeField& GetPaymentDateField() { return m_paymentDateField; }
    juxMaskedField& GetPaymentAmountField() { return m_paymentAmountField; }
    juxTextField& GetPaymentReasonField() { return m_paymentReasonField; }
    juxTextField& GetReferenceField() { return m_referenceField; }

  private:
    void LayOut();

    LimitedTextField m_paidToField{kPaidToLimit};
    juxDateTimeField m_paymentDateField;
    juxMaskedField m_paymentAmountField;
    juxTextField m_paymentReasonField;
    juxTextField m_referenceField;
    std::array<juxLabel, 5> m_labels;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_selectDateButton;
    int32_t m_accepted = 0;
};
