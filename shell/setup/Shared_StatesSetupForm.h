// The form card of the states setup: the heading "State/Province", the code and name fields over Save and
// Cancel. It remembers the code an edited state had, which tells the list an edit from a new state.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"

class Shared_StatesSetupForm : public juxSetupFormPanel {
  public:
    Shared_StatesSetupForm();
    ~Shared_StatesSetupForm() override;

    // Both fields and the former code empty.
    void ClearForm() override;
    // record: a STATEINFO (anything else, or null, changes nothing).
    void LoadRecord(juxObject* record) override;
    // An empty code: the warning "Error" / "Please enter at minimum a state code", and the form stays.
    // Else the state as typed (blanks kept) goes to the list.
    void Save() override;

    juxTextField& GetCodeField() { return m_codeField; }
    juxTextField& GetNameField() { return m_nameField; }
    const juxString& GetFormerCode() const { return m_formerCode; }

  private:
    juxLabel m_heading;
    juxLabel m_codeCaption;
    juxLabel m_nameCaption;
    juxString m_formerCode;
    juxTextField m_codeField;
    juxTextField m_nameField;
};
