// The vendor invoices of received shipments: one received_inventory_header row per vendor and vendor
// invoice number, its total the sum of its active received lines (quantity x unit price), its payments
// total the sum of the active paid-outs to the vendor that name the invoice as their reference.
#pragma once

#include "core/juxString.h"

#include <cstdint>

inline constexpr const char16_t* kVendorInvoiceTable = u"received_inventory_header";
inline constexpr const char16_t* kReceivedLinesTable = u"received_inventory";
inline constexpr const char16_t* kPaidoutsTable = u"paidouts";
// The paymentType of a paid-out made against a vendor invoice.
inline constexpr const char16_t* kVendorInvoicePaymentType = u"VENDORINVOICE";

// The sum in whole cents, rounded half away from zero, so that payments of 20.00 and 22.49 come to
// exactly 4249 cents whatever binary rounding did to the double sum.
int64_t RoundToCents(double amount);

// Recomputes the invoice's invoiceTotal and paymentsTotal (two decimals of the double sums), paid ("Y"
// when the payments reach the total less one cent, compared in whole cents) and paiddate (today, at
// every run). 1 when the active invoice row was found and written; 0 otherwise, and no row is ever
// made here. A line or paid-out that cannot be read adds nothing.
int RecalculateVendorInvoice(const juxString& vendorNumber, const juxString& invoiceNumber);

// The payment terms of vendor invoices, in the order the lists receive them.
inline constexpr const char16_t* kVendorPaymentTerms[] = {u"NONE", u"NET30", u"NET60", u"NET90", u"NET120"};

// The days from the invoice date to the due date: 30, 60, 90 or 120 for "NET30" to "NET120" (any
// case), 0 for any other term ("NONE" and the empty term among them).
int PaymentTermDays(const juxString& term);
