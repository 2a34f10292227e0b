// The reports that credit invoice lines to employees: the commissions and the job count (lines with
// their amounts) of one day, for one picked employee or for all, and the per-employee summaries of
// commissions, revenue and job count over a period. Only counted lines are read: isActive not "N",
// itemStatus neither "V" (voided) nor "R" (returned). The day reports find lines by sdate, the
// summaries by updatedatetime. Each shows its preview over parent and returns when it closes.
#pragma once

#include "core/EMPLOYEEINFO.h"
#include "core/juxString.h"

class juxComponent;

// The employee pick list over parent: true with record filled when an active employee was picked.
bool ChooseReportEmployee(juxComponent* parent, EMPLOYEEINFO& record);

// day is a stored date (YYYYMMDD). The one-employee reports first ask for the employee and show
// nothing when none is picked; the commissions report shows only an error for an employee who does
// not work on commission.
void PrintCommissionsReport(juxComponent* parent, const juxString& day);
void PrintCommissionsAllEmployeesReport(juxComponent* parent, const juxString& day);
void PrintJobCountByEmployeeReport(juxComponent* parent, const juxString& day);
void PrintJobCountAllEmployeesReport(juxComponent* parent, const juxString& day);

// The one-employee reports for an employee already chosen.
void PrintCommissionsReportFor(juxComponent* parent, const EMPLOYEEINFO& employee, const juxString& day);
void PrintJobCountReportFor(juxComponent* parent, const EMPLOYEEINFO& employee, const juxString& day);

// start and end are stored dates; one of exactly 8 characters bounds whole days, another text is used
// as it is. One row per run of lines of the same employee number, in employee order (as text).
void PrintCommissionsSummaryReport(juxComponent* parent, const juxString& start, const juxString& end);
void PrintRevenueSummaryReport(juxComponent* parent, const juxString& start, const juxString& end);
void PrintJobCountSummaryReport(juxComponent* parent, const juxString& start, const juxString& end);
