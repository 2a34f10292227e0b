// The child rows of one product that the pricing and option screens keep: the quantity prices
// (volumediscount) and the attached option groups (productoptions). Both are found by identityitemno
// and the soft-delete filter, and both setup screens save by rewriting the product's rows in place in
// list order: the first stored row takes the first listed row, surplus rows are deleted from the table
// (not marked inactive), missing ones appended, and one update writes it all.
#pragma once

#include "core/juxString.h"
#include "db/juxScopedRecordset.h"

#include <cstdint>
#include <functional>

inline constexpr const char16_t* kVolumeDiscountTable = u"volumediscount";
inline constexpr const char16_t* kProductOptionsTable = u"productoptions";

// Adds the filters identityitemno "=" productNumber and isActive "<>" "N" and opens rows (a recordset of
// database) on table. False when the recordset was not created or did not open.
bool OpenProductRows(juxDatabase& database, juxScopedRecordset& rows, const juxString& table,
                     const juxString& productNumber);

// Rewrites the product's active rows of table in the application's database to hold rowCount rows:
// writeRow(database, id, row) writes the columns of listed row `row` into the current row (identityitemno is
// written before it). True only when the rows were opened and the update was accepted; nothing is written
// otherwise.
bool RewriteProductRows(const juxString& table, const juxString& productNumber, int64_t rowCount,
                        const std::function<void(juxDatabase& database, uint32_t id, int64_t row)>& writeRow);
