// The stock movements of sales, returns and receiving.
#include "inventory/stock/StockMovements.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxDbSQL.h"
#include "inventory/products/ProductRecords.h"

#include <cmath>
#include <functional>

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

// Moves the package's active members; the package's own row is not touched. A member that is not
// there is passed over; false when the member list cannot be read or a member's row was not written.
bool MovePackageMembers(juxDatabase& database, const juxString& packageNo, int quantity) {
    juxScopedRecordset members(database);
    if (!members.IsCreated() || !members.OpenActiveRows(kInventoryGroupsTable, u"identitygroupno", packageNo)) {
        return false;
    }
    for (int more = database.RecordsetMoveFirst(members.Id()); more == 1;
         more = database.RecordsetMoveNext(members.Id())) {
        const juxString memberNo = members.GetFieldValue(u"identityitemno");
        const double perPackage = members.GetFieldValue(u"quantity").ToDouble();
        juxScopedRecordset member(database);
        if (OpenActiveProductRow(member, memberNo) && !MoveStockColumns(database, member.Id(), perPackage * quantity)) {
            return false;
        }
    }
    return true;
}

// Runs move (answering 1 when it was done or had nothing to do) with the rows it reads locked on the
// SQL back-ends until its transaction ends, so that two workstations moving one product's stock take
// turns instead of writing over each other's sum; inside a running unit of work it joins the unit.
bool RunMoveLocked(juxDatabase& database, const std::function<int()>& move) {
    auto* sql = dynamic_cast<juxDbSQL*>(&database);
    return (sql != nullptr ? sql->RunLocked(move) : move()) == 1;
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
    bool found = false;
    const bool moved = RunMoveLocked(*database, [&] {
        // The move may run again from the start when another workstation took a lock first.
        found = false;
        bool package = false;
        {
            juxScopedRecordset product(*database);
            if (!OpenActiveProductRow(product, itemNo)) {
                return 1;
            }
            found = true;
            package = product.GetFieldValue(u"groupitem").EqualsNoCase(u"Y");
            if (!package) {
                return MoveStockColumns(*database, product.Id(), quantity) ? 1 : 0;
            }
        }
        return MovePackageMembers(*database, itemNo, quantity) ? 1 : 0;
    });
    return moved && found;
}

bool ReceiveInventoryQuantity(const juxString& itemNo, int quantity) {
    if (quantity == 0) {
        return true;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    bool found = false;
    const bool moved = RunMoveLocked(*database, [&] {
        found = false;
        juxScopedRecordset product(*database);
        if (!OpenActiveProductRow(product, itemNo, u"groupitem")) {
            return 1;
        }
        found = true;
        const uint32_t id = product.Id();
        double onOrder =
            product.GetFieldValue(u"onorderinventory").ToDouble() - std::abs(static_cast<double>(quantity));
        if (onOrder < 0) {
            onOrder = 0;
        }
        database->RecordsetSetFieldValue(id, u"onorderinventory", TwoDecimals(onOrder), 0);
        return MoveStockColumns(*database, id, quantity) ? 1 : 0;
    });
    return moved && found;
}
