// The touch dialog "Add Item(s) to invoice" through which the cashier picks one product for the sale: the
// active stock categories as a column of buttons, the products of the pressed category (or of a search by
// a part of the name) as a grid of buttons, and one press on a product to take it. The product's data comes
// back in the result fields with added 1; the dialog writes nothing.
//
// The result fields are written only by a pick, which sets all of them (quantity "1", discountPercent
// empty), so what a caller preset is never read. A category with more than 12 products is paged by the
// grid's own row and page buttons and the wheel. Pictures go through juxResolvePicturePath: a category
// or picture name that would leave the images folder draws its button without a picture.
#pragma once

#include "sales/items/InvoiceItemResult.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxButtonGrid.h"
#include "ui/controls/juxButtonMenu.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>

class Shared_InvoiceAddItem : public juxDialog, public InvoiceItemResult {
  public:
    static constexpr int kCloseCommand = 2;
    static constexpr int kSearchCommand = 3;

    // The controls; the result fields empty, added 0.
    Shared_InvoiceAddItem();
    ~Shared_InvoiceAddItem() override;

    // 800 x 600, centred: the name search over the category column and the item grid, Close below; the
    // categories loaded, the grid empty, added 0.
    void Build(WindowEvent* event) override;
    // CloseAccepted.
    void OnOK() override;
    // CloseCancelled.
    void OnCancel() override;
    // Close, Search, a product of the grid, a category, in that order.
    void HandleAction(ActionEvent* event) override;

    // added 1, then closes.
    void CloseAccepted();
    // added 0, then closes.
    void CloseCancelled();
    // The active "STOCK" categories sorted by name, each with its picture "cat_" + name + ".gif" and its
    // colours; the column is left empty when nothing can be read.
    void LoadCategories();
    // The category's active products in the order the database gives them; the name is not used.
    void LoadCategoryItems(const juxString& categoryNo, const juxString& categoryName);
    // The active products whose description holds the text (matched as typed); a text under two
    // characters only shows "Invalid item name" and keeps the grid.
    void SearchItemsByName(const juxString& text);

    juxButtonMenu& GetCategoryMenu() { return m_categoryMenu; }
    juxButtonGrid& GetItemGrid() { return m_itemGrid; }
    juxTextField& GetNameField() { return m_nameField; }
    juxButton& GetSearchButton() { return m_searchButton; }
    juxButton& GetCloseButton() { return m_closeButton; }

    int32_t added = 0;
    juxString discountPercent;

  private:
    // The grid emptied, then one button per active inventory row with column = value.
    void LoadItems(const juxString& column, const juxString& op, const juxString& value);
    // The pressed product loaded into the result fields and the dialog accepted; an error when it no
    // longer loads.
    void PickItem(int64_t itemNumber);

    juxButtonMenu m_categoryMenu;
    juxButtonGrid m_itemGrid;
    juxLabel m_nameLabel;
    juxTextField m_nameField;
    juxButton m_searchButton;
    juxButton m_closeButton;
};
