// The sales summaries. The three product reports list the active products in database order with the
// figures of one SalesProfitCache for the run; the summary by invoice totals the lines of each invoice
// in one pass over the period's lines in invoice order.
#include "reports/generators/SalesSummaryReports.h"

#include "core/EMPLOYEEINFO.h"
#include "core/juxDateTime.h"
#include "reports/generators/EmployeeReportLines.h"
#include "reports/generators/EmployeeReports.h"
#include "reports/generators/ProfitCollectors.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

#include <functional>

namespace {

using P = juxReportProcedure;
using R = juxMasterDetailReport;

juxString Period(const juxString& start, const juxString& end, const char16_t* separator) {
    return FormatStoredDate(start) + separator + FormatStoredDate(end);
}

// Callers add these lines before declaring any column.
void AddPeriodLines(P& report, const juxString& periodText) {
    report.AddHeaderLine(12, periodText, juxString());
    report.AddSpacer();
}

// Walks the active products in database order with their figures for the employee filter.
void ForEachProduct(const juxString& start, const juxString& end, const juxString& employeeFilter,
                    const std::function<void(juxReportQuery& product, const SalesProfitRow& row)>& visit) {
    // One cache serves the whole walk. Created inside the loop, it would be empty for each product
    // and the period would be collected again every time.
    SalesProfitCache cache;
    juxReportQuery products;
    products.AddFilter(u"isActive", u"<>", u"N");
    // Open already stands on the first product, so Next is called only after a visit. The visitor
    // gets this same live query: it may read columns from it but must not move it.
    for (bool more = products.Open(u"inventory"); more; more = products.Next()) {
        // A new row for each product keeps the previous product's figures from carrying over.
        SalesProfitRow row;
        row.itemNo = products.Value(u"identityitemno");
        row.sku = products.Value(u"scancode");
        row.description = products.Value(u"itemdescription");
        CollectProfitRows(cache, row.itemNo, start, end, employeeFilter, row);
        visit(products, row);
    }
}

// The per-product summary, of every employee or of one.
void ShowProductSummary(juxComponent* parent, P& report, int skuWidth, const juxString& start,
                        const juxString& end, const juxString& employeeFilter) {
    // Each preview column has a cache column of the same name, and the visitor below sets a value
    // under that name. A column added or renamed has to change in all three places.
    report.AddColumn(u"identityitemno", u"Item No.", 1, P::kCentre, R::KindText);
    report.AddColumn(u"scancode", u"SKU", skuWidth, P::kCentre, R::KindText);
    report.AddColumn(u"itemdescription", u"Description", 3, P::kCentre, R::KindText);
    report.AddColumn(u"quantity", u"Quantity", 1, P::kRight, R::KindNumber);
    report.AddColumn(u"subtotal", u"Subtotal", 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"tax", u"Tax", 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"total", u"Total", 1, P::kRight, R::KindNumber, 1);
    report.AddCacheColumn(u"identityitemno", 10);
    report.AddCacheColumn(u"scancode", 20);
    report.AddCacheColumn(u"itemdescription", 40);
    for (const char16_t* column : {u"quantity", u"subtotal", u"tax", u"total"}) {
        report.AddCacheColumn(column, 10);
    }
    report.OpenCache();
    ForEachProduct(start, end, employeeFilter, [&](juxReportQuery& product, const SalesProfitRow& row) {
        // The total is tested first, so AppendRow isn't called for a product that is left out.
        // Since the total is taken after discount, a product sold only at a full discount, with
        // sales of 20 and a total of 0, gets no row either.
        if (row.total > 0 && report.AppendRow()) {
            report.SetValue(u"identityitemno", product.Value(u"identityitemno"));
            report.SetValue(u"scancode", product.Value(u"scancode"));
            report.SetValue(u"itemdescription", product.Value(u"itemdescription"));
            report.SetValue(u"quantity", juxString::FromInt(row.quantity));
            // Six decimals, unrounded; the preview rounds them as it draws.
            report.SetValue(u"subtotal", juxString::FromDouble(row.sales, -1));
            report.SetValue(u"tax", juxString::FromDouble(row.tax, -1));
            report.SetValue(u"total", juxString::FromDouble(row.total, -1));
        }
    });
    report.Show(parent);
}

} // namespace

int PrintSalesSummaryReport(juxComponent* parent, const juxString& start, const juxString& end) {
    P report(u"Sales Summary", 20);
    AddPeriodLines(report, u"Summary of Sales from " + Period(start, end, u" to "));
    ShowProductSummary(parent, report, 2, start, end, juxString());
    return 1;
}

int PrintSalesSummaryByEmployeeReport(juxComponent* parent, const juxString& start, const juxString& end) {
    EMPLOYEEINFO employee;
    // The choice comes before the report is built, so nothing has been opened or shown when it is
    // cancelled.
    if (!ChooseReportEmployee(parent, employee)) {
        return 0;
    }
    P report(u"Sales Summary by Employee " + employee.firstname + u" " + employee.lastname, 16);
    AddPeriodLines(report, u"Summary of Sales By Employee from " + Period(start, end, u" to "));
    // The figures are filtered by the employee number; the name serves only the title.
    ShowProductSummary(parent, report, 1, start, end, employee.identityemployeeno);
    return 1;
}

int PrintProductPopularityReport(juxComponent* parent, const juxString& start, const juxString& end) {
    P report(u"Product Popularity Report", 20);
    AddPeriodLines(report, u"Product Ranking during " + Period(start, end, u"-"));
    report.AddColumn(u"identityitemno", u"Item#", 1, P::kCentre, R::KindText);
    report.AddColumn(u"scancode", u"SKU", 1, P::kCentre, R::KindText);
    report.AddColumn(u"itemdescription", u"Description", 2, P::kCentre, R::KindText);
    report.AddColumn(u"soldquantity", u"Sold Quantity", 1, P::kRight, R::KindNumber);
    report.AddCacheColumn(u"identityitemno", 20);
    report.AddCacheColumn(u"scancode", 20);
    report.AddCacheColumn(u"itemdescription", 60);
    report.AddCacheColumn(u"soldquantity", 20);
    report.OpenCache();
    ForEachProduct(start, end, juxString(), [&](juxReportQuery& product, const SalesProfitRow& row) {
        // Unlike the product summary, this has no test on the total, so a product without sales in
        // the period is listed too.
        if (report.AppendRow()) {
            report.SetValue(u"identityitemno", product.Value(u"identityitemno"));
            report.SetValue(u"scancode", product.Value(u"scancode"));
            report.SetValue(u"itemdescription", product.Value(u"itemdescription"));
            report.SetValue(u"soldquantity", juxString::FromInt(row.quantity));
        }
    });
    report.Show(parent);
    return 1;
}

// Lines arrive sorted by invoice number, and a change of number writes out the finished invoice.
// Lines of 20.00 with tax 2.00 and 5.00 with tax 0.50 on invoice 101, then 8.00 with tax 0.80 on
// 102, give the rows 25.00, 2.50, 27.50 and 8.00, 0.80, 8.80.
int PrintSalesSummaryByInvoiceReport(juxComponent* parent, const juxString& start, const juxString& end) {
    P report(u"Sales Summary by Invoice", 16);
    AddPeriodLines(report, u"Summary of Sales By Invoice from " + Period(start, end, u" to "));
    report.AddColumn(u"identityinvoiceno", u"Invoice#", 1, P::kCentre, R::KindText);
    report.AddColumn(u"subtotal", u"Subtotal", 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"tax", u"Tax", 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"total", u"Total", 1, P::kRight, R::KindNumber, 1);
    for (const char16_t* column : {u"identityinvoiceno", u"subtotal", u"tax", u"total"}) {
        report.AddCacheColumn(column, 10);
    }
    report.OpenCache();
    {
        // This block ends the life of the line query before Show, so it doesn't exist while the
        // preview is open.
        juxString invoice;
        double subtotal = 0;
        double tax = 0;
        // Captures by reference, so it writes whatever the running totals hold when called and
        // must run before they are overwritten. An invoice whose amounts come to zero or less gets
        // no row; for the same reason the closing call writes nothing when the period has no
        // lines.
        const auto appendInvoice = [&] {
            if (subtotal > 0 && report.AppendRow()) {
                report.SetValue(u"identityinvoiceno", invoice);
                report.SetValue(u"subtotal", juxString::FromDouble(subtotal, 2));
                report.SetValue(u"tax", juxString::FromDouble(tax, 2));
                // Summed before rounding, so it can differ by a cent from the two figures beside
                // it: 10.004 and 1.004 show as 10.00 and 1.00, but make 11.008.
                report.SetValue(u"total", juxString::FromDouble(tax + subtotal, 2));
            }
        };
        juxReportQuery lines;
        lines.AddFilter(u"updatedatetime", u">=", WidenedStart(start));
        lines.AddFilter(u"updatedatetime", u"<=", WidenedEnd(end));
        AddCountedLineFilters(lines);
        // The sort by invoice number is what makes the totals right: if an invoice's lines were
        // scattered, it would get several partial rows.
        for (bool more = lines.Open(u"invoice_detail", u"identityinvoiceno"); more; more = lines.Next()) {
            const juxString number = lines.Value(u"identityinvoiceno");
            // The amount is quantity times unit price alone, and the tax is read as stored on the
            // line. The product summaries take their figures from the profit cache, so the two
            // kinds of report need not agree to the cent.
            const double amount = lines.Value(u"quantity").ToDouble() * lines.Value(u"unitprice").ToDouble();
            const double lineTax = lines.Value(u"taxamount").ToDouble();
            if (number.EqualsNoCase(invoice)) {
                subtotal += amount;
                tax += lineTax;
                continue;
            }
            // Lines without an invoice number before the first invoice belong to no row.
            if (FiltersByNumber(invoice)) {
                appendInvoice();
            }
            // The new totals start from the current line and not from 0, because the loop won't
            // see this line again.
            invoice = number;
            subtotal = amount;
            tax = lineTax;
        }
        // The loop writes an invoice only when the next one begins, so the last one is still
        // pending here.
        appendInvoice();
    }
    report.Show(parent);
    return 1;
}
