// The payment dialog's buttons: the tenders and their checks, quick cash, the change, the reference of a
// payment and the delete of one; PostPayment.
#include "sales/payments/dialogs/Shared_PaymentDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldCipher.h"
#include "core/juxMessageBox.h"
#include "sales/payments/PaymentPosting.h"
#include "sales/payments/entry/ObfuscateCardNumber.h"
#include "sales/payments/entry/Shared_PaymentCash.h"
#include "sales/payments/entry/Shared_PaymentCheck.h"
#include "sales/payments/entry/Shared_PaymentCreditCard.h"
#include "sales/payments/entry/Shared_PaymentGiftCard.h"
#include "sales/payments/entry/Shared_PaymentOther.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

#include <memory>

namespace {

// Turns a button press in the payment dialog into a posted payment, a displayed reference or a
// deleted payment. HandleAction matches the pressed button and hands over to TakeTender, QuickCash
// or ShowReference. Both tender paths work out the open balance from the dialog's total labels and
// stop when nothing is due or no invoice is set. Cash from either path goes through PostCash,
// which splits off the change; the other tenders go straight to PostPayment. A successful post or
// delete ends in LoadOldPayments.
constexpr const char16_t* kInvalidAmount = u"Please enter a valid payment amount";
constexpr const char16_t* kAboveBalance =
    u"Payment amount exceeds balance amount. Please enter the payment again.";

// Wraps the out-parameter of GetTodayDate so that today's date can be used inside an expression,
// as PostPayment and QuickCash do.
juxString Today() {
    juxString today;
    GetTodayDate(today);
    return today;
}

} // namespace

bool PostPayment(const juxString& customerNumber, const juxString& invoiceNumber, const juxString& date,
                 const juxString& type, const juxString& amount, const juxString& reference,
                 const juxString& expiryDate, const juxString& zipCode, const juxString& securityCode,
                 const juxString& fee) {
    // An invoice number below 1 stops here, before SavePayment is called, and gives no message;
    // the dialog's own paths report a missing invoice earlier, in MayTender.
    if (invoiceNumber.ToDouble() < 1) {
        return false;
    }
    // The test is on length alone: a text of 8 characters (YYYYMMDD) is passed on as it is, and an
    // empty or shorter one is replaced by today.
    const juxString paymentDate = date.GetLength() == 8 ? date : Today();
    // SavePayment needs these two arguments, but their contents end with this function; the caller
    // learns just success or failure.
    juxString authorizationCode;
    juxString transactionId;
    return SavePayment(customerNumber, invoiceNumber, paymentDate, amount, type, reference, expiryDate,
                       zipCode, securityCode, fee, authorizationCode, transactionId);
}

double Shared_PaymentDialog::Balance() const {
    // In whole cents: 100.00 - 99.99 is a hair above 0.01 in binary and must count as paid.
    const double balance = juxString::RoundValue(2, GetInvoiceTotalLabel().GetText().ToDouble() -
                                                        GetPaymentsTotalLabel().GetText().ToDouble());
    // Totals of 100.00 and 60.00 give 40.00. An overpaid invoice gives a negative difference,
    // which becomes 0.0 here, so callers never see a balance below zero.
    return balance > 0.01 ? balance : 0.0;
}

bool Shared_PaymentDialog::MayTender(double balance) {
    // The exact comparison works because Balance returns the literal 0.0 for a paid invoice; pass
    // its result, not a difference worked out elsewhere.
    if (balance == 0.0) {
        juxShowError(this, u"The balance is already paid in full!", juxString());
        return false;
    }
    if (m_invoiceNumber.ToDouble() <= 0) {
        juxShowError(this, u"Customer/Invoice# not set!", juxString());
        return false;
    }
    return true;
}

void Shared_PaymentDialog::PostCash(const juxString& date, double amount, double balance) {
    juxString change;
    // With 37.45 due and 50.00 handed over, the change is 12.55 and the amount posted is 37.45.
    // The change must be taken before amount is lowered to the balance, or it would come out as
    // zero.
    if (amount > balance) {
        change = juxString::FromDouble(amount - balance, 2);
        amount = balance;
    }
    // Cash carries no reference, expiry, zip code, security code or fee, so those five arguments
    // are empty.
    if (!PostPayment(m_customerNumber, m_invoiceNumber, date, juxApplication::GetPaymentTypeCash(),
                     juxString::FromDouble(amount, 2), juxString(), juxString(), juxString(), juxString(),
                     juxString())) {
        // The posting has said why; no change is owed for cash that was not recorded.
        return;
    }
    // The text is filled only when more than the balance was handed over; exact or partial cash
    // leaves the change field and the saved change alone.
    if (!change.IsEmpty()) {
        m_values[3].SetText(change);
        SaveChangeAmount(m_invoiceNumber);
    }
    LoadOldPayments();
}

void Shared_PaymentDialog::TakeTender(Tender tender) {
    const double balance = Balance();
    if (!MayTender(balance)) {
        return;
    }
    std::unique_ptr<PaymentEntryDialog> entry;
    switch (tender) {
    case Tender::Cash:
        entry = std::make_unique<Shared_PaymentCash>();
        break;
    case Tender::Check:
        entry = std::make_unique<Shared_PaymentCheck>();
        break;
    case Tender::Card:
        entry = std::make_unique<Shared_PaymentCreditCard>(m_customerNumber);
        break;
    case Tender::GiftCard:
        entry = std::make_unique<Shared_PaymentGiftCard>();
        break;
    case Tender::Other:
        entry = std::make_unique<Shared_PaymentOther>();
        break;
    }
    // The balance is set before Show so that the user sees what is due while typing the amount.
    entry->SetBalance(juxString::FromDouble(balance, 2));
    entry->Show(this);
    // The result is read straight after Show, so this relies on Show returning once the entry has
    // been closed.
    if (entry->IsAccepted() != 1) {
        return;
    }
    const juxString amountText = entry->GetAmount();
    const double amount = amountText.ToDouble();
    const juxString date = entry->GetPaymentDate();
    // Cash branches off before the checks below because it may exceed the balance. A cash amount
    // under one cent ends the tender without a message.
    if (tender == Tender::Cash) {
        if (amount >= 0.01) {
            PostCash(date, amount, balance);
        }
        return;
    }
    if (amount < 0.01) {
        juxShowError(this, kInvalidAmount, juxString());
        return;
    }
    // These tenders give no change: with 20.00 due, an amount of 25.00 is refused and nothing is
    // posted.
    if (amount > balance) {
        juxShowError(this, kAboveBalance, juxString());
        return;
    }
    juxString type;
    juxString reference;
    juxString expiry;
    juxString zip;
    juxString securityCode;
    juxString fee;
    if (tender == Tender::Check || tender == Tender::GiftCard) {
        // The cast holds for both tenders because the gift card dialog derives from
        // Shared_PaymentCheck. A new tender added to this branch must derive from it too.
        reference = static_cast<Shared_PaymentCheck&>(*entry).GetReferenceNumber();
        if (reference.IsEmpty()) {
            juxShowError(this,
                         tender == Tender::Check ? u"Please enter a valid check#"
                                                 : u"Please enter a valid giftcard number.",
                         juxString());
            return;
        }
        type = tender == Tender::Check ? juxApplication::GetPaymentTypeCheck()
                                       : juxApplication::GetPaymentTypeGiftCertificate();
    } else if (tender == Tender::Card) {
        auto& card = static_cast<Shared_PaymentCreditCard&>(*entry);
        type = juxApplication::GetPaymentTypeCreditCard();
        reference = card.GetCardNumber();
        expiry = card.GetExpirationDate();
        zip = card.GetZipCode();
        securityCode = card.GetCCV();
        fee = card.GetAdditionalFee();
    } else {
        // The note number of an other tender is not recorded.
        type = juxApplication::GetPaymentTypeOther();
    }
    // The entry dialog is destroyed before posting. What the post needs is already in the local
    // strings, so nothing below may use entry.
    entry.reset();
    // The amount goes on as the typed text, not reformatted from the double that was used for the
    // checks.
    if (PostPayment(m_customerNumber, m_invoiceNumber, date, type, amountText, reference, expiry, zip,
                    securityCode, fee)) {
        LoadOldPayments();
    }
}

// A negative index means the exact balance; otherwise the index must lie within kQuickCashAmounts,
// as it is used without a range check.
void Shared_PaymentDialog::QuickCash(int index) {
    const double balance = Balance();
    if (!MayTender(balance)) {
        return;
    }
    const double amount =
        index < 0 ? balance : static_cast<double>(kQuickCashAmounts[static_cast<size_t>(index)]);
    const juxString question =
        juxString(u"Post a ") + CurrencySymbol() + u" " + juxString::FromDouble(amount, 2) + u" ?";
    // Anything other than Yes, including a closed question, posts nothing.
    if (juxAskQuestion(this, question, juxString(u"Confirm Payment..."), kQuestionYesNo) != kAnswerYes) {
        return;
    }
    // A quick amount is treated like typed cash: with 12.00 due, 20 posts 12.00 and gives 8.00
    // change, while 10 posts a partial payment.
    PostCash(Today(), amount, balance);
}

void Shared_PaymentDialog::ShowReference() {
    juxString stored;
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row) || !m_grid.GetCellValue(row, u"paymentno", stored)) {
        juxShowError(this, u"Please select the payment whose reference# you wish to view",
                     juxString(u"Nothing selected"));
        return;
    }
    // Emptiness is tested on the stored text, before decryption, so a payment without a reference
    // never reaches DecryptText.
    if (stored.IsEmpty()) {
        juxShowError(this, u"Selected payment does not have a reference#", juxString());
        return;
    }
    juxString reference;
    DecryptText(reference, stored);
    juxString type;
    m_grid.GetCellValue(row, u"paymenttype", type);
    // A card number is never shown whole.
    if (type == juxApplication::GetPaymentTypeCreditCard()) {
        // Masking changes just the local decrypted copy; the grid keeps its stored value.
        ObfuscateCardNumber(reference);
    }
    juxShowError(this, reference, juxString(u"Reference Number:"));
}

void Shared_PaymentDialog::DeleteRowRequested(juxTable* table, int64_t row) {
    if (table != &m_grid) {
        return;
    }
    juxString number;
    m_grid.GetCellValue(row, u"identitypaymentno", number);
    // A row without a payment number above zero is ignored before the user is asked anything.
    if (number.ToDouble() <= 0) {
        return;
    }
    if (juxAskQuestion(this, u"Delete selected payment?", juxString(u"Confirm Deletion"), kQuestionYesNo) !=
        kAnswerYes) {
        return;
    }
    if (DeletePayment(number)) {
        LoadOldPayments();
    }
}

void Shared_PaymentDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    const std::pair<juxButton*, Tender> tenders[] = {{&m_cashButton, Tender::Cash},
                                                     {&m_checkButton, Tender::Check},
                                                     {&m_cardButton, Tender::Card},
                                                     {&m_giftCardButton, Tender::GiftCard},
                                                     {&m_otherButton, Tender::Other}};
    // Buttons are matched by id, and the first match ends the handling, so one event starts at
    // most one tender.
    for (const auto& [button, tender] : tenders) {
        if (source == button->GetId()) {
            TakeTender(tender);
            return;
        }
    }
    for (int i = 0; i < kQuickCashCount; ++i) {
        if (source == m_quickCashButtons[static_cast<size_t>(i)].GetId()) {
            QuickCash(i);
            return;
        }
    }
    if (source == m_exactButton.GetId()) {
        // The value -1 selects the exact balance in QuickCash.
        QuickCash(-1);
    } else if (source == m_referenceButton.GetId()) {
        ShowReference();
    } else if (source == m_doneButton.GetId()) {
        OnCancel();
    }
}
