// The product record: one row of table inventory copied into an INVENTORYINFO, and the four lookups
// through which the sale screen, returns, receiving, the reports and the choice lists find one active
// product (isActive other than "N") by its number, its SKU (column scancode), its manufacturer's code or
// its vendor's code. Every lookup is one short query on the application database
// (g_theApp().GetDatabase()); nothing is kept between calls and nothing is shown.
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"
#include "db/juxScopedRecordset.h"

#include <cstdint>

inline constexpr const char16_t* kInventoryTable = u"inventory";
// The SKU that never names a product: the sale screen's shipping line.
inline constexpr const char16_t* kReservedSku = u"SHIPPING";

// Copies the current row of the open recordset over inventory into out: every column, the six flags
// as 1 exactly when the column holds "Y" in any case, and taxpercent, the percent of the tax row named
// by identitysalestaxno ("0" without a valid active one). The unused fields stay as they were. Always
// true.
bool ReadInventoryInfo(uint32_t recordsetId, INVENTORYINFO& out);

// Opens product on the active row of inventory whose identityitemno is itemNo and, when notYesColumn
// is given, whose column of that name is not "Y"; true when it opened on such a row (the first one).
bool OpenActiveProductRow(juxScopedRecordset& product, const juxString& itemNo,
                          const char16_t* notYesColumn = nullptr);

// The first active product, in the order the database delivers, whose column equals the text exactly
// (not trimmed, compared as text). True with out filled; false with out as it was when there is none or
// the query fails.
bool LoadInventoryInfo(const juxString& itemNo, INVENTORYINFO& out);
// Also false at once, without a query, for the reserved SKU in any letter case.
bool FindInventoryInfoByScancode(const juxString& sku, INVENTORYINFO& out);
bool FindInventoryInfoByManufacturerCode(const juxString& code, INVENTORYINFO& out);
bool FindInventoryInfoByVendorCode(const juxString& code, INVENTORYINFO& out);
