// Money on a customer's account outside an invoice, and the address book: a credit granted, a refund
// paid out (each moving the customer's balance through the registered balance service), and the
// address row that a customer's address is kept under. Plain functions over the application's
// database; each closes what it opens.
#pragma once

#include "core/juxString.h"

// A credits row (number from "IDENTITYCREDITNO", the logged-in employee, the amount with two
// decimals) and the customer's balance lowered by the amount, as one unit of work: false with nothing
// written when the row or the balance move is refused (no box). A failing counter shows "Error
// generating a new Credit#" (warning, "Database error"); false with nothing written.
bool AddCustomerCredit(const juxString& customerNumber, const juxString& date, const juxString& reason,
                       double amount, const juxString& paymentMethod);

// A refunds row ("IDENTITYREFUNDNO"; creditrefund "Y" when creditRefund is not 0); the reference is
// stored enciphered (it may be a card number) and refused when its cipher text would not fit the
// column. The customer's balance is raised by the amount in the row's unit of work.
bool AddCustomerRefund(const juxString& customerNumber, const juxString& date, const juxString& reason,
                       int creditRefund, const juxString& reference, double amount,
                       const juxString& paymentMethod);

// The identityaddressno of the owner's active address of that type, street, city, state and ZIP (the
// name takes no part), or of a new row ("IDENTITYADDRESSNO"); empty when none could be stored.
juxString SaveAddress(const juxString& ownerKind, const juxString& ownerNumber, const juxString& addressType,
                      const juxString& name, const juxString& address, const juxString& city,
                      const juxString& state, const juxString& zipCode);
