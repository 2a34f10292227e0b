// The states list: its grid, the row shown in the form and the save of a state.
#include "shell/setup/Shared_StatesSetupList.h"

#include "shell/setup/STATEINFO.h"
#include "ui/controls/juxListFormControllerPanel.h"

namespace {

// Shows the states table and writes states back to it. ShowRowInForm copies a row into a STATEINFO
// for the form, and SaveRecord receives the edited or new state in the same type. The code serves
// as the key and can itself be edited, so formerCode, not the code, decides between changing a row
// and appending one.
constexpr const char16_t* kCodeColumn = u"abbreviation";
constexpr const char16_t* kNameColumn = u"statename";

} // namespace

Shared_StatesSetupList::Shared_StatesSetupList() {
    m_grid.SetTitle(juxString(u"States/Provinces List"));
    AddTextColumn(kCodeColumn, u"State Code", 140);
    AddTextColumn(kNameColumn, u"State Name", 200);
    m_grid.OpenTable(u"states", 0);
}

Shared_StatesSetupList::~Shared_StatesSetupList() = default;

void Shared_StatesSetupList::ShowRowInForm(int64_t row) {
    STATEINFO state;
    m_grid.GetCellValue(row, kCodeColumn, state.abbreviation);
    m_grid.GetCellValue(row, kNameColumn, state.statename);
    // Marks the record as an existing state for the form and, later, for SaveRecord.
    state.formerCode = state.abbreviation;
    if (juxListFormControllerPanel* controller = GetController()) {
        controller->ShowEditForm(&state);
    }
}

juxString Shared_StatesSetupList::NoRowsToSelectText() const {
    return u"There are no existing states to select; please click on the <New> button to add a state first.";
}

juxString Shared_StatesSetupList::SelectKeyColumn() const {
    return kCodeColumn;
}

int Shared_StatesSetupList::SaveRecord(juxObject* record) {
    auto* state = dynamic_cast<STATEINFO*>(record);
    if (state == nullptr) {
        return 0;
    }
    if (state->abbreviation.IsEmpty()) {
        ShowWarning(u"Please enter a state code", u"Error");
        return 0;
    }
    // Only tested for being empty, not used to search: formerCode NY with a typed NX goes to the
    // remembered edit row and replaces its code, while an empty formerCode appends a row.
    if (!state->formerCode.IsEmpty()) {
        // The remembered row, never whichever row happens to be current.
        if (!m_grid.SetCurrentRow(GetEditRow())) {
            return 0;
        }
    } else if (!m_grid.AppendRow(0)) {
        return 0;
    }
    // Both branches above have left the target row current, and a failure there returned before
    // any value was set.
    m_grid.SetValue(kCodeColumn, state->abbreviation);
    m_grid.SetValue(kNameColumn, state->statename);
    return m_grid.SaveChanges() ? 1 : 0;
}
