// Columns and indexes of the bank, merchant, lookup-list and appointment tables.
#include "schema/BankMerchantAppointmentTables.h"

namespace {

// One row per bank account; identityaccountno from the counter "IDENTITYACCOUNTNO", accounttype
// "CHK" or "SAV", userpassword field-cipher text.
constexpr juxSchemaColumn kBank[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityaccountno").Key(),
    SchemaText(u"accountno", 25),
    SchemaText(u"bankname", 40),
    SchemaText(u"address", 60),
    SchemaText(u"addressLine2", 60),
    SchemaText(u"city", 35),
    SchemaText(u"state", 20),
    SchemaText(u"zipcode", 15),
    SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"telephone", 14),
    SchemaText(u"fax", 14),
    SchemaText(u"contactname", 40),
    SchemaText(u"accounttype", 3),
    SchemaText(u"accountdate", 10),
    SchemaText(u"accountname", 50),
    SchemaText(u"accountaddress", 60),
    SchemaText(u"accountaddressLine2", 60),
    SchemaText(u"accountcity", 35),
    SchemaText(u"accountstate", 20),
    SchemaText(u"accountzipcode", 15),
    SchemaText(u"isinternationalaccountaddress", 1),
    SchemaText(u"accounttelephone", 14),
    SchemaText(u"userpassword", 10),
};
constexpr juxSchemaIndex kBankIndexes[] = {
    SchemaUniqueIndex(u"identityaccountno"),
};

// One row per entry of an account register: transtype "D" (deposit) or "W" (withdrawal),
// transamount without a sign, transdate YYYYMMDD, transcategory a "BANK" category number,
// posted "Y" or "N".
constexpr juxSchemaColumn kBankTransactions[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityaccountno").Key(),
    SchemaText(u"transno", 20),
    SchemaText(u"transdate", 10),
    SchemaText(u"transtype", 3),
    SchemaText(u"description", 60),
    SchemaText(u"transcategory", 25),
    SchemaText(u"paidto", 50),
    SchemaText(u"fornote", 50),
    SchemaText(u"transamount", 20),
    SchemaText(u"posted", 1),
};
constexpr juxSchemaIndex kBankTransactionsIndexes[] = {
    SchemaIndex(u"identityaccountno"),
};

// One row: the card gateway account, password (the transaction key) field-cipher text.
constexpr juxSchemaColumn kMerchantAccount[] = {
    SchemaText(u"sdate", 10),     SchemaText(u"CreatedDate", 10), SchemaText(u"loginid", 100),
    SchemaText(u"password", 100), SchemaText(u"isdefault", 1),    SchemaText(u"gatewaycode", 30),
};

// Read and written by no screen; kept in every database.
constexpr juxSchemaColumn kLookupList[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"lookuptype", 30),
    SchemaText(u"lookupcode", 30),
};
constexpr juxSchemaIndex kLookupListIndexes[] = {
    SchemaIndex(u"lookuptype"),
};

// Read and written by no screen; it lists no sdate.
constexpr juxSchemaColumn kBasicAppointments[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityappointmentno").Key(),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"appointmentTime", 10),
    SchemaText(u"appointmentDate", 10),
    SchemaText(u"appointmentStatus", 20),
    SchemaText(u"appointmentName", 50),
    SchemaText(u"appointmentTelephone", 20),
    SchemaText(u"appointmentLocation", 40),
    SchemaText(u"otherInfo", 50),
    SchemaText(u"note", 255),
};
constexpr juxSchemaIndex kBasicAppointmentsIndexes[] = {
    SchemaUniqueIndex(u"identityappointmentno"),
};

constexpr juxSchemaTable kTables[] = {
    {u"Bank", kBank, kBankIndexes},
    {u"Bank_Transactions", kBankTransactions, kBankTransactionsIndexes},
    {u"MerchantAccount", kMerchantAccount, {}},
    {u"LookupList", kLookupList, kLookupListIndexes},
    {u"basic_appointments", kBasicAppointments, kBasicAppointmentsIndexes},
};

} // namespace

std::span<const juxSchemaTable> BankMerchantAppointmentTables() {
    return kTables;
}
