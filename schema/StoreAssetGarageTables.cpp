// Columns and indexes of the store, asset, adjustment and garage tables.
#include "schema/StoreAssetGarageTables.h"

namespace {

// One row per product sold in the store on a day (sdate).
constexpr juxSchemaColumn kStoreItemSales[] = {
    SchemaText(u"sdate", 10).Key(),      SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identityitemno"),    SchemaText(u"unitprice", 15),
    SchemaText(u"quantity", 15),         SchemaText(u"amount", 15),
    SchemaInteger(u"identitytaxno"),     SchemaText(u"taxrate", 10),
    SchemaInteger(u"salespersonno", 80),
};

// Covers the stock figures' sold sum of the store's days.
constexpr juxSchemaIndex kStoreItemSalesIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityitemno,isactive,quantity"),
};

// One row per department with store sales on a day.
constexpr juxSchemaColumn kStoreDepartmentSales[] = {
    SchemaText(u"sdate", 10).Key(),      SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitydeptno"),    SchemaText(u"salesamount", 15),
    SchemaInteger(u"salespersonno", 80),
};

// One row per store purchase invoice; identityinvoiceno from the counter "IDENTITYINVOICENO",
// which numbers the sales invoices too.
constexpr juxSchemaColumn kStorePurchasesHeader[] = {
    SchemaText(u"sdate", 10).Key(),           SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitysupplierno", 80), SchemaInteger(u"identityinvoiceno", 80),
    SchemaText(u"supplier_invoiceno", 30),
};

// One row per line of a store purchase invoice: a product line, or a department line with
// isDepartment "Y".
constexpr juxSchemaColumn kStorePurchases[] = {
    SchemaInteger(u"identityinvoiceno", 80),
    SchemaInteger(u"identitydeptno", 80),
    SchemaInteger(u"identityitemno", 80),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 10),
    SchemaText(u"unitprice", 10),
    SchemaText(u"amount", 15),
    SchemaText(u"isDepartment", 1),
};
constexpr juxSchemaIndex kStorePurchasesIndexes[] = {
    SchemaIndex(u"sdate"),
    SchemaIndex(u"identityinvoiceno"),
    // Covers the stock figures' received sum of the product lines.
    SchemaIndex(u"identityitemno,isactive,isDepartment,quantity"),
};

// One row per kind of asset (assettypes) and day: the amount counted at the end of the day.
constexpr juxSchemaColumn kAssets[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityassetno", 80),
    SchemaText(u"amount", 12),
};

// One row per product sold at a package price on a day.
constexpr juxSchemaColumn kPriceAdjustments[] = {
    SchemaText(u"sdate", 10).Key(),       SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identityitemno", 80), SchemaText(u"soldunits", 15),
    SchemaText(u"unitprice", 15),         SchemaText(u"unitsperpackage", 15),
    SchemaText(u"packageprice", 15),
};

// The three garage tables are read and written by no screen; their columns are columns of
// inventory (currentinventory aside), invoice_header and invoice_detail.
constexpr juxSchemaColumn kGarageinventory[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityitemno").Key(),
    SchemaInteger(u"identitycategoryno"),
    SchemaText(u"scancode", 30),
    SchemaText(u"manufacturercode", 30),
    SchemaText(u"vendorcode", 30),
    SchemaText(u"itemdescription", 40),
    SchemaInteger(u"lastvendorno"),
    SchemaText(u"make", 20),
    SchemaText(u"style", 20),
    SchemaText(u"weight", 15),
    SchemaText(u"itemsize", 15),
    SchemaInteger(u"identitysalestaxno", 80),
    SchemaText(u"location", 30),
    SchemaText(u"picturefilename", 50),
    SchemaText(u"unitprice", 15),
    SchemaText(u"lastcost", 15),
    SchemaText(u"lastcostdate", 10),
    SchemaText(u"currentinventory", 15),
    SchemaText(u"onorderinventory", 15),
    SchemaText(u"taxable", 1),
};

constexpr juxSchemaColumn kGarageInvoiceHeader[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityinvoiceno").Key(),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"voideddate", 10).Key(),
    SchemaInteger(u"voidedbyemployee", 80),
    SchemaText(u"invoiceTotal", 15),
    SchemaText(u"paymentTotal", 15),
    SchemaText(u"isTaxExempt", 1),
    SchemaText(u"note", 125),
    SchemaText(u"contactname", 40),
    SchemaText(u"contactemail", 55),
};

constexpr juxSchemaColumn kGarageInvoiceDetail[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitycustomerno"),
    SchemaInteger(u"identityinvoiceno").Key(),
    SchemaInteger(u"identityitemno").Key(),
    SchemaText(u"scancode", 30),
    SchemaText(u"weight", 15),
    SchemaText(u"itemdescription", 60),
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"quantity", 15),
    SchemaText(u"unitprice", 10),
    SchemaText(u"taxrate", 10),
    SchemaText(u"taxamount", 10),
    SchemaText(u"discountpercent", 10),
    SchemaText(u"discountamount", 10),
    SchemaInteger(u"identitysalestaxno"),
};

constexpr juxSchemaIndex kByDate[] = {SchemaIndex(u"sdate")};

constexpr juxSchemaTable kTables[] = {
    {u"store_item_sales", kStoreItemSales, kStoreItemSalesIndexes},
    {u"store_department_sales", kStoreDepartmentSales, kByDate},
    {u"store_purchases_header", kStorePurchasesHeader, kByDate},
    {u"store_purchases", kStorePurchases, kStorePurchasesIndexes},
    {u"assets", kAssets, kByDate},
    {u"price_adjustments", kPriceAdjustments, kByDate},
    {u"garageinventory", kGarageinventory, {}},
    {u"garage_invoice_header", kGarageInvoiceHeader, {}},
    {u"garage_invoice_detail", kGarageInvoiceDetail, {}},
};

} // namespace

std::span<const juxSchemaTable> StoreAssetGarageTables() {
    return kTables;
}
