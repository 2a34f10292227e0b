// The denominations setup: its layout, the load of the active row and the checked save.
#include "banking/cash/Shared_CurrencyDenominationsSetup.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// Edits the one active row of face values through a column of numeric fields, one for each
// denomination. Build lays out the fields and then calls LoadDenominations, which fills them from
// the row if there is one. The Save button and OnOK both go through Save to SaveDenominations,
// which checks every field before it opens the database and then updates the active row or adds
// one. The fields are the only state held between loading and saving, and the row is looked up
// anew each time.
constexpr int kLeftAligned = 0;
constexpr int kDecimals = 2;
// The smallest face value taken; "0" and "0.00" are refused.
constexpr double kSmallestFaceValue = 0.01;

void SetUpButton(juxButton& button, const char16_t* caption, const char16_t* image,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetImage(juxGetImagePath(juxString(image)), 0);
    button.SetActionHandler(handler);
}

} // namespace

Shared_CurrencyDenominationsSetup::Shared_CurrencyDenominationsSetup() = default;

Shared_CurrencyDenominationsSetup::~Shared_CurrencyDenominationsSetup() = default;

void Shared_CurrencyDenominationsSetup::Build(WindowEvent*) {
    SetSize(300, 430);
    SetTitle(juxString(u"Currency Denominations"));
    SetCentered(1);
    SetUpButton(m_saveButton, u"Save", u"save.gif", this);
    SetUpButton(m_cancelButton, u"Cancel", u"cancel.gif", this);
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    pane->AddColumn(juxTablePanel::Fill);
    pane->AddColumn(juxTablePanel::Fill);
    // One row for each denomination, then a gap of 15 at index kDenominationCount. The buttons
    // therefore go to row kDenominationCount + 1.
    for (int row = 0; row < kDenominationCount; ++row) {
        pane->AddRow(25);
    }
    pane->AddRow(15);
    pane->AddRow(25);
    for (int row = 0; row < kDenominationCount; ++row) {
        juxLabel& label = m_labels[static_cast<size_t>(row)];
        juxString caption = u"Currency ";
        caption += juxString::FromInt(row + 1);
        caption += u":";
        label.SetText(caption);
        label.SetAlignment(kLeftAligned);
        label.SetFont(fontName, juxApplication::GetDefaultFontSize(), 1, 0);
        juxMaskedField& field = m_fields[static_cast<size_t>(row)];
        field.SetNumeric(kDecimals);
        pane->Add(&label, 0, row, 1, 1, -1);
        pane->Add(&field, 1, row, 1, 1, -1);
    }
    pane->Add(&m_saveButton, 0, kDenominationCount + 1, 1, 1, -1);
    pane->Add(&m_cancelButton, 1, kDenominationCount + 1, 1, 1, -1);
    LoadDenominations();
}

void Shared_CurrencyDenominationsSetup::OnOK() {
    Save();
}

void Shared_CurrencyDenominationsSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_saveButton.GetId()) {
        Save();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Close();
    }
}

// The fields are emptied first, so that they stay blank when no row can be read. Having no active
// row yet counts as success and answers 1; 0 means that there is no database or that the lookup
// was unreadable.
int Shared_CurrencyDenominationsSetup::LoadDenominations() {
    for (juxMaskedField& field : m_fields) {
        field.SetValue(juxString());
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    const ActiveDenominations found = FindActiveDenominations(*database, recordset);
    if (found == ActiveDenominations::Found) {
        const DenominationValues values = ReadDenominations(recordset);
        for (size_t i = 0; i < m_fields.size(); ++i) {
            m_fields[i].SetValue(values[i]);
        }
    }
    return found == ActiveDenominations::Unreadable ? 0 : 1;
}

// Answers 1 once the row is updated and 0 otherwise. All values are collected and checked before
// the recordset is opened, so a refused value leaves the table as it was.
int Shared_CurrencyDenominationsSetup::SaveDenominations() {
    DenominationValues values;
    for (int number = 1; number <= kDenominationCount; ++number) {
        values[static_cast<size_t>(number - 1)] = GetField(number).GetValue();
        const juxString trimmed = values[static_cast<size_t>(number - 1)].Trimmed();
        // A blank field is accepted and stored as it is, which lets a station use fewer than the
        // full number of denominations. "0.01" passes, while "0.005" is refused. Trimming serves
        // the test only; the value kept for the save is the field's own text.
        if (!trimmed.IsEmpty() && trimmed.ToDouble() < kSmallestFaceValue) {
            juxString text = u"Denomination";
            text += juxString::FromInt(number);
            text += u" must be numeric";
            ShowError(text, juxString());
            return 0;
        }
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxScopedRecordset recordset(*database);
    const ActiveDenominations found = FindActiveDenominations(*database, recordset);
    // The order of the tests matters: the row is added only when the lookup answered Missing, so
    // an existing active row is reused and an unreadable result never leads to a second one.
    if (found == ActiveDenominations::Unreadable ||
        (found == ActiveDenominations::Missing && database->RecordsetAddRow(recordset.Id(), -1) == 0)) {
        return 0;
    }
    // Needs the row found or added above, as the fields are set on the recordset's current row.
    // The user number records who saved last.
    database->RecordsetSetFieldValue(recordset.Id(), u"identityemployeeno", g_theApp().GetCurrentUserNumber(),
                                     -1);
    // Columns count from 1 and the array from 0: number 3 writes values[2] to
    // DenominationColumn(3).
    for (int number = 1; number <= kDenominationCount; ++number) {
        database->RecordsetSetFieldValue(recordset.Id(), DenominationColumn(number),
                                         values[static_cast<size_t>(number - 1)], -1);
    }
    return database->RecordsetUpdate(recordset.Id(), -1) != 0 ? 1 : 0;
}

// Closes the window only after a successful save. On failure it stays open with the typed values
// still in the fields, so the user can correct them and try again.
void Shared_CurrencyDenominationsSetup::Save() {
    if (SaveDenominations() != 0) {
        Close();
        return;
    }
    ShowError(juxString(u"Error saving the information"), juxString(u"Database Error"));
}
