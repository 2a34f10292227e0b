// One unpaid invoice as the unpaid-invoices collector lists it: the stored texts of its header and its
// balance.
#pragma once

#include "core/juxString.h"

struct UnpaidInvoiceRow {
    juxString invoiceNumber; // identityinvoiceno
    juxString customer;      // identitycustomerno, or "Walk-in Customer" for the walk-in customer
    juxString invoiceDate;   // sdate, YYYYMMDD as stored
    juxString invoiceTotal;  // invoiceTotal as stored
    juxString paymentTotal;  // paymentTotal as stored
    juxString balance;       // invoice total less payment total, two decimals
};
