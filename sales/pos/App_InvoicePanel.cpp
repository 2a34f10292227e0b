// The sale screen's panel: its two cards, the sale view's grid, the buttons and their states, and the
// product list.
#include "sales/pos/App_InvoicePanel.h"

#include "core/CASHDRAWERSETTINGS.h"
#include "core/Event.h"
#include "ui/window/ChangeEvent.h"
#include "ui/window/juxWindow.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxCompanyProfile.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// Builds the sale screen once, in the constructor, and from then on reacts to events. Clicks on
// the buttons and the tax box arrive in HandleAction, which compares source ids and hands the work
// to a sale, line or print method; the document's change events arrive in HandleDataChange and
// refresh the totals. What the cashier may do next is held in the enabled flags set through
// SetSaleControls, while the last button's caption decides between clearing and closing. The
// product list is opened again when m_productFilter differs from m_appliedFilter.
constexpr const char16_t* kAllTitle = u"Products and Services";
constexpr const char16_t* kPaymentsReport = u"PrintPaymentsByInvoiceReport";

// Alignment values handed to the labels as well as to the columns of the product list.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

} // namespace

App_InvoicePanel::App_InvoicePanel() : m_invoiceManager(juxString()) {
    CASHDRAWERSETTINGS drawer;
    // When the settings cannot be read, both flags keep their initial 0, so saving does not ask
    // for the drawer.
    if (juxLoadCashDrawerSettings(drawer)) {
        m_openDrawerOnSave = drawer.openOnInvoiceSave;
        m_showDrawerButton = drawer.showOpenDrawerButton;
        m_drawerButton.SetVisible(m_showDrawerButton);
    }
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    // Kept for the panel's whole life because ClearScreen writes it into the header of the emptied
    // document.
    m_invoiceNote = setup.invoicenote;
    BuildLayout();
}

App_InvoicePanel::~App_InvoicePanel() = default;

// Any number other than 1 or 2 gives the third line, so an out-of-range argument still returns a
// valid label.
juxLabel& App_InvoicePanel::GetAddressLine(int line) {
    switch (line) {
    case 1:
        return m_addressLine1;
    case 2:
        return m_addressLine2;
    default:
        return m_addressLine3;
    }
}

void App_InvoicePanel::BuildLayout() {
    BuildSaleView();
    BuildChooserView();
    m_cards.AddCard(juxString(kSaleCard), &m_saleView);
    m_cards.AddCard(juxString(kChooserCard), &m_chooserView);
    AddColumn(Fill);
    AddRow(Fill);
    Add(&m_cards, 0, 0, 1, 1, -1);
    // From here on the chooser reports to this panel: ItemChosen for a picked product and
    // ChooserDone for the way back to the sale card.
    m_itemSelector.SetListener(this);
}

void App_InvoicePanel::BuildSaleView() {
    // The captions here are those of quote mode, matching the initial m_quotesAllowed of 1;
    // SetQuoteMode replaces four of them later. The entries hold references, so the loop below
    // changes the member buttons themselves.
    const struct {
        juxButton& button;
        const char16_t* caption;
        const char16_t* image;
    } buttons[] = {
        {m_productsButton, u"Products", nullptr},
        {m_servicesButton, u"Services", nullptr},
        {m_allButton, kAllTitle, nullptr},
        {m_createButton, u"Create Sale/Quote", u"invoice_new.gif"},
        {m_quickSaleButton, u"Quick Sale", u"invoice_new.gif"},
        {m_viewButton, u"View Sale/Quote", u"invoice_edit.gif"},
        {m_voidButton, u"Void Sale/Quote", u"invoice_void.gif"},
        {m_deleteItemButton, u"Delete Item", u"invoiceitem_delete.gif"},
        {m_itemOptionsButton, u"Item Options", u"itemoptions.gif"},
        {m_postedPaymentsButton, u"Posted Payments", u"payment.gif"},
        {m_printButton, u"Print", u"print.gif"},
        {m_saveButton, u"Save As Invoice", u"save.gif"},
        {m_saveAsQuoteButton, u"Save As Quote", u"save.gif"},
        {m_emailButton, u"Email Invoice", u"email.gif"},
        {m_drawerButton, u"Open Cash Drawer", nullptr},
        {m_closeButton, kClose, u"cancel.gif"},
        {m_chooseItemsButton, u"Choose Items", nullptr},
    };
    for (const auto& entry : buttons) {
        entry.button.SetText(juxString(entry.caption));
        entry.button.SetActionHandler(this);
        // A null image leaves the button with its text alone.
        if (entry.image != nullptr) {
            entry.button.SetImage(juxGetImagePath(juxString(entry.image)), 0);
        }
    }
    m_taxExemptBox.SetText(juxString(u"Set Tax Exempt"));
    m_taxExemptBox.SetChecked(0);
    m_taxExemptBox.SetActionHandler(this);

    m_filterCaption.SetText(juxString(u"Filter By:"));
    m_filterCaption.SetAlignment(kLeft);
    m_addressCaption.SetText(juxString(u"Customer Address"));
    m_addressCaption.SetAlignment(kCentred);
    m_addressCaption.SetFont(juxString(u"Arial"), 10, 1, 0);
    m_addressCaption.SetUnderline(1);
    for (juxLabel* line : {&m_addressLine1, &m_addressLine2, &m_addressLine3, &m_telephoneLine}) {
        line->SetAlignment(kCentred);
    }
    m_addressLine3.SetUnderline(1);

    for (int width : {150, 5, 90, Fill, 180, 90, 90, 5, 180}) {
        m_saleView.AddColumn(width);
    }
    // There are 34 rows, numbered 0 to 33. The two Fill rows, 19 and 21, lie around the tax box in
    // row 20, so spare height opens up there and the save buttons and Close stay at the bottom.
    for (int height : {23, 1,  23,   1,  23,   23, 23, 1, 23, 1, 23, 1, 23, 10, 23, 1, 23,
                       23, 23, Fill, 23, Fill, 10, 23, 1, 23, 6, 25, 6, 23, 1,  23, 1, 23}) {
        m_saleView.AddRow(height);
    }
    // Positions are indexes into the columns and rows added above, so inserting a row shifts every
    // later placement. The product list covers columns 2 to 6 and rows 0 to 12, row 13 is a gap of
    // 10, and the document takes 20 rows from 14, which ends at 33 beside the Close button. Column
    // 7 separates both from the buttons in column 8.
    const struct {
        juxComponent* control;
        int column;
        int row;
        int columnSpan;
        int rowSpan;
    } placements[] = {
        {&m_filterCaption, 0, 0, 1, 1},     {&m_allButton, 0, 2, 1, 1},
        {&m_productsButton, 0, 4, 1, 1},    {&m_servicesButton, 0, 5, 1, 1},
        {&m_chooseItemsButton, 0, 8, 1, 1}, {&m_drawerButton, 0, 10, 1, 1},
        {&m_productList, 2, 0, 5, 13},      {&m_document, 0, 14, 7, 20},
        {&m_createButton, 8, 0, 1, 1},      {&m_quickSaleButton, 8, 2, 1, 1},
        {&m_viewButton, 8, 4, 1, 1},        {&m_firstSeparator, 8, 5, 1, 1},
        {&m_addressCaption, 8, 6, 1, 1},    {&m_addressLine1, 8, 8, 1, 1},
        {&m_addressLine2, 8, 10, 1, 1},     {&m_addressLine3, 8, 12, 1, 1},
        {&m_telephoneLine, 8, 14, 1, 1},    {&m_postedPaymentsButton, 8, 16, 1, 1},
        {&m_deleteItemButton, 8, 17, 1, 1}, {&m_itemOptionsButton, 8, 18, 1, 1},
        {&m_taxExemptBox, 8, 20, 1, 1},     {&m_secondSeparator, 8, 22, 1, 1},
        {&m_saveButton, 8, 23, 1, 1},       {&m_saveAsQuoteButton, 8, 25, 1, 1},
        {&m_voidButton, 8, 27, 1, 1},       {&m_printButton, 8, 29, 1, 1},
        {&m_emailButton, 8, 31, 1, 1},      {&m_closeButton, 8, 33, 1, 1},
    };
    for (const auto& place : placements) {
        m_saleView.Add(place.control, place.column, place.row, place.columnSpan, place.rowSpan, -1);
    }

    m_document.ClearModified();
    m_document.SetListener(this);
    // With no sale started, the whole group is off and the document is read-only; starting or
    // opening a sale has to switch both on.
    SetSaleControls(0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_document.SetEditable(0);

    CompanyProfileRecord profile{};
    // If the profile cannot be read, the document's company details are left untouched and the
    // screen is still built.
    if (GetCompanyProfile(g_theApp().GetDatabase(), &profile)) {
        m_document.SetCompanyInfo(GetProfileText(profile.companyName), GetProfileText(profile.address),
                                  GetProfileText(profile.address2), GetProfileText(profile.telephone),
                                  GetProfileText(profile.email), GetProfileText(profile.webSite));
    }

    m_productList.SetTitle(juxString(kAllTitle));
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    constexpr int kFontSize = 9;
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
        {u"AddToInvoice", u"Add To Invoice", 150, kRight, juxTable::KindButton},
    };
    for (const auto& column : columns) {
        // The button flag follows from the kind, so a new button column needs no second setting.
        // Of the four columns, AddToInvoice gets 1 and the others 0.
        const int buttonColumn = column.kind == juxTable::KindButton ? 1 : 0;
        m_productList.AddColumn(juxString(column.key), juxString(column.caption), column.width,
                                column.alignment, buttonColumn, column.kind, juxString(), kFontSize, 0, white,
                                black, 1, 0, 0, 0, 0, juxString(), juxString(), 255);
    }
    // Clicks in the AddToInvoice cells come back through ButtonCellClicked with the row and that
    // column key, so the key has to match what the handler expects.
    m_productList.SetButtonCellListener(this);
    m_productList.SetMouseHandler(this);
    // No filter has been applied yet, so this first call gets past the early return and opens the
    // table with the initial filter, ALL.
    RefreshProductList();
}

void App_InvoicePanel::BuildChooserView() {
    m_chooserView.AddColumn(Fill);
    m_chooserView.AddRow(Fill);
    m_chooserView.Add(&m_itemSelector, 0, 0, 1, 1, -1);
}

// Can be called at any time after construction, since it changes captions, visibility and the flag
// but no enabled state. HandleAction reads the flag again before it saves a quote. With 0, for
// example, the save button reads "Save" and Save As Quote is hidden.
void App_InvoicePanel::SetQuoteMode(int on) {
    m_quotesAllowed = on;
    const struct {
        juxButton& button;
        const char16_t* withQuotes;
        const char16_t* withoutQuotes;
    } captions[] = {
        {m_saveButton, u"Save As Invoice", u"Save"},
        {m_createButton, u"Create Sale/Quote", u"Create Sale"},
        {m_viewButton, u"View Sale/Quote", u"View Sale"},
        {m_voidButton, u"Void Sale/Quote", u"Void Sale"},
    };
    for (const auto& entry : captions) {
        entry.button.SetText(juxString(on != 0 ? entry.withQuotes : entry.withoutQuotes));
    }
    m_saveAsQuoteButton.SetVisible(on != 0 ? 1 : 0);
}

// Folds the answer of ConfirmSaveChanges into 1 or 0; anything not above 0 keeps the screen open.
int App_InvoicePanel::QueryClose() {
    return ConfirmSaveChanges() > 0 ? 1 : 0;
}

// All the buttons and the tax box share this handler, so the source id alone tells them apart. A
// null event and an unknown source do nothing, which means a new button needs a branch here as
// well as its entry in BuildSaleView.
void App_InvoicePanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_taxExemptBox.GetId()) {
        SetTaxExempt(m_taxExemptBox.IsChecked());
    } else if (source == m_saveButton.GetId()) {
        SaveInvoice(0);
    } else if (source == m_saveAsQuoteButton.GetId()) {
        // The flag is tested first, so the question is not asked when quotes are off. Any answer
        // but yes leaves the document unsaved.
        if (m_quotesAllowed != 0 &&
            AskQuestion(juxString(u"Are you sure you want to save this invoice as a QUOTE?"),
                        juxString(u"Confirm saving as QUOTE"), kQuestionYesNo) == kAnswerYes) {
            SaveInvoice(1);
        }
    } else if (source == m_closeButton.GetId()) {
        // The caption is the state here: the button clears while it reads kClearScreen and closes
        // otherwise. Code that changes the caption must use the two constants, or the wrong branch
        // runs. Outside a dialog, closing does nothing.
        if (m_closeButton.GetText() == kClearScreen) {
            ClearSale();
        } else if (m_hostedInDialog != 0) {
            Close();
        }
    } else if (source == m_createButton.GetId()) {
        CreateSale();
    } else if (source == m_quickSaleButton.GetId()) {
        juxString walkIn;
        juxApplication::GetDefaultCustomerId(walkIn);
        NewSale(walkIn);
        // A quick sale is not offered as a quote. With quotes off the button is already hidden, so
        // its state can stay as it is.
        if (m_quotesAllowed != 0) {
            m_saveAsQuoteButton.SetEnabled(0);
        }
    } else if (source == m_viewButton.GetId()) {
        ViewSale();
    } else if (source == m_voidButton.GetId()) {
        VoidInvoice();
    } else if (source == m_printButton.GetId()) {
        PrintSale();
    } else if (source == m_emailButton.GetId()) {
        EmailInvoice();
    } else if (source == m_deleteItemButton.GetId()) {
        DeleteSelectedItem();
    } else if (source == m_itemOptionsButton.GetId()) {
        // A negative index means that no line is selected, so EditItemOptions is called from here
        // with an index of 0 or more.
        if (m_document.GetSelectedLine() < 0) {
            ShowError(juxString(u"Please select an item first"), juxString(u"Nothing selected"));
        } else {
            EditItemOptions(m_document.GetSelectedLine());
        }
    } else if (source == m_postedPaymentsButton.GetId()) {
        ShowPostedPayments();
    } else if (source == m_drawerButton.GetId()) {
        juxTriggerCashDrawer(juxString(), juxString());
    } else if (source == m_servicesButton.GetId()) {
        SetProductFilter(u"SERVICES");
    } else if (source == m_productsButton.GetId()) {
        SetProductFilter(u"PRODUCTS");
    } else if (source == m_allButton.GetId()) {
        SetProductFilter(u"ALL");
    } else if (source == m_chooseItemsButton.GetId()) {
        // Choose Items shares the enabled flag of Delete Item, so this card is reached while a
        // sale is open; ChooserDone shows the sale card again.
        m_cards.ShowCard(juxString(kChooserCard), 0);
    }
}

// Change events from other controls are ignored, because the totals are read from the document
// alone.
void App_InvoicePanel::HandleDataChange(ChangeEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_document.GetId()) {
        UpdateTotals();
    }
}

void App_InvoicePanel::ChooserDone() {
    m_cards.ShowCard(juxString(kSaleCard), 0);
}

// The nine flags are plain ints matched by position, so two swapped arguments still compile; check
// a changed call against this order.
void App_InvoicePanel::SetSaleControls(int taxExempt, int save, int saveAsQuote, int deleteItem,
                                       int itemOptions, int voidSale, int print, int email,
                                       int postedPayments) {
    m_taxExemptBox.SetEnabled(taxExempt);
    m_saveButton.SetEnabled(save);
    m_saveAsQuoteButton.SetEnabled(saveAsQuote);
    // This flag does more than enable a button: the panel takes its state as the sign of an open
    // sale. Passing 1 without a sale would let line actions run on an empty document.
    m_deleteItemButton.SetEnabled(deleteItem);
    m_chooseItemsButton.SetEnabled(deleteItem);
    m_itemOptionsButton.SetEnabled(itemOptions);
    m_voidButton.SetEnabled(voidSale);
    m_printButton.SetEnabled(print);
    m_emailButton.SetEnabled(email);
    m_postedPaymentsButton.SetEnabled(postedPayments);
}

// Resets the data of the sale but not the buttons, whose flags the caller has to set. The customer
// number and the wholesale flag are reset along with the visible block, because pricing and saving
// the next sale depend on them.
void App_InvoicePanel::ClearScreen() {
    EmptyCustomerBlock();
    m_document.SetInvoiceHeader(juxString(), juxString(), m_invoiceNote, juxString(), juxString(), 0);
    m_document.SetShipVia(juxString(), juxString(), juxString(), juxString());
    m_document.SetContactInfo(juxString(), juxString(), juxString());
    m_invoiceNumber = juxString();
    // The next sale must not belong to this one's customer.
    m_customerNumber = juxString();
    m_wholesaleCustomer = 0;
    m_taxExemptBox.SetChecked(0);
    m_document.ClearLines();
    // Has to follow the setters and ClearLines, so that no change they record makes the emptied
    // screen ask to be saved.
    m_document.ClearModified();
    m_document.SetEditable(0);
}

// Empties what is shown in the document and in the side labels but leaves m_customerNumber alone;
// ClearScreen resets that itself.
void App_InvoicePanel::EmptyCustomerBlock() {
    const juxString empty;
    m_document.SetCustomer(empty, empty, empty, empty, empty, empty, empty, empty, empty, empty);
    ShowCustomerLines(empty, empty, empty, empty);
}

// Writes the labels beside the document, not the document's own customer block, so a caller that
// changes the customer has to update both.
void App_InvoicePanel::ShowCustomerLines(const juxString& line1, const juxString& line2,
                                         const juxString& line3, const juxString& telephone) {
    m_addressLine1.SetText(line1);
    m_addressLine2.SetText(line2);
    m_addressLine3.SetText(line3);
    m_telephoneLine.SetText(telephone);
}

void App_InvoicePanel::SetProductFilter(const char16_t* filter) {
    m_productFilter = juxString(filter);
    RefreshProductList();
}

// Compares the wanted filter with the applied one, ignoring case, and returns when they match.
// Pressing the same filter button twice therefore does not read the table again, and a call with
// an unchanged filter is no way to show changed rows.
void App_InvoicePanel::RefreshProductList() {
    if (m_productFilter.EqualsNoCase(m_appliedFilter)) {
        return;
    }
    m_productList.Close();
    // A failed open keeps its filters; this open starts from none.
    m_productList.ClearFilters();
    m_productList.SetTitle(juxString(kAllTitle));
    // ALL matches neither branch and keeps the general title, leaving isActive as its one filter.
    // PRODUCTS, for example, ends up with isService <> Y and isActive <> N.
    if (m_productFilter.EqualsNoCase(u"SERVICES")) {
        m_productList.AddFilter(juxString(u"isService"), juxString(u"="), juxString(u"Y"), 0, 0);
        m_productList.SetTitle(juxString(u"Services"));
    } else if (m_productFilter.EqualsNoCase(u"PRODUCTS")) {
        m_productList.AddFilter(juxString(u"isService"), juxString(u"<>"), juxString(u"Y"), 0, 0);
        m_productList.SetTitle(juxString(u"Products"));
    }
    // Added for all three choices and before OpenTable, so that inactive items are left out from
    // the start. The test is "not N", so an item marked with some other value is still listed.
    m_productList.AddFilter(juxString(u"isActive"), juxString(u"<>"), juxString(u"N"), 0, 0);
    m_productList.OpenTable(juxString(u"inventory"), 1);
    m_productList.SortByColumn(juxString(u"itemdescription"), 1, 0);
    // Recorded after the reopening, which makes the next call with the same filter return early.
    m_appliedFilter = m_productFilter;
}

int App_InvoicePanel::ShowPostedPayments() {
    // A sale that has not been stored has no number of 1 or more, so there are no payments to
    // report and the report is not started.
    if (m_invoiceNumber.ToInt64() < 1) {
        return 0;
    }
    juxReportArguments arguments;
    arguments.invoice = m_invoiceNumber;
    juxRunReport(juxString(kPaymentsReport), GetWindow(), arguments);
    return 1;
}
