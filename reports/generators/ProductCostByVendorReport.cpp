/*
 * Finds the lowest received price of one product for each vendor and lists the results. The report
 * walks the active vendors and calls the price lookup for each, so a receipts query runs per
 * vendor while the vendor query is still open.
 */
#include "reports/generators/ProductCostByVendorReport.h"

#include "core/juxRegisteredServices.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

int GetProductCostByVendor(const juxString& productNumber, const juxString& vendorNumber, double& cost) {
    // The starting value of the search for a minimum, which stays when no receipt is below it.
    // Receipts at 12.50, 11.75 and 13.00 lower it to 12.50, then to 11.75, and the last changes
    // nothing.
    cost = 999999.0;
    juxReportQuery receipts;
    receipts.AddFilter(u"identityitemno", u"=", productNumber);
    receipts.AddFilter(u"identitysupplierno", u"=", vendorNumber);
    receipts.AddFilter(u"isActive", u"<>", u"N");
    for (bool more = receipts.Open(u"received_inventory"); more; more = receipts.Next()) {
        const double price = receipts.Value(u"unitprice").ToDouble();
        if (price < cost) {
            cost = price;
        }
    }
    return 1;
}

void PrintProductCostByVendorReport(juxComponent* parent, const juxString& productNumber) {
    INVENTORYINFO product;
    if (!juxLoadInventoryInfo(productNumber, product)) {
        // An unknown product does not stop the report; it only leaves the name in the header
        // empty.
        product.itemdescription = juxString();
    }
    juxReportProcedure report(u"Product Cost by Vendor", 20);
    report.AddHeaderLine(8, juxString(), u"Product Name: " + product.itemdescription);
    using P = juxReportProcedure;
    report.AddColumn(u"vendorno", u"Vendor#", 1, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"vendorname", u"Vendor Name", 3, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"cost", u"Cost", 1, P::kCentre, juxMasterDetailReport::KindNumber, 1);
    report.AddCacheColumn(u"vendorno", 20);
    report.AddCacheColumn(u"vendorname", 60);
    report.AddCacheColumn(u"cost", 20);
    report.OpenCache();
    {
        juxReportQuery vendors;
        vendors.AddFilter(u"isActive", u"<>", u"N");
        for (bool more = vendors.Open(u"suppliers"); more; more = vendors.Next()) {
            const juxString vendor = vendors.Value(u"identitysupplierno");
            double cost = 0;
            // The result needs no test, because the function returns 1 on every path and sets cost
            // before it reads anything.
            GetProductCostByVendor(productNumber, vendor, cost);
            if (report.AppendRow()) {
                report.SetValue(u"vendorno", vendor);
                report.SetValue(u"vendorname", vendors.Value(u"suppliername"));
                report.SetValue(u"cost", juxString::FromDouble(cost, 2));
            }
        }
    }
    report.Show(parent);
}
