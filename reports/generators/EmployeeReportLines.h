// What the employee reports share: the counted-line filters, the line amount, the commission test and
// the bounds of a period.
#pragma once

#include "core/EMPLOYEEINFO.h"
#include "core/juxString.h"

#include <cstdint>

class juxReportQuery;

// Keeps out deleted, voided and returned lines.
void AddCountedLineFilters(juxReportQuery& lines);

// The line's amount as the stored invoice computes it (quantity, unit price, options price, tax rate,
// discount percent and amount), with two decimals; "0" when the quantity's whole part is 0.
juxString LineAmountText(juxReportQuery& lines);
// LineAmountText(lines).ToDouble(), without writing the text: for sums that never show the line.
double LineAmountValue(juxReportQuery& lines);

// The line's quantity truncated to a whole number: the jobs it counts.
int64_t LineJobs(juxReportQuery& lines);

bool WorksOnCommission(const EMPLOYEEINFO& employee);

// A bound of exactly one day widened to the first or last millisecond of the stamps of that day.
juxString WidenedStart(const juxString& date);
juxString WidenedEnd(const juxString& date);
