// The "Payment History" over payments (AccountHistoryDialog), with the list of one invoice's payments,
// the deletion of a payment and the change of its date.
#pragma once

#include "core/juxRegisteredServices.h"
#include "customers/histories/AccountHistoryDialog.h"

class Shared_PaymentHistory : public AccountHistoryDialog {
  public:
    Shared_PaymentHistory();
    ~Shared_PaymentHistory() override;

    // The opener of the registered name: with hideByInvoiceButton set, the history shows without "By Invoice".
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

    // Before Show: "By Invoice" is not shown.
    void HideByInvoiceButton();
    void Build(WindowEvent* event) override;

    void ShowAllPayments() { ShowAll(); }
    void ShowPaymentsByCustomer() { ShowByCustomer(); }
    void ShowPaymentsByCustomerType() { ShowByCustomerType(); }
    // Asks for an invoice number; lists that invoice's active payments of any date, its header's state in
    // the title. An unknown number shows "No record of the specified invoice#" and changes nothing.
    void ShowPaymentsByInvoice();
    // Refused, with the button disabled, unless the general setup allows deleting payments and the user
    // is an administrator or may delete payments; else, once confirmed, the payment is taken back
    // (DeletePayment: its row, its card charge, the customer's balance, the invoice's paid total) and
    // the grid lists all payments of the range.
    void DeleteSelectedPayment();
    // The calendar's date becomes the current payment's date (its sdate and createddate).
    void ChangeSelectedPaymentDate();
    // The step after the calendar: a date of 8 characters is written to the current payment, any
    // other text is refused with "You entered an invalid date".
    void SetSelectedPaymentDate(const juxString& date);
    void AcceptAndClose() { Close(); }

  protected:
    void RunButton(AccountHistoryButton which) override;

  private:
    bool m_hideByInvoice = false;
};
