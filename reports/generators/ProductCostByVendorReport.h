// What one product cost from each active vendor: the lowest price of its active receipts from that
// vendor, or 999999.00 for a vendor who never supplied it (the totals line adds those too).
#pragma once

#include "core/juxString.h"

class juxComponent;

// The lowest unit price of the active receipts of productNumber from vendorNumber into cost, 999999.0
// when there is none or the receipts cannot be read; always 1.
int GetProductCostByVendor(const juxString& productNumber, const juxString& vendorNumber, double& cost);

// One row per active vendor with the product's cost from it, and the sum of the costs.
void PrintProductCostByVendorReport(juxComponent* parent, const juxString& productNumber);
