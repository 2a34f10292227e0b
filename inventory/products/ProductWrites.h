// Products written outside the product form: one new product from a filled record (the import of
// products adds its rows this way and collects the refusal texts), and a new SKU for a product, carried
// into the active history rows that keep the SKU beside the product number. Both work on the
// application database and refuse the reserved SKU "SHIPPING", which the SKU lookup never finds.
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"

// Adds product as a new active row with the next number of the counter "IDENTITYITEMNO" (in
// identityitemno and itemnumber) and the picture name "item_" + SKU + ".gif" made safe by
// MakePictureFileName; doNotPrintToKitchen keeps the column's default. True with the new number in
// product.identityitemno. Refused, with the reason in error: an empty SKU, the reserved SKU, an empty
// name, a SKU an active product has, no new number. A database failure answers false with error as it
// was.
bool InsertInventoryInfo(INVENTORYINFO& product, juxString& error);

// Gives the active product of oldSku the SKU newSku (both trimmed), then the active rows of
// received_inventory, invoice_detail, returns and shippings that carry oldSku; deleted rows keep it.
// False without a word for an empty SKU or two SKUs equal apart from letter case, and when no active
// product has oldSku; an error box "Cannot rename SKU" when newSku is reserved or an active product has
// it. Nothing is written unless every value could be set; true once the product's row is written (a
// history table that then fails keeps the old SKU).
bool RenameInventorySku(const juxString& oldSku, const juxString& newSku);
