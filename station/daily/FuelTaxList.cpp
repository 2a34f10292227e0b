// The fuel tax list and its loading.
#include "station/daily/FuelTaxList.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

std::vector<FuelTaxListEntry>& FuelTaxList() {
    static std::vector<FuelTaxListEntry> list;
    return list;
}

void LoadFuelTaxList() {
    std::vector<FuelTaxListEntry>& list = FuelTaxList();
    list.clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(u"fuel_tax")) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(recordset.Id()); more == 1;
         more = database->RecordsetMoveNext(recordset.Id())) {
        FuelTaxListEntry entry;
        entry.name = recordset.GetFieldValue(u"taxname");
        entry.rate = recordset.GetFieldValue(u"taxrate");
        entry.percentage = recordset.GetFieldValue(u"taxrate_is_percentage").EqualsNoCase(u"Y") ? 1 : 0;
        entry.includedInPrice = recordset.GetFieldValue(u"includedInPrice").EqualsNoCase(u"N") ? 0 : 1;
        list.push_back(entry);
    }
}
