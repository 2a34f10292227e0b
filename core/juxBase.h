// Small facts and one-line helpers that the whole class library shares: the path separator, the
// product-type word of this program, the flag reading of records, and the body that answers success
// for an operation with nothing to do.
#pragma once

#include "core/juxString.h"

// "/" on this system; every path the program builds uses it.
juxString GetPathSeparator();
char16_t GetPathSeparatorChar();

// "GASSTATION", the product-type word that start-up hands to the application object.
juxString GetProductType();

// A stored flag column as a record's whole-number flag: 1 when the text is "Y" (any case), else 0.
int32_t RecordFlag(const juxString& text);

// Takes one argument and answers 1: the close query of a screen that may always close, and database
// operations that have nothing to do but succeed.
template <typename T> int ReturnTrue(T&&) {
    return 1;
}
