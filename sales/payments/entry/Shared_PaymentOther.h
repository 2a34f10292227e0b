// "Payment Information": amount, a note number and date of any other tender. The note number is handed
// back like the other references; the payment dialog keeps none of it.
#pragma once

#include "sales/payments/entry/Shared_PaymentCheck.h"

class Shared_PaymentOther : public Shared_PaymentCheck {
  public:
    Shared_PaymentOther();
    ~Shared_PaymentOther() override;
};
