// Columns and indexes of the account charge, return and shipment tables.
#include "schema/ChargeReturnShipmentTables.h"

namespace {

// One row per charge to a customer account that is not an invoice (an account sale).
constexpr juxSchemaColumn kCustomerOtherCharges[] = {
    SchemaText(u"CreatedDate", 10),      SchemaInteger(u"identitycustomerno", 80),
    SchemaText(u"itemdescription", 100), SchemaText(u"buyername", 50),
    SchemaText(u"amount", 10),           SchemaText(u"sdate", 10).Key(),
    SchemaText(u"enteredby", 50),
};
constexpr juxSchemaIndex kCustomerOtherChargesIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"updatedatetime"),
};

// One row per return document; identityinvoiceno from the counter "IDENTITYINVOICENO", so a
// number belongs to a sale or to a return, never both.
constexpr juxSchemaColumn kReturnsHeader[] = {
    SchemaText(u"CreatedDate", 10),           SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"identityemployeeno", 80), SchemaInteger(u"identitycustomerno"),
    SchemaText(u"sdate", 10).Key(),
};
constexpr juxSchemaIndex kReturnsHeaderIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identitycustomerno"),
    SchemaUniqueIndex(u"identityinvoiceno"),
};

// One row per line of a return document.
constexpr juxSchemaColumn kReturns[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"salesinvoiceno").Key(),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityitemno").Key(),
    SchemaText(u"scancode", 30),
    SchemaText(u"partnumber", 30),
    SchemaText(u"weight", 15),
    SchemaText(u"itemdescription", 40),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 15),
    SchemaText(u"unitprice", 10),
    SchemaText(u"optionsprice", 10),
    SchemaText(u"taxamount", 10),
    SchemaText(u"taxrate", 10),
    SchemaText(u"discountpercent", 10),
    SchemaText(u"discountamount", 10),
};
constexpr juxSchemaIndex kReturnsIndexes[] = {
    SchemaIndex(u"sdate"),          SchemaIndex(u"identityinvoiceno"), SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"identityitemno"), SchemaIndex(u"scancode"),          SchemaIndex(u"updatedatetime"),
    // Covers the stock figures' returned sum.
    SchemaIndex(u"identityitemno,isactive,quantity"),
    // A return's save reads the earlier returns against its original sale inside its unit of work.
    SchemaIndex(u"salesinvoiceno"),
};

// Read and written by no screen; kept in every database.
constexpr juxSchemaColumn kShippingsHeader[] = {
    SchemaText(u"CreatedDate", 10),           SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"identityemployeeno", 80), SchemaInteger(u"identitycustomerno"),
    SchemaText(u"trackingnumber", 50),        SchemaInteger(u"identityshipcodeno"),
    SchemaInteger(u"identityshipcompanyno"),  SchemaText(u"sdate", 10).Key(),
};
constexpr juxSchemaIndex kShippingsHeaderIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityinvoiceno"),
    SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"trackingnumber"),
};

// Filled by no screen: the line columns of returns, taxrate before taxamount.
constexpr juxSchemaColumn kShippings[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"salesinvoiceno").Key(),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityitemno").Key(),
    SchemaText(u"scancode", 30),
    SchemaText(u"partnumber", 30),
    SchemaText(u"weight", 15),
    SchemaText(u"itemdescription", 40),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 15),
    SchemaText(u"unitprice", 10),
    SchemaText(u"optionsprice", 10),
    SchemaText(u"taxrate", 10),
    SchemaText(u"taxamount", 10),
    SchemaText(u"discountpercent", 10),
    SchemaText(u"discountamount", 10),
};
constexpr juxSchemaIndex kShippingsIndexes[] = {
    SchemaIndex(u"sdate"),          SchemaIndex(u"identityinvoiceno"),
    SchemaIndex(u"salesinvoiceno"), SchemaIndex(u"identitycustomerno"),
    SchemaIndex(u"identityitemno"), SchemaIndex(u"scancode"),
};

constexpr juxSchemaTable kTables[] = {
    {u"customer_other_charges", kCustomerOtherCharges, kCustomerOtherChargesIndexes},
    {u"returns_header", kReturnsHeader, kReturnsHeaderIndexes},
    {u"returns", kReturns, kReturnsIndexes},
    {u"shippings_header", kShippingsHeader, kShippingsHeaderIndexes},
    {u"shippings", kShippings, kShippingsIndexes},
};

} // namespace

std::span<const juxSchemaTable> ChargeReturnShipmentTables() {
    return kTables;
}
