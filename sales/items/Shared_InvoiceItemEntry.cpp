// The item entry dialog: its layout, the table's filters and the selection.
#include "sales/items/Shared_InvoiceItemEntry.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxRegisteredServices.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "db/juxTaxLookups.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/MouseEvent.h"

namespace {

constexpr int kLeft = 0;
constexpr int kCentred = 1;
constexpr int kRight = 2;
const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);

} // namespace

Shared_InvoiceItemEntry::Shared_InvoiceItemEntry(int showPrice, const juxString& initialSku)
    : m_initialSku(initialSku), m_showPrice(showPrice) {
    juxSetUpImageButton(m_findDescriptionButton, u"Find", kFindDescriptionCommand, juxString(), this);
    juxSetUpImageButton(m_findSkuButton, u"Find", kFindSkuCommand, juxString(), this);
    juxSetUpImageButton(m_filterButton, u"Filter", kFilterCommand, juxString(), this);
    juxSetUpImageButton(m_addButton, u"Add To Invoice", kAddCommand, juxString(), this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, juxString(), this);
    const struct {
        juxCheckBox* box;
        const char16_t* caption;
    } boxes[] = {
        {&m_servicesBox, u"Services"},
        {&m_productsBox, u"Products"},
        {&m_bothBox, u"Products and services"},
    };
    for (const auto& entry : boxes) {
        entry.box->SetText(juxString(entry.caption));
        entry.box->SetActionHandler(this);
    }
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int kind;
    } columns[] = {
        {u"scancode", u"SKU", 150, kLeft, juxTable::KindText},
        {u"itemdescription", u"Product Name", 250, kLeft, juxTable::KindText},
        {u"unitprice", u"Unit Price", 100, kRight, juxTable::KindNumber},
    };
    for (const auto& column : columns) {
        m_table.AddColumn(column.key, column.caption, column.width, column.alignment, 0, column.kind,
                          juxString(), 9, 0, kWhite, kBlack, 1, 0, 0, 0, 0, juxString(), juxString(), 255);
    }
    // Whole pieces only, as the return document's quantity cell takes them; the quantity a double click
    // prefills is typed over, however the field is reached.
    m_quantityField.SetNumeric(0);
    m_quantityField.SetFocusPress(juxFocusPress::SelectsAll);
    // The price shown is the product's, the one the result carries: nothing typed there would count.
    m_priceField.SetEnabled(0);
}

Shared_InvoiceItemEntry::~Shared_InvoiceItemEntry() = default;

void Shared_InvoiceItemEntry::Build(WindowEvent*) {
    SetSize(900, 600);
    SetTitle(juxString(u"Select a Product/Service to add to the invoice..."));
    SetCentered(1);
    added = 0;
    for (juxCheckBox* box : {&m_servicesBox, &m_productsBox, &m_bothBox}) {
        box->SetChecked(0);
    }

    const struct {
        juxLabel* label;
        const char16_t* text;
        int alignment;
    } labels[] = {
        {&m_categoryLabel, u"Filter By Category:", kRight},
        {&m_hintLabel, u"Double-Click a product in the list above to select it", kCentred},
        {&m_selectedItemLabel, u"Selected Item", kCentred},
        {&m_selectedSkuLabel, u"Selected Sku:", kLeft},
        {&m_quantityLabel, u"Quantity To Add To Invoice:", kLeft},
        {&m_priceLabel, u"Price:", kLeft},
        {&m_descriptionLabel, u"Find By Description:", kRight},
        {&m_skuLabel, u"Find By Sku:", kRight},
    };
    for (const auto& entry : labels) {
        entry.label->SetText(juxString(entry.text));
        entry.label->SetAlignment(entry.alignment);
    }
    m_hintLabel.SetForegroundColor(juxColor(255, 0, 0));
    m_selectedItemLabel.SetForegroundColor(kWhite);
    m_selectedItemLabel.SetBackgroundColor(juxColor(27, 67, 103));

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {140, juxTablePanel::Fill, 140, 15, 230}) {
        pane->AddColumn(width);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    for (int height : {rowHeight, rowHeight, rowHeight, rowHeight, rowHeight, 5, juxTablePanel::Fill,
                       rowHeight, rowHeight, rowHeight, rowHeight}) {
        pane->AddRow(height);
    }
    pane->Add(&m_categoryLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_categoryList, 1, 0, 1, 1, -1);
    pane->Add(&m_filterButton, 2, 0, 1, 1, -1);
    pane->Add(&m_descriptionLabel, 0, 1, 1, 1, -1);
    pane->Add(&m_descriptionSearchField, 1, 1, 1, 1, -1);
    pane->Add(&m_findDescriptionButton, 2, 1, 1, 1, -1);
    pane->Add(&m_skuLabel, 0, 2, 1, 1, -1);
    pane->Add(&m_skuSearchField, 1, 2, 1, 1, -1);
    pane->Add(&m_findSkuButton, 2, 2, 1, 1, -1);
    pane->Add(&m_productsBox, 0, 3, 1, 1, -1);
    pane->Add(&m_bothBox, 1, 3, 1, 1, -1);
    pane->Add(&m_servicesBox, 2, 3, 1, 1, -1);
    pane->Add(&m_table, 0, 4, 3, 6, -1);
    pane->Add(&m_hintLabel, 0, 10, 3, 1, -1);
    pane->Add(&m_selectedItemLabel, 4, 0, 1, 1, -1);
    pane->Add(&m_selectedSkuLabel, 4, 1, 1, 1, -1);
    pane->Add(&m_selectedSkuField, 4, 2, 1, 1, -1);
    pane->Add(&m_quantityLabel, 4, 3, 1, 1, -1);
    pane->Add(&m_quantityField, 4, 4, 1, 1, -1);
    pane->Add(&m_partList, 4, 6, 1, 1, -1);
    if (m_showPrice != 0) {
        pane->Add(&m_priceLabel, 4, 7, 1, 1, -1);
        pane->Add(&m_priceField, 4, 8, 1, 1, -1);
    }
    pane->Add(&m_addButton, 4, 9, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, 10, 1, 1, -1);

    m_table.SetTitle(juxString(u"All Products"));
    m_table.SetMouseHandler(this);
    m_partList.SetTitle(juxString(u"Part Number"));
    m_partList.AddColumn(juxString(u"X"));

    m_selectedSkuField.SetText(sku);
    m_quantityField.SetValue(quantity);
    m_priceField.SetText(unitPrice);
    LoadItems();
    INVENTORYINFO preset;
    if (!sku.IsEmpty() && juxFindInventoryInfoByScancode(sku, preset)) {
        itemNo = preset.identityitemno;
        LoadPartNumbers(itemNo);
    }
    LoadCategories();
    if (!m_initialSku.IsEmpty()) {
        m_skuSearchField.SetText(m_initialSku);
        FindBySku();
    }
}

void Shared_InvoiceItemEntry::LoadCategories() {
    m_categoryList.RemoveAllItems();
    m_categoryList.AddItem(juxString(u"*** SHOW ALL ***"), juxString(kAllCategories), 1);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset categories(*database);
    if (!categories.OpenActiveRows(u"categories", u"categorytype", u"STOCK")) {
        return;
    }
    const uint32_t id = categories.Id();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        m_categoryList.AddItem(categories.GetFieldValue(u"categoryname"),
                               categories.GetFieldValue(u"identitycategoryno"), 1);
    }
}

void Shared_InvoiceItemEntry::OnOK() {
    AddSelectedItem();
}

void Shared_InvoiceItemEntry::OnCancel() {
    CloseCancelled();
}

void Shared_InvoiceItemEntry::CloseCancelled() {
    added = 0;
    Close();
}

void Shared_InvoiceItemEntry::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_addButton.GetId()) {
        AddSelectedItem();
    } else if (source == m_findSkuButton.GetId()) {
        FindBySku();
    } else if (source == m_findDescriptionButton.GetId()) {
        FindByDescription();
    } else if (source == m_cancelButton.GetId()) {
        CloseCancelled();
    } else if (source == m_filterButton.GetId()) {
        FilterByCategory();
    } else if (source == m_servicesBox.GetId()) {
        TypeBoxClicked(m_servicesBox, m_productsBox);
    } else if (source == m_productsBox.GetId()) {
        TypeBoxClicked(m_productsBox, m_servicesBox);
    } else if (source == m_bothBox.GetId()) {
        TypeBoxClicked(m_bothBox, m_bothBox);
    }
}

void Shared_InvoiceItemEntry::TypeBoxClicked(juxCheckBox& clicked, juxCheckBox& other) {
    // "Services" and "Products" exclude each other and the box of both; with neither left, both show.
    // Unchecking the box of both leaves all three unchecked, which lists both too.
    if (&clicked == &m_bothBox) {
        if (clicked.IsChecked() != 0) {
            m_servicesBox.SetChecked(0);
            m_productsBox.SetChecked(0);
        }
    } else {
        if (clicked.IsChecked() != 0) {
            other.SetChecked(0);
            m_bothBox.SetChecked(0);
        } else if (other.IsChecked() == 0) {
            m_bothBox.SetChecked(1);
        }
    }
    LoadItems();
    m_categoryList.SelectByText(juxString());
    m_descriptionSearchField.SetText(juxString());
    m_skuSearchField.SetText(juxString());
}

void Shared_InvoiceItemEntry::OpenProducts(const juxString& column, const juxString& op,
                                           const juxString& value, bool sorted) {
    m_table.Close();
    m_table.ClearFilters();
    if (!column.IsEmpty()) {
        m_table.AddFilter(column, op, value, 0, 0);
    }
    m_table.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    if (m_table.OpenTable(u"inventory", 1) == 1 && sorted) {
        m_table.SortByColumn(u"itemdescription", 1, 0);
    }
}

void Shared_InvoiceItemEntry::LoadItems() {
    if (m_servicesBox.IsChecked() != 0) {
        OpenProducts(u"isService", u"=", u"Y", true);
    } else if (m_productsBox.IsChecked() != 0) {
        OpenProducts(u"isService", u"<>", u"Y", true);
    } else {
        OpenProducts(juxString(), juxString(), juxString(), true);
    }
}

void Shared_InvoiceItemEntry::ShowBothTypes() {
    m_servicesBox.SetChecked(0);
    m_productsBox.SetChecked(0);
    m_bothBox.SetChecked(1);
}

void Shared_InvoiceItemEntry::FindByDescription() {
    const juxString text = m_descriptionSearchField.GetText();
    OpenProducts(text.IsEmpty() ? juxString() : juxString(u"itemdescription"), u"contains", text, false);
    m_categoryList.SelectByText(juxString());
    m_skuSearchField.SetText(juxString());
    ShowBothTypes();
}

void Shared_InvoiceItemEntry::FindBySku() {
    const juxString text = m_skuSearchField.GetText();
    OpenProducts(text.IsEmpty() ? juxString() : juxString(u"scancode"), u"contains", text, false);
    m_categoryList.SelectByText(juxString());
    m_descriptionSearchField.SetText(juxString());
    ShowBothTypes();
}

void Shared_InvoiceItemEntry::FilterByCategory() {
    const juxString category = m_categoryList.GetSelectedValue();
    const bool all = category.IsEmpty() || category.EqualsNoCase(kAllCategories);
    OpenProducts(all ? juxString() : juxString(u"identitycategoryno"), u"=", category, true);
    m_descriptionSearchField.SetText(juxString());
    m_skuSearchField.SetText(juxString());
    ShowBothTypes();
}

void Shared_InvoiceItemEntry::HandleMouse(MouseEvent* event) {
    int64_t row = -1;
    if (event == nullptr || event->GetClickCount() <= 1 || !m_table.GetCurrentRow(row)) {
        return;
    }
    juxString number;
    juxString code;
    juxString price;
    m_table.GetValue(u"identityitemno", number);
    m_table.GetValue(u"scancode", code);
    m_table.GetValue(u"unitprice", price);
    m_selectedSkuField.SetText(code);
    m_quantityField.SetValue(u"1");
    m_priceField.SetText(price);
    LoadPartNumbers(number);
    m_quantityField.RequestFocus();
}

void Shared_InvoiceItemEntry::LoadPartNumbers(const juxString& itemNumber) {
    m_partList.RemoveAllItems();
    m_partsItemNo = itemNumber;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset parts(*database);
    if (!parts.OpenActiveRows(u"inventory_parts", u"identityitemno", itemNumber)) {
        return;
    }
    const uint32_t id = parts.Id();
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        const juxString number = parts.GetFieldValue(u"partnumber");
        const juxString sold = parts.GetFieldValue(u"lastsolddate").Trimmed();
        const juxString returned = parts.GetFieldValue(u"lastreturneddate").Trimmed();
        // Dates are YYYYMMDD text: in stock when never sold, or returned on or after the last sale.
        if (sold.IsEmpty() || sold.CompareNoCase(returned) <= 0) {
            m_partList.AddItem(number, number, kWhite, kBlack);
        }
    }
}

void Shared_InvoiceItemEntry::AddSelectedItem() {
    sku = m_selectedSkuField.GetText().Trimmed();
    if (sku.IsEmpty()) {
        ShowWarning(juxString(u"Double-click on an item to select it first."),
                    juxString(u"You have not selected an item"));
        return;
    }
    quantity = m_quantityField.GetText();
    if (quantity.ToInt() < 1) {
        ShowWarning(juxString(u"Enter the quantity you wish to add first."),
                    juxString(u"No quantity specified"));
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset product(*database);
    if (!product.OpenActiveRows(u"inventory", u"scancode", sku)) {
        return;
    }
    if (database->RecordsetMoveFirst(product.Id()) != 1) {
        ShowError(juxString(u"Please enter a valid product SKU"), juxString(u"Invalid SKU"));
        return;
    }
    itemNo = product.GetFieldValue(u"identityitemno");
    deptNo = product.GetFieldValue(u"identitydeptno");
    categoryNo = product.GetFieldValue(u"identitycategoryno");
    isService = product.GetFieldValue(u"isService").EqualsNoCase(u"Y") ? 1 : 0;
    sku = product.GetFieldValue(u"scancode");
    description = product.GetFieldValue(u"itemdescription");
    unitPrice = product.GetFieldValue(u"unitprice");
    taxNo = product.GetFieldValue(u"identitysalestaxno");
    partNumbers.clear();
    // The listed parts belong to the product selected last; a SKU typed for another product must not
    // carry them away.
    if (!m_partsItemNo.IsEmpty() && m_partsItemNo == itemNo) {
        for (int i = 0; i < m_partList.GetItemCount(); ++i) {
            juxString key;
            juxString label;
            std::vector<juxString> checked;
            if (m_partList.GetItem(i, key, label, checked) == 1 && !checked.empty()) {
                partNumbers.push_back(key);
            }
        }
    }
    LookupTaxPercent(taxNo, taxPercent);
    added = 1;
    Close();
}
