// The two previews of received shipments: one vendor invoice with its lines, and the lines received
// against one purchase order.
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "db/juxDbCache.h"
#include "db/juxScopedRecordset.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "output/reports/juxMasterDetailReportDialog.h"

#include <functional>

namespace {

constexpr const char16_t* kFace = u"Courier New";
constexpr int kRightAligned = 2;
constexpr int kCentred = 4;

const juxColor& TextColor() {
    static const juxColor grey(58, 58, 58);
    return grey;
}

void AddHeader(juxMasterDetailReportDialog& viewer, int size, const juxString& left, const juxString& right) {
    viewer.AddHeaderLine(kFace, size, left, right, TextColor(), TextColor());
}

// Adds the five columns, fills a cache recordset with one record per active line that filter selects
// and shows the preview over parent; with requireLines, nothing at all when no line is selected.
void ShowLines(juxComponent* parent, juxMasterDetailReportDialog& viewer, bool requireLines,
               const std::function<void(juxDatabase&, uint32_t)>& filter) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset lines(*database);
    if (!lines.IsCreated()) {
        return;
    }
    filter(*database, lines.Id());
    if (!lines.OpenActiveRows(kReceivedLinesTable)) {
        return;
    }
    int more = database->RecordsetMoveFirst(lines.Id());
    if (more != 1 && requireLines) {
        return;
    }
    const struct {
        const char16_t* key;
        int width;
        int cacheWidth;
    } columns[] = {{u"Sku", 15, 25}, {u"Product", 30, 60}, {u"Quantity", 10, 10}, {u"Price", 10, 10}};
    for (const auto& column : columns) {
        viewer.AddColumn(column.key, column.key, column.width, kCentred, juxMasterDetailReport::KindText,
                         juxString(), 0, 0);
    }
    viewer.AddColumn(u"Total", u"Total", 10, kRightAligned, juxMasterDetailReport::KindNumber, juxString(), 2, 1);

    // The cache outlives the viewer that reads it.
    juxDbCache cache;
    uint32_t id = 0;
    cache.CreateRecordset(id);
    for (const auto& column : columns) {
        cache.RecordsetAddColumn(id, column.key, column.cacheWidth);
    }
    cache.RecordsetAddColumn(id, u"Total", 10);
    cache.RecordsetOpen(id, juxString());
    for (; more == 1; more = database->RecordsetMoveNext(lines.Id())) {
        if (cache.RecordsetAddRow(id, -1) != 1) {
            continue;
        }
        const juxString quantity = lines.GetFieldValue(u"quantity");
        const juxString price = lines.GetFieldValue(u"unitprice");
        cache.RecordsetSetFieldValue(id, u"Sku", lines.GetFieldValue(u"scancode"), -1);
        cache.RecordsetSetFieldValue(id, u"Product", lines.GetFieldValue(u"itemdescription"), -1);
        cache.RecordsetSetFieldValue(id, u"Quantity", quantity, -1);
        cache.RecordsetSetFieldValue(id, u"Price", price, -1);
        cache.RecordsetSetFieldValue(id, u"Total", juxString::FromDouble(quantity.ToDouble() * price.ToDouble(), 2),
                                     -1);
    }
    viewer.SetDataSource(&cache, id);
    viewer.Show(parent);
    cache.RecordsetClose(id);
}

} // namespace

void PrintVendorInvoice(juxComponent* parent, const juxString& vendorNumber, const juxString& invoiceNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxString created, term, invoiceTotal, paymentsTotal;
    {
        juxScopedRecordset header(*database);
        if (!header.IsCreated()) {
            return;
        }
        database->RecordsetAddFilterColumn(header.Id(), u"identitysupplierno", u"=", vendorNumber, 1, 0, 0);
        if (!header.OpenActiveRows(kVendorInvoiceTable, u"invoicenumber", invoiceNumber) ||
            database->RecordsetMoveFirst(header.Id()) != 1) {
            return;
        }
        created = header.GetFieldValue(u"CreatedDate");
        term = header.GetFieldValue(u"paymentTerm");
        invoiceTotal = header.GetFieldValue(u"invoiceTotal");
        paymentsTotal = header.GetFieldValue(u"paymentsTotal");
    }
    juxMasterDetailReportDialog viewer;
    AddHeader(viewer, 20, juxString(), u"Vendor Invoice");
    AddHeader(viewer, 8, juxString(), juxString());
    AddHeader(viewer, 9, u"Invoice Number: " + invoiceNumber, u" Invoice Total: " + invoiceTotal);
    AddHeader(viewer, 9, u"Payment Term:   " + term, u" Payments Made: " + paymentsTotal);
    AddHeader(viewer, 9, u"Invoice Date:   " + FormatStoredDate(created), juxString());
    const juxColor darkRed(158, 0, 0);
    viewer.AddHeaderLine(kFace, 9, juxString(),
                         u"       Balance: " +
                             juxString::FromDouble(invoiceTotal.ToDouble() - paymentsTotal.ToDouble(), 2),
                         darkRed, darkRed);
    ShowLines(parent, viewer, false, [&](juxDatabase& db, uint32_t id) {
        db.RecordsetAddFilterColumn(id, u"identitysupplierno", u"=", vendorNumber, 1, 0, 0);
        db.RecordsetAddFilterColumn(id, u"invoicenumber", u"=", invoiceNumber, 0, 0, 0);
    });
}

void PrintPurchaseOrderReceivables(juxComponent* parent, const juxString& orderNumber) {
    juxMasterDetailReportDialog viewer;
    AddHeader(viewer, 20, juxString(), u"Purchase Order Receivables");
    AddHeader(viewer, 8, juxString(), juxString());
    AddHeader(viewer, 9, u"Purchase Order Number: " + orderNumber, juxString());
    ShowLines(parent, viewer, true, [&](juxDatabase& db, uint32_t id) {
        db.RecordsetAddFilterColumn(id, u"identityorderno", u"=", orderNumber, 1, 0, 0);
    });
}
