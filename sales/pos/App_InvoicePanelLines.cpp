// The lines of a sale on the sale screen: adding from the product list and the chooser, the document's
// typed SKU, lookup, edit and scan questions, quantity prices, item options, deleting a line and the
// screen's copy of the totals.
#include "sales/pos/App_InvoicePanel.h"

#include "core/INVENTORYINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxTaxLookups.h"
#include "sales/invoices/GetCustomerTaxRate.h"
#include "sales/items/Shared_InvoiceAddItem.h"
#include "sales/items/Shared_InvoiceEditItem.h"
#include "sales/options/ProductHasOptions.h"
#include "sales/pricing/GetVolumePrice.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/MouseEvent.h"

namespace {

constexpr const char16_t* kLookupErrorTitle = u"Error retrieving product information";

// The date is read afresh at each call, so a screen left open past midnight stamps later lines
// with the new day.
juxString Today() {
    juxString today;
    GetTodayDate(today);
    return today;
}

// Staff number stamped on lines added from the list or the chooser, or by a typed SKU. EditItem
// falls back on it when its dialog gives no employee number above 0.
juxString CurrentEmployee() {
    return g_theApp().GetCurrentUserNumber();
}

// A quantity of 0 or less, or none, counts as one unit.
juxString AtLeastOne(const juxString& quantity) {
    // "-3", "0" and an empty quantity give "1", while "4" comes back as the text it was.
    return quantity.ToInt64() <= 0 ? juxString(u"1") : quantity;
}

} // namespace

// The one choice between the two price levels for typed, edited and scanned lines.
// m_wholesaleCustomer is set by SetCustomerBlock, so the customer has to be known before a line is
// priced.
juxString App_InvoicePanel::PriceFor(const INVENTORYINFO& product) const {
    return m_wholesaleCustomer != 0 ? product.wholesalePrice : product.unitprice;
}

// The rate depends on the customer and on the tax-exempt box as it stands at the moment of the
// call. Lines already in the document keep their rate until SetTaxExempt goes over them.
double App_InvoicePanel::TaxRateFor(const juxString& taxCode, double defaultPercent) {
    return GetCustomerTaxRate(m_customerNumber, m_taxExemptBox.IsChecked(), taxCode, defaultPercent);
}

// For callers that hold only a tax code: the code's percent is looked up first and passed on as
// the default. SkuLookup uses the other form because its dialog already brings a percent.
double App_InvoicePanel::TaxRateFor(const juxString& taxCode) {
    juxString percent;
    LookupTaxPercent(taxCode, percent);
    return TaxRateFor(taxCode, percent.ToDouble());
}

// There is no separate flag for an open sale: the enabled state of the delete button is the flag.
// Code that switches that button also decides whether products can be added, scanned or deleted
// and whether options can be edited.
int App_InvoicePanel::IsSaleOpen() const {
    return m_deleteItemButton.IsEnabled() != 0 ? 1 : 0;
}

// Shared end of the product list and chooser paths. Price, quantity and discount come from the
// caller, while SKU, description, costs, tax code and service flag are read from the product here.
// Returns 0, with prices, totals and buttons left alone, when the document refuses the line.
int App_InvoicePanel::AddItemToInvoice(const juxString& itemNumber, const juxString& partNumber,
                                       const juxString& quantity, const juxString& unitPrice,
                                       const juxString& discountPercent, const juxString& employeeNumber) {
    // A product gone meanwhile gives empty product fields; the document's rule for a line without a SKU
    // decides whether it is kept.
    INVENTORYINFO product;
    juxLoadInventoryInfo(itemNumber, product);
    const double taxRate = TaxRateFor(product.identitysalestaxno);
    const int added = m_document.AddLine(itemNumber, product.scancode, partNumber, product.itemdescription,
                                         quantity, unitPrice, product.wholesalePrice, product.lastcost,
                                         product.identitysalestaxno, taxRate, discountPercent.ToDouble(),
                                         juxString(), 0.0, product.isService, Today(), employeeNumber,
                                         juxString(), 1);
    if (added == 0) {
        return 0;
    }
    // The line has to be in the document first, because the quantity price is worked out from the
    // quantity the document holds of this item. Totals follow, as this step may change the price
    // of other lines too.
    ApplyVolumePricing(itemNumber);
    UpdateTotals();
    DisableSavedSaleButtons();
    return 1;
}

// Called after a line is added or deleted: the document on the screen then no longer matches the
// sale these four buttons were enabled for.
void App_InvoicePanel::DisableSavedSaleButtons() {
    m_voidButton.SetEnabled(0);
    m_printButton.SetEnabled(0);
    m_emailButton.SetEnabled(0);
    m_postedPaymentsButton.SetEnabled(0);
}

// Adds the current product of the list on a double click. The open-sale check comes before the
// click count, so even a single click warns when no sale is open.
void App_InvoicePanel::HandleMouse(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (IsSaleOpen() == 0) {
        ShowWarning(juxString(u"You must create a sale or a quick sale first before you can add items"),
                    juxString());
        return;
    }
    // One click only selects, so at least two are needed, and they must come from the product
    // list. Clicks from the document or from another control end here.
    if (event->GetClickCount() <= 1 || event->GetSourceId() == m_document.GetId() ||
        event->GetSourceId() != m_productList.GetId()) {
        return;
    }
    // Starts below the valid range, so a row that was not filled in is refused by the same test as
    // a missing one.
    int64_t row = -1;
    if (!m_productList.GetCurrentRow(row) || row < 0) {
        return;
    }
    juxString itemNumber;
    juxString unitPrice;
    m_productList.GetCellValue(row, juxString(u"identityitemno"), itemNumber);
    m_productList.GetCellValue(row, juxString(u"unitprice"), unitPrice);
    // A list click carries no quantity or discount, so the line starts as 1 unit at the list's
    // price with 0 percent off. AddItemToInvoice may then put a quantity price in its place.
    AddItemToInvoice(itemNumber, juxString(), juxString(u"1"), unitPrice, juxString(u"0"), CurrentEmployee());
}

// The list's button column takes the same path as a double click, so the open-sale warning and the
// row check hold for both. Clicks in columns other than AddToInvoice are ignored.
void App_InvoicePanel::ButtonCellClicked(juxTable*, int64_t, const juxString& columnKey) {
    if (!columnKey.EqualsNoCase(u"AddToInvoice")) {
        return;
    }
    MouseEvent event;
    event.SetSourceId(m_productList.GetId());
    // Two clicks are the least HandleMouse accepts; with 1 the button would do nothing.
    event.SetClickCount(2);
    HandleMouse(&event);
}

// The chooser settles quantity, price and discount itself and they are passed on unchanged. A null
// item adds nothing.
void App_InvoicePanel::ItemChosen(juxPOSItemChooser::ChooserItem* item) {
    if (item == nullptr) {
        return;
    }
    AddItemToInvoice(item->itemNumber, juxString(), item->quantity, item->price, item->discount,
                     CurrentEmployee());
}

// Answers the document when a SKU is typed into a line. A known SKU fills the line at once; an
// unknown one opens the add dialog and the SKU chosen there is used instead. On 0 only the
// quantity may have changed, since the other fields are written after a product is found.
int App_InvoicePanel::SkuEntered(juxString& sku, juxString& itemNumber, juxString& description,
                                 juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                                 juxString& lastCost, juxString& taxCode, double& taxRatePercent,
                                 double& discountPercent, juxString& itemOptions, double& optionsPrice,
                                 int& serviceFlag, juxString& lineDate, juxString& employeeNumber) {
    quantity = AtLeastOne(quantity);
    INVENTORYINFO product;
    if (!juxFindInventoryInfoByScancode(sku, product)) {
        Shared_InvoiceAddItem dialog;
        dialog.Show(this);
        // The order matters: the dialog's SKU is looked up only if the user confirmed, and that
        // lookup fills product for the assignments below.
        if (dialog.added == 0 || !juxFindInventoryInfoByScancode(dialog.sku, product)) {
            return 0;
        }
        // The dialog's quantity replaces the typed one. With 5 typed beside an unknown SKU and 2
        // entered in the dialog, the line gets 2; a dialog quantity of 0 gives 1.
        quantity = AtLeastOne(dialog.quantity);
    }
    // The stored code replaces what was typed, so the line carries the SKU as the product record
    // spells it.
    sku = product.scancode;
    itemNumber = product.identityitemno;
    description = product.itemdescription;
    unitPrice = PriceFor(product);
    wholesalePrice = product.wholesalePrice;
    lastCost = product.lastcost;
    taxCode = product.identitysalestaxno;
    taxRatePercent = TaxRateFor(taxCode);
    discountPercent = 0.0;
    itemOptions = juxString();
    optionsPrice = 0.0;
    serviceFlag = product.isService;
    lineDate = Today();
    employeeNumber = CurrentEmployee();
    return 1;
}

// Fills a line wholly from the add dialog. Description, quantity, tax code and discount are the
// dialog's, while the costs and the service flag need the product record. The unnamed arguments,
// part number, options text and employee, keep the values the document passed in.
int App_InvoicePanel::SkuLookup(juxString& itemNumber, juxString& sku, juxString&, juxString& description,
                                juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                                juxString& lastCost, juxString& taxCode, double& taxRatePercent,
                                double& discountPercent, juxString&, double& optionsPrice, int& serviceFlag,
                                juxString& lineDate, juxString&) {
    Shared_InvoiceAddItem dialog;
    dialog.Show(this);
    if (dialog.added == 0) {
        return 0;
    }
    INVENTORYINFO product;
    // Checked before the first assignment, so a SKU that finds no product leaves the document's
    // line values as they were.
    if (!juxFindInventoryInfoByScancode(dialog.sku, product)) {
        ShowError(juxString(u"Invalid sku"), juxString(kLookupErrorTitle));
        return 0;
    }
    itemNumber = dialog.itemNo;
    sku = dialog.sku;
    description = dialog.description;
    quantity = dialog.quantity;
    // A wholesale customer pays the product's wholesale price whatever the dialog shows; for
    // others the dialog's price stands.
    unitPrice = m_wholesaleCustomer != 0 ? product.wholesalePrice : dialog.unitPrice;
    wholesalePrice = product.wholesalePrice;
    lastCost = product.lastcost;
    taxCode = dialog.taxNo;
    taxRatePercent = TaxRateFor(taxCode, dialog.taxPercent.ToDouble());
    discountPercent = dialog.discountPercent.ToDouble();
    optionsPrice = 0.0;
    // The product found by the SKU is at hand: the line takes its flag as every other way does.
    serviceFlag = product.isService;
    lineDate = Today();
    return 1;
}

// Replaces a line after the edit dialog. The product is read again by the dialog's SKU, so
// changing the SKU there turns the line into another product with its own price, tax and costs.
// Options are cleared, since they were chosen for the line as it was. Cancelling or an unknown SKU
// returns 0 with the arguments unchanged.
int App_InvoicePanel::EditItem(juxString& sku, juxString& itemNumber, juxString& description,
                               juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                               juxString& lastCost, juxString& taxCode, double& taxRatePercent,
                               double& discountPercent, juxString& itemOptions, double& optionsPrice,
                               int& serviceFlag, juxString& lineDate, juxString& employeeNumber) {
    Shared_InvoiceEditItem dialog;
    dialog.sku = sku;
    dialog.quantity = AtLeastOne(quantity);
    dialog.unitPrice = unitPrice;
    // The dialog takes the discount as text with two decimals: 12.5 is shown as 12.50.
    dialog.discountPercent = juxString::FromDouble(discountPercent, 2);
    dialog.employeeNo = employeeNumber;
    dialog.Show(this);
    if (dialog.saved == 0) {
        return 0;
    }
    INVENTORYINFO product;
    if (!juxFindInventoryInfoByScancode(dialog.sku, product)) {
        return 0;
    }
    // The dialog's price and discount do not reach the line: it takes the product's price again.
    sku = product.scancode;
    itemNumber = product.identityitemno;
    description = product.itemdescription;
    quantity = AtLeastOne(dialog.quantity);
    unitPrice = PriceFor(product);
    wholesalePrice = product.wholesalePrice;
    lastCost = product.lastcost;
    taxCode = product.identitysalestaxno;
    taxRatePercent = TaxRateFor(taxCode);
    discountPercent = 0.0;
    itemOptions = juxString();
    optionsPrice = 0.0;
    serviceFlag = product.isService;
    lineDate = Today();
    // An employee number of 0 or less, or none, falls back to the user now signed in, so the line
    // keeps a staff number.
    employeeNumber = dialog.employeeNo.ToInt64() > 0 ? dialog.employeeNo : CurrentEmployee();
    return 1;
}

// Common body of the three scan questions; kind picks the prompt, the lookup and the error text. A
// scan stands for one unit without discount, and the line values are written only after a product
// is found, so a cancelled or failed scan changes none of them.
int App_InvoicePanel::ScanCode(ScanKind kind, juxString& itemNumber, juxString& sku, juxString& partNumber,
                               juxString& description, juxString& quantity, juxString& unitPrice,
                               juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                               double& taxRatePercent, double& discountPercent, double& optionsPrice,
                               int& serviceFlag, juxString& lineDate) {
    struct Scan {
        const char16_t* title;
        bool (*find)(const juxString&, INVENTORYINFO&);
        const char16_t* error;
    };
    // Indexed by the value of ScanKind, so the rows must stay in the order of that enum. A new
    // kind needs its row at the matching place, or the code is searched for in the wrong field.
    static const Scan kScans[] = {
        {u"Scan or type SKU", &juxFindInventoryInfoByScancode, u"Invalid sku"},
        {u"Scan or type Manufacturer Product Code", &juxFindInventoryInfoByManufacturerCode,
         u"Invalid manufacturer product code"},
        {u"Scan or type Vendor Product Code", &juxFindInventoryInfoByVendorCode, u"Invalid vendor product code"},
    };
    const Scan& scan = kScans[static_cast<int>(kind)];
    if (IsSaleOpen() == 0) {
        return 0;
    }
    juxString code;
    // A closed question ends quietly, while a code that finds no product gets an error below.
    if (juxGetBarcode(this, code, juxString(scan.title)) == 0) {
        return 0;
    }
    INVENTORYINFO product;
    if (!scan.find(code, product)) {
        ShowError(juxString(scan.error), juxString(kLookupErrorTitle));
        return 0;
    }
    itemNumber = product.identityitemno;
    sku = product.scancode;
    partNumber = juxString();
    description = product.itemdescription;
    quantity = juxString(u"1");
    unitPrice = PriceFor(product);
    wholesalePrice = product.wholesalePrice;
    lastCost = product.lastcost;
    taxCode = product.identitysalestaxno;
    taxRatePercent = TaxRateFor(taxCode);
    discountPercent = 0.0;
    optionsPrice = 0.0;
    serviceFlag = product.isService;
    lineDate = Today();
    return 1;
}

// The two unnamed arguments, options text and employee, are not handed to ScanCode and so keep the
// document's values. The same holds for the manufacturer and vendor scans.
int App_InvoicePanel::ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber,
                              juxString& description, juxString& quantity, juxString& unitPrice,
                              juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                              double& taxRatePercent, double& discountPercent, juxString&, double& optionsPrice,
                              int& serviceFlag, juxString& lineDate, juxString&) {
    return ScanCode(ScanKind::Sku, itemNumber, sku, partNumber, description, quantity, unitPrice, wholesalePrice,
                    lastCost, taxCode, taxRatePercent, discountPercent, optionsPrice, serviceFlag, lineDate);
}

int App_InvoicePanel::ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                           juxString& description, juxString& quantity, juxString& unitPrice,
                                           juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                                           double& taxRatePercent, double& discountPercent, juxString&,
                                           double& optionsPrice, int& serviceFlag, juxString& lineDate,
                                           juxString&) {
    return ScanCode(ScanKind::ManufacturerCode, itemNumber, sku, partNumber, description, quantity, unitPrice,
                    wholesalePrice, lastCost, taxCode, taxRatePercent, discountPercent, optionsPrice,
                    serviceFlag, lineDate);
}

int App_InvoicePanel::ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                     juxString& description, juxString& quantity, juxString& unitPrice,
                                     juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                                     double& taxRatePercent, double& discountPercent, juxString&,
                                     double& optionsPrice, int& serviceFlag, juxString& lineDate, juxString&) {
    return ScanCode(ScanKind::VendorCode, itemNumber, sku, partNumber, description, quantity, unitPrice,
                    wholesalePrice, lastCost, taxCode, taxRatePercent, discountPercent, optionsPrice,
                    serviceFlag, lineDate);
}

// Sets one price for the lines of an item, from the quantity the whole document holds of it rather
// than from each line alone. Lines added earlier therefore change price when a later one reaches a
// quantity level. A price typed by hand is left as it is.
void App_InvoicePanel::ApplyVolumePricing(const juxString& itemNumber) {
    const int quantity = m_document.GetQuantityOfItem(itemNumber);
    double unitPrice = 0.0;
    double wholesalePrice = 0.0;
    GetVolumePrice(itemNumber, quantity, unitPrice, wholesalePrice);
    // With quantity prices of 10.00 retail and 8.50 wholesale, a wholesale customer gets 8.50,
    // which is at least 0.01 and is set as "8.50". Had the wholesale figure been 0.00, the lines
    // would go back to their regularPrice.
    const double chosen = m_wholesaleCustomer != 0 ? wholesalePrice : unitPrice;
    // A quantity price of 0.00 never applies; below every level the line's own price comes back.
    const bool volume = chosen >= 0.01;
    // The options price stays in its own field; the line rule adds it to every unit.
    const juxString volumePrice = juxString::FromDouble(chosen, 2);
    for (int index = 0; index < m_document.GetLineCount(); ++index) {
        const qvInvoice::Line* line = m_document.FindLine(index);
        if (line == nullptr || !line->itemNumber.EqualsNoCase(itemNumber) || line->priceTyped != 0) {
            continue;
        }
        const juxString& price = volume ? volumePrice : line->regularPrice;
        // Lines already at the right price are not written again.
        if (line->unitPrice != price) {
            m_document.SetLinePrice(index, price);
        }
    }
}

// Pricing comes before the totals, since a new quantity can move each line of the item to another
// price.
void App_InvoicePanel::QuantityChanged(const juxString& itemNumber) {
    ApplyVolumePricing(itemNumber);
    UpdateTotals();
}

// Reads the whole line, lets the user choose options and writes the line back with only the
// options text and their price changed. Leaving at any step before SetLine keeps the line as it
// was.
void App_InvoicePanel::EditItemOptions(int lineIndex) {
    if (IsSaleOpen() == 0) {
        return;
    }
    juxString itemNumber, sku, partNumber, description, quantity, unitPrice, wholesalePrice, lastCost;
    juxString taxCode, itemOptions, lineDate, employeeNumber, status;
    // taxAmount and discountAmount are here only because GetLine returns them; SetLine takes the
    // rates and not the amounts.
    double taxRate = 0.0, taxAmount = 0.0, discountPercent = 0.0, discountAmount = 0.0, optionsPrice = 0.0;
    int serviceFlag = 0;
    if (m_document.GetLine(lineIndex, itemNumber, sku, partNumber, description, quantity, unitPrice,
                           wholesalePrice, lastCost, taxCode, taxRate, taxAmount, discountPercent,
                           discountAmount, itemOptions, optionsPrice, serviceFlag, lineDate, employeeNumber,
                           status) == 0) {
        return;
    }
    if (ProductHasOptions(itemNumber) == 0) {
        ShowError(juxString(u"This product has no options"), juxString());
        return;
    }
    if (juxChooseProductOptions(this, itemNumber, description, itemOptions, optionsPrice) == 0) {
        return;
    }
    if (m_document.SetLine(lineIndex, itemNumber, sku, partNumber, description, quantity, unitPrice,
                           wholesalePrice, lastCost, taxCode, taxRate, discountPercent, itemOptions,
                           optionsPrice, serviceFlag, lineDate, employeeNumber, status) == 0) {
        return;
    }
    ApplyVolumePricing(itemNumber);
    UpdateTotals();
}

// Returns 1 only when a line was deleted. With no sale open or no valid line selected it returns 0
// without asking.
int App_InvoicePanel::DeleteSelectedItem() {
    if (IsSaleOpen() == 0 || m_document.FindLine(m_document.GetSelectedLine()) == nullptr) {
        return 0;
    }
    if (AskQuestion(juxString(u"Delete the selected item?"), juxString(u"Confirm Deletion"),
                    kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    m_document.DeleteSelectedLine();
    UpdateTotals();
    DisableSavedSaleButtons();
    return 1;
}

// Copies the document's figures into the panel's members, which the printed receipt also reads.
// Call it after every change to lines or prices, and after ApplyVolumePricing where both are
// needed.
void App_InvoicePanel::UpdateTotals() {
    // Zeroed first, so no figure of an earlier sale can remain if the document leaves one unset.
    m_subtotal = 0.0;
    m_tax = 0.0;
    m_discount = 0.0;
    m_total = 0.0;
    m_document.GetTotals(m_subtotal, m_tax, m_discount, m_total);
}
