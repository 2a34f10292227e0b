// The typing rules of the number cells of the sales documents: the quantity and unit price cells of the
// order and purchase-order documents, where each typed character either changes the text so that it
// stays a number of its kind or is refused, and the quantity, price and discount cells of the invoice
// document, edited at a caret, whose text after each change must still read as a number of its kind.
#pragma once

#include "core/juxString.h"

// Whether a number cell's text may carry a minus sign, and then only as its first character.
enum class juxCellMinus { Refused, InFront };

// Digits ("0" to "9") and at most one "."; with juxCellMinus::InFront also a "-" as the first character.
// The empty text is one: a cell is emptied before a new number is typed.
bool juxIsNumberCellText(const juxString& text, juxCellMinus minus);

// A whole number without a leading "0": in a quantity below 1 (empty, "0") a digit other than "0"
// replaces it, else a digit is appended. False, changing nothing, when the character is refused.
bool juxTypeIntoQuantity(juxString& quantity, char16_t ch);
// Digits, at most one ".", a "-" only in front: "-" only while the value is 0; "." after an empty text
// or "0" gives "0." (after "-" or "-0", "-0."); no leading "0" before a digit. False, changing nothing,
// when the character is refused.
bool juxTypeIntoUnitPrice(juxString& price, char16_t ch);
