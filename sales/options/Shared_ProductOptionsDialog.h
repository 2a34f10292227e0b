// The "Product Options" dialog of the sale screen: the option groups of one product with their
// selections, from which the cashier chooses for one sale line. Its outcome is the chosen selection
// numbers (identityselectionno) joined by "," with no blanks, and the options price, the sum of their
// price differences, which the sale screen writes into the line; the line rule adds the options price
// to the unit price once per unit.
//
// OK confirms only for a product number above 0; Cancel and the close box leave the line as it was.
#pragma once

#include "core/juxProperty.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxMultiOptionsTable.h"
#include "ui/window/juxDialog.h"

#include <vector>

class Shared_ProductOptionsDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // The OK and Cancel buttons with the dialog as their handler; no product, nothing chosen.
    Shared_ProductOptionsDialog();
    ~Shared_ProductOptionsDialog() override;

    // Result 1 and closes when the product number's whole-number value is above 0; else nothing.
    void OnOK() override;
    // Result 0 and closes.
    void OnCancel() override;
    // The OK button to OnOK, the Cancel button to OnCancel.
    void HandleAction(ActionEvent* event) override;

    void SetProductNumber(const juxString& number) { m_productNumber = number; }
    const juxString& GetProductNumber() const { return m_productNumber; }
    juxMultiOptionsTable& GetOptionsTable() { return m_optionsTable; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    int GetResult() const { return m_result; }

  private:
    juxString m_productNumber;
    // Shown in the table's title.
    juxString m_productName;
    // The selection numbers joined by "," that show as chosen when the dialog opens.
    juxString m_selections;
    // The product's attached groups, one identityoptionno per name, in the order they were read.
    std::vector<juxProperty> m_optionGroups;
    juxMultiOptionsTable m_optionsTable;
    juxButton m_okButton;
    juxButton m_cancelButton;
    // 1 after OK.
    int m_result = 0;
};
