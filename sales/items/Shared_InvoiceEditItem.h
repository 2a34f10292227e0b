// The "Edit Item" dialog: one line of a sale or of a return, its SKU and item name shown, its quantity,
// unit price, discount percent and employee changed. It works on its value fields only: the caller
// presets them, shows the dialog and reads them back when saved is 1. It reads the active employees for
// its list and writes nothing; it validates nothing either, the caller decides what it uses.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/window/juxDialog.h"

class Shared_InvoiceEditItem : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;

    // The controls, empty value fields and the employee list already loaded.
    Shared_InvoiceEditItem();
    ~Shared_InvoiceEditItem() override;

    // 520 x 280, centred, "Edit Item": the value fields shown, the employee of employeeNo selected (none
    // for an empty or unlisted number), saved 0.
    void Build(WindowEvent* event) override;
    // SaveAndClose.
    void OnOK() override;
    // CloseCancelled.
    void OnCancel() override;
    // OK to SaveAndClose, Cancel to CloseCancelled; other sources are ignored.
    void HandleAction(ActionEvent* event) override;

    // The active employees, "first last" in the order of their texts, each valued by its number.
    void LoadEmployees();
    // The shown values back into the value fields (employeeNo empty when none is selected), saved 1,
    // closes.
    void SaveAndClose();
    // saved 0 and closes; the value fields stay as preset.
    void CloseCancelled();

    juxMaskedField& GetQuantityField() { return m_quantityField; }
    juxMaskedField& GetUnitPriceField() { return m_unitPriceField; }
    juxMaskedField& GetDiscountField() { return m_discountField; }
    juxComboBox& GetEmployeeList() { return m_employeeList; }
    juxLabel& GetSkuLabel() { return m_skuValue; }
    juxLabel& GetDescriptionLabel() { return m_descriptionValue; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

    int saved = 0;
    juxString sku;
    juxString quantity;
    juxString unitPrice;
    juxString description;
    juxString discountPercent;
    juxString employeeNo;

  private:
    juxLabel m_skuCaption;
    juxLabel m_descriptionCaption;
    juxLabel m_quantityCaption;
    juxLabel m_unitPriceCaption;
    juxLabel m_discountCaption;
    juxLabel m_skuValue;
    juxLabel m_descriptionValue;
    juxLabel m_employeeCaption;
    juxMaskedField m_quantityField;
    juxMaskedField m_unitPriceField;
    juxMaskedField m_discountField;
    juxComboBox m_employeeList;
    juxButton m_okButton;
    juxButton m_cancelButton;
};
