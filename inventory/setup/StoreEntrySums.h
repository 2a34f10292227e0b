// The store's daily entries summed for the department and item tree, without a date limit: a department's
// money sold and purchased, an item's quantity sold and purchased. A purchase line whose isDepartment is
// "Y" (any case) is a department line, any other value an item line.
#pragma once

#include "core/juxString.h"

// sales = active store_department_sales of the department; purchases = its active department lines of
// store_purchases. Both start at 0; an unreadable value is skipped.
void SumDepartmentSalesAndPurchases(const juxString& deptNo, double& sales, double& purchases);
// Whole quantities (2.5 counts 2): sold = active store_item_sales of the item; purchased = its active
// item lines of store_purchases.
void SumItemSalesAndPurchases(const juxString& itemNo, double& sold, double& purchased);
