// The process-wide list of the fuel taxes that the fuel delivery screen offers: empty at start, read
// again from the fuel tax setup every time the screen is built, so that a change of the setup reaches
// the screen the next time it opens. One thread (the user interface) uses it.
#pragma once

#include "station/daily/FuelTaxListEntry.h"

#include <vector>

// The list, in the order the database returned the rows.
std::vector<FuelTaxListEntry>& FuelTaxList();
// Empties the list and fills it from the rows of fuel_tax whose isActive differs from "N" on the
// application database; it stays empty when there is none or the table cannot be read.
void LoadFuelTaxList();
