// The unpaid vendor invoices screen: its layout, its list and the payment of one invoice.
#include "inventory/purchasing/Shared_VendorDueInvoices.h"

#include "core/BILLPAYMENTENTRY.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxDateTime.h"
#include "inventory/purchasing/VendorInvoices.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxTablePanel.h"

// Both buttons are given this dialog and a command number, but HandleAction tells them apart by
// their control ids, so a new button needs a branch there as well.
Shared_VendorDueInvoices::Shared_VendorDueInvoices() {
    m_title.SetText(juxString(u"UNPAID VENDOR INVOICES"));
    m_title.SetFont(u"Courier new", 24, 1, 0);
    m_title.SetAlignment(0);
    juxSetUpImageButton(m_addPaymentButton, u"Add Payment", kAddPaymentCommand, u"add.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
}

Shared_VendorDueInvoices::~Shared_VendorDueInvoices() = default;

// The pane is a grid of seven columns and five rows. The title takes row 0, the table row 2 and
// the buttons row 4, while rows 1 and 3 stay empty as 25 and 10 high gaps. The Fill row gives the
// table the remaining height.
void Shared_VendorDueInvoices::Build(WindowEvent*) {
    SetTitle(juxString(u"Unpaid Vendor Invoices"));
    SetMaximized();
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {140, 150, 150, juxTablePanel::Fill, 150, 110, 110}) {
        pane->AddColumn(width);
    }
    for (int height : {40, 25, juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_title, 0, 0, 7, 1, -1);
    pane->Add(&m_grid, 0, 2, 7, 1, -1);
    pane->Add(&m_addPaymentButton, 0, 4, 1, 1, -1);
    pane->Add(&m_closeButton, 6, 4, 1, 1, -1);

    m_grid.SetTitle(juxString(u"Unpaid Vendor Invoices"));
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    constexpr int kRightAligned = 2;
    // The dates are shown read-only: the grid is never written back, so an edit would be lost.
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int kind;
    } columns[] = {{u"identitysupplierno", u"Vendor", 3, 0, juxTable::KindChoice},
                   {u"invoicenumber", u"Invoice\nNumber", 2, 0, juxTable::KindText},
                   {u"paymentTerm", u"Payment\nTerm", 2, 0, juxTable::KindText},
                   {u"createddate", u"Created\nDate", 2, 0, juxTable::KindDate},
                   {u"duedate", u"Due\nDate", 2, 0, juxTable::KindDate},
                   {u"invoiceTotal", u"Invoice\nTotal", 2, kRightAligned, juxTable::KindText},
                   {u"paymentsTotal", u"Payment\nTotal", 2, kRightAligned, juxTable::KindText}};
    // The columns are defined once here and stay when LoadInvoices rebinds the table. The vendor
    // column is a choice column because LoadInvoices attaches the supplier lookup to it.
    for (const auto& column : columns) {
        m_grid.AddColumn(column.key, column.caption, column.width, column.alignment, 0, column.kind, juxString(),
                         0, 0, white, black, 1, 0, 0, 0, 0, juxString(), juxString(), 0);
    }
    LoadInvoices();
}

// Runs when the screen is built and again after a recorded payment. The old binding and its
// filters go first; otherwise each reload would add the same two filters again. The new filters
// are in place before the table is opened.
void Shared_VendorDueInvoices::LoadInvoices() {
    m_grid.Close();
    m_grid.ClearFilters();
    // Marked numeric: the two text columns of the row compared as amounts.
    m_grid.AddFilter(u"paymentsTotal", u"<", u"invoiceTotal", 0, 1);
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(kVendorInvoiceTable, 0);
    // Shows the supplier's name for the vendor number held in the row. AddPayment reads this same
    // column as the vendor number.
    m_grid.SetColumnLookup(u"identitysupplierno", kSuppliersTable, u"identitysupplierno", u"suppliername", 0);
    m_grid.Repaint();
}

void Shared_VendorDueInvoices::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_addPaymentButton.GetId()) {
        AddPayment();
    } else if (event->GetSourceId() == m_closeButton.GetId()) {
        OnCancel();
    }
}

void Shared_VendorDueInvoices::OnOK() {
    Close();
}

void Shared_VendorDueInvoices::OnCancel() {
    Close();
}

// Takes the vendor and invoice number from the current row, lets the dialog complete the payment,
// saves it as a paid-out and then recomputes the invoice. Leaving at any step before the save
// writes nothing.
void Shared_VendorDueInvoices::AddPayment() {
    int64_t row = 0;
    // The index is checked as well as the call's result, so a row number outside the current row
    // count is treated as no selection. The message depends on whether the list is empty or just
    // has nothing selected.
    if (!m_grid.GetCurrentRow(row) || row < 0 || row >= m_grid.GetRowCount()) {
        ShowError(m_grid.GetRowCount() <= 0 ? u"There are no unpaid invoices."
                                            : u"Please select the invoice you wish to pay",
                  juxString());
        return;
    }
    BILLPAYMENTENTRY entry;
    m_grid.GetValue(u"identitysupplierno", entry.vendorNumber);
    m_grid.GetValue(u"invoicenumber", entry.referenceNumber);
    // The trimmed texts are stored with the paid-out and later compared for equality when the
    // payments are summed, so both uses must see the same spelling.
    entry.vendorNumber.Trim();
    entry.referenceNumber.Trim();
    GetTodayDate(entry.paymentDate);
    juxGetBillPayment(this, entry);
    if (!entry.accepted) {
        return;
    }
    if (!juxSavePaidout(entry.paymentDate, entry.vendorNumber, entry.referenceNumber, entry.reason, entry.amount,
                        g_theApp().GetCurrentUserNumber(), kVendorInvoicePaymentType)) {
        return;
    }
    // The paid-out must be saved first, because the recalculation sums the stored paid-outs. For
    // example, an invoice of 100.00 with 40.00 paid gets a payment of 60.00: its payments total
    // becomes 100.00, no longer below the invoice total, and the reload drops it from the list. On
    // 0 the list stays as it was.
    if (RecalculateVendorInvoice(entry.vendorNumber, entry.referenceNumber) == 1) {
        LoadInvoices();
    }
}

// The screen is a local object, so it and its grid last just as long as Show runs. The arguments
// are not used, and the answer carries an empty text.
juxScreenAnswer Shared_VendorDueInvoices::Open(juxComponent* parent, const juxScreenArguments&) {
    Shared_VendorDueInvoices screen;
    return juxScreenAnswer{screen.Show(parent), juxString()};
}
