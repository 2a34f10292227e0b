// What the bill-payment dialog is opened with and answers when a vendor invoice is paid.
//
// A plain record handed to the registered bill-payment dialog (juxGetBillPayment in
// core/juxRegisteredServices.h): the caller sets the vendor number, the invoice number (both shown
// locked) and the payment date; the dialog sets accepted and, when accepted, the date, the amount and
// the reason as typed. The two locked texts come back as shown.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

class BILLPAYMENTENTRY : public juxObject {
  public:
    BILLPAYMENTENTRY() = default;
    ~BILLPAYMENTENTRY() override = default;

    bool accepted = false;
    juxString vendorNumber;    // "Paid To:", locked
    juxString referenceNumber; // "Reference#:", locked
    juxString paymentDate;     // "YYYYMMDD"
    juxString amount;          // two decimals, as the masked field gives it
    juxString reason;
};
