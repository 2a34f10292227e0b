// Taking a payment back (its card charge voided or credited first) and keeping a customer's saved cards.
#include "sales/payments/PaymentPosting.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldCipher.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "sales/giftcertificates/GiftCertificateBalance.h"
#include "sales/payments/PaymentPostingParts.h"
#include "sales/payments/PaymentRecords.h"
#include "sales/payments/setup/MerchantAccount.h"

namespace {

constexpr const char16_t* kNotVoidedTitle = u"Card not voided";

// The stored payment as the delete needs it.
struct StoredPayment {
    juxString amount;
    juxString fee;
    juxString type;
    juxString transactionId;
    juxString expiryDate;
    juxString number; // deciphered
    juxString gateway;
    juxString customer;
    juxString invoice;
};

// A card charge that this program made at the gateway.
bool ChargedThroughGateway(const StoredPayment& payment) {
    return payment.type == juxApplication::GetPaymentTypeCreditCard() && payment.number != kReservedCardNumber &&
           !payment.gateway.Trimmed().IsEmpty();
}

// Whether the row may go: a card charge that this program made is voided, or else credited; a charge
// that may still stand keeps the row (with its box).
bool UndoCharge(const StoredPayment& payment) {
    if (!ChargedThroughGateway(payment)) {
        return true;
    }
    if (payment.transactionId.Trimmed().IsEmpty()) {
        // The gateway refuses a void without an id: only the merchant account can refund it.
        return juxAskQuestion(
                   0,
                   u"This card payment cannot be voided here. Refund it at the gateway, then delete it. "
                   u"Delete it now?",
                   kNotVoidedTitle, kQuestionYesNo) == kAnswerYes;
    }
    juxString loginId;
    juxString key;
    juxString gatewayCode;
    if (!LoadMerchantAccount(loginId, key, gatewayCode)) {
        ShowPostingError(u"No merchant account is set up to void this charge: the payment was not deleted.",
                         kNotVoidedTitle);
        return false;
    }
    const juxString id = payment.transactionId.Trimmed();
    const GatewayOutcome voided = VoidCharge(loginId, key, id);
    if (voided.Approved()) {
        return true;
    }
    if (!voided.answered) {
        // The void may have gone through; a credit on top could pay the money back twice.
        ShowPostingError(u"No answer from the card gateway: the payment was not deleted.", kNotVoidedTitle);
        return false;
    }
    // A settled charge can no longer be voided; it is refunded with what was charged.
    const GatewayOutcome credited =
        CreditCharge(loginId, key, id, payment.number, payment.expiryDate.Trimmed(),
                     ChargedAmount(payment.amount.ToDouble(), payment.fee.ToDouble()));
    if (credited.Approved()) {
        return true;
    }
    const juxString reason = credited.answered ? credited.reasonText : voided.reasonText;
    ShowPostingError(u"The card gateway did not void or refund this charge: " + reason +
                         u"\nThe payment was not deleted.",
                     kNotVoidedTitle);
    return false;
}

} // namespace

bool DeletePayment(const juxString& paymentNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    const juxString number = paymentNumber.Trimmed();
    if (database == nullptr || number.IsEmpty()) {
        return false;
    }
    StoredPayment payment;
    {
        juxScopedRecordset row(*database);
        if (!row.OpenActiveRows(u"payments", u"identitypaymentno", number) ||
            database->RecordsetMoveFirst(row.Id()) != 1) {
            return false;
        }
        payment.amount = row.GetFieldValue(u"amount");
        payment.fee = row.GetFieldValue(u"creditCardAdditionalFee");
        payment.type = row.GetFieldValue(u"paymenttype").Trimmed();
        payment.transactionId = row.GetFieldValue(u"paymenttranscode");
        payment.expiryDate = row.GetFieldValue(u"paymentexpdate");
        const juxString stored = row.GetFieldValue(u"paymentno").Trimmed();
        payment.number = stored.IsEmpty() ? juxString() : DecryptFromBase64(stored.ToUtf8());
        payment.gateway = row.GetFieldValue(u"paymentgateway");
        payment.customer = row.GetFieldValue(u"identitycustomerno").Trimmed();
        payment.invoice = row.GetFieldValue(u"identityinvoiceno").Trimmed();
    }
    // The gateway and the question come before the unit: a unit run again never voids twice.
    if (!UndoCharge(payment)) {
        return false;
    }
    const double amount = payment.amount.ToDouble();
    const bool isCertificate = payment.type == juxApplication::GetPaymentTypeGiftCertificate();
    const auto work = [&] {
        // The certificate's row first, as a redemption takes it, then the invoice's header.
        if ((isCertificate && !UpdateGiftCertificateRedeemedValue(payment.number, -amount)) ||
            !HoldInvoiceHeader(*database, payment.invoice)) {
            return 0;
        }
        {
            // Gone meanwhile (another workstation deleted it): that deletion moved what this one would.
            juxScopedRecordset row(*database);
            if (!row.OpenActiveRows(u"payments", u"identitypaymentno", number) ||
                database->RecordsetMoveFirst(row.Id()) != 1 ||
                database->RecordsetDeleteCurrentRow(row.Id(), -1) != 1 ||
                database->RecordsetUpdate(row.Id(), -1) != 1) {
                return 0;
            }
        }
        return WriteInvoicePaymentTotal(payment.invoice) != PaymentTotalWrite::Failed &&
                       MoveAccountBalance(payment.customer, amount)
                   ? 1
                   : 0;
    };
    if (database->RunUnitOfWork(u"the deletion of payment " + number, work) == 1) {
        return true;
    }
    juxString text = u"The payment could not be deleted: nothing of it was changed.";
    if (ChargedThroughGateway(payment) && !payment.transactionId.Trimmed().IsEmpty()) {
        text += u" Its card charge was already voided or refunded at the gateway.";
    }
    ShowPostingError(text, u"Database Error");
    return false;
}

bool SaveCustomerCreditCard(const juxString& customerNumber, const juxString& cardNumber,
                            const juxString& expiryDate) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(u"customercreditcards", u"identitycustomerno", customerNumber.Trimmed())) {
        return false;
    }
    const uint32_t id = rows.Id();
    juxString today;
    GetTodayDate(today);
    for (int more = database->RecordsetMoveFirst(id); more == 1; more = database->RecordsetMoveNext(id)) {
        const juxString stored = rows.GetFieldValue(u"creditcardno").Trimmed();
        if (stored.IsEmpty() || !DecryptFromBase64(stored.ToUtf8()).EqualsNoCase(cardNumber)) {
            continue;
        }
        database->RecordsetSetFieldValue(id, u"creditcardexpdate", expiryDate, -1);
        database->RecordsetSetFieldValue(id, u"lastuseddate", today, -1);
        database->RecordsetSetFieldValue(id, u"deactivated", u"N", -1);
        database->RecordsetUpdate(id, -1);
        return true;
    }
    std::string cipherText;
    if (!EncryptToBase64(cardNumber, cipherText) || cipherText.empty() ||
        database->RecordsetAddRow(id, -1) != 1) {
        return false;
    }
    const std::pair<const char16_t*, juxString> values[] = {
        {u"CreatedDate", today},
        {u"identitycustomerno", customerNumber.Trimmed()},
        {u"identityemployeeno", g_theApp().GetCurrentUserNumber()},
        {u"creditcardno", Utf8ToWide(cipherText)},
        {u"creditcardexpdate", expiryDate},
        {u"firstuseddate", today},
        {u"lastuseddate", today},
        {u"deactivated", u"N"},
        {u"isActive", u"Y"},
    };
    for (const auto& [column, value] : values) {
        database->RecordsetSetFieldValue(id, column, value, -1);
    }
    database->RecordsetUpdate(id, -1);
    return true;
}
