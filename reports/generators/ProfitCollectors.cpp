/*
 * Reads profit figures out of a shared cache, for one product or summed over many.
 * CollectProfitRows does the lookup and fills the cache on demand; the other collectors take their
 * products from the cache's own list and call it for each. A cache has to be kept to one period,
 * because the dates are used only when it is filled.
 */
#include "reports/generators/ProfitCollectors.h"

namespace {

// What the group collectors add of a product's figures.
void AddProductFigures(SalesProfitRow& group, const SalesProfitRow& product) {
    group.quantity += product.quantity;
    group.sales += product.sales;
    group.cost += product.cost;
    // Profit is worked out again from sales and cost. Products with sales 100 and 50 and costs 60
    // and 55 add 40 and -5, so the group shows 35. Tax and total are not summed.
    group.profit += product.sales - product.cost;
}

void ZeroGroupFigures(SalesProfitRow& row) {
    row.quantity = 0;
    row.sales = 0;
    row.cost = 0;
    row.profit = 0;
    row.total = 0;
}

} // namespace

int CollectProfitRows(SalesProfitCache& cache, const juxString& itemNo, const juxString& start,
                      const juxString& end, const juxString& employeeFilter, SalesProfitRow& row) {
    row.ClearFigures();
    // Only a non-empty filter that differs from the one the cache was filled for forces a refill;
    // an empty filter reads the cache as it stands.
    if (!cache.IsEmpty() && !employeeFilter.IsEmpty() && !employeeFilter.EqualsNoCase(cache.FilledFor())) {
        cache.Clear();
    }
    if (cache.IsEmpty()) {
        cache.Fill(start, end, employeeFilter);
    }
    const SalesProfitRow* found = cache.Find(itemNo);
    if (found == nullptr) {
        return 0;
    }
    row.itemNo = found->itemNo;
    row.employeeFilter = found->employeeFilter;
    row.quantity = found->quantity;
    row.sales = found->sales;
    row.tax = found->tax;
    row.total = found->total;
    row.cost = found->cost;
    row.profit = found->profit;
    return 1;
}

int CollectProductProfit(SalesProfitCache& cache, const juxString& itemNo, const juxString& start,
                         const juxString& end, SalesProfitRow& row, const juxString& employeeFilter) {
    const ProfitProduct* product = cache.Products().Find(itemNo);
    if (product == nullptr) {
        return 0;
    }
    // Set before the lookup, which copies only the item number, filter and figures and so leaves
    // SKU and description alone.
    row.itemNo = itemNo;
    row.sku = product->sku;
    row.description = product->description;
    // The result is ignored on purpose of the return value below: a product without sales still
    // counts as found, with zero figures.
    CollectProfitRows(cache, itemNo, start, end, employeeFilter, row);
    return 1;
}

int CollectCategoryProfit(SalesProfitCache& cache, const juxString& categoryNo, const juxString& categoryName,
                          const juxString& start, const juxString& end, SalesProfitRow& row,
                          const juxString& employeeFilter) {
    row.groupNo = categoryNo;
    row.groupName = categoryName;
    bool any = false;
    for (const ProfitProduct& product : cache.Products().All()) {
        if (!product.categoryNo.EqualsNoCase(categoryNo)) {
            continue;
        }
        // Zeroing waits for the first matching product, so a category without one leaves the
        // caller's figures untouched.
        if (!any) {
            ZeroGroupFigures(row);
            any = true;
        }
        SalesProfitRow work;
        CollectProfitRows(cache, product.itemNo, start, end, employeeFilter, work);
        AddProductFigures(row, work);
    }
    return any ? 1 : 0;
}

int CollectEmployeeProfit(SalesProfitCache& cache, const juxString& employeeNo, const juxString& employeeName,
                          const juxString& start, const juxString& end, SalesProfitRow& row) {
    row.groupNo = employeeNo;
    row.groupName = employeeName;
    ZeroGroupFigures(row);
    bool any = false;
    for (const ProfitProduct& product : cache.Products().All()) {
        SalesProfitRow work;
        CollectProfitRows(cache, product.itemNo, start, end, employeeNo, work);
        AddProductFigures(row, work);
        // Set by the product alone, not by its sales, so an employee who sold nothing still
        // returns 1 with zeros.
        any = true;
    }
    return any ? 1 : 0;
}
