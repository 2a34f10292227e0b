// The "Currency Denominations" dialog: the station's twelve face values of the cashier's count, one
// numeric field each (at most two decimals), kept in the active row of currency_denominations. Save
// writes the twelve values as the fields give them into the active row, or into a new row when there is
// none, with the saving user's employee number; Cancel closes without writing. A non-empty value below
// 0.01 is refused, naming the first such field; every refusal and database failure leaves the dialog
// open after the box "Error saving the information". No right is tested.
#pragma once

#include "banking/cash/ActiveDenominations.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/window/juxDialog.h"

#include <array>

class Shared_CurrencyDenominationsSetup : public juxDialog {
  public:
    Shared_CurrencyDenominationsSetup();
    ~Shared_CurrencyDenominationsSetup() override;

    // 300 x 430, centred: label and field n in row n - 1, Save and Cancel below; then the fields filled
    // from the active row (LoadDenominations).
    void Build(WindowEvent* event) override;
    void OnOK() override;
    // Save runs Save, Cancel closes; recognised by the event's source id.
    void HandleAction(ActionEvent* event) override;

    // Every field emptied, then the active row's values put in; all stay empty without one. 1 when the
    // table was read (with or without a row), 0 when it could not be.
    int LoadDenominations();
    // The check of the fields, then the write of the active row (added when missing). 1 when written.
    int SaveDenominations();
    // SaveDenominations, then closes; a failure shows "Error saving the information" and stays open.
    void Save();

    juxMaskedField& GetField(int number) { return m_fields.at(static_cast<size_t>(number - 1)); }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    std::array<juxLabel, kDenominationCount> m_labels;
    std::array<juxMaskedField, kDenominationCount> m_fields;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};
