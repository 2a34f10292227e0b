// The station's daily store figures: store sales per product and per department, store purchase
// invoices with their lines, the day's counted assets and package-price adjustments; then three garage
// tables that nothing reads or writes. Made last of all, by CreateDatabaseTables after the fuel station
// tables. Numbers are decimal text; sdate is the day a row belongs to (YYYYMMDD), indexed in the first
// six tables.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The nine tables in creation order.
std::span<const juxSchemaTable> StoreAssetGarageTables();
