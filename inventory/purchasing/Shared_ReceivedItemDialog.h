// The "Received Item" dialog: asks for one product received from a vendor (the vendor, the purchase order
// it came against, the product by typed SKU, by a line of that order or from the product list, the
// vendor's part number, the quantity, the cost per unit, the payment term and the vendor invoice number),
// checks them and hands them back in its result fields. It writes nothing: the received-shipments screen
// and the product form save the result with Shared_ReceivedInventory::SaveShipment.
//
// Calling order: construct, Show over the parent, read IsAccepted and the results, destroy.
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class Shared_ReceivedItemDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kNewVendorCommand = 3;

    // Any argument may be empty. A product number above 0 that is found fills the product results and
    // locks the SKU and item name fields; the vendor, invoice number and term become the results.
    Shared_ReceivedItemDialog(const juxString& productNumber, const juxString& vendorNumber,
                              const juxString& invoiceNumber, const juxString& paymentTerm);
    ~Shared_ReceivedItemDialog() override;

    // 600 x 380, centred, "Received Item"; the vendor list loaded and the given term selected.
    void Build(WindowEvent* event) override;
    void HandleAction(ActionEvent* event) override;
    // The checks; the first that fails shows its box and keeps the dialog open as typed.
    void OnOK() override;
    void OnCancel() override;

    // The active vendors sorted by name; the result vendor selected when it is above 0.
    void LoadVendors();
    // The vendor setup in pick mode, then the list reloaded (keeping the result vendor's selection).
    void NewVendor();
    void ItemFromPurchaseOrder();
    void LookupProduct();

    int IsAccepted() const { return m_accepted; }
    const juxString& GetVendorNumber() const { return m_vendorNumber; }
    const juxString& GetOrderNumber() const { return m_orderNumber; }
    const juxString& GetProductNumber() const { return m_productNumber; }
    const juxString& GetSku() const { return m_sku; }
    const juxString& GetDescription() const { return m_description; }
    const juxString& GetPartNumber() const { return m_partNumber; }
    const juxString& GetDepartmentNumber() const { return m_departmentNumber; }
    const juxString& GetCategoryNumber() const { return m_categoryNumber; }
    const juxString& GetQuantity() const { return m_quantity; }
    const juxString& GetUnitCost() const { return m_unitCost; }
    const juxString& GetInvoiceNumber() const { return m_invoiceNumber; }
    const juxString& GetPaymentTerm() const { return m_paymentTerm; }

    juxComboBox& GetVendorList() { return m_vendorList; }
    juxComboBox& GetTermList() { return m_termList; }
    juxTextField& GetOrderField() { return m_orderField; }
    juxTextField& GetSkuField() { return m_skuField; }
    juxTextField& GetNameField() { return m_nameField; }
    juxTextField& GetPartField() { return m_partField; }
    juxTextField& GetQuantityField() { return m_quantityField; }
    juxTextField& GetCostField() { return m_costField; }
    juxTextField& GetInvoiceField() { return m_invoiceField; }
    juxButton& GetNewVendorButton() { return m_newVendorButton; }
    juxButton& GetFromOrderButton() { return m_fromOrderButton; }
    juxButton& GetLookupButton() { return m_lookupButton; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    // The product's number, SKU, description, department and category into the results and its SKU
    // and description into the two fields; false (nothing changed) when it is not found.
    bool TakeProduct(const juxString& productNumber);
    void ApplyProduct(const INVENTORYINFO& product);

    juxString m_vendorNumber;
    juxString m_orderNumber;
    juxString m_productNumber;
    juxString m_sku;
    juxString m_description;
    juxString m_partNumber;
    juxString m_departmentNumber;
    juxString m_categoryNumber;
    juxString m_quantity;
    juxString m_unitCost;
    juxString m_invoiceNumber;
    juxString m_paymentTerm;
    int32_t m_accepted = 0;
    bool m_productGiven = false;

    std::array<juxLabel, 9> m_captions;
    juxComboBox m_vendorList;
    juxTextField m_orderField;
    juxTextField m_skuField;
    juxTextField m_nameField;
    juxTextField m_partField;
    juxTextField m_quantityField;
    juxTextField m_costField;
    juxComboBox m_termList;
    juxTextField m_invoiceField;
    juxButton m_newVendorButton;
    juxButton m_fromOrderButton;
    juxButton m_lookupButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
};
