// Reading and writing a gift certificate's redeemed value.
#include "sales/giftcertificates/GiftCertificateBalance.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "db/juxScopedRecordset.h"

#include <cmath>

namespace {

// True for a text of digits only (not empty).
bool IsAllDigits(const juxString& text) {
    if (text.IsEmpty()) {
        return false;
    }
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!juxString::IsDigit(text.GetAt(i))) {
            return false;
        }
    }
    return true;
}

// Two decimals, with a sum that cancels out stored as "0.00" rather than "-0.00".
juxString MoneyText(double value) {
    return juxString::FromDouble(std::fabs(value) < 0.005 ? 0.0 : value, 2);
}

// Opens the active row of the canonical number and moves onto it; false when there is none. A number
// that is not canonical digits is never looked up: a SQL server comparing it with the integer column
// could read "7a" as 7.
bool OpenCertificate(juxDatabase& database, juxScopedRecordset& row, const juxString& canonical) {
    return IsAllDigits(canonical) && row.OpenActiveRows(u"gift_certificate", u"identitycertno", canonical) &&
           database.RecordsetMoveFirst(row.Id()) == 1;
}

// Writes value into the current row's redeemedvalue.
void StoreRedeemedValue(juxDatabase& database, const juxScopedRecordset& row, double value) {
    if (database.RecordsetSetFieldValue(row.Id(), u"redeemedvalue", MoneyText(value), -1)) {
        database.RecordsetUpdate(row.Id(), -1);
    }
}

} // namespace

juxString CanonicalCertificateNumber(const juxString& number) {
    const juxString trimmed = number.Trimmed();
    if (!IsAllDigits(trimmed)) {
        return number;
    }
    int first = 0;
    while (first + 1 < trimmed.GetLength() && trimmed.GetAt(first) == u'0') {
        ++first;
    }
    return trimmed.Right(trimmed.GetLength() - first);
}

void GetGiftCertificateBalance(const juxString& number, double& remaining) {
    remaining = 0;
    RecalculateGiftCertificate(number, remaining);
}

void RecalculateGiftCertificate(const juxString& number, double& remaining) {
    remaining = 0;
    juxDatabase* database = g_theApp().GetDatabase();
    const juxString canonical = CanonicalCertificateNumber(number);
    if (database == nullptr || !IsAllDigits(canonical)) {
        return;
    }
    // Compared in code after deciphering, so that numbers stored as typed ("07") by older builds count.
    double sum = 0;
    {
        juxScopedRecordset payments(*database);
        // Payments that cannot be read leave the value unknown: nothing remains to spend, and the stored
        // redeemed value is not overwritten with a sum of none (a server that chose this transaction as a
        // deadlock's victim refuses the read and has dropped the certificate's lock with it).
        if (!payments.OpenActiveRows(u"payments", u"paymenttype", u"GCERT")) {
            return;
        }
        for (int more = database->RecordsetMoveFirst(payments.Id()); more == 1;
             more = database->RecordsetMoveNext(payments.Id())) {
            const juxString stored = payments.GetFieldValue(u"paymentno");
            if (stored.IsEmpty() ||
                CanonicalCertificateNumber(DecryptFromBase64(stored.ToUtf8())) != canonical) {
                continue;
            }
            sum += payments.GetFieldValue(u"amount").ToDouble();
        }
    }
    juxScopedRecordset row(*database);
    if (!OpenCertificate(*database, row, canonical)) {
        return;
    }
    remaining = row.GetFieldValue(u"redemptionvalue").ToDouble() - sum;
    StoreRedeemedValue(*database, row, sum);
}

void UpdateGiftCertificateRedeemedValue(const juxString& number, double amount) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset row(*database);
    if (OpenCertificate(*database, row, CanonicalCertificateNumber(number))) {
        StoreRedeemedValue(*database, row, row.GetFieldValue(u"redeemedvalue").ToDouble() + amount);
    }
}
