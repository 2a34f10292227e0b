// The gift card tender: the check panel with "Gift Card#:".
#pragma once

#include "sales/payments/entry/Shared_PaymentCheckPanel.h"

class Shared_PaymentGiftCardPanel : public Shared_PaymentCheckPanel {
  public:
    Shared_PaymentGiftCardPanel() : Shared_PaymentCheckPanel(u"Gift Card#:") {}
};
