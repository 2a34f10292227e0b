// The check for attached option groups over table productoptions, their reading, and the product number
// check of the options dialogs.
#include "sales/options/ProductHasOptions.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "sales/options/OptionTables.h"
#include "sales/pricing/ProductRows.h"
#include "ui/window/juxComponent.h"

int ProductHasOptions(const juxString& productNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset rows(*database);
    if (!OpenProductRows(*database, rows, kProductOptionsTable, productNumber)) {
        return 0;
    }
    return database->RecordsetMoveFirst(rows.Id()) != 0 ? 1 : 0;
}

std::vector<juxString> ReadAttachedGroups(const juxString& productNumber) {
    std::vector<juxString> groups;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return groups;
    }
    juxScopedRecordset rows(*database);
    if (!OpenProductRows(*database, rows, kProductOptionsTable, productNumber)) {
        return groups;
    }
    for (int more = database->RecordsetMoveFirst(rows.Id()); more != 0;
         more = database->RecordsetMoveNext(rows.Id())) {
        juxString group;
        if (database->RecordsetGetFieldValue(rows.Id(), kGroupColumn, group) != 0) {
            groups.push_back(group.Trimmed());
        }
    }
    return groups;
}

void ForEachActiveOptionGroup(
    const std::function<void(juxScopedRecordset& row, const juxString& group)>& visit) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset groups(*database);
    if (!groups.OpenActiveRows(kOptionListTable)) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(groups.Id()); more != 0;
         more = database->RecordsetMoveNext(groups.Id())) {
        juxString group;
        if (database->RecordsetGetFieldValue(groups.Id(), kGroupColumn, group) != 0) {
            visit(groups, group.Trimmed());
        }
    }
}

bool CheckProductNumber(juxComponent& owner, const juxString& productNumber) {
    if (productNumber.ToLong() >= 1) {
        return true;
    }
    owner.ShowError(productNumber, juxString(u"Invalid product Number"));
    return false;
}
