// The quantity price of a product: of its active volumediscount rows, the one with the greatest least
// quantity (fromqty) that does not exceed the quantity sold gives the regular and the wholesale unit
// price. The sale screen passes the product's summed quantity over the whole document and takes a price
// of 0.0 as "no quantity price"; which of the two prices applies is the screen's own rule.
#pragma once

#include "core/juxString.h"

// Always 1. Both prices are 0.0 when no row applies (a quantity below every least quantity, a negative
// quantity) or the table cannot be read. Of two rows with the same least quantity the first read wins;
// least quantities are compared as whole numbers, prices read as numbers (0.0 for an empty text).
int GetVolumePrice(const juxString& productNumber, int quantity, double& unitPrice, double& wholesalePrice);
