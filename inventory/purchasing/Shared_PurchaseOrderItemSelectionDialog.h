// The purchase-order line picker: the active lines of one order (rows of purchase_order), of which the
// user picks one with "Select Item", OK or a double click. The received-item dialog opens it for the
// order a received item is taken from and, when IsAccepted, loads GetSelectedItemNo. It only reads.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class Shared_PurchaseOrderItemSelectionDialog : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectCommand = 3;

    explicit Shared_PurchaseOrderItemSelectionDialog(const juxString& orderNumber);
    ~Shared_PurchaseOrderItemSelectionDialog() override;

    // 900 x 500, centred: the grid "Purchase Order# " + the number over the two buttons, lines loaded.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid while it has a current row picks it.
    void HandleMouse(MouseEvent* event) override;

    void LoadLines();
    // No current row: the error "No item is selected" / "Please select an item"; a number not above 0:
    // the warning "Invalid item selection." / "You have not selected an item"; otherwise accepted and
    // closed.
    void SelectCurrentItem();
    void CancelSelection();

    int IsAccepted() const { return m_accepted; }
    const juxString& GetSelectedItemNo() const { return m_selectedItemNo; }
    juxTable& GetGrid() { return m_grid; }
    juxButton& GetSelectButton() { return m_selectButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    juxTable m_grid;
    juxButton m_selectButton;
    juxButton m_cancelButton;
    int m_accepted = 0;
    juxString m_orderNumber;
    juxString m_selectedItemNo;
};
