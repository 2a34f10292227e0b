// Credits, refunds and the address book.
#include "sales/payments/CustomerAccountPostings.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldCipher.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/payments/PaymentPostingParts.h"

#include <utility>
#include <vector>

namespace {

using ColumnValues = std::vector<std::pair<const char16_t*, juxString>>;

// The width of refunds.refundno: 64 UTF-8 bytes encipher to 88 characters, 65 to 108.
constexpr int kRefundReferenceWidth = 90;

// One row of a customer's account table, numbered from counter into numberColumn, and the balance moved
// by balanceChange, as one unit of work: both are stored or neither. The number is drawn before the unit
// in a transaction of its own (a unit that fails leaves it unused, never used twice); a failing counter
// shows its warning, and nothing is written.
bool AddAccountRow(const char16_t* table, const char16_t* counter, const char16_t* numberColumn,
                   const char16_t* counterWarning, const juxString& customerNumber, ColumnValues values,
                   double balanceChange) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxString number;
    if (NextIdentityValue(*database, counter, number) != 1) {
        juxShowWarning(0, counterWarning, u"Database error");
        return false;
    }
    values.insert(values.begin(), {numberColumn, number});
    values.insert(values.begin(), {u"identityemployeeno", g_theApp().GetCurrentUserNumber()});
    values.insert(values.begin(), {u"identitycustomerno", customerNumber});
    values.emplace_back(u"isActive", u"Y");
    const auto work = [&] {
        juxScopedRecordset rows(*database);
        if (!rows.OpenActiveRows(table, u"identitycustomerno", customerNumber) ||
            database->RecordsetAddRow(rows.Id(), -1) != 1) {
            return 0;
        }
        for (const auto& [column, value] : values) {
            if (database->RecordsetSetFieldValue(rows.Id(), column, value, -1) != 1) {
                return 0;
            }
        }
        return database->RecordsetUpdate(rows.Id(), -1) == 1 && MoveAccountBalance(customerNumber, balanceChange)
                   ? 1
                   : 0;
    };
    return database->RunUnitOfWork(juxString(table) + u" row " + number + u" of customer " + customerNumber, work) ==
           1;
}

} // namespace

bool AddCustomerCredit(const juxString& customerNumber, const juxString& date, const juxString& reason,
                       double amount, const juxString& paymentMethod) {
    const juxString amountText = juxString::FromDouble(amount, 2);
    return AddAccountRow(
        u"credits", u"IDENTITYCREDITNO", u"identitycreditno", u"Error generating a new Credit#",
        customerNumber.Trimmed(),
        {{u"sdate", date}, {u"amount", amountText}, {u"reason", reason}, {u"paymentMethod", paymentMethod}},
        -amountText.ToDouble());
}

bool AddCustomerRefund(const juxString& customerNumber, const juxString& date, const juxString& reason,
                       int creditRefund, const juxString& reference, double amount,
                       const juxString& paymentMethod) {
    // The reference may be a card number: it is kept only enciphered, and whole.
    if (EncipheredLength(reference) > kRefundReferenceWidth) {
        ShowPostingError(u"The card or reference number is too long.", juxString());
        return false;
    }
    std::string cipherText;
    if (!EncryptToBase64(reference, cipherText)) {
        return false;
    }
    const juxString amountText = juxString::FromDouble(amount, 2);
    return AddAccountRow(u"refunds", u"IDENTITYREFUNDNO", u"identityrefundno",
                         u"Error generating a new Refund#", customerNumber.Trimmed(),
                         {{u"sdate", date},
                          {u"amount", amountText},
                          {u"reason", reason},
                          {u"paymentMethod", paymentMethod},
                          {u"creditrefund", creditRefund != 0 ? u"Y" : u"N"},
                          {u"refundno", Utf8ToWide(cipherText)}},
                         amountText.ToDouble());
}

juxString SaveAddress(const juxString& ownerKind, const juxString& ownerNumber, const juxString& addressType,
                      const juxString& name, const juxString& address, const juxString& city,
                      const juxString& state, const juxString& zipCode) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return juxString();
    }
    juxScopedRecordset rows(*database);
    if (!rows.IsCreated()) {
        return juxString();
    }
    const uint32_t id = rows.Id();
    const std::pair<const char16_t*, juxString> match[] = {
        {u"addressOwner", ownerKind},
        {u"addressOwnerId", ownerNumber},
        {u"addressType", addressType},
        {u"address", address},
        {u"city", city},
        {u"state", state},
        {u"zipcode", zipCode},
    };
    for (const auto& [column, value] : match) {
        database->RecordsetAddFilterColumn(id, column, u"=", value, 0, 0, 0);
    }
    if (!rows.OpenActiveRows(u"addresses")) {
        return juxString();
    }
    if (database->RecordsetMoveFirst(id) == 1) {
        return rows.GetFieldValue(u"identityaddressno").Trimmed();
    }
    juxString number;
    if (database->RecordsetAddRow(id, -1) != 1 ||
        NextIdentityValue(*database, u"IDENTITYADDRESSNO", number) != 1) {
        return juxString();
    }
    juxString today;
    GetTodayDate(today);
    const std::pair<const char16_t*, juxString> values[] = {
        {u"identityaddressno", number},
        {u"addressowner", ownerKind},
        {u"addressownerid", ownerNumber},
        {u"addressname", name},
        {u"address", address},
        {u"city", city},
        {u"state", state},
        {u"zipcode", zipCode},
        {u"sdate", today},
        {u"addresstype", addressType},
        {u"isActive", u"Y"},
    };
    bool written = true;
    for (const auto& [column, value] : values) {
        written = written && database->RecordsetSetFieldValue(id, column, value, -1) == 1;
    }
    written = written && database->RecordsetUpdate(id, -1) == 1;
    return written ? number : juxString();
}
