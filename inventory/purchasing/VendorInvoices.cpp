/*
 * Recomputes a vendor invoice's stored totals and paid mark from its received lines and paid-outs,
 * and turns payment terms into days. RecalculateVendorInvoice finds the active invoice row first,
 * then has two helpers add up the payments and the lines in recordsets of their own, and writes
 * the results into the row it still holds open. All three tables go through one shared opener,
 * which takes the column names because they differ between tables.
 */
#include "inventory/purchasing/VendorInvoices.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxScopedRecordset.h"

#include <cmath>

namespace {

// Opens the active rows of table whose two columns hold the vendor and the invoice number.
bool OpenInvoiceRows(juxDatabase& database, juxScopedRecordset& rows, const juxString& table,
                     const juxString& vendorColumn, const juxString& vendorNumber,
                     const juxString& invoiceColumn, const juxString& invoiceNumber) {
    if (!rows.IsCreated()) {
        return false;
    }
    database.RecordsetAddFilterColumn(rows.Id(), vendorColumn, u"=", vendorNumber, 1, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), invoiceColumn, u"=", invoiceNumber, 0, 0, 0);
    database.RecordsetAddFilterColumn(rows.Id(), u"isActive", u"<>", u"N", 0, 0, 0);
    return database.RecordsetOpen(rows.Id(), table) == 1;
}

double PaymentsTotal(juxDatabase& database, const juxString& vendorNumber, const juxString& invoiceNumber) {
    double total = 0;
    juxScopedRecordset paidouts(database);
    // Paid-outs name the vendor and the invoice in identityvendorno and referenceno, unlike the
    // other two tables. If the rows cannot be opened the total stays 0.
    if (OpenInvoiceRows(database, paidouts, kPaidoutsTable, u"identityvendorno", vendorNumber, u"referenceno",
                        invoiceNumber)) {
        for (int more = database.RecordsetMoveFirst(paidouts.Id()); more == 1;
             more = database.RecordsetMoveNext(paidouts.Id())) {
            total += paidouts.GetFieldValue(u"amount").ToDouble();
        }
    }
    return total;
}

double InvoiceTotal(juxDatabase& database, const juxString& vendorNumber, const juxString& invoiceNumber) {
    double total = 0;
    juxScopedRecordset lines(database);
    if (OpenInvoiceRows(database, lines, kReceivedLinesTable, u"identitysupplierno", vendorNumber,
                        u"invoicenumber", invoiceNumber)) {
        for (int more = database.RecordsetMoveFirst(lines.Id()); more == 1;
             more = database.RecordsetMoveNext(lines.Id())) {
            // Lines are added unrounded: 3 at 2.50 and 2 at 7.25 give 7.50 + 14.50 = 22.00.
            total += lines.GetFieldValue(u"quantity").ToDouble() * lines.GetFieldValue(u"unitprice").ToDouble();
        }
    }
    return total;
}

} // namespace

int64_t RoundToCents(double amount) {
    return std::llround(amount * 100.0);
}

int RecalculateVendorInvoice(const juxString& vendorNumber, const juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset header(*database);
    // MoveFirst also places the recordset on the row that the field writes below change, so it
    // must succeed before anything is set.
    if (!OpenInvoiceRows(*database, header, kVendorInvoiceTable, u"identitysupplierno", vendorNumber,
                         u"invoicenumber", invoiceNumber) ||
        database->RecordsetMoveFirst(header.Id()) != 1) {
        return 0;
    }
    const double payments = PaymentsTotal(*database, vendorNumber, invoiceNumber);
    const double total = InvoiceTotal(*database, vendorNumber, invoiceNumber);
    juxString today;
    GetTodayDate(today);
    // One cent of shortfall is forgiven. With a total of 42.49, payments of 42.48 give 4248 <=
    // 4248 and count as paid; 42.47 gives 4248 <= 4247 and does not.
    const bool paid = RoundToCents(total) - 1 <= RoundToCents(payments);
    const uint32_t id = header.Id();
    database->RecordsetSetFieldValue(id, u"paid", paid ? u"Y" : u"N", -1);
    database->RecordsetSetFieldValue(id, u"paiddate", today, -1);
    database->RecordsetSetFieldValue(id, u"invoiceTotal", juxString::FromDouble(total, 2), -1);
    database->RecordsetSetFieldValue(id, u"paymentsTotal", juxString::FromDouble(payments, 2), -1);
    return database->RecordsetUpdate(id, -1) == 1 ? 1 : 0;
}

int PaymentTermDays(const juxString& term) {
    const struct {
        const char16_t* term;
        int days;
    } terms[] = {{u"NET30", 30}, {u"NET60", 60}, {u"NET90", 90}, {u"NET120", 120}};
    // NONE needs no entry since it falls through to 0. A term added to kVendorPaymentTerms with a
    // due period needs one here too.
    for (const auto& entry : terms) {
        if (term.EqualsNoCase(entry.term)) {
            return entry.days;
        }
    }
    return 0;
}
