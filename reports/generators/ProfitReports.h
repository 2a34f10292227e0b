// The profit reports: sales, cost, profit and margin per product, per STOCK category and per employee
// over a period. An empty (or not positive) SKU, category or employee restricts nothing. Each shows its
// preview over parent and returns 1 when it closes.
#pragma once

#include "core/juxString.h"

class juxComponent;

int PrintProfitByProductReport(juxComponent* parent, const juxString& start, const juxString& end,
                               const juxString& sku, const juxString& categoryNo, const juxString& employeeNo);
int PrintProfitByCategoryReport(juxComponent* parent, const juxString& start, const juxString& end,
                                const juxString& categoryNo, const juxString& employeeNo);
int PrintProfitByEmployeeReport(juxComponent* parent, const juxString& start, const juxString& end,
                                const juxString& employeeNo);
