// The sales summaries of a period: per product (all employees or one picked employee), the units sold per
// product, and per invoice. Each shows its preview over parent and returns when it closes.
#pragma once

#include "core/juxString.h"

class juxComponent;

int PrintSalesSummaryReport(juxComponent* parent, const juxString& start, const juxString& end);
// 0, showing nothing, when no employee is picked; else 1.
int PrintSalesSummaryByEmployeeReport(juxComponent* parent, const juxString& start, const juxString& end);
int PrintProductPopularityReport(juxComponent* parent, const juxString& start, const juxString& end);
int PrintSalesSummaryByInvoiceReport(juxComponent* parent, const juxString& start, const juxString& end);
