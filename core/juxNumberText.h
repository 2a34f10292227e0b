// Whether a typed or stored text is a number, for the screens that store numbers as text. The value
// itself is read with juxString::ToDouble or ToLong, which take the leading number of any text (so
// "abc2.50" reads as 0); a screen asks here first and refuses the entry, naming the field, rather than
// store or compute with a number the user never typed. No locale: "." is the decimal point.
#pragma once

#include "core/juxString.h"

// Blanks around the number are allowed; between them an optional "-" or "+", digits, and at most one
// "." with digits on at least one side. No exponent, no thousands separator. The empty text is not a
// number.
bool juxIsDecimalNumber(const juxString& text);
// Digits only, blanks around them allowed.
bool juxIsWholeNumber(const juxString& text);
// The message of a refused entry: the field's name (its caption without the colon) and " must be a
// number." ("Port No must be a number.").
juxString juxNotANumberText(const juxString& fieldName);
