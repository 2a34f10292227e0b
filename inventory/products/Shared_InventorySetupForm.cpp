// The product and service form's controls, its two layouts and the lookup lists it offers.
#include "inventory/products/Shared_InventorySetupForm.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// Creates the look of the setup form: it captions the controls, places them in one of two table
// layouts and fills the lookup combos from the database. The constructor drives all of it once, in
// the order controls, layout, lists, grid and field settings. The kind chosen there is fixed for
// the form's life. Tool buttons are tied together by position: the caption table, the button array
// and the command numbers run in the same order. Boxes share one grid pattern in which content
// starts at row 1.
constexpr int kGap = 10;
constexpr int kPartColumnWidth = 100;
constexpr int kCellFontSize = 9;
constexpr int kStoreWidth = 255;
constexpr int kRightAligned = 2;
constexpr int kLeftAligned = 0;

// Caption and picture of one tool button; a null image leaves the button with its text alone. The
// table below needs an entry for each of the 11 tools, because BuildControls reads ToolCount
// entries by index. The fourth entry, index 3, becomes command 10 + 3 = 13, which is
// ReceiveShipment, so the table and the enum must be reordered together.
struct ToolSpec {
    const char16_t* caption;
    const char16_t* image;
};
// In the order of Shared_InventorySetupForm::Tool.
constexpr ToolSpec kTools[] = {
    {u"Rename SKU", nullptr},
    {u"Print Barcodes", u"print.gif"},
    {u"Show Purchase History", u"history.gif"},
    {u"Receive Shipment", u"receiveshipment.gif"},
    {u"Package Items", u"package.gif"},
    {u"Cost By Vendor", nullptr},
    {u"Import Photo", u"photo_import.gif"},
    {u"Capture Photo", u"photo_capture.gif"},
    {u"Product Options", nullptr},
    {u"Price Levels", nullptr},
    {u"Recalculate Inventory", nullptr},
};

// Describes one combo's source: the table, the column shown to the user and the column kept as the
// item's value. The lists are filled in by position, so the order of these members matters to the
// callers.
struct LookupList {
    const char16_t* table;
    const char16_t* textColumn;
    const char16_t* valueColumn;
    // Only rows whose categorytype is this, when given.
    const char16_t* categoryType;
    bool trimText;
    bool trimValue;
};

// Empties the combo, then adds one item per active row of the table, sorted; an unreadable table
// leaves it empty.
void LoadLookupList(juxComboBox& combo, const LookupList& list) {
    // Cleared before the database is looked up, so a failure cannot leave rows from an earlier
    // filling on offer.
    combo.RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset rows(*database);
    const bool opened = list.categoryType != nullptr
                            ? rows.OpenActiveRows(list.table, u"categorytype", list.categoryType)
                            : rows.OpenActiveRows(list.table);
    if (!opened) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(rows.Id()); more != 0;
         more = database->RecordsetMoveNext(rows.Id())) {
        juxString text = rows.GetFieldValue(list.textColumn);
        juxString value = rows.GetFieldValue(list.valueColumn);
        if (list.trimText) {
            text = text.Trimmed();
        }
        if (list.trimValue) {
            value = value.Trimmed();
        }
        // A row without a value gets no item. Trimming comes first, so with trimValue a value of
        // blanks alone is dropped too, while without it such a value is kept.
        if (value.IsEmpty()) {
            continue;
        }
        combo.AddItem(text, value, 1);
    }
}

// Adds a column with the same width, font and colours as the part number column; only the kind
// differs, so the values are treated as dates.
void AddDateColumn(juxTable& grid, const char16_t* key, const char16_t* caption) {
    grid.AddColumn(key, caption, kPartColumnWidth, 0, 0, juxTable::KindDate, juxString(), kCellFontSize, 0,
                   juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                   kStoreWidth);
}

} // namespace

// BuildControls and one of the layouts run before the lists are read. Both kinds set up the same
// controls, and only the placing differs, so the code after the layout need not ask for the kind.
Shared_InventorySetupForm::Shared_InventorySetupForm(int services, int newRecord)
    : m_services(services), m_newRecord(newRecord), m_iconBackground(juxDefaultBackgroundColor()),
      m_iconText(juxDefaultTextColor()) {
    m_isService.SetChecked(services != 0 ? 1 : 0);
    BuildControls();
    if (services != 0) {
        LayOutServiceForm();
    } else {
        LayOutProductForm();
    }
    // Both items carry an empty value, so the two methods can be told apart only by their text.
    // Changing a caption here affects the code that compares it.
    m_commissionMethod.RemoveAllItems();
    m_commissionMethod.AddItem(u"By Percent", juxString(), 1);
    m_commissionMethod.AddItem(u"By Amount", juxString(), 1);
    // Attached once both items are in, so filling the list cannot reach HandleSelection.
    m_commissionMethod.SetSelectionHandler(this);
    FillLists();
    // The grid gets its columns for a service as well, although only the product layout gives it a
    // page.
    m_partNumbers.SetTitle(juxString(u"Part Numbers"));
    m_partNumbers.AddColumn(u"partnumber", u"Part\nNumber", kPartColumnWidth, 0, 0, juxTable::KindText,
                            juxString(), kCellFontSize, 0, juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0,
                            0, 0, 0, juxString(), juxString(), kStoreWidth);
    AddDateColumn(m_partNumbers, u"purchasedate", u"Purchase\nDate");
    AddDateColumn(m_partNumbers, u"lastsolddate", u"Last\nSold Date");
    AddDateColumn(m_partNumbers, u"lastreturneddate", u"Last\nReturned Date");
    // These are not for typing. The on-order and calculated quantities are shown on the levels
    // tab, while the picture file field is placed by neither layout.
    m_pictureFile.SetEnabled(0);
    m_onOrder.SetEnabled(0);
    m_calculated.SetEnabled(0);
    m_actual.SetFocusPress(juxFocusPress::SelectsAll);
    m_commissionRate.SetFocusPress(juxFocusPress::SelectsAll);
    for (juxMaskedField* field : {&m_initialInventory, &m_minimum, &m_maximum, &m_reorder, &m_lastCost,
                                  &m_returnPrice, &m_wholesalePrice, &m_price, &m_weight, &m_onOrder}) {
        field->SetNumeric(2);
    }
    m_price.SetDataChangeHandler(this);
    // The three combos share this object as their handler; AddRequested receives the combo and can
    // tell from it which list to extend.
    for (juxComboBox* combo : {&m_taxCode, &m_department, &m_category}) {
        combo->SetShowAddButton(1);
        combo->SetListHandler(this);
    }
    PaintIconColors();
}

Shared_InventorySetupForm::~Shared_InventorySetupForm() = default;

// Sets captions, pictures and commands for every kind alike, before any control has a place. The
// Save and Cancel buttons are inherited members, and only their pictures are set here.
void Shared_InventorySetupForm::BuildControls() {
    m_saveButton.SetImage(juxGetImagePath(juxString(u"save.gif")), 0);
    m_cancelButton.SetImage(juxGetImagePath(juxString(u"cancel.gif")), 0);
    for (size_t i = 0; i < ToolCount; ++i) {
        juxButton& button = m_tools[i];
        button.SetText(juxString(kTools[i].caption));
        // The reverse of GetToolButton: index 1 gets command 11, PrintBarcodes, and
        // GetToolButton(11) returns m_tools[1]. The tools share one action handler, so this number
        // is what tells them apart.
        button.SetCommandId(kFirstToolCommand + static_cast<int>(i));
        if (kTools[i].image != nullptr) {
            button.SetImage(juxGetImagePath(juxString(kTools[i].image)), 0);
        }
        button.SetActionHandler(this);
    }
    // Neither layout places these two boxes; they only hold their state for the record.
    m_taxable.SetText(juxString(u"Taxable"));
    m_customizable.SetText(juxString(u"Is Customizable"));
    m_taxable.SetActionHandler(this);
    m_customizable.SetActionHandler(this);
    m_isService.SetText(juxString(u"Is Service"));
    m_applyCommission.SetText(juxString(u"Apply Commission"));
    m_package.SetText(juxString(u"Convert To a Package"));
    m_levelsNote.SetText(juxString(u"To set the initial Inventory, click the [Receive Shipment] button, and "
                                   u"then click [Rebuild Inventory] when done"));
    m_levelsNote.SetForegroundColor(juxColor(128, 0, 0));
    m_setColors.SetText(juxString(u"Set Colors"));
    // Command 3 lies outside the tools' range of 10 to 20, so one action handler can serve both.
    m_setColors.SetCommandId(kSetColorsCommand);
    m_setColors.SetActionHandler(this);
    m_iconColors.SetText(juxString(u"Icon Colors"));
    m_iconColors.SetBorder(1);
    m_iconColors.SetAlignment(4);
}

// Only categories of type "STOCK" are offered, with their names trimmed and their numbers left as
// stored. Departments and tax codes have methods of their own, so either combo can be refilled
// without touching the others.
void Shared_InventorySetupForm::FillLists() {
    LoadLookupList(m_category,
                   {u"categories", u"categoryname", u"identitycategoryno", u"STOCK", true, false});
    FillDepartments();
    FillTaxCodes();
}

// The number is trimmed but the description is not: a stored "12  " becomes the item value "12".
// Whoever selects a department by value has to use the trimmed form.
void Shared_InventorySetupForm::FillDepartments() {
    LoadLookupList(m_department,
                   {u"department", u"deptdescription", u"identitydeptno", nullptr, false, true});
}

// Text and value both stay exactly as stored, so a padded number matches only with its padding.
void Shared_InventorySetupForm::FillTaxCodes() {
    LoadLookupList(m_taxCode, {u"taxcodes", u"taxname", u"identitysalestaxno", nullptr, false, false});
}

// Row 0 is the gap, so content goes into rows 1 to rowCount and the fill row follows. With
// rowCount 6 the box has eight rows: 0 is the gap, 1 to 6 hold controls and 7 takes the remaining
// height. Columns and rows are appended, so call it once for each box and before adding controls
// to it.
void Shared_InventorySetupForm::LayOutBox(juxTablePanel& box, const char16_t* title,
                                          std::initializer_list<int> columns, int rowCount) {
    box.SetTitledBorder(juxString(title));
    box.SetInsets(10, 10, 10, 10);
    for (int column : columns) {
        box.AddColumn(column);
    }
    box.AddRow(kGap);
    const int rowHeight = g_theApp().GetRowHeight();
    for (int row = 0; row < rowCount; ++row) {
        box.AddRow(rowHeight);
    }
    box.AddRow(Fill);
}

// The form owns the label through m_captions, and the box is given a plain pointer. When the
// vector grows only the owning pointers move, not the labels, so both that pointer and the
// returned reference stay valid.
juxLabel& Shared_InventorySetupForm::AddLabel(juxTablePanel& box, const char16_t* text, int column, int row,
                                              int span, int alignment) {
    auto label = std::make_unique<juxLabel>();
    label->SetText(juxString(text));
    label->SetAlignment(alignment);
    box.Add(label.get(), column, row, span, 1, -1);
    m_captions.push_back(std::move(label));
    return *m_captions.back();
}

// The span widens the control only, never the caption. In the description box the name uses span 2
// and covers columns 1 and 2, while the SKU keeps span 1 and leaves column 2 free for the Rename
// SKU button.
void Shared_InventorySetupForm::AddField(juxTablePanel& box, const char16_t* caption, juxComponent& control,
                                         int row, int span) {
    AddLabel(box, caption, 0, row, 1, kRightAligned);
    box.Add(&control, 1, row, span, 1, -1);
}

// Both layouts use this page, so a service has the picture and its two photo buttons as well.
// Columns 1 and 3 are gaps. The lower right box spans columns 2 to 4, which is 100 + 10 + 200 =
// 310 wide, and the lower left box gets the rest.
void Shared_InventorySetupForm::LayOutInfoPage(juxTablePanel& page, juxTablePanel& description,
                                               juxTablePanel& lowerLeft, juxTablePanel& lowerRight) {
    page.SetInsets(10, 10, 10, 10);
    for (int column : {Fill, kGap, 100, kGap, 200}) {
        page.AddColumn(column);
    }
    for (int row : {Fill, kGap, Fill}) {
        page.AddRow(row);
    }
    page.Add(&description, 0, 0, 3, 1, -1);
    page.Add(&m_picturePanel, 4, 0, 1, 1, -1);
    page.Add(&lowerLeft, 0, 2, 1, 1, -1);
    page.Add(&lowerRight, 2, 2, 3, 1, -1);
    m_picturePanel.SetInsets(0, 10, 0, 0);
    m_picturePanel.AddColumn(Fill);
    const int rowHeight = g_theApp().GetRowHeight();
    // The picture takes the fill row and grows with the page; the buttons sit in rows 2 and 4,
    // with rows 1 and 3 as spacing.
    for (int row : {Fill, 5, rowHeight, 5, rowHeight}) {
        m_picturePanel.AddRow(row);
    }
    m_picturePanel.Add(&m_picture, 0, 0, 1, 1, -1);
    m_picturePanel.Add(&GetToolButton(ImportPhoto), 0, 2, 1, 1, -1);
    m_picturePanel.Add(&GetToolButton(CapturePhoto), 0, 4, 1, 1, -1);
}

// Places the button bar under the tabs, then builds three pages, each from its boxes up to its
// tab. In the bar, column 3 is the fill column, which pushes Save and Cancel to the right edge
// while the two tools stay at the left.
void Shared_InventorySetupForm::LayOutProductForm() {
    SetInsets(0, 0, 0, 0);
    for (int column : {200, 5, 150, Fill, 120, 5, 120}) {
        AddColumn(column);
    }
    for (int row : {Fill, kGap, 30}) {
        AddRow(row);
    }
    Add(&m_tabs, 0, 0, 7, 1, -1);
    Add(&GetToolButton(ShowPurchaseHistory), 0, 2, 1, 1, -1);
    Add(&GetToolButton(PrintBarcodes), 2, 2, 1, 1, -1);
    Add(&m_saveButton, 4, 2, 1, 1, -1);
    Add(&m_cancelButton, 6, 2, 1, 1, -1);

    LayOutBox(m_descriptionBox, u"Product Description", {180, Fill, 110}, 6);
    AddField(m_descriptionBox, u"SKU (10-digit UPC Code):", m_sku, 1);
    m_descriptionBox.Add(&GetToolButton(RenameSku), 2, 1, 1, 1, -1);
    AddField(m_descriptionBox, u"Product Name:", m_name, 2, 2);
    AddField(m_descriptionBox, u"Manufacturer Code:", m_manufacturerCode, 3);
    AddField(m_descriptionBox, u"Vendor Code:", m_vendorCode, 4);
    // Row 5 stays empty and sets the button apart from the fields; the box's row count of 6
    // includes it.
    m_descriptionBox.Add(&GetToolButton(ProductOptions), 1, 6, 1, 1, -1);

    LayOutBox(m_otherBox, u"Other Information", {120, Fill}, 7);
    AddField(m_otherBox, u"Tax Code:", m_taxCode, 1);
    AddField(m_otherBox, u"Department:", m_department, 2);
    AddField(m_otherBox, u"Category:", m_category, 3);
    AddField(m_otherBox, u"Bin#:", m_bin, 4);
    m_otherBox.Add(&m_isService, 1, 5, 1, 1, -1);
    m_otherBox.Add(&m_package, 1, 6, 1, 1, -1);
    m_otherBox.Add(&GetToolButton(PackageItems), 1, 7, 1, 1, -1);

    // Captions stand above their fields here, so AddLabel is used instead of AddField, which would
    // put them in column 0. The two outer fill columns keep the pairs in the middle, and the tool
    // buttons span columns 1 to 3.
    LayOutBox(m_priceBox, u"Product Price", {Fill, 150, 30, 150, Fill}, 6);
    AddLabel(m_priceBox, u"Regular Price:", 1, 1, 1, kLeftAligned);
    AddLabel(m_priceBox, u"Wholesale Price:", 3, 1, 1, kLeftAligned);
    m_priceBox.Add(&m_price, 1, 2, 1, 1, -1);
    m_priceBox.Add(&m_wholesalePrice, 3, 2, 1, 1, -1);
    AddLabel(m_priceBox, u"Last Cost:", 1, 3, 1, kLeftAligned);
    AddLabel(m_priceBox, u"Return Price:", 3, 3, 1, kLeftAligned);
    m_priceBox.Add(&m_lastCost, 1, 4, 1, 1, -1);
    m_priceBox.Add(&m_returnPrice, 3, 4, 1, 1, -1);
    m_priceBox.Add(&GetToolButton(PriceLevels), 1, 5, 3, 1, -1);
    m_priceBox.Add(&GetToolButton(CostByVendor), 1, 6, 3, 1, -1);

    LayOutInfoPage(m_infoPage, m_descriptionBox, m_otherBox, m_priceBox);
    m_tabs.AddTab(juxString(u"Product Info"), 1, &m_infoPage, 0, juxString());

    LayOutBox(m_levelsBox, u"Inventory Levels", {200, 100, kGap, Fill, kGap, 150}, 7);
    m_levelsBox.Add(&m_levelsNote, 0, 1, 6, 1, -1);
    // Each entry refers to the form's own field, so the table is local to this call. The note has
    // row 1 and the six entries take rows 2 to 7, which uses up the 7 rows given to LayOutBox;
    // another entry needs a higher count there.
    const struct {
        const char16_t* caption;
        juxComponent& field;
        const char16_t* hint;
    } levels[] = {
        {u"Minimum Quantity:", m_minimum, u"Level should not fall below this quantity"},
        {u"Maximum Quantity:", m_maximum, u"Level should not exceed this quantity"},
        {u"Re-order Quantity:", m_reorder, u"Quantity to order over the minimum quantity"},
        {u"On-Order Quantity:", m_onOrder, u"Quantity already ordered but not received"},
        {u"Actual Quantity:", m_actual, u"Manually adjusted current inventory"},
        {u"Calculated Quantity:", m_calculated, u"System calculated current inventory"},
    };
    int row = 2;
    for (const auto& level : levels) {
        AddField(m_levelsBox, level.caption, level.field, row);
        AddLabel(m_levelsBox, level.hint, 3, row, 1, kLeftAligned).SetForegroundColor(juxColor(255, 0, 0));
        ++row;
    }
    // These buttons share rows 2 and 3 with the first two quantities; column 5 is kept free of
    // captions, fields and hints for them.
    m_levelsBox.Add(&GetToolButton(RecalculateInventory), 5, 2, 1, 1, -1);
    m_levelsBox.Add(&GetToolButton(ReceiveShipment), 5, 3, 1, 1, -1);

    LayOutBox(m_makeBox, u"Make, Style, Weight, and Size", {Fill, 150, 20}, 6);
    m_makeBox.Add(&m_iconColors, 1, 1, 1, 1, -1);
    m_makeBox.Add(&m_setColors, 1, 2, 1, 1, -1);
    AddField(m_makeBox, u"Make: ", m_make, 3);
    AddField(m_makeBox, u"Style: ", m_style, 4);
    AddField(m_makeBox, u"Weight: ", m_weight, 5);
    AddField(m_makeBox, u"Size: ", m_size, 6);

    // The hint is only the starting text; HandleSelection replaces it when it handles a choice of
    // commission method.
    LayOutCommissionBox(u"ex, Enter 7.00 for 7%");

    m_levelsPage.SetInsets(10, 10, 10, 10);
    for (int column : {Fill, kGap, Fill}) {
        m_levelsPage.AddColumn(column);
    }
    for (int r : {Fill, kGap, Fill}) {
        m_levelsPage.AddRow(r);
    }
    m_levelsPage.Add(&m_levelsBox, 0, 0, 3, 1, -1);
    m_levelsPage.Add(&m_makeBox, 0, 2, 1, 1, -1);
    m_levelsPage.Add(&m_commissionBox, 2, 2, 1, 1, -1);
    m_tabs.AddTab(juxString(u"Inventory Levels and Other Info"), 2, &m_levelsPage, 0, juxString());

    m_partsPage.SetInsets(10, 10, 10, 10);
    m_partsPage.AddColumn(Fill);
    m_partsPage.AddRow(Fill);
    m_partsPage.Add(&m_partNumbers, 0, 0, 1, 1, -1);
    m_tabs.AddTab(juxString(u"Part Numbers"), 3, &m_partsPage, 0, juxString());
}

// Everything fits on one tab, so the commission box and the icon colours, which products have on
// their second tab, move to this page. Purchase history and barcodes get no button here, though
// the buttons still exist in m_tools.
void Shared_InventorySetupForm::LayOutServiceForm() {
    SetInsets(0, 0, 0, 0);
    for (int column : {Fill, 120, 5, 120}) {
        AddColumn(column);
    }
    for (int row : {Fill, kGap, 30}) {
        AddRow(row);
    }
    Add(&m_tabs, 0, 0, 4, 1, -1);
    Add(&m_saveButton, 1, 2, 1, 1, -1);
    Add(&m_cancelButton, 3, 2, 1, 1, -1);

    LayOutBox(m_descriptionBox, u"Service Description", {180, Fill, 110}, 7);
    AddField(m_descriptionBox, u"SKU (10-digit UPC Code):", m_sku, 1);
    m_descriptionBox.Add(&GetToolButton(RenameSku), 2, 1, 1, 1, -1);
    AddField(m_descriptionBox, u"Service Name:", m_name, 2, 2);
    AddField(m_descriptionBox, u"Tax Code:", m_taxCode, 3);
    AddField(m_descriptionBox, u"Category:", m_category, 4);
    m_descriptionBox.Add(&m_isService, 1, 5, 1, 1, -1);
    m_descriptionBox.Add(&m_package, 1, 6, 1, 1, -1);
    m_descriptionBox.Add(&GetToolButton(PackageItems), 1, 7, 1, 1, -1);

    LayOutCommissionBox(u"e.g. Enter 7.5 for 7.5%");

    LayOutBox(m_priceBox, u"Service Charge", {Fill, 150, Fill}, 4);
    AddLabel(m_priceBox, u"Price:", 1, 1, 1, kLeftAligned);
    m_priceBox.Add(&m_price, 1, 2, 1, 1, -1);
    m_priceBox.Add(&m_iconColors, 1, 3, 1, 1, -1);
    m_priceBox.Add(&m_setColors, 1, 4, 1, 1, -1);

    // The commission box takes the lower left place that "Other Information" has for a product.
    LayOutInfoPage(m_infoPage, m_descriptionBox, m_commissionBox, m_priceBox);
    m_tabs.AddTab(juxString(u"Service Info"), 1, &m_infoPage, 0, juxString());
}

// The rate's caption and hint are members, not AddLabel captions, because HandleSelection rewrites
// them when the method changes. The hint spans columns 2 and 3 to have more room than the rate
// field above it.
void Shared_InventorySetupForm::LayOutCommissionBox(const char16_t* hint) {
    LayOutBox(m_commissionBox, u"Commissions Configuration", {Fill, 140, 180, Fill, 20}, 4);
    m_commissionBox.Add(&m_applyCommission, 1, 1, 2, 1, -1);
    AddLabel(m_commissionBox, u"Apply Commission By:", 1, 2, 1, kRightAligned);
    m_commissionBox.Add(&m_commissionMethod, 2, 2, 1, 1, -1);
    m_rateLabel.SetText(juxString(u"Commission Rate:"));
    m_rateLabel.SetAlignment(kRightAligned);
    m_commissionBox.Add(&m_rateLabel, 1, 3, 1, 1, -1);
    m_commissionBox.Add(&m_commissionRate, 2, 3, 1, 1, -1);
    m_rateHint.SetText(juxString(hint));
    m_commissionBox.Add(&m_rateHint, 2, 4, 2, 1, -1);
}

// The label is a sample of the chosen colours, and the two colour members are the actual values.
// Code that changes either member must call this afterwards, or the sample keeps showing the old
// pair.
void Shared_InventorySetupForm::PaintIconColors() {
    m_iconColors.SetBackgroundColor(m_iconBackground);
    m_iconColors.SetForegroundColor(m_iconText);
    m_iconColors.Repaint();
}

// Switches six of the eleven tools; Rename SKU, Package Items, Product Options, Price Levels and
// Recalculate Inventory keep their state. It works for a service too, since a button exists
// whether or not it was placed.
void Shared_InventorySetupForm::SetToolsNeedingAProduct(int enabled) {
    for (Tool tool :
         {ImportPhoto, CapturePhoto, PrintBarcodes, ReceiveShipment, ShowPurchaseHistory, CostByVendor}) {
        GetToolButton(tool).SetEnabled(enabled);
    }
}

// The tab is found by its title, so these texts must match the ones given to AddTab in the two
// layouts.
void Shared_InventorySetupForm::ShowFirstTab() {
    m_tabs.SelectTab(juxString(m_services != 0 ? u"Service Info" : u"Product Info"));
}
