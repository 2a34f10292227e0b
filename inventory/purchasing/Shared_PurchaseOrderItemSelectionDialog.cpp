// The purchase-order line picker.
#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"

Shared_PurchaseOrderItemSelectionDialog::Shared_PurchaseOrderItemSelectionDialog(const juxString& orderNumber)
    : GridPickDialog({u"Select an item from the purchase order...", u"Select Item", u"No item is selected",
                      u"Please select an item", u"Invalid item selection.",
                      u"You have not selected an item"}),
      m_orderNumber(orderNumber) {}

Shared_PurchaseOrderItemSelectionDialog::~Shared_PurchaseOrderItemSelectionDialog() = default;

// Title and columns are set up before LoadLines opens the table, so the rows arrive in a grid that
// already knows what to show.
void Shared_PurchaseOrderItemSelectionDialog::Build(WindowEvent*) {
    BuildPickLayout();
    m_grid.SetTitle(u"Purchase Order# " + m_orderNumber);
    AddTextColumn(u"identityitemno", u"Item#", 100, 0);
    AddTextColumn(u"itemdescription", u"Description", 250, 0);
    AddTextColumn(u"quantity", u"Quantity", 100, 2);
    LoadLines();
}

// Both filters must be in place before OpenTable, or lines of other orders would be listed too. A
// voided order shows nothing, since VoidOrder marks its lines "N".
void Shared_PurchaseOrderItemSelectionDialog::LoadLines() {
    m_grid.AddFilter(u"identityorderno", u"=", m_orderNumber, 0, 0);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(u"purchase_order", 1);
}
