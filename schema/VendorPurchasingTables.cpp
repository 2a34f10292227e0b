// Columns and indexes of the vendor and purchasing tables.
#include "schema/VendorPurchasingTables.h"

namespace {

// One row per vendor; identitysupplierno from the counter "IDENTITYSUPPLIERNO".
constexpr juxSchemaColumn kSuppliers[] = {
    SchemaText(u"CreatedDate", 10),       SchemaInteger(u"identitysupplierno").Key(),
    SchemaText(u"accountno", 30),         SchemaText(u"suppliername", 50),
    SchemaText(u"supplieraddress", 60),   SchemaText(u"supplieraddressLine2", 60),
    SchemaText(u"suppliercity", 35),      SchemaText(u"supplierstate", 20),
    SchemaText(u"supplierzipcode", 15),   SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"suppliertelephone", 14), SchemaText(u"supplierfax", 14),
    SchemaText(u"contactname", 40),       SchemaText(u"contactphone", 14),
    SchemaText(u"contactextension", 10),  SchemaText(u"contactemail", 100),
    SchemaText(u"paymentterm", 10),
};
constexpr juxSchemaIndex kSuppliersIndexes[] = {
    SchemaUniqueIndex(u"identitysupplierno"),
};

// Read and written by no screen: a payment to a vendor is a paidouts row.
constexpr juxSchemaColumn kPaymentstosuppliers[] = {
    SchemaText(u"CreatedDate", 10),       SchemaInteger(u"identitypaymentno").Key(),
    SchemaInteger(u"identityinvoiceno"),  SchemaInteger(u"identitysupplierno"),
    SchemaInteger(u"identityemployeeno"), SchemaText(u"sdate", 10).Key(),
    SchemaText(u"paymentamount", 15),     SchemaText(u"paymenttype", 15),
    SchemaText(u"paymentno", 25),         SchemaText(u"paymentexpdate", 10),
};

// One row per purchase order; identityorderno from the counter "IDENTITYORDERNO". A void keeps
// the row with isActive "N" and stores its reason, date and employee in the three columns
// this system adds at the end.
constexpr juxSchemaColumn kPurchaseOrderHeader[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitysupplierno", 80),
    SchemaInteger(u"identityorderno").Key(),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"shipvia", 30),
    SchemaText(u"fob", 30),
    SchemaText(u"shippingterms", 30),
    SchemaText(u"note", 125).Added(),
    SchemaText(u"voideddate", 10).Key().Added(),
    SchemaInteger(u"voidedbyemployee", 80).Added(),
};
constexpr juxSchemaIndex kPurchaseOrderHeaderIndexes[] = {
    SchemaUniqueIndex(u"identityorderno"),
};

// One row per line of a purchase order, linked by identityorderno.
constexpr juxSchemaColumn kPurchaseOrder[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitysupplierno", 80),
    SchemaInteger(u"identityorderno").Key(),
    SchemaInteger(u"identityitemno").Key(),
    SchemaText(u"partnumber", 30),
    SchemaText(u"weight", 15),
    SchemaText(u"itemdescription", 40),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 15),
    SchemaText(u"unitprice", 10),
    SchemaText(u"optionsprice", 10),
};
constexpr juxSchemaIndex kPurchaseOrderIndexes[] = {
    SchemaIndex(u"identityorderno"),
    SchemaIndex(u"identitysupplierno"),
    SchemaIndex(u"identityitemno"),
    // Covers the stock recount's on-order sum.
    SchemaIndex(u"identityitemno,isactive,quantity"),
};

// One row per vendor invoice (identitysupplierno and invoicenumber) with its totals,
// terms and due date.
constexpr juxSchemaColumn kReceivedInventoryHeader[] = {
    SchemaText(u"CreatedDate", 10),  SchemaInteger(u"identitysupplierno", 80),
    SchemaText(u"paymentterm", 10),  SchemaText(u"invoicenumber", 30),
    SchemaText(u"invoiceTotal", 20), SchemaText(u"paymentsTotal", 20),
    SchemaText(u"paid", 1),          SchemaText(u"paiddate", 10),
    SchemaText(u"duedate", 10),
};

// One row per product received, carrying its vendor invoice.
constexpr juxSchemaColumn kReceivedInventory[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitysupplierno", 80),
    SchemaInteger(u"identityorderno").Key(),
    SchemaInteger(u"identityitemno").Key(),
    SchemaText(u"scancode", 30),
    SchemaText(u"partnumber", 30),
    SchemaText(u"weight", 15),
    SchemaText(u"itemdescription", 40),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 15),
    SchemaText(u"unitprice", 10),
    SchemaText(u"paymentterm", 10),
    SchemaText(u"invoicenumber", 30),
};
constexpr juxSchemaIndex kReceivedInventoryIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityitemno"),
    SchemaIndex(u"scancode"),
    SchemaIndex(u"updatedatetime"),
    // Covers the stock figures' received sum.
    SchemaIndex(u"identityitemno,isactive,quantity"),
};

constexpr juxSchemaTable kTables[] = {
    {u"suppliers", kSuppliers, kSuppliersIndexes},
    {u"paymentstosuppliers", kPaymentstosuppliers, {}},
    {u"purchase_order_header", kPurchaseOrderHeader, kPurchaseOrderHeaderIndexes},
    {u"purchase_order", kPurchaseOrder, kPurchaseOrderIndexes},
    {u"received_inventory_header", kReceivedInventoryHeader, {}},
    {u"received_inventory", kReceivedInventory, kReceivedInventoryIndexes},
};

} // namespace

std::span<const juxSchemaTable> VendorPurchasingTables() {
    return kTables;
}
