// The labor report: every active employee's time-clock hours of a period, day by day, split into
// regular hours (the first 8 of each day) and overtime, with the pay for each at the employee's two
// rates. It has no preview: it prints straight through the line printer after the print dialog.
#pragma once

#include "core/juxString.h"

class juxComponent;

// Prints the report for the stored dates from and to (YYYYMMDD, both days included). parent is not
// used: the print dialog has no owner. A cancelled print dialog prints nothing; so does a database
// without active employees.
void PrintLaborReport(juxComponent* parent, const juxString& from, const juxString& to);
