// The rewrite in place of the detail rows of one day or one document that the store entries save. Such
// rows are not keyed by line: every save overwrites the stored rows from the first one in line order,
// deletes the surplus and appends what is missing. Only the rows that have a line on the screen take
// part; a row whose product or department no longer has a line (deactivated, or its department gone) is
// kept as it is, so a save never deletes sales or purchases the screen could not show.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class juxDatabase;
class juxScopedRecordset;

// id is a recordset of database, open on the stored rows. Walks them in stored order, each made current
// in turn: a row for which takesPart answers false is left untouched; the rows for which it answers true
// receive writeLine(0), writeLine(1) ... up to lineCount lines, and those beyond are deleted; then a row
// is appended (and made current) for writeLine of each line still left. writeLine writes the line's
// columns into the current row. Nothing is written back: the caller runs RecordsetUpdate, which brings
// every change to the table together. False when a row could not be deleted or appended; the recordset
// then holds part of the change, and the caller closes it without writing back.
bool RewriteKeptRows(juxDatabase& database, uint32_t id, size_t lineCount,
                     const std::function<bool()>& takesPart,
                     const std::function<void(size_t line)>& writeLine);

// The active rows of table whose column holds value, opened, rewritten by RewriteKeptRows and written
// back: takesPart sees the recordset on each stored row, writeLine(recordset id, line) writes a line's
// columns into the current row. False when the recordset cannot be created or opened, the rewrite fails
// (nothing is written back then) or the write-back does.
bool RewriteKeptRowsOf(juxDatabase& database, const juxString& table, const juxString& column,
                       const juxString& value, size_t lineCount,
                       const std::function<bool(juxScopedRecordset& row)>& takesPart,
                       const std::function<void(uint32_t id, size_t line)>& writeLine);
