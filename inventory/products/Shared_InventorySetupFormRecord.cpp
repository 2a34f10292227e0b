// The product and service form's clearing, loading, buttons and save checks.
#include "inventory/products/Shared_InventorySetupForm.h"

#include "core/Event.h"
#include "core/INVENTORYINFO.h"
#include "core/MakePictureFileName.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "inventory/products/ProductRecords.h"
#include "ui/controls/juxListFormControllerPanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// Clears and fills the product form, checks its input and hands the result to the list's
// controller for saving. LoadRecord copies a record into the controls and remembers its number and
// SKU in m_itemNo and m_loadedSku, while ClearForm empties both to stand for a new product. On the
// way back ValidateItem runs the checks in order, fills in missing prices, has FillRecord gather
// the controls into a record and passes it to the controller. HandleAction closes the form or
// returns to the list only when that save succeeded. Commands it does not know go on to RunTool.
constexpr const char16_t* kByAmount = u"By Amount";


// The rate as what the product earns: an amount as it is, a percentage of the price.
double Commission(bool byAmount, double rate, double price) {
    // With a rate of 7.5 and a price of 200 the percentage gives 7.5 * 200 / 100 = 15, while the
    // amount stays 7.5 whatever the price.
    return byAmount ? rate : rate * price / 100.0;
}

} // namespace

// Besides emptying the controls, this resets the state the other methods rely on: the number, the
// loaded SKU, the icon colours and the enabled tools. A control left out here would carry the
// previous product's value into the next new one, since FillRecord reads the controls as they
// stand.
void Shared_InventorySetupForm::ClearForm() {
    m_partNumbers.Close();
    m_picture.SetImage(juxString(), 0);
    for (juxMaskedField* field : {&m_price, &m_lastCost, &m_returnPrice, &m_wholesalePrice, &m_initialInventory,
                                  &m_maximum, &m_minimum, &m_reorder, &m_onOrder, &m_weight}) {
        field->SetValue(juxString());
    }
    for (juxComboBox* combo : {&m_commissionMethod, &m_taxCode, &m_department, &m_category}) {
        combo->SelectIndex(-1);
    }
    for (juxTextField* field : {&m_name, &m_sku, &m_manufacturerCode, &m_vendorCode, &m_bin, &m_commissionRate,
                                &m_pictureFile, &m_make, &m_style, &m_size, &m_actual, &m_calculated}) {
        field->SetText(juxString());
    }
    m_taxable.SetChecked(1);
    m_package.SetChecked(0);
    m_applyCommission.SetChecked(0);
    m_customizable.SetChecked(0);
    // A form opened for services starts with the box checked, so that a new entry is saved as a
    // service and belongs to the services list, which filters on that flag.
    m_isService.SetChecked(m_services != 0 ? 1 : 0);
    // An empty number makes HasSavedProduct false and lets the list's SaveRecord take the record
    // as new. The empty loaded SKU makes ValidateItem look for duplicates of whatever SKU is
    // entered.
    m_itemNo = juxString();
    m_loadedSku = juxString();
    // A new product starts from the scheme's colours, not from those of the product shown before.
    m_iconBackground = juxDefaultBackgroundColor();
    m_iconText = juxDefaultTextColor();
    PaintIconColors();
    // The commission method was just deselected, so the rate's label and hint are brought in line
    // with it; null stands for a refresh without an event.
    HandleSelection(nullptr);
    ShowFirstTab();
    // LoadRecord locks the SKU of a stored product, so it has to be opened again for a new one.
    m_sku.SetEnabled(1);
    SetToolsNeedingAProduct(0);
}

// Copies the record's fields into the controls and keeps no pointer to it, so the caller may drop
// the record afterwards. An object of another type, or null, leaves the form as it was.
void Shared_InventorySetupForm::LoadRecord(juxObject* object) {
    auto* record = dynamic_cast<INVENTORYINFO*>(object);
    if (record == nullptr) {
        return;
    }
    // The parts of the product shown before are closed first, then the table is opened again with
    // this product's number as the filter.
    m_partNumbers.Close();
    m_partNumbers.AddFilter(u"identityitemno", u"=", record->identityitemno, 0, 0);
    m_partNumbers.OpenTable(u"inventory_parts", 1);
    // The two colours are taken as a pair: if either text cannot be read, both fall back to black
    // on white. Keeping one stored colour beside a default could give text that cannot be told
    // from its background, such as stored white text on the default white.
    if (!juxColor::FromString(record->iconbkcolor, m_iconBackground)) {
        m_iconBackground = juxColor(255, 255, 255);
        m_iconText = juxColor(0, 0, 0);
    } else if (!juxColor::FromString(record->iconfgcolor, m_iconText)) {
        m_iconBackground = juxColor(255, 255, 255);
        m_iconText = juxColor(0, 0, 0);
    }
    PaintIconColors();
    m_pictureFile.SetText(record->picturefilename);
    // A stored name is a file of the images folder; one that would reach outside it shows nothing.
    m_picture.SetImage(IsPlainFileName(record->picturefilename) ? juxGetImagePath(record->picturefilename)
                                                                : juxString(),
                       0);
    m_sku.SetText(record->scancode);
    m_manufacturerCode.SetText(record->manufacturerCode);
    m_vendorCode.SetText(record->vendorCode);
    m_name.SetText(record->itemdescription);
    m_package.SetChecked(record->groupitem != 0 ? 1 : 0);
    m_make.SetText(record->make);
    m_style.SetText(record->style);
    m_weight.SetValue(record->weight);
    m_size.SetText(record->itemsize);
    m_bin.SetText(record->location);
    m_taxCode.SelectByValue(record->identitysalestaxno);
    m_taxable.SetChecked(record->taxable != 0 ? 1 : 0);
    m_isService.SetChecked(record->isService != 0 ? 1 : 0);
    for (const auto& [combo, value] : {std::pair<juxComboBox*, const juxString*>{&m_taxCode, &record->identitysalestaxno},
                                       {&m_department, &record->identitydeptno},
                                       {&m_category, &record->identitycategoryno}}) {
        // A value no item carries leaves the combo without a selection (so it saves as empty).
        if (value->IsEmpty() || combo->SelectByValue(*value) == 0) {
            // An empty value never reaches SelectByValue, so without this the previous product's
            // choice would stay selected and be saved into this one.
            combo->SelectIndex(-1);
        }
    }
    m_commissionRate.SetText(record->commissionrate);
    // Only "A", in either case, means an amount; an empty or other code is shown as a percentage.
    // CommissionMethodCode makes the same split when saving.
    m_commissionMethod.SelectByText(juxString(record->CommissionMethod.EqualsNoCase(u"A") ? kByAmount : u"By Percent"));
    // This must follow the selection of the method above, because the label and hint are worked
    // out from the combo's selected text.
    HandleSelection(nullptr);
    m_applyCommission.SetChecked(record->commissionable != 0 ? 1 : 0);
    m_customizable.SetChecked(record->allowModifiers != 0 ? 1 : 0);
    m_price.SetValue(record->unitprice);
    m_lastCost.SetValue(record->lastcost);
    m_returnPrice.SetValue(record->returnprice);
    m_wholesalePrice.SetValue(record->wholesalePrice);
    m_initialInventory.SetValue(record->initialinventory);
    m_maximum.SetValue(record->maxquantity);
    m_minimum.SetValue(record->minquantity);
    m_reorder.SetValue(record->reorderlevel_aboveminimum);
    m_actual.SetText(record->actualinventory);
    m_calculated.SetText(record->calculatedinventory);
    m_onOrder.SetValue(record->onorderinventory);
    // ValidateItem compares the SKU field with this copy, so that saving the product under its own
    // SKU does not report its own row as a duplicate.
    m_loadedSku = record->scancode;
    m_itemNo = record->identityitemno;
    // The SKU of a stored product is changed through RenameProductSku, not by typing in the field.
    m_sku.SetEnabled(0);
    SetToolsNeedingAProduct(1);
    ShowFirstTab();
}

// Null comes from ClearForm and LoadRecord and refreshes the texts unconditionally. A real event
// counts only when the commission method combo sent it, so selections in the other combos change
// nothing here.
void Shared_InventorySetupForm::HandleSelection(SelectionEvent* event) {
    if (event != nullptr && event->GetSourceId() != m_commissionMethod.GetId()) {
        return;
    }
    const bool byAmount = m_commissionMethod.GetSelectedText().EqualsNoCase(kByAmount);
    m_rateLabel.SetText(juxString(byAmount ? u"Amount:" : u"Rate:"));
    m_rateHint.SetText(juxString(byAmount ? u"Fixed Commission Amount" : u"e.g. Enter 7.5 for 7.5%"));
}

void Shared_InventorySetupForm::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    juxListFormControllerPanel* controller = GetController();
    switch (event->GetId()) {
    case kSaveCommand: {
        juxString itemNo;
        // A failed check or save returns 0 and leaves the form open with its input, ready to be
        // corrected.
        if (ValidateItem(itemNo) != 0 && controller != nullptr) {
            // A form opened to add a record closes and hands back the new number as the selected
            // key; otherwise the list is shown again.
            if (m_newRecord != 0) {
                controller->SetSelectedKeyAndClose(itemNo);
            } else {
                controller->ShowListView();
            }
        }
        break;
    }
    case kCancelCommand:
        if (controller == nullptr) {
            break;
        }
        if (m_newRecord != 0) {
            // The empty key tells the caller that nothing was added, in the place where a save
            // would pass the number.
            controller->SetSelectedKeyAndClose(juxString());
        } else {
            controller->ShowListView();
        }
        break;
    case kSetColorsCommand: {
        // The dialog works on copies, so any result other than 1 leaves the form's colours alone.
        // Accepted colours reach the record later, through FillRecord.
        juxColor background = m_iconBackground;
        juxColor text = m_iconText;
        if (juxGetColors(this, background, text) == 1) {
            m_iconBackground = background;
            m_iconText = text;
            PaintIconColors();
        }
        break;
    }
    default:
        // The answer of RunTool is not needed: a command it does not know does nothing.
        RunTool(event->GetId());
        break;
    }
}

// Runs the same checks and messages as the save button, but drops the number and the result and
// leaves the form open.
void Shared_InventorySetupForm::Save() {
    juxString itemNo;
    ValidateItem(itemNo);
}

juxString Shared_InventorySetupForm::CommissionMethodCode() const {
    return juxString(m_commissionMethod.GetSelectedText().EqualsNoCase(kByAmount) ? u"A" : u"P");
}

// Returns 1 only after the controller has saved the record, and sets itemNo only then. The checks
// stop at the first failure, each with its own message. Prices filled in along the way stay in
// their fields even if a later check or the save fails.
int Shared_InventorySetupForm::ValidateItem(juxString& itemNo) {
    const juxString sku = m_sku.GetText();
    if (sku.IsEmpty()) {
        ShowWarning(u"Please enter a Barcode(SKU)", u"Error");
        return 0;
    }
    if (sku.EqualsNoCase(kReservedSku)) {
        ShowWarning(u"SHIPPING is a reserved SKU name", u"Error");
        return 0;
    }
    if (m_name.GetText().IsEmpty()) {
        ShowWarning(u"Please enter an item name", u"Error");
        return 0;
    }
    const double wholesale = m_wholesalePrice.GetText().ToDouble();
    const double cost = m_lastCost.GetText().ToDouble();
    // This runs before an empty wholesale price is filled in. A cost of 5 with a wholesale price
    // of 0 is therefore refused here, even if the item price is 20.
    if (cost > wholesale) {
        ShowError(u"The wholesale price cannot be less than the cost", juxString());
        return 0;
    }
    // A price of zero needs the user's consent and is then stored as "0". The comparisons with
    // wholesale price and cost belong to the other branches, so they do not apply to it.
    if (m_price.GetText().IsEmpty() || m_price.GetText().ToDouble() == 0.0) {
        if (AskQuestion(u"The item unit price is not specified or zero, would you like to go ahead and save "
                        u"anyway?L",
                        u"Confirmation Required", kQuestionYesNo) != kAnswerYes) {
            return 0;
        }
        m_price.SetValue(juxString(u"0"));
    } else if (wholesale > m_price.GetText().ToDouble()) {
        ShowError(u"The item price cannot be less than the wholesale price", juxString());
        return 0;
    } else if (cost > m_price.GetText().ToDouble()) {
        ShowError(u"The item price cannot be less than the cost", juxString());
        return 0;
    }
    if (m_category.GetSelectedValue().IsEmpty()) {
        ShowError(u"Please select a product category.", u"Category not selected");
        return 0;
    }
    // Less than a cent counts as not given, and the item price takes its place; the return price
    // below follows the same rule. With a price of 20 and both left at 0, both become 20.
    if (wholesale < 0.01) {
        m_wholesalePrice.SetValue(m_price.GetText());
    }
    if (m_returnPrice.GetText().ToDouble() < 0.01) {
        m_returnPrice.SetValue(m_price.GetText());
    }
    if (m_applyCommission.IsChecked() != 0) {
        const double price = m_price.GetText().ToDouble();
        const double commission = Commission(CommissionMethodCode() == u"A", m_commissionRate.GetText().ToDouble(), price);
        // For a price of 50, a rate of 120 percent gives 60 and is refused. At a price of 0 a
        // percentage gives 0 and passes, while any positive amount is refused.
        if (commission > price) {
            ShowError(u"The resulting commission amount is greater than the item price.", u"Invalid commission rate");
            return 0;
        }
    }
    juxDatabase* database = g_theApp().GetDatabase();
    // The search is skipped when the SKU still matches the loaded one, ignoring case, since it
    // would find the product's own row. It looks at active rows only.
    if (!sku.EqualsNoCase(m_loadedSku) && database != nullptr) {
        juxScopedRecordset sameSku(*database);
        if (sameSku.OpenActiveRows(kInventoryTable, u"scancode", sku) && database->RecordsetMoveFirst(sameSku.Id()) != 0) {
            ShowWarning(u"The Barcode(SKU) you have entered is already used for another item, please enter a "
                        u"different one.",
                        u"Error");
            return 0;
        }
    }
    INVENTORYINFO record;
    FillRecord(record);
    juxListFormControllerPanel* controller = GetController();
    if (controller == nullptr || controller->SaveRecord(&record) == 0) {
        return 0;
    }
    // The number is read back from the record after the save, because a new product goes in with
    // an empty one.
    itemNo = record.identityitemno;
    return 1;
}

// The counterpart of LoadRecord: a control added to one needs its line in the other, or its value
// is lost between loading and saving. The values are taken as they stand, so ValidateItem has to
// run its checks and fill in the prices first.
void Shared_InventorySetupForm::FillRecord(INVENTORYINFO& record) const {
    record.scancode = m_sku.GetText();
    record.manufacturerCode = m_manufacturerCode.GetText();
    record.vendorCode = m_vendorCode.GetText();
    record.itemdescription = m_name.GetText();
    record.isService = m_isService.IsChecked() != 0 ? 1 : 0;
    record.groupitem = m_package.IsChecked() != 0 ? 1 : 0;
    record.make = m_make.GetText();
    record.style = m_style.GetText();
    record.weight = m_weight.GetText();
    record.itemsize = m_size.GetText();
    record.location = m_bin.GetText();
    record.iconbkcolor = juxColor::ToString(m_iconBackground);
    record.iconfgcolor = juxColor::ToString(m_iconText);
    record.identitysalestaxno = m_taxCode.GetSelectedValue();
    record.identitydeptno = m_department.GetSelectedValue();
    record.identitycategoryno = m_category.GetSelectedValue();
    record.taxable = m_taxable.IsChecked() != 0 ? 1 : 0;
    record.commissionrate = m_commissionRate.GetText();
    record.CommissionMethod = CommissionMethodCode();
    record.commissionable = m_applyCommission.IsChecked() != 0 ? 1 : 0;
    record.allowModifiers = m_customizable.IsChecked() != 0 ? 1 : 0;
    record.unitprice = m_price.GetText();
    record.lastcost = m_lastCost.GetText();
    record.returnprice = m_returnPrice.GetText();
    record.wholesalePrice = m_wholesalePrice.GetText();
    record.initialinventory = m_initialInventory.GetText();
    record.maxquantity = m_maximum.GetText();
    record.minquantity = m_minimum.GetText();
    record.reorderlevel_aboveminimum = m_reorder.GetText();
    record.onorderinventory = m_onOrder.GetText();
    record.actualinventory = m_actual.GetText();
    record.calculatedinventory = m_calculated.GetText();
    record.picturefilename = m_pictureFile.GetText();
    // This number decides between a new row and a changed one: empty after ClearForm, the stored
    // number after LoadRecord.
    record.identityitemno = m_itemNo;
}
