// One row of sales and profit figures: a product's (item number, SKU, description) or a group's
// (category or employee: group number and name), with the employee filter it was collected for. The
// profit is the sales less the cost, both before any discount; the discount lowers only tax and total.
#pragma once

#include "core/juxString.h"

#include <cstdint>

struct SalesProfitRow {
    juxString itemNo;      // "NOVALID" in the marker row of a period without counted lines
    juxString sku;
    juxString description;
    juxString groupNo;
    juxString groupName;
    juxString employeeFilter; // empty: every employee
    int32_t quantity = 0;     // whole units
    double sales = 0;         // price (with options) x quantity
    double tax = 0;           // on the discounted amounts
    double total = 0;         // discounted amounts plus their tax
    double cost = 0;          // unit cost x quantity
    double profit = 0;        // sales - cost

    void ClearFigures() { *this = SalesProfitRow{itemNo, sku, description, groupNo, groupName, employeeFilter}; }
};
