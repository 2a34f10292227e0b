// The lines of a stored invoice that count.
#include "sales/invoices/KeptInvoiceLines.h"

// Sets four filters on the caller's recordset and opens it last, so the rows are already narrowed
// when the caller reads them.
bool OpenKeptInvoiceLines(juxDatabase& database, juxScopedRecordset& lines, const juxString& invoiceNumber) {
    if (!lines.IsCreated()) {
        return false;
    }
    database.RecordsetAddFilterColumn(lines.Id(), u"identityinvoiceno", u"=", invoiceNumber, 1, 0, 0);
    database.RecordsetAddFilterColumn(lines.Id(), u"isActive", u"<>", u"N", 1, 0, 0);
    // A "V" row passes the "R" filter below, so both are needed.
    database.RecordsetAddFilterColumn(lines.Id(), u"itemStatus", u"<>", u"V", 1, 0, 0);
    database.RecordsetAddFilterColumn(lines.Id(), u"itemStatus", u"<>", u"R", 1, 0, 0);
    return database.RecordsetOpen(lines.Id(), u"invoice_detail") != 0;
}
