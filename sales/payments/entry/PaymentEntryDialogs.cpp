// The cash, check, gift card and other tender dialogs.
#include "sales/payments/entry/Shared_PaymentCash.h"
#include "sales/payments/entry/Shared_PaymentCheck.h"
#include "sales/payments/entry/Shared_PaymentGiftCard.h"
#include "sales/payments/entry/Shared_PaymentGiftCardPanel.h"
#include "sales/payments/entry/Shared_PaymentOther.h"
#include "sales/payments/entry/Shared_PaymentOtherPanel.h"

// Defines the tender dialogs by handing the shared base a panel, a title, a size and a layout.
// Cash derives directly from the base with its own layout; gift card and other go through the
// check dialog, so they share its reference field handling and differ in panel and wording.
Shared_PaymentCash::Shared_PaymentCash()
    : PaymentEntryDialog(std::make_unique<Shared_PaymentCashPanel>(), u"Cash Payment", 430, 230,
                         Layout::Cash) {}

Shared_PaymentCash::~Shared_PaymentCash() = default;

Shared_PaymentCheck::Shared_PaymentCheck()
    : Shared_PaymentCheck(std::make_unique<Shared_PaymentCheckPanel>(), u"Check Payment Information", 470,
                          240) {}

// The panel must be a check panel or derived from one, because the reference number is read from
// it. Ownership moves on to the base dialog.
Shared_PaymentCheck::Shared_PaymentCheck(std::unique_ptr<Shared_PaymentCheckPanel> panel,
                                         const char16_t* title, int width, int height)
    : PaymentEntryDialog(std::move(panel), title, width, height, Layout::Reference) {}

Shared_PaymentCheck::~Shared_PaymentCheck() = default;

juxString Shared_PaymentCheck::GetReferenceNumber() {
    // A cancelled dialog gives an empty reference, whatever was typed.
    return IsAccepted() != 0 ? GetPanel().GetReferenceNumber() : juxString();
}

Shared_PaymentGiftCard::Shared_PaymentGiftCard()
    : Shared_PaymentCheck(std::make_unique<Shared_PaymentGiftCardPanel>(), u"Gift Card Payment Information",
                          450, 240) {}

Shared_PaymentGiftCard::~Shared_PaymentGiftCard() = default;

Shared_PaymentOther::Shared_PaymentOther()
    : Shared_PaymentCheck(std::make_unique<Shared_PaymentOtherPanel>(), u"Payment Information", 450, 240) {}

Shared_PaymentOther::~Shared_PaymentOther() = default;
