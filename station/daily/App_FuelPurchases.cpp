// The fuel delivery screen: layout, commands and the editable state.
#include "station/daily/App_FuelPurchases.h"

#include "core/Event.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "station/daily/FuelTaxList.h"
#include "station/daily/PurchaseInvoiceParts.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxTablePanel.h"

namespace {

// The same three alignment codes are declared again inside SetUpTaxGrid for the grid's columns, so
// a change to one set has to be made in the other.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;

void SetUpLabel(juxLabel& label, const juxString& text, int alignment) {
    label.SetText(text);
    label.SetAlignment(alignment);
}

} // namespace

App_FuelPurchases::App_FuelPurchases() {
    SetTitle(juxString(u"Fuel Purchases"));
}

App_FuelPurchases::~App_FuelPurchases() = default;

// Both dates start out equal, but only the invoice date moves later: LoadInvoice replaces it with
// the stored day and NewInvoice takes it back from the screen date. The members keep the stored
// form because saving writes the invoice date into the rows as it is; only the label gets the
// formatted text.
void App_FuelPurchases::SetDate(const juxString& date) {
    m_screenDate = date;
    m_invoiceDate = date;
    m_dateValue.SetText(FormatStoredDate(date));
}

void App_FuelPurchases::Build(WindowEvent*) {
    SetSize(1000, 746);
    SetCentered(1);
    // The buttons that SetUpInvoiceButtons does not cover. Every button is handed this dialog, and
    // HandleAction tells them apart by component id, not by the command given here.
    struct ButtonSetUp {
        juxButton* button;
        const char16_t* caption;
        int command;
        const char16_t* image;
    };
    const ButtonSetUp buttons[] = {
        {&m_closeButton, u"Close", kCloseCommand, u"close.gif"},
        {&m_recalculateButton, u"Recalculate Taxes", kRecalculateCommand, u"recalculate.gif"},
        {&m_addTaxButton, u"Add Tax", kAddTaxCommand, u"add.gif"},
        {&m_deleteTaxButton, u"Delete Tax", kDeleteTaxCommand, u"delete.gif"},
    };
    SetUpInvoiceButtons(m_saveButton, m_newInvoiceButton, m_editInvoiceButton, m_deleteInvoiceButton, this);
    for (const ButtonSetUp& setUp : buttons) {
        juxSetUpImageButton(*setUp.button, setUp.caption, setUp.command, setUp.image, this);
    }

    SetUpLabel(m_invoiceNumberCaption, u"Invoice No:", kLeft);
    SetUpLabel(m_vendorInvoiceCaption, u"Vendor Invoice No:", kLeft);
    SetUpLabel(m_grossCaption, u"Gross Gallons", kCentred);
    SetUpLabel(m_netCaption, u"Net Gallons", kCentred);
    SetUpLabel(m_costCaption, u"Cost/Gallon", kCentred);
    // The order has to follow the grade index used by Slot and by the column table of the invoice
    // code; swapped captions would label another grade's gallons.
    const char16_t* const gradeCaptions[kGradeCount] = {u"Regular Unleaded:", u"Plus Unleaded:",
                                                        u"Super Unleaded:", u"Diesel:"};
    for (int grade = 0; grade < kGradeCount; ++grade) {
        SetUpLabel(m_gradeCaptions[static_cast<size_t>(grade)], gradeCaptions[grade], kRight);
    }
    SetUpLabel(m_dateCaption, u"Invoice Date:", kCentred);
    m_dateCaption.SetFont(u"Arial", 10, 1, 0);
    m_dateCaption.SetForegroundColor(juxColor(0, 0, 255));
    m_dateValue.SetAlignment(kCentred);
    m_dateValue.SetFont(u"Arial", 10, 1, 0);
    SetUpLabel(m_feesCaption, u"Other Fees", kCentred);
    SetUpLabel(m_feeNameCaption, u"Fee Name", kCentred);
    SetUpLabel(m_feeAmountCaption, u"Amount", kCentred);
    SetUpLabel(m_totalCaption, u"Invoice Total:", kLeft);
    m_totalCaption.SetForegroundColor(juxColor(255, 0, 0));
    m_totalValue.SetAlignment(kRight);
    m_totalValue.SetBorder(1);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The fixed columns add up to 780, so of the width of 1000 less 40 for the insets at most 180
    // is left to the filling column 0.
    for (int column : {juxTablePanel::Fill, 120, 180, 100, 100, 100, 30, 150}) {
        pane->AddColumn(column);
    }
    // Rows 0 to 6 hold the invoice number lines with gaps of 2 between them, row 7 the separator,
    // rows 9 to 13 the grades under their headings and rows 15 to 20 the fees. Row 21 stretches,
    // which keeps the total and the tax buttons at the bottom in rows 22 and 23.
    for (int row :
         {25, 2, 25, 2, 25, 2, 25, 10, 5, 25, 25, 25, 25, 25, 20, 25, 25, 25, 25, 25, 25, juxTablePanel::Fill,
          25, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_invoiceNumberCaption, 0, 0, 2, 1, -1);
    pane->Add(&m_invoiceNumberField, 0, 2, 2, 1, -1);
    pane->Add(&m_vendorInvoiceCaption, 0, 4, 2, 1, -1);
    pane->Add(&m_vendorInvoiceField, 0, 6, 2, 1, -1);
    pane->Add(&m_newInvoiceButton, 7, 0, 1, 1, -1);
    pane->Add(&m_editInvoiceButton, 7, 2, 1, 1, -1);
    pane->Add(&m_deleteInvoiceButton, 7, 6, 1, 1, -1);
    pane->Add(&m_separator, 0, 7, 8, 1, -1);
    pane->Add(&m_grossCaption, 3, 9, 1, 1, -1);
    pane->Add(&m_netCaption, 4, 9, 1, 1, -1);
    pane->Add(&m_costCaption, 5, 9, 1, 1, -1);
    // A grade sets the row and a part the column. Diesel net gallons, for instance, are grade 3
    // and part 1: slot 3 * 3 + 1 = 10, placed in column 4 and row 13.
    for (int grade = 0; grade < kGradeCount; ++grade) {
        pane->Add(&m_gradeCaptions[static_cast<size_t>(grade)], 2, 10 + grade, 1, 1, -1);
        for (int part = 0; part < 3; ++part) {
            m_gradeFields[Slot(grade, part)].SetFocusPress(juxFocusPress::SelectsAll);
            pane->Add(&m_gradeFields[Slot(grade, part)], 3 + part, 10 + grade, 1, 1, -1);
        }
    }
    pane->Add(&m_dateCaption, 7, 9, 1, 1, -1);
    pane->Add(&m_dateValue, 7, 10, 1, 1, -1);
    pane->Add(&m_recalculateButton, 7, 11, 1, 1, -1);
    pane->Add(&m_saveButton, 7, 12, 1, 1, -1);
    pane->Add(&m_closeButton, 7, 13, 1, 1, -1);
    pane->Add(&m_feesCaption, 0, 15, 2, 1, -1);
    pane->Add(&m_feeNameCaption, 0, 16, 1, 1, -1);
    pane->Add(&m_feeAmountCaption, 1, 16, 1, 1, -1);
    for (int fee = 0; fee < kFeeCount; ++fee) {
        pane->Add(&m_feeNameFields[static_cast<size_t>(fee)], 0, 17 + fee, 1, 1, -1);
        m_feeAmountFields[static_cast<size_t>(fee)].SetFocusPress(juxFocusPress::SelectsAll);
        pane->Add(&m_feeAmountFields[static_cast<size_t>(fee)], 1, 17 + fee, 1, 1, -1);
    }
    // The grid covers columns 2 to 7 and rows 15 to 22, so Add Tax and Delete Tax in row 23 sit
    // directly below it.
    pane->Add(&m_taxGrid, 2, 15, 6, 8, -1);
    pane->Add(&m_totalCaption, 0, 22, 2, 1, -1);
    pane->Add(&m_totalValue, 0, 23, 1, 1, -1);
    pane->Add(&m_addTaxButton, 2, 23, 1, 1, -1);
    pane->Add(&m_deleteTaxButton, 3, 23, 2, 1, -1);

    SetEditable(0);
    m_deleteInvoiceButton.SetEnabled(0);
    // None of this class's methods enables this field again: the number comes from a loaded or
    // saved invoice, and SaveInvoice and DeleteInvoice read it back from here.
    m_invoiceNumberField.SetEnabled(0);
    SetUpTaxGrid();
    // NewInvoice and AddTax both take their taxes from this list, so it is read before a button
    // can be pressed.
    LoadFuelTaxList();
}

void App_FuelPurchases::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        OnSave();
    } else if (source == m_closeButton.GetId()) {
        Close();
    } else if (source == m_newInvoiceButton.GetId()) {
        NewInvoice();
    } else if (source == m_editInvoiceButton.GetId()) {
        ChooseInvoice();
    } else if (source == m_deleteInvoiceButton.GetId()) {
        DeleteInvoice();
    } else if (source == m_recalculateButton.GetId()) {
        RecalculateTaxes();
    } else if (source == m_addTaxButton.GetId()) {
        AddTax();
    } else if (source == m_deleteTaxButton.GetId()) {
        DeleteTax();
    }
}

void App_FuelPurchases::HandleDataChange(ChangeEvent*) {}

// The vendor number, the dates and the new-invoice flag are not touched here; they are changed
// separately by the methods that start or load an invoice.
void App_FuelPurchases::ClearFields() {
    m_invoiceNumberField.SetText(juxString());
    for (juxTextField& field : m_gradeFields) {
        field.SetText(juxString());
    }
    m_vendorInvoiceField.SetText(juxString());
}

// Any nonzero value counts as editable and is passed on as 1. Delete Invoice is left out because a
// new invoice is editable too but has no stored row to delete, so each caller sets that button
// itself.
void App_FuelPurchases::SetEditable(int editable) {
    const int enabled = editable != 0 ? 1 : 0;
    for (juxTextField& field : m_gradeFields) {
        field.SetEnabled(enabled);
    }
    m_saveButton.SetEnabled(enabled);
    m_vendorInvoiceField.SetEnabled(enabled);
    m_addTaxButton.SetEnabled(enabled);
    m_deleteTaxButton.SetEnabled(enabled);
}

// The day has to be set before Show, which runs the dialog modally. The screen object lives only
// for this call, so the result is copied into the answer before it goes.
juxScreenAnswer OpenFuelPurchases(juxComponent* parent, const juxScreenArguments& arguments) {
    App_FuelPurchases screen;
    screen.SetDate(arguments.number);
    juxScreenAnswer answer;
    answer.result = screen.Show(parent);
    return answer;
}
