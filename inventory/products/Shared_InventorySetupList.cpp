// The product list: its filter, the row shown in the form and the writer of a product row.
#include "inventory/products/Shared_InventorySetupList.h"

#include "core/Event.h"
#include "core/INVENTORYINFO.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "inventory/products/ProductRecords.h"
#include "ui/controls/juxListFormControllerPanel.h"

#include <array>

namespace {

// Shows the products or the services, passes a chosen row to the form and writes the form's record
// back. The column tables tie database columns to record fields, so ShowRowInForm and WriteCells
// run over the same pairs in both directions. ShowRowInForm also keeps the stock figures as they
// were loaded in m_loadedStock. SaveRecord later compares against these, so that stock moved in
// the meantime is not overwritten by figures the user never touched. A save starts the row,
// settles the stock, writes the cells and then stores the changes, in that order.
constexpr const char16_t* kNumberColumn = u"identityitemno";

// Pairs a column name with a pointer to the record field that holds it. A text column added to the
// table is both read and written without further code.
struct TextColumn {
    const char16_t* column;
    juxString INVENTORYINFO::*field;
};
// The same pairing for yes/no columns, kept apart because the database holds "Y" or "N" while the
// record holds 1 or 0.
struct FlagColumn {
    const char16_t* column;
    int32_t INVENTORYINFO::*field;
};

// The text columns the list reads into the form and writes back, in writing order (identityitemno,
// itemnumber, picturefilename and isActive are written on their own).
constexpr TextColumn kTextColumns[] = {
    {u"identitydeptno", &INVENTORYINFO::identitydeptno},
    {u"identitycategoryno", &INVENTORYINFO::identitycategoryno},
    {u"scancode", &INVENTORYINFO::scancode},
    {u"manufacturerCode", &INVENTORYINFO::manufacturerCode},
    {u"vendorCode", &INVENTORYINFO::vendorCode},
    {u"itemdescription", &INVENTORYINFO::itemdescription},
    {u"sortorder", &INVENTORYINFO::sortorder},
    {u"lastvendorno", &INVENTORYINFO::lastvendorno},
    {u"make", &INVENTORYINFO::make},
    {u"style", &INVENTORYINFO::style},
    {u"weight", &INVENTORYINFO::weight},
    {u"itemsize", &INVENTORYINFO::itemsize},
    {u"color", &INVENTORYINFO::color},
    {u"iconbkcolor", &INVENTORYINFO::iconbkcolor},
    {u"iconfgcolor", &INVENTORYINFO::iconfgcolor},
    {u"identitysalestaxno", &INVENTORYINFO::identitysalestaxno},
    {u"location", &INVENTORYINFO::location},
    {u"commissionrate", &INVENTORYINFO::commissionrate},
    {u"CommissionMethod", &INVENTORYINFO::CommissionMethod},
    {u"unitprice", &INVENTORYINFO::unitprice},
    {u"returnprice", &INVENTORYINFO::returnprice},
    {u"wholesalePrice", &INVENTORYINFO::wholesalePrice},
    {u"lastcost", &INVENTORYINFO::lastcost},
    {u"initialinventory", &INVENTORYINFO::initialinventory},
    {u"actualinventory", &INVENTORYINFO::actualinventory},
    {u"calculatedinventory", &INVENTORYINFO::calculatedinventory},
    {u"onorderinventory", &INVENTORYINFO::onorderinventory},
    {u"minquantity", &INVENTORYINFO::minquantity},
    {u"maxquantity", &INVENTORYINFO::maxquantity},
    {u"reorderlevel_aboveminimum", &INVENTORYINFO::reorderlevel_aboveminimum},
};
constexpr FlagColumn kFlagColumns[] = {
    {u"isService", &INVENTORYINFO::isService},         {u"taxable", &INVENTORYINFO::taxable},
    {u"groupitem", &INVENTORYINFO::groupitem},         {u"commissionable", &INVENTORYINFO::commissionable},
    {u"allowModifiers", &INVENTORYINFO::allowModifiers},
};
// The stock that sales, receipts and orders move while the product is on show.
constexpr TextColumn kStockColumns[] = {
    {u"actualinventory", &INVENTORYINFO::actualinventory},
    {u"calculatedinventory", &INVENTORYINFO::calculatedinventory},
    {u"onorderinventory", &INVENTORYINFO::onorderinventory},
    {u"initialinventory", &INVENTORYINFO::initialinventory},
};

// The same quantity: equal texts, or two numbers of equal value ("7" and "7.00").
bool SameQuantity(const juxString& left, const juxString& right) {
    // Blanks around the texts do not count. An empty text equals only another empty one: "" and
    // "0" are different, so clearing a field is seen as an edit.
    const juxString a = left.Trimmed();
    const juxString b = right.Trimmed();
    return a == b || (!a.IsEmpty() && !b.IsEmpty() && a.ToDouble() == b.ToDouble());
}

} // namespace

// The services flag is set before the body runs, because the grid's title and the first LoadList
// depend on it.
Shared_InventorySetupList::Shared_InventorySetupList(int services) : juxSetupListPanel(30), m_services(services) {
    SetButtonImages(u"add.gif", u"edit.gif", u"delete.gif", u"select.gif", u"close.gif");
    m_filterLabel.SetText(juxString(u"Filter By Category:"));
    m_filterLabel.SetAlignment(2);
    Add(&m_filterLabel, 0, 0, 2, 1, -1);
    Add(&m_categories, 2, 0, 2, 1, -1);
    m_filter.SetText(juxString(u"Filter"));
    m_filter.SetCommandId(kFilterCommand);
    m_filter.SetActionHandler(this);
    Add(&m_filter, 4, 0, 1, 1, -1);
    m_grid.SetTitle(juxString(services != 0 ? u"Services" : u"Products"));
    AddTextColumn(u"scancode", u"SKU", 150);
    AddTextColumn(u"itemdescription", u"Description", 200);
    AddTextColumn(u"unitprice", u"Price", 100);
    m_categories.RemoveAllItems();
    m_categories.AddItem(u"Show All", kShowAllCategories, 1);
    // Without a database the combo offers just "Show All". The loop fills in the active stock
    // categories, with the number as the value that the filter later uses.
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        juxScopedRecordset rows(*database);
        if (rows.OpenActiveRows(u"categories", u"categorytype", u"STOCK")) {
            for (int more = database->RecordsetMoveFirst(rows.Id()); more != 0;
                 more = database->RecordsetMoveNext(rows.Id())) {
                m_categories.AddItem(rows.GetFieldValue(u"categoryname").Trimmed(),
                                     rows.GetFieldValue(u"identitycategoryno"), 1);
            }
        }
    }
    // An empty category means no category filter, so the list opens with everything of its kind.
    LoadList(juxString());
}

Shared_InventorySetupList::~Shared_InventorySetupList() = default;

void Shared_InventorySetupList::LoadList(const juxString& categoryNo) {
    // The table is closed and the old filters dropped before new ones are added; otherwise the
    // category chosen before would still narrow the list.
    m_grid.Close();
    m_grid.ClearFilters();
    // Anything that does not read as a positive number, such as the empty text, sets no category
    // filter.
    if (categoryNo.ToLong() > 0) {
        m_grid.AddFilter(u"identitycategoryno", u"=", categoryNo, 0, 0);
    }
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    // Services must carry "Y", while the product list takes whatever is not "Y", so the two kinds
    // do not mix.
    m_grid.AddFilter(u"isService", m_services != 0 ? u"=" : u"<>", u"Y", 0, 0);
    m_grid.OpenTable(kInventoryTable, 1);
}

void Shared_InventorySetupList::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetId() == kFilterCommand) {
        juxString category = m_categories.GetSelectedValue();
        // The entry for all categories carries a marker instead of a number, which is turned into
        // the empty text LoadList expects.
        if (category == kShowAllCategories) {
            category = juxString();
        }
        LoadList(category);
        return;
    }
    // Other commands, and a null event, are left to the base class.
    juxSetupListPanel::HandleAction(event);
}

// Builds a record from the grid's cells, not from a fresh query, so the form shows what the list
// last read.
void Shared_InventorySetupList::ShowRowInForm(int64_t row) {
    INVENTORYINFO product;
    auto cell = [this, row](const juxString& column) {
        juxString value;
        m_grid.GetCellValue(row, column, value);
        return value;
    };
    product.identityitemno = cell(kNumberColumn);
    product.picturefilename = cell(u"picturefilename");
    for (const TextColumn& column : kTextColumns) {
        product.*column.field = cell(column.column);
    }
    for (const FlagColumn& column : kFlagColumns) {
        // Only "Y", in either case, sets the flag; an empty cell counts as no.
        product.*column.field = cell(column.column).EqualsNoCase(u"Y") ? 1 : 0;
    }
    // A new snapshot replaces the one of the row shown before. It has to be taken from the
    // unedited cells, since TakeStoredStock uses it to tell the user's edits from untouched
    // figures.
    m_loadedStock = std::make_unique<INVENTORYINFO>();
    for (const TextColumn& column : kStockColumns) {
        (*m_loadedStock).*column.field = product.*column.field;
    }
    if (juxListFormControllerPanel* controller = GetController()) {
        // The record is local to this method, so its address is good only for the duration of the
        // call.
        controller->ShowEditForm(&product);
    }
}

juxString Shared_InventorySetupList::NoRowsToSelectText() const {
    return u"There are no existing products to select; please click on the <New> button to add a product "
           u"first.";
}

juxString Shared_InventorySetupList::SelectKeyColumn() const {
    return kNumberColumn;
}

// Returns 1 only when the grid has stored the row. On 0 the form's ValidateItem fails too, and the
// form stays open.
int Shared_InventorySetupList::SaveRecord(juxObject* record) {
    auto* product = dynamic_cast<INVENTORYINFO*>(record);
    if (product == nullptr) {
        return 0;
    }
    if (product->itemdescription.IsEmpty()) {
        ShowWarning(u"Please enter an item name", u"Error");
        return 0;
    }
    // This is settled before StartSavedRow, which is handed the number along with the means to
    // generate one; afterwards a new product could look like an existing one.
    const bool isNew = product->identityitemno.ToLong() < 1;
    if (!StartSavedRow(product->identityitemno, NextIdentityValue, u"IDENTITYITEMNO", kNumberColumn,
                       u"Error generating a new item#")) {
        return 0;
    }
    // A new product has no stored row whose stock could have moved, so its figures are written as
    // entered.
    if (!isNew) {
        TakeStoredStock(*product);
    }
    WriteCells(*product);
    return m_grid.SaveChanges() ? 1 : 0;
}

// Keeps stock moved while the form was open. Say 10 was loaded and a sale has since stored 8: a
// field still at 10, or "10.00", is untouched, so 8 is written. If the user typed 12, it differs
// from the 10 and stays. Without a database, a snapshot or a stored row the form's figures go
// through as they are.
void Shared_InventorySetupList::TakeStoredStock(INVENTORYINFO& product) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || m_loadedStock == nullptr) {
        return;
    }
    juxScopedRecordset stored(*database);
    if (!stored.OpenActiveRows(kInventoryTable, kNumberColumn, product.identityitemno) ||
        database->RecordsetMoveFirst(stored.Id()) == 0) {
        return;
    }
    for (const TextColumn& column : kStockColumns) {
        // Each quantity is judged on its own, so an edited one can be kept while the others follow
        // the stored row.
        if (SameQuantity(product.*column.field, (*m_loadedStock).*column.field)) {
            product.*column.field = stored.GetFieldValue(column.column);
        }
    }
}

// Only sets the cells of the row that StartSavedRow prepared; nothing is stored until SaveChanges.
void Shared_InventorySetupList::WriteCells(const INVENTORYINFO& product) {
    for (const TextColumn& column : kTextColumns) {
        m_grid.SetValue(column.column, product.*column.field);
    }
    for (const FlagColumn& column : kFlagColumns) {
        m_grid.SetValue(column.column, product.*column.field != 0 ? u"Y" : u"N");
    }
    m_grid.SetValue(u"itemnumber", product.identityitemno);
    // The name is made from the SKU with the same prefix as in AssignPicture, so the row points to
    // the file that method names. The record's own picturefilename is not used here.
    m_grid.SetValue(u"picturefilename", MakePictureFileName(u"item_", product.scancode));
    // A saved product is marked active, which keeps it within the filter of LoadList.
    m_grid.SetValue(u"isActive", u"Y");
}
