// The "Tax Type" dialog: the name and the rate of one tax type, typed for the tax type setup's New and
// Edit. It stores nothing: Edit hands the typed values back when the user leaves with OK.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "shell/setup/juxSetupDialog.h"

class Shared_TaxItem : public juxSetupDialog {
  public:
    Shared_TaxItem();
    ~Shared_TaxItem() override;

    // Shows name and rate in the fields and runs the dialog modally over parent. 1 after OK, with the
    // fields copied back into name and rate; 0 otherwise, both left as they were.
    int Edit(juxComponent* parent, juxString& name, juxString& rate);

    // 400 x 160, centred, "Tax Name:" over "Tax Rate:", OK and Cancel.
    void Build(WindowEvent* event) override;

    juxTextField& GetNameField() { return m_nameField; }
    juxMaskedField& GetRateField() { return m_rateField; }

  private:
    juxLabel m_nameCaption;
    juxLabel m_rateCaption;
    juxTextField m_nameField;
    juxMaskedField m_rateField;
    juxButton m_okButton;
    juxButton m_cancelButton;
};
