// The "Debit Information" dialog: money paid out of a bank account to a payee (BankEntryDialog.h); OK
// asks for the payee first.
#pragma once

#include "banking/accounts/BankEntryDialog.h"

class Shared_BankDebit : public BankEntryDialog {
  public:
    // 600 x 260.
    Shared_BankDebit() : BankEntryDialog(u"Debit Information", 260, Payee::With) {}
    ~Shared_BankDebit() override = default;

    juxTextField& GetPaidToField() { return m_paidToField; }
};
