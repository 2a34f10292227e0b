// The product picker.
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"

#include "inventory/products/ProductRecords.h"

Shared_ProductOnlySelectionDialog::Shared_ProductOnlySelectionDialog()
    : GridPickDialog({u"Select the product you received...", u"Select Product", u"No product is selected",
                      u"Please select a product", u"Invalid product selection.",
                      u"You have not selected a product"}) {}

Shared_ProductOnlySelectionDialog::~Shared_ProductOnlySelectionDialog() = default;

void Shared_ProductOnlySelectionDialog::Build(WindowEvent*) {
    BuildPickLayout();
    m_grid.SetTitle(juxString(u"Product List"));
    AddTextColumn(u"scancode", u"SKU", 150, 0);
    AddTextColumn(u"itemdescription", u"Description", 250, 0);
    LoadProducts();
}

void Shared_ProductOnlySelectionDialog::LoadProducts() {
    m_grid.Close();
    m_grid.ClearFilters();
    m_grid.AddFilter(u"isService", u"<>", u"Y", 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kInventoryTable, 0);
    m_grid.SortByColumn(u"itemdescription", 1, 0);
}
