// The product picker: the active products that are not services (rows of inventory with isActive other
// than "N" and isService other than "Y"), by description, with the columns "SKU" and "Description".
// "Select Product", OK and a double click on a row pick the current row; Cancel and the close box leave
// nothing picked. The caller constructs it, shows it and reads IsChosen and GetChosenItemNo.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

class Shared_ProductOnlySelectionDialog : public juxDialog, public juxMouseHandler {
  public:
    static constexpr int kCancelCommand = 2;
    static constexpr int kSelectCommand = 3;

    Shared_ProductOnlySelectionDialog();
    ~Shared_ProductOnlySelectionDialog() override;

    // 900 x 500, centred, "Select the product you received...": the grid "Product List" over the two
    // buttons; the products loaded; nothing chosen.
    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;
    // A double click on the grid while it has a current row picks it.
    void HandleMouse(MouseEvent* event) override;

    void LoadProducts();
    // No current row: the error "Please select a product" / "No product is selected". A number not above
    // 0: the warning "You have not selected a product" / "Invalid product selection.". Otherwise chosen,
    // and the dialog closes.
    void SelectProduct();

    int IsChosen() const { return m_chosen; }
    const juxString& GetChosenItemNo() const { return m_chosenItemNo; }
    juxTable& GetGrid() { return m_grid; }
    juxButton& GetSelectButton() { return m_selectButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    juxTable m_grid;
    juxButton m_selectButton;
    juxButton m_cancelButton;
    int m_chosen = 0;
    juxString m_chosenItemNo;
};
