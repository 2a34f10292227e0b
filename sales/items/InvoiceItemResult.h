// What the item dialogs of the sale and returns screens hand back about the product picked: valid only
// when the dialog's added flag is 1. Every field is text as stored, but the quantity (as the dialog
// decided or the user typed it) and the tax percent (looked up from the product's tax code).
#pragma once

#include "core/juxString.h"

#include <cstdint>

struct InvoiceItemResult {
    juxString itemNo;
    juxString deptNo;
    juxString categoryNo;
    juxString sku;
    juxString quantity;
    juxString unitPrice;
    juxString description;
    juxString taxNo;
    juxString taxPercent;
    // 1 for a service.
    int32_t isService = 0;
};
