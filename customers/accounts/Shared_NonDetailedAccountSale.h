// The "Account Sale" dialog: one charge put on a customer's account (customer, item description,
// buyer name, amount, who entered it). It writes nothing: the account sales list fills the fields
// before Show for a change and reads them back when the dialog was accepted.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class Shared_NonDetailedAccountSale : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectCustomerCommand = 3;

    Shared_NonDetailedAccountSale();
    ~Shared_NonDetailedAccountSale() override;

    // 600 x 260, centred, "Account Sale", not accepted; the customer field shows the customer number
    // and takes no typing.
    void Build(WindowEvent* event) override;
    // An item description and an amount are required (a warning each, the dialog left open); then
    // accepted and closed. No other field is required and texts are taken as typed.
    void OnOK() override;
    // Closes; not accepted.
    void OnCancel() override { Close(); }
    // Command 1 OnOK, 2 cancels, 3 SelectCustomer.
    void HandleAction(ActionEvent* event) override;

    // The customer setup list in pick mode over this dialog: a picked number above 0 becomes the sale's
    // customer (true); otherwise the earlier customer stays (false).
    bool SelectCustomer();

    int IsAccepted() const { return m_accepted; }
    const juxString& GetCustomerNo() const { return m_customerNo; }
    void SetCustomerNo(const juxString& number) { m_customerNo = number; }

    juxTextField& GetCustomerField() { return m_customerField; }
    juxTextField& GetDescriptionField() { return m_descriptionField; }
    juxTextField& GetBuyerNameField() { return m_buyerNameField; }
    juxTextField& GetEnteredByField() { return m_enteredByField; }
    juxMaskedField& GetAmountField() { return m_amountField; }

  private:
    std::array<juxLabel, 5> m_labels;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_selectCustomerButton;
    int32_t m_accepted = 0;
    juxString m_customerNo;
    juxTextField m_customerField;
    juxTextField m_descriptionField;
    juxTextField m_buyerNameField;
    juxTextField m_enteredByField;
    juxMaskedField m_amountField;
};
