// The small "Option" dialog that edits one option group: its name and whether several of its selections
// may be chosen at once. OK needs a name; the dialog writes nothing to the database: the option setup
// stores what it hands back.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class Shared_OptionEditDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    Shared_OptionEditDialog();
    ~Shared_OptionEditDialog() override;

    // Puts the name into the field and the flag (nonzero: multiple selection) into the check box and runs
    // the dialog modally over parent; on OK copies the field's text and the box's state back. Answers the
    // result: 1 OK, 0 Cancel (or not shown).
    int ShowForOption(juxComponent* parent, juxString& name, int& multipleSelection);

    // 400 x 170, centred, result 0: the captioned name field and the check box over OK and Cancel.
    void Build(WindowEvent* event) override;
    // Refuses an empty name ("Missing value") and stays open; else result 1 and closes.
    void OnOK() override;
    // Result 0 and closes.
    void OnCancel() override;
    // OK to OnOK, Cancel to OnCancel.
    void HandleAction(ActionEvent* event) override;

    int GetResult() const { return m_result; }
    juxTextField& GetNameField() { return m_nameField; }
    juxCheckBox& GetMultipleSelectionBox() { return m_multipleSelectionBox; }

  private:
    juxLabel m_nameLabel;
    juxTextField m_nameField;
    juxCheckBox m_multipleSelectionBox;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_result = 0;
};
