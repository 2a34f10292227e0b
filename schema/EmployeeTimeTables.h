// The employees with their personal, payroll, commission and login data, the job titles, the time
// clock's punch records and each employee's rota of up to four weeks: employee, job_titles,
// PaidCommissions, PunchCards and employee_schedule. Made by CreateCommonTables right after the
// version, setup, address and security tables.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> EmployeeTimeTables();
