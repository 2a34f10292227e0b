// The target columns that an import of customers or of products can fill, as data: for each, the name
// the mapping grid shows, the column key (also the preview grid's column key), whether the import needs
// it mapped and what the save checks of its values. The field pointer names the record field the save
// fills; none for a column that is previewed but not stored. The department name of a product is turned
// into a department number by the save, so it has no plain field here.
#pragma once

#include "core/CUSTOMERINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/juxString.h"

#include <span>

// What the save asks of a value that is not empty before its row is stored; a row with a value that fails
// is refused (a header line, or a value a user could not have meant).
enum class ImportCheck {
    None,
    Number, // a price, cost, quantity, weight or amount: stored without the blanks around it
    Date,   // a date as a user or a file writes it: stored as YYYYMMDD, an empty one as today
};

template <typename Record> struct ImportColumn {
    const char16_t* displayName;
    const char16_t* key;
    bool required;
    juxString Record::*field;
    ImportCheck check = ImportCheck::None;
};

using CustomerImportColumn = ImportColumn<CUSTOMERINFO>;
using ProductImportColumn = ImportColumn<INVENTORYINFO>;

std::span<const CustomerImportColumn> CustomerImportColumns();
std::span<const ProductImportColumn> ProductImportColumns();
