// Stored invoice totals and payments, and the rebuild of the stored totals.
#include "sales/invoices/StoredInvoiceTotals.h"

#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "sales/invoices/KeptInvoiceLines.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr const char16_t* kHeaderTable = u"invoice_header";

// An empty flag, or anything but "Y" or "y", counts as not set, so a missing value reads as no.
bool IsSet(const juxString& flag) {
    return flag.EqualsNoCase(u"Y");
}

// Whole cents, half away from zero, as amounts are stored.
int64_t Cents(double amount) {
    // Rounding rather than cutting off matters here: 19.99 * 100 comes out just under 1999 in a
    // double, and truncation would make it 1998 cents.
    return std::llround(amount * 100);
}

// Whether the invoice's active header row marks a quote; false also without a row.
struct HeaderFacts {
    bool quote = false;
    // Either a fixed amount or a rate in percent, as tipIsPercent says. It stays 0 for a quote and
    // when there is no active header row.
    double tipValue = 0;
    bool tipIsPercent = false;
};

// Opens and closes its own recordset, so RebuildInvoiceTotals can reach it while its own header
// recordset stands on a row.
HeaderFacts ReadHeaderFacts(juxDatabase& database, const juxString& number) {
    HeaderFacts facts;
    juxScopedRecordset header(database);
    if (header.OpenActiveRows(kHeaderTable, u"identityinvoiceno", number) &&
        database.RecordsetMoveFirst(header.Id())) {
        facts.quote = IsSet(header.GetFieldValue(u"isQuote"));
        if (!facts.quote) {
            facts.tipValue = header.GetFieldValue(u"tipAmount").ToDouble();
            facts.tipIsPercent = IsSet(header.GetFieldValue(u"tipAmountIsPercentage"));
        }
    }
    return facts;
}

juxString LastErrorText(juxDatabase& database) {
    juxString text;
    database.GetLastErrorText(text);
    return text;
}

// Takes a pointer because having no open database is itself one of the failures shown; the message
// then carries no error text.
void ShowRebuildFailed(juxDatabase* database) {
    juxShowError(0,
                 u"Data rebuilding failed: " + (database != nullptr ? LastErrorText(*database) : juxString()),
                 u"Database Error");
}

} // namespace

// Recomputes the amounts from the stored lines and writes nothing. The outputs are zeroed first,
// so a quote, a closed database or lines that cannot be opened leave them all at zero. An invoice
// without an active header row still has its lines summed, just without a tip.
void RecalculateInvoiceTotal(const juxString& invoiceNumber, double& gross, double& tax, double& discount,
                             double& tip, double& total) {
    gross = 0;
    tax = 0;
    discount = 0;
    tip = 0;
    total = 0;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    const HeaderFacts facts = ReadHeaderFacts(*database, invoiceNumber);
    if (facts.quote) {
        return;
    }
    juxScopedRecordset lines(*database);
    if (!OpenKeptInvoiceLines(*database, lines, invoiceNumber)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(lines.Id()); more == 1;
         more = database->RecordsetMoveNext(lines.Id())) {
        // Passed by reference to ComputeInvoiceLine, which may change it; the discount summed
        // below must therefore be read after that call.
        double lineDiscount = lines.GetFieldValue(u"discountamount").ToDouble();
        double lineTax = 0;
        double lineTotal = 0;
        gross += ComputeInvoiceLine(
            lines.GetFieldValue(u"quantity").ToDouble(), lines.GetFieldValue(u"unitprice").ToDouble(),
            lines.GetFieldValue(u"optionsPrice").ToDouble(), lines.GetFieldValue(u"taxrate").ToDouble(),
            lines.GetFieldValue(u"discountpercent").ToDouble(), lineDiscount, lineTax, lineTotal);
        tax += lineTax;
        discount += SubtractedInvoiceDiscount(lineDiscount);
        total += lineTotal;
    }
    // A value of 0.01 or less counts as no tip. The percentage is taken from the sum of the line
    // totals before the tip joins it: 15 percent on 200.00 gives a tip of 30.00 and a total of
    // 230.00.
    if (facts.tipValue > 0.01) {
        tip = facts.tipIsPercent ? facts.tipValue * total / 100 : facts.tipValue;
        total += tip;
    }
}

void LoadInvoicePayments(const juxString& invoiceNumber, double& total, juxString& paymentTypes) {
    total = 0;
    paymentTypes = juxString();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || ReadHeaderFacts(*database, invoiceNumber).quote) {
        return;
    }
    juxScopedRecordset payments(*database);
    if (!payments.OpenActiveRows(u"payments", u"identityinvoiceno", invoiceNumber)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(payments.Id()); more == 1;
         more = database->RecordsetMoveNext(payments.Id())) {
        total += payments.GetFieldValue(u"amount").ToDouble();
        // The bar goes in only once there is text before it. Repeated types are kept, so two cash
        // payments and a check read like "Cash|Cash|Check".
        if (!paymentTypes.IsEmpty()) {
            paymentTypes += u"|";
        }
        paymentTypes += payments.GetFieldValue(u"paymenttype");
    }
}

void GetInvoicePaymentsTotal(const juxString& invoiceNumber, double& total) {
    juxString types;
    LoadInvoicePayments(invoiceNumber, total, types);
}

// Walks the active headers, sets both totals on each row that is not a quote, and writes them with
// one update at the end.
void RebuildInvoiceTotals() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        ShowRebuildFailed(database);
        return;
    }
    juxScopedRecordset headers(*database);
    if (!headers.OpenActiveRows(kHeaderTable)) {
        ShowRebuildFailed(database);
        return;
    }
    // Logged once the totals are written.
    std::vector<juxString> changes;
    for (int more = database->RecordsetMoveFirst(headers.Id()); more == 1;
         more = database->RecordsetMoveNext(headers.Id())) {
        // The two calls below return zero for a quote, so without this skip its stored totals
        // would be overwritten with 0.00.
        if (IsSet(headers.GetFieldValue(u"isQuote"))) {
            continue;
        }
        const juxString number = headers.GetFieldValue(u"identityinvoiceno");
        double gross = 0;
        double tax = 0;
        double discount = 0;
        double tip = 0;
        double total = 0;
        RecalculateInvoiceTotal(number, gross, tax, discount, tip, total);
        double paid = 0;
        GetInvoicePaymentsTotal(number, paid);
        const juxString stored = headers.GetFieldValue(u"invoiceTotal");
        const juxString rebuilt = juxString::FromDouble(total, 2);
        // A total stored under another rule (options or a tip left out) changes here, and no balance
        // follows it: the log says which.
        if (Cents(stored.ToDouble()) != Cents(total)) {
            changes.push_back(u"RebuildInvoiceTotals: invoice " + number + u" total changed from " + stored +
                              u" to " + rebuilt);
        }
        database->RecordsetSetFieldValue(headers.Id(), u"invoiceTotal", rebuilt, -1);
        database->RecordsetSetFieldValue(headers.Id(), u"paymentTotal", juxString::FromDouble(paid, 2), -1);
    }
    // When this fails, the collected changes are dropped unlogged, so the log never reports a
    // total as changed by a refused update.
    if (!database->RecordsetUpdate(headers.Id(), -1)) {
        ShowRebuildFailed(database);
        return;
    }
    for (const juxString& change : changes) {
        juxLogLine(change);
    }
    juxShowInformation(0, u"Data Rebuilding Completed!", u"Finished");
}

bool IsInvoiceUnpaid(const juxString& invoiceTotal, const juxString& paymentTotal) {
    return Cents(invoiceTotal.ToDouble()) > Cents(paymentTotal.ToDouble());
}
