// The "Payment History" over payments (AccountHistoryDialog), with the list of one invoice's payments.
#pragma once

#include "customers/histories/AccountHistoryDialog.h"

class Shared_PaymentHistory : public AccountHistoryDialog {
  public:
    Shared_PaymentHistory();
    ~Shared_PaymentHistory() override;

    // Before Show: "By Invoice" is not shown.
    void HideByInvoiceButton();
    void Build(WindowEvent* event) override;

    void ShowAllPayments() { ShowAll(); }
    void ShowPaymentsByCustomer() { ShowByCustomer(); }
    void ShowPaymentsByCustomerType() { ShowByCustomerType(); }
    // Asks for an invoice number; lists that invoice's active payments of any date, its header's state in
    // the title. An unknown number shows "No record of the specified invoice#" and changes nothing.
    void ShowPaymentsByInvoice();
    void AcceptAndClose() { Close(); }

  private:
    bool m_hideByInvoice = false;
};
