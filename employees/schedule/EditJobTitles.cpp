// The employee form's job titles: the dialog and the reload of the form's list.
#include "employees/schedule/EditJobTitles.h"

#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxRightsGate.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "employees/schedule/Shared_JobTitles.h"
#include "ui/controls/juxComboBox.h"

#include <cstdint>

void EditJobTitles(juxComponent* formWindow, juxComboBox& titles) {
    if (!juxCurrentUserHoldsRight(&UserRights::SetupJobTitles)) {
        juxComponent& owner = formWindow != nullptr ? *formWindow : titles;
        owner.ShowWarning(juxString(u"You do not have sufficient rights to add job titles."),
                          juxString(u"Insufficient Privileges"));
        return;
    }
    Shared_JobTitles dialog;
    dialog.Show(formWindow);
    if (dialog.IsSaved() != 1) {
        return;
    }
    LoadJobTitleList(titles);
    if (!dialog.GetLastAddedNumber().IsEmpty()) {
        titles.SelectByValue(dialog.GetLastAddedNumber());
    }
}

void LoadJobTitleList(juxComboBox& titles) {
    titles.RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.OpenActiveRows(u"job_titles")) {
        return;
    }
    const uint32_t id = recordset.Id();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        juxString number;
        if (database->RecordsetGetFieldValue(id, u"IdentityJobTitleNo", number) != 1) {
            continue;
        }
        juxString name;
        database->RecordsetGetFieldValue(id, u"JobTitleName", name);
        titles.AddItem(name.Trim(), number.Trim(), 1);
    }
}
