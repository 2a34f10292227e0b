// The reader of table suppliers: one vendor row copied into a SUPPLIERINFO, found by its vendor number
// among the rows whose isActive differs from "N" (the first of several). It works on the application
// database (g_theApp().GetDatabase()); without one, or when no recordset can be created, it finds
// nothing.
#pragma once

#include "core/SUPPLIERINFO.h"
#include "core/juxString.h"

#include <span>

inline constexpr const char16_t* kSuppliersTable = u"suppliers";

// The active row whose identitysupplierno equals number (compared as text): its 13 columns from
// identitysupplierno to contactemail into record, and true. False, with record as it was, when there is
// no such row.
bool LoadSupplierInfo(const juxString& number, SUPPLIERINFO& record);

// One column of a vendor row and the record's field that mirrors it.
struct SupplierColumn {
    const char16_t* column;
    juxString SUPPLIERINFO::*field;
};
// The 13 columns, identitysupplierno first, in the order they are read and written.
std::span<const SupplierColumn> SupplierColumns();
