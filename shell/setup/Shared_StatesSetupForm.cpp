// The states form: layout, loading a state and Save.
#include "shell/setup/Shared_StatesSetupForm.h"

#include "core/juxApplication.h"
#include "shell/setup/STATEINFO.h"

// Edits one state's code and name and passes them on for saving. ClearForm and LoadRecord set the
// fields together with m_formerCode, which stays fixed while the user types. Save sends both the
// former and the typed code, so that the list can recognise an edit even when the code itself was
// changed.
Shared_StatesSetupForm::Shared_StatesSetupForm() {
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    m_heading.SetText(juxString(u"State/Province"));
    m_heading.SetAlignment(0);
    m_heading.SetFont(fontName, 14, 1, 0);
    m_codeCaption.SetText(juxString(u"State Code:"));
    m_codeCaption.SetAlignment(2);
    m_nameCaption.SetText(juxString(u"State Name:"));
    m_nameCaption.SetAlignment(2);

    const int rowHeight = g_theApp().GetRowHeight();
    SetInsets(20, 20, 20, 20);
    for (int column : {Fill, 140, 100, 100, Fill}) {
        AddColumn(column);
    }
    for (int row : {Fill, 50, rowHeight, rowHeight, 20, rowHeight, Fill}) {
        AddRow(row);
    }
    Add(&m_heading, 2, 1, 2, 1, -1);
    Add(&m_codeCaption, 1, 2, 1, 1, -1);
    Add(&m_codeField, 2, 2, 1, 1, -1);
    Add(&m_nameCaption, 1, 3, 1, 1, -1);
    Add(&m_nameField, 2, 3, 2, 1, -1);
    Add(&m_saveButton, 2, 5, 1, 1, -1);
    Add(&m_cancelButton, 3, 5, 1, 1, -1);
}

Shared_StatesSetupForm::~Shared_StatesSetupForm() = default;

void Shared_StatesSetupForm::ClearForm() {
    // Empty means a new state; a code left here from an earlier edit would make the list overwrite
    // a row instead of adding one.
    m_formerCode = juxString();
    m_codeField.SetText(juxString());
    m_nameField.SetText(juxString());
}

void Shared_StatesSetupForm::LoadRecord(juxObject* record) {
    auto* state = dynamic_cast<STATEINFO*>(record);
    if (state == nullptr) {
        return;
    }
    // Taken from the record's code as loaded, before the user can alter the field.
    m_formerCode = state->abbreviation;
    m_codeField.SetText(state->abbreviation);
    m_nameField.SetText(state->statename);
}

void Shared_StatesSetupForm::Save() {
    if (m_codeField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter at minimum a state code", u"Error");
        return;
    }
    STATEINFO state;
    // When NY is edited to NX, formerCode is NY and abbreviation is NX.
    state.formerCode = m_formerCode;
    state.abbreviation = m_codeField.GetText();
    state.statename = m_nameField.GetText();
    SaveThroughController(state);
}
