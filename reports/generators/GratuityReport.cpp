/*
 * Lists invoice headers with their tips, one row per invoice, as the query delivers them. The
 * employee and the two period bounds each become a filter only when they are given, while the
 * active test is set regardless. The filters have to be in place before Open, and the rows are in
 * the cache before the preview is shown.
 */
#include "reports/generators/GratuityReport.h"

#include "core/juxDateTime.h"
#include "reports/generators/EmployeeReportLines.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

void PrintGratuityReport(juxComponent* parent, const juxString& start, const juxString& end,
                         const juxString& employee) {
    juxReportProcedure report(u"Gratuity Report", 20);
    report.AddHeaderLine(
        12, u"Collected Tips during " + FormatStoredDate(start) + u"-" + FormatStoredDate(end), juxString());
    report.AddSpacer();
    using P = juxReportProcedure;
    report.AddColumn(u"date", u"Date", 1, P::kCentre, juxMasterDetailReport::KindDate);
    report.AddColumn(u"invoiceno", u"Invoice#", 1, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"amount", u"Gratuity Amount", 1, P::kRight, juxMasterDetailReport::KindNumber, 1);
    report.AddCacheColumn(u"date", 25);
    report.AddCacheColumn(u"invoiceno", 25);
    report.AddCacheColumn(u"amount", 25);
    report.OpenCache();
    {
        juxReportQuery invoices;
        // An empty text or "0" sets no filter and so takes in the tips of all employees.
        if (employee.ToLong() > 0) {
            invoices.AddFilter(u"tipPaidToEmployeeNo", u"=", employee);
        }
        if (!start.IsEmpty()) {
            invoices.AddFilter(u"updatedatetime", u">=", WidenedStart(start));
        }
        // WidenedEnd hands an empty text back unchanged, so without this test the query would get
        // an empty upper bound.
        if (!end.IsEmpty()) {
            invoices.AddFilter(u"updatedatetime", u"<=", WidenedEnd(end));
        }
        invoices.AddFilter(u"isActive", u"<>", u"N");
        for (bool more = invoices.Open(u"invoice_header"); more; more = invoices.Next()) {
            if (report.AppendRow()) {
                // The row shows the invoice's own date, but the period tests its last change: an
                // invoice of 20240228 changed on 20240301 is listed for March with its February
                // date.
                report.SetValue(u"date", invoices.Value(u"sdate"));
                report.SetValue(u"invoiceno", invoices.Value(u"identityinvoiceno"));
                report.SetValue(u"amount", invoices.Value(u"tipAmountCalculated"));
            }
        }
    }
    report.Show(parent);
}
