// The three profit reports share their figure columns and the way a row's figures are written; they
// differ in what a row stands for (a product, a STOCK category, an employee) and in its first columns.
#include "reports/generators/ProfitReports.h"

#include "core/juxDateTime.h"
#include "reports/generators/ProfitCollectors.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

namespace {

using P = juxReportProcedure;
using R = juxMasterDetailReport;

juxString PeriodText(const juxString& start, const juxString& end) {
    return u"Profit made during " + FormatStoredDate(start) + u"-" + FormatStoredDate(end);
}

void AddPeriodLines(P& report, const juxString& periodText) {
    report.AddHeaderLine(12, periodText, juxString());
    report.AddSpacer();
}

// The columns after the first ones: quantity, sales, cost, profit and margin, with their cache columns.
void AddFigureColumns(P& report, const char16_t* salesCaption, const char16_t* costCaption,
                      const char16_t* profitCaption) {
    // Quantity and margin are text columns without the trailing 1 that the three amount columns
    // carry for their totals. Adding up percentages would give a meaningless figure.
    report.AddColumn(u"quantity", u"Quantity", 1, P::kRight, R::KindText);
    report.AddColumn(u"saleamount", salesCaption, 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"cost", costCaption, 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"profit", profitCaption, 1, P::kRight, R::KindNumber, 1);
    report.AddColumn(u"profitmargin", u"Profit Margin", 1, P::kRight, R::KindText);
}

// These keys must match those in AddFigureColumns and SetFigures. The margin is stored as finished
// text with its percent sign, not as a number.
void AddFigureCacheColumns(P& report) {
    for (const char16_t* column : {u"quantity", u"saleamount", u"cost", u"profit"}) {
        report.AddCacheColumn(column, 20);
    }
    report.AddCacheColumn(u"profitmargin", 10);
}

// Amounts go to the cache unrounded, with six decimals; the preview rounds them as it draws.
void SetFigures(P& report, const SalesProfitRow& row) {
    report.SetValue(u"quantity", juxString::FromInt(row.quantity));
    report.SetValue(u"saleamount", juxString::FromDouble(row.sales, -1));
    report.SetValue(u"cost", juxString::FromDouble(row.cost, -1));
    report.SetValue(u"profit", juxString::FromDouble(row.profit, -1));
    // The test avoids a division by zero, and sales of zero or below leave the margin cell unset.
    // Sales of 200 with a profit of 50 give 50 * 100 / 200, shown as 25.0000%.
    if (row.sales > 0) {
        report.SetValue(u"profitmargin", juxString::FromDouble(row.profit * 100 / row.sales, 4) + u"%");
    }
}

// The group reports' columns: the group's name, then the figures; the cache opened.
void AddGroupColumns(P& report, const char16_t* key, const char16_t* caption) {
    // The same key names the display column and the cache column, and callers must pass it again
    // to AddGroupRow. The cache is opened last, once its columns are all declared, so a caller can
    // append rows straight away.
    report.AddColumn(key, caption, 2, P::kCentre, R::KindText);
    AddFigureColumns(report, u"Sales Total", u"Cost Total", u"Profit");
    report.AddCacheColumn(key, 40);
    AddFigureCacheColumns(report);
    report.OpenCache();
}

// When no row can be appended, the values are skipped and the caller's loop carries on with the
// next group.
void AddGroupRow(P& report, const juxString& column, const SalesProfitRow& row) {
    if (report.AppendRow()) {
        report.SetValue(column, row.groupName);
        SetFigures(report, row);
    }
}

} // namespace

// Lists one row per product, including products without sales, whose figures are zero. The return
// value is 1 whether or not a row was added.
int PrintProfitByProductReport(juxComponent* parent, const juxString& start, const juxString& end,
                               const juxString& sku, const juxString& categoryNo, const juxString& employeeNo) {
    juxString title = u"Profit Report By Product";
    // The test that adds the category to the title also decides on the query filter below, so the
    // two agree. The employee number is tested for the title here and handed to the collector for
    // the figures.
    if (FiltersByNumber(categoryNo)) {
        title += u" for category " + categoryNo;
    }
    if (FiltersByNumber(employeeNo)) {
        title += u" for employee " + employeeNo;
    }
    P report(title, 20);
    AddPeriodLines(report, PeriodText(start, end));
    report.AddColumn(u"identityitemno", u"Item No.", 1, P::kCentre, R::KindText);
    report.AddColumn(u"scancode", u"Item Sku", 1, P::kCentre, R::KindText);
    report.AddColumn(u"itemdescription", u"Item Name", 2, P::kCentre, R::KindText);
    AddFigureColumns(report, u"Item Sales", u"Item Cost", u"Item Profit");
    report.AddCacheColumn(u"identityitemno", 20);
    report.AddCacheColumn(u"scancode", 20);
    report.AddCacheColumn(u"itemdescription", 80);
    AddFigureCacheColumns(report);
    report.OpenCache();
    {
        // One cache serves the whole loop. Period and employee stay the same for each product, so
        // once it holds rows the later products are looked up without another fill.
        SalesProfitCache cache;
        juxReportQuery products;
        products.AddFilter(u"isActive", u"<>", u"N");
        if (!sku.IsEmpty()) {
            products.AddFilter(u"scancode", u"=", sku);
        }
        if (FiltersByNumber(categoryNo)) {
            products.AddFilter(u"identitycategoryno", u"=", categoryNo);
        }
        for (bool more = products.Open(u"inventory"); more; more = products.Next()) {
            SalesProfitRow row;
            // The product must also be in the cache's own product list; one that is missing there
            // is left out of the report.
            if (CollectProductProfit(cache, products.Value(u"identityitemno"), start, end, row, employeeNo) != 1) {
                continue;
            }
            if (report.AppendRow()) {
                report.SetValue(u"identityitemno", row.itemNo);
                report.SetValue(u"scancode", row.sku);
                report.SetValue(u"itemdescription", row.description);
                SetFigures(report, row);
            }
        }
    }
    report.Show(parent);
    return 1;
}

// Here the employee filter is named in the period line and not in the title. The category rows
// come from the query, while their figures are summed from the cache's products.
int PrintProfitByCategoryReport(juxComponent* parent, const juxString& start, const juxString& end,
                                const juxString& categoryNo, const juxString& employeeNo) {
    P report(u"Profit Report By Category", 20);
    juxString period = PeriodText(start, end);
    if (FiltersByNumber(employeeNo)) {
        period += u" By Employee# " + employeeNo;
    }
    AddPeriodLines(report, period);
    AddGroupColumns(report, u"category", u"Category");
    {
        SalesProfitCache cache;
        juxReportQuery categories;
        categories.AddFilter(u"isActive", u"<>", u"N");
        categories.AddFilter(u"categorytype", u"=", u"STOCK");
        // An empty number lists each active STOCK category; other text has to match the category
        // number.
        if (!categoryNo.IsEmpty()) {
            categories.AddFilter(u"identitycategoryno", u"=", categoryNo);
        }
        for (bool more = categories.Open(u"categories"); more; more = categories.Next()) {
            SalesProfitRow row;
            // A category without active products gets no row, whereas one whose products had no
            // sales appears with zeros.
            if (CollectCategoryProfit(cache, categories.Value(u"identitycategoryno"), categories.Value(u"categoryname"),
                                      start, end, row, employeeNo) == 1) {
                AddGroupRow(report, u"category", row);
            }
        }
    }
    report.Show(parent);
    return 1;
}

// Sums the active products once for each employee. An empty employee number lists all active
// employees, and a given one narrows the query to that number.
int PrintProfitByEmployeeReport(juxComponent* parent, const juxString& start, const juxString& end,
                                const juxString& employeeNo) {
    P report(u"Profit Report By Employee", 20);
    AddPeriodLines(report, PeriodText(start, end));
    AddGroupColumns(report, u"employee", u"Employee");
    {
        juxReportQuery employees;
        employees.AddFilter(u"isActive", u"<>", u"N");
        if (!employeeNo.IsEmpty()) {
            employees.AddFilter(u"identityemployeeno", u"=", employeeNo);
        }
        // One query of the period's lines for every employee: each employee's cache takes its own part.
        SalesProfitCache period;
        bool read = false;
        for (bool more = employees.Open(u"employee"); more; more = employees.Next()) {
            // The period is read when the first employee turns up, so an empty employee list costs
            // no reading of sales lines. Products() is called only for its effect, before the
            // first ForEmployee call; its result is dropped.
            if (!read) {
                period.ReadLinesByEmployee(start, end);
                period.Products();
                read = true;
            }
            // A cache of its own for each employee keeps one employee's figures out of the next
            // one's row, and leaves the shared period lines in place for the whole loop.
            SalesProfitCache cache = period.ForEmployee();
            SalesProfitRow row;
            const juxString name = employees.Value(u"firstName") + u" " + employees.Value(u"lastName");
            // The result depends on there being active products, not on sales, so employees who
            // sold nothing are listed with zeros.
            if (CollectEmployeeProfit(cache, employees.Value(u"identityemployeeno"), name, start, end, row) == 1) {
                AddGroupRow(report, u"employee", row);
            }
        }
    }
    // The caches and the query are gone by now; the preview works from the report's own cache.
    report.Show(parent);
    return 1;
}
