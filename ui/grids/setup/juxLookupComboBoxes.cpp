// Filling the lookup combo boxes from their tables.
#include "ui/grids/setup/juxLookupComboBoxes.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxComboBox.h"

namespace {

// Empties the box before anything can fail: a second load does not double the entries, and a
// failed one does not leave texts of an earlier load behind.
void LoadLookupComboBox(juxComboBox* combo, const juxString& table, const juxString& textColumn,
                        const juxString& valueColumn) {
    if (combo == nullptr) {
        return;
    }
    combo->RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(table)) {
        return;
    }
    // The cursor is moved through the database by the recordset's id, while rows reads the fields
    // of the row it then stands on. When the first move answers 0, as without any row, the body
    // does not run.
    for (int more = database->RecordsetMoveFirst(rows.Id()); more != 0;
         more = database->RecordsetMoveNext(rows.Id())) {
        combo->AddItem(rows.GetFieldValue(textColumn), rows.GetFieldValue(valueColumn), 1);
    }
}

} // namespace

void LoadStateComboBox(juxComboBox* combo) {
    LoadLookupComboBox(combo, u"states", u"statename", u"abbreviation");
}

void LoadSmsCarrierComboBox(juxComboBox* combo) {
    LoadLookupComboBox(combo, u"smscarrier", u"carriername", u"identitycarrierno");
}
