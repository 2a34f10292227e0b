// The payments rows of an invoice as the invoice document and the payment screens read them, and the
// invoice header's paid total kept in step with them. Both work on the application's database, close
// what they open and show no message (so the total may be written inside a unit of work that is run
// again after a deadlock): a database failure leaves what was read so far (the loader) or the header as
// it was (the total).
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

// What rewriting an invoice's paid total found.
enum class PaymentTotalWrite {
    Written,
    NoHeader, // the invoice has no active header row (not saved yet): nothing to do
    Failed,   // a read or the write was refused; nothing changed
};

// Rewrites paymentTotal of the invoice's active invoice_header row as the sum of amount over the
// invoice's active payments (an empty or unparsable amount counts 0; 0 for a quote) with two decimals
// (never "-0.00"). One unit of work, joining a running one: the header row is read first, with its lock
// on the SQL back-ends, then the payments are summed, so a payment another workstation posts to the
// invoice meanwhile is not written over.
PaymentTotalWrite WriteInvoicePaymentTotal(const juxString& invoiceNumber);
// WriteInvoicePaymentTotal; true only when the row was found and written; false, with nothing changed,
// when the invoice has no active header row, when the payments cannot be read or the write failed.
bool UpdateInvoicePaymentTotal(const juxString& invoiceNumber);
