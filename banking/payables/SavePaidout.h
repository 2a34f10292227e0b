// Appending one payment to a vendor (a paidouts row), as the vendor due invoices pay an invoice. The
// row is only appended: no existing payment changes, and nothing is shown to the user.
#pragma once

#include "core/juxString.h"

// The table of the payments to vendors, and the payment type of a payment that pays a vendor invoice.
inline constexpr const char16_t* kPaidoutsTable = u"paidouts";
inline constexpr const char16_t* kVendorInvoicePaymentType = u"VENDORINVOICE";

// The row gets CreatedDate and sdate = date ("YYYYMMDD") and the other values in their columns. True
// when it was written; false when the recordset could not be created, opened, added to or written.
bool SavePaidout(const juxString& date, const juxString& vendorNumber, const juxString& referenceNumber,
                 const juxString& description, const juxString& amount, const juxString& employeeNumber,
                 const juxString& paymentType);
