// The small "Option" dialog that edits one option group: its name and whether several of its selections
// may be chosen at once. OK needs a name ("Option name must be entered."); the dialog writes nothing to
// the database: the option setup stores what it hands back.
#pragma once

#include "sales/options/OptionRecordEditDialog.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"

class Shared_OptionEditDialog : public OptionRecordEditDialog {
  public:
    Shared_OptionEditDialog();
    ~Shared_OptionEditDialog() override;

    // Puts the name into the field and the flag (nonzero: multiple selection) into the check box and runs
    // the dialog modally over parent; on OK copies the field's text and the box's state back. Answers the
    // result: 1 OK, 0 Cancel (or not shown).
    int ShowForOption(juxComponent* parent, juxString& name, int& multipleSelection);

    // 400 x 170, titled "Option": the captioned name field and the check box over OK and Cancel.
    void Build(WindowEvent* event) override;

    juxCheckBox& GetMultipleSelectionBox() { return m_multipleSelectionBox; }

  private:
    juxLabel m_nameLabel;
    juxCheckBox m_multipleSelectionBox;
};
