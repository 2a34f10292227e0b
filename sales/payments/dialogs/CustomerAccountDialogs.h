// The openers of the customer credit and refund dialogs: the customer's active row looked up through
// the registered customer loader, the dialog shown with the name, and when it was accepted the entries
// recorded through AddCustomerCredit or AddCustomerRefund. They test no right: their callers do.
#pragma once

#include "core/juxString.h"

class juxComponent;

// False, showing nothing, for a number without an active customer; false when the dialog was not
// accepted; else the posting's answer.
bool ShowCustomerCreditDialog(juxComponent* parent, const juxString& customerNumber);
// As the credit; every refund but one of the first "Refund By" option is a credit refund.
bool ShowCustomerRefundDialog(juxComponent* parent, const juxString& customerNumber);
