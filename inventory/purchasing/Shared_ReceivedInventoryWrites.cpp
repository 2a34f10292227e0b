// The received-shipments screen's writes: one line saved with its stock, part number and vendor
// invoice, and one line deleted with the same taken back.
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/stock/StockMovements.h"

namespace {

// Shared by RememberPartNumber and ForgetPartNumber, which add and remove rows of the same table.
constexpr const char16_t* kPartsTable = u"inventory_parts";

// Adds the part-number row unless an active row of that part number exists (any product, any vendor).
void RememberPartNumber(juxDatabase& database, const juxString& partNumber, const juxString& productNumber,
                        const juxString& vendorNumber, const juxString& date) {
    // The steps of the condition below run in order: open the rows of this part number, stop if a
    // first row exists, and only then add a new one. A failure to open or add ends the method
    // quietly, and the received line stays saved.
    juxScopedRecordset parts(database);
    if (!parts.OpenActiveRows(kPartsTable, u"partnumber", partNumber) ||
        database.RecordsetMoveFirst(parts.Id()) == 1 || database.RecordsetAddRow(parts.Id(), -1) != 1) {
        return;
    }
    const uint32_t id = parts.Id();
    database.RecordsetSetFieldValue(id, u"CreatedDate", date, -1);
    database.RecordsetSetFieldValue(id, u"purchasedate", date, -1);
    database.RecordsetSetFieldValue(id, u"identityitemno", productNumber, -1);
    database.RecordsetSetFieldValue(id, u"identitysupplierno", vendorNumber, -1);
    database.RecordsetSetFieldValue(id, u"partnumber", partNumber, -1);
    database.RecordsetUpdate(id, -1);
}

// The vendor invoice row made for the first line (term and due date from it) or kept, then unpaid
// until the recomputation; false when it could not be written.
bool WriteInvoiceRow(juxDatabase& database, const juxString& vendorNumber, const juxString& invoiceNumber,
                     const juxString& paymentTerm, const juxString& date) {
    juxScopedRecordset header(database);
    if (!header.IsCreated()) {
        return false;
    }
    const uint32_t id = header.Id();
    // The vendor filter is set before the open and joins the invoice number given there. Both are
    // needed to identify the row, as the same invoice number can come from two vendors.
    database.RecordsetAddFilterColumn(id, u"identitysupplierno", u"=", vendorNumber, 1, 0, 0);
    if (!header.OpenActiveRows(kVendorInvoiceTable, u"invoicenumber", invoiceNumber)) {
        return false;
    }
    // No first row means this is the first line of the invoice. For later lines the existing row
    // keeps its term, creation date and due date, even if the new line carries another term.
    if (database.RecordsetMoveFirst(id) != 1) {
        if (database.RecordsetAddRow(id, -1) != 1) {
            return false;
        }
        // The due date starts as the line's date. If PaymentTermDays gives 30, it moves 30 days
        // on; if it gives 0 or less, the invoice is due on the date itself.
        juxString due = date;
        const int days = PaymentTermDays(paymentTerm);
        if (days > 0) {
            AddDays(due, days);
        }
        database.RecordsetSetFieldValue(id, u"CreatedDate", date, -1);
        database.RecordsetSetFieldValue(id, u"identitysupplierno", vendorNumber, -1);
        database.RecordsetSetFieldValue(id, u"invoicenumber", invoiceNumber, -1);
        database.RecordsetSetFieldValue(id, u"paymentTerm", paymentTerm, -1);
        database.RecordsetSetFieldValue(id, u"duedate", due, -1);
    }
    // Done for new and existing rows alike: a further line on an invoice already marked paid sets
    // it back to unpaid and clears its paid date.
    database.RecordsetSetFieldValue(id, u"paid", u"N", -1);
    database.RecordsetSetFieldValue(id, u"paiddate", juxString(), -1);
    return database.RecordsetUpdate(id, -1) == 1;
}

// The first active part-number row of that part number and product, removed from its table.
void ForgetPartNumber(juxDatabase& database, const juxString& partNumber, const juxString& productNumber) {
    juxScopedRecordset parts(database);
    if (!parts.IsCreated()) {
        return;
    }
    // The product narrows the search because RememberPartNumber keeps one row per part number,
    // whichever product came first. If that row belongs to another product, nothing is found and
    // it stays.
    database.RecordsetAddFilterColumn(parts.Id(), u"identityitemno", u"=", productNumber, 1, 0, 0);
    if (parts.OpenActiveRows(kPartsTable, u"partnumber", partNumber) &&
        database.RecordsetMoveFirst(parts.Id()) == 1 && database.RecordsetDeleteCurrentRow(parts.Id(), -1) == 1) {
        database.RecordsetUpdate(parts.Id(), -1);
    }
}

} // namespace

// Writes the received line first and gives up with 0 if that fails; stock, part number and invoice
// follow only once the line is stored. The arguments are read and never changed, although they are
// taken by non-const reference: a replaced date or employee number goes into a local.
int Shared_ReceivedInventory::SaveShipment(juxString& vendorNumber, juxString& orderNumber,
                                           juxString& productNumber, juxString& description, juxString& quantity,
                                           juxString& unitPrice, juxString& sku, juxString& shipmentDate,
                                           juxString& employeeNumber, juxString& partNumber,
                                           juxString& paymentTerm, juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (vendorNumber.ToLong() <= 0 || database == nullptr) {
        return 0;
    }
    juxString date = shipmentDate;
    // Only the length is tested: a date that is empty or not 8 characters long is replaced by
    // today's. The result is used for the line, the part number and the invoice alike.
    if (date.GetLength() != 8) {
        GetTodayDate(date);
    }
    // Without a positive employee number the line is credited to the current user.
    const juxString employee = employeeNumber.ToLong() > 0 ? employeeNumber : g_theApp().GetCurrentUserNumber();
    {
        // The inner block ends the life of this recordset before the stock, part number and
        // invoice are handled.
        juxScopedRecordset line(*database);
        if (!line.OpenActiveRows(kReceivedLinesTable) || database->RecordsetAddRow(line.Id(), -1) != 1) {
            return 0;
        }
        // The table holds pointers and not copies, so the strings it names, including the locals
        // date and employee, have to outlive the loop below.
        const std::pair<const char16_t*, const juxString*> values[] = {
            {u"identitysupplierno", &vendorNumber}, {u"identityorderno", &orderNumber},
            {u"identityitemno", &productNumber},    {u"itemdescription", &description},
            {u"quantity", &quantity},               {u"unitprice", &unitPrice},
            {u"scancode", &sku},                    {u"partnumber", &partNumber},
            {u"identityemployeeno", &employee},     {u"sdate", &date},
            {u"paymentterm", &paymentTerm},         {u"invoicenumber", &invoiceNumber},
        };
        for (const auto& [column, value] : values) {
            database->RecordsetSetFieldValue(line.Id(), column, *value, -1);
        }
        if (database->RecordsetUpdate(line.Id(), -1) != 1) {
            return 0;
        }
    }
    // A quantity below 1 in size is stored on the line but moves no stock.
    const int whole = quantity.ToLong();
    // The sign is kept, so a negative whole quantity takes stock away; zero skips the call.
    if (whole != 0) {
        ReceiveInventoryQuantity(productNumber, whole);
    }
    const juxString part = partNumber.Trimmed();
    if (!part.IsEmpty()) {
        RememberPartNumber(*database, part, productNumber, vendorNumber, date);
    }
    // The recomputation needs the invoice row, so it is skipped when that row could not be
    // written. The answer stays 1 because the line itself is stored.
    if (WriteInvoiceRow(*database, vendorNumber, invoiceNumber, paymentTerm, date)) {
        RecalculateVendorInvoice(vendorNumber, invoiceNumber);
    }
    return 1;
}

void Shared_ReceivedInventory::DeleteItem() {
    if (!HasVendor()) {
        ShowError(u"Please select a vendor and a date first!", u"No vendor and/or date is selected");
        return;
    }
    int64_t row = 0;
    // With no current row, or a row number outside the grid, the method ends without a message and
    // before the question.
    if (!m_grid.GetCurrentRow(row) || row < 0 || row >= m_grid.GetRowCount()) {
        return;
    }
    if (AskQuestion(u"Are you sure you want to delete the selected item?", u"Delete Confirmation",
                    kQuestionYesNo) != kAnswerYes) {
        return;
    }
    juxString productNumber, partNumber, invoiceNumber, vendorNumber, quantity;
    // The values are read before the row is deleted, since afterwards the current row no longer
    // holds them. They are needed to undo the stock, the part number and the invoice total.
    m_grid.GetValue(u"identityitemno", productNumber);
    m_grid.GetValue(u"partnumber", partNumber);
    m_grid.GetValue(u"invoicenumber", invoiceNumber);
    m_grid.GetValue(u"identitysupplierno", vendorNumber);
    m_grid.GetValue(u"quantity", quantity);
    // Nothing else is taken back until both the removal from the grid and the write have
    // succeeded; otherwise stock would drop for a line that is still stored.
    if (!m_grid.DeleteCurrentRow() || !m_grid.SaveChanges()) {
        LoadShipment(invoiceNumber);
        ShowError(u"Error deleting item", u"Database error");
        return;
    }
    // The opposite of the movement in SaveShipment: a line saved with quantity 12 added 12, and
    // deleting it passes -12.
    ReceiveInventoryQuantity(productNumber, -quantity.ToLong());
    const juxString part = partNumber.Trimmed();
    juxDatabase* database = g_theApp().GetDatabase();
    if (!part.IsEmpty() && database != nullptr) {
        ForgetPartNumber(*database, part, productNumber);
    }
    // Vendor and invoice come from the deleted line, not from the screen's fields, so the invoice
    // recomputed is the one the line belonged to.
    RecalculateVendorInvoice(vendorNumber, invoiceNumber);
}
