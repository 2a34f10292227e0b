// One line of a stored invoice or quote as the sale screen and the invoice manager pass it between
// them: the values of an invoice_detail row, every one as text but the service flag.
//
// A plain record: copying it copies every field. A fresh one has every text empty and isService 0.
#pragma once

#include "core/juxString.h"

#include <cstdint>

struct INVOICELINEINFO {
    juxString identityitemno;
    // The product's SKU.
    juxString scancode;
    juxString partnumber;
    int32_t isService = 0;
    juxString weight;
    juxString itemdescription;
    juxString quantity;
    juxString unitprice;
    juxString wholesaleprice;
    juxString lastcost;
    // A quote line's real quantity and unit price.
    juxString quoteQuantity;
    juxString quoteUnitPrice;
    // Percent.
    juxString taxrate;
    // As stored; filled by loading only.
    juxString taxamount;
    juxString discountpercent;
    // A discount amount.
    juxString discountamount;
    // Filled by loading only.
    juxString lineTotal;
    juxString duedate;
    // The chosen options' selection numbers joined by ",", and the sum of their prices (per unit).
    juxString itemoptions;
    juxString optionsprice;
    juxString identitysalestaxno;
    juxString identitycustomerno;
    // The employee who added the line.
    juxString identityemployeeno;
    juxString sdate;
    // "V" voided, "R" returned, otherwise empty.
    juxString itemStatus;
};
