// The cashiers' cash counts of a shift (cashiered_in, end_of_shift), the gift certificates sold and what
// was redeemed of them, and a prepaid service table nothing uses. Made by CreateCommonTables after the
// card, payment and cash tables. Amounts, counts and denominations are decimal text.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The four tables in creation order.
std::span<const juxSchemaTable> ShiftGiftPrepaidTables();
