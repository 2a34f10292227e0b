// The payments taken against one invoice, and the unpaid invoices screen of all customers.
#include "reports/generators/InvoiceReports.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxApplication.h"
#include "customers/records/CustomerRecords.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"
#include "sales/invoices/dialogs/Shared_UnpaidInvoicesDialog.h"

namespace {

using P = juxReportProcedure;

const juxColor kAddressGrey(92, 92, 92);

// The line under the street: the second address line abroad, else "city, state: ZIP".
juxString CityLine(const CUSTOMERINFO& customer) {
    if (customer.isinternationaladdress.EqualsNoCase(u"Y")) {
        return customer.customeraddressLine2;
    }
    return customer.customercity + u", " + customer.customerstate + u": " + customer.customerzipcode;
}

} // namespace

void PrintPaymentsByInvoiceReport(juxComponent* parent, const juxString& invoiceNumber) {
    // An invoice or customer that cannot be found leaves the name and address empty.
    CUSTOMERINFO customer;
    LoadInvoiceCustomerInfo(invoiceNumber, customer);
    P report;
    report.AddHeaderLine(18, customer.customername, u"Payments By Invoice", kAddressGrey);
    report.AddHeaderLine(12, customer.customeraddress, juxString(), kAddressGrey);
    report.AddHeaderLine(12, CityLine(customer), u"Invoice No. " + invoiceNumber, kAddressGrey);
    report.AddSpacer(10);
    report.AddColumn(u"paymentno", u"Payment#", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"sdate", u"Date", 10, P::kCentre, juxMasterDetailReport::KindDate);
    report.AddColumn(u"paymenttype", u"Payment\nType", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"amount", u"Payment\nAmount", 10, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddCacheColumn(u"paymentno", 20);
    report.AddCacheColumn(u"sdate", 10);
    report.AddCacheColumn(u"paymenttype", 20);
    report.AddCacheColumn(u"amount", 20);
    report.OpenCache();
    double total = 0;
    {
        juxReportQuery payments;
        payments.AddFilter(u"identityinvoiceno", u"=", invoiceNumber);
        payments.AddFilter(u"isActive", u"<>", u"N");
        for (bool more = payments.Open(u"payments", u"sdate"); more; more = payments.Next()) {
            // Rounded before it is summed, so the total is the sum of the amounts shown.
            const juxString amount = juxString::FromDouble(payments.Value(u"amount").ToDouble(), 2);
            total += amount.ToDouble();
            if (report.AppendRow()) {
                report.SetValue(u"paymentno", payments.Value(u"identitypaymentno"));
                report.SetValue(u"sdate", payments.Value(u"sdate"));
                report.SetValue(u"paymenttype", payments.Value(u"paymenttype"));
                report.SetValue(u"amount", amount);
            }
        }
    }
    juxString face;
    juxApplication::GetDefaultFontName(face);
    report.AddFooterLine(face, 10, juxString(), u"Total Payments: " + juxString::FromDouble(total, 2));
    report.Show(parent);
}

void ShowUnpaidInvoices(juxComponent* parent) {
    Shared_UnpaidInvoicesDialog screen{juxString()};
    screen.ShowPaymentButton();
    screen.Show(parent);
}
