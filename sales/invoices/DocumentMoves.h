// The stock and balance moves inside a document's unit of work (an invoice or a return saved or
// voided), through the registered movers with their answers checked. A move whose product or customer
// has no active row (a product that no longer exists, a customer removed since) has nothing to do, as
// it never had; a move the mover refused for a row that is there fails, and so fails the unit.
#pragma once

#include "core/juxString.h"

#include <utility>
#include <vector>

// Adds quantity to the stock of product itemNumber. False, with reason saying which product, when the
// product has an active row and its stock (or a package member's) was not moved.
bool MoveDocumentStock(const juxString& itemNumber, int quantity, juxString& reason);

// One product and the signed quantity its stock moves by.
using DocumentStockMove = std::pair<juxString, int>;

// The moves of a document, each product once by the sum of its quantities and in the order of the
// product numbers: two documents moving the same products lock their rows in one order, so neither
// waits for the other in a circle. False, with reason set, at the first move that failed.
bool MoveDocumentStock(const std::vector<DocumentStockMove>& moves, juxString& reason);

// Adds amount to the balance of customer; the walk-in customer and an amount of 0 have nothing to
// move. False, with reason saying which customer, when the customer has an active row and
// its balance was not moved.
bool MoveDocumentBalance(const juxString& customer, double amount, juxString& reason);
