// The totals of stored invoices as the stored rows give them: an invoice's total recomputed from its
// lines by the one line rule (ComputeInvoiceLine), its payments, the rebuild that writes both back into
// every invoice header, and the one rule by which an invoice counts as unpaid.
//
// None of these reports an error but the rebuild: a table that cannot be opened contributes nothing.
// Every operation works on the application's database and closes what it opened.
#pragma once

#include "core/juxString.h"

// The invoice's figures from its active lines that are neither voided nor returned: gross (quantity x
// (unit price + options price)), tax, the discount taken off, the tip and total = gross + tax - discount
// + tip, each line by ComputeInvoiceLine. The tip counts when tipAmount is above 0.01: tipAmount percent
// of the total when tipAmountIsPercentage is "Y", else the amount itself. A quote gives zeros; an invoice
// without a header row counts without a tip. Every output starts at 0.
void RecalculateInvoiceTotal(const juxString& invoiceNumber, double& gross, double& tax, double& discount,
                             double& tip, double& total);

// The sum of amount over the invoice's active payments and their paymenttype texts joined by "|", in
// stored order; 0 and "" for a quote.
void LoadInvoicePayments(const juxString& invoiceNumber, double& total, juxString& paymentTypes);
// LoadInvoicePayments without the types.
void GetInvoicePaymentsTotal(const juxString& invoiceNumber, double& total);

// Rewrites invoiceTotal (RecalculateInvoiceTotal, tip included) and paymentTotal
// (GetInvoicePaymentsTotal) of every active invoice that is not a quote, with two decimals, in one
// update; balances stay. Each invoice whose stored total changes writes one log line with its number
// and the old and new totals. Then the information box "Data Rebuilding Completed!" titled "Finished",
// without an owner; when the headers cannot be opened or the update fails, the error box "Data
// rebuilding failed: " + the database's last error text titled "Database Error" instead.
void RebuildInvoiceTotals();

// The unpaid-invoices rule: the invoice total exceeds the payment total, both read as numbers (empty is
// 0) and rounded to whole cents.
bool IsInvoiceUnpaid(const juxString& invoiceTotal, const juxString& paymentTotal);
