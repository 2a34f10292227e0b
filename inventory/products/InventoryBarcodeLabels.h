// Shelf labels carrying a product's SKU as a QR code, printed on the address-label sheet: one label for
// every active product, or a number of labels of one SKU. Nothing here shows a message: a SKU no
// product carries, a count below 1, a database failure and a cancelled print dialog print nothing.
#pragma once

#include "core/juxString.h"

// allItems not 0: one label per active product in the order the database delivers them (sku and
// labelCount unused). allItems 0: labelCount labels of the active product whose scancode equals sku,
// printed with the SKU as stored.
void PrintInventoryBarcodeLabels(int allItems, const juxString& sku, int labelCount);
