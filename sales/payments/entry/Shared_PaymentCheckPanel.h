// The check tender: balance, amount, the check number and the date. The gift card and other tenders
// are the same panel with their own caption for the number.
#pragma once

#include "sales/payments/entry/PaymentEntryPanel.h"

class Shared_PaymentCheckPanel : public PaymentEntryPanel {
  public:
    Shared_PaymentCheckPanel();
    ~Shared_PaymentCheckPanel() override;

    juxString GetReferenceNumber() const { return m_reference.GetText(); }
    juxTextField& GetReferenceField() { return m_reference; }

  protected:
    explicit Shared_PaymentCheckPanel(const char16_t* referenceCaption);

  private:
    juxTextField m_reference;
};
