// The received-item dialog: its layout, the vendor list, the three product sources and the checks.
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"

#include "core/Event.h"
#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/products/Shared_ProductOnlySelectionDialog.h"
#include "inventory/purchasing/Shared_PurchaseOrderItemSelectionDialog.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxTablePanel.h"

namespace {

constexpr int kRightAligned = 2;
constexpr int kRowHeight = 25;
// Amounts at or below this are taken as none.
constexpr double kSmallestAmount = 0.009;

} // namespace

Shared_ReceivedItemDialog::Shared_ReceivedItemDialog(const juxString& productNumber,
                                                     const juxString& vendorNumber,
                                                     const juxString& invoiceNumber,
                                                     const juxString& paymentTerm)
    : m_vendorNumber(vendorNumber), m_invoiceNumber(invoiceNumber), m_paymentTerm(paymentTerm) {
    if (productNumber.ToLong() > 0) {
        // Stays true only if the product could be loaded. Build then locks the SKU and name
        // fields, and OnOK skips its SKU lookup.
        m_productGiven = TakeProduct(productNumber);
    }
    // In row order: caption i stands in row i of Build, beside entry i there, so both arrays have
    // to be changed together.
    const char16_t* const captions[] = {u"Vendor:",        u"Purchase Order#:",        u"Sku:",
                                        u"Item Name:",     u"Part Number: (Optional)", u"Received Quantity:",
                                        u"Cost Per Unit:", u"Payment Term:",           u"Vendor Invoice#:"};
    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i].SetText(captions[i]);
        m_captions[i].SetAlignment(kRightAligned);
    }
    // Two of the buttons below share command 0; HandleAction can still tell them apart because it
    // compares component ids.
    juxSetUpImageButton(m_newVendorButton, u"New Vendor", kNewVendorCommand, juxString(), this);
    juxSetUpImageButton(m_fromOrderButton, u"Item from Purchase Order", 0, juxString(), this);
    juxSetUpImageButton(m_lookupButton, u"Lookup Product", 0, juxString(), this);
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, juxString(), this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, juxString(), this);
}

Shared_ReceivedItemDialog::~Shared_ReceivedItemDialog() = default;

// When the product cannot be loaded, the current product and the fields stay untouched.
bool Shared_ReceivedItemDialog::TakeProduct(const juxString& productNumber) {
    INVENTORYINFO product;
    if (!LoadInventoryInfo(productNumber, product)) {
        return false;
    }
    ApplyProduct(product);
    return true;
}

// The one place where the chosen product is set, so the result members and the two text fields
// change together. It serves the constructor, both pickers and the SKU check in OnOK.
void Shared_ReceivedItemDialog::ApplyProduct(const INVENTORYINFO& product) {
    m_productNumber = product.identityitemno;
    m_sku = product.scancode;
    m_description = product.itemdescription;
    m_departmentNumber = product.identitydeptno;
    m_categoryNumber = product.identitycategoryno;
    m_skuField.SetText(m_sku);
    m_nameField.SetText(m_description);
}

void Shared_ReceivedItemDialog::Build(WindowEvent*) {
    SetSize(600, 380);
    SetCentered(1);
    SetTitle(juxString(u"Received Item"));
    // Cleared when the dialog is built, so closing it by any way other than a successful OnOK
    // leaves it not accepted.
    m_accepted = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {140, juxTablePanel::Fill, 120, 200}) {
        pane->AddColumn(width);
    }
    // Rows 0 to 8 hold the entries, the 15-high row 9 is a gap, and the buttons stand in row 10.
    for (int row = 0; row < 9; ++row) {
        pane->AddRow(kRowHeight);
    }
    pane->AddRow(15);
    pane->AddRow(kRowHeight);
    m_quantityField.SetFocusPress(juxFocusPress::SelectsAll);
    m_costField.SetFocusPress(juxFocusPress::SelectsAll);
    juxComponent* const entries[] = {&m_vendorList, &m_orderField, &m_skuField,
                                     &m_nameField,  &m_partField,  &m_quantityField,
                                     &m_costField,  &m_termList,   &m_invoiceField};
    for (int row = 0; row < 9; ++row) {
        pane->Add(&m_captions[static_cast<size_t>(row)], 0, row, 1, 1, -1);
        // The item name runs over three columns, the other entries over two.
        pane->Add(entries[row], 1, row, row == 3 ? 3 : 2, 1, -1);
    }
    // Entries in rows 0 to 2 end at column 2, which leaves column 3 free for these buttons. A
    // button in row 3 would collide with the wide item name.
    pane->Add(&m_newVendorButton, 3, 0, 1, 1, -1);
    pane->Add(&m_fromOrderButton, 3, 1, 1, 1, -1);
    pane->Add(&m_lookupButton, 3, 2, 1, 1, -1);
    pane->Add(&m_okButton, 2, 10, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 10, 1, 1, -1);

    if (m_productGiven) {
        m_skuField.SetEnabled(0);
        m_nameField.SetEnabled(0);
    }
    m_invoiceField.SetText(m_invoiceNumber);
    LoadVendors();
    for (const char16_t* term : kVendorPaymentTerms) {
        m_termList.AddItem(term, term, 1);
    }
    // The terms have to be in the list before one can be selected. Without a given term the list
    // keeps whatever selection it has by itself.
    if (!m_paymentTerm.IsEmpty()) {
        m_termList.SelectByText(m_paymentTerm);
    }
}

// Runs from Build and again after New Vendor, so the list is emptied first to avoid listing each
// vendor twice. Without a database it stays empty, and OnOK then finds no vendor to accept.
void Shared_ReceivedItemDialog::LoadVendors() {
    m_vendorList.RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database != nullptr) {
        juxScopedRecordset vendors(*database);
        if (vendors.OpenActiveRows(kSuppliersTable)) {
            // The loop goes on while the move answers 1; an empty table fails the first move and
            // adds nothing.
            for (int more = database->RecordsetMoveFirst(vendors.Id()); more == 1;
                 more = database->RecordsetMoveNext(vendors.Id())) {
                m_vendorList.AddItem(vendors.GetFieldValue(u"suppliername"),
                                     vendors.GetFieldValue(u"identitysupplierno"), 1);
            }
        }
    }
    // Selected by number and not by name, as two vendors could carry the same name.
    if (m_vendorNumber.ToLong() > 0) {
        m_vendorList.SelectByValue(m_vendorNumber);
    }
}

void Shared_ReceivedItemDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_newVendorButton.GetId()) {
        NewVendor();
    } else if (source == m_fromOrderButton.GetId()) {
        ItemFromPurchaseOrder();
    } else if (source == m_lookupButton.GetId()) {
        LookupProduct();
    } else if (source == m_okButton.GetId()) {
        OnOK();
    } else if (source == m_cancelButton.GetId()) {
        OnCancel();
    }
}

void Shared_ReceivedItemDialog::NewVendor() {
    Shared_VendorSetup setup(0);
    setup.SetPickMode();
    setup.Show(this);
    // The list keeps the vendor of the result field, not the one just added.
    LoadVendors();
}

void Shared_ReceivedItemDialog::ItemFromPurchaseOrder() {
    const juxString order = m_orderField.GetText();
    // Empty text, or text that gives no positive number, is refused here, before the order's item
    // picker is opened.
    if (order.ToInt64() <= 0) {
        ShowError(u"Please enter the purchase order number first", juxString());
        return;
    }
    Shared_PurchaseOrderItemSelectionDialog picker(order);
    picker.Show(this);
    if (picker.IsAccepted() != 0) {
        // Quantity and cost stay as typed: the order line's are not taken.
        TakeProduct(picker.GetSelectedItemNo());
    }
}

void Shared_ReceivedItemDialog::LookupProduct() {
    Shared_ProductOnlySelectionDialog picker;
    picker.Show(this);
    // A picker closed without a choice leaves the product and the fields as they were.
    if (picker.IsChosen() != 0) {
        TakeProduct(picker.GetChosenItemNo());
    }
}

// Checks vendor, quantity, cost and SKU in that order and stops at the first refusal with the
// dialog still open. The remaining results are copied from the fields only after all checks have
// passed.
void Shared_ReceivedItemDialog::OnOK() {
    // Kept even when a later check refuses, so New Vendor selects it again.
    m_vendorNumber = m_vendorList.GetSelectedValue();
    if (m_vendorNumber.ToLong() <= 0) {
        ShowWarning(u"Please select a vendor.", u"No vendor selected");
        return;
    }
    // A quantity of 0.005 or a negative one is refused, while 0.5 passes, though SaveShipment
    // moves no stock for it.
    if (!(m_quantityField.GetText().ToDouble() > kSmallestAmount)) {
        ShowWarning(u"Please enter the quantity that was received.", u"No quantity specified");
        return;
    }
    // A missing cost is allowed after a question, unlike a missing quantity. A cost of 0.01 passes
    // without being asked about.
    if (!(m_costField.GetText().ToDouble() > kSmallestAmount) &&
        AskQuestion(u"You did not specify a cost, do you want to proceed with saving the item anyway?",
                    u"Warning", kQuestionYesNo) != kAnswerYes) {
        return;
    }
    // A disabled field means the product was given to the constructor, so no lookup is made and
    // the product held now is kept.
    if (m_skuField.IsEnabled() != 0) {
        // The typed SKU wins over a product taken from an order line or the list.
        INVENTORYINFO product;
        if (!FindInventoryInfoByScancode(m_skuField.GetText(), product)) {
            ShowWarning(u"Please enter a valid SKU.", u"Invalid SKU");
            return;
        }
        ApplyProduct(product);
    }
    // Order number, part number and invoice number are taken as typed and may be empty, since no
    // check above covers them.
    m_orderNumber = m_orderField.GetText();
    m_partNumber = m_partField.GetText();
    m_quantity = m_quantityField.GetText();
    m_unitCost = m_costField.GetText();
    m_invoiceNumber = m_invoiceField.GetText();
    m_paymentTerm = m_termList.GetSelectedText();
    m_accepted = 1;
    Close();
}

// An earlier refused OK may already have changed the vendor or the product, so a caller has to
// look at the accepted flag before using any result.
void Shared_ReceivedItemDialog::OnCancel() {
    m_accepted = 0;
    Close();
}
