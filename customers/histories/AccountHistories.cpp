// The account histories: the charges and credits histories are their patterns alone; the refund history
// adds "Print Check"; the payment history adds the invoice view and the hidden "By Invoice".
#include "core/juxApplication.h"
#include "customers/histories/AccountHistoryPatterns.h"
#include "customers/histories/Shared_AccountChargesHistory.h"
#include "customers/histories/Shared_CreditHistory.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "customers/histories/Shared_RefundHistory.h"
#include "db/juxScopedRecordset.h"
#include "ui/grids/dialogs/juxGetValue.h"

// Opens four history dialogs over AccountHistoryDialog, each constructor handing the base one
// pattern, so charges and credits need no further code. Refunds and payments override virtual
// methods and pass the buttons they do not handle back to the base. The payment part also runs the
// dialog for a caller and lists the payments of one invoice: it looks up the invoice header first,
// then goes through the base's view steps in their fixed order.
Shared_AccountChargesHistory::Shared_AccountChargesHistory() : AccountHistoryDialog(AccountChargesPattern()) {}
Shared_AccountChargesHistory::~Shared_AccountChargesHistory() = default;

Shared_CreditHistory::Shared_CreditHistory() : AccountHistoryDialog(CreditsPattern()) {}
Shared_CreditHistory::~Shared_CreditHistory() = default;

Shared_RefundHistory::Shared_RefundHistory() : AccountHistoryDialog(RefundsPattern()) {}
Shared_RefundHistory::~Shared_RefundHistory() = default;

// Buttons other than PrintCheck must reach the base, which carries out the views, the deletion and
// Close.
void Shared_RefundHistory::RunButton(AccountHistoryButton which) {
    if (which == AccountHistoryButton::PrintCheck) {
        PrintCheck();
    } else {
        AccountHistoryDialog::RunButton(which);
    }
}

void Shared_RefundHistory::PrintCheck() {
    ShowWarning(juxString(u"Not yet implemented!\nWill be implemented in a future release"),
                juxString(u"Information"));
}

Shared_PaymentHistory::Shared_PaymentHistory() : AccountHistoryDialog(PaymentsPattern()) {}
Shared_PaymentHistory::~Shared_PaymentHistory() = default;

juxScreenAnswer Shared_PaymentHistory::Open(juxComponent* parent, const juxScreenArguments& arguments) {
    Shared_PaymentHistory history;
    if (arguments.hideByInvoiceButton) {
        history.HideByInvoiceButton();
    }
    juxScreenAnswer answer;
    answer.result = history.Show(parent);
    return answer;
}

void Shared_PaymentHistory::HideByInvoiceButton() {
    // The flag outlasts this call: Open hides the button before Show, and Build reads the flag to
    // hide it again after the layout.
    m_hideByInvoice = true;
    if (juxButton* button = GetButton(AccountHistoryButton::ByInvoice)) {
        button->SetVisible(0);
    }
}

void Shared_PaymentHistory::Build(WindowEvent* event) {
    // The base sets up and places the buttons first; hiding comes after it so that the setup
    // cannot undo it.
    AccountHistoryDialog::Build(event);
    if (m_hideByInvoice) {
        HideByInvoiceButton();
    }
}

namespace {

// The header's isactive when the invoice exists.
bool FindInvoice(const juxString& number, juxString& active) {
    // Without a database the invoice counts as not found, so the caller shows the same error;
    // active is written only on success.
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset header(*database);
    if (!header.IsCreated()) {
        return false;
    }
    database->RecordsetAddFilterColumn(header.Id(), u"identityinvoiceno", u"=", number, 0, 0, 0);
    // Opening can succeed with no matching row, so the move to the first row is what proves that
    // the invoice exists.
    if (database->RecordsetOpen(header.Id(), u"invoice_header") != 1 ||
        database->RecordsetMoveFirst(header.Id()) != 1) {
        return false;
    }
    active = header.GetFieldValue(u"isactive");
    return true;
}

} // namespace

void Shared_PaymentHistory::ShowPaymentsByInvoice() {
    juxString number;
    int plain = 0;
    // Zero means the user gave no number; the view on screen stays as it was.
    if (juxGetString(this, juxString(u"Invoice#"), number, plain, juxString(u"Enter invoice#")) == 0) {
        return;
    }
    juxString active;
    if (number.IsEmpty() || !FindInvoice(number, active)) {
        ShowError(juxString(u"No record of the specified invoice#"), juxString(u"Invoice not found"));
        return;
    }
    BeginView();
    AddListColumns();
    // Added after BeginView, which clears the filters, and before OpenList, which binds the grid.
    // No date filter is added, so the calendars do not limit this view and the title names no
    // range.
    GetGrid().AddFilter(u"identityinvoiceno", u"=", number, 0, 0);
    OpenList();
    // Only "N", in either case and with blanks around it ignored, reads as voided; any other
    // value, an empty one included, is titled ACTIVE.
    const bool voided = active.Trimmed().CompareNoCase(u"N") == 0;
    EndView(juxString(u"Payments received on invoice# ") + number + u" - Invoice Status: " +
                (voided ? u"VOIDED" : u"ACTIVE"),
            true);
}
