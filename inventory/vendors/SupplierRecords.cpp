// Reading vendor rows.
#include "inventory/vendors/SupplierRecords.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

#include <array>

namespace {

// Pairs each column name with a pointer to the member that mirrors it, so the reader needs no code
// per field. The size is spelled out: a fourteenth entry would not compile, but a missing one
// would leave a null name and a null member pointer at the end.
constexpr std::array<SupplierColumn, 13> kSupplierColumns = {{
    {u"identitysupplierno", &SUPPLIERINFO::identitysupplierno},
    {u"accountno", &SUPPLIERINFO::accountno},
    {u"suppliername", &SUPPLIERINFO::suppliername},
    {u"supplieraddress", &SUPPLIERINFO::supplieraddress},
    {u"suppliercity", &SUPPLIERINFO::suppliercity},
    {u"supplierstate", &SUPPLIERINFO::supplierstate},
    {u"supplierzipcode", &SUPPLIERINFO::supplierzipcode},
    {u"suppliertelephone", &SUPPLIERINFO::suppliertelephone},
    {u"supplierfax", &SUPPLIERINFO::supplierfax},
    {u"contactname", &SUPPLIERINFO::contactname},
    {u"contactphone", &SUPPLIERINFO::contactphone},
    {u"contactextension", &SUPPLIERINFO::contactextension},
    {u"contactemail", &SUPPLIERINFO::contactemail},
}};

} // namespace

std::span<const SupplierColumn> SupplierColumns() {
    // The span views a constant with static storage, so callers may keep it.
    return kSupplierColumns;
}

bool LoadSupplierInfo(const juxString& number, SUPPLIERINFO& record) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset recordset(*database);
    // Both checks come before the copy loop, so a failed open or an empty result leaves the record
    // untouched.
    if (!recordset.OpenActiveRows(kSuppliersTable, u"identitysupplierno", number) ||
        database->RecordsetMoveFirst(recordset.Id()) != 1) {
        return false;
    }
    for (const SupplierColumn& column : SupplierColumns()) {
        record.*column.field = recordset.GetFieldValue(column.column);
    }
    return true;
}
