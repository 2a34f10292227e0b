// The "Language Setup" dialog: the active language, whether it reads right to left, and the table
// language_dictionary edited one language at a time in a grid of two columns, the label and that
// language's text (edited in place). The language menus construct it on their stack, run it with
// juxDialog::Show and destroy it when Show returns; IsSaved tells whether Save closed it.
//
// Picking a language in the list only shows its column (writing the grid's edits of the previous one
// first); the active language, its direction and the translations the captions show change only through
// Save. Add, Edit and Delete write the grid at once. The OK and Cancel keys do nothing: the dialog
// closes through its Save and Cancel buttons.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <cstdint>

class Shared_LanguageTableDialog : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kEditCommand = 4;
    static constexpr int kDeleteCommand = 5;

    Shared_LanguageTableDialog();
    ~Shared_LanguageTableDialog() override;

    // 800 x 600, centred, "Language Setup"; the language list set to the active language and the grid
    // bound to its column (nothing bound while no language is active).
    void Build(WindowEvent* event) override;
    // Command 1 Save, 2 Cancel, 3 Add, 4 Edit, 5 Delete; other commands are ignored.
    void HandleAction(ActionEvent* event) override;
    // A new language picked in the list shows its column.
    void HandleSelection(SelectionEvent* event) override;
    // The OK and Cancel keys do nothing here.
    void OnOK() override {}
    void OnCancel() override {}

    // Writes the grid's unsaved edits, then binds it to table language_dictionary with the columns
    // "Software Label" and the named language's ("other" for a name that is none of the eleven). An
    // empty name changes nothing.
    void LoadLanguageTable(const juxString& name);

    // 1 after Save closed the dialog, else 0.
    int IsSaved() const { return m_saved; }

    juxComboBox& GetLanguageList() { return m_languageList; }
    juxCheckBox& GetRightToLeftBox() { return m_rightToLeftBox; }
    juxTable& GetGrid() { return m_grid; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    juxButton& GetAddButton() { return m_addButton; }
    juxButton& GetEditButton() { return m_editButton; }
    juxButton& GetDeleteButton() { return m_deleteButton; }

  private:
    void SaveSettings();
    void CancelSetup();
    void AddLabel();
    void EditLabel();
    void DeleteLabel();

    juxLabel m_languageCaption;
    juxComboBox m_languageList;
    juxCheckBox m_rightToLeftBox;
    juxTable m_grid;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    juxButton m_addButton;
    juxButton m_editButton;
    juxButton m_deleteButton;
    int32_t m_saved = 0;
};
