// One payment of an invoice as the invoice document holds it: a payments row's numbers, type, number
// (deciphered), expiry date, date and amount. Callers keep the records by value in a vector.
#pragma once

#include "core/juxObject.h"
#include "core/juxRect.h"
#include "core/juxString.h"

class PaymentMethod : public juxObject {
  public:
    PaymentMethod() = default;
    PaymentMethod(const PaymentMethod&) = default;
    PaymentMethod& operator=(const PaymentMethod&) = default;
    ~PaymentMethod() override = default;

    juxString identitypaymentmethodno;
    // The check, card or certificate number in the clear; empty for cash, wire and other.
    juxString paymentno;
    juxString paymenttype;
    // Two texts that the payment code does not fill.
    juxString reservedText1;
    juxString reservedText2;
    juxString paymentexpdate;
    juxString identitypaymentno;
    juxString sdate;
    juxString amount;
    // Places on the screen that the payment code does not fill.
    juxRect reservedRect1;
    juxRect reservedRect2;
    juxRect reservedRect3;
    juxRect reservedRect4;
};
