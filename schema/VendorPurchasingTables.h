// Vendors, purchase orders with their lines, and the stock received with the vendors' invoices. Made by
// CreateCommonTables after the product tables. A payment of a vendor invoice is a paidouts row, not a
// row of these tables. Amounts and quantities are decimal text, dates YYYYMMDD.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The six tables in creation order.
std::span<const juxSchemaTable> VendorPurchasingTables();
