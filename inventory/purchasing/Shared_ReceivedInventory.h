// The "Received Inventory" screen: goods arriving from a vendor are recorded per vendor invoice, one
// received_inventory row per product received. The first line saved for a vendor and invoice number
// also makes the vendor invoice (received_inventory_header, with its term and due date); every saved or
// deleted line moves the product's stock and recomputes the invoice (RecalculateVendorInvoice). The
// grid shows the lines of the current invoice; only their dates can be edited there, and such an edit
// changes neither stock nor the invoice.
//
// Opened: no vendor, no date, no invoice, the grid empty, Add Item and Delete Item disabled. A vendor,
// a date or a term chosen later changes the labels only; New Shipment and Edit Shipment load an invoice.
#pragma once

#include "core/juxRegisteredServices.h"
#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <array>

class juxComponent;

class Shared_ReceivedInventory : public juxDialog {
  public:
    static constexpr int kCloseCommand = 2;
    static constexpr int kAddItemCommand = 7;
    static constexpr int kDeleteItemCommand = 8;
    static constexpr int kSelectCommand = 9; // Select Shipment Date and Select Vendor
    static constexpr int kNewShipmentCommand = 10;
    static constexpr int kEditShipmentCommand = 11;
    static constexpr int kPrintReceiptCommand = 12;

    Shared_ReceivedInventory();
    ~Shared_ReceivedInventory() override;

    // Maximized "Received Inventory" with the five terms listed and "NONE" selected.
    void Build(WindowEvent* event) override;
    // By the button that fired.
    void HandleAction(ActionEvent* event) override;
    // Both offer to write pending grid edits, then close.
    void OnOK() override;
    void OnCancel() override;

    void SelectVendor();
    void SelectShipmentDate();
    void NewShipment();
    void EditShipment();
    // Binds the grid to the current vendor's lines of that invoice (after offering to write pending
    // edits); Add Item follows the vendor, Delete Item too.
    void LoadShipment(juxString invoiceNumber);
    void AddItem();
    void DeleteItem();
    void PrintReceipt();
    void ViewByPurchaseOrder();

    // Saves one received line with what goes with it: the stock movement of its whole quantity, the
    // vendor's part number (once per part number), the vendor invoice row for the first line of the
    // invoice and the invoice's recomputation. 1 when the line was written (whatever happened after),
    // 0 otherwise; nothing else is written then.
    static int SaveShipment(juxString& vendorNumber, juxString& orderNumber, juxString& productNumber,
                            juxString& description, juxString& quantity, juxString& unitPrice, juxString& sku,
                            juxString& shipmentDate, juxString& employeeNumber, juxString& partNumber,
                            juxString& paymentTerm, juxString& invoiceNumber);

    const juxString& GetVendorNumber() const { return m_vendorNumber; }
    const juxString& GetShipmentDate() const { return m_shipmentDate; }
    juxTable& GetGrid() { return m_grid; }
    juxComboBox& GetTermList() { return m_termList; }
    juxTextField& GetInvoiceField() { return m_invoiceField; }
    juxButton& GetButton(int command);
    juxButton& GetSelectVendorButton() { return m_selectVendorButton; }
    juxButton& GetByOrderButton() { return m_byOrderButton; }
    // The value labels: name, address, city line, telephone, then the shipment date.
    const juxLabel& GetValueLabel(int index) const { return m_values[static_cast<size_t>(index)]; }

    // The registered opener: the screen over the parent; the answer is Show's.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    // Over pending grid edits, "Changes have been made, ..."; yes writes them.
    void OfferToSaveChanges();
    void ShowVendor(const juxString& vendorNumber);
    bool HasVendor() const { return m_vendorNumber.ToLong() > 0; }

    juxString m_vendorNumber;
    juxString m_shipmentDate;

    juxLabel m_title;
    juxSeparator m_separator;
    juxLabel m_vendorHeading;
    juxLabel m_dateHeading;
    juxLabel m_termHeading;
    std::array<juxLabel, 5> m_captions; // name, address, city, telephone, invoice
    std::array<juxLabel, 5> m_values;   // name, address, city, telephone, shipment date
    juxTextField m_invoiceField;
    juxComboBox m_termList;
    juxTable m_grid;
    juxButton m_byOrderButton;
    juxButton m_newShipmentButton;
    juxButton m_editShipmentButton;
    juxButton m_selectDateButton;
    juxButton m_selectVendorButton;
    juxButton m_addItemButton;
    juxButton m_deleteItemButton;
    juxButton m_printButton;
    juxButton m_closeButton;
};

// The vendor invoice with its lines and totals, as a report preview over parent; nothing when the
// invoice row does not exist.
void PrintVendorInvoice(juxComponent* parent, const juxString& vendorNumber, const juxString& invoiceNumber);
// Every active line received against the order, of any vendor and invoice; nothing when there is none.
void PrintPurchaseOrderReceivables(juxComponent* parent, const juxString& orderNumber);
