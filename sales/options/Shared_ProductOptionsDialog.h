// The "Product Options" dialog of the sale screen: the option groups of one product with their
// selections, from which the cashier chooses for one sale line. Its outcome is the chosen selection
// numbers (identityselectionno) joined by "," with no blanks, and the options price, the sum of their
// price differences, which the sale screen writes into the line; the line rule adds the options price
// to the unit price once per unit.
//
// OK confirms only for a product number above 0; Cancel and the close box leave the line as it was.
//
// The groups are listed in optionlist order (a group attached twice shows once); an attached group whose
// optionlist row is inactive or missing is not shown, though the product still counts as having options.
// A selection shows as chosen only when its number is in the selections handed in, never by default.
#pragma once

#include "core/juxProperty.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxMultiOptionsTable.h"
#include "ui/window/juxDialog.h"

#include <vector>

class juxDatabase;

class Shared_ProductOptionsDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // The OK and Cancel buttons with the dialog as their handler; no product, nothing chosen.
    Shared_ProductOptionsDialog();
    ~Shared_ProductOptionsDialog() override;

    // The one entry point. A product number that is not a whole number of at least 1: the box
    // "Invalid product Number" with the number as its text, 0. A product without active attachments: 0,
    // nothing shown. Otherwise runs the dialog over parent with selections as the chosen ones; after OK
    // selections becomes the chosen selection numbers joined by "," in table order and optionsPrice the
    // plain sum of their price differences, and the answer is 1. Else 0, both untouched.
    int ChooseOptions(juxComponent* parent, const juxString& productNumber, const juxString& productName,
                      juxString& selections, double& optionsPrice);

    // 700 x 640, centred, result 0: the options table over OK and Cancel; LoadOptions.
    void Build(WindowEvent* event) override;
    // Refills the options table: per attached active group in optionlist order a heading, then its active
    // selections as check rows (a group whose ismultiselect is "Y", any case) or radio rows.
    void LoadOptions();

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
    // Refills m_optionGroups from the product's active productoptions rows in stored order.
    void ReadOptionGroups();
    // The group's active selections in stored order as check rows (multiple) or radio rows, chosen when
    // their number is one of chosenNumbers.
    void AddSelections(juxDatabase& database, const juxString& group, bool multiple,
                       const std::vector<juxString>& chosenNumbers, const juxString& symbol);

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
