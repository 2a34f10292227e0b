/*
 * Copies the stock movements of a period from the database into a cache recordset and previews
 * them. Both public functions hand one shared routine a descriptor of their table and columns.
 * That routine declares the preview columns, adds cache columns under the same keys, opens the
 * cache, fills it row by row and shows it. Cache columns must be added before the cache is opened,
 * and rows can be appended only after that.
 */
#include "reports/generators/StockMovementReports.h"

#include "core/juxDateTime.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

namespace {

// What differs between the two reports: the table, who the party is and whether the rows carry a
// manufacturer SKU.
struct MovementReport {
    const char16_t* title;
    const char16_t* table;
    const char16_t* partyCaption;
    const char16_t* partyKey;
    // The database column whose value goes into the cache under partyKey; the two names differ, as
    // with identitysupplierno and supplierno.
    const char16_t* partyColumn;
    // The table's column of the manufacturer SKU; none for returns.
    const char16_t* manufacturerColumn;
    int itemNameWidth;
};

void PrintMovementReport(juxComponent* parent, const MovementReport& kind, const juxString& start,
                         const juxString& end) {
    juxReportProcedure report(kind.title, 20);
    using P = juxReportProcedure;
    report.AddColumn(u"sdate", u"Date", 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(kind.partyKey, kind.partyCaption, 10, P::kCentre, juxMasterDetailReport::KindText);
    report.AddColumn(u"sku", u"SKU", 15, P::kLeft, juxMasterDetailReport::KindText);
    // A null drops the column from the preview, the cache and the row copy alike. The three tests
    // must agree, or a value would be written to a column the cache lacks.
    if (kind.manufacturerColumn != nullptr) {
        report.AddColumn(u"manufacturersku", u"Manufacturer SKU", 15, P::kLeft, juxMasterDetailReport::KindText);
    }
    report.AddColumn(u"itemname", u"Item Name", kind.itemNameWidth, P::kLeft, juxMasterDetailReport::KindText);
    report.AddColumn(u"quantity", u"Quantity", 10, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddColumn(u"price", u"Unit\nPrice", 10, P::kRight, juxMasterDetailReport::KindNumber);
    report.AddCacheColumn(kind.partyKey, 20);
    report.AddCacheColumn(u"sku", 30);
    if (kind.manufacturerColumn != nullptr) {
        report.AddCacheColumn(u"manufacturersku", 30);
    }
    report.AddCacheColumn(u"itemname", 80);
    report.AddCacheColumn(u"quantity", 20);
    report.AddCacheColumn(u"price", 20);
    report.AddCacheColumn(u"sdate", 20);
    report.OpenCache();
    {
        juxReportQuery rows;
        rows.AddFilter(u"isActive", u"<>", u"N");
        // The bounds are compared as text, which follows the calendar only because the dates are
        // year first and of fixed width.
        rows.AddFilter(u"sdate", u">=", start);
        rows.AddFilter(u"sdate", u"<=", end);
        for (bool more = rows.Open(kind.table, u"sdate", true); more; more = rows.Next()) {
            // A row the cache refuses is left out and the walk goes on to the next one.
            if (report.AppendRow()) {
                report.SetValue(kind.partyKey, rows.Value(kind.partyColumn));
                report.SetValue(u"sku", rows.Value(u"scancode"));
                if (kind.manufacturerColumn != nullptr) {
                    report.SetValue(u"manufacturersku", rows.Value(kind.manufacturerColumn));
                }
                report.SetValue(u"itemname", rows.Value(u"itemdescription"));
                report.SetValue(u"quantity", rows.Value(u"quantity"));
                report.SetValue(u"price", rows.Value(u"unitprice"));
                // The filters and the sort work on the stored date; only this copy for display is
                // formatted.
                report.SetValue(u"sdate", FormatStoredDate(rows.Value(u"sdate")));
            }
        }
    }
    // The query has gone out of scope by now, so its recordset is closed before the modal preview
    // waits for the user. With no matching rows the preview is still shown.
    report.Show(parent);
}

} // namespace

void PrintReceivedInventoryReport(juxComponent* parent, const juxString& start, const juxString& end) {
    // Receipts keep the manufacturer SKU in partnumber (the receiving screen writes it there).
    PrintMovementReport(parent,
                        {u"Received Inventory", u"received_inventory", u"Vendor#", u"supplierno",
                         u"identitysupplierno", u"partnumber", 20},
                        start, end);
}

void PrintReturnedInventoryReport(juxComponent* parent, const juxString& start, const juxString& end) {
    PrintMovementReport(parent,
                        {u"Returned Inventory", u"returns", u"Customer#", u"customerno", u"identitycustomerno",
                         nullptr, 25},
                        start, end);
}
