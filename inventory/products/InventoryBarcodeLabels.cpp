/*
 * Gathers the SKUs to print from the active inventory rows into a list, then prints one QR label
 * for each entry of that list. A request for several labels of one product becomes that many equal
 * entries, so the printing step needs no count of its own. Reading is finished before printing
 * starts.
 */
#include "inventory/products/InventoryBarcodeLabels.h"

#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"
#include "output/labels/juxMailingLabels.h"

#include <vector>

namespace {

// The QR code's symbology number of the label printer.
constexpr int kQrSymbology = 2;

void PrintSkus(const std::vector<juxString>& skus) {
    juxMailingLabels labels;
    labels.SetAddressLayout();
    for (const juxString& sku : skus) {
        labels.AddBarcodeLabel(sku, kQrSymbology, 1);
    }
    // A 0 here means that no print job was begun, so neither PrintLabels nor EndPrint may follow.
    if (labels.BeginPrint() == 0) {
        return;
    }
    labels.PrintLabels();
    labels.EndPrint();
}

} // namespace

void PrintInventoryBarcodeLabels(int allItems, const juxString& sku, int labelCount) {
    if (allItems == 0 && (sku.IsEmpty() || labelCount <= 0)) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    std::vector<juxString> skus;
    {
        // The inner block ends the recordset's life before PrintSkus runs, so it is not held while
        // the print dialog waits.
        juxScopedRecordset recordset(*database);
        if (!recordset.IsCreated()) {
            return;
        }
        const juxString column = allItems != 0 ? juxString() : juxString(u"scancode");
        if (!recordset.OpenActiveRows(u"inventory", column, sku) ||
            database->RecordsetMoveFirst(recordset.Id()) != 1) {
            return;
        }
        if (allItems != 0) {
            do {
                skus.push_back(recordset.GetFieldValue(u"scancode"));
            } while (database->RecordsetMoveNext(recordset.Id()) == 1);
        } else {
            const juxString stored = recordset.GetFieldValue(u"scancode");
            if (stored.IsEmpty()) {
                return;
            }
            // The early return above guarantees a count above 0, so the cast cannot wrap. A
            // labelCount of 3 gives three entries and thus three labels.
            skus.assign(static_cast<size_t>(labelCount), stored);
        }
    }
    PrintSkus(skus);
}
