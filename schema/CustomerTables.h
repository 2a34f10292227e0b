// The station's account customers and their short lists: the customers with their addresses, contact
// data, tax treatment, payment term and running balance, the customer types, the consent terms of the
// customer consent form, and two tables kept for authorized contacts and payment methods that nothing
// uses yet. Made by CreateCommonTables after the bank, merchant, lookup-list and appointment tables.
// Flags are "Y"/"N", dates YYYYMMDD, amounts decimal text, telephone numbers digits only.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> CustomerTables();
