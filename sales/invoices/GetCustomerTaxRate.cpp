// The customer's tax percent.
#include "sales/invoices/GetCustomerTaxRate.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxRegisteredServices.h"

// Takes the first rule that settles the percent, so an exemption, the sale's or the customer's,
// wins over the customer's own rate.
double GetCustomerTaxRate(const juxString& customerNumber, int taxExempt, const juxString&,
                          double defaultRate) {
    if (taxExempt != 0) {
        return 0.0;
    }
    // A number such as "0" gets defaultRate without a call to the loader.
    if (customerNumber.ToLong() < 1) {
        return defaultRate;
    }
    CUSTOMERINFO customer;
    if (!juxLoadCustomerInfo(customerNumber, customer)) {
        return defaultRate;
    }
    if (customer.tax_exempt.EqualsNoCase(u"Y")) {
        return 0.0;
    }
    if (customer.override_defaulttax.EqualsNoCase(u"Y")) {
        return customer.taxrate.ToDouble();
    }
    return defaultRate;
}
