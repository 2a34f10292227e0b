// The "Item Vendors" dialog: for one product, the vendors it can be bought from and each one's price
// (rows of item_suppliers; no other screen reads them). "Add Vendor" adds a row the user fills in the
// grid (the same vendor may be added twice, a row may have none), "Delete Vendor" takes the current row
// out; nothing is written before OK, and Cancel over unsaved changes asks whether to save them. A
// product number below 1 makes "Add Vendor" and OK do nothing.
//
// The product form constructs it on its stack and calls ShowForItem for a saved product.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_ItemSuppliers : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCommand = 3;
    static constexpr int kDeleteCommand = 4;

    // The four buttons with the dialog as their handler; nothing bound.
    Shared_ItemSuppliers();
    ~Shared_ItemSuppliers() override;

    // Stores the product's number and name and runs the dialog over parent: 1 when OK wrote the rows,
    // else 0.
    int ShowForItem(juxComponent* parent, const juxString& itemNumber, const juxString& caption);

    // 600 x 500, centred, titled with the name and " cost by vendor", as is the grid, which is bound to
    // the product's rows.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    // By command id: 1 SaveChanges, 2 Cancel, 3 a new row, 4 the current row removed ("Nothing
    // selected" / "Please select the vendor you wish to delete from this list" without one).
    void HandleAction(ActionEvent* event) override;

    // Every row gets the product's number and the grid is written: saved flag 1 and the dialog closes;
    // a refused write shows the grid's box, then "Database Error" / "Error saving changes", and the
    // dialog stays open with the rows as edited.
    void SaveChanges();
    // Over changes, "Would you like to save the changes you have made?": Yes is SaveChanges. Otherwise
    // the dialog closes unwritten with the saved flag 0.
    void Cancel();

    juxTable& GetGrid() { return m_grid; }
    int GetSaved() const { return m_saved; }

  private:
    bool HasProduct() const { return m_itemNumber.ToInt64() >= 1; }

    juxString m_itemNumber;
    juxString m_caption;
    juxTable m_grid;
    juxButton m_addButton;
    juxButton m_deleteButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_saved = 0;
};
