// The "Fuel Tax Setup" editor of one fuel tax: its name, its rate (numeric, at most six decimals),
// whether the rate is a percentage of the price and whether the tax is included in the price. It only
// collects values; RunNew and RunEdit show it and hand the values back. OK refuses a blank name and an
// empty rate, and asks before it accepts a percentage rate (fuel taxes are usually per gallon).
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class App_FuelTax : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // Empty name and rate, the percentage box unchecked, the included box checked, not accepted.
    App_FuelTax();
    ~App_FuelTax() override;

    // 530 x 250, centred; the layout. The fields keep the values RunEdit put in. Not accepted; the
    // window marked unchanged.
    void Build(WindowEvent* event) override;
    // Command 1 runs OnAccept, 2 closes.
    void HandleAction(ActionEvent* event) override;
    // The checks, then accepted and closed; a refused check leaves the editor open with its values.
    void OnAccept();

    // Shows the editor over the parent as constructed. 0 when it was not accepted (the outputs
    // untouched); 1 with the name as typed (not trimmed), the rate's value as a number and the two boxes.
    int RunNew(juxComponent* parent, juxString& name, double& rate, int& percentage, int& included);
    // The same, starting from the values given: the rate shown with six decimals.
    int RunEdit(juxComponent* parent, juxString& name, double& rate, int& percentage, int& included);

    int IsAccepted() const { return m_accepted; }
    juxTextField& GetNameField() { return m_nameField; }
    juxMaskedField& GetRateField() { return m_rateField; }
    juxCheckBox& GetPercentageBox() { return m_percentageBox; }
    juxCheckBox& GetIncludedBox() { return m_includedBox; }

  private:
    juxLabel m_nameCaption;
    juxLabel m_rateCaption;
    juxLabel m_note;
    juxTextField m_nameField;
    juxMaskedField m_rateField;
    juxCheckBox m_percentageBox;
    juxCheckBox m_includedBox;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};
