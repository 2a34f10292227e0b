/*
 * Builds three previews of stock: products below their minimum, current stock with its movements,
 * and the value of the stock. Each report takes a title, declares its preview and cache columns,
 * opens the cache, adds a row per product from a query sorted by description, and is then shown.
 * Columns must be declared before OpenCache, and rows added before Show. Shared helpers supply the
 * leading product columns and choose the stock level, so the reports agree on both.
 */
#include "reports/generators/StockLevelReports.h"

#include "core/juxRegisteredServices.h"
#include "inventory/stock/Shared_InventoryHelpers.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

namespace {

// "<title>" alone, or "<title> By Category: <name>" when a category is given (its name empty when the
// category is not found).
juxString TitleFor(const juxString& title, const juxString& categoryNumber) {
    // The same test decides whether the queries filter by category, so "0" gives both a plain
    // title and all categories. With category "4" named Paint, "Current Inventory" becomes
    // "Current Inventory By Category: Paint".
    if (categoryNumber.ToLong() <= 0) {
        return title;
    }
    juxString name;
    juxGetCategoryName(categoryNumber, name);
    juxString text = title;
    text += u" By Category: ";
    text += name;
    return text;
}

// The products of the current inventory and value reports: active stock products that are not package
// items, of one product when given, else of one category when given, by name.
bool OpenStockProducts(juxReportQuery& products, const juxString& categoryNumber,
                       const juxString& productNumber) {
    // Each flag is tested against the one value that excludes a product, so a flag holding some
    // third value lets the product through.
    products.AddFilter(u"isActive", u"<>", u"N");
    products.AddFilter(u"isService", u"<>", u"Y");
    products.AddFilter(u"groupitem", u"<>", u"Y");
    // The product takes precedence: given product 15 and category 4, only the product filter is
    // added, and product 15 is listed whatever its category.
    if (productNumber.ToLong() > 0) {
        products.AddFilter(u"identityitemno", u"=", productNumber);
    } else if (categoryNumber.ToLong() > 0) {
        products.AddFilter(u"identitycategoryno", u"=", categoryNumber);
    }
    // On success the query already stands on the first product, so callers read before they call
    // Next.
    return products.Open(u"inventory", u"itemdescription");
}

// The three leading columns of every level report, in the preview and in the cache, and their values.
void AddProductColumns(juxReportProcedure& report, int codeWidth, int nameWidth) {
    using P = juxReportProcedure;
    // Only the preview widths vary between reports. The cache columns are the same everywhere,
    // which lets SetProductValues serve all three.
    report.AddColumn(u"sku", u"SKU", codeWidth, P::kLeft, juxMasterDetailReport::KindText);
    report.AddColumn(u"manufacturersku", u"Manufacturer SKU", codeWidth, P::kLeft,
                     juxMasterDetailReport::KindText);
    report.AddColumn(u"itemname", u"Item Name", nameWidth, P::kLeft, juxMasterDetailReport::KindText);
    report.AddCacheColumn(u"sku", 30);
    report.AddCacheColumn(u"manufacturersku", 30);
    report.AddCacheColumn(u"itemname", 80);
}
// Fills the row last appended, so callers run it only after AppendRow has succeeded. The report
// names differ from those of the inventory table: sku comes from scancode, itemname from
// itemdescription.
void SetProductValues(juxReportProcedure& report, juxReportQuery& products) {
    report.SetValue(u"sku", products.Value(u"scancode"));
    report.SetValue(u"manufacturersku", products.Value(u"manufacturercode"));
    report.SetValue(u"itemname", products.Value(u"itemdescription"));
}

} // namespace

// Emptiness decides, not zero: an actual "0" with a calculated "12" gives "0", while an empty
// actual gives "12".
juxString CurrentStockLevel(const juxString& actual, const juxString& calculated) {
    return actual.IsEmpty() ? calculated : actual;
}

void PrintInventoryBelowMinimumReport(juxComponent* parent, const juxString& categoryNumber) {
    juxReportProcedure report(TitleFor(u"Inventory below minimum level", categoryNumber), 16);
    using P = juxReportProcedure;
    AddProductColumns(report, 20, 30);
    report.AddColumn(u"currentinventory", u"Current Level", 10, P::kRight, juxMasterDetailReport::KindText);
    report.AddColumn(u"minimumlevel", u"Minimum Level", 10, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddColumn(u"difference", u"Below Minimum", 10, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddCacheColumn(u"currentinventory", 20);
    report.AddCacheColumn(u"minimumlevel", 20);
    report.AddCacheColumn(u"difference", 20);
    report.OpenCache();
    {
        juxReportQuery products;
        // Doesn't go through OpenStockProducts, because package items are sorted out row by row
        // below, where spaces and case in the flag don't matter: " y " is skipped like "Y".
        products.AddFilter(u"isActive", u"<>", u"N");
        products.AddFilter(u"isService", u"<>", u"Y");
        if (categoryNumber.ToLong() > 0) {
            products.AddFilter(u"identitycategoryno", u"=", categoryNumber);
        }
        for (bool more = products.Open(u"inventory", u"itemdescription"); more; more = products.Next()) {
            // A package item has no stock of its own, however its flag is written.
            if (products.Value(u"groupitem").Trimmed().EqualsNoCase(u"Y")) {
                continue;
            }
            const juxString level =
                CurrentStockLevel(products.Value(u"actualinventory"), products.Value(u"calculatedinventory"));
            const juxString minimum = products.Value(u"minquantity");
            // Compared as whole numbers, and a product exactly at its minimum isn't listed. Level
            // 3 with minimum 5 gives a row with a difference of 2; level 5 gives none. A negative
            // level counts in full: -2 with minimum 5 gives 7.
            if (level.ToLong() >= minimum.ToLong()) {
                continue;
            }
            if (report.AppendRow()) {
                SetProductValues(report, products);
                // Level and minimum are shown as the text the product holds; only the difference
                // is calculated.
                report.SetValue(u"currentinventory", level);
                report.SetValue(u"minimumlevel", minimum);
                report.SetValue(u"difference", juxString::FromInt(minimum.ToLong() - level.ToLong()));
            }
        }
    }
    report.Show(parent);
}

void PrintCurrentInventoryReport(juxComponent* parent, const juxString& categoryNumber,
                                 const juxString& productNumber) {
    juxReportProcedure report(TitleFor(u"Current Inventory", categoryNumber), 16);
    using P = juxReportProcedure;
    AddProductColumns(report, 15, 20);
    report.AddColumn(u"initialinventory", u"Initial", 8, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"purchases", u"Purchases", 8, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddColumn(u"sales", u"Sales", 8, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddColumn(u"returns", u"Returns", 8, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddColumn(u"currentinventory", u"Current", 8, P::kRight, juxMasterDetailReport::KindText);
    report.AddCacheColumn(u"initialinventory", 20);
    report.AddCacheColumn(u"purchases", 20);
    report.AddCacheColumn(u"sales", 20);
    report.AddCacheColumn(u"returns", 20);
    report.AddCacheColumn(u"currentinventory", 20);
    report.OpenCache();
    {
        // Each of its sums is loaded for every product at the first product and looked up after.
        Shared_InventoryHelpers sums;
        juxReportQuery products;
        for (bool more = OpenStockProducts(products, categoryNumber, productNumber); more;
             more = products.Next()) {
            const juxString itemNo = products.Value(u"identityitemno");
            // Set to 0 for each product, so no quantity of the previous one can carry over.
            int received = 0;
            int sold = 0;
            int returned = 0;
            sums.SumReceivedQuantities(itemNo, received);
            sums.SumSoldQuantities(itemNo, sold);
            sums.SumReturnedQuantities(itemNo, returned);
            if (report.AppendRow()) {
                SetProductValues(report, products);
                // Read as a whole number and written back, so the column shows a number whatever
                // form the stored text has.
                report.SetValue(u"initialinventory",
                                juxString::FromInt(products.Value(u"initialinventory").ToLong()));
                report.SetValue(u"purchases", juxString::FromInt(received));
                report.SetValue(u"sales", juxString::FromInt(sold));
                report.SetValue(u"returns", juxString::FromInt(returned));
                // The current level is taken from the product and not worked out from the columns
                // beside it. With initial 10, purchases 5, sales 3, returns 1 and an actual level
                // of "12", the row shows 12.
                report.SetValue(u"currentinventory",
                                CurrentStockLevel(products.Value(u"actualinventory"),
                                                  products.Value(u"calculatedinventory")));
            }
        }
    }
    report.Show(parent);
}

// Values the stock at the product's unitprice, not at its lastcost. The products are chosen as in
// the current inventory report, so the same arguments select the same rows.
void PrintCurrentInventoryValueReport(juxComponent* parent, const juxString& categoryNumber,
                                      const juxString& productNumber) {
    juxReportProcedure report(TitleFor(u"Current Inventory", categoryNumber), 16);
    using P = juxReportProcedure;
    AddProductColumns(report, 20, 30);
    report.AddColumn(u"currentinventory", u"Quantity", 10, P::kRight, juxMasterDetailReport::KindText);
    report.AddColumn(u"unitprice", u"Unit Price", 10, P::kRight, juxMasterDetailReport::KindText);
    report.AddColumn(u"amount", u"Amount", 10, P::kRight, juxMasterDetailReport::KindText);
    report.AddCacheColumn(u"currentinventory", 20);
    report.AddCacheColumn(u"unitprice", 20);
    report.AddCacheColumn(u"amount", 20);
    report.OpenCache();
    {
        // The query ends with this block, before Show opens the preview.
        juxReportQuery products;
        for (bool more = OpenStockProducts(products, categoryNumber, productNumber); more;
             more = products.Next()) {
            const juxString level =
                CurrentStockLevel(products.Value(u"actualinventory"), products.Value(u"calculatedinventory"));
            const double price = products.Value(u"unitprice").ToDouble();
            if (report.AppendRow()) {
                SetProductValues(report, products);
                report.SetValue(u"currentinventory", level);
                report.SetValue(u"unitprice", juxString::FromDouble(price, 2));
                // Uses the price before it is rounded for display: 100 pieces at 0.128 come to
                // 12.80, though the price column has only two decimals. The level keeps its
                // fraction here, so 2.5 at 4.00 is 10.00, and a negative level gives a negative
                // amount.
                report.SetValue(u"amount", juxString::FromDouble(level.ToDouble() * price, 2));
            }
        }
    }
    report.Show(parent);
}
