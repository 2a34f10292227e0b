// "Gift Card Payment Information": amount, gift card number and date.
#pragma once

#include "sales/payments/entry/Shared_PaymentCheck.h"

class Shared_PaymentGiftCard : public Shared_PaymentCheck {
  public:
    Shared_PaymentGiftCard();
    ~Shared_PaymentGiftCard() override;
};
