// The product form's tools and the add buttons of its lookup combos. Most need a saved product: they
// use the number of the record last loaded (empty after ClearForm) or the SKU field's text.
#include "inventory/products/Shared_InventorySetupForm.h"

#include "core/INVENTORYINFO.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/products/InventoryBarcodeLabels.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/products/ProductWrites.h"
#include "inventory/purchasing/Shared_ReceivedInventory.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "inventory/setup/Shared_Category.h"
#include "inventory/setup/Shared_DepartmentSetup.h"
#include "inventory/stock/Shared_InventoryHelpers.h"
#include "inventory/vendors/Shared_ItemSuppliers.h"
#include "output/scan/Shared_TwainDialog.h"
#include "sales/options/Shared_PackageItems.h"
#include "sales/options/Shared_ProductOptionsSetupDialog.h"
#include "sales/pricing/Shared_VolumeDiscountSetupDialog.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/search/Shared_ChoiceList.h"
#include "ui/window/juxWindow.h"

namespace {

// The combo refilled by fill, then the item of that value (ignoring case) selected, or none.
template <typename Fill> void RefillSelecting(juxComboBox& combo, const juxString& value, Fill fill) {
    // The refill comes first so that an entry just added in the setup screen is already in the
    // combo when its value is looked up.
    fill();
    if (value.IsEmpty() || combo.SelectByValue(value) == 0) {
        combo.SelectIndex(-1);
    }
}

} // namespace

bool Shared_InventorySetupForm::HasSavedProduct() const {
    // An empty number, as ClearForm leaves it, counts as 0 and so as not saved.
    return m_itemNo.ToLong() > 0;
}

// True means that the command belongs to this form's tools, not that the tool did its work: a tool
// that declines for want of a product still gives true. False is kept for unknown commands.
bool Shared_InventorySetupForm::RunTool(int command) {
    switch (command) {
    case RenameSku:
        RenameProductSku();
        return true;
    case PrintBarcodes:
        PrintBarcodeLabels();
        return true;
    case ShowPurchaseHistory:
        ShowPurchases();
        return true;
    case ReceiveShipment:
        ReceiveItemShipment();
        return true;
    case PackageItems:
        ShowPackageItems();
        return true;
    case CostByVendor:
        ShowItemVendors();
        return true;
    // Both photo commands run the same steps in AssignPicture; the argument 0 or 1 only chooses
    // how the picture is obtained.
    case ImportPhoto:
        AssignPicture(0);
        return true;
    case CapturePhoto:
        AssignPicture(1);
        return true;
    case ProductOptions:
        // Without a stored number there is nothing to attach options to, so the command passes
        // silently; the price levels below do the same.
        if (HasSavedProduct()) {
            Shared_ProductOptionsSetupDialog options;
            options.ShowForItem(this, m_itemNo, m_name.GetText());
        }
        return true;
    case PriceLevels:
        if (HasSavedProduct()) {
            Shared_VolumeDiscountSetupDialog prices;
            prices.ShowForItem(this, m_itemNo, m_name.GetText());
        }
        return true;
    case RecalculateInventory:
        RecountProduct();
        return true;
    default:
        return false;
    }
}

// Renames the stored product at once, apart from the form's Save. Other edits on the form are not
// written by it.
void Shared_InventorySetupForm::RenameProductSku() {
    if (!HasSavedProduct() || m_sku.GetText().IsEmpty()) {
        return;
    }
    // The question starts from the current SKU, so a small change need not be typed in full.
    // Cancelling or clearing the text leaves everything as it is.
    juxString typed = m_sku.GetText();
    int password = 0;
    if (juxGetString(this, u"New SKU:", typed, password, u"Enter the new SKU") != 1 || typed.IsEmpty()) {
        return;
    }
    // The rename shows its own refusals.
    if (RenameInventorySku(m_sku.GetText(), typed)) {
        // Field and loaded SKU move together once the rename has worked. If m_loadedSku kept the
        // old name, the next ValidateItem would take the SKU as changed, find the product's own
        // renamed row and refuse it as a duplicate.
        m_sku.SetText(typed);
        m_loadedSku = typed;
    }
}

void Shared_InventorySetupForm::RecountProduct() {
    if (!HasSavedProduct()) {
        return;
    }
    // RecountItem fills all five counts, but the form has a place for only the calculated stock
    // and the quantity on order; the others are dropped.
    int sold = 0;
    int onOrder = 0;
    int received = 0;
    int returned = 0;
    int calculated = 0;
    // A service or a package is not recounted: false, and nothing shows.
    if (Shared_InventoryHelpers::RecountItem(m_itemNo, sold, onOrder, received, returned, calculated)) {
        // The new figures go into the fields so that a later Save carries them. If 7 was loaded
        // and the recount gives 5, the list sees a quantity that differs from the loaded one and
        // writes the 5 instead of taking the stored value.
        m_calculated.SetText(juxString::FromInt(calculated));
        m_onOrder.SetValue(juxString::FromInt(onOrder));
    }
}

// Printing all products needs nothing on the form, so that question comes first. Any answer but
// yes goes on to the current product, which needs an SKU in the field but not a saved record.
void Shared_InventorySetupForm::PrintBarcodeLabels() {
    if (AskQuestion(u"Print all products?", u"Print Options", kQuestionYesNo) == kAnswerYes) {
        PrintInventoryBarcodeLabels(1, juxString(), 1);
        return;
    }
    if (m_sku.GetText().IsEmpty()) {
        return;
    }
    juxString count;
    int password = 0;
    if (juxGetString(this, u"Enter number of labels to print:", count, password,
                     u"Print barcode of only current product") != 1) {
        return;
    }
    // A text that is not a number counts 0, which prints nothing.
    PrintInventoryBarcodeLabels(0, m_sku.GetText(), static_cast<int>(count.ToLong()));
}

// The product is looked up by the SKU in the field, not by m_itemNo, so an SKU typed into a new
// form also works if a stored product carries it.
void Shared_InventorySetupForm::ShowPurchases() {
    const juxString sku = m_sku.GetText();
    if (sku.IsEmpty()) {
        ShowWarning(u"Please select the item for which you would like to view the history.", juxString());
        return;
    }
    INVENTORYINFO product;
    // A row without a number is treated like a missing one, because the list below is filtered by
    // that number.
    if (!FindInventoryInfoByScancode(sku, product) || product.identityitemno.IsEmpty()) {
        ShowWarning(u"Unable to retrieve the current item history", juxString());
        return;
    }
    Shared_ChoiceList list;
    list.SetTitle(u"Received Purchases of item: " + sku);
    list.SetTable(u"received_inventory");
    list.AddGridColumn(u"identityorderno", u"Order#", 100, 1);
    list.AddGridColumn(u"sdate", u"Date", 100, 1);
    list.AddGridColumn(u"quantity", u"Received\nQuantity", 100, 1);
    // The number compares as text (whole numbers compare equal so); the quantity as a number, so that
    // ".5" is above 0 and "0.00" is not.
    list.AddFilterColumn(u"identityitemno", u"=", product.identityitemno.Trimmed(), 1);
    list.AddFilterColumn(u"quantity", u">", u"0", 0, 1);
    list.AddFilterColumn(u"isActive", u"<>", u"N", 0);
    list.SetKeyColumn(u"identityitemno");
    // Choose needs somewhere to put the picked key, but the list is only for looking at the
    // history, so the result is not used.
    juxString picked;
    list.Choose(this, picked);
}

// Records a delivery of the shown product and then brings the parts and stock on the form up to
// date. It works on the stored product only; edits still on the form are not saved by it.
void Shared_InventorySetupForm::ReceiveItemShipment() {
    if (!HasSavedProduct()) {
        return;
    }
    Shared_ReceivedItemDialog dialog(m_itemNo, juxString(), juxString(), juxString());
    dialog.Show(this);
    // A dialog that was not accepted ends here, before anything is written.
    if (dialog.IsAccepted() == 0) {
        return;
    }
    juxString vendor = dialog.GetVendorNumber();
    juxString order = dialog.GetOrderNumber();
    juxString item = m_itemNo;
    juxString description = dialog.GetDescription();
    juxString quantity = dialog.GetQuantity();
    juxString cost = dialog.GetUnitCost();
    juxString sku = dialog.GetSku();
    // The receipt is booked under today's date and the current user; the dialog asks for neither.
    juxString today;
    GetTodayDate(today);
    juxString employee = g_theApp().GetCurrentUserNumber();
    juxString part = dialog.GetPartNumber();
    juxString term = dialog.GetPaymentTerm();
    juxString invoice = dialog.GetInvoiceNumber();
    // A result of 0 means the shipment was not saved. The form then keeps its old parts and stock
    // figures, since the refresh below is not reached.
    if (Shared_ReceivedInventory::SaveShipment(vendor, order, item, description, quantity, cost, sku, today,
                                               employee, part, term, invoice) == 0) {
        ShowError(u"Error saving the received inventory", u"Database Error");
        return;
    }
    // The table is opened anew so that the parts are read again after the shipment, which may have
    // brought a part number with it.
    m_partNumbers.Close();
    m_partNumbers.AddFilter(u"identityitemno", u"=", m_itemNo, 0, 0);
    m_partNumbers.OpenTable(u"inventory_parts", 1);
    // The receipt moved the row's stock: show it, so that a later Save keeps it.
    INVENTORYINFO stored;
    // If the row cannot be read, the fields keep the figures they had. Otherwise all three are
    // replaced, including quantities typed but not yet saved.
    if (LoadInventoryInfo(m_itemNo, stored)) {
        m_actual.SetText(stored.actualinventory);
        m_calculated.SetText(stored.calculatedinventory);
        m_onOrder.SetValue(stored.onorderinventory);
    }
}

// The check box on the form decides whether this is a package, even if the change has not been
// saved. The number, however, comes from the stored row with this SKU, so an unsaved product gets
// a message instead of the dialog.
void Shared_InventorySetupForm::ShowPackageItems() {
    if (m_package.IsChecked() == 0) {
        ShowWarning(u"This item is not a package.", juxString());
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    // The number is declared outside the inner block because it has to outlive the recordset,
    // whose lifetime ends with the block, before the dialog opens and waits for the user.
    juxString number;
    {
        juxScopedRecordset recordset(*database);
        if (!recordset.OpenActiveRows(kInventoryTable, u"scancode", m_sku.GetText())) {
            return;
        }
        // The open succeeded but there is no active row with this SKU, which means the product has
        // not been stored.
        if (database->RecordsetMoveFirst(recordset.Id()) != 1) {
            ShowWarning(u"This item has not been saved yet!", juxString());
            return;
        }
        number = recordset.GetFieldValue(u"identityitemno").Trimmed();
    }
    if (number.IsEmpty()) {
        return;
    }
    Shared_PackageItems members;
    members.ShowForItem(this, number, m_name.GetText());
}

void Shared_InventorySetupForm::ShowItemVendors() {
    if (!HasSavedProduct()) {
        return;
    }
    Shared_ItemSuppliers vendors;
    vendors.ShowForItem(this, m_itemNo, m_name.GetText());
}

void Shared_InventorySetupForm::AssignPicture(int capture) {
    // Both are needed: a stored product to attach the picture to, and an SKU from which the file
    // name is made.
    if (!HasSavedProduct() || m_sku.GetText().IsEmpty()) {
        ShowInformation(u"Please select an existing item first!", u"Cannot assign a picture to unsaved items");
        return;
    }
    // Whatever the SKU holds, the picture stays a plain file of the images folder.
    const juxString name = MakePictureFileName(u"item_", m_sku.GetText());
    if (!CheckPictureFileName(name, u"Shared_InventorySetupForm::AssignPicture")) {
        return;
    }
    // An empty result means there is no new picture, so the one on show and its file name stay.
    const juxString shown = TakeRecordPicture(this, name, capture != 0);
    if (shown.IsEmpty()) {
        return;
    }
    m_picture.SetImage(shown, 0);
    m_pictureFile.SetText(shown);
    // The image and name were set by code, so the window is told about the change here. The form
    // may have no window, hence the test.
    if (juxWindow* window = GetWindow(); window != nullptr) {
        window->SetChanged(1);
    }
}

// The sender is recognised by its address among this form's own combos. A combo that is not listed
// here is ignored.
void Shared_InventorySetupForm::AddRequested(juxComponent* combo) {
    if (combo == &m_taxCode) {
        EditTaxCodes();
    } else if (combo == &m_department) {
        EditDepartments();
    } else if (combo == &m_category) {
        AddCategory();
    }
}

void Shared_InventorySetupForm::EditTaxCodes() {
    // The tax setup lives in the shell: opened by name, its answer's pick is the selected tax.
    const juxScreenAnswer answer = juxOpenScreen(u"Shared_TaxSetup", this);
    // The tax codes are filled again whatever the answer was, since the setup may have changed
    // them without one being picked.
    RefillSelecting(m_taxCode, answer.picked, [this] { FillTaxCodes(); });
}

void Shared_InventorySetupForm::EditDepartments() {
    Shared_DepartmentSetup setup(1);
    setup.Show(this);
    // The departments follow the same path as the tax codes: refill, then select what the setup
    // screen returned.
    RefillSelecting(m_department, setup.GetSelectedDeptNo(), [this] { FillDepartments(); });
}

// Adds a stock category through a single recordset, which first serves to look for the name and
// then takes the new row. The combo gets the entry only after the row has been stored.
void Shared_InventorySetupForm::AddCategory() {
    Shared_Category dialog;
    dialog.Show(this);
    if (dialog.IsAccepted() == 0) {
        return;
    }
    const juxString name = dialog.GetNameField().GetText();
    const bool separately = dialog.GetReportSeparatelyBox().IsChecked() != 0;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    if (!recordset.IsCreated()) {
        return;
    }
    const uint32_t id = recordset.Id();
    // The three filters together find an active stock category of this name. A name used under
    // another category type, or by a row marked "N", does not block the new one.
    database->RecordsetAddFilterColumn(id, u"categorytype", u"=", u"STOCK", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"categoryname", u"=", name, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    if (database->RecordsetOpen(id, u"categories") == 0) {
        return;
    }
    if (database->RecordsetMoveFirst(id) == 1) {
        ShowWarning(u"Category already exists!", juxString());
        return;
    }
    juxString number;
    // The order matters: the row is added first, and a number is drawn only if that worked, so a
    // failed add uses up no number. An empty number counts as a failure too.
    bool written = database->RecordsetAddRow(id, -1) == 1 &&
                   NextIdentityValue(*database, u"IDENTITYCATEGORYNO", number) == 1 && !number.IsEmpty();
    if (written) {
        const std::pair<const char16_t*, juxString> values[] = {
            {u"identitycategoryno", number},
            {u"categorytype", juxString(u"STOCK")},
            {u"categoryname", name},
            {u"categorydescription", juxString()},
            {u"iconbkcolor", juxColor::ToString(dialog.GetBackground())},
            {u"iconfgcolor", juxColor::ToString(dialog.GetTextColor())},
            {u"reportedseparately", juxString(separately ? u"Y" : u"N")},
            {u"isActive", juxString(u"Y")}};
        for (const auto& [column, value] : values) {
            database->RecordsetSetFieldValue(id, column, value, -1);
        }
        // Setting the fields only fills the pending row; this update stores it, and its result
        // decides whether the category counts as added.
        written = database->RecordsetUpdate(id, -1) == 1;
    }
    if (!written) {
        ShowWarning(u"Error adding a new record to the database", u"Error");
        return;
    }
    // The new entry is added directly instead of refilling the combo, with the number as its
    // value. Selecting it also meets ValidateItem's demand for a category.
    const int index = m_category.AddItem(name, number, 1);
    if (index >= 0) {
        m_category.SelectIndex(index);
    }
}
