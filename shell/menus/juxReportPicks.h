// The questions the report commands ask through choice lists: an employee, a product, a stock category
// and the three pick lists of products and categories. Each runs its list over the parent and answers
// whether something was chosen; the out value changes only then.
#pragma once

#include "core/juxString.h"

class juxComponent;

// The pick lists of the report commands.
enum class juxReportPickList {
    // "Please select a product..." over the active products: Sku, Product Name.
    ProductBySku = 1,
    // "Please select a category" over the active "STOCK" categories.
    StockCategory = 2,
    // "Please select a product" over the active products: Product Name, Product SKU.
    ProductByName = 3,
};

// The employee search; number := the chosen employee's identityemployeeno.
bool juxPickReportEmployee(juxComponent* parent, juxString& number);
// The product search; item := the chosen product's identityitemno.
bool juxPickReportProduct(juxComponent* parent, juxString& item);
// The category search for type "STOCK"; number := the chosen identitycategoryno.
bool juxPickReportStockCategory(juxComponent* parent, juxString& number);
// The pick list; key := the chosen row's identityitemno (lists 1 and 3) or identitycategoryno (list 2).
bool juxPickFromReportList(juxComponent* parent, juxReportPickList list, juxString& key);
