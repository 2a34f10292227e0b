// What the two purchase entries (fuel deliveries and store purchases) share about their invoices: the
// pick of a stored invoice, the vendor and the new number a new invoice takes when it is first saved,
// and the removal of an invoice's rows. Each table holds its invoices keyed by identityinvoiceno.
#pragma once

#include "core/juxString.h"

class juxActionHandler;
class juxButton;
class juxComponent;
class juxDatabase;

// The command ids of the buttons both entries have.
inline constexpr int kInvoiceSaveCommand = 1;
inline constexpr int kNewInvoiceCommand = 3;
inline constexpr int kEditInvoiceCommand = 4;
inline constexpr int kDeleteInvoiceCommand = 5;

// "Save" ("save.gif"), "New Invoice" ("invoice_new.gif"), "Edit Invoice" ("invoice_edit.gif") and
// "Delete Invoice" ("invoice_void.gif") with their command ids, the clicks going to handler.
void SetUpInvoiceButtons(juxButton& save, juxButton& newInvoice, juxButton& editInvoice,
                         juxButton& deleteInvoice, juxActionHandler* handler);

// The checks before anything else of a save: false after "Date not set!" for an empty invoice date or
// "Please enter the invoice# on the original invoice" for an empty vendor invoice number (blanks count
// as a number: only a field without any character is refused).
bool CheckInvoiceFields(juxComponent& owner, const juxString& invoiceDate, const juxString& vendorInvoiceNo);

// "Please select an invoice" over the active rows of table: invoice number, vendor invoice number and
// the vendor's name. 1 with the chosen identityinvoiceno in invoiceNo; 0 (invoiceNo untouched) when the
// user cancelled.
int ChoosePurchaseInvoice(juxComponent* parent, const juxString& table, juxString& invoiceNo);

// For a new invoice: the user picks the vendor ("Please select the vendor from whom you received this
// delivery"), then a number is drawn from counter. True with the vendor's identitysupplierno and the
// number. False after the box that says why, both outputs untouched: "You must select a vendor before
// you can save this new invoice!" (no number is drawn then) or "Error generating a new invoice#!" (also
// without a database). A number once drawn stays drawn, whatever fails later.
bool TakeNewInvoiceNumber(juxComponent& owner, juxDatabase* database, const juxString& counter,
                          juxString& vendorNumber, juxString& invoiceNo);

// The active rows of table with that identityinvoiceno removed and written back: all of them (allRows),
// else the first one, which must exist. False at the first step that failed; the table is then as it
// was.
bool DeleteInvoiceRows(juxDatabase& database, const juxString& table, const juxString& invoiceNo,
                       bool allRows);
