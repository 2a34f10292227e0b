// The payables report: the active payments to vendors of a period in the report preview, from which the
// user prints or exports them. It shows no message of its own: a table that cannot be read gives a
// report without rows.
#pragma once

#include "core/juxString.h"

class juxComponent;

// The period's payments ("YYYYMMDD" dates compared with sdate as text, either may be empty for no bound
// on its side; a last date before the first is taken as the first) in the preview over parent, run
// modally; returns when the preview is closed.
void PrintPayablesReport(juxComponent* parent, const juxString& firstDate, const juxString& lastDate);
