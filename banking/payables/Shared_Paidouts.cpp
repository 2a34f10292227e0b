// The payments to vendors screen: its layout, the period's payments and the add, edit, delete and print
// actions.
#include "banking/payables/Shared_Paidouts.h"

#include "banking/accounts/RefuseBankingWithoutRight.h"
#include "banking/payables/PayablesReport.h"
#include "banking/payables/SavePaidout.h"
#include "banking/payables/Shared_PaidoutEntry.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

#include <array>

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kStoreWidth = 50;
constexpr const char16_t* kNothingSelected = u"Nothing selected";

// Build turns each entry into one AddColumn call. The key is also the field name by which
// WritePayment, the filters and the lookups address the column, so renaming a key means changing
// it in all of them.
struct GridColumn {
    const char16_t* key;
    const char16_t* caption;
    int width;
    int alignment;
    int kind;
    juxColor background;
};
const std::array<GridColumn, 6> kGridColumns = {{
    {u"sdate", u"Payment\nDate", 1, kLeft, juxTable::KindDate, juxColor(255, 255, 255)},
    {u"referenceno", u"Reference#", 1, kLeft, juxTable::KindText, juxColor(255, 255, 255)},
    {u"identityvendorno", u"Paid To", 2, kLeft, juxTable::KindChoice, juxColor(255, 255, 255)},
    {u"description", u"Description", 2, kLeft, juxTable::KindText, juxColor(255, 255, 255)},
    {u"amount", u"Payment\nAmount", 1, kRight, juxTable::KindNumber, juxColor(255, 255, 255)},
    {u"identityemployeeno", u"Paid By\nEmployee", 1, kLeft, juxTable::KindChoice, juxColor(192, 192, 192)},
}};

// The result of GetValue is dropped here, so a caller cannot tell a failed read from an empty
// field. EditPayment and DeletePayment therefore call GetValue themselves once, to learn whether a
// row is selected, before they use this for the other fields.
juxString CurrentValue(juxTable& grid, const char16_t* key) {
    juxString value;
    grid.GetValue(juxString(key), value);
    return value;
}

// The dialog's payment into the grid's current row, stamped with the current employee.
void WritePayment(juxTable& grid, Shared_PaidoutEntry& entry) {
    grid.SetValue(u"sdate", entry.GetPaymentDate());
    grid.SetValue(u"referenceno", entry.GetReferenceField().GetText());
    grid.SetValue(u"identityvendorno", entry.GetPaidToField().GetText());
    grid.SetValue(u"description", entry.GetPaymentReasonField().GetText());
    grid.SetValue(u"amount", entry.GetPaymentAmountField().GetValue());
    // An edit stamps the row as well, so Paid By names the last user who saved the payment, not
    // necessarily the one who entered it.
    grid.SetValue(u"identityemployeeno", g_theApp().GetCurrentUserNumber());
}

// Blanks around the type and its case do not matter: " VendorInvoice " counts as a vendor invoice
// payment, while an empty type does not.
bool PaysVendorInvoice(const juxString& paymentType) {
    return paymentType.Trimmed().EqualsNoCase(kVendorInvoicePaymentType);
}

} // namespace

Shared_Paidouts::Shared_Paidouts() {
    m_startCalendar.SetName(u"Start Date");
    m_endCalendar.SetName(u"End Date");
}

Shared_Paidouts::~Shared_Paidouts() = default;

void Shared_Paidouts::Build(WindowEvent*) {
    SetTitle(juxString(u"Payments made to vendors"));
    SetMaximized();
    m_accepted = 0;
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_addButton, u"Add", kAddCommand, u"add.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", this);
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Columns 0 to 3 and 5 to 8 mirror each other around the gap of 10 in column 4, so the two
    // calendars, each spanning four columns, come out equally wide. The fixed columns of 100 hold
    // the buttons in the bottom row.
    for (int width : {100, 100, 100, juxTablePanel::Fill, 10, juxTablePanel::Fill, 100, 100, 100}) {
        pane->AddColumn(width);
    }
    // The calendars span the first four rows, 25 + 25 + 25 + 170 = 245 high. The grid has the Fill
    // row, so it takes up the height that the screen has to spare.
    for (int height : {25, 25, 25, 170, 5, juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(height);
    }
    pane->Add(&m_startCalendar, 0, 0, 4, 4, -1);
    pane->Add(&m_endCalendar, 5, 0, 4, 4, -1);
    pane->Add(&m_grid, 0, 5, 9, 1, -1);
    pane->Add(&m_addButton, 0, 7, 1, 1, -1);
    pane->Add(&m_editButton, 1, 7, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 7, 1, 1, -1);
    pane->Add(&m_printButton, 7, 7, 1, 1, -1);
    pane->Add(&m_closeButton, 8, 7, 1, 1, -1);
    m_startCalendar.SetSelectionHandler(this);
    m_endCalendar.SetSelectionHandler(this);

    m_grid.SetTitle(u"Payables");
    for (const GridColumn& column : kGridColumns) {
        m_grid.AddColumn(column.key, column.caption, column.width, column.alignment, 0, column.kind,
                         juxString(), 0, 0, column.background, juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(),
                         juxString(), kStoreWidth);
    }
    // The payment row holds numbers, not names: the vendor number is matched with
    // identitysupplierno in suppliers, the employee number with identityemployeeno in employee.
    m_grid.SetColumnLookup(u"identityvendorno", u"suppliers", u"identitysupplierno", u"suppliername", 1);
    m_grid.SetColumnLookup(u"identityemployeeno", u"employee", u"identityemployeeno", u"username", 1);
    LoadPayments();
    RefuseBankingWithoutRight(*this, &UserRights::OtherSetups);
}

// Dispatch goes by the id of the button, not by the command numbers handed over in Build, so a new
// button needs its own branch here. An event from another source does nothing.
void Shared_Paidouts::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_closeButton.GetId()) {
        Cancel();
    } else if (source == m_addButton.GetId()) {
        AddPayment();
    } else if (source == m_editButton.GetId()) {
        EditPayment();
    } else if (source == m_deleteButton.GetId()) {
        DeletePayment();
    } else if (source == m_printButton.GetId()) {
        PrintPayables();
    }
}

void Shared_Paidouts::HandleSelection(SelectionEvent* event) {
    SelectionChanged(event);
}

void Shared_Paidouts::SelectionChanged(SelectionEvent* event) {
    if (event != nullptr &&
        (event->GetSourceId() == m_startCalendar.GetId() || event->GetSourceId() == m_endCalendar.GetId())) {
        LoadPayments();
    }
}

// Both dates are filled in even when the result is false. They are compared as text, which gives
// the order of the dates only while the calendars return fixed-width text with the year first.
// Equal dates pass, so a period of one day is valid.
bool Shared_Paidouts::ReadPeriod(juxString& start, juxString& end) {
    start = m_startCalendar.GetDate();
    end = m_endCalendar.GetDate();
    if (end.CompareNoCase(start) < 0) {
        ShowError(u"End date must be greater than or equals to the start date", u"Invalid date range");
        return false;
    }
    return true;
}

void Shared_Paidouts::LoadPayments() {
    juxString start;
    juxString end;
    if (!ReadPeriod(start, end)) {
        return;
    }
    // The title changes only once the range has passed, so after a refused range the title still
    // fits the rows left in the grid.
    m_grid.SetTitle(u"Bills paid between " + FormatStoredDate(start) + u" and " + FormatStoredDate(end));
    m_grid.Close();
    // Filters of an open that failed would otherwise join the next period's.
    m_grid.ClearFilters();
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    // Both bounds are inclusive; with the same date in both calendars the filters ask for that one
    // date.
    m_grid.AddFilter(u"sdate", u">=", start, 0, 0);
    m_grid.AddFilter(u"sdate", u"<=", end, 0, 0);
    m_grid.OpenTable(kPaidoutsTable, 1);
}

void Shared_Paidouts::AddPayment() {
    Shared_PaidoutEntry entry;
    entry.Show(GetWindow());
    // The dialog is tested first, so a cancelled entry appends no row. WritePayment fills the
    // current row and therefore relies on the appended row being the current one.
    if (entry.IsAccepted() != 1 || !m_grid.AppendRow(0)) {
        return;
    }
    WritePayment(m_grid, entry);
    m_grid.SaveChanges();
}

void Shared_Paidouts::EditPayment() {
    juxString vendor;
    // This read doubles as the test for a selected row, and its value is kept as the vendor the
    // payment had before the edit.
    if (!m_grid.GetValue(u"identityvendorno", vendor)) {
        ShowError(u"Please select the payment you wish to modify", kNothingSelected);
        return;
    }
    // The old reference and type must be read before WritePayment overwrites the row, since the
    // invoice the payment leaves can only be found by the old values.
    const juxString date = CurrentValue(m_grid, u"sdate");
    const juxString reference = CurrentValue(m_grid, u"referenceno");
    const juxString paymentType = CurrentValue(m_grid, u"paymentType");
    Shared_PaidoutEntry entry;
    entry.SetPaymentDate(date.Trimmed());
    entry.GetReferenceField().SetText(reference.Trimmed());
    entry.GetPaidToField().SetText(vendor.Trimmed());
    entry.GetPaymentReasonField().SetText(CurrentValue(m_grid, u"description").Trimmed());
    entry.GetPaymentAmountField().SetValue(CurrentValue(m_grid, u"amount").Trimmed());
    entry.Show(GetWindow());
    if (entry.IsAccepted() != 1) {
        return;
    }
    WritePayment(m_grid, entry);
    // The invoice is recomputed only after a successful save, so that a failed write leaves its
    // totals alone. The type tested is the one read before the dialog; WritePayment does not
    // change it.
    if (!m_grid.SaveChanges() || !PaysVendorInvoice(paymentType)) {
        return;
    }
    const juxString oldVendor = vendor.Trimmed();
    const juxString oldReference = reference.Trimmed();
    juxRecalculateVendorInvoice(oldVendor, oldReference);
    // The invoice the payment now pays has gained it: its totals are stale too.
    const juxString newVendor = entry.GetPaidToField().GetText().Trimmed();
    const juxString newReference = entry.GetReferenceField().GetText().Trimmed();
    // Moving a payment of vendor 12 from invoice A1 to A2 recomputes A1 above and A2 here. If only
    // the amount changed, both pairs are equal and the single call above is enough.
    if (newVendor != oldVendor || newReference != oldReference) {
        juxRecalculateVendorInvoice(newVendor, newReference);
    }
}

void Shared_Paidouts::DeletePayment() {
    juxString amount;
    // The amount itself is not used; reading it only tells whether a row is selected.
    if (!m_grid.GetValue(u"amount", amount)) {
        ShowError(u"Please select a payment to delete", kNothingSelected);
        return;
    }
    if (AskQuestion(u"Delete selected payment?", u"Confirm...", kQuestionYesNo) != kAnswerYes) {
        return;
    }
    // Vendor, reference and type are copied out before the deletion, because afterwards the row
    // that names the invoice is gone.
    const juxString vendor = CurrentValue(m_grid, u"identityvendorno").Trimmed();
    const juxString reference = CurrentValue(m_grid, u"referenceno").Trimmed();
    const juxString paymentType = CurrentValue(m_grid, u"paymentType");
    m_grid.DeleteCurrentRow();
    if (m_grid.SaveChanges() && PaysVendorInvoice(paymentType)) {
        juxRecalculateVendorInvoice(vendor, reference);
    }
}

// The report gets the dates the calendars show now, not the rows of the grid.
void Shared_Paidouts::PrintPayables() {
    juxString start;
    juxString end;
    if (ReadPeriod(start, end)) {
        PrintPayablesReport(this, start, end);
    }
}

void Shared_Paidouts::Accept() {
    // The flag is set before Close, so code that reads IsAccepted once the window has closed sees
    // the outcome.
    m_accepted = 1;
    Close();
}

// The Close button ends here too. The 0 undoes nothing: payments added, edited or deleted have
// already been saved.
void Shared_Paidouts::Cancel() {
    m_accepted = 0;
    Close();
}
