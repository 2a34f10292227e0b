// The department and item tree.
#include "inventory/setup/App_ItemInventory.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "inventory/setup/App_ItemSetup.h"
#include "inventory/setup/DepartmentRecords.h"
#include "inventory/setup/StoreEntrySums.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <cmath>

namespace {

// The quantity as the decimal text of a whole number.
juxString WholeText(double value) {
    juxString text;
    // The fraction is cut toward zero, not rounded: 2.9 becomes 2 and -2.9 becomes -2. The value
    // has to fit in 32 bits.
    text.SetLong(static_cast<int32_t>(std::trunc(value)), 0, u' ');
    return text;
}

// The active rows of table, each whose key column matches a tree row of that kind (without regard to
// case) given its values; one update when anything was set. A table without active rows counts as
// nothing to write; one that cannot be created or opened is a failure.
template <typename SetRow>
bool WriteMatchingRows(juxGroupItemControl& tree, const juxString& table, const juxString& keyColumn, int isGroup,
                       const SetRow& setRow) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!rows.IsCreated() || !rows.OpenActiveRows(table)) {
        return false;
    }
    bool setAny = false;
    bool ok = true;
    // The table leads and the tree is searched for each of its rows. Table rows without a match in
    // the tree keep their values, and tree rows without an active table row are ignored.
    for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1; more = database->RecordsetMoveNext(rows.Id())) {
        const juxString key = rows.GetFieldValue(keyColumn);
        for (int i = 0; i < tree.GetRowCount(); ++i) {
            juxString rowKey;
            juxString description;
            int group = 0;
            int hasItems = 0;
            int32_t quantity = 0;
            double price = 0;
            double amount = 0;
            tree.GetRow(i, rowKey, description, group, hasItems, quantity, price, amount);
            // The kind is compared along with the key because a department and an item may carry
            // the same number: item 12 must not receive the values of department 12. Both flags
            // are reduced to zero or nonzero first.
            if ((group != 0) == (isGroup != 0) && rowKey.EqualsNoCase(key)) {
                // setRow stands before ok so that it still runs after an earlier failure; written
                // the other way round, the remaining rows would be skipped. Once false, ok stays
                // false.
                ok = setRow(*database, rows.Id(), quantity, price, amount) && ok;
                setAny = true;
            }
        }
    }
    // A single failed field stops the function before the update, so values already set in the
    // recordset are not sent by it.
    if (!ok) {
        return false;
    }
    return !setAny || database->RecordsetUpdate(rows.Id(), 0) != 0;
}

// Soft-deletes the first active row of table whose key column equals key.
void SoftDelete(const juxString& table, const juxString& keyColumn, const juxString& key) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    // Just the first match is marked. The row stays in the table with isActive set to N, so the
    // active-row reads in FillTree and EditItem no longer pick it up.
    if (rows.OpenActiveRows(table, keyColumn, key) && database->RecordsetMoveFirst(rows.Id()) == 1) {
        database->RecordsetSetFieldValue(rows.Id(), u"isActive", u"N", 0);
        database->RecordsetUpdate(rows.Id(), 0);
    }
}

// The tree's current row, as the item and department steps read it.
struct TreeRow {
    // These values are a copy, so DeleteSelection can still use the key and the kind after the
    // tree row itself is gone.
    juxString key;
    juxString description;
    int isGroup = 0;
    int hasItems = 0;
    int32_t quantity = 0;
    double price = 0;
    double amount = 0;
};

// False when the tree has no current row.
bool ReadCurrentRow(juxGroupItemControl& tree, TreeRow& row) {
    return tree.GetCurrentRow(row.key, row.description, row.isGroup, row.hasItems, row.quantity, row.price,
                              row.amount) != 0;
}

} // namespace

App_ItemInventory::App_ItemInventory() {
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_addDepartmentButton, u"Add Department", kAddDepartmentCommand, u"add.gif", this);
    juxSetUpImageButton(m_addItemButton, u"Add Item", kAddItemCommand, u"add.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete Selection", kDeleteCommand, u"delete.gif", this);
    juxSetUpImageButton(m_editItemButton, u"Edit Item", kEditItemCommand, u"edit.gif", this);
}

App_ItemInventory::~App_ItemInventory() = default;

// The edit button answers for its own command and for any command not listed, so the returned
// reference always names a real button.
juxButton& App_ItemInventory::GetButton(int command) {
    switch (command) {
    case kSaveCommand:
        return m_saveButton;
    case kCloseCommand:
        return m_closeButton;
    case kAddDepartmentCommand:
        return m_addDepartmentButton;
    case kAddItemCommand:
        return m_addItemButton;
    case kDeleteCommand:
        return m_deleteButton;
    default:
        return m_editItemButton;
    }
}

void App_ItemInventory::Build(WindowEvent*) {
    SetSize(900, 650);
    SetTitle(juxString(u"Departments and Item Setup"));
    SetCentered(1);
    m_explanation.SetText(juxString(
        u"A department without child items is used to enter sales at the department level. A department with child "
        u"items is only used to group these items, and the sales must be entered at the item level. Items are "
        u"countable by quantity, while departments are not."));
    m_explanation.SetTextMode(1);
    m_tree.SetTitle(juxString(u"Department and Item setup"));
    // Quantities and amounts come from the store figures and the product setup; only prices are typed here.
    m_tree.SetQuantityEditable(0);
    m_tree.SetAmountEditable(0);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Seven columns and six rows: the tree fills row 0, row 1 is a gap, the explanation spans rows
    // 2 to 4 (3 x 22 = 66 high) and the buttons share row 5. Column 4 takes the spare width and
    // keeps Save and Close to the right.
    for (int width : {140, 110, 110, 150, juxTablePanel::Fill, 80, 90}) {
        pane->AddColumn(width);
    }
    for (int height : {juxTablePanel::Fill, 10, 22, 22, 22, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_tree, 0, 0, 7, 1, -1);
    pane->Add(&m_explanation, 0, 2, 7, 3, -1);
    pane->Add(&m_addDepartmentButton, 0, 5, 1, 1, -1);
    pane->Add(&m_addItemButton, 1, 5, 1, 1, -1);
    pane->Add(&m_editItemButton, 2, 5, 1, 1, -1);
    pane->Add(&m_deleteButton, 3, 5, 1, 1, -1);
    pane->Add(&m_saveButton, 5, 5, 1, 1, -1);
    pane->Add(&m_closeButton, 6, 5, 1, 1, -1);
    // Filling comes last, once the tree has its title and its editing rules.
    FillTree();
}

// Adds the departments first and the items second, because an item is placed under a department by
// its key. Without a database the tree stays empty. The figures shown are computed here from the
// sales and purchase sums, not read from the stored amount and actualinventory columns.
void App_ItemInventory::FillTree() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    {
        // The inner block ends this recordset before the one for the items is created.
        juxScopedRecordset rows(*database);
        if (rows.OpenActiveRows(u"department")) {
            for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1;
                 more = database->RecordsetMoveNext(rows.Id())) {
                const juxString number = rows.GetFieldValue(u"identitydeptno");
                double sales = 0;
                double purchases = 0;
                SumDepartmentSalesAndPurchases(number, sales, purchases);
                m_tree.AddGroup(number, rows.GetFieldValue(u"deptdescription"));
                // The amount is purchases less sales, so it can be negative: purchases of 500.00
                // and sales of 620.00 show -120.00. The group must already be in the tree, since
                // the amount is set by its key.
                m_tree.SetAmount(number, u"Amount", juxString::FromDouble(purchases - sales, 2));
            }
        }
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(u"inventory")) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(rows.Id()); more == 1; more = database->RecordsetMoveNext(rows.Id())) {
        juxString dept = rows.GetFieldValue(u"identitydeptno");
        const juxString item = rows.GetFieldValue(u"identityitemno");
        double sold = 0;
        double purchased = 0;
        SumItemSalesAndPurchases(item, sold, purchased);
        // An item whose department number reads as 0 is shown under department 1. This affects the
        // tree alone: SaveValues does not write the department, and EditItem reads the stored one
        // again.
        if (dept.ToLong() == 0) {
            dept = u"1";
        }
        // The price and quantity are addressed by the item's key, so they are set only when the
        // tree accepted the item.
        if (m_tree.AddItem(dept, item, rows.GetFieldValue(u"itemdescription")) != 0) {
            m_tree.SetQuantityOrPrice(item, u"UnitPrice", rows.GetFieldValue(u"unitprice"));
            // The quantity is purchases less sales, cut to a whole number: 40 purchased and 12.5
            // sold leave 27.5, shown as 27.
            m_tree.SetQuantityOrPrice(item, u"Quantity", WholeText(purchased - sold));
        }
    }
}

void App_ItemInventory::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        Save();
    } else if (source == m_closeButton.GetId()) {
        Close();
    } else if (source == m_addDepartmentButton.GetId()) {
        AddDepartment();
    } else if (source == m_addItemButton.GetId()) {
        AddItem();
    } else if (source == m_deleteButton.GetId()) {
        DeleteSelection();
    } else if (source == m_editItemButton.GetId()) {
        EditItem();
    }
}

void App_ItemInventory::AddDepartment() {
    juxString name;
    int password = 0;
    // Any answer other than 1 ends the step before anything is stored.
    if (juxGetString(this, u"Please enter the name of the department you wish to add:", name, password, juxString()) !=
        1) {
        return;
    }
    juxString number;
    // The department is stored before it is shown, because the insert supplies the number that
    // becomes its key in the tree. If the insert fails, the tree is left alone.
    if (InsertDepartment(this, name, number)) {
        m_tree.AddGroup(number, name);
    }
}

void App_ItemInventory::AddItem() {
    TreeRow row;
    if (!ReadCurrentRow(m_tree, row)) {
        ShowError(u"Please select the department under which you would like to add a new item.", u"Missing selection");
        return;
    }
    // The current row has to be a department, as its key becomes the parent of the new item. An
    // item row is refused rather than traced back to its department.
    if (row.isGroup == 0) {
        ShowError(u"You must select a department under which you would like to add a new item.", u"Invalid selection");
        return;
    }
    App_ItemSetup setup;
    juxString itemNo;
    juxString sku;
    juxString name;
    juxString taxNo;
    juxString categoryNo;
    juxString priceText;
    juxString quantityText;
    // The product form runs first and supplies the item number, name, price and quantity. The tree
    // row is added only after the form reports success, and its values are set only if the tree
    // accepted the row.
    if (setup.ShowNew(this, row.key, itemNo, sku, name, taxNo, categoryNo, priceText, quantityText) &&
        m_tree.AddItem(row.key, itemNo, name) != 0) {
        m_tree.SetQuantityOrPrice(itemNo, u"Quantity", quantityText);
        m_tree.SetQuantityOrPrice(itemNo, u"UnitPrice", priceText);
    }
}

void App_ItemInventory::EditItem() {
    TreeRow row;
    if (!ReadCurrentRow(m_tree, row)) {
        ShowError(u"Please select the item you would like to modify.", u"Missing selection");
        return;
    }
    if (row.isGroup != 0) {
        ShowError(u"You may only modify items, departments cannot be modified.", u"Invalid selection");
        return;
    }
    if (row.key.IsEmpty()) {
        ShowError(u"Unable to determine the id of the selected item.", u"invalid selection");
        return;
    }
    // Price and quantity come from the tree row, so a price typed there but not yet saved is the
    // one the form opens with. The other fields are read from the database below.
    juxString priceText = juxString::FromDouble(row.price, -1);
    juxString quantityText = WholeText(row.quantity);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxString dept;
    juxString sku;
    juxString name;
    juxString taxNo;
    juxString categoryNo;
    {
        // The recordset lives just long enough to copy the five fields and is gone before the form
        // opens.
        juxScopedRecordset rows(*database);
        // An item that no longer has an active row ends the edit here, with the tree unchanged.
        if (!rows.OpenActiveRows(u"inventory", u"identityitemno", row.key) ||
            database->RecordsetMoveFirst(rows.Id()) != 1) {
            return;
        }
        dept = rows.GetFieldValue(u"identitydeptno");
        sku = rows.GetFieldValue(u"scancode");
        name = rows.GetFieldValue(u"itemdescription");
        taxNo = rows.GetFieldValue(u"identitysalestaxno");
        categoryNo = rows.GetFieldValue(u"identitycategoryno");
    }
    App_ItemSetup setup;
    // The two texts go in as the tree's values and are put back into the tree when the form is
    // accepted. Otherwise the row keeps what it had.
    if (setup.ShowEdit(this, dept, row.key, sku, name, taxNo, categoryNo, priceText, quantityText)) {
        m_tree.SetQuantityOrPrice(row.key, u"Quantity", quantityText);
        m_tree.SetQuantityOrPrice(row.key, u"UnitPrice", priceText);
    }
}

void App_ItemInventory::DeleteSelection() {
    TreeRow row;
    if (!ReadCurrentRow(m_tree, row)) {
        ShowError(u"Please select the department/item you wish to delete.", u"Nothing selected!");
        return;
    }
    // Items refer to their department by number, so a department that still has children is
    // refused; deleting it would leave them without a parent in the tree. Items and empty
    // departments go on to the question.
    if (row.isGroup != 0 && row.hasItems != 0) {
        ShowError(u"Selected department has child items associated with it. You may not delete a department until "
                  u"it has no child items.",
                  u"Invalid selection for deletion");
        return;
    }
    const juxString question =
        row.isGroup != 0 ? juxString(u"Are you sure you want to delete the selected department from inventory?\nIf you "
                                 u"choose YES, the department will be immediately deleted permanently.")
                     : juxString(u"Are you sure you want to delete the selected item from inventory?");
    // The order matters: the tree row is removed only after a Yes, and the database is touched
    // only if that removal worked. Unlike typed prices, a deletion is written at once and does not
    // wait for Save.
    if (AskQuestion(question, u"Confirm Deletion", kQuestionYesNo) != kAnswerYes || m_tree.DeleteCurrentRow() == 0) {
        return;
    }
    // The kind read before the deletion decides which table and key column to mark.
    if (row.isGroup != 0) {
        SoftDelete(u"department", u"identitydeptno", row.key);
    } else {
        SoftDelete(u"inventory", u"identityitemno", row.key);
    }
}

void App_ItemInventory::Save() {
    // On failure the screen stays open with the typed prices still in the tree, so the user can
    // try again.
    if (!SaveValues()) {
        ShowError(u"Error saving changes", u"Database error");
        return;
    }
    Close();
}

bool App_ItemInventory::SaveValues() {
    // An empty tree has nothing to write and counts as success, so Save simply closes the screen.
    if (m_tree.GetRowCount() == 0) {
        return true;
    }
    // Items go first, and the departments are written only when the items succeeded. The 0
    // restricts the matching to item rows. The amount is passed but ignored, as items store a
    // price and a quantity.
    const bool items = WriteMatchingRows(
        m_tree, u"inventory", u"identityitemno", 0,
        [](juxDatabase& database, uint32_t id, int32_t quantity, double price, double) {
            // The quantity is attempted only if the price was set. It is the tree's figure, either
            // computed by FillTree or returned by the product form, as the quantity cannot be
            // typed in the tree.
            return database.RecordsetSetFieldValue(id, u"unitprice", juxString::FromDouble(price, 2), 0) != 0 &&
                   database.RecordsetSetFieldValue(id, u"actualinventory", WholeText(quantity), 0) != 0;
        });
    if (!items) {
        return false;
    }
    // The 1 restricts the matching to department rows, which store just the amount. This result is
    // the answer of the whole save, since the items have already succeeded here.
    return WriteMatchingRows(m_tree, u"department", u"identitydeptno", 1,
                             [](juxDatabase& database, uint32_t id, int32_t, double, double amount) {
                                 return database.RecordsetSetFieldValue(id, u"amount",
                                                                        juxString::FromDouble(amount, 2), 0) != 0;
                             });
}
