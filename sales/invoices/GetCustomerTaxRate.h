// The tax percent of a new sale line for a customer: what the sale screen and the returns screen charge.
#pragma once

#include "core/juxString.h"

// 0 when the tax-exempt box is ticked; defaultRate for a customer number whose whole-number value is
// below 1 and for a customer the loader (juxLoadCustomerInfo) does not find, the walk-in customer
// included; 0 for a tax-exempt customer; the customer's own taxrate when it overrides the default, else
// defaultRate. The line's tax code takes no part.
double GetCustomerTaxRate(const juxString& customerNumber, int taxExempt, const juxString& taxCode,
                          double defaultRate);
