// The sales and quotes of the point-of-sale screen: one invoice_header row per invoice or quote and
// one invoice_detail row per line of it, both found by identityinvoiceno (from the counter
// "IDENTITYINVOICENO"). Made by CreateCommonTables after the vendor and purchasing tables. Amounts,
// quantities, prices and rates are decimal text; sdate is the day a row belongs to (YYYYMMDD).
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The two tables in creation order.
std::span<const juxSchemaTable> InvoiceTables();
