// The target columns that an import of customers or of products can fill, as data: for each, the name
// the mapping grid shows, the column key (also the preview grid's column key) and whether the import
// needs it mapped. The field pointer names the record field the save fills; none for a column that is
// previewed but not stored. The department name of a product is turned into a department number by the
// save, so it has no plain field here; a product column also says whether its values must be numbers.
#pragma once

#include "core/CUSTOMERINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/juxString.h"

#include <span>

struct CustomerImportColumn {
    const char16_t* displayName;
    const char16_t* key;
    bool required;
    juxString CUSTOMERINFO::*field;
};

struct ProductImportColumn {
    const char16_t* displayName;
    const char16_t* key;
    bool required;
    juxString INVENTORYINFO::*field;
    // A price, cost, quantity or weight: the save refuses a row whose value here is not a number.
    bool number = false;
};

std::span<const CustomerImportColumn> CustomerImportColumns();
std::span<const ProductImportColumn> ProductImportColumns();
