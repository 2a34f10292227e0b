// The arithmetic of one invoice line: the one rule by which the document on screen, the stored invoice,
// its receipt and HTML page, the rebuilt totals and the customer balance reach a line's discount, tax and
// total, so that what the cashier sees is what is stored.
//
// No value is cut to cents here; callers write amounts with juxString::FromDouble(value, 2) when they
// show or store them.
#pragma once

// gross = quantity x (unitPrice + optionsPrice). When gross > 0 and discountPercent >= 0.01 the discount
// becomes discountPercent x gross / 100; otherwise the discount passed in stays (a discount amount).
// A discount of at least 0.01 is subtracted (net = gross - discount); a smaller one, a negative one
// included, is not, though it is handed back unchanged. tax = net x taxPercent / 100 and
// lineTotal = net + tax. Answers the gross.
double ComputeInvoiceLine(double quantity, double unitPrice, double optionsPrice, double taxPercent,
                          double discountPercent, double& discount, double& tax, double& lineTotal);

// The part of a discount that ComputeInvoiceLine subtracted from the gross: the discount itself when it
// is at least 0.01, else 0.
double SubtractedInvoiceDiscount(double discount);
