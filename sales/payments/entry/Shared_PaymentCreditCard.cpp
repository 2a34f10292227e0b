// The card tender's OK.
#include "sales/payments/entry/Shared_PaymentCreditCard.h"

#include "core/juxMessageBox.h"
#include "sales/payments/setup/MerchantAccount.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

bool IsCardExpiryMmYy(const juxString& expiry) {
    const std::u16string& text = expiry.Str();
    if (text.size() != 4) {
        return false;
    }
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9') {
            return false;
        }
    }
    const int month = (text[0] - u'0') * 10 + (text[1] - u'0');
    return month >= 1 && month <= 12;
}

namespace {

// A charge goes to the gateway only when a merchant account is set up.
bool IsMerchantAccountSetUp() {
    juxString login;
    juxString key;
    juxString gateway;
    return LoadMerchantAccount(login, key, gateway);
}

} // namespace

Shared_PaymentCreditCard::Shared_PaymentCreditCard(const juxString& customerNumber)
    : PaymentEntryDialog(std::make_unique<Shared_PaymentCreditCardPanel>(customerNumber),
                         u"Credit Card Payment Information", 480, 400, Layout::Reference) {
    // As in the card reader's dialogs: a reader's closing Enter must not take the card tender, which only
    // a press of OK takes.
    SetKeysGoToFocusedControl(1);
}

Shared_PaymentCreditCard::~Shared_PaymentCreditCard() = default;

void Shared_PaymentCreditCard::ConfirmCardEntry() {
    Shared_PaymentCreditCardPanel& panel = GetPanel();
    juxString percent;
    if (IsCardFeeOn(percent)) {
        if (juxAskQuestion(this,
                           u"An additional credit card fee of " + percent +
                               u"% will be automatically added to the payment, proceed?",
                           juxString(u"Warning"), kQuestionYesNo) != kAnswerYes) {
            return;
        }
        const double fee = panel.GetAmount().ToDouble() * percent.ToDouble() / 100.0;
        panel.SetAdditionalFee(juxString::FromDouble(fee, 2));
    }
    const juxString number = panel.GetCardNumber();
    // A date the cashier never entered must not reach the gateway with a real card.
    if (!number.IsEmpty() && number != kNoCardNumber && !IsCardExpiryMmYy(panel.GetExpirationDate()) &&
        IsMerchantAccountSetUp()) {
        juxShowError(this, u"Please enter the card's expiration date as MMYY.", juxString());
        return;
    }
    const bool noNumber = number.IsEmpty();
    const bool noExpiry = panel.GetExpirationDate().GetLength() != 4;
    if (noNumber || noExpiry) {
        if (juxAskQuestion(
                this,
                u"You did not enter a credit card # and/or a credit card expiration date, do you want "
                u"to process the payment anyway?",
                juxString(u"Confirm processing despite missing info"), kQuestionYesNo) != kAnswerYes) {
            return;
        }
        if (noNumber) {
            panel.SetTypedCardNumber(juxString(kNoCardNumber));
        }
        if (noExpiry) {
            panel.SetExpirationDate(juxString(kNoExpiry));
        }
    }
    SetAccepted();
    Close();
}

juxString Shared_PaymentCreditCard::GetCardNumber() {
    return IsAccepted() != 0 ? GetPanel().GetCardNumber() : juxString();
}

juxString Shared_PaymentCreditCard::GetExpirationDate() {
    return IsAccepted() != 0 ? GetPanel().GetExpirationDate() : juxString(u"0");
}

juxString Shared_PaymentCreditCard::GetZipCode() {
    return IsAccepted() != 0 ? GetPanel().GetZipCode() : juxString();
}

juxString Shared_PaymentCreditCard::GetCCV() {
    return IsAccepted() != 0 ? GetPanel().GetCCV() : juxString();
}

int Shared_PaymentCreditCard::IsDebitCard() {
    return IsAccepted() != 0 ? GetPanel().IsDebitCard() : 0;
}

juxString Shared_PaymentCreditCard::GetAdditionalFee() {
    return IsAccepted() != 0 ? GetPanel().GetAdditionalFee() : juxString();
}
