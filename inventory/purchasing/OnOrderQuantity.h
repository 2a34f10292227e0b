// The count of units on order of one product (inventory.onorderinventory), kept in step with the saved
// purchase orders: saving lines raises it, removing lines and voiding an order lower it.
#pragma once

#include "core/juxString.h"

// Adds quantity (negative to take off) to onorderinventory of the active product itemNo that is not a
// package, never below 0, written with two decimals ("7.00"). 0 reads and writes nothing and answers
// true. False when there is no such product or its row was not written; callers go on either way.
bool UpdateOnOrderQuantity(const juxString& itemNo, int quantity);
