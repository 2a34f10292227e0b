// The cash tender: balance, amount and date, each value two columns wide.
#pragma once

#include "sales/payments/entry/PaymentEntryPanel.h"

class Shared_PaymentCashPanel : public PaymentEntryPanel {
  public:
    Shared_PaymentCashPanel();
    ~Shared_PaymentCashPanel() override;
};
