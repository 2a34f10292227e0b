/*
 * Copies the matching inventory rows into a report cache and then shows that cache in a preview.
 * The columns are declared first, the cache is opened, and one pass over the query fills it.
 */
#include "reports/generators/PriceListReport.h"

#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

void PrintPriceList(juxComponent* parent) {
    juxReportProcedure report(u"Price List", 16);
    using P = juxReportProcedure;
    report.AddColumn(u"sku", u"SKU", 15, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"itemname", u"Product Name", 25, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"price", u"Price", 10, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddColumn(u"wholesaleprice", u"Wholesale Price", 10, P::kRight, juxMasterDetailReport::KindNumber);
    // Each cache column carries the same key as a display column above, and SetValue below uses
    // that key too, so a renamed key must change in all three places.
    report.AddCacheColumn(u"sku", 30);
    report.AddCacheColumn(u"itemname", 70);
    report.AddCacheColumn(u"price", 20);
    report.AddCacheColumn(u"wholesaleprice", 20);
    report.OpenCache();
    {
        // The block destroys the query before Show, so it does not outlive the copying.
        juxReportQuery products;
        products.AddFilter(u"isActive", u"<>", u"N");
        products.AddFilter(u"isService", u"<>", u"Y");
        for (bool more = products.Open(u"inventory", u"itemdescription"); more; more = products.Next()) {
            if (report.AppendRow()) {
                report.SetValue(u"sku", products.Value(u"scancode"));
                report.SetValue(u"itemname", products.Value(u"itemdescription"));
                report.SetValue(u"price", products.Value(u"unitprice"));
                report.SetValue(u"wholesaleprice", products.Value(u"wholesaleprice"));
            }
        }
    }
    report.Show(parent);
}
