// Columns and indexes of the shift count, gift certificate and prepaid service tables.
#include "schema/ShiftGiftPrepaidTables.h"

namespace {

// Read and written by no screen: the columns of end_of_shift up to inAmountOther, with
// isCashieredOut in place of cashieredOutDateTime.
constexpr juxSchemaColumn kCashieredIn[] = {
    SchemaText(u"CreatedDate", 10),       SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityemployeeno"), SchemaText(u"cashieredInDateTime", 20),
    SchemaText(u"isCashieredOut", 1),     SchemaText(u"inDenomination1", 10),
    SchemaText(u"inCount1", 10),          SchemaText(u"inDenomination2", 10),
    SchemaText(u"inCount2", 10),          SchemaText(u"inDenomination3", 10),
    SchemaText(u"inCount3", 10),          SchemaText(u"inDenomination4", 10),
    SchemaText(u"inCount4", 10),          SchemaText(u"inDenomination5", 10),
    SchemaText(u"inCount5", 10),          SchemaText(u"inDenomination6", 10),
    SchemaText(u"inCount6", 10),          SchemaText(u"inDenomination7", 10),
    SchemaText(u"inCount7", 10),          SchemaText(u"inDenomination8", 10),
    SchemaText(u"inCount8", 10),          SchemaText(u"inDenomination9", 10),
    SchemaText(u"inCount9", 10),          SchemaText(u"inDenomination10", 10),
    SchemaText(u"inCount10", 10),         SchemaText(u"inDenomination11", 10),
    SchemaText(u"inCount11", 10),         SchemaText(u"inDenomination12", 10),
    SchemaText(u"inCount12", 10),         SchemaText(u"inDenominationOther", 10),
    SchemaText(u"inAmountOther", 10),
};
// Neither index is unique, because both values repeat: many cashiers can start on one day, and one
// cashier starts on many days. sdate is listed here although it is also marked Key() above; the
// mark and the index list are separate settings, and removing one does not remove the other.
constexpr juxSchemaIndex kCashieredInIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityemployeeno"),
};

// One row per finished shift of a cashier: the starting and ending counts by denomination
// (twelve pairs each) and the shift totals; the cashier-out report lists every row.
constexpr juxSchemaColumn kEndOfShift[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityemployeeno"),
    SchemaText(u"cashieredInDateTime", 20),
    SchemaText(u"cashieredOutDateTime", 20),
    SchemaText(u"inDenomination1", 10),
    SchemaText(u"inCount1", 10),
    SchemaText(u"inDenomination2", 10),
    SchemaText(u"inCount2", 10),
    SchemaText(u"inDenomination3", 10),
    SchemaText(u"inCount3", 10),
    SchemaText(u"inDenomination4", 10),
    SchemaText(u"inCount4", 10),
    SchemaText(u"inDenomination5", 10),
    SchemaText(u"inCount5", 10),
    SchemaText(u"inDenomination6", 10),
    SchemaText(u"inCount6", 10),
    SchemaText(u"inDenomination7", 10),
    SchemaText(u"inCount7", 10),
    SchemaText(u"inDenomination8", 10),
    SchemaText(u"inCount8", 10),
    SchemaText(u"inDenomination9", 10),
    SchemaText(u"inCount9", 10),
    SchemaText(u"inDenomination10", 10),
    SchemaText(u"inCount10", 10),
    SchemaText(u"inDenomination11", 10),
    SchemaText(u"inCount11", 10),
    SchemaText(u"inDenomination12", 10),
    SchemaText(u"inCount12", 10),
    SchemaText(u"inDenominationOther", 10),
    SchemaText(u"inAmountOther", 10),
    SchemaText(u"outDenomination1", 10),
    SchemaText(u"outCount1", 10),
    SchemaText(u"outDenomination2", 10),
    SchemaText(u"outCount2", 10),
    SchemaText(u"outDenomination3", 10),
    SchemaText(u"outCount3", 10),
    SchemaText(u"outDenomination4", 10),
    SchemaText(u"outCount4", 10),
    SchemaText(u"outDenomination5", 10),
    SchemaText(u"outCount5", 10),
    SchemaText(u"outDenomination6", 10),
    SchemaText(u"outCount6", 10),
    SchemaText(u"outDenomination7", 10),
    SchemaText(u"outCount7", 10),
    SchemaText(u"outDenomination8", 10),
    SchemaText(u"outCount8", 10),
    SchemaText(u"outDenomination9", 10),
    SchemaText(u"outCount9", 10),
    SchemaText(u"outDenomination10", 10),
    SchemaText(u"outCount10", 10),
    SchemaText(u"outDenomination11", 10),
    SchemaText(u"outCount11", 10),
    SchemaText(u"outDenomination12", 10),
    SchemaText(u"outCount12", 10),
    SchemaText(u"outDenominationOther", 10),
    SchemaText(u"outAmountOther", 10),
    SchemaText(u"outAmountCreditCards", 10),
    SchemaText(u"outAmountChecks", 10),
    SchemaText(u"outAmountNonCash", 10),
    SchemaText(u"creditCardPayments", 15),
    SchemaText(u"otherNonCashPayments", 15),
    SchemaText(u"cashPayments", 15),
    SchemaText(u"cashRefunds", 15),
    SchemaText(u"cashPaidouts", 15),
    SchemaText(u"tips", 15),
    SchemaText(u"note", 150),
};
// Both indexes have to stay non-unique. If employee 7 finishes a morning and an evening shift on
// 20240105, two rows carry the same sdate and the same identityemployeeno, and a unique index on
// either column would refuse the second. Such rows are told apart by cashieredInDateTime, which
// has no index, so narrow a search by date or employee first.
constexpr juxSchemaIndex kEndOfShiftIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityemployeeno"),
};

// One row per sold gift certificate; identitycertno from the counter "IDENTITYCERTIFICATENO".
// redeemedvalue is the sum of its "GCERT" payments.
constexpr juxSchemaColumn kGiftCertificate[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitycertno").Key(),
    SchemaText(u"purchasevalue", 15),
    SchemaText(u"redemptionvalue", 15),
    SchemaText(u"redeemedvalue", 15),
    SchemaInteger(u"buyeridentityno"),
    SchemaText(u"buyerfirstname", 40),
    SchemaText(u"buyerlastname", 40),
    SchemaInteger(u"redeemeridentityno"),
    SchemaText(u"redeemerfirstname", 40),
    SchemaText(u"redeemerlastname", 40),
    SchemaText(u"expdate", 10),
    SchemaText(u"sdate", 10),
    SchemaText(u"note", 80),
    SchemaText(u"lastUsedDate", 10),
};
// The unique index refuses a second certificate with a number already in use, so identitycertno
// can serve to find exactly one row. sdate is not unique, as several certificates can be sold on
// one day. updatedatetime is not among the columns listed above; the table must get it from the
// standard columns before this index can be made, and a misspelling here would not be caught by
// comparing with kGiftCertificate.
constexpr juxSchemaIndex kGiftCertificateIndexes[] = {
    SchemaUniqueIndex(u"identitycertno"),
    SchemaIndex(u"sdate"),
    SchemaIndex(u"updatedatetime"),
};

// Read and written by no screen; kept in every database.
constexpr juxSchemaColumn kPrepaidServices[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitypsno").Key(),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"sku", 30),
    SchemaText(u"regularprice", 15),
    SchemaText(u"discountedprice", 15),
    SchemaText(u"purchasedquantity", 15),
    SchemaText(u"redeemedquantity", 15),
    SchemaInteger(u"buyeridentityno"),
    SchemaText(u"buyerfirstname", 40),
    SchemaText(u"buyerlastname", 40),
    SchemaText(u"sdate", 10),
    SchemaText(u"note", 80),
    SchemaText(u"lastUsedDate", 10),
};

// Each entry joins a database name, its columns and its indexes, and the entries stand in creation
// order. The column and index arrays are named here, so they have to be declared above.
// prepaid_services has an empty index list even though two of its columns are marked Key(): an
// index is requested through the third field, not through the mark. When adding a table, give its
// indexes here too, since an index array that no entry names has no effect.
constexpr juxSchemaTable kTables[] = {
    {u"cashiered_in", kCashieredIn, kCashieredInIndexes},
    {u"end_of_shift", kEndOfShift, kEndOfShiftIndexes},
    {u"gift_certificate", kGiftCertificate, kGiftCertificateIndexes},
    {u"prepaid_services", kPrepaidServices, {}},
};

} // namespace

// The one way to reach these tables from outside, since the arrays sit in an unnamed namespace.
// That also lets the product and security tables use the name kTables for arrays of their own
// without a clash at link time; the name would collide if two of these sources were compiled as
// one unit.
std::span<const juxSchemaTable> ShiftGiftPrepaidTables() {
    // The array converts to a span whose length, four, comes from the array's type, so it follows
    // the list when an entry is added or removed. Nothing is copied: the span points at constant
    // data that lasts for the whole run, and callers can read the entries but not change them.
    return kTables;
}
