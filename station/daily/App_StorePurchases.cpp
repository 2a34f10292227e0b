// The store purchases dialog: layout, commands and the editing states.
#include "station/daily/App_StorePurchases.h"

#include "core/Event.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "station/daily/PurchaseInvoiceParts.h"
#include "station/daily/StoreLine.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// Builds the store purchases dialog and switches it between its editing states. The constructor
// loads the entry lines into the grid, Build places the controls and leaves the entry locked, and
// HandleAction routes each button to its operation. NewInvoice unlocks an emptied entry, and
// OnSave checks the numbers before it calls SaveInvoice. The dashboard's day and the invoice's
// date are kept apart, so that a new invoice can return to the former.
constexpr const char16_t* kTitle = u"Store Purchases";
constexpr int kLeft = 0;
constexpr int kCentred = 4;

} // namespace

App_StorePurchases::App_StorePurchases() {
    SetTitle(juxString(kTitle));
    m_grid.SetTitle(juxString(kTitle));
    LoadStoreEntry(m_grid, m_messageLabel);
}

App_StorePurchases::~App_StorePurchases() = default;

void App_StorePurchases::Build(WindowEvent*) {
    SetSize(900, 700);
    SetCentered(1);
    SetUpInvoiceButtons(m_saveButton, m_newInvoiceButton, m_editInvoiceButton, m_deleteInvoiceButton, this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_invoiceNumberCaption.SetText(u"Invoice No:");
    m_invoiceNumberCaption.SetAlignment(kLeft);
    m_vendorInvoiceCaption.SetText(u"Vendor Invoice No:");
    m_vendorInvoiceCaption.SetAlignment(kLeft);
    m_dateCaption.SetText(u"Invoice Date:");
    m_dateCaption.SetAlignment(kCentred);
    m_dateCaption.SetFont(u"Arial", 10, 1, 0);
    m_dateCaption.SetForegroundColor(juxColor(0, 0, 255));
    m_dateLabel.SetAlignment(kCentred);
    m_dateLabel.SetFont(u"Arial", 10, 1, 0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Seven columns: two of 100 at each side for the captions, fields and buttons, and the date in
    // column 3, centred between two filling columns.
    for (int width : {100, 100, juxTablePanel::Fill, 100, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 2, 25, 2, 25, 2, 25, 10, juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_invoiceNumberCaption, 0, 0, 2, 1, -1);
    pane->Add(&m_invoiceNumberField, 0, 2, 2, 1, -1);
    pane->Add(&m_vendorInvoiceCaption, 0, 4, 2, 1, -1);
    pane->Add(&m_vendorInvoiceField, 0, 6, 2, 1, -1);
    pane->Add(&m_dateCaption, 3, 0, 1, 1, -1);
    pane->Add(&m_dateLabel, 3, 2, 1, 1, -1);
    pane->Add(&m_newInvoiceButton, 5, 0, 2, 1, -1);
    pane->Add(&m_editInvoiceButton, 5, 2, 2, 1, -1);
    pane->Add(&m_deleteInvoiceButton, 5, 6, 2, 1, -1);
    pane->Add(&m_grid, 0, 8, 7, 1, -1);
    pane->Add(&m_messageLabel, 0, 10, 5, 1, -1);
    pane->Add(&m_saveButton, 5, 10, 1, 1, -1);
    pane->Add(&m_cancelButton, 6, 10, 1, 1, -1);

    // Starts idle: New Invoice and Edit Invoice are not disabled here and lead out of this state.
    // The invoice number field is locked separately because EnableEntry does not touch it.
    EnableEntry(false);
    m_deleteInvoiceButton.SetEnabled(0);
    m_invoiceNumberField.SetEnabled(0);
}

void App_StorePurchases::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Buttons are told apart by component id, not by the command ids they were set up with.
    const int64_t source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        OnSave();
    } else if (source == m_cancelButton.GetId()) {
        Close();
    } else if (source == m_newInvoiceButton.GetId()) {
        NewInvoice();
    } else if (source == m_editInvoiceButton.GetId()) {
        EditInvoice();
    } else if (source == m_deleteInvoiceButton.GetId()) {
        DeleteInvoice();
    }
}

void App_StorePurchases::SetDate(const juxString& day) {
    m_dashboardDate = day;
    m_invoiceDate = day;
    m_dateLabel.SetText(FormatStoredDate(day));
}

// Delete Invoice is left out on purpose of this group: a new invoice unlocks the entry while there
// is nothing stored to delete, so callers set that button themselves.
void App_StorePurchases::EnableEntry(bool enabled) {
    const int flag = enabled ? 1 : 0;
    m_grid.SetEnabled(flag);
    m_saveButton.SetEnabled(flag);
    m_vendorInvoiceField.SetEnabled(flag);
}

// Empties values only; the date, the vendor and the new-invoice flag remain for the caller to set.
void App_StorePurchases::ClearEntry() {
    m_grid.ClearValues();
    m_invoiceNumberField.SetText(juxString());
    m_vendorInvoiceField.SetText(juxString());
}

void App_StorePurchases::NewInvoice() {
    m_newInvoice = 1;
    // Goes back to the dashboard's day, since the invoice date may still be that of a stored
    // invoice loaded before.
    m_invoiceDate = m_dashboardDate;
    ClearEntry();
    EnableEntry(true);
    m_deleteInvoiceButton.SetEnabled(0);
    m_dateLabel.SetText(FormatStoredDate(m_invoiceDate));
}

void App_StorePurchases::OnSave() {
    // A value that is not a number is the user's to mend: its own box, no database error after it.
    if (!CheckStoreNumbers(m_grid, *this)) {
        return;
    }
    if (SaveInvoice()) {
        Close();
        return;
    }
    ShowError(u"Error saving changes", u"Database error");
}
