// The cash panel and the check panel (also the gift card and other panels).
#include "sales/payments/entry/Shared_PaymentCashPanel.h"
#include "sales/payments/entry/Shared_PaymentCheckPanel.h"

Shared_PaymentCashPanel::Shared_PaymentCashPanel() : PaymentEntryPanel(80, {25, 25, 25}, 2) {
    AddDate(2, 2);
}

Shared_PaymentCashPanel::~Shared_PaymentCashPanel() = default;

Shared_PaymentCheckPanel::Shared_PaymentCheckPanel() : Shared_PaymentCheckPanel(u"Check#:") {}

Shared_PaymentCheckPanel::Shared_PaymentCheckPanel(const char16_t* referenceCaption)
    : PaymentEntryPanel(130, {25, 25, 25, 25}, 1) {
    AddCaptionedField(referenceCaption, m_reference, 2, 2);
    AddDate(3, 1);
}

Shared_PaymentCheckPanel::~Shared_PaymentCheckPanel() = default;
