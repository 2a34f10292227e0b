// "Check Payment Information": amount, check number and date. The gift card and other tenders derive it
// with their own panel, title and size.
#pragma once

#include "sales/payments/entry/PaymentEntryDialog.h"
#include "sales/payments/entry/Shared_PaymentCheckPanel.h"

class Shared_PaymentCheck : public PaymentEntryDialog {
  public:
    Shared_PaymentCheck();
    ~Shared_PaymentCheck() override;

    // The check, gift card or note number; empty when not accepted.
    juxString GetReferenceNumber();

    Shared_PaymentCheckPanel& GetPanel() { return static_cast<Shared_PaymentCheckPanel&>(GetEntryPanel()); }

  protected:
    Shared_PaymentCheck(std::unique_ptr<Shared_PaymentCheckPanel> panel, const char16_t* title, int width,
                        int height);
};
