// The amounts of a payroll entry are stored exactly as typed, so the entry dialog accepts only numbers
// and the report reads them with one reader that understands the thousands commas a user types.
#pragma once

#include "core/juxString.h"

// Blanks around it allowed: an optional "-", digits with "," only between groups of three ("1,150.00",
// "12,345"), then optionally "." and one or more digits. The empty text (or blanks) is not an amount.
bool IsPayrollAmount(const juxString& text);

// The value the report adds: commas between digits are dropped, then juxString::ToDouble takes the
// leading number ("1,150.00" 1150, "12abc" 12, "abc" and "" 0).
double PayrollAmountValue(const juxString& text);
