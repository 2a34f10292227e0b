// The add items dialog: its layout, the category column, the item grid and the pick.
#include "sales/items/Shared_InvoiceAddItem.h"

#include "core/Event.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxRegisteredServices.h"
#include "core/juxResolvePicturePath.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTaxLookups.h"
#include "ui/controls/juxTablePanel.h"

// Lets the user find a product in two steps and hands it back through the inherited result fields.
// Build fills the category column; a pressed category or a name search then fills the item grid
// through LoadItems, and a pressed product goes to PickItem. HandleAction routes these presses by
// the id of the control that fired, which is why the menu and the grid get their handler here,
// before the dialog is shown. CloseAccepted and CloseCancelled set added before closing, so a
// caller tests added before it reads any result field.
Shared_InvoiceAddItem::Shared_InvoiceAddItem() {
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, juxString(), this);
    juxSetUpImageButton(m_searchButton, u"Search", kSearchCommand, juxString(), this);
    m_categoryMenu.SetActionHandler(this);
    m_itemGrid.SetActionHandler(this);
}

Shared_InvoiceAddItem::~Shared_InvoiceAddItem() = default;

void Shared_InvoiceAddItem::Build(WindowEvent*) {
    SetSize(800, 600);
    SetTitle(juxString(u"Add Item(s) to invoice"));
    SetCentered(1);
    m_nameLabel.SetText(juxString(u"Product Name:"));
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The columns and rows of 5 are gaps and hold no control. The category menu takes column 0 of
    // the filling row, and the item grid spans columns 2 to 5 beside it.
    for (int width : {180, 5, 100, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 5, juxTablePanel::Fill, 5, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_nameLabel, 2, 0, 1, 1, -1);
    pane->Add(&m_nameField, 3, 0, 2, 1, -1);
    pane->Add(&m_searchButton, 5, 0, 1, 1, -1);
    pane->Add(&m_categoryMenu, 0, 2, 1, 1, -1);
    pane->Add(&m_itemGrid, 2, 2, 4, 1, -1);
    pane->Add(&m_closeButton, 5, 4, 1, 1, -1);
    m_categoryMenu.SetTitle(juxString(u"Product Category"));
    // The pressed category stays selected, and HandleAction reads the category back from that
    // selection.
    m_categoryMenu.SetKeepSelection(1);
    m_itemGrid.SetTitle(juxString(u"Category Items"));
    // Three columns by four rows give the 12 products of one page.
    m_itemGrid.SetColumns(3);
    m_itemGrid.SetRows(4);
    LoadCategories();
    added = 0;
}

void Shared_InvoiceAddItem::OnOK() {
    CloseAccepted();
}

void Shared_InvoiceAddItem::OnCancel() {
    CloseCancelled();
}

void Shared_InvoiceAddItem::CloseAccepted() {
    added = 1;
    Close();
}

void Shared_InvoiceAddItem::CloseCancelled() {
    added = 0;
    Close();
}

void Shared_InvoiceAddItem::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_closeButton.GetId()) {
        CloseCancelled();
    } else if (source == m_searchButton.GetId()) {
        SearchItemsByName(m_nameField.GetText());
    } else if (source == m_itemGrid.GetId()) {
        // For the grid the event's id is the number of the pressed product, the same
        // identityitemno that LoadItems gave the button.
        PickItem(event->GetId());
    } else if (source == m_categoryMenu.GetId()) {
        juxString key;
        juxString caption;
        juxColor background;
        juxColor text;
        // The event doesn't supply the category, so the menu is asked for it. Without a selected
        // button the grid keeps what it shows.
        if (m_categoryMenu.GetSelectedButton(key, caption, background, text) == 1) {
            LoadCategoryItems(key, caption);
        }
    }
}

void Shared_InvoiceAddItem::LoadCategories() {
    // Emptying first keeps a second load from doubling the buttons, and it leaves the column empty
    // when one of the returns below is taken.
    m_categoryMenu.RemoveAllButtons();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset categories(*database);
    if (!categories.OpenActiveRows(u"categories", u"categorytype", u"STOCK")) {
        return;
    }
    const uint32_t id = categories.Id();
    // The sort must come before the walk, since the buttons are added in the order the rows are
    // visited.
    database->RecordsetSort(id, u"categoryname", 1, 0);
    const juxString imagesFolder = g_theApp().GetImagesFolder();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        const juxString name = categories.GetFieldValue(u"categoryname");
        // The category number is stored with the button and comes back as the key in HandleAction,
        // where it becomes the filter value for the products. The name serves as the caption and
        // as the base of the picture name: "Shoes" gives "cat_Shoes.gif".
        m_categoryMenu.AddButton(juxResolvePicturePath(imagesFolder, MakePictureFileName(u"cat_", name)), name,
                                 categories.GetFieldValue(u"identitycategoryno"), 0,
                                 juxColor(categories.GetFieldValue(u"iconbkcolor")),
                                 juxColor(categories.GetFieldValue(u"iconfgcolor")));
    }
}

void Shared_InvoiceAddItem::LoadCategoryItems(const juxString& categoryNumber, const juxString&) {
    LoadItems(u"identitycategoryno", u"=", categoryNumber);
}

void Shared_InvoiceAddItem::SearchItemsByName(const juxString& text) {
    // The test comes before LoadItems because LoadItems empties the grid at once; a refused search
    // thus leaves the products on view.
    if (text.GetLength() < 2) {
        ShowError(juxString(u"Please enter at minimum 2 characters of the name of the item to find"),
                  juxString(u"Invalid item name"));
        return;
    }
    // The text may stand anywhere in the description: "cof" finds "Iced coffee".
    LoadItems(u"itemdescription", u"contains", text);
}

// Shared by the category and the name search, which differ only in column, operator and value. The
// grid is emptied before anything can fail, so a failed load shows no products instead of those of
// the previous category.
void Shared_InvoiceAddItem::LoadItems(const juxString& column, const juxString& op, const juxString& value) {
    m_itemGrid.RemoveAllButtons();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset items(*database);
    if (!items.IsCreated()) {
        return;
    }
    const uint32_t id = items.Id();
    // The filter must be added before OpenActiveRows, or the rows would be read without it.
    database->RecordsetAddFilterColumn(id, column, op, value, 0, 0, 0);
    if (!items.OpenActiveRows(u"inventory")) {
        return;
    }
    const juxString imagesFolder = g_theApp().GetImagesFolder();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        // A product without a picture gets no path at all rather than the bare folder.
        const juxString picture = items.GetFieldValue(u"picturefilename");
        m_itemGrid.AddButton(items.GetFieldValue(u"itemdescription"), items.GetFieldValue(u"identityitemno"),
                             picture.IsEmpty() ? juxString() : juxResolvePicturePath(imagesFolder, picture),
                             juxColor(items.GetFieldValue(u"iconbkcolor")),
                             juxColor(items.GetFieldValue(u"iconfgcolor")));
    }
}

void Shared_InvoiceAddItem::PickItem(int64_t itemNumber) {
    const juxString number = juxString::FromInt64(itemNumber);
    INVENTORYINFO product;
    // The product is read again by its number, because the button carries only what it displays.
    // No result field is written before this succeeds, so after an error the fields are unchanged
    // and the dialog stays open for another pick.
    if (!juxLoadInventoryInfo(number, product)) {
        ShowError(juxString(u"Unable to retrieve the selected product information"), juxString(u"Error."));
        return;
    }
    itemNo = number;
    deptNo = product.identitydeptno;
    categoryNo = product.identitycategoryno;
    sku = product.scancode;
    quantity = u"1";
    unitPrice = product.unitprice;
    description = product.itemdescription;
    taxNo = product.identitysalestaxno;
    // Needs taxNo from the line above, as the percent is looked up by the tax code and isn't taken
    // from the product record.
    LookupTaxPercent(taxNo, taxPercent);
    // The product record supplies no discount here, so a value left from an earlier use of the
    // dialog is cleared.
    discountPercent = juxString();
    isService = product.isService;
    CloseAccepted();
}
