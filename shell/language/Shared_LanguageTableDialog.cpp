// The Language Setup dialog: layout, the grid of one language's texts, and the five buttons.
#include "shell/language/Shared_LanguageTableDialog.h"

#include "core/Event.h"
#include "core/juxColor.h"
#include "core/juxDictionary.h"
#include "core/juxMessageBox.h"
#include "shell/language/juxLanguageSettings.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// The column of the dictionary table that takes the texts of a language FindLanguageName does not
// know.
constexpr const char16_t* kOtherLanguage = u"other";
// The width the grid shares out between its two columns in this proportion.
constexpr int kColumnWidth = 200;

constexpr const char16_t* kActivateHint =
    u"In order to activate your preferred language, select Language Settings from under the Language menu, "
    u"and then select the language that you want.";
// Begins with a blank because SaveSettings appends it directly to the hint above. Cancel shows the
// first hint alone, as it has no saved changes to announce.
constexpr const char16_t* kRestartHint =
    u" Changes you have made in this screen will only become effective after restarting the program.";

// A name as a caption: its first letter upper case, the rest lower case.
juxString Capitalized(const juxString& name) {
    // Works on a copy, since Capitalize changes the text in place and the caller's name also
    // serves as a column name: "french" stays the column while its heading reads "French
    // Translation".
    juxString text(name);
    text.Capitalize();
    return text;
}

} // namespace

Shared_LanguageTableDialog::Shared_LanguageTableDialog() {
    // The OK and Cancel keys do nothing here: the dialog closes through its Save and Cancel buttons.
    SetKeysGoToFocusedControl(1);
}

Shared_LanguageTableDialog::~Shared_LanguageTableDialog() = default;

void Shared_LanguageTableDialog::Build(WindowEvent*) {
    SetSize(800, 600);
    SetTitle(juxString(u"Language Setup"));
    SetCentered(1);
    // Set to 1 by SaveSettings alone, so leaving by any other way reports nothing saved.
    m_saved = 0;

    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxSetUpImageButton(m_addButton, u"Add", kAddCommand, u"add.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", this);
    m_languageCaption.SetText(juxString(u"Active Language:"));
    m_rightToLeftBox.SetText(juxString(u"Right-To-Left Language"));
    // Shows the setting in force; a change of the box reaches the settings only through
    // SaveSettings.
    m_rightToLeftBox.SetChecked(IsLanguageRightToLeft() ? 1 : 0);

    const juxString activeLanguage = GetLanguageName();
    m_languageList.RemoveAllItems();
    for (const char16_t* language : kLanguageNames) {
        m_languageList.AddItem(juxString(language), juxString(language), 1);
    }
    m_languageList.SelectByText(activeLanguage);
    // Set after the selection above, which is no user's pick.
    m_languageList.SetSelectionHandler(this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Five equal columns, one for each button of the bottom row.
    for (int column = 0; column < 5; ++column) {
        pane->AddColumn(juxTablePanel::Fill);
    }
    // Rows 1, 3 and 5 are gaps. The grid's row 4 takes the height that the fixed rows leave.
    for (int row : {30, 5, 30, 10, juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_languageCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_languageList, 1, 0, 2, 1, -1);
    pane->Add(&m_rightToLeftBox, 1, 2, 2, 1, -1);
    pane->Add(&m_grid, 0, 4, 5, 1, -1);
    pane->Add(&m_addButton, 0, 6, 1, 1, -1);
    pane->Add(&m_editButton, 1, 6, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 6, 1, 1, -1);
    pane->Add(&m_saveButton, 3, 6, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 6, 1, 1, -1);

    // The selection made above reached no handler, so the first table has to be loaded by a direct
    // call.
    LoadLanguageTable(activeLanguage);
}

void Shared_LanguageTableDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kSaveCommand:
        SaveSettings();
        break;
    case kCancelCommand:
        CancelSetup();
        break;
    case kAddCommand:
        AddLabel();
        break;
    case kEditCommand:
        EditLabel();
        break;
    case kDeleteCommand:
        DeleteLabel();
        break;
    default:
        break;
    }
}

void Shared_LanguageTableDialog::HandleSelection(SelectionEvent* event) {
    // Only the language list may reload the grid; a selection event from another control is
    // ignored.
    if (event == nullptr || event->GetSourceId() != m_languageList.GetId()) {
        return;
    }
    const juxString picked = m_languageList.GetSelectedText();
    if (!picked.IsEmpty()) {
        LoadLanguageTable(picked);
    }
}

// Shows the label column beside the column of one language. The grid is rebuilt each time, because
// its columns depend on the language: save, close, drop the columns, add the new pair, open the
// table.
void Shared_LanguageTableDialog::LoadLanguageTable(const juxString& name) {
    if (name.IsEmpty()) {
        return;
    }
    // Edits made in the language shown so far survive the switch.
    if (m_grid.IsChanged()) {
        // Has to come before the grid is closed and its columns removed, while the edited cells
        // still belong to the old language. These texts are then stored, and a later Cancel does
        // not take them back.
        m_grid.SaveChanges();
    }
    m_grid.Close();
    m_grid.RemoveAllColumns();
    // A known language uses the spelling that FindLanguageName returns, not the one passed in, so
    // the column name does not depend on how the caller wrote it.
    const char16_t* known = FindLanguageName(name);
    const juxString language(known != nullptr ? known : kOtherLanguage);
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    m_grid.AddColumn(kLabelColumn, u"Software Label", kColumnWidth, 0, 0, juxTable::KindText, u"", 0, 0,
                     white, black, 1, 0, 0, 0, 0, u"", u"", 0);
    m_grid.AddColumn(language, Capitalized(language) + u" Translation", kColumnWidth, 0, 1,
                     juxTable::KindText, u"", 0, 0, white, black, 1, 0, 0, 0, 0, u"", u"", 0);
    m_grid.SetTitle(Capitalized(language) + u" Translations");
    // Opened last, once both columns are defined for the rows to fill.
    m_grid.OpenTable(kLanguageDictionaryTable, 1);
}

// Puts the language and the reading direction into the settings first, stores the grid's texts,
// and then writes the settings out. Without a selected language nothing is stored and the dialog
// stays open.
void Shared_LanguageTableDialog::SaveSettings() {
    const juxString language = m_languageList.GetSelectedText();
    if (language.IsEmpty()) {
        ShowError(u"Please select the active language", u"Language not set");
        return;
    }
    SetLanguageName(language);
    SetRightToLeftLanguage(m_rightToLeftBox.IsChecked());
    m_grid.SaveChanges();
    SaveLanguageSettings();
    ShowWarning(juxString(kActivateHint) + kRestartHint, u"");
    // Set before Close, so that the result already stands when the dialog goes away.
    m_saved = 1;
    Close();
}

// Leaves the language and reading direction as they were. Labels added, edited or deleted
// meanwhile stay, since those three commands save the grid at once.
void Shared_LanguageTableDialog::CancelSetup() {
    ShowWarning(kActivateHint, u"");
    Close();
}

void Shared_LanguageTableDialog::AddLabel() {
    juxString text;
    int password = 0;
    // Zero means that the input box was cancelled.
    if (juxGetString(this, u"Software Label:", text, password, u"") == 0) {
        return;
    }
    // Brings the typed text into the dictionary's key form before the checks, so the search for a
    // duplicate and the stored label use the same spelling.
    juxString label = juxDictionary::NormalizeKey(text);
    label.Trim();
    // Tested after trimming, so an entry of blanks alone adds no row.
    if (label.IsEmpty()) {
        return;
    }
    // A label that already has a row is not added a second time; the command ends without a
    // message.
    if (m_grid.FindExactRow(kLabelColumn, label, 1)) {
        return;
    }
    if (m_grid.AppendRow(0)) {
        // SetValue names no row: it writes to the current one, which is the row just appended.
        m_grid.SetValue(kLabelColumn, label);
        m_grid.SaveChanges();
    }
}

void Shared_LanguageTableDialog::EditLabel() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(u"No existing labels.", u"");
        return;
    }
    int64_t row = -1;
    juxString label;
    // Also fetches the present label, so the input box opens with it. Without a current row the
    // command does nothing.
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, kLabelColumn, label)) {
        return;
    }
    int password = 0;
    // Stored exactly as typed: the user chooses the key's spelling here.
    if (juxGetString(this, u"Label Name:", label, password, u"") != 0) {
        m_grid.SetCellValue(row, kLabelColumn, label);
        m_grid.SaveChanges();
    }
}

void Shared_LanguageTableDialog::DeleteLabel() {
    if (m_grid.GetRowCount() == 0) {
        ShowWarning(u"You have no existing labels to delete.", u"");
        return;
    }
    // The order of the conditions matters: the row is deleted only after a Yes, and the grid is
    // saved only when a row was in fact deleted.
    if (AskQuestion(u"Are you sure you wish to delete the selected label?", u"Confirm Deletion",
                    kQuestionYesNo) == kAnswerYes &&
        m_grid.DeleteCurrentRow()) {
        m_grid.SaveChanges();
    }
}
