// "Cash Payment": the amount and date of a cash tender.
#pragma once

#include "sales/payments/entry/PaymentEntryDialog.h"
#include "sales/payments/entry/Shared_PaymentCashPanel.h"

class Shared_PaymentCash : public PaymentEntryDialog {
  public:
    Shared_PaymentCash();
    ~Shared_PaymentCash() override;

    Shared_PaymentCashPanel& GetPanel() { return static_cast<Shared_PaymentCashPanel&>(GetEntryPanel()); }
};
