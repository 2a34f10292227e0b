// The typing rules of the quantity and unit price cells of the order and purchase-order documents: each
// typed character either changes the text so that it stays a number of its kind, or is refused.
#pragma once

#include "core/juxString.h"

// A whole number without a leading "0": in a quantity below 1 (empty, "0") a digit other than "0"
// replaces it, else a digit is appended. False, changing nothing, when the character is refused.
bool juxTypeIntoQuantity(juxString& quantity, char16_t ch);
// Digits, at most one ".", a "-" only in front: "-" only while the value is 0; "." after an empty text
// or "0" gives "0." (after "-" or "-0", "-0."); no leading "0" before a digit. False, changing nothing,
// when the character is refused.
bool juxTypeIntoUnitPrice(juxString& price, char16_t ch);
