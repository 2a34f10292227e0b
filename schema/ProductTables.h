// The store's products and services and what hangs off them: the product rows with their prices and
// stock counts, the part numbers received for a product, the members of package items, volume price
// tiers, the option groups a product offers with their selections, the sales tax types and the
// vendors that supply a product. Made by CreateCommonTables after the department, shipping-code and
// category tables and before the vendor tables. Prices, costs, percentages and quantities are stored
// as decimal text, flags as "Y" or "N", dates as YYYYMMDD.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The ten tables in creation order.
std::span<const juxSchemaTable> ProductTables();
