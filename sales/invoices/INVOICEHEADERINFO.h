// The header of one stored invoice or quote as the sale screen and the invoice manager pass it between
// them: the values of an invoice_header row, every one as text but the four flags.
//
// A plain record: copying it copies every field. A fresh one has every text empty and every flag 0.
#pragma once

#include "core/juxString.h"

#include <cstdint>

struct INVOICEHEADERINFO {
    juxString identityinvoiceno;
    // The stored row's creation stamp; filled by loading only.
    juxString CreatedDate;
    // YYYYMMDD.
    juxString sdate;
    juxString identityemployeeno;
    // "99999999" is the walk-in customer.
    juxString identitycustomerno;
    // Two decimals, written by the save.
    juxString invoiceTotal;
    // Filled by loading only.
    juxString paymentTotal;
    juxString identityfobcodeno;
    juxString identityshipcodeno;
    juxString identityshipcompanyno;
    juxString requestedshipdate;
    int32_t shiponrequesteddate = 0;
    juxString billtoaddressid;
    juxString shiptoname;
    juxString shiptoaddress;
    juxString shiptocity;
    juxString shiptostate;
    juxString shiptozipcode;
    // As stored.
    juxString isinternationalshiptoaddress;
    juxString shiptotelephone;
    int32_t isTaxExempt = 0;
    // 1 for a quote: stored, but it takes no stock and moves no balance.
    int32_t isQuote = 0;
    juxString contactname;
    juxString contactemail;
    juxString trackingno;
};
