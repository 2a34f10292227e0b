// The number cells of a daily entry grid as entries for the number check of a save
// (ui/controls/juxNumberEntries.h): a grid that takes typing into its number columns keeps what was typed
// or pasted as text, and the dialog stores that text, so it asks first whether each one is a number.
#pragma once

#include "ui/controls/juxNumberEntries.h"

#include <vector>

class juxTable;

// Appends one entry per row and number column (kind juxTable::KindNumber) of grid, in row order and then
// column order, named by the row's label (prefix followed by the text of labelKey, "Pump 1") and the
// column's caption with its line break as a blank ("Pump 1 Regular Gallons Sold").
void AppendGridNumberEntries(juxTable& grid, const juxString& labelKey, const juxString& prefix,
                             std::vector<juxNumberEntry>& entries);
