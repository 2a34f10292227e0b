// The unpaid invoices dialog: its layout, the listed invoices and its three buttons.
#include "sales/invoices/dialogs/Shared_UnpaidInvoicesDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "sales/invoices/StoredInvoiceTotals.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/window/MouseEvent.h"

#include <cstdint>

namespace {

// These strings name both the invoice_header fields and the columns of the grid. LoadInvoices can
// therefore copy each cell under one key, and MakePayment and SelectCurrentInvoice read it back
// under the same key.
constexpr const char16_t* kInvoiceColumn = u"identityinvoiceno";
constexpr const char16_t* kCustomerColumn = u"identitycustomerno";
constexpr const char16_t* kInvoiceTotalColumn = u"invoiceTotal";
constexpr const char16_t* kPaymentTotalColumn = u"paymentTotal";

constexpr int kOkCommand = 1;
constexpr int kCancelCommand = 2;
constexpr int kCentred = 4;
constexpr int kRight = 2;

// One entry serves two loops: Build makes a grid column of it and LoadInvoices copies the field of
// the same key into that column. A new entry therefore needs a key that is also a field of
// invoice_header.
struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
    int alignment;
    int kind;
};

// The columns of the list, which are also every value a later step reads.
constexpr GridColumn kColumns[] = {
    {kInvoiceColumn, u"Invoice#", kCentred, juxTable::KindText},
    {kCustomerColumn, u"Customer#", kCentred, juxTable::KindText},
    {u"sdate", u"Invoice\nDate", kCentred, juxTable::KindDate},
    {kInvoiceTotalColumn, u"Invoice\nTotal", kRight, juxTable::KindText},
    {kPaymentTotalColumn, u"Total\nPayments", kRight, juxTable::KindText},
};

// Width in characters of each column's field in the grid's store.
constexpr int kStoreWidth = 40;

} // namespace

Shared_UnpaidInvoicesDialog::Shared_UnpaidInvoicesDialog(const juxString& customerNumber)
    : m_customerNumber(customerNumber) {
    // Hidden here and not in Build, because Build runs after the caller's ShowPaymentButton and
    // would undo it.
    m_paymentButton.SetVisible(0);
}

Shared_UnpaidInvoicesDialog::~Shared_UnpaidInvoicesDialog() = default;

void Shared_UnpaidInvoicesDialog::ShowPaymentButton() {
    m_paymentButton.SetVisible(1);
}

void Shared_UnpaidInvoicesDialog::Build(WindowEvent*) {
    SetSize(800, 600);
    SetTitle(juxString(u"Unpaid Invoices..."));
    // A dialog built again must not report the pick of its last showing. The number in
    // m_chosenInvoice is not cleared, so it means something only while IsChosen is 1.
    m_chosen = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    // Make Payment keeps the button's own command id.
    juxSetUpImageButton(m_paymentButton, u"Make Payment", m_paymentButton.GetCommandId(), u"payment.gif",
                        this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(10, 10, 10, 10);
    for (int column : {150, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(row);
    }
    // The grid spans all four columns. In the button row the filling column 1 stays empty, which
    // keeps Make Payment at the left and pushes OK and Cancel to the right.
    pane->Add(&m_table, 0, 0, 4, 1, -1);
    pane->Add(&m_paymentButton, 0, 2, 1, 1, -1);
    pane->Add(&m_okButton, 2, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 2, 1, 1, -1);

    m_table.SetMouseHandler(this);
    m_table.SetSortingEnabled(0);
    m_table.SetTitle(juxString(u"Unpaid Invoices"));
    for (const GridColumn& column : kColumns) {
        m_table.AddColumn(column.key, column.caption, 100, column.alignment, 0, column.kind, juxString(), 9,
                          0, juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(),
                          juxString(), kStoreWidth);
    }
    LoadInvoices();
}

void Shared_UnpaidInvoicesDialog::LoadInvoices() {
    // The grid gets its own store before the first row is added. Each early return below leaves
    // the list empty or partly filled, without a message.
    m_table.OpenLocal(0);
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset headers(*database);
    if (!headers.IsCreated()) {
        return;
    }
    // The filter has to be in place before OpenActiveRows reads the rows. "1042" limits the list
    // to that customer, while "" or "0" adds no filter.
    if (m_customerNumber.ToLong() > 0) {
        database->RecordsetAddFilterColumn(headers.Id(), kCustomerColumn, u"=", m_customerNumber, 0, 0, 0);
    }
    // The amounts are compared as numbers here: the database compares these text columns as text.
    if (!headers.OpenActiveRows(u"invoice_header")) {
        return;
    }
    for (int more = database->RecordsetMoveFirst(headers.Id()); more == 1;
         more = database->RecordsetMoveNext(headers.Id())) {
        // An invoice of "100.00" with "99.00" paid is listed, though as text "100.00" sorts below
        // "99.00". With "25.00" against "25.00" nothing is due and the row is skipped.
        if (!IsInvoiceUnpaid(headers.GetFieldValue(kInvoiceTotalColumn),
                             headers.GetFieldValue(kPaymentTotalColumn))) {
            continue;
        }
        const int64_t row = m_table.AddRow(0, 0);
        // A negative row number means that no row was added. Loading stops there and the rows
        // already in the grid stay.
        if (row < 0) {
            return;
        }
        for (const GridColumn& column : kColumns) {
            m_table.SetCellValue(row, column.key, headers.GetFieldValue(column.key));
        }
    }
}

void Shared_UnpaidInvoicesDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The buttons are told apart by control id, not by command id, so Make Payment needs no
    // command constant of its own here.
    const int64_t source = event->GetSourceId();
    if (source == m_okButton.GetId()) {
        SelectCurrentInvoice();
    } else if (source == m_cancelButton.GetId()) {
        CancelSelection();
    } else if (source == m_paymentButton.GetId()) {
        MakePayment();
    }
}

void Shared_UnpaidInvoicesDialog::HandleMouse(MouseEvent* event) {
    // Only the source is tested here; which mouse actions arrive is up to the table.
    if (event != nullptr && event->GetSourceId() == m_table.GetId()) {
        SelectCurrentInvoice();
    }
}

void Shared_UnpaidInvoicesDialog::MakePayment() {
    juxString invoice;
    if (!m_table.GetValue(kInvoiceColumn, invoice)) {
        juxShowError(this, u"Please select an invoice first", juxString());
        return;
    }
    juxString customer;
    juxString invoiceTotal;
    juxString paymentTotal;
    m_table.GetValue(kCustomerColumn, customer);
    m_table.GetValue(kInvoiceTotalColumn, invoiceTotal);
    m_table.GetValue(kPaymentTotalColumn, paymentTotal);
    // The check uses the grid's values as loaded, without reading the database again. When it
    // fails, nothing is shown and the dialog stays open.
    if (invoice.ToLong() <= 0 || !IsInvoiceUnpaid(invoiceTotal, paymentTotal)) {
        return;
    }
    // The payment screen takes the invoice total and subtracts the payments made itself.
    juxScreenArguments arguments;
    arguments.number = customer;
    arguments.secondNumber = invoice;
    // This is the full total and not the balance: with "25" invoiced and 20 already paid, "25.00"
    // is passed. Passing the remaining 5.00 would make the payment screen subtract the 20 a second
    // time.
    arguments.amount = juxString::FromDouble(invoiceTotal.ToDouble(), 2);
    juxOpenScreen(kPaymentScreen, this, arguments);
    // Closing through CancelSelection keeps m_chosen at 0, so the caller doesn't take the invoice
    // just handed to the payment screen for one picked with OK.
    CancelSelection();
}

void Shared_UnpaidInvoicesDialog::SelectCurrentInvoice() {
    juxString invoice;
    // GetValue fails when the grid has no current row, which includes an empty list. Returning
    // before the assignments leaves the earlier choice state untouched.
    if (!m_table.GetValue(kInvoiceColumn, invoice)) {
        juxShowError(this, u"Please select a ticket first", juxString());
        return;
    }
    m_chosenInvoice = invoice;
    m_chosen = 1;
    Close();
}

void Shared_UnpaidInvoicesDialog::CancelSelection() {
    m_chosen = 0;
    Close();
}
