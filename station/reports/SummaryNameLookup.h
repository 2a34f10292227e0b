// The summary report's name lookups: one column of the first active row of a table whose key column
// holds a number read from stored rows. The number is compared as text, so whatever a stored row holds
// it is only ever a value.
#pragma once

#include "core/juxString.h"

// The nameColumn of the first row of table with keyColumn equal to key and isActive other than "N"; empty
// without such a row, without a database, or when the table cannot be read.
juxString ReadActiveName(const juxString& table, const juxString& keyColumn, const juxString& key,
                         const juxString& nameColumn);
