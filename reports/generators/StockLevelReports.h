// The stock level reports over the products' table: the products under their minimum level, the stock
// on hand beside what was received, sold and returned, and the value of the stock on hand. A product's current level is its counted stock (actualinventory), or its
// calculated stock when no count is stored; a counted 0 is a level like any other.
#pragma once

#include "core/juxString.h"

class juxComponent;

// The active stock products (no services, no package items) whose level, as a whole number, is under
// their minimum quantity, by how much; of one category when categoryNumber is above 0.
void PrintInventoryBelowMinimumReport(juxComponent* parent, const juxString& categoryNumber);

// Per active stock product its initial stock, the whole quantities received, sold and returned over all
// of the history, and its stored level (shown as stored, not reckoned from the others); of one product
// when productNumber is above 0, else of one category when categoryNumber is above 0.
void PrintCurrentInventoryReport(juxComponent* parent, const juxString& categoryNumber,
                                 const juxString& productNumber);

// Per active stock product its level, unit price and their product; of one product when productNumber
// is above 0, else of one category when categoryNumber is above 0.
void PrintCurrentInventoryValueReport(juxComponent* parent, const juxString& categoryNumber,
                                      const juxString& productNumber);

// The level of a product's row: actualinventory, or calculatedinventory when that is empty.
juxString CurrentStockLevel(const juxString& actual, const juxString& calculated);
