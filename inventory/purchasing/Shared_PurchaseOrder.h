// The "Purchase Order" screen: a manager writes an order for goods to one vendor, line by line or from a
// suggested list of the products at or below their minimum, looks up and prints saved orders, adds lines
// to or removes lines from a saved order, and voids an order with a reason. Each saved line moves its
// product's on-order count (UpdateOnOrderQuantity).
//
// Three states: no order (read-only document, only New Order, View Order and Close work), a new order
// (vendor chosen, no number yet; the document is edited in place and nothing is written until Save) and
// a saved order (has a number; read-only, Save writes nothing again, Add Item and Delete Item write at
// once). Only a user holding ProcessPurchaseOrders may open it.
#pragma once

#include "core/juxRegisteredServices.h"
#include "core/juxString.h"
#include "sales/documents/juxPurchaseOrderComponent.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

class Shared_PurchaseOrder : public juxDialog {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCloseCommand = 2;
    static constexpr int kNewOrderCommand = 3;
    static constexpr int kViewOrderCommand = 4;
    static constexpr int kVoidOrderCommand = 5;
    static constexpr int kPrintCommand = 6;
    static constexpr int kAddItemCommand = 7;
    static constexpr int kDeleteItemCommand = 8;

    Shared_PurchaseOrder();
    ~Shared_PurchaseOrder() override;

    // Maximized "Purchase Order": the document beside the column of buttons, the company block filled,
    // no order; without the right the "Permission denied" box and the screen never shows.
    void Build(WindowEvent* event) override;
    // With a modified document, asks to save it; answered yes, a failed save keeps the screen open.
    int CanClose(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    // The commands; 1 done, 0 not done.
    int NewOrder();
    int ViewOrder();
    int LoadOrder(juxString orderNumber);
    int SaveOrder();
    int VoidOrder();
    int AddItem();
    int DeleteItem();
    int PrintOrder();
    // SaveOrder; on success accepted and closed.
    void SaveAndClose();

    // Suggested lines for the products whose stock is at or below their minimum; only for a new order.
    void AutoGenerateList();
    // The document is editable only with enable and no number; the five order buttons follow enable.
    void SetOrderControls(int enable);
    // The next value of the counter "IDENTITYORDERNO".
    int NextOrderNumber(juxString& out);

    int HasOrderNumber() const { return m_orderNumber.ToLong() > 0 ? 1 : 0; }
    const juxString& GetOrderNumber() const { return m_orderNumber; }
    const juxString& GetVendorNumber() const { return m_vendorNumber; }
    int IsAccepted() const { return m_accepted; }
    juxPurchaseOrderComponent& GetDocument() { return m_document; }
    juxButton& GetButton(int command);

    // The registered opener: the screen over the parent; the answer is Show's.
    static juxScreenAnswer Open(juxComponent* parent, const juxScreenArguments& arguments);

  private:
    // The order's active rows of purchase_order, opened on recordset id; false when they cannot be.
    bool OpenOrderLines(uint32_t id, const juxString& orderNumber);
    // The line checks of the first save: the first failing one shows its box; false then.
    bool ValidateLines();
    // Step 6 of the first save: the lines written under number; false when their update failed.
    bool WriteLines(const juxString& number, const juxString& orderDate);
    // The header row just written for number deleted again after its lines failed.
    void RemoveHeader(const juxString& number);
    // The vendor block from the stored vendor; masked telephone for a saved order.
    void ShowVendor(const juxString& vendorNumber, int maskTelephone);

    juxPurchaseOrderComponent m_document;
    juxButton m_newOrderButton;
    juxButton m_viewOrderButton;
    juxButton m_voidOrderButton;
    juxButton m_addItemButton;
    juxButton m_deleteItemButton;
    juxButton m_saveButton;
    juxButton m_printButton;
    juxButton m_closeButton;
    juxString m_orderNumber;
    juxString m_vendorNumber;
    int m_accepted = 0;
};
