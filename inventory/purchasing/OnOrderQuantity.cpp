// The on-order count of a product.
#include "inventory/purchasing/OnOrderQuantity.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "inventory/products/ProductRecords.h"

bool UpdateOnOrderQuantity(const juxString& itemNo, int quantity) {
    if (quantity == 0) {
        return true;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset product(*database);
    // Packages hold no stock of their own, so nothing of theirs is ever on order.
    if (!OpenActiveProductRow(product, itemNo, u"groupitem")) {
        return false;
    }
    double value = product.GetFieldValue(u"onorderinventory").ToDouble() + quantity;
    if (value < 0) {
        value = 0;
    }
    juxString text;
    text.SetDouble(value, 2, -1, u'0');
    database->RecordsetSetFieldValue(product.Id(), u"onorderinventory", text, 0);
    return database->RecordsetUpdate(product.Id(), 0) != 0;
}
