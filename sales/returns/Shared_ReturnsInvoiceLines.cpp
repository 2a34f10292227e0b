// The returns screen: starting a return, the customer block, the document's listener and the line
// buttons. Every line, however it came in, is priced by the return price rule.
#include "sales/returns/Shared_ReturnsInvoice.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "sales/items/Shared_InvoiceEditItem.h"
#include "sales/items/Shared_InvoiceItemEntry.h"
#include "ui/grids/dialogs/juxGetValue.h"

namespace {

constexpr const char16_t* kTelephoneMask = u"(###) ###-####";

// Turns the output parameter of GetTodayDate into a return value, so the date can be used inside
// an expression.
juxString Today() {
    juxString today;
    GetTodayDate(today);
    return today;
}

} // namespace

juxString Shared_ReturnsInvoice::MaskedTelephone(const juxString& telephone) {
    // The mask is applied in place, so it works on a copy and the caller's number keeps its form.
    juxString masked = telephone;
    // The mask would turn an empty number into brackets and blanks.
    if (!masked.IsEmpty()) {
        masked.ApplyMask(kTelephoneMask);
    }
    return masked;
}

// Opens the customers screen in pick mode and passes the picked number on. The return on screen is
// not touched until a customer has been picked.
bool Shared_ReturnsInvoice::NewCustomerReturn() {
    juxScreenArguments arguments;
    arguments.selectMode = 1;
    arguments.pickMode = true;
    const juxScreenAnswer answer = juxOpenScreen(u"Shared_CustomerSetup", this, arguments);
    // A number below 1 counts as no pick.
    if (answer.picked.ToInt64() < 1) {
        return false;
    }
    return AskReceiptAndStart(answer.picked);
}

// The walk-in customer is a customer number like any other, taken from the application's default,
// and goes the same way as a picked one. ShowCustomer recognises it later by comparing with that
// same default.
bool Shared_ReturnsInvoice::NewWalkinReturn() {
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    return AskReceiptAndStart(walkIn);
}

// Settles the price source before the return starts. Answering no, or cancelling the prompt, does
// not cancel the return: it starts without an original sale.
bool Shared_ReturnsInvoice::AskReceiptAndStart(const juxString& customerNumber) {
    // Emptied before the question, because StartReturn takes the original sale from this field and
    // would otherwise pick up the number of the previous return.
    m_receiptField.SetText(juxString());
    if (AskQuestion(u"Does the customer have the original sales receipt?", juxString(), kQuestionYesNo) ==
        kAnswerYes) {
        juxString typed;
        int password = 0;
        // The prompt comes back with the typed text until a sale with lines that count is given.
        while (juxGetString(this, u"Please enter a valid invoice#", typed, password, juxString()) != 0) {
            // An empty entry is refused like an unknown number, so the prompt returns for both;
            // only cancelling or a sale with lines that count ends the loop. What a refused try
            // left in the price source does not matter, as StartReturn loads it again from the
            // field.
            if (LoadOriginalInvoiceLines(typed)) {
                m_receiptField.SetText(typed);
                break;
            }
        }
    }
    return StartReturn(customerNumber);
}

// Fills the customer block of the document for both new and loaded returns. The walk-in customer
// is not looked up: its account number is the customer number itself and its name is the built-in
// text.
void Shared_ReturnsInvoice::ShowCustomer(const juxString& customerNumber) {
    CUSTOMERINFO customer;
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    if (customerNumber == walkIn) {
        customer.accountno = customerNumber;
        customer.customername = kWalkInName;
    } else if (!juxLoadCustomerInfo(customerNumber, customer)) {
        // Starts over with an empty record, so nothing that the failed load may have written is
        // shown. The return still keeps the customer number.
        customer = CUSTOMERINFO();
    }
    const juxString telephone = MaskedTelephone(customer.customertelephone);
    juxString thirdLine;
    // The third line is the second address line for an international address, otherwise built from
    // its three parts: "Austin", "TX" and "78701" give "Austin, TX 78701".
    if (customer.isinternationaladdress.EqualsNoCase(u"Y")) {
        thirdLine = customer.customeraddressLine2;
    } else if (!customer.customercity.IsEmpty() || !customer.customerstate.IsEmpty() ||
               !customer.customerzipcode.IsEmpty()) {
        // Without any of the three (the walk-in customer) the line stays empty rather than ",  ".
        thirdLine = customer.customercity + u", " + customer.customerstate + u" " + customer.customerzipcode;
    }
    // The document takes name, address, third line and telephone twice; a return gives the same
    // values for both.
    m_document.SetCustomer(customerNumber, customer.accountno, customer.customername, customer.customeraddress,
                           thirdLine, telephone, customer.customername, customer.customeraddress, thirdLine,
                           telephone);
}

// Takes the original sale from the receipt field, so the field has to be right before the call.
// The customer and the sale go into the stored return first, because Price and AcceptQuantity read
// them from there for every line entered later.
bool Shared_ReturnsInvoice::StartReturn(const juxString& customerNumber) {
    m_stored.Start(customerNumber);
    // The field shows a sale's number only once it was accepted.
    m_stored.SetOriginalInvoice(m_receiptField.GetText());
    ShowCustomer(customerNumber);
    m_document.SetHeader(juxString(), Today(), juxString());
    m_document.SetShipVia(juxString(), juxString(), juxString(), juxString());
    m_document.ClearLines();
    // Follows the filling of header and lines, so that preparing the screen does not count as a
    // change. Otherwise OfferToSave would ask about a return in which nothing was entered.
    m_document.ClearModified();
    m_document.SetEditable(1);
    ComputeTotals();
    // With a number in the field the sale's lines are read again; with an empty field this drops
    // the price source of an earlier return.
    LoadOriginalInvoiceLines(m_receiptField.GetText());
    // Enabling Save is what marks the screen as entering a new return for OfferToSave and OnOK.
    SetButtons(false, true);
    return true;
}

void Shared_ReturnsInvoice::Price(ItemLine& line) {
    double price = 0;
    // The answer is not checked: when no price is found the three values are 0, so the line is
    // still entered, at a price of 0.
    GetReturnPrice(m_stored.Customer(), line.itemNumber, price, line.taxPercent, line.discountPercent);
    line.unitPrice = juxString::FromDouble(price, 2);
}

// Common to the typed SKU and the three scans, so all four enter the same line for the same
// product. The part number is not filled from the product.
Shared_ReturnsInvoice::ItemLine Shared_ReturnsInvoice::ProductLine(const INVENTORYINFO& product) {
    ItemLine line;
    line.itemNumber = product.identityitemno;
    line.sku = product.scancode;
    line.description = product.itemdescription;
    line.quantity = u"1";
    line.taxCode = product.identitysalestaxno;
    line.serviceFlag = product.isService;
    line.rowDate = Today();
    line.employeeNumber = g_theApp().GetCurrentUserNumber();
    // Last, because the pricing looks the product up by the item number set above.
    Price(line);
    return line;
}

// Copies the line into the listener's outputs and returns 1, the listener's answer for a line that
// was supplied. Many neighbouring parameters share a type, so two swapped in a call would still
// compile; keep the order the same here and at every caller.
int Shared_ReturnsInvoice::Answer(const ItemLine& line, juxString& itemNumber, juxString& sku,
                                  juxString& partNumber, juxString& description, juxString& quantity,
                                  juxString& unitPrice, juxString& taxCode, double& taxPercent,
                                  double& discountPercent, juxString& passThrough, double& optionsPrice,
                                  int& serviceFlag, juxString& rowDate, juxString& employeeNumber) {
    itemNumber = line.itemNumber;
    sku = line.sku;
    partNumber = line.partNumber;
    description = line.description;
    quantity = line.quantity;
    unitPrice = line.unitPrice;
    taxCode = line.taxCode;
    taxPercent = line.taxPercent;
    discountPercent = line.discountPercent;
    passThrough = line.passThrough;
    optionsPrice = line.optionsPrice;
    serviceFlag = line.serviceFlag;
    rowDate = line.rowDate;
    employeeNumber = line.employeeNumber;
    return 1;
}

int Shared_ReturnsInvoice::SkuEntered(juxString& sku, juxString& itemNumber, juxString& description,
                                      juxString& quantity, juxString& unitPrice, juxString& taxCode,
                                      double& taxPercent, double& discountPercent, juxString& passThrough,
                                      double& optionsPrice, int& serviceFlag, juxString& rowDate,
                                      juxString& employeeNumber) {
    INVENTORYINFO product;
    // An unknown SKU is answered with 0 and no box from here, unlike the scan buttons, and the
    // outputs are left as they came in.
    if (!juxFindInventoryInfoByScancode(sku, product)) {
        return 0;
    }
    const ItemLine line = ProductLine(product);
    // The SKU stays as typed.
    juxString keptSku = sku;
    juxString partNumber;
    Answer(line, itemNumber, keptSku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
           discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
    return 1;
}

// Shared by the Return Item button and the document's own item selection. Item, texts, quantity
// and tax number come from the dialog; price, tax rate and discount come from Price.
bool Shared_ReturnsInvoice::ChooseItem(ItemLine& line) {
    Shared_InvoiceItemEntry entry(1, juxString());
    // Both tests are needed: the dialog must have been confirmed and must also report an item as
    // added.
    if (entry.Show(this) == 0 || entry.added == 0) {
        return false;
    }
    line = ItemLine();
    line.itemNumber = entry.itemNo;
    line.sku = entry.sku;
    // A product may have several part numbers, of which the first is taken; the test keeps front()
    // from being called on an empty list.
    line.partNumber = entry.partNumbers.empty() ? juxString() : entry.partNumbers.front();
    line.description = entry.description;
    line.quantity = entry.quantity;
    line.taxCode = entry.taxNo;
    line.rowDate = Today();
    line.employeeNumber = g_theApp().GetCurrentUserNumber();
    Price(line);
    return true;
}

// When the choice is cancelled the outputs stay untouched and 0 tells the document that there is
// no line.
int Shared_ReturnsInvoice::SelectItem(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                      juxString& description, juxString& quantity, juxString& unitPrice,
                                      juxString& taxCode, double& taxPercent, double& discountPercent,
                                      juxString& passThrough, double& optionsPrice, int& serviceFlag,
                                      juxString& rowDate, juxString& employeeNumber) {
    ItemLine line;
    if (!ChooseItem(line)) {
        return 0;
    }
    return Answer(line, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                  discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
}

// The three scan buttons differ only in prompt, lookup and error text, which come in as arguments.
// A cancelled scan ends silently, an unknown code with the error box; in both cases line is left
// as it was.
bool Shared_ReturnsInvoice::ScanCode(const juxString& prompt, CodeFinder find, const juxString& error,
                                     ItemLine& line) {
    juxString code;
    if (juxGetBarcode(this, code, prompt) == 0) {
        return false;
    }
    INVENTORYINFO product;
    if (!find(code, product)) {
        ShowError(error, u"Error retrieving product information");
        return false;
    }
    line = ProductLine(product);
    return true;
}

// Unlike SkuEntered, gives back the SKU held by the product rather than the text scanned.
int Shared_ReturnsInvoice::ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                   juxString& description, juxString& quantity, juxString& unitPrice,
                                   juxString& taxCode, double& taxPercent, double& discountPercent,
                                   juxString& passThrough, double& optionsPrice, int& serviceFlag,
                                   juxString& rowDate, juxString& employeeNumber) {
    ItemLine line;
    if (!ScanCode(u"Scan or type SKU", juxFindInventoryInfoByScancode, u"Invalid sku", line)) {
        return 0;
    }
    return Answer(line, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                  discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
}

// The manufacturer's code serves only for the lookup: the line carries the product's own SKU, and
// the scanned code is not kept.
int Shared_ReturnsInvoice::ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                                juxString& description, juxString& quantity,
                                                juxString& unitPrice, juxString& taxCode, double& taxPercent,
                                                double& discountPercent, juxString& passThrough,
                                                double& optionsPrice, int& serviceFlag, juxString& rowDate,
                                                juxString& employeeNumber) {
    ItemLine line;
    if (!ScanCode(u"Scan or type Manufacturer Product Code", juxFindInventoryInfoByManufacturerCode,
                  u"Invalid manufacturer product code", line)) {
        return 0;
    }
    return Answer(line, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                  discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
}

// As with the manufacturer's code, the vendor's code only finds the product and does not appear on
// the line.
int Shared_ReturnsInvoice::ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                          juxString& description, juxString& quantity, juxString& unitPrice,
                                          juxString& taxCode, double& taxPercent, double& discountPercent,
                                          juxString& passThrough, double& optionsPrice, int& serviceFlag,
                                          juxString& rowDate, juxString& employeeNumber) {
    ItemLine line;
    if (!ScanCode(u"Scan or type Vendor Product Code", juxFindInventoryInfoByVendorCode,
                  u"Invalid vendor product code", line)) {
        return 0;
    }
    return Answer(line, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, taxPercent,
                  discountPercent, passThrough, optionsPrice, serviceFlag, rowDate, employeeNumber);
}

int Shared_ReturnsInvoice::EditAddress(juxString&, juxString&, juxString&, juxString&) {
    return 0;
}

bool Shared_ReturnsInvoice::ReturnItem() {
    ItemLine line;
    // This button adds the line itself instead of answering the listener, so it has to ask for the
    // limit here. The -1 stands for a line not yet in the document; a refusal leaves the document
    // unchanged.
    if (!ChooseItem(line) || AcceptQuantity(-1, line.itemNumber, line.quantity) == 0) {
        return false;
    }
    if (m_document.AddLine(line.itemNumber, line.sku, line.partNumber, line.description, line.quantity,
                           line.unitPrice, line.taxCode, line.taxPercent, line.discountPercent,
                           line.passThrough, line.optionsPrice, line.serviceFlag, Today(), line.employeeNumber,
                           1) == 0) {
        return false;
    }
    ComputeTotals();
    return true;
}

bool Shared_ReturnsInvoice::DeleteItem() {
    // The blank typing line carries no item and so counts as no selection.
    if (ItemLineAt(m_document.GetSelectedLine()) == nullptr) {
        return false;
    }
    if (AskQuestion(u"Are you sure you want to delete the selected item?", u"Delete Confirmation",
                    kQuestionYesNo) == kAnswerYes) {
        m_document.DeleteSelectedLine();
        ComputeTotals();
    }
    return false;
}

bool Shared_ReturnsInvoice::EditItem() {
    const int index = m_document.GetSelectedLine();
    if (ItemLineAt(index) == nullptr) {
        return false;
    }
    // A copy, so that the old values hold while the dialog is open and do not depend on the
    // document's own line.
    const juxOrderComponent::Line current = *ItemLineAt(index);
    const juxOrderComponent::Line* selected = &current;
    Shared_InvoiceEditItem dialog;
    dialog.sku = selected->sku;
    dialog.description = selected->description;
    dialog.quantity = selected->quantity;
    dialog.unitPrice = selected->unitPrice;
    dialog.discountPercent = juxString::FromDouble(selected->discountPercent, 2);
    dialog.employeeNo = selected->employeeNumber;
    if (dialog.Show(this) == 0 || dialog.saved != 1) {
        return false;
    }
    ItemLine line;
    // Item, SKU, part number, tax code and service flag stay those of the old line, so editing
    // cannot turn it into another product. Description and quantity come from the dialog.
    line.itemNumber = selected->itemNumber;
    line.sku = selected->sku;
    line.partNumber = selected->partNumber;
    line.description = dialog.description;
    line.quantity = dialog.quantity;
    line.taxCode = selected->taxCode;
    line.serviceFlag = selected->serviceFlag;
    line.rowDate = Today();
    line.employeeNumber =
        dialog.employeeNo.ToInt64() >= 1 ? dialog.employeeNo : g_theApp().GetCurrentUserNumber();
    Price(line);
    // Passing the index leaves the old quantity out of the count: a line of 2 changed to 3 counts
    // as 3, not 5. It comes before SetLine, so a refused change leaves the line as it was.
    if (AcceptQuantity(index, line.itemNumber, line.quantity) == 0) {
        return false;
    }
    m_document.SetLine(index, line.itemNumber, line.sku, line.partNumber, line.description, line.quantity,
                       line.unitPrice, line.taxCode, line.taxPercent, line.discountPercent, line.passThrough,
                       line.optionsPrice, line.serviceFlag, line.rowDate, line.employeeNumber);
    // The line's amounts stay 0 until the next totals.
    ComputeTotals();
    return true;
}
