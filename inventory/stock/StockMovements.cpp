// The stock movements of sales, returns and receiving.
#include "inventory/stock/StockMovements.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "inventory/products/ProductRecords.h"

#include <cmath>

namespace {

juxString TwoDecimals(double value) {
    juxString text;
    text.SetDouble(value, 2, 0, u' ');
    return text;
}

// Adds amount to actualinventory and calculatedinventory of the current row and writes it.
bool MoveStockColumns(juxDatabase& database, uint32_t id, double amount) {
    juxString actual;
    juxString calculated;
    database.RecordsetGetFieldValue(id, u"actualinventory", actual);
    database.RecordsetGetFieldValue(id, u"calculatedinventory", calculated);
    database.RecordsetSetFieldValue(id, u"actualinventory", TwoDecimals(actual.ToDouble() + amount), 0);
    database.RecordsetSetFieldValue(id, u"calculatedinventory", TwoDecimals(calculated.ToDouble() + amount),
                                    0);
    return database.RecordsetUpdate(id, 0) != 0;
}

// Moves the package's active members; the package's own row is not touched.
void MovePackageMembers(juxDatabase& database, const juxString& packageNo, int quantity) {
    juxScopedRecordset members(database);
    if (!members.IsCreated()) {
        return;
    }
    if (!members.OpenActiveRows(kInventoryGroupsTable, u"identitygroupno", packageNo)) {
        juxString error;
        database.RecordsetGetLastErrorText(members.Id(), error);
        juxShowWarning(0, u"Error saving changes: " + error, u"Database Update Error");
        return;
    }
    for (int more = database.RecordsetMoveFirst(members.Id()); more == 1;
         more = database.RecordsetMoveNext(members.Id())) {
        const juxString memberNo = members.GetFieldValue(u"identityitemno");
        const double perPackage = members.GetFieldValue(u"quantity").ToDouble();
        juxScopedRecordset member(database);
        if (OpenActiveProductRow(member, memberNo)) {
            MoveStockColumns(database, member.Id(), perPackage * quantity);
        }
    }
}

} // namespace

bool AdjustInventoryQuantity(const juxString& itemNo, int quantity) {
    if (quantity == 0) {
        return true;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    {
        juxScopedRecordset product(*database);
        if (!OpenActiveProductRow(product, itemNo)) {
            return false;
        }
        if (!product.GetFieldValue(u"groupitem").EqualsNoCase(u"Y")) {
            return MoveStockColumns(*database, product.Id(), quantity);
        }
    }
    MovePackageMembers(*database, itemNo, quantity);
    return true;
}

bool ReceiveInventoryQuantity(const juxString& itemNo, int quantity) {
    if (quantity == 0) {
        return true;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset product(*database);
    if (!OpenActiveProductRow(product, itemNo, u"groupitem")) {
        return false;
    }
    const uint32_t id = product.Id();
    double onOrder =
        product.GetFieldValue(u"onorderinventory").ToDouble() - std::abs(static_cast<double>(quantity));
    if (onOrder < 0) {
        onOrder = 0;
    }
    database->RecordsetSetFieldValue(id, u"onorderinventory", TwoDecimals(onOrder), 0);
    return MoveStockColumns(*database, id, quantity);
}
