// The "Customer Credits History" over credits (AccountHistoryDialog).
#pragma once

#include "customers/histories/AccountHistoryDialog.h"

class Shared_CreditHistory : public AccountHistoryDialog {
  public:
    Shared_CreditHistory();
    ~Shared_CreditHistory() override;

    void ShowAllCredits() { ShowAll(); }
    void ShowCreditsByCustomer() { ShowByCustomer(); }
    void ShowCreditsByCustomerType() { ShowByCustomerType(); }
    void DeleteSelectedCredit() { DeleteSelected(); }
    void AcceptAndClose() { Close(); }
};
