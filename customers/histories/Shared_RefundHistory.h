// The "Refund History" over refunds (AccountHistoryDialog), with its "Print Check" command.
#pragma once

#include "customers/histories/AccountHistoryDialog.h"

class Shared_RefundHistory : public AccountHistoryDialog {
  public:
    Shared_RefundHistory();
    ~Shared_RefundHistory() override;

    void ShowAllRefunds() { ShowAll(); }
    void ShowRefundsByCustomer() { ShowByCustomer(); }
    void ShowRefundsByCustomerType() { ShowByCustomerType(); }
    void DeleteSelectedRefund() { DeleteSelected(); }
    // Checks are not printed from here: it only says so.
    void PrintCheck();

  protected:
    void RunButton(AccountHistoryButton which) override;
};
