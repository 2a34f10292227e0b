// The lines of a stored invoice that count: its active invoice_detail rows that are neither voided
// ("V") nor returned ("R"), as the save, the load and the recalculated total read them.
#pragma once

#include "core/juxString.h"
#include "db/juxScopedRecordset.h"

// Filters lines on the invoice number and opens it on invoice_detail; false when the recordset was not
// created or did not open.
bool OpenKeptInvoiceLines(juxDatabase& database, juxScopedRecordset& lines, const juxString& invoiceNumber);
