// Charges to customer accounts outside invoices, returns of sold goods (a header with its lines) and a
// header and line pair for shipments that no screen fills. Made by CreateCommonTables after the invoice
// tables. sdate is the row's date (YYYYMMDD); money and quantities are decimal text.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> ChargeReturnShipmentTables();
