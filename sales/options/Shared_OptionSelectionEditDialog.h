// The small "Option Selection" dialog that edits one selection of an option group: its name, its price
// and weight differences, its quantity and whether it is the group's default. OK needs a name ("Selection
// name must be entered."); the other three texts are taken as typed, whatever they hold. It writes
// nothing to the database: the option setup stores what it hands back.
#pragma once

#include "sales/options/OptionRecordEditDialog.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"

class Shared_OptionSelectionEditDialog : public OptionRecordEditDialog {
  public:
    Shared_OptionSelectionEditDialog();
    ~Shared_OptionSelectionEditDialog() override;

    // Puts the four texts into the fields and the flag (nonzero: the default) into the check box and
    // runs the dialog modally over parent; on OK copies them back. Answers the result: 1 OK, 0 Cancel
    // (or not shown).
    int ShowForSelection(juxComponent* parent, juxString& name, juxString& priceDifference,
                         juxString& weightDifference, juxString& quantity, int& isDefault);

    // 400 x 240, titled "Option Selection": the four captioned fields and the check box over OK and
    // Cancel.
    void Build(WindowEvent* event) override;

    juxTextField& GetPriceDifferenceField() { return m_priceDifferenceField; }
    juxTextField& GetWeightDifferenceField() { return m_weightDifferenceField; }
    juxTextField& GetQuantityField() { return m_quantityField; }
    juxCheckBox& GetDefaultBox() { return m_defaultBox; }

  private:
    juxLabel m_nameLabel;
    juxLabel m_priceDifferenceLabel;
    juxTextField m_priceDifferenceField;
    juxLabel m_weightDifferenceLabel;
    juxTextField m_weightDifferenceField;
    juxLabel m_quantityLabel;
    juxTextField m_quantityField;
    juxCheckBox m_defaultBox;
};
