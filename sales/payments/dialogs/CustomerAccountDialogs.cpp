// The credit and refund openers.
#include "sales/payments/dialogs/CustomerAccountDialogs.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxRegisteredServices.h"
#include "sales/payments/CustomerAccountPostings.h"
#include "sales/payments/dialogs/Shared_IssueCredit.h"
#include "sales/payments/dialogs/Shared_Refund.h"

namespace {

// Shows the dialog for the customer; false when there is no such customer or it was not accepted.
bool RunForCustomer(CustomerAccountEntryDialog& dialog, juxComponent* parent,
                    const juxString& customerNumber) {
    CUSTOMERINFO customer;
    if (!juxLoadCustomerInfo(customerNumber, customer)) {
        return false;
    }
    dialog.SetCustomerName(customer.customername);
    dialog.Show(parent);
    return dialog.IsAccepted() == 1;
}

} // namespace

bool ShowCustomerCreditDialog(juxComponent* parent, const juxString& customerNumber) {
    Shared_IssueCredit dialog;
    if (!RunForCustomer(dialog, parent, customerNumber)) {
        return false;
    }
    return AddCustomerCredit(customerNumber, dialog.GetDate(), dialog.GetReason(),
                             dialog.GetAmount().ToDouble(), dialog.GetMethod());
}

bool ShowCustomerRefundDialog(juxComponent* parent, const juxString& customerNumber) {
    Shared_Refund dialog;
    if (!RunForCustomer(dialog, parent, customerNumber)) {
        return false;
    }
    const int creditRefund = dialog.GetRefundByIndex() != 0 ? 1 : 0;
    return AddCustomerRefund(customerNumber, dialog.GetDate(), dialog.GetReason(), creditRefund,
                             dialog.GetReference(), dialog.GetAmount().ToDouble(), dialog.GetMethod());
}
