// The gratuity report: the active invoices whose last change falls in a period, each with the tip
// recorded on it (tipAmountCalculated), for every employee or for the one the tips are paid to
// (tipPaidToEmployeeNo), with the total of the tips.
#pragma once

#include "core/juxString.h"

class juxComponent;

// Shows the report over parent and returns when the preview closes. start and end are stored dates
// (YYYYMMDD): one of 8 characters bounds whole days, another text is used as it is, an empty one sets
// no bound. employee restricts the report only when it reads as a whole number above 0.
void PrintGratuityReport(juxComponent* parent, const juxString& start, const juxString& end,
                         const juxString& employee);
