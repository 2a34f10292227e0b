// The fuel reconciliation of a date range as the range reports show it (the fuel dip report and the
// multi-grade reconciliation report): the range read as a whole, the starting gallons those before its
// first day (GetStartingInventory of start), the stick readings those at the end of its last day
// (GetStickReadings of end), sales of every pump and net deliveries summed over it.
#pragma once

#include "core/juxString.h"
#include "station/recon/FuelReconRow.h"

// Fills every grade's seven fields of row (field 0 is left alone), whole gallons as decimal text:
// Starting; Sales; Blended Sales, for regular and super their share of the plus gallons sold ("0" while
// plus is not blended), for plus and diesel empty; Purchases (net); Calculated Ending = Starting +
// Purchases - Sales - share (no share for plus and diesel: plus keeps its own gallons here, blended or
// not); Actual Ending, the reading; DIFF = Actual Ending - Calculated Ending. A starting reading that was
// not measured leaves Starting, Calculated Ending and DIFF empty; an ending one Actual Ending and DIFF.
// Answers whether plus is blended. An end before the start sums nothing; nothing is checked.
bool BuildFuelRangeRow(const juxString& start, const juxString& end, FuelReconRow& row);
