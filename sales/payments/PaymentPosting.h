// Posting a payment of an invoice and taking it back: the payments row, the card charge or void at the
// card gateway with the merchant account, the gift certificate's redeemed value, the customer's saved
// cards, the customer's balance (through the registered balance service) and the invoice's paid total.
// Plain functions over the application's database; each closes what it opens.
//
// A card payment is recorded only after the gateway approved its charge: a declined, held or unanswered
// charge writes nothing, and an approved charge whose row cannot be written is voided again. Every
// message is an error box without owner, shown with no locked transaction open. Card numbers are stored
// enciphered and never logged; the card security code is neither sent nor stored.
#pragma once

#include "core/juxString.h"

// Records one payment. date: YYYYMMDD; amount: the payment without the fee (what the balance moves
// by); type: a payment type code; reference: the check, card or certificate number (a certificate's
// number is stored in its canonical form); expiry: MMYY; fee: the card fee, charged on top when above
// 0.01. authorizationCode and transactionId receive the charge's codes (empty without a charge). True
// when the row was stored.
bool SavePayment(const juxString& customerNumber, const juxString& invoiceNumber, const juxString& date,
                 const juxString& amount, const juxString& type, const juxString& reference,
                 const juxString& expiryDate, const juxString& zip, const juxString& securityCode,
                 const juxString& fee, juxString& authorizationCode, juxString& transactionId);

// Deletes the active payment of that number, voiding (or else crediting) its card charge first; a charge
// that still stands keeps the row. True when the row was deleted.
bool DeletePayment(const juxString& paymentNumber);

// Refreshes the customer's saved card of that number (compared deciphered, ignoring case; a deactivated
// card becomes active again) or adds one. True when a row was refreshed or added, also when its final
// write failed; false when the table cannot be opened, no row can be added or the number cannot be
// enciphered.
bool SaveCustomerCreditCard(const juxString& customerNumber, const juxString& cardNumber,
                            const juxString& expiryDate);
