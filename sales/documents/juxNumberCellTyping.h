// The typing rules of the number cells of the sales documents: the quantity and unit price cells of the
// order and purchase-order documents, where each typed character either changes the text so that it
// stays a number of its kind or is refused, and the quantity, price and discount cells of the invoice
// document, edited at a caret, whose text after each change must still read as a number of its kind.
#pragma once

#include "core/juxString.h"

// Whether a number cell's text may carry a minus sign, and then only as its first character.
enum class juxCellMinus { Refused, InFront };

// The most digits a number cell takes after its point: prices and discount percents are kept in cents,
// as the product form's prices are; quantities in thousandths, as fuel is sold.
inline constexpr int kPriceCellDecimals = 2;
inline constexpr int kQuantityCellDecimals = 3;

// Digits ("0" to "9") and at most one "." with at most that many digits after it; with
// juxCellMinus::InFront also a "-" as the first character. The empty text is one: a cell is emptied
// before a new number is typed. Only what typing makes is checked here: a deletion is always taken, so a
// stored text with more decimals stays until the user shortens it.
bool juxIsNumberCellText(const juxString& text, juxCellMinus minus, int decimals);

// A whole number without a leading "0": in a quantity below 1 (empty, "0") a digit other than "0"
// replaces it, else a digit is appended. False, changing nothing, when the character is refused.
bool juxTypeIntoQuantity(juxString& quantity, char16_t ch);
// Digits, at most one "." with at most kPriceCellDecimals after it, a "-" only in front: "-" only while the
// value is 0; "." after an empty text or "0" gives "0." (after "-" or "-0", "-0."); no leading "0" before a
// digit. False, changing nothing, when the character is refused.
bool juxTypeIntoUnitPrice(juxString& price, char16_t ch);
