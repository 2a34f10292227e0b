// The invoice pick, the new invoice's vendor and number, and the removal of an invoice's rows.
#include "station/daily/PurchaseInvoiceParts.h"

#include "core/SUPPLIERINFO.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/search/Shared_ChoiceList.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxComponent.h"

namespace {

// Carries the invoice steps that the purchase entries have in common, from the buttons and field
// checks to choosing, numbering and deleting an invoice. The functions keep no state between
// calls: results go out through reference parameters and problems the user can mend are reported
// on the owner window. This column name ties the pick to the deletion, since the value chosen from
// it is the one the deletion matches rows by.
constexpr const char16_t* kInvoiceKey = u"identityinvoiceno";

} // namespace

void SetUpInvoiceButtons(juxButton& save, juxButton& newInvoice, juxButton& editInvoice,
                         juxButton& deleteInvoice, juxActionHandler* handler) {
    // The handler receives only the command id's action from each button, so the ids must stay
    // distinct.
    juxSetUpImageButton(save, u"Save", kInvoiceSaveCommand, u"save.gif", handler);
    juxSetUpImageButton(newInvoice, u"New Invoice", kNewInvoiceCommand, u"invoice_new.gif", handler);
    juxSetUpImageButton(editInvoice, u"Edit Invoice", kEditInvoiceCommand, u"invoice_edit.gif",
                               handler);
    juxSetUpImageButton(deleteInvoice, u"Delete Invoice", kDeleteInvoiceCommand, u"invoice_void.gif",
                               handler);
}

bool CheckInvoiceFields(juxComponent& owner, const juxString& invoiceDate, const juxString& vendorInvoiceNo) {
    // The date is tested first, so with both fields empty the user sees just the date message.
    if (invoiceDate.IsEmpty()) {
        owner.ShowError(u"Date not set!", u"Invalid date");
        return false;
    }
    if (vendorInvoiceNo.IsEmpty()) {
        owner.ShowError(u"Please enter the invoice# on the original invoice", u"Invalid Vendor Invoice#");
        return false;
    }
    return true;
}

int ChoosePurchaseInvoice(juxComponent* parent, const juxString& table, juxString& invoiceNo) {
    Shared_ChoiceList list;
    list.SetTitle(u"Please select an invoice");
    list.SetTable(table);
    list.SetKeyColumn(kInvoiceKey);
    // Leaves out invoices marked inactive.
    list.AddFilterColumn(u"isActive", u"<>", u"N", 0);
    list.AddGridColumn(kInvoiceKey, u"Invoice No.", 100, juxTable::KindText);
    list.AddGridColumn(u"supplier_invoiceno", u"Vendor\nInvoice Number", 100, juxTable::KindText);
    list.AddGridColumn(u"identitysupplierno", u"Vendor", 200, juxTable::KindChoice);
    // The row stores only the vendor's number; this lookup makes the column show the matching
    // suppliername from suppliers.
    list.SetGridColumnLookup(u"identitysupplierno", u"suppliers", u"identitysupplierno", u"suppliername", 1);
    // The list's answer is passed on unchanged, so callers must test it before using invoiceNo.
    return list.Choose(parent, invoiceNo);
}

bool TakeNewInvoiceNumber(juxComponent& owner, juxDatabase* database, const juxString& counter,
                          juxString& vendorNumber, juxString& invoiceNo) {
    Shared_ChoiceList vendors;
    vendors.SetTitle(u"Please select the vendor from whom you received this delivery");
    SUPPLIERINFO vendor;
    // The vendor is asked for before the counter is touched, so a cancelled pick uses up no
    // number.
    if (vendors.ChooseSupplier(&owner, vendor) == 0) {
        owner.ShowError(u"You must select a vendor before you can save this new invoice!",
                        u"No vendor selected!");
        return false;
    }
    juxString number;
    // The null test must stay first, because the call after it dereferences the pointer. Both
    // failures share one message.
    if (database == nullptr || NextIdentityValue(*database, counter, number) != 1) {
        owner.ShowError(u"Error generating a new invoice#!", u"Database Error");
        return false;
    }
    // The outputs are set only here, once both steps have succeeded; number holds the drawn value
    // until then.
    vendorNumber = vendor.identitysupplierno;
    invoiceNo = number;
    return true;
}

bool DeleteInvoiceRows(juxDatabase& database, const juxString& table, const juxString& invoiceNo,
                       bool allRows) {
    juxScopedRecordset recordset(database);
    if (!recordset.OpenActiveRows(table, kInvoiceKey, invoiceNo)) {
        return false;
    }
    const uint32_t id = recordset.Id();
    // Without allRows, an invoice stored in several rows loses only its first one, so the flag has
    // to match how the table keeps its invoices.
    if (allRows) {
        if (database.RecordsetDeleteAll(id, -1) != 1) {
            return false;
        }
    } else if (database.RecordsetMoveFirst(id) != 1 || database.RecordsetDeleteCurrentRow(id, -1) != 1) {
        return false;
    }
    // The deletions above act on the recordset; this call carries them to the table, so its result
    // decides the answer.
    return database.RecordsetUpdate(id, -1) == 1;
}
