// The sales adjustments panel of one day: per item, the units sold, the unit price, the units in a
// package and the package price, kept in table price_adjustments and listed in a grid bound to the
// day's rows. Leaving a changed entry field shows the package count and the adjustment (selling the
// units in whole packages, the rest at the unit price, against selling every unit at the unit price);
// the two computed figures are shown only, never stored: each reader computes them again from the four
// stored texts with the same function. Each add or delete is written at once; deleting asks first and
// needs no right.
//
// The item's "+" runs the products setup screen in pick mode (by its registered name), "..." the
// product search; either fills the price per unit with the item's unit price.
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"
#include "station/daily/DailyEntryPanel.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxLookupField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDataChangeHandler.h"

class App_MiscellaneousDialogs_Adjustments : public DailyEntryPanel, public juxDataChangeHandler {
  public:
    static constexpr int kAddCommand = 1;
    static constexpr int kDeleteCommand = 2;
    static constexpr const char16_t* kTable = u"price_adjustments";
    // The screen "+" opens in pick mode; its answer's picked number is the new product.
    static constexpr const char16_t* kProductSetupScreen = u"Shared_InventorySetup";

    // Builds every control and the grid's columns; nothing is read until SetDate.
    App_MiscellaneousDialogs_Adjustments();
    ~App_MiscellaneousDialogs_Adjustments() override;

    // Refuses a missing item, a quantity or price that is not a number (naming its field), or sold units
    // not above 0 (as a whole number) with an error box; else
    // appends the row with the logged-in employee, saves it (the grid reports a failed save) and empties
    // the entry.
    void AddAdjustment();
    // The grid's current row, after a yes/no confirmation.
    void DeleteAdjustment();
    // Empties the sold units, both prices and the units per package; the item, the package count and the
    // adjustment keep what they show.
    void ClearEntry() override;

    // The add and the delete button.
    void HandleAction(ActionEvent* event) override;
    // A changed entry field was left: the package count and the adjustment are shown again, unless the
    // units per package are not above 0 (then both keep what they show).
    void HandleDataChange(ChangeEvent* event) override;
    // The item field's "+" and "..." (or F4); another control's request is ignored.
    void AddRequested(juxComponent* control) override;
    void LookupRequested(juxComponent* control) override;

    juxLookupField& GetItemField() { return m_itemField; }
    juxTextField& GetSoldUnitsField() { return m_soldUnitsField; }
    juxTextField& GetUnitPriceField() { return m_unitPriceField; }
    juxTextField& GetUnitsPerPackageField() { return m_unitsPerPackageField; }
    juxTextField& GetPackagePriceField() { return m_packagePriceField; }
    juxTextField& GetPackageCountField() { return m_packageCountField; }
    juxTextField& GetAdjustmentField() { return m_adjustmentField; }

  private:
    // The item shown with its number, and its unit price put in the price per unit.
    void ShowItem(const INVENTORYINFO& item);

    juxLabel m_itemCaption;
    juxLabel m_soldUnitsCaption;
    juxLabel m_unitsPerPackageCaption;
    juxLabel m_packageCountCaption;
    juxLabel m_unitPriceCaption;
    juxLabel m_packagePriceCaption;
    juxLabel m_adjustmentCaption;
    juxLookupField m_itemField;
    juxTextField m_soldUnitsField;
    juxTextField m_unitPriceField;
    juxTextField m_unitsPerPackageField;
    juxTextField m_packagePriceField;
    juxTextField m_packageCountField;
    juxTextField m_adjustmentField;
    juxButton m_deleteButton;
    juxButton m_addButton;
};
