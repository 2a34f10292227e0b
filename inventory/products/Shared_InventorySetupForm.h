// The form card of the products and services setup: one row of table inventory as an INVENTORYINFO on
// three tabs (products: "Product Info", "Inventory Levels and Other Info", "Part Numbers") or on one
// ("Service Info"). Controls a layout does not place still exist and carry their values through a load
// and a save, so a service keeps its department, prices and quantities. Save checks the entry and hands
// the record to the list (Shared_InventorySetupList::SaveRecord) through the controller. With the
// new-record flag Save and Cancel close the dialog, handing over the saved number or nothing.
//
// The product tools (Rename SKU, Print Barcodes and the others) and the combos' add buttons work on the
// product on show (Shared_InventorySetupFormTools.cpp); most do nothing until a saved product is loaded.
#pragma once

#include "core/juxColor.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxPicture.h"
#include "ui/controls/juxTabbedPane.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/setup/juxSetupFormPanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxListHandler.h"
#include "ui/window/juxSelectionHandler.h"

#include <initializer_list>
#include <memory>
#include <vector>

class INVENTORYINFO;

class Shared_InventorySetupForm : public juxSetupFormPanel,
                                  public juxListHandler,
                                  public juxDataChangeHandler,
                                  public juxSelectionHandler {
  public:
    static constexpr int kSetColorsCommand = 3;
    // The product tools, from here on.
    static constexpr int kFirstToolCommand = 10;

    // Builds both the controls and the layout of the kind; the lookup lists are read now.
    Shared_InventorySetupForm(int services, int newRecord);
    ~Shared_InventorySetupForm() override;

    // Every field empty, nothing selected, "Taxable" checked, "Is Service" as the kind, the scheme's icon
    // colours, the tab "Product Info" (or "Service Info"), the SKU enabled and the tools that need a
    // saved product disabled.
    void ClearForm() override;
    // record: an INVENTORYINFO (anything else changes nothing).
    void LoadRecord(juxObject* record) override;

    // Save, Cancel, "Set Colors" and the tools.
    void HandleAction(ActionEvent* event) override;
    void Save() override;
    // The add button of the tax-code, department or category combo.
    void AddRequested(juxComponent* combo) override;
    void LookupRequested(juxComponent*) override {}
    void HandleDataChange(ChangeEvent*) override {}
    // The commission method: "By Amount" shows "Amount:" and "Fixed Commission Amount", anything else
    // "Rate:" and "e.g. Enter 7.5 for 7.5%".
    void HandleSelection(SelectionEvent* event) override;

    // The tools. Print Barcodes: all products, or a typed number of labels of the SKU on show. Show
    // Purchase History: the received lines of the product with a quantity above 0. Receive Shipment:
    // one received line through the received item dialog, then the part numbers and the three quantity
    // fields shown again. Package Items: the members of the stored package of the typed SKU. Cost By
    // Vendor: the item vendors. AssignPicture: 0 imports a GIF file, 1 scans; the picture is
    // "item_" + SKU + ".gif" in the images folder and is stored when the form is saved.
    void PrintBarcodeLabels();
    void ShowPurchases();
    void ReceiveItemShipment();
    void ShowPackageItems();
    void ShowItemVendors();
    void AssignPicture(int capture);
    // The add buttons: each refills its combo after its dialog closed, selecting the row chosen there
    // (or nothing); AddCategory stores a new "STOCK" category and selects it.
    void EditTaxCodes();
    void EditDepartments();
    void AddCategory();

    // The save checks in their order; when all pass the record goes to the controller. 1 with the saved
    // product's number in itemNo; 0 on a refusal (its box shown), a failed save or without a controller.
    int ValidateItem(juxString& itemNo);

    // The controls, for the dialog's callers and the tests.
    juxTabbedPane& GetTabs() { return m_tabs; }
    juxTextField& GetSkuField() { return m_sku; }
    juxTextField& GetNameField() { return m_name; }
    juxTextField& GetManufacturerCodeField() { return m_manufacturerCode; }
    juxTextField& GetVendorCodeField() { return m_vendorCode; }
    juxComboBox& GetTaxCodeList() { return m_taxCode; }
    juxComboBox& GetDepartmentList() { return m_department; }
    juxComboBox& GetCategoryList() { return m_category; }
    juxTextField& GetBinField() { return m_bin; }
    juxCheckBox& GetIsServiceBox() { return m_isService; }
    juxCheckBox& GetPackageBox() { return m_package; }
    juxMaskedField& GetPriceField() { return m_price; }
    juxMaskedField& GetWholesalePriceField() { return m_wholesalePrice; }
    juxMaskedField& GetLastCostField() { return m_lastCost; }
    juxMaskedField& GetReturnPriceField() { return m_returnPrice; }
    juxMaskedField& GetMinimumField() { return m_minimum; }
    juxMaskedField& GetMaximumField() { return m_maximum; }
    juxMaskedField& GetReorderField() { return m_reorder; }
    juxMaskedField& GetOnOrderField() { return m_onOrder; }
    juxTextField& GetActualField() { return m_actual; }
    juxTextField& GetCalculatedField() { return m_calculated; }
    juxTextField& GetMakeField() { return m_make; }
    juxTextField& GetStyleField() { return m_style; }
    juxMaskedField& GetWeightField() { return m_weight; }
    juxTextField& GetSizeField() { return m_size; }
    juxCheckBox& GetCommissionBox() { return m_applyCommission; }
    juxComboBox& GetCommissionMethodList() { return m_commissionMethod; }
    juxTextField& GetCommissionRateField() { return m_commissionRate; }
    juxLabel& GetCommissionRateLabel() { return m_rateLabel; }
    juxLabel& GetCommissionHint() { return m_rateHint; }
    juxLabel& GetIconColorsLabel() { return m_iconColors; }
    juxButton& GetSetColorsButton() { return m_setColors; }
    juxTable& GetPartNumbersGrid() { return m_partNumbers; }
    juxPicture& GetPicture() { return m_picture; }
    juxTextField& GetPictureFileField() { return m_pictureFile; }
    juxButton& GetToolButton(int command) { return m_tools[static_cast<size_t>(command - kFirstToolCommand)]; }
    juxColor GetIconBackground() const { return m_iconBackground; }
    juxColor GetIconText() const { return m_iconText; }
    int IsNewRecordMode() const { return m_newRecord; }

    // The tools in command order.
    enum Tool {
        RenameSku = kFirstToolCommand,
        PrintBarcodes,
        ShowPurchaseHistory,
        ReceiveShipment,
        PackageItems,
        CostByVendor,
        ImportPhoto,
        CapturePhoto,
        ProductOptions,
        PriceLevels,
        RecalculateInventory,
        ToolCount = RecalculateInventory - kFirstToolCommand + 1
    };

  private:
    void BuildControls();
    void FillLists();
    void LayOutProductForm();
    void LayOutServiceForm();
    // A titled box with insets 10, the columns given, a gap row, rowCount rows of the standard height and
    // a fill row.
    static void LayOutBox(juxTablePanel& box, const char16_t* title, std::initializer_list<int> columns,
                          int rowCount);
    // A right-aligned caption in column 0 of the row, the control in column 1 (over span columns).
    void AddField(juxTablePanel& box, const char16_t* caption, juxComponent& control, int row, int span = 1);
    juxLabel& AddLabel(juxTablePanel& box, const char16_t* text, int column, int row, int span, int alignment);
    // The "Product Info" grid: description box over three columns, picture column, two boxes below.
    void LayOutInfoPage(juxTablePanel& page, juxTablePanel& description, juxTablePanel& lowerLeft,
                        juxTablePanel& lowerRight);
    // "Apply Commission", the method, the rate and the rate's hint under it.
    void LayOutCommissionBox(const char16_t* hint);
    void PaintIconColors();
    void SetToolsNeedingAProduct(int enabled);
    void FillTaxCodes();
    void FillDepartments();
    bool HasSavedProduct() const;
    // The tool of that command run; false for another command.
    bool RunTool(int command);
    void RenameProductSku();
    void RecountProduct();
    void ShowFirstTab();
    // "A" for "By Amount" in any case, else "P".
    juxString CommissionMethodCode() const;
    // The record of steps 12 of the save: every field's text unchanged.
    void FillRecord(INVENTORYINFO& record) const;

    const int m_services;
    const int m_newRecord;
    juxTabbedPane m_tabs;
    juxTablePanel m_infoPage;
    juxTablePanel m_levelsPage;
    juxTablePanel m_partsPage;
    juxTablePanel m_descriptionBox;
    juxTablePanel m_otherBox;
    juxTablePanel m_priceBox;
    juxTablePanel m_picturePanel;
    juxTablePanel m_levelsBox;
    juxTablePanel m_makeBox;
    juxTablePanel m_commissionBox;
    std::vector<std::unique_ptr<juxLabel>> m_captions;
    juxString m_itemNo;
    juxString m_loadedSku;
    juxColor m_iconBackground;
    juxColor m_iconText;

    juxTextField m_sku;
    juxTextField m_name;
    juxTextField m_manufacturerCode;
    juxTextField m_vendorCode;
    juxComboBox m_taxCode;
    juxComboBox m_department;
    juxComboBox m_category;
    juxTextField m_bin;
    juxCheckBox m_isService;
    juxCheckBox m_package;
    juxMaskedField m_price;
    juxMaskedField m_wholesalePrice;
    juxMaskedField m_lastCost;
    juxMaskedField m_returnPrice;
    juxMaskedField m_minimum;
    juxMaskedField m_maximum;
    juxMaskedField m_reorder;
    juxMaskedField m_onOrder;
    juxTextField m_actual;
    juxTextField m_calculated;
    juxTextField m_make;
    juxTextField m_style;
    juxMaskedField m_weight;
    juxTextField m_size;
    juxCheckBox m_applyCommission;
    juxComboBox m_commissionMethod;
    juxTextField m_commissionRate;
    juxLabel m_rateLabel;
    juxLabel m_rateHint;
    juxLabel m_levelsNote;
    juxCheckBox m_taxable;
    juxCheckBox m_customizable;
    juxMaskedField m_initialInventory;
    juxTextField m_pictureFile;
    juxPicture m_picture;
    juxLabel m_iconColors;
    juxButton m_setColors;
    juxTable m_partNumbers;
    juxButton m_tools[ToolCount];
};
