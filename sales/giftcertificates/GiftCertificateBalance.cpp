// Reading and writing a gift certificate's redeemed value.
#include "sales/giftcertificates/GiftCertificateBalance.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "core/juxLog.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxDbSQL.h"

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

// What opening a certificate's row found.
enum class CertificateRow { Found, Missing, Failed };

// Opens the active row of the canonical number and moves onto it (inside a locked unit the read takes
// the row's lock). A number that is not canonical digits is never looked up: a SQL server comparing it
// with the integer column could read "7a" as 7.
CertificateRow OpenCertificate(juxDatabase& database, juxScopedRecordset& row, const juxString& canonical) {
    if (!IsAllDigits(canonical)) {
        return CertificateRow::Missing;
    }
    if (!row.OpenActiveRows(u"gift_certificate", u"identitycertno", canonical)) {
        return CertificateRow::Failed;
    }
    return database.RecordsetMoveFirst(row.Id()) == 1 ? CertificateRow::Found : CertificateRow::Missing;
}

// Writes value into the current row's redeemedvalue; false when refused.
bool StoreRedeemedValue(juxDatabase& database, const juxScopedRecordset& row, double value) {
    return database.RecordsetSetFieldValue(row.Id(), u"redeemedvalue", MoneyText(value), -1) == 1 &&
           database.RecordsetUpdate(row.Id(), -1) == 1;
}

// The sum of the certificate's active payments; false when they cannot be read. Compared in code after
// deciphering, so that numbers stored as typed ("07") by older builds count.
bool SumPayments(juxDatabase& database, const juxString& canonical, double& sum) {
    sum = 0;
    juxScopedRecordset payments(database);
    if (!payments.OpenActiveRows(u"payments", u"paymenttype", u"GCERT")) {
        return false;
    }
    for (int more = database.RecordsetMoveFirst(payments.Id()); more == 1;
         more = database.RecordsetMoveNext(payments.Id())) {
        const juxString stored = payments.GetFieldValue(u"paymentno");
        if (stored.IsEmpty() || CanonicalCertificateNumber(DecryptFromBase64(stored.ToUtf8())) != canonical) {
            continue;
        }
        sum += payments.GetFieldValue(u"amount").ToDouble();
    }
    return true;
}

// The sum of the certificate's payments while its row is held. On a SQL back-end the payments are read
// without row locks: no index serves the read, and a locking read would lock every payments row. The
// certificate's lock keeps other redemptions of it out until this unit ends, and every redemption and
// void writes the certificate's row: a plain read that sees the row as the locked read saw it sees every
// payment of it committed so far, one that sees an older row reads a snapshot taken before another
// workstation's change, and is refused rather than let the certificate be overdrawn.
bool SumHeldCertificatePayments(juxDatabase& database, const juxString& canonical, const juxString& heldRedeemed,
                                double& sum) {
    auto* sql = dynamic_cast<juxDbSQL*>(&database);
    if (sql == nullptr) {
        return SumPayments(database, canonical, sum);
    }
    return sql->ReadWithoutRowLocks([&] {
        juxScopedRecordset seen(database);
        if (OpenCertificate(database, seen, canonical) != CertificateRow::Found) {
            return 0;
        }
        if (seen.GetFieldValue(u"redeemedvalue") != heldRedeemed) {
            juxLogLine(u"RecalculateGiftCertificate: certificate " + canonical +
                       u" changed after this connection's snapshot; its payments were not summed.");
            return 0;
        }
        return SumPayments(database, canonical, sum) ? 1 : 0;
    }) == 1;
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

bool RecalculateGiftCertificate(const juxString& number, double& remaining) {
    remaining = 0;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    const juxString canonical = CanonicalCertificateNumber(number);
    if (!IsAllDigits(canonical)) {
        return true;
    }
    double found = 0;
    const auto work = [&] {
        // A unit may run again after a deadlock: each run starts from nothing.
        found = 0;
        juxScopedRecordset row(*database);
        const CertificateRow certificate = OpenCertificate(*database, row, canonical);
        if (certificate != CertificateRow::Found) {
            return certificate == CertificateRow::Missing ? 1 : 0;
        }
        // Payments that cannot be read leave the value unknown: nothing remains to spend, and the stored
        // redeemed value is not overwritten with a sum of none.
        double sum = 0;
        if (!SumHeldCertificatePayments(*database, canonical, row.GetFieldValue(u"redeemedvalue"), sum) ||
            !StoreRedeemedValue(*database, row, sum)) {
            return 0;
        }
        found = row.GetFieldValue(u"redemptionvalue").ToDouble() - sum;
        return 1;
    };
    if (database->RunUnitOfWork(u"the redeemed value of gift certificate " + canonical, work) != 1) {
        return false;
    }
    remaining = found;
    return true;
}

bool ReadGiftCertificateRemaining(const juxString& number, double& remaining) {
    remaining = 0;
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    const juxString canonical = CanonicalCertificateNumber(number);
    juxScopedRecordset row(*database);
    const CertificateRow certificate = OpenCertificate(*database, row, canonical);
    if (certificate != CertificateRow::Found) {
        return certificate == CertificateRow::Missing;
    }
    double sum = 0;
    if (!SumPayments(*database, canonical, sum)) {
        return false;
    }
    remaining = row.GetFieldValue(u"redemptionvalue").ToDouble() - sum;
    return true;
}

bool UpdateGiftCertificateRedeemedValue(const juxString& number, double amount) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    const juxString canonical = CanonicalCertificateNumber(number);
    const auto work = [&] {
        juxScopedRecordset row(*database);
        const CertificateRow certificate = OpenCertificate(*database, row, canonical);
        if (certificate != CertificateRow::Found) {
            return certificate == CertificateRow::Missing ? 1 : 0;
        }
        return StoreRedeemedValue(*database, row, row.GetFieldValue(u"redeemedvalue").ToDouble() + amount) ? 1 : 0;
    };
    return database->RunUnitOfWork(u"the redeemed value of gift certificate " + canonical, work) == 1;
}
