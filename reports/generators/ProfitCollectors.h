// The collectors over a SalesProfitCache: the figures of one product, of a category's products and of
// an employee's sales. Period bounds are stored dates; one of exactly 8 characters bounds whole days,
// another text is used as it is. An employee number filters only when it is above 0.
#pragma once

#include "core/juxString.h"
#include "reports/generators/SalesProfitCache.h"
#include "reports/generators/SalesProfitRow.h"

// Zeroes the row's figures, fills the cache when it is empty (or was filled for another, non-empty
// employee filter) and copies the item's figures into the row: 1 when the cache holds a row for the
// item, else 0 with the figures zero.
int CollectProfitRows(SalesProfitCache& cache, const juxString& itemNo, const juxString& start,
                      const juxString& end, const juxString& employeeFilter, SalesProfitRow& row);

// 1, with the product's number, SKU, description and figures in row, when an active product has that
// number; else 0.
int CollectProductProfit(SalesProfitCache& cache, const juxString& itemNo, const juxString& start,
                         const juxString& end, SalesProfitRow& row, const juxString& employeeFilter);

// The summed quantity, sales, cost and profit of the category's active products in row (group number and
// name set): 1 when the category has an active product, else 0 with the figures left as they were.
int CollectCategoryProfit(SalesProfitCache& cache, const juxString& categoryNo, const juxString& categoryName,
                          const juxString& start, const juxString& end, SalesProfitRow& row,
                          const juxString& employeeFilter);

// As CollectCategoryProfit over every active product, with the employee number as the filter.
int CollectEmployeeProfit(SalesProfitCache& cache, const juxString& employeeNo, const juxString& employeeName,
                          const juxString& start, const juxString& end, SalesProfitRow& row);
