// The running stock of one product: sales, voids and returns move actualinventory and
// calculatedinventory by a signed whole quantity (a package moves its active members instead), goods
// received from a vendor move them too and lower onorderinventory. The values are kept, never
// recomputed here (Shared_InventoryHelpers rebuilds them from the history), and are written with two
// decimals ("7.00", "-2.00").
#pragma once

#include "core/juxString.h"

inline constexpr const char16_t* kInventoryGroupsTable = u"inventory_groups";

// Both movements read, add and write the product's row in one step: on the SQL back-ends under a lock
// of the rows read (juxDbSQL::RunLocked; inside a document's unit of work the step joins the unit), so
// that two workstations moving one product's stock at once lose neither move. Neither shows a window.

// Adds quantity to the stock of the active product itemNo; 0 touches nothing and answers true. A
// package (groupitem "Y") is left as it is and each of its active members moves by its member quantity
// times quantity; a member that is missing is passed over. False when the product is not found, when
// its row or a member's row was not written, or when the member list could not be read (the database's
// text then tells why; what was written of the step is taken back with it on the SQL back-ends).
bool AdjustInventoryQuantity(const juxString& itemNo, int quantity);

// Adds quantity to the stock of the active product itemNo that is not a package, and lowers its
// on-order quantity by the size of quantity, never below 0 (a deleted received line, a negative
// quantity, lowers it too). 0 answers true. False when there is no such product or its row was not
// written.
bool ReceiveInventoryQuantity(const juxString& itemNo, int quantity);
