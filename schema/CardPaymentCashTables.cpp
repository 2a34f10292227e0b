// Columns and indexes of the card, payment and cash tables.
#include "schema/CardPaymentCashTables.h"

namespace {

// The column with a seventh argument of AddColumn other than 0.
constexpr juxSchemaColumn WithDecimals(juxSchemaColumn column, int decimals) {
    column.decimals = decimals;
    return column;
}

// One row per card number a customer other than the walk-in customer has paid with; creditcardno
// enciphered, creditcardexpdate MMYY.
constexpr juxSchemaColumn kCustomerCreditCards[] = {
    SchemaText(u"CreatedDate", 10),       WithDecimals(SchemaInteger(u"identitycustomerno"), 1),
    SchemaInteger(u"identityemployeeno"), SchemaText(u"creditcardno", 40),
    SchemaText(u"creditcardexpdate", 10), SchemaText(u"firstuseddate", 10),
    SchemaText(u"lastuseddate", 10),      SchemaText(u"deactivated", 1),
};
constexpr juxSchemaIndex kCustomerCreditCardsIndexes[] = {SchemaIndex(u"identitycustomerno")};

// One row per tender against an invoice; identitypaymentno from the counter "IDENTITYPAYMENTNO",
// paymenttype a payment type code, paymentno enciphered when not empty.
constexpr juxSchemaColumn kPayments[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"rawpaymentno").Key(),
    SchemaInteger(u"identitypaymentno").Key(),
    SchemaInteger(u"identitypaymentmethodno").Key(),
    SchemaInteger(u"identityinvoiceno"),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityemployeeno"),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"amount", 15),
    SchemaText(u"tipAmountIncludedInAmount", 15),
    SchemaText(u"paymenttype", 25),
    SchemaText(u"paymentno", 40),
    SchemaText(u"paymentexpdate", 10),
    SchemaText(u"paymentauthcode", 40),
    SchemaText(u"paymenttranscode", 40),
    SchemaText(u"paymentgateway", 20),
    SchemaText(u"paymentprocessorcode", 15),
    SchemaText(u"approvalstatus", 15),
    SchemaText(u"hasBeenConverted", 1),
    SchemaText(u"isDebitCard", 1),
    SchemaText(u"creditCardAdditionalFee", 15),
};
constexpr juxSchemaIndex kPaymentsIndexes[] = {
    SchemaIndex(u"identitypaymentno"),
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityinvoiceno"),
    SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"updatedatetime"),
};

// identityrefundno from the counter "IDENTITYREFUNDNO".
constexpr juxSchemaColumn kRefunds[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityrefundno").Key(),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityemployeeno"),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"reason", 80),
    SchemaText(u"amount", 15),
    SchemaText(u"creditrefund", 1),
    SchemaText(u"refundno", 30),
    SchemaText(u"paymentMethod", 25),
};

// identitycreditno from the counter "IDENTITYCREDITNO".
constexpr juxSchemaColumn kCredits[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitycreditno").Key(),
    SchemaInteger(u"identitycustomerno").Key(),
    SchemaInteger(u"identityemployeeno"),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"reason", 80),
    SchemaText(u"amount", 15),
    SchemaText(u"paymentMethod", 25),
};

// identityvendorno is identitysupplierno of suppliers; referenceno the vendor's invoice number when a
// vendor invoice is paid.
constexpr juxSchemaColumn kPaidOuts[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityemployeeno"),
    SchemaInteger(u"identityvendorno"),
    SchemaText(u"description", 50),
    SchemaText(u"amount", 15),
    SchemaText(u"referenceno", 40),
    SchemaText(u"paymentMethod", 20),
    SchemaText(u"paidbyType", 25),
    // The vendor payment screens write and read it ("VENDORINVOICE").
    SchemaText(u"paymentType", 25).Added(),
};

constexpr juxSchemaColumn kLateFees[] = {
    SchemaText(u"CreatedDate", 10),       SchemaInteger(u"identitycustomerno").Key(),
    SchemaInteger(u"identityemployeeno"), SchemaText(u"sdate", 10).Key(),
    SchemaText(u"description", 150),      SchemaText(u"amount", 15),
};

// Read and written by nothing; the drawer settings are kept in a file of their own.
constexpr juxSchemaColumn kCashDrawerSettings[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"key_combination", 50),
};

// One row: the twelve denominations of the cashier's count, highest first.
constexpr juxSchemaColumn kCurrencyDenominations[] = {
    SchemaInteger(u"identityemployeeno"), SchemaText(u"denomination1", 10),
    SchemaText(u"denomination2", 10),     SchemaText(u"denomination3", 10),
    SchemaText(u"denomination4", 10),     SchemaText(u"denomination5", 10),
    SchemaText(u"denomination6", 10),     SchemaText(u"denomination7", 10),
    SchemaText(u"denomination8", 10),     SchemaText(u"denomination9", 10),
    SchemaText(u"denomination10", 10),    SchemaText(u"denomination11", 10),
    SchemaText(u"denomination12", 10),
};

constexpr juxSchemaIndex kByDateAndCustomer[] = {SchemaIndex(u"sdate"), SchemaIndex(u"identitycustomerno"),
                                                 SchemaIndex(u"updatedatetime")};
constexpr juxSchemaIndex kByDate[] = {SchemaIndex(u"sdate"), SchemaIndex(u"updatedatetime")};

constexpr juxSchemaTable kTables[] = {
    {u"customercreditcards", kCustomerCreditCards, kCustomerCreditCardsIndexes},
    {u"payments", kPayments, kPaymentsIndexes},
    {u"refunds", kRefunds, kByDateAndCustomer},
    {u"credits", kCredits, kByDateAndCustomer},
    {u"paidouts", kPaidOuts, kByDate},
    {u"latefees", kLateFees, kByDateAndCustomer},
    {u"cash_drawer_settings", kCashDrawerSettings, {}},
    {u"currency_denominations", kCurrencyDenominations, {}},
};

} // namespace

std::span<const juxSchemaTable> CardPaymentCashTables() {
    return kTables;
}
