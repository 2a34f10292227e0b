// The payroll and leave tables of the employee records. Sixteen come first in the whole order, made by
// CreatePayrollTables: fourteen that nothing reads or writes (summaries, details, deductions, benefits,
// taxes, their types, pay cycles and tax brackets), then the leave history (Used_Benefits) and the
// planned leave (Planned_Vacations). The two tables the payroll screens keep, Payroll_Setup (the
// captions) and Payroll_Entries (the typed-in pays), are made by CreateCommonTables after the language
// tables. No table of the group has an index.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The sixteen tables of CreatePayrollTables in creation order.
std::span<const juxSchemaTable> PayrollTables();
// Payroll_Setup and Payroll_Entries.
std::span<const juxSchemaTable> PayrollEntryTables();
