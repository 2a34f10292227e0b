// The simple product setup dialog.
#include "inventory/setup/App_ItemSetup.h"

#include "core/Event.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

// Runs the entry form for one product and writes its inventory row directly. ShowNew and ShowEdit
// set the mode and the keys, show the dialog and, once it has closed, read m_saved to decide
// whether the entered values go back to the caller. While it is open, the OK command leads to
// SaveItem, which checks the fields, draws a number for a new product, writes the row and only
// then sets m_saved and closes. The combos are filled in the constructor, so ShowEdit can select
// values in them before the window appears.
constexpr const char16_t* kInventoryTable = u"inventory";

} // namespace

App_ItemSetup::App_ItemSetup() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    const char16_t* captions[6] = {u"Product SKU:", u"Product Name:", u"Tax Code:",
                                   u"Category:",    u"Unit Price:",   u"Quantity on-hand:"};
    for (int i = 0; i < 6; ++i) {
        m_labels[i].SetText(juxString(captions[i]));
        m_labels[i].SetAlignment(2);
    }
    m_priceField.SetNumeric(2);
    m_quantityField.SetNumeric(0);
    FillCombos();
}

App_ItemSetup::~App_ItemSetup() = default;

// Each entry pairs the name shown with the record number that SaveItem later writes. Without a
// database both combos stay empty.
void App_ItemSetup::FillCombos() {
    m_categoryCombo.RemoveAllItems();
    m_taxCombo.RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    {
        // The inner block ends the category recordset before the tax-code one is created under the
        // same name.
        juxScopedRecordset rows(*database);
        // Categories of different types share this table, so the type filter keeps bank and
        // paid-out categories out of the product form.
        if (rows.OpenActiveRows(u"categories", u"categorytype", u"STOCK")) {
            // The move calls answer 1 while there is a row to read, so an empty result skips the
            // loop body.
            for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
                 more = database->RecordsetMoveNext(rows.Id())) {
                m_categoryCombo.AddItem(rows.GetFieldValue(u"categoryname").Trimmed(),
                                        rows.GetFieldValue(u"identitycategoryno"), 1);
            }
        }
    }
    juxScopedRecordset rows(*database);
    if (rows.OpenActiveRows(u"taxcodes")) {
        for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
             more = database->RecordsetMoveNext(rows.Id())) {
            juxString number;
            // A tax code whose number cannot be read is left out, because the number is what the
            // product row stores.
            if (database->RecordsetGetFieldValue(rows.Id(), u"identitysalestaxno", number) != 0) {
                m_taxCombo.AddItem(rows.GetFieldValue(u"taxname"), number, 1);
            }
        }
    }
}

void App_ItemSetup::Build(WindowEvent*) {
    SetSize(600, 350);
    SetTitle(juxString(u"Product Setup"));
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {180, 100, 100, 100, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    // Row 0 and the last row take up the spare height. The six fields use rows 1 to 6, the
    // 10-pixel gap is row 7 and the buttons sit in row 8, hence the i + 1 for captions: "Product
    // SKU:" (index 0) goes to row 1 and "Quantity on-hand:" (index 5) to row 6.
    pane->AddRow(juxTablePanel::Fill);
    for (int i = 0; i < 6; ++i) {
        pane->AddRow(rowHeight);
    }
    for (int height : {10, 25, juxTablePanel::Fill}) {
        pane->AddRow(height);
    }
    for (int i = 0; i < 6; ++i) {
        pane->Add(&m_labels[i], 0, i + 1, 1, 1, -1);
    }
    pane->Add(&m_skuField, 1, 1, 2, 1, -1);
    pane->Add(&m_nameField, 1, 2, 3, 1, -1);
    pane->Add(&m_taxCombo, 1, 3, 2, 1, -1);
    pane->Add(&m_categoryCombo, 1, 4, 2, 1, -1);
    pane->Add(&m_priceField, 1, 5, 1, 1, -1);
    pane->Add(&m_quantityField, 1, 6, 1, 1, -1);
    pane->Add(&m_okButton, 1, 8, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 8, 1, 1, -1);
    // Cleared when the window is built, so a success from an earlier showing does not count for
    // this one.
    m_saved = 0;
    SetChanged(0);
}

void App_ItemSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        SaveItem();
    } else if (event->GetId() == kCancelCommand) {
        Cancel();
    }
}

bool App_ItemSetup::ShowNew(juxComponent* parent, const juxString& deptNo, juxString& itemNo, juxString& sku,
                            juxString& name, juxString& taxNo, juxString& categoryNo, juxString& price,
                            juxString& quantity) {
    m_isNew = 1;
    m_deptNo = deptNo;
    m_itemNo = juxString();
    // With no loaded SKU, the comparison in SaveItem cannot match, so the SKU of a new product is
    // looked up each time.
    m_loadedSku = juxString();
    Show(parent);
    // The out texts are assigned only past this point; after a cancel the caller's values are
    // untouched.
    if (m_saved == 0) {
        return false;
    }
    itemNo = m_itemNo;
    sku = m_skuField.GetText();
    name = m_nameField.GetText();
    taxNo = m_taxCombo.GetSelectedValue();
    categoryNo = m_categoryCombo.GetSelectedValue();
    price = m_priceField.GetValue();
    quantity = m_quantityField.GetValue();
    return true;
}

// The reference texts work both ways: they load the fields before Show and receive the entered
// values after a successful save. deptNo and itemNo are input only, and the number selects the row
// to be updated.
bool App_ItemSetup::ShowEdit(juxComponent* parent, const juxString& deptNo, const juxString& itemNo, juxString& sku,
                             juxString& name, juxString& taxNo, juxString& categoryNo, juxString& price,
                             juxString& quantity) {
    m_isNew = 0;
    m_deptNo = deptNo;
    m_itemNo = itemNo;
    // Kept so that SaveItem can tell an unchanged SKU from a new one and does not report the
    // product as a duplicate of itself.
    m_loadedSku = sku;
    m_skuField.SetText(sku);
    m_nameField.SetText(name);
    m_taxCombo.SelectByValue(taxNo);
    m_categoryCombo.SelectByValue(categoryNo);
    m_priceField.SetValue(price);
    m_quantityField.SetValue(quantity);
    Show(parent);
    if (m_saved == 0) {
        return false;
    }
    sku = m_skuField.GetText();
    name = m_nameField.GetText();
    taxNo = m_taxCombo.GetSelectedValue();
    categoryNo = m_categoryCombo.GetSelectedValue();
    price = m_priceField.GetValue();
    quantity = m_quantityField.GetValue();
    return true;
}

// Looks only among active products, so the SKU of a deleted one can be used again. Without a
// database it answers false, and SaveItem reports that failure itself further on.
bool App_ItemSetup::SkuTaken(const juxString& sku) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    return rows.OpenActiveRows(kInventoryTable, u"scancode", sku) && database->RecordsetMoveFirst(rows.Id()) == 1;
}

// The checks run from cheap field tests to database work, and each refusal returns before anything
// is written, with the dialog open and the entries kept.
void App_ItemSetup::SaveItem() {
    const juxString sku = m_skuField.GetText();
    if (sku.IsEmpty()) {
        ShowWarning(u"Please enter a Barcode(SKU)", u"Error");
        return;
    }
    // The SKU lookup never finds a product under the shipping line's reserved name.
    if (Shared_ChoiceList::IsShipping(sku) != 0) {
        ShowWarning(u"SHIPPING is a reserved SKU name", u"Error");
        return;
    }
    if (m_nameField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a product name", u"Error");
        return;
    }
    if (m_priceField.GetValue().IsEmpty()) {
        ShowWarning(u"Please enter the product unit price", u"Error");
        return;
    }
    // The lookup is skipped when the SKU differs from the loaded one at most in case: loaded
    // "ab12" and entered "AB12" passes at once, while "AB13" is searched for.
    if (!sku.EqualsNoCase(m_loadedSku) && SkuTaken(sku)) {
        ShowWarning(u"The Barcode(SKU) you have entered is already used for another item, please enter a different "
                    u"one.",
                    u"Error");
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString newNumber;
    // An edit keeps its number, so only a new product draws one. This happens before the row is
    // opened, and a failed draw leaves the table untouched.
    if (m_isNew != 0 && (database == nullptr || NextIdentityValue(*database, u"IDENTITYITEMNO", newNumber) != 1)) {
        ShowWarning(u"Error generating a new product number", u"Database error");
        return;
    }
    bool written = false;
    if (database != nullptr) {
        juxScopedRecordset rows(*database);
        const uint32_t id = rows.Id();
        // Turns the result of a field write into a bool so that the writes can be chained with &&.
        // The first failure stops the chain, and RecordsetUpdate is reached only when every step
        // before it worked.
        auto set = [&](const char16_t* column, const juxString& value) {
            return database->RecordsetSetFieldValue(id, column, value, 0) != 0;
        };
        bool ready = false;
        if (m_isNew != 0) {
            // A new row also gets the columns the form does not show: the number, a picture name
            // made from the SKU and the default flags. An edit does not touch these, so changing
            // the SKU here leaves the stored picture name as it was.
            ready = rows.OpenActiveRows(kInventoryTable) && database->RecordsetAddRow(id, 0) != 0 &&
                    set(u"identityitemno", newNumber) &&
                    set(u"picturefilename", MakePictureFileName(u"item_", sku)) && set(u"isService", u"N") &&
                    set(u"taxable", u"Y") && set(u"groupitem", u"N") && set(u"commissionable", u"N") &&
                    set(u"allowModifiers", u"N") && set(u"isActive", u"Y");
        } else {
            // If the product is no longer active there is no row to move to, and the save ends in
            // the error message below.
            ready = rows.OpenActiveRows(kInventoryTable, u"identityitemno", m_itemNo) &&
                    database->RecordsetMoveFirst(id) == 1;
        }
        // These columns are written in both modes; an edit therefore also stores the department
        // passed to ShowEdit.
        written = ready && set(u"identitydeptno", m_deptNo) &&
                  set(u"identitycategoryno", m_categoryCombo.GetSelectedValue()) && set(u"scancode", sku) &&
                  set(u"itemdescription", m_nameField.GetText()) &&
                  set(u"identitysalestaxno", m_taxCombo.GetSelectedValue()) &&
                  set(u"unitprice", m_priceField.GetValue()) && set(u"actualinventory", m_quantityField.GetValue()) &&
                  database->RecordsetUpdate(id, 0) != 0;
    }
    if (!written) {
        ShowError(u"Error saving the changes to the database.", u"Error");
        return;
    }
    // Taken over only after the row was written; ShowNew hands this number to its caller.
    if (m_isNew != 0) {
        m_itemNo = newNumber;
    }
    // Must be set before the dialog closes, since ShowNew and ShowEdit test it as soon as Show
    // returns.
    m_saved = 1;
    Close();
}

void App_ItemSetup::Cancel() {
    m_saved = 0;
    Close();
}
