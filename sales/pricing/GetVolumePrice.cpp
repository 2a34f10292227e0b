// The quantity price lookup over table volumediscount.
#include "sales/pricing/GetVolumePrice.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "sales/pricing/ProductRows.h"

#include <cstdint>

// Scans the product's active rows once, in whatever order they arrive, and keeps the prices of the
// highest threshold reached so far, so no sorting is needed.
int GetVolumePrice(const juxString& productNumber, int quantity, double& unitPrice, double& wholesalePrice) {
    unitPrice = 0.0;
    wholesalePrice = 0.0;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 1;
    }
    juxScopedRecordset rows(*database);
    if (!OpenProductRows(*database, rows, kVolumeDiscountTable, productNumber)) {
        return 1;
    }
    const uint32_t id = rows.Id();
    // Starting at -1 lets a row with fromqty 0 qualify.
    int bestQuantity = -1;
    for (int more = database->RecordsetMoveFirst(id); more != 0; more = database->RecordsetMoveNext(id)) {
        const int fromQuantity = rows.GetFieldValue(u"fromqty").ToInt();
        // With rows from 10, 50 and 20 and a quantity of 30, 10 is taken, 50 is too high and 20
        // replaces 10.
        if (fromQuantity <= quantity && fromQuantity > bestQuantity) {
            unitPrice = rows.GetFieldValue(u"unitprice").ToDouble();
            wholesalePrice = rows.GetFieldValue(u"wholesaleprice").ToDouble();
            bestQuantity = fromQuantity;
        }
    }
    return 1;
}
