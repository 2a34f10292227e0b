// The "Payment Calculator": the monthly payment of a loan from its amount, its number of payments and its
// yearly interest rate in percent (core's LoanPayment). It reads and writes no table and tests no right.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>

class Shared_LoanCalculator : public juxDialog {
  public:
    static constexpr int kCalculateCommand = 1;
    static constexpr int kCloseCommand = 2;

    Shared_LoanCalculator();
    ~Shared_LoanCalculator() override;

    // 450 x 180, centred; the payment field only shows results, so it is disabled.
    void Build(WindowEvent* event) override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    // Command 1 calculates, 2 closes.
    void HandleAction(ActionEvent* event) override;

    // The payment with 2 decimals into the payment field. A loan amount or a number of payments of 0 or
    // less (text that does not begin with a number counts as 0) is refused with a warning and leaves
    // every field as it was; the number of payments is cut to a whole number toward zero.
    void Calculate();

    juxTextField& GetLoanAmountField() { return m_loanAmountField; }
    juxTextField& GetPaymentCountField() { return m_paymentCountField; }
    juxTextField& GetRateField() { return m_rateField; }
    juxTextField& GetPaymentField() { return m_paymentField; }

  private:
    std::array<juxLabel, 4> m_labels;
    juxTextField m_loanAmountField;
    juxTextField m_paymentCountField;
    juxTextField m_rateField;
    juxTextField m_paymentField;
    juxButton m_calculateButton;
    juxButton m_closeButton;
};
