// Columns and indexes of the customer tables.
#include "schema/CustomerTables.h"

namespace {

// One row per account customer; identitycustomerno from the counter "IDENTITYCUSTOMERNO", smscarrierno
// a smscarrier number, creditcardno field-cipher text. The walk-in customer (99999999) has no row.
constexpr juxSchemaColumn kCustomers[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitycustomerno").Key(),
    SchemaText(u"accountno", 30),
    SchemaText(u"wholesalecustomer", 1),
    SchemaText(u"customername", 50),
    SchemaText(u"customerfirstname", 25),
    SchemaText(u"customerlastname", 25),
    SchemaText(u"customeraddress", 60),
    SchemaText(u"customeraddressLine2", 60),
    SchemaText(u"customercity", 35),
    SchemaText(u"customerstate", 20),
    SchemaText(u"customerzipcode", 15),
    SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"customertelephone", 14),
    SchemaText(u"customerfax", 14),
    SchemaText(u"dateofbirth", 10),
    SchemaText(u"anniversary", 10),
    SchemaText(u"donotcontact", 1),
    SchemaText(u"smsno", 20),
    SchemaInteger(u"smscarrierno").Key(),
    SchemaText(u"donotconfirmappointments", 1),
    SchemaText(u"email", 50),
    SchemaText(u"gender", 1),
    SchemaText(u"initialbalance", 14),
    SchemaText(u"customerbalance", 14),
    SchemaText(u"max_allowable_balance", 10),
    SchemaText(u"shiptoaddress", 60),
    SchemaText(u"shiptoaddressLine2", 60),
    SchemaText(u"shiptocity", 35),
    SchemaText(u"shiptostate", 20),
    SchemaText(u"shiptozipcode", 15),
    SchemaText(u"isinternationalshiptoaddress", 1),
    SchemaText(u"contactname", 40),
    SchemaText(u"contactphone", 14),
    SchemaText(u"contactextension", 10),
    SchemaText(u"contactemail", 100),
    SchemaText(u"paymentterm", 10),
    SchemaText(u"customersince", 10),
    SchemaText(u"lastvisitdate", 10),
    SchemaText(u"totalexpenditures", 15),
    SchemaInteger(u"referredbycustno"),
    SchemaText(u"referredbycustname", 50),
    SchemaText(u"referrercredited", 1),
    SchemaText(u"referrercreditamount", 15),
    SchemaText(u"includeinmailinglist", 1),
    SchemaText(u"discountonproducts", 3),
    SchemaText(u"discountonservices", 3),
    SchemaInteger(u"employeeno"),
    SchemaText(u"creditcardno", 30),
    SchemaText(u"credittype", 20),
    SchemaText(u"creditexpdate", 10),
    SchemaText(u"creditcardowner", 40),
    SchemaText(u"customernote", 155),
    SchemaText(u"appointmentnote", 155),
    SchemaText(u"discountlevel", 1),
    SchemaText(u"tax_exempt", 1),
    SchemaText(u"tax_exempt_reason", 60),
    SchemaText(u"override_defaulttax", 1),
    SchemaText(u"taxrate", 10),
    SchemaText(u"picturefilename", 30),
    SchemaText(u"lastbillingdate", 10),
    SchemaText(u"customertype", 25),
    SchemaText(u"customfield1label", 30),
    SchemaText(u"customfield1", 30),
    SchemaText(u"customfield2label", 30),
    SchemaText(u"customfield2", 30),
    SchemaText(u"customfield3label", 30),
    SchemaText(u"customfield3", 30),
    SchemaText(u"customfield4label", 30),
    SchemaText(u"customfield4", 30),
};

constexpr juxSchemaIndex kCustomersIndexes[] = {
    SchemaUniqueIndex(u"identitycustomerno"), SchemaIndex(u"customername"),
    SchemaIndex(u"customerfirstname"),        SchemaIndex(u"customerlastname"),
    SchemaIndex(u"customertelephone"),
};

// One row per customer type; customers.customertype keeps the name.
constexpr juxSchemaColumn kCustomerTypes[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"customertype", 25),
};

// One row per statement of the customer consent form.
constexpr juxSchemaColumn kConsentTerms[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"termtext", 400),
};

// Read and written by no screen; kept in every database.
constexpr juxSchemaColumn kCustomerAuthorizedContacts[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitycustomerno").Key(),
    SchemaText(u"name", 50),
    SchemaText(u"address", 60),
    SchemaText(u"addressLine2", 60),
    SchemaText(u"city", 35),
    SchemaText(u"state", 20),
    SchemaText(u"zipcode", 15),
    SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"telephone", 14),
    SchemaText(u"id", 20),
    SchemaText(u"note", 60),
};

// Read and written by no screen; identitypaymentmethodno from the counter "IDENTITYPAYMENTMETHODNO",
// from which nothing draws.
constexpr juxSchemaColumn kCustomerPaymentMethods[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitypaymentmethodno").Key(),
    SchemaInteger(u"identitycustomerno").Key(),
    SchemaText(u"accountno", 25),
    SchemaText(u"accountname", 40),
    SchemaText(u"accounttype", 15),
    SchemaText(u"description", 50),
    SchemaText(u"expirationdate", 10),
};

constexpr juxSchemaTable kTables[] = {
    {u"customers", kCustomers, kCustomersIndexes},
    {u"customertypes", kCustomerTypes, {}},
    {u"consentterms", kConsentTerms, {}},
    {u"customer_authorized_contacts", kCustomerAuthorizedContacts, {}},
    {u"customer_payment_methods", kCustomerPaymentMethods, {}},
};

} // namespace

std::span<const juxSchemaTable> CustomerTables() {
    return kTables;
}
