// The product picker: the active products that are not services (rows of inventory with isActive other
// than "N" and isService other than "Y"), by description, with the columns "SKU" and "Description".
// "Select Product", OK and a double click on a row pick the current row; Cancel and the close box leave
// nothing picked. The caller constructs it, shows it and reads IsChosen and GetChosenItemNo.
#pragma once

#include "inventory/products/GridPickDialog.h"

class Shared_ProductOnlySelectionDialog : public GridPickDialog {
  public:
    Shared_ProductOnlySelectionDialog();
    ~Shared_ProductOnlySelectionDialog() override;

    // 900 x 500, centred, "Select the product you received...": the grid "Product List" over the two
    // buttons; the products loaded; nothing chosen.
    void Build(WindowEvent* event) override;

    void LoadProducts();
    // No current row: the error "Please select a product" / "No product is selected". A number not above
    // 0: the warning "You have not selected a product" / "Invalid product selection.". Otherwise chosen,
    // and the dialog closes.
    void SelectProduct() { PickCurrentRow(); }

    int IsChosen() const { return IsPicked(); }
    const juxString& GetChosenItemNo() const { return GetPickedItemNo(); }
};
