// The payment history's own commands: deleting a payment behind the setting and the rights, and moving a
// payment to another date.
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "customers/histories/Shared_PaymentHistory.h"
#include "sales/payments/PaymentPosting.h"
#include "ui/grids/dialogs/juxGetValue.h"

namespace {

// Runs the payment history's buttons, sending those it does not know to the base dialog. Deletion
// checks the permission, the selection and the user's answer in that order before it removes the
// payment by its number. A change of date instead edits the selected row in the grid and saves it.
constexpr int kDateLength = 8;

bool MayDeletePayments() {
    GeneralSetupInfo setup;
    // The setting comes first and binds administrators too: with it off, or with the setup not
    // loaded, nobody may delete. With it on, either of the two rights is enough.
    return g_theApp().LoadGeneralSetup(setup) == 1 && setup.allowpaymentdeletion != 0 &&
           (juxCurrentUserHoldsRight(&UserRights::IsAdministrator) ||
            juxCurrentUserHoldsRight(&UserRights::DeletePayments));
}

} // namespace

void Shared_PaymentHistory::RunButton(AccountHistoryButton which) {
    switch (which) {
    case AccountHistoryButton::ByInvoice:
        ShowPaymentsByInvoice();
        break;
    case AccountHistoryButton::Delete:
        DeleteSelectedPayment();
        break;
    case AccountHistoryButton::ChangeDate:
        ChangeSelectedPaymentDate();
        break;
    default:
        AccountHistoryDialog::RunButton(which);
        break;
    }
}

void Shared_PaymentHistory::DeleteSelectedPayment() {
    // Checked at the click because EndView enables the button for a list view without looking at
    // rights. The button disabled here comes back with the next list view.
    if (!MayDeletePayments()) {
        if (juxButton* remove = GetButton(AccountHistoryButton::Delete)) {
            remove->SetEnabled(0);
        }
        ShowError(juxString(u"You do not have permissions to delete payments."), juxString(u"Permission denied"));
        return;
    }
    // The per-type totals have no such field.
    juxString number;
    if (!GetGrid().GetValue(u"IdentityPaymentNo", number)) {
        ShowError(juxString(u"Select the payment you wish to delete."), juxString(u"Nothing selected"));
        return;
    }
    if (AskQuestion(juxString(u"Are you sure you want to delete the selected payment?"),
                    juxString(u"Confirm deletion"), kQuestionYesNo) != kAnswerYes) {
        return;
    }
    // The view is rebuilt only after a successful deletion; otherwise the list and the selection
    // stay as they are.
    if (DeletePayment(number)) {
        ShowAllPayments();
    }
}

void Shared_PaymentHistory::ChangeSelectedPaymentDate() {
    juxString date;
    // Fails when no row is current, and in the summary, which has no sdate column.
    if (!GetGrid().GetValue(u"sdate", date)) {
        ShowError(juxString(u"Select the payment you wish to update."), juxString(u"Nothing selected"));
        return;
    }
    date = date.Trimmed();
    int day = 0;
    int month = 0;
    int year = 0;
    // The stored date goes in as the starting value and the same variable brings the new one back.
    // Zero leaves the payment unchanged.
    if (juxGetDate(this, date, day, month, year, juxString(u"Please enter the payment new date:")) == 0) {
        return;
    }
    SetSelectedPaymentDate(date);
}

void Shared_PaymentHistory::SetSelectedPaymentDate(const juxString& date) {
    // Exactly eight characters are required, so an empty text or one of seven is refused before
    // the grid is touched.
    if (date.GetLength() != kDateLength) {
        ShowError(juxString(u"You entered an invalid date"), juxString());
        return;
    }
    juxTable& grid = GetGrid();
    grid.SetValue(u"sdate", date);
    // Both date fields are set together so that they do not drift apart, and one save writes them.
    grid.SetValue(u"createddate", date);
    grid.SaveChanges();
}
