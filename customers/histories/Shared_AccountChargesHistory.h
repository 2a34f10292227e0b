// The "Customer Charges" history over customer_other_charges (AccountHistoryDialog).
#pragma once

#include "customers/histories/AccountHistoryDialog.h"

class Shared_AccountChargesHistory : public AccountHistoryDialog {
  public:
    Shared_AccountChargesHistory();
    ~Shared_AccountChargesHistory() override;

    void ShowAllCharges() { ShowAll(); }
    void ShowChargesByCustomer() { ShowByCustomer(); }
    void ShowChargesByCustomerType() { ShowByCustomerType(); }
    void DeleteSelectedCharge() { DeleteSelected(); }
    // Closes the dialog; it gives its caller nothing.
    void AcceptAndClose() { Close(); }
};
