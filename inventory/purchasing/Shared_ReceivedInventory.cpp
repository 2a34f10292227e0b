// The received-shipments screen: its layout, the vendor, date and invoice it works on, and its buttons.
#include "inventory/purchasing/Shared_ReceivedInventory.h"

#include "core/Event.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "inventory/purchasing/Shared_ReceivedItemDialog.h"
#include "inventory/purchasing/ReceivedLineColumns.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

constexpr int kRightAligned = 2;
constexpr int kCentred = 4;
constexpr const char16_t* kHeadingFace = u"Courier new";
constexpr const char16_t* kChangesQuestion = u"Changes have been made, would you like to save these changes?";

void MakeHeading(juxLabel& label, const char16_t* text, int size, int alignment) {
    label.SetText(juxString(text));
    label.SetFont(kHeadingFace, size, 1, 0);
    label.SetAlignment(alignment);
}

} // namespace

// Gives the controls their texts, fonts and commands; Build places them in the window later.
Shared_ReceivedInventory::Shared_ReceivedInventory() {
    MakeHeading(m_title, u"RECEIVED INVENTORY", 24, 0);
    m_title.SetForegroundColor(juxColor(98, 98, 98));
    MakeHeading(m_vendorHeading, u"RECEIVED FROM VENDOR:", 12, 0);
    MakeHeading(m_dateHeading, u"SHIPMENT DATE", 12, kCentred);
    MakeHeading(m_termHeading, u"PAYMENT TERM", 12, kCentred);
    // The order must match m_captions, and the first four also match m_values. The fifth pair
    // splits up: caption 4 stands beside the invoice field, while value 4 shows the shipment date.
    const char16_t* const captions[] = {u"Vendor Name:", u"Vendor Address:", u"City/State/Zipcode:",
                                        u"Telephone:", u"Vendor Invoice#:"};
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i].SetText(captions[i]);
        m_captions[i].SetAlignment(kRightAligned);
        m_values[i].SetBorder(1);
        m_values[i].SetFont(fontName, juxApplication::GetDefaultFontSize(), 1, 0);
    }
    // Both select buttons share kSelectCommand, so the command alone does not tell them apart;
    // HandleAction goes by the button's id. A new button needs an entry here, one in HandleAction
    // and a place in Build.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        const char16_t* image;
    } buttons[] = {{m_byOrderButton, u"View Received Shipments By Purchase Order", 0, u""},
                   {m_newShipmentButton, u"New Shipment", kNewShipmentCommand, u"add.gif"},
                   {m_editShipmentButton, u"Edit Shipment", kEditShipmentCommand, u"edit.gif"},
                   {m_selectDateButton, u"Select Shipment Date", kSelectCommand, u"calendar.gif"},
                   {m_selectVendorButton, u"Select Vendor", kSelectCommand, u"select.gif"},
                   {m_addItemButton, u"Add Item", kAddItemCommand, u"add.gif"},
                   {m_deleteItemButton, u"Delete Item", kDeleteItemCommand, u"delete.gif"},
                   {m_printButton, u"Print Receipt", kPrintReceiptCommand, u"print.gif"},
                   {m_closeButton, u"Close", kCloseCommand, u"close.gif"}};
    for (const auto& entry : buttons) {
        juxSetUpImageButton(entry.button, entry.caption, entry.command, entry.image, this);
    }
}

Shared_ReceivedInventory::~Shared_ReceivedInventory() = default;

// Maps a command to its button. kSelectCommand, which two buttons share, gives the date button,
// and a command without a case gives the Close button, so the caller gets a valid reference in
// each case.
juxButton& Shared_ReceivedInventory::GetButton(int command) {
    switch (command) {
    case kAddItemCommand:
        return m_addItemButton;
    case kDeleteItemCommand:
        return m_deleteItemButton;
    case kSelectCommand:
        return m_selectDateButton;
    case kNewShipmentCommand:
        return m_newShipmentButton;
    case kEditShipmentCommand:
        return m_editShipmentButton;
    case kPrintReceiptCommand:
        return m_printButton;
    default:
        return m_closeButton;
    }
}

// Lays the screen out on a grid of 7 columns and 12 rows. The numbers after each control are
// column, row, columns spanned and rows spanned.
void Shared_ReceivedInventory::Build(WindowEvent*) {
    SetTitle(juxString(u"Received Inventory"));
    SetMaximized();
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The Fill column and the Fill row take up the space the fixed sizes leave; the latter is row
    // 9, where the line grid goes.
    for (int width : {140, 150, 150, juxTablePanel::Fill, 110, 130, 130}) {
        pane->AddColumn(width);
    }
    for (int height : {40, 25, 25, 25, 25, 25, 25, 25, 10, juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_title, 0, 0, 4, 1, -1);
    pane->Add(&m_byOrderButton, 4, 0, 3, 1, -1);
    pane->Add(&m_separator, 0, 1, 7, 1, -1);
    pane->Add(&m_vendorHeading, 1, 2, 2, 1, -1);
    pane->Add(&m_newShipmentButton, 5, 2, 1, 1, -1);
    pane->Add(&m_editShipmentButton, 6, 2, 1, 1, -1);
    // Name, address, city and telephone occupy rows 3 to 6. The telephone spans two columns
    // instead of three, which leaves column 3 of row 6 free for the Select Vendor button.
    for (int i = 0; i < 4; ++i) {
        pane->Add(&m_captions[static_cast<size_t>(i)], 0, 3 + i, 1, 1, -1);
        pane->Add(&m_values[static_cast<size_t>(i)], 1, 3 + i, i == 3 ? 2 : 3, 1, -1);
    }
    pane->Add(&m_selectVendorButton, 3, 6, 1, 1, -1);
    pane->Add(&m_captions[4], 0, 7, 1, 1, -1);
    pane->Add(&m_invoiceField, 1, 7, 2, 1, -1);
    pane->Add(&m_dateHeading, 5, 3, 2, 1, -1);
    // The shipment date is shown in the last of the value labels, under its own heading and apart
    // from the vendor's four.
    pane->Add(&m_values[4], 5, 4, 2, 1, -1);
    pane->Add(&m_selectDateButton, 5, 5, 2, 1, -1);
    pane->Add(&m_termHeading, 5, 6, 2, 1, -1);
    pane->Add(&m_termList, 5, 7, 2, 1, -1);
    pane->Add(&m_grid, 0, 9, 7, 1, -1);
    pane->Add(&m_addItemButton, 0, 11, 1, 1, -1);
    pane->Add(&m_deleteItemButton, 1, 11, 1, 1, -1);
    pane->Add(&m_printButton, 5, 11, 1, 1, -1);
    pane->Add(&m_closeButton, 6, 11, 1, 1, -1);

    // The columns are defined once here; LoadShipment later changes filters and rows but not the
    // columns.
    AddReceivedLineColumns(m_grid, ReceivedLinesGrid::Shipment);
    for (const char16_t* term : kVendorPaymentTerms) {
        m_termList.AddItem(term, term, 1);
    }
    m_termList.SelectByText(u"NONE");
    // Adding and deleting stay off until LoadShipment has run with a vendor chosen.
    m_addItemButton.SetEnabled(0);
    m_deleteItemButton.SetEnabled(0);
    // The number cannot be typed in directly. NewShipment and EditShipment set it and load its
    // lines in the same step, which keeps the field and the grid together.
    m_invoiceField.SetEnabled(0);
}

// Finds the button whose id matches the event's source and runs the method paired with it. A null
// event or an unknown source does nothing.
void Shared_ReceivedInventory::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    const struct {
        juxButton& button;
        void (Shared_ReceivedInventory::*run)();
    } actions[] = {{m_selectVendorButton, &Shared_ReceivedInventory::SelectVendor},
                   {m_selectDateButton, &Shared_ReceivedInventory::SelectShipmentDate},
                   {m_newShipmentButton, &Shared_ReceivedInventory::NewShipment},
                   {m_editShipmentButton, &Shared_ReceivedInventory::EditShipment},
                   {m_addItemButton, &Shared_ReceivedInventory::AddItem},
                   {m_deleteItemButton, &Shared_ReceivedInventory::DeleteItem},
                   {m_printButton, &Shared_ReceivedInventory::PrintReceipt},
                   {m_byOrderButton, &Shared_ReceivedInventory::ViewByPurchaseOrder},
                   {m_closeButton, &Shared_ReceivedInventory::OnCancel}};
    for (const auto& action : actions) {
        if (source == action.button.GetId()) {
            (this->*action.run)();
            // One event belongs to one button, so the search ends at the first match.
            return;
        }
    }
}

// Asks only when the grid holds unsaved edits. Answering no writes nothing, and the caller carries
// on with closing or reloading either way, so this must run before the grid is closed.
void Shared_ReceivedInventory::OfferToSaveChanges() {
    if (m_grid.IsChanged() != 0 &&
        AskQuestion(kChangesQuestion, u"Confirmation Required", kQuestionYesNo) == kAnswerYes) {
        m_grid.SaveChanges();
    }
}

// OK does the same as Close: shipment lines are stored as they are added, and pending date edits
// are covered by the question in OnCancel.
void Shared_ReceivedInventory::OnOK() {
    OnCancel();
}

void Shared_ReceivedInventory::OnCancel() {
    // Only dates can be edited: writing them touches neither stock nor the vendor invoice.
    OfferToSaveChanges();
    Close();
}

// Fills the four vendor labels and leaves the fifth, the shipment date, alone. If the vendor
// cannot be loaded, the labels keep their present texts.
void Shared_ReceivedInventory::ShowVendor(const juxString& vendorNumber) {
    SUPPLIERINFO vendor;
    if (!LoadSupplierInfo(vendorNumber, vendor)) {
        return;
    }
    m_values[0].SetText(vendor.suppliername);
    m_values[1].SetText(vendor.supplieraddress);
    // Joins three fields into one line, such as "Springfield, IL 62701".
    m_values[2].SetText(vendor.suppliercity + u", " + vendor.supplierstate + u" " + vendor.supplierzipcode);
    m_values[3].SetText(vendor.suppliertelephone);
}

// Opens the vendor screen and takes over the vendor picked there. Leaving it without a number
// above 0 keeps the present vendor.
void Shared_ReceivedInventory::SelectVendor() {
    Shared_VendorSetup setup(1);
    setup.Show(this);
    const juxString number = setup.GetSelectedVendorNo();
    if (number.ToLong() > 0) {
        // The shipment shown stays as it is until New Shipment or Edit Shipment.
        m_vendorNumber = number;
        ShowVendor(number);
    }
}

// Keeps the date in two forms: m_shipmentDate holds it as the dialog returned it, for AddItem to
// store, and the label shows it formatted. Cancelling or an empty date changes neither.
void Shared_ReceivedInventory::SelectShipmentDate() {
    juxString date;
    // The call requires these three parts, but the text in date is all that is used.
    int day = 0;
    int month = 0;
    int year = 0;
    if (juxGetDate(this, date, day, month, year, u"Receivables Date") == 1 && !date.IsEmpty()) {
        m_shipmentDate = date;
        m_values[4].SetText(FormatStoredDate(date));
    }
}

// Starts work on an invoice number of the chosen vendor. It loads the number just as EditShipment
// does, so a number that already has lines shows them and a new one opens an empty grid.
void Shared_ReceivedInventory::NewShipment() {
    if (!HasVendor()) {
        ShowError(u"Please select a vendor first", u"No vendor is selected");
        return;
    }
    juxString invoice;
    int password = 0;
    if (juxGetString(this, u"Invoice#:", invoice, password, u"Enter the vendor invoice#") != 1) {
        return;
    }
    // Trimmed before the test, so blanks alone count as empty, and before the search, so " A17 "
    // looks for "A17".
    invoice.Trim();
    if (invoice.IsEmpty()) {
        ShowError(u"You must enter the vendor invoice number in order to create a new invoice", juxString());
        return;
    }
    // Nothing is written: the vendor invoice row comes with the first line saved.
    m_invoiceField.SetText(invoice);
    LoadShipment(invoice);
}

// Lets the user choose among the invoices stored for the current vendor and loads the one picked.
// Closing the list without a choice leaves the shipment on screen as it is.
void Shared_ReceivedInventory::EditShipment() {
    if (!HasVendor()) {
        ShowError(u"Please select a vendor first", u"No vendor is selected");
        return;
    }
    Shared_ChoiceList list;
    list.SetTitle(u"Please select an invoice");
    list.SetTable(kVendorInvoiceTable);
    // Invoice numbers come from the vendors and may repeat between them, so the list is limited to
    // one vendor.
    list.AddFilterColumn(u"identitysupplierno", u"=", m_vendorNumber, 1);
    list.AddGridColumn(u"identitysupplierno", u"Supplier", 200, 2);
    // Shows the supplier's name in place of the number stored in the invoice row.
    list.SetGridColumnLookup(u"identitysupplierno", kSuppliersTable, u"identitysupplierno", u"suppliername",
                             0);
    list.AddGridColumn(u"invoicenumber", u"Invoice Number", 200, 1);
    list.AddGridColumn(u"invoiceTotal", u"Invoice\nTotal", 100, 1);
    // The key column decides what Choose puts into invoice: the invoice number, which LoadShipment
    // then filters by.
    list.SetKeyColumn(u"invoiceNumber");
    juxString invoice;
    if (list.Choose(this, invoice) == 1) {
        m_invoiceField.SetText(invoice);
        LoadShipment(invoice);
    }
}

// Shows the active lines of one invoice of the current vendor. NewShipment, EditShipment and
// AddItem all end here, so the filters and the state of the buttons are settled in one place.
void Shared_ReceivedInventory::LoadShipment(juxString invoiceNumber) {
    // Must come before the grid is closed, as unsaved date edits would be lost with the old rows.
    OfferToSaveChanges();
    if (HasVendor()) {
        m_grid.Close();
        // The filters of the previous shipment have to go first; added to them, the new ones would
        // ask for two invoice numbers at once and find nothing.
        m_grid.ClearFilters();
        m_grid.SetTitle(u"Invoice Number " + invoiceNumber);
        // Vendor and number are both needed to identify an invoice, since two vendors can use the
        // same number.
        m_grid.AddFilter(u"identitysupplierno", u"=", m_vendorNumber, 1, 0);
        m_grid.AddFilter(u"invoiceNumber", u"=", invoiceNumber, 0, 0);
        m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
        m_grid.OpenTable(kReceivedLinesTable, 1);
        m_addItemButton.SetEnabled(1);
    } else {
        m_addItemButton.SetEnabled(0);
    }
    m_deleteItemButton.SetEnabled(HasVendor() ? 1 : 0);
}

// Collects one received line in a dialog, stores it and reloads the shipment. Date, vendor,
// invoice and term are required beforehand because they are saved with the line; the first one
// missing is reported and ends the method.
void Shared_ReceivedInventory::AddItem() {
    juxString invoice = m_invoiceField.GetText();
    juxString term = m_termList.GetSelectedText();
    if (m_shipmentDate.IsEmpty()) {
        ShowError(u"Please select the invoice date", u"No date is selected");
        return;
    }
    if (!HasVendor()) {
        ShowError(u"Please select the vendor from whom the shipment was received", u"No vendor is selected");
        return;
    }
    if (invoice.IsEmpty()) {
        ShowError(u"Please enter the vendor invoice number.", u"No vendor invoice# is specified");
        return;
    }
    if (term.IsEmpty()) {
        ShowError(u"Please select a payment term.", u"No payment term is specified");
        return;
    }
    Shared_ReceivedItemDialog dialog(juxString(), m_vendorNumber, invoice, term);
    dialog.Show(this);
    // Leaving the dialog without accepting stores nothing and keeps the grid as it is.
    if (dialog.IsAccepted() == 0) {
        return;
    }
    // The vendor, term and invoice chosen inside the dialog are not used: the screen's are.
    juxString orderNumber = dialog.GetOrderNumber();
    juxString productNumber = dialog.GetProductNumber();
    juxString description = dialog.GetDescription();
    juxString quantity = dialog.GetQuantity();
    juxString unitCost = dialog.GetUnitCost();
    juxString sku = dialog.GetSku();
    juxString employee = g_theApp().GetCurrentUserNumber();
    juxString partNumber = dialog.GetPartNumber();
    // All twelve arguments are texts passed by position, so the compiler would not notice two of
    // them swapped. Order, product, amounts and part number come from the dialog; vendor, date,
    // term and invoice come from the screen.
    if (SaveShipment(m_vendorNumber, orderNumber, productNumber, description, quantity, unitCost, sku,
                     m_shipmentDate, employee, partNumber, term, invoice) == 1) {
        // Reloading makes the new line appear, and asks first about date edits still pending in
        // the grid. If the save does not answer 1, the grid is left alone.
        LoadShipment(invoice);
    }
}

// Needs a vendor and an invoice number, since the two together tell PrintVendorInvoice which
// invoice is meant. No shipment date or term is required.
void Shared_ReceivedInventory::PrintReceipt() {
    const juxString invoice = m_invoiceField.GetText();
    if (!HasVendor() || invoice.IsEmpty()) {
        ShowError(u"Please select an invoice first", u"No invoice is selected");
        return;
    }
    PrintVendorInvoice(this, m_vendorNumber, invoice);
}

// Works apart from the vendor and shipment on screen: it asks for an order number and passes it on
// as typed. Cancelling the prompt does nothing.
void Shared_ReceivedInventory::ViewByPurchaseOrder() {
    juxString order;
    int password = 0;
    if (juxGetString(this, u"Purchase Order Number:", order, password, juxString()) == 1) {
        PrintPurchaseOrderReceivables(this, order);
    }
}

// The screen is a local object that lives for the length of this call. The answer carries the
// result of Show and an empty text, and the screen arguments are not used.
juxScreenAnswer Shared_ReceivedInventory::Open(juxComponent* parent, const juxScreenArguments&) {
    Shared_ReceivedInventory screen;
    return juxScreenAnswer{screen.Show(parent), juxString()};
}
