// The "Deposit Information" dialog: money paid into a bank account (BankEntryDialog.h). The caller keeps
// the row's own payee.
#pragma once

#include "banking/accounts/BankEntryDialog.h"

class Shared_BankDeposit : public BankEntryDialog {
  public:
    // 600 x 250.
    Shared_BankDeposit() : BankEntryDialog(u"Deposit Information", 250, Payee::Without) {}
    ~Shared_BankDeposit() override = default;
};
