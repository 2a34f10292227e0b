// The tax lookups over table taxcodes.
#include "db/juxTaxLookups.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"

namespace {

constexpr const char16_t* kTaxCodesTable = u"taxcodes";
constexpr const char16_t* kNumberColumn = u"identitysalestaxno";
constexpr const char16_t* kNameColumn = u"taxname";
constexpr const char16_t* kRateColumn = u"taxpercent";

} // namespace

int GetTaxPercent(juxString number, juxString& rate) {
    rate = u"0";
    if (number.ToLong() <= 0) {
        return 0;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kTaxCodesTable, kNumberColumn, number) ||
        !database->RecordsetMoveFirst(recordset.Id())) {
        return 0;
    }
    rate = recordset.GetFieldValue(kRateColumn);
    return 1;
}

int LookupTaxPercent(juxString number, juxString& rate) {
    return GetTaxPercent(number, rate);
}

int FindTaxByName(const juxString& name, juxString& number, juxString& rate) {
    number = u"0";
    rate = u"0";
    if (name.IsEmpty()) {
        return 0;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    // The rows are compared here rather than by a filter: the back-ends fold letter case differently
    // (SQLite's UPPER() leaves letters outside ASCII as they are), and one name must mean one tax type
    // everywhere. The list of tax types is short.
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(kTaxCodesTable) || !database->RecordsetMoveFirst(recordset.Id())) {
        return 0;
    }
    do {
        if (recordset.GetFieldValue(kNameColumn).EqualsNoCase(name)) {
            number = recordset.GetFieldValue(kNumberColumn);
            rate = recordset.GetFieldValue(kRateColumn);
            return 1;
        }
    } while (database->RecordsetMoveNext(recordset.Id()));
    return 0;
}
