// The product finder "Select a Product/Service to add to the invoice...": the active products and
// services of table inventory in a table narrowed by category, by type, or by a part of the description
// or of the SKU. A double click selects a row: its SKU, a quantity of 1, its price and its part numbers
// still in stock appear on the right. "Add To Invoice" checks the selection, reads the product again by
// the selected SKU and hands back its data, the quantity as typed and the checked part numbers in the
// result fields with added 1. The dialog writes nothing.
//
// What the dialog shows is what it hands back: the quantity field takes digits only, as the quantity
// cell of the return document does, and the price field only shows the product's price (it takes no
// typing), since the result carries the stored price and the returns screen prices its line itself.
// The quantity field selects its whole text when it takes the focus, by Tab or by a click, so that typing
// replaces the 1 a double click puts there; a further click places the caret.
//
// The selected SKU can be typed by hand. The part numbers listed belong to the product double-clicked
// (or preset) last, so they are returned only when the product found by the SKU is that product: the
// parts of one product never go out with another.
#pragma once

#include "sales/items/InvoiceItemResult.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxCheckList.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxMouseHandler.h"

#include <cstdint>
#include <vector>

class Shared_InvoiceItemEntry : public juxDialog, public juxMouseHandler, public InvoiceItemResult {
  public:
    static constexpr int kAddCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kFilterCommand = 4;
    static constexpr int kFindDescriptionCommand = 6;
    static constexpr int kFindSkuCommand = 7;
    // The category list's entry that lists every product.
    static constexpr const char16_t* kAllCategories = u"ALLITEMS";

    // With showPrice non-zero the price field is shown; a non-empty initialSku runs the SKU search when
    // the dialog opens. Result fields and partNumbers empty.
    Shared_InvoiceItemEntry(int showPrice, const juxString& initialSku);
    ~Shared_InvoiceItemEntry() override;

    // 900 x 600, centred: the filters and the table on the left, the selection on the right; the preset
    // sku, quantity and unitPrice shown, every active product listed (the parts of a preset sku's product
    // too), the categories loaded, then the initial SKU search.
    void Build(WindowEvent* event) override;
    // AddSelectedItem.
    void OnOK() override;
    // CloseCancelled.
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;
    // A double click on a row selects its product.
    void HandleMouse(MouseEvent* event) override;

    // The active rows of the type checked ("Services", "Products", else both), sorted by description.
    void LoadItems();
    // The active rows whose description (SKU) holds the search field's text, all for an empty text, in
    // the database's order; the other filters back to their start.
    void FindByDescription();
    void FindBySku();
    // The product's active parts that are in stock: never sold, or returned on or after the last sale.
    void LoadPartNumbers(const juxString& itemNumber);
    // The checks, the product read again by the selected SKU, the result fields, added 1 and closes.
    void AddSelectedItem();
    // added 0 and closes.
    void CloseCancelled();

    juxTable& GetTable() { return m_table; }
    juxComboBox& GetCategoryList() { return m_categoryList; }
    juxCheckList& GetPartList() { return m_partList; }
    juxCheckBox& GetServicesBox() { return m_servicesBox; }
    juxCheckBox& GetProductsBox() { return m_productsBox; }
    juxCheckBox& GetBothBox() { return m_bothBox; }
    juxTextField& GetSelectedSkuField() { return m_selectedSkuField; }
    juxMaskedField& GetQuantityField() { return m_quantityField; }
    juxTextField& GetPriceField() { return m_priceField; }
    juxTextField& GetDescriptionSearchField() { return m_descriptionSearchField; }
    juxTextField& GetSkuSearchField() { return m_skuSearchField; }
    juxButton& GetAddButton() { return m_addButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    juxButton& GetFilterButton() { return m_filterButton; }
    juxButton& GetFindDescriptionButton() { return m_findDescriptionButton; }
    juxButton& GetFindSkuButton() { return m_findSkuButton; }

    int32_t added = 0;
    std::vector<juxString> partNumbers;

  private:
    // The rows of the category chosen, all for none or "*** SHOW ALL ***", sorted by description.
    void FilterByCategory();
    // The reaction of one type box to its new state (other: the opposite type box), then the list
    // reloaded and the category and both search fields cleared.
    void TypeBoxClicked(juxCheckBox& clicked, juxCheckBox& other);
    // The table opened on the active inventory rows with the filter added before (when column is not
    // empty), sorted by description when asked.
    void OpenProducts(const juxString& column, const juxString& op, const juxString& value, bool sorted);
    // After a search or the category filter: both type boxes off, "Products and services" on.
    void ShowBothTypes();
    void LoadCategories();

    juxString m_initialSku;
    int32_t m_showPrice = 0;
    // The product whose parts the part list shows; empty before any.
    juxString m_partsItemNo;

    juxLabel m_categoryLabel;
    juxLabel m_hintLabel;
    juxLabel m_selectedItemLabel;
    juxLabel m_selectedSkuLabel;
    juxLabel m_quantityLabel;
    juxLabel m_priceLabel;
    juxLabel m_descriptionLabel;
    juxLabel m_skuLabel;
    juxTable m_table;
    juxTextField m_selectedSkuField;
    juxMaskedField m_quantityField;
    juxTextField m_priceField;
    juxTextField m_descriptionSearchField;
    juxTextField m_skuSearchField;
    juxComboBox m_categoryList;
    juxCheckList m_partList;
    juxCheckBox m_servicesBox;
    juxCheckBox m_productsBox;
    juxCheckBox m_bothBox;
    juxButton m_findDescriptionButton;
    juxButton m_findSkuButton;
    juxButton m_filterButton;
    juxButton m_addButton;
    juxButton m_cancelButton;
};
