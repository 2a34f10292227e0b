// Any other tender: the check panel with "Note#:".
#pragma once

#include "sales/payments/entry/Shared_PaymentCheckPanel.h"

class Shared_PaymentOtherPanel : public Shared_PaymentCheckPanel {
  public:
    Shared_PaymentOtherPanel() : Shared_PaymentCheckPanel(u"Note#:") {}
};
