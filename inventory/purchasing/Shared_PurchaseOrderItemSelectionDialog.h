// The purchase-order line picker: the active lines of one order (rows of purchase_order), of which the
// user picks one with "Select Item", OK or a double click. The received-item dialog opens it for the
// order a received item is taken from and, when IsAccepted, loads GetSelectedItemNo. It only reads.
#pragma once

#include "inventory/products/GridPickDialog.h"

class Shared_PurchaseOrderItemSelectionDialog : public GridPickDialog {
  public:
    explicit Shared_PurchaseOrderItemSelectionDialog(const juxString& orderNumber);
    ~Shared_PurchaseOrderItemSelectionDialog() override;

    // 900 x 500, centred: the grid "Purchase Order# " + the number over the two buttons, lines loaded.
    void Build(WindowEvent* event) override;

    void LoadLines();
    // No current row: the error "No item is selected" / "Please select an item"; a number not above 0:
    // the warning "Invalid item selection." / "You have not selected an item"; otherwise accepted and
    // closed.
    void SelectCurrentItem() { PickCurrentRow(); }
    void CancelSelection() { CancelPick(); }

    int IsAccepted() const { return IsPicked(); }
    const juxString& GetSelectedItemNo() const { return GetPickedItemNo(); }

  private:
    juxString m_orderNumber;
};
