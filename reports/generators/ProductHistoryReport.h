// The product history: for one product and a range of stored dates, one row per day on which a
// quantity above 0 of it was sold (active invoice lines, neither voided nor returned), returned by a
// customer or received from a vendor, with each movement's whole quantity and its amount (every row's
// whole quantity times its unit price). The three date-sorted movements are merged day by day into the
// report's cache; the columns are totalled.
#pragma once

#include "core/juxString.h"

class juxComponent;

// Shows the report modally over parent. A product number that is not above 0 shows nothing; one of no
// active product shows the error "Unable to retrieve the specified product information" and nothing
// else. A start or end that is not 8 characters long stands for "19500101" or "23001231"; other dates
// are taken as they are, and the merge ends also when the day can no longer rise (a date past the last
// calendar day) or passes the end.
void PrintProductHistoryReport(juxComponent* parent, const juxString& productNumber, const juxString& start,
                               const juxString& end);
