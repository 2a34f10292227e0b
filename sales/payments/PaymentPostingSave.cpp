// Recording one payment: the checks, the payment number (its own short transaction, so a failed unit
// leaves a gap, never a number twice), the card charge (once, before the unit, never repeated when the
// unit is run again), then one unit of work: the gift certificate's check and redemption, the row, the
// customer's balance and the invoice's paid total; the boxes once the unit has ended.
#include "sales/payments/PaymentPosting.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxDbSQL.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/giftcertificates/GiftCertificateBalance.h"
#include "sales/payments/PaymentPostingParts.h"
#include "sales/payments/PaymentRecords.h"
#include "sales/payments/setup/MerchantAccount.h"

#include <utility>
#include <vector>

namespace {

constexpr const char16_t* kDatabaseErrorTitle = u"Database Error";
constexpr const char16_t* kNotApprovedTitle = u"Card not approved";
constexpr const char16_t* kCardChargedPrefix =
    u"The card was charged, but the payment could not be recorded.";

using ColumnValues = std::vector<std::pair<const char16_t*, juxString>>;

// True when the amount is more than 0.01 above what the certificate has left.
bool ExceedsCertificate(double amount, double remaining) {
    return amount > remaining + 0.01 + 1e-9;
}

void ShowInsufficientFunds() {
    ShowPostingError(u"The entered gift card does not have enough funds to cover this payment amount",
                     u"Insufficient gift card funds");
}

juxString LastError(juxDatabase& database) {
    juxString text;
    database.GetLastErrorText(text);
    return text;
}

// Appends the row to a recordset that holds no other row (filtered on the new payment number) and
// writes it. On failure error receives the database's last error text.
bool WritePaymentRow(juxDatabase& database, const juxString& paymentNumber, const ColumnValues& values,
                     juxString& error) {
    juxScopedRecordset rows(database);
    bool written = rows.OpenActiveRows(u"payments", u"identitypaymentno", paymentNumber) &&
                   database.RecordsetAddRow(rows.Id(), -1) == 1;
    for (const auto& [column, value] : values) {
        written = written && database.RecordsetSetFieldValue(rows.Id(), column, value, -1) == 1;
    }
    written = written && database.RecordsetUpdate(rows.Id(), -1) == 1;
    if (!written) {
        error = LastError(database);
    }
    return written;
}

// What the unit of a payment did: whether the certificate refused the amount (nothing written then),
// and the database's reason when a step failed.
struct PostingOutcome {
    bool refused = false;
    juxString error;
};

// Everything a stored payment moves, as one unit: the certificate's check and redemption (its row read
// first, so two workstations redeeming one certificate take turns), the row, the invoice's paid total
// and the customer's balance (in the order an invoice save takes them). 1 when every step was done; a unit that finally fails stores none of them.
int PostPaymentRows(juxDatabase& database, const juxString& customerNumber, const juxString& invoiceNumber,
                    bool isCertificate, const juxString& certificate, double amount,
                    const juxString& paymentNumber, const ColumnValues& values, PostingOutcome& outcome) {
    // A unit may run again after a deadlock: each run starts from nothing.
    outcome = PostingOutcome();
    const auto fail = [&](const juxString& step) {
        const juxString reason = LastError(database);
        outcome.error = reason.IsEmpty() ? step : step + u": " + reason;
        return 0;
    };
    if (isCertificate) {
        double remaining = 0;
        if (!RecalculateGiftCertificate(certificate, remaining)) {
            return fail(u"the gift certificate could not be read");
        }
        if (ExceedsCertificate(amount, remaining)) {
            outcome.refused = true;
            return 0;
        }
    }
    if (!HoldInvoiceHeader(database, invoiceNumber)) {
        return fail(u"the invoice could not be read");
    }
    if (!WritePaymentRow(database, paymentNumber, values, outcome.error)) {
        return 0;
    }
    if (isCertificate && !UpdateGiftCertificateRedeemedValue(certificate, amount)) {
        return fail(u"the gift certificate's redeemed value could not be written");
    }
    if (WriteInvoicePaymentTotal(invoiceNumber) == PaymentTotalWrite::Failed) {
        return fail(u"the invoice's paid total could not be written");
    }
    if (!MoveAccountBalance(customerNumber, -amount)) {
        return fail(u"the customer's balance could not be moved");
    }
    return 1;
}

// The void of an approved charge whose row could not be written, and the box that says what became of it.
void VoidUnrecordedCharge(const juxString& loginId, const juxString& key, const juxString& transactionId) {
    juxString text(kCardChargedPrefix);
    GatewayOutcome voided;
    if (!transactionId.IsEmpty()) {
        voided = VoidCharge(loginId, key, transactionId);
    }
    if (voided.Approved()) {
        text += u" The charge was voided.";
    } else {
        text +=
            u" The charge could not be voided: void transaction ID " + transactionId + u" at the gateway.";
    }
    ShowPostingError(text, kDatabaseErrorTitle);
}

// The answer of a charge that was not approved: the box, and the void of a held charge.
void RefuseCharge(const GatewayOutcome& charge, const juxString& loginId, const juxString& key) {
    if (!charge.answered) {
        ShowPostingError(
            u"No answer from the card gateway: the payment was not recorded. The charge may still "
            u"have reached the gateway; check the merchant account before charging the card again.",
            u"Card not charged");
        return;
    }
    if (charge.responseCode.Trimmed() != u"4") {
        ShowPostingError(u"The card was not approved: " + charge.reasonText, kNotApprovedTitle);
        return;
    }
    // Held for review: no record will ever settle it, so it must not stand.
    const juxString held = charge.transactionId;
    const GatewayOutcome voided = held.IsEmpty() ? GatewayOutcome() : VoidCharge(loginId, key, held);
    juxString text(u"The card gateway held this charge for review. The payment was not recorded");
    if (voided.Approved()) {
        text += u" and the held charge was voided.";
    } else {
        text += u" and the held charge could not be voided: transaction ID " + held + u".";
    }
    ShowPostingError(text, kNotApprovedTitle);
}

} // namespace

bool SavePayment(const juxString& customerNumber, const juxString& invoiceNumber, const juxString& date,
                 const juxString& amount, const juxString& type, const juxString& reference,
                 const juxString& expiryDate, const juxString& zip, const juxString& /*securityCode*/,
                 const juxString& fee, juxString& authorizationCode, juxString& transactionId) {
    authorizationCode = juxString();
    transactionId = juxString();
    // A longer number would be cut by its column and never decipher again.
    if (EncipheredLength(reference) > kStoredCardNumberWidth) {
        ShowPostingError(u"The card or reference number is too long.", juxString());
        return false;
    }
    const bool isCertificate = type == juxApplication::GetPaymentTypeGiftCertificate();
    const bool isCard = type == juxApplication::GetPaymentTypeCreditCard();
    const juxString number = isCertificate ? CanonicalCertificateNumber(reference) : reference;
    const juxString amountText = juxString::FromDouble(amount.ToDouble(), 2);
    const double amountValue = amountText.ToDouble();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    // On the SQL back-ends the check runs only inside the locked unit: an unlocked recalculation
    // would write back a sum that misses another workstation's redemption still in its transaction.
    // On the record file it only reads: the unit recalculates and stores the value, so the posting
    // costs that one commit. A check that could not be made is no shortage: the unit makes it again
    // and says what failed.
    if (isCertificate && dynamic_cast<juxDbSQL*>(database) == nullptr) {
        double remaining = 0;
        if (ReadGiftCertificateRemaining(number, remaining) && ExceedsCertificate(amount.ToDouble(), remaining)) {
            ShowInsufficientFunds();
            return false;
        }
    }
    std::string cipherText;
    if (!EncryptToBase64(number, cipherText)) {
        ShowPostingError(u"The payment could not be recorded: the number could not be enciphered.",
                         kDatabaseErrorTitle);
        return false;
    }
    // The number comes before the charge, so a charge never waits for a number that cannot be had.
    juxString paymentNumber;
    if (NextIdentityValue(*database, u"IDENTITYPAYMENTNO", paymentNumber) != 1) {
        ShowPostingError(u"The payment could not be recorded: " + LastError(*database), kDatabaseErrorTitle);
        return false;
    }

    juxString loginId;
    juxString key;
    juxString gatewayCode;
    bool charged = false;
    if (isCard && number != kReservedCardNumber && LoadMerchantAccount(loginId, key, gatewayCode)) {
        const GatewayOutcome charge =
            ChargeCard(loginId, key, ChargedAmount(amountValue, fee.ToDouble()), number, expiryDate, zip);
        if (!charge.Approved()) {
            RefuseCharge(charge, loginId, key);
            return false;
        }
        charged = true;
        authorizationCode = charge.authorizationCode;
        transactionId = charge.transactionId;
    } else {
        gatewayCode = juxString();
    }

    const ColumnValues values = {
        {u"identitycustomerno", customerNumber},
        {u"identityemployeeno", g_theApp().GetCurrentUserNumber()},
        {u"identityinvoiceno", invoiceNumber},
        {u"identitypaymentno", paymentNumber},
        {u"sdate", date},
        {u"createddate", date},
        {u"amount", amountText},
        {u"paymenttype", type},
        {u"paymentno", Utf8ToWide(cipherText)},
        {u"paymentexpdate", expiryDate},
        {u"paymentauthcode", authorizationCode},
        {u"paymenttranscode", transactionId},
        {u"paymentgateway", gatewayCode},
        {u"paymentprocessorcode", gatewayCode},
        {u"creditCardAdditionalFee", fee},
        // Every back-end's active-row filter must see the new row (a null isActive is not seen).
        {u"isActive", u"Y"},
    };
    // The reserved number is no card and is not kept among the saved ones.
    const bool keepsNumber = !number.IsEmpty() && !(isCard && number == kReservedCardNumber);
    const bool savesNumber = keepsNumber && IsAccountCustomer(customerNumber);
    PostingOutcome outcome;
    const bool written =
        database->RunUnitOfWork(u"payment " + paymentNumber + u" of invoice " + invoiceNumber.Trimmed(), [&] {
            if (PostPaymentRows(*database, customerNumber, invoiceNumber, isCertificate, number, amountValue,
                                paymentNumber, values, outcome) != 1) {
                return 0;
            }
            // The saved number is stored with the payment, in its unit, so that the posting is one
            // commit and nothing of it is written after it. Its answer fails no payment; on SQL a
            // statement of it that the database refuses fails the unit, as any statement of a unit does.
            if (savesNumber) {
                static_cast<void>(SaveCustomerCreditCard(customerNumber, number, expiryDate));
            }
            return 1;
        }) == 1;
    // The boxes come once the unit has ended.
    if (outcome.refused) {
        ShowInsufficientFunds();
        return false;
    }
    if (!written) {
        if (charged) {
            VoidUnrecordedCharge(loginId, key, transactionId);
            authorizationCode = juxString();
            transactionId = juxString();
        } else {
            const juxString error = outcome.error.IsEmpty() ? LastError(*database) : outcome.error;
            ShowPostingError(u"The payment could not be recorded: " + error, kDatabaseErrorTitle);
        }
        return false;
    }

    if (charged && transactionId.IsEmpty()) {
        ShowPostingError(
            u"The card was charged, but the gateway returned no transaction ID; a refund can only be "
            u"made at the gateway.",
            u"Card charged");
    }
    return true;
}
