// "Customer Credit": the date, amount, method and reason of money put on a customer's account.
#pragma once

#include "sales/payments/dialogs/CustomerAccountEntryDialog.h"

class Shared_IssueCredit : public CustomerAccountEntryDialog {
  public:
    Shared_IssueCredit();
    ~Shared_IssueCredit() override;

    // 550 x 270, centred.
    void Build(WindowEvent* event) override;
};
