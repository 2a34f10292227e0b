// The invoice reports by customer, the voided invoices reports and the unpaid invoices collector.
#include "reports/generators/InvoiceReports.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxApplication.h"
#include "customers/records/CustomerRecords.h"
#include "customers/reports/CustomerPrintouts.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"
#include "sales/invoices/StoredInvoiceTotals.h"

namespace {

using P = juxReportProcedure;

constexpr const char16_t* kHeaders = u"invoice_header";
constexpr const char16_t* kCustomerColumn = u"identitycustomerno";
// Serves both as the sort column of the header queries and as the date shown in the rows, so the
// reports run by invoice date.
constexpr const char16_t* kDateColumn = u"sdate";
constexpr int kCustomerLineSize = 10;
constexpr int kFooterSize = 10;

// "Customer No: 42-Acme Co" of the chosen number; a number without a customer row shows no name.
juxString CustomerLine(const juxString& number) {
    CUSTOMERINFO customer;
    LoadCustomerInfo(number, customer);
    return u"Customer No: " + number + u"-" + customer.customername;
}

// The report of a customer's invoices with their balances: title, the customer line and the five
// columns, its cache open.
void BuildBalanceReport(P& report, const juxString& customerNumber) {
    // Expects a report that has only its title. The column names declared here are the ones
    // AddBalanceRow fills, so the two functions change together.
    report.AddHeaderLine(kCustomerLineSize, CustomerLine(customerNumber), juxString());
    report.AddColumn(u"invoiceno", u"Invoice#", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"invoicedate", u"Date", 10, P::kCentre, juxMasterDetailReport::KindDate);
    report.AddColumn(u"invoiceamount", u"Invoice Amount", 10, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddColumn(u"paidamount", u"Paid Amount", 10, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddColumn(u"balance", u"Balance", 10, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddCacheColumn(u"invoiceno", 20);
    report.AddCacheColumn(u"invoicedate", 10);
    report.AddCacheColumn(u"invoiceamount", 20);
    report.AddCacheColumn(u"paidamount", 20);
    report.AddCacheColumn(u"balance", 20);
    // Opened here, after the last column, so that both callers can go straight on to
    // AddBalanceRow.
    report.OpenCache();
}

// One invoice's row of a balance report; the balance read back is what the total adds.
double AddBalanceRow(P& report, const juxString& invoice, const juxString& date, const juxString& invoiceTotal,
                     const juxString& paymentTotal, const juxString& balance) {
    if (report.AppendRow()) {
        report.SetValue(u"invoiceno", invoice);
        report.SetValue(u"invoicedate", date);
        report.SetValue(u"invoiceamount", invoiceTotal);
        report.SetValue(u"paidamount", paymentTotal);
        report.SetValue(u"balance", balance);
    }
    // The total is made of the printed cents: two balances of 10.004 print as 10.00 each and add
    // up to 20.00, where the raw amounts would give 20.01.
    return balance.ToDouble();
}

// The footer line of a total: right-aligned, in the application's font.
void AddTotalFooter(P& report, const juxString& label, double total) {
    juxString face;
    juxApplication::GetDefaultFontName(face);
    // The empty first text leaves the left side of the footer blank.
    report.AddFooterLine(face, kFooterSize, juxString(), label + juxString::FromDouble(total, 2));
}

// The voided invoices of every customer or, with a number, of that one.
void PrintVoidedInvoices(juxComponent* parent, const juxString& title, const juxString* customerNumber) {
    // A null customerNumber means all customers. The same test decides the customer line and the
    // customer filter, so the heading and the rows can't disagree.
    P report(title, 20);
    if (customerNumber != nullptr) {
        report.AddHeaderLine(kCustomerLineSize, CustomerLine(*customerNumber), juxString());
    }
    report.AddColumn(u"invoiceno", u"Invoice#", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"invoicedate", u"Date", 10, P::kCentre, juxMasterDetailReport::KindDate);
    report.AddColumn(u"invoiceamount", u"Invoice Amount", 10, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddColumn(u"voideddate", u"Voided Date", 10, P::kCentre, juxMasterDetailReport::KindDate);
    report.AddColumn(u"voidedbyemployee", u"Employee#", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"note", u"Note", 20, P::kLeft, juxMasterDetailReport::KindText);
    report.AddCacheColumn(u"invoiceno", 20);
    report.AddCacheColumn(u"invoicedate", 10);
    report.AddCacheColumn(u"invoiceamount", 20);
    report.AddCacheColumn(u"voideddate", 10);
    report.AddCacheColumn(u"voidedbyemployee", 20);
    report.AddCacheColumn(u"note", 120);
    report.OpenCache();
    {
        juxReportQuery headers;
        // Here "N" selects the rows, the reverse of the other queries in this file, which keep
        // such invoices out.
        headers.AddFilter(u"isActive", u"=", u"N");
        if (customerNumber != nullptr) {
            headers.AddFilter(kCustomerColumn, u"=", *customerNumber);
        }
        // The order is that of the invoice date, not of the voiding date shown beside it.
        for (bool more = headers.Open(kHeaders, kDateColumn); more; more = headers.Next()) {
            // The step to the next invoice sits in the for statement, so continue skips this one
            // without stalling the loop.
            if (!report.AppendRow()) {
                continue;
            }
            const juxString date = headers.Value(kDateColumn);
            const juxString voided = headers.Value(u"voideddate");
            report.SetValue(u"invoiceno", headers.Value(u"identityinvoiceno"));
            report.SetValue(u"invoicedate", date);
            report.SetValue(u"invoiceamount", headers.Value(u"invoiceTotal"));
            // An invoice stored without its voiding day shows its own date.
            report.SetValue(u"voideddate", voided.IsEmpty() ? date : voided);
            report.SetValue(u"voidedbyemployee", headers.Value(u"voidedbyemployee"));
            report.SetValue(u"note", headers.Value(u"note"));
        }
    }
    report.Show(parent);
}

} // namespace

// The difference is rounded before it is written. 50.00 less 20.00 gives "30.00", an overpaid
// 20.00 less 25.00 gives "-5.00", and 10.00 less 10.001 rounds to -0 and comes out as "0.00".
juxString InvoiceBalance(const juxString& invoiceTotal, const juxString& paymentTotal) {
    // Adding 0.0 turns a rounded -0 into 0, so an exact payment never shows "-0.00".
    return juxString::FromDouble(juxString::RoundValue(2, invoiceTotal.ToDouble() - paymentTotal.ToDouble()) + 0.0,
                                 2);
}

// Walks the active headers once and keeps those that pass IsInvoiceUnpaid. The query narrows by
// customer and active state only; the amounts are judged row by row in the loop.
void CollectUnpaidInvoices(std::vector<UnpaidInvoiceRow>& rows, const juxString& customerNumber) {
    rows.clear();
    juxString walkIn;
    // Fetched once before the loop, as the walk-in customer's number is the same for each row.
    juxApplication::GetDefaultCustomerId(walkIn);
    juxReportQuery headers;
    // "42" restricts the query to that customer, while an empty text or "0" leaves the filter out
    // and reads all customers.
    if (customerNumber.ToLong() > 0) {
        headers.AddFilter(kCustomerColumn, u"=", customerNumber);
    }
    // The amounts are text columns, which the database would compare as text: the rule compares them as
    // numbers here, on each active invoice.
    headers.AddFilter(u"isActive", u"<>", u"N");
    for (bool more = headers.Open(kHeaders, kDateColumn); more; more = headers.Next()) {
        UnpaidInvoiceRow row;
        row.invoiceTotal = headers.Value(u"invoiceTotal");
        row.paymentTotal = headers.Value(u"paymentTotal");
        // Tested as soon as the two amounts are read, so a paid invoice costs no further column
        // reads.
        if (!IsInvoiceUnpaid(row.invoiceTotal, row.paymentTotal)) {
            continue;
        }
        row.invoiceNumber = headers.Value(u"identityinvoiceno");
        row.customer = headers.Value(kCustomerColumn);
        if (row.customer.EqualsNoCase(walkIn)) {
            // From here on the field holds a label and not a number, so a reader of rows must not
            // use it to look up a customer.
            row.customer = u"Walk-in Customer";
        }
        row.invoiceDate = headers.Value(kDateColumn);
        // Goes through the same function as the all-invoices report, so one invoice shows the same
        // balance in both.
        row.balance = InvoiceBalance(row.invoiceTotal, row.paymentTotal);
        // Moving is fine because row is built anew in each round and not read after this.
        rows.push_back(std::move(row));
    }
}

// The customer is asked for first, so a cancelled pick leaves before a report or a query exists.
// After that each active invoice goes straight from the query into a row, with no list in between.
void PrintAllInvoicesByCustomerReport(juxComponent* parent) {
    const juxString customerNumber = ChooseCustomerNo(parent);
    if (customerNumber.IsEmpty()) {
        return;
    }
    P report(u"All Invoices By Customer", 20);
    BuildBalanceReport(report, customerNumber);
    double total = 0;
    {
        juxReportQuery headers;
        headers.AddFilter(kCustomerColumn, u"=", customerNumber);
        headers.AddFilter(u"isActive", u"<>", u"N");
        for (bool more = headers.Open(kHeaders, kDateColumn); more; more = headers.Next()) {
            const juxString invoiceTotal = headers.Value(u"invoiceTotal");
            const juxString paymentTotal = headers.Value(u"paymentTotal");
            // Paid and overpaid invoices are listed too, and a negative balance lowers the total:
            // 30.00, 0.00 and -5.00 add up to 25.00.
            total += AddBalanceRow(report, headers.Value(u"identityinvoiceno"), headers.Value(kDateColumn),
                                   invoiceTotal, paymentTotal, InvoiceBalance(invoiceTotal, paymentTotal));
        }
    }
    AddTotalFooter(report, u"Total Balance: ", total);
    // Shown after the query's block has ended, so no query stays open while the user looks at the
    // preview.
    report.Show(parent);
}

// Has the same layout as the all-invoices report but takes its rows from CollectUnpaidInvoices, so
// the rule for what is unpaid stays in one place.
void PrintUnpaidInvoicesByCustomerReport(juxComponent* parent) {
    const juxString customerNumber = ChooseCustomerNo(parent);
    if (customerNumber.IsEmpty()) {
        return;
    }
    P report(u"Unpaid Invoices By Customer", 20);
    BuildBalanceReport(report, customerNumber);
    std::vector<UnpaidInvoiceRow> rows;
    CollectUnpaidInvoices(rows, customerNumber);
    double total = 0;
    for (const UnpaidInvoiceRow& row : rows) {
        // The customer field of the row is not used, since the heading already names the one
        // customer.
        total += AddBalanceRow(report, row.invoiceNumber, row.invoiceDate, row.invoiceTotal, row.paymentTotal,
                               row.balance);
    }
    AddTotalFooter(report, u"Total Balance: ", total);
    report.Show(parent);
}

void PrintVoidedInvoicesReport(juxComponent* parent) {
    // The null pointer asks for every customer, without a customer line in the heading.
    PrintVoidedInvoices(parent, u"All Voided Invoices", nullptr);
}

void PrintVoidedInvoicesByCustomerReport(juxComponent* parent) {
    const juxString customerNumber = ChooseCustomerNo(parent);
    if (customerNumber.IsEmpty()) {
        return;
    }
    // The pointer to the local text stays valid throughout, because PrintVoidedInvoices uses it
    // only during this call and does not keep it.
    PrintVoidedInvoices(parent, u"All Voided Invoices By Customer", &customerNumber);
}
