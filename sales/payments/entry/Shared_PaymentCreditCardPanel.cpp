// The card tender's panel: its layout, the swipe and the saved cards.
#include "sales/payments/entry/Shared_PaymentCreditCardPanel.h"

#include "core/Event.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "sales/payments/entry/ObfuscateCardNumber.h"
#include "sales/payments/entry/Shared_CreditCardScannerReaderDialog.h"
#include "sales/payments/entry/Shared_CustomerCreditCards.h"

namespace {

constexpr int kLeft = 0;

} // namespace

bool IsCardFeeOn(juxString& percent) {
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    percent = setup.creditcardFeePercent;
    return setup.creditcardApplyeFee != 0 && setup.creditcardFeePercent.ToDouble() > 0;
}

Shared_PaymentCreditCardPanel::Shared_PaymentCreditCardPanel(const juxString& customerNumber)
    : PaymentEntryPanel(130, {25, 25, 25, 25, 25, 25, 30, 15, 30, 30}, 1), m_customerNumber(customerNumber) {
    m_ccv.SetPasswordMode();
    m_fee.SetEnabled(0);
    m_debit.SetText(juxString(u"Is Debit Card"));
    juxSetUpImageButton(m_scanButton, u"Scan Card", kScanCommand, u"scan.gif", this);
    juxSetUpImageButton(m_savedCardsButton, u"Select Previously used Card", kSavedCardsCommand, u"select.gif",
                        this);
    AddCaptionedField(u"Credit Card#:", m_cardNumber, 2, 2);
    AddCaptionedField(u"Expiration Date:", m_expiry, 3, 1);
    Add(&m_scanButton, 3, 3, 1, 1, -1);
    AddCaptionedField(u"Zipcode: (Optional)", m_zip, 4, 1);
    AddCaptionedField(u"CCV: (Optional)", m_ccv, 5, 1);
    Add(&m_debit, 3, 5, 1, 1, -1);
    Add(&m_savedCardsButton, 2, 6, 2, 1, -1);
    AddDate(8, 1);
    juxString percent;
    m_feeRow = IsCardFeeOn(percent);
    if (m_feeRow) {
        AddCaptionedField(u"Additional Fee:", m_fee, 9, 1);
        m_feePercent.SetText(u"<  " + percent + u"% >");
        m_feePercent.SetAlignment(kLeft);
        Add(&m_feePercent, 3, 9, 2, 1, -1);
    }
}

Shared_PaymentCreditCardPanel::~Shared_PaymentCreditCardPanel() = default;

void Shared_PaymentCreditCardPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kScanCommand) {
        ScanCard();
    } else if (event->GetId() == kSavedCardsCommand) {
        SelectSavedCard();
    }
}

void Shared_PaymentCreditCardPanel::ScanCard() {
    Shared_CreditCardScannerReaderDialog dialog;
    dialog.Show(this);
    if (dialog.IsAccepted() != 0) {
        TakeCard(dialog.GetCardNumber(), dialog.GetExpirationDate());
    }
}

void Shared_PaymentCreditCardPanel::SelectSavedCard() {
    juxString walkIn;
    juxApplication::GetDefaultCustomerId(walkIn);
    const long customer = m_customerNumber.ToLong();
    if (customer <= 0 || customer == walkIn.ToLong()) {
        return;
    }
    Shared_CustomerCreditCards dialog(m_customerNumber);
    dialog.Show(this);
    if (dialog.IsAccepted() != 0) {
        TakeCard(dialog.GetSelectedCardNo(0), dialog.GetSelectedExpirationDate());
    }
}

void Shared_PaymentCreditCardPanel::TakeCard(const juxString& number, const juxString& expiry) {
    m_fullCardNumber = number;
    juxString shown = number;
    ObfuscateCardNumber(shown);
    m_cardNumber.SetText(shown);
    m_cardNumber.SetEnabled(0);
    m_expiry.SetText(expiry);
}

juxString Shared_PaymentCreditCardPanel::GetCardNumber() const {
    return m_cardNumber.IsEnabled() == 0 && !m_fullCardNumber.IsEmpty() ? m_fullCardNumber
                                                                        : m_cardNumber.GetText();
}

void Shared_PaymentCreditCardPanel::SetTypedCardNumber(const juxString& number) {
    m_fullCardNumber = juxString();
    m_cardNumber.SetText(number);
    m_cardNumber.SetEnabled(1);
}
