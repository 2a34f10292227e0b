// Reading and writing the merchant account row.
#include "sales/payments/setup/MerchantAccount.h"

#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "db/juxScopedRecordset.h"
#include "sales/payments/gateway/juxAuthorizeNet.h"

namespace {

constexpr const char16_t* kTable = u"MerchantAccount";
// The width of the password column.
constexpr int kPasswordColumnWidth = 100;

} // namespace

bool LoadMerchantAccount(juxString& loginId, juxString& transactionKey, juxString& gatewayCode) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(kTable) || database->RecordsetMoveFirst(rows.Id()) != 1) {
        return false;
    }
    loginId = rows.GetFieldValue(u"loginid");
    transactionKey = ReadStoredSecret(rows.GetFieldValue(u"password"));
    gatewayCode = rows.GetFieldValue(u"gatewaycode");
    return true;
}

bool MerchantKeyFits(const juxString& transactionKey) {
    return EncipheredLength(transactionKey) <= kPasswordColumnWidth;
}

bool StoreMerchantAccount(const juxString& loginId, const juxString& transactionKey) {
    juxDatabase* database = g_theApp().GetDatabase();
    std::string cipherText;
    if (database == nullptr || !EncryptToBase64(transactionKey, cipherText)) {
        return false;
    }
    juxScopedRecordset rows(*database);
    if (!rows.OpenActiveRows(kTable)) {
        return false;
    }
    const uint32_t id = rows.Id();
    if (database->RecordsetMoveFirst(id) != 1) {
        // A new row must be seen by the loader's filter on every back-end (a null isActive is not).
        if (database->RecordsetAddRow(id, -1) != 1 ||
            database->RecordsetSetFieldValue(id, u"isActive", u"Y", -1) != 1) {
            return false;
        }
    }
    return database->RecordsetSetFieldValue(id, u"loginid", loginId, -1) == 1 &&
           database->RecordsetSetFieldValue(id, u"password", Utf8ToWide(cipherText), -1) == 1 &&
           database->RecordsetSetFieldValue(id, u"isdefault", u"Y", -1) == 1 &&
           database->RecordsetSetFieldValue(id, u"gatewaycode", juxAuthorizeNet::GetGatewayName(), -1) == 1 &&
           database->RecordsetUpdate(id, -1) == 1;
}
