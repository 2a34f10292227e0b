// "Customer Refund": the date, amount, reason and method of money paid back to a customer, with the
// refund's check or card reference. The "Refund By" group offers no options, so its index stays -1.
#pragma once

#include "sales/payments/dialogs/CustomerAccountEntryDialog.h"
#include "ui/controls/juxRadioButton.h"

class Shared_Refund : public CustomerAccountEntryDialog {
  public:
    Shared_Refund();
    ~Shared_Refund() override;

    // 420 x 310, centred.
    void Build(WindowEvent* event) override;

    juxString GetReference() const { return m_reference.GetText(); }
    // -1 while nothing is chosen.
    int GetRefundByIndex() const { return m_refundBy.GetSelectedIndex(); }
    juxTextField& GetReferenceField() { return m_reference; }

  private:
    juxRadioButton m_refundBy;
    juxTextField m_reference;
};
