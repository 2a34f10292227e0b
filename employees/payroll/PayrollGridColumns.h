// The columns the entries list and the payroll report share: font size 9, black on white, no mask, the
// ten amounts right-aligned under "Gross\nPay", "Net\nPay" and the captions of the payroll setup.
#pragma once

#include "employees/payroll/PayrollSetupRow.h"
#include "ui/grids/table/juxTable.h"

constexpr int kPayrollLeft = 0;
constexpr int kPayrollRight = 2;

void AddPayrollGridColumn(juxTable& grid, const char16_t* key, const juxString& caption, int width,
                          int alignment, int kind, int visible);
// The ten amount columns, one width unit each, in the order of kPayrollAmountColumns.
void AddPayrollAmountColumns(juxTable& grid, const PayrollNames& captions);
