// The payments rows of an invoice as the invoice document and the payment screens read them, and the
// invoice header's paid total kept in step with them. Both work on the application's database, close
// what they open and show no message: a database failure leaves what was read so far (the loader) or the
// header as it was (the total).
#pragma once

#include "core/juxString.h"
#include "sales/payments/PaymentMethod.h"

#include <vector>

// payments := the invoice's active rows (isActive not "N"), also only those of the customer when the
// customer number read as a whole number is above 0 ("0": the invoice alone chooses), each number
// deciphered; total := the sum of their amounts (an empty or unparsable amount counts 0). Both are
// emptied first, so a second call with the same vector does not add to it.
void LoadPayments(const juxString& customerNumber, const juxString& invoiceNumber, double& total,
                  std::vector<PaymentMethod>& payments);

// Rewrites paymentTotal of the invoice's active invoice_header row as the invoice's payments total
// (GetInvoicePaymentsTotal: 0 for a quote) with two decimals. True when the row was found and written;
// false, with nothing changed, when the invoice has no active header row or the write failed.
bool UpdateInvoicePaymentTotal(const juxString& invoiceNumber);
