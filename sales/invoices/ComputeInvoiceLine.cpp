// The line arithmetic.
#include "sales/invoices/ComputeInvoiceLine.h"

namespace {

// Below a cent a percent is no discount, and an amount is not subtracted.
constexpr double kSmallestDiscount = 0.01;

} // namespace

double ComputeInvoiceLine(double quantity, double unitPrice, double optionsPrice, double taxPercent,
                          double discountPercent, double& discount, double& tax, double& lineTotal) {
    // An option's price is part of the unit price.
    const double gross = quantity * (unitPrice + optionsPrice);
    if (gross > 0 && discountPercent >= kSmallestDiscount) {
        discount = discountPercent * gross / 100;
    }
    const double net = gross - SubtractedInvoiceDiscount(discount);
    tax = net * taxPercent / 100;
    lineTotal = net + tax;
    return gross;
}

double SubtractedInvoiceDiscount(double discount) {
    return discount >= kSmallestDiscount ? discount : 0.0;
}
