// The summary report's sections that do not take part yet: departments, sales tax, paid-outs and
// customer history run in their places of the order and add nothing, so the report shows its other
// sections as they stand.
#include "station/reports/App_SummaryReport.h"

void App_SummaryReport::AddDepartmentSalesAndPurchases() {}

void App_SummaryReport::AddSalesTax() {}

void App_SummaryReport::AddPaidouts() {}

void App_SummaryReport::AddCustomerHistory() {}
