// The small "Product Setup" dialog through which the department and item tree adds a product to a
// department or edits one: SKU, name, tax code, category, unit price and quantity on hand. It writes the
// product's row of `inventory` itself; the out texts carry what was entered when the row was written.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class App_ItemSetup : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // Fills the category combo (active "STOCK" categories) and the tax-code combo (active tax codes).
    App_ItemSetup();
    ~App_ItemSetup() override;

    // 600 x 350, centred, titled "Product Setup".
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;

    // A new product of the department; true when its row was written, the out texts then hold it.
    bool ShowNew(juxComponent* parent, const juxString& deptNo, juxString& itemNo, juxString& sku, juxString& name,
                 juxString& taxNo, juxString& categoryNo, juxString& price, juxString& quantity);
    // The product itemNo of the department; true when its row was written, the texts then hold what was
    // entered; unchanged otherwise.
    bool ShowEdit(juxComponent* parent, const juxString& deptNo, const juxString& itemNo, juxString& sku,
                  juxString& name, juxString& taxNo, juxString& categoryNo, juxString& price, juxString& quantity);

    // The "OK" button: checks, writes the row and closes; a refusal keeps the dialog open.
    void SaveItem();
    // The "Cancel" button: nothing saved, the dialog closes.
    void Cancel();

    juxTextField& GetSkuField() { return m_skuField; }
    juxTextField& GetNameField() { return m_nameField; }
    juxComboBox& GetTaxCombo() { return m_taxCombo; }
    juxComboBox& GetCategoryCombo() { return m_categoryCombo; }
    juxMaskedField& GetPriceField() { return m_priceField; }
    juxMaskedField& GetQuantityField() { return m_quantityField; }
    juxLabel& GetLabel(int index) { return m_labels[index]; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    void FillCombos();
    bool SkuTaken(const juxString& sku);
    bool WriteRow();

    juxString m_deptNo;
    juxString m_itemNo;
    juxString m_loadedSku;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxLabel m_labels[6];
    juxTextField m_skuField;
    juxTextField m_nameField;
    juxComboBox m_taxCombo;
    juxComboBox m_categoryCombo;
    juxMaskedField m_priceField;
    juxMaskedField m_quantityField;
    int m_isNew = 1;
    int m_saved = 0;
};
