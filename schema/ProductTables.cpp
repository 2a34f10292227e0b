// Columns and indexes of the product tables.
#include "schema/ProductTables.h"

namespace {

// One row per product or service; identityitemno from the counter "IDENTITYITEMNO", scancode the SKU
// (the text "SHIPPING" is reserved), picturefilename "item_" + SKU + ".gif".
constexpr juxSchemaColumn kInventory[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityitemno").Key(),
    SchemaInteger(u"identitydeptno"),
    SchemaInteger(u"identitycategoryno"),
    SchemaText(u"scancode", 30),
    SchemaText(u"manufacturercode", 30),
    SchemaText(u"vendorcode", 30),
    SchemaText(u"itemnumber", 30),
    SchemaText(u"isService", 1),
    SchemaText(u"itemdescription", 40),
    SchemaInteger(u"sortorder", 80),
    SchemaInteger(u"lastvendorno"),
    SchemaText(u"make", 20),
    SchemaText(u"style", 20),
    SchemaText(u"weight", 15),
    SchemaText(u"itemsize", 15),
    SchemaInteger(u"identitysalestaxno", 80),
    SchemaText(u"location", 30),
    SchemaText(u"groupitem", 1),
    SchemaText(u"commissionable", 1),
    SchemaText(u"commissionrate", 10),
    SchemaText(u"commissionMethod", 1),
    SchemaText(u"picturefilename", 50),
    SchemaText(u"unitprice", 15),
    SchemaText(u"calculatedunitprice", 15),
    SchemaText(u"wholesaleprice", 15),
    SchemaText(u"lastcost", 15),
    SchemaText(u"lastcostdate", 10),
    SchemaText(u"returnprice", 15),
    SchemaText(u"initialinventory", 15),
    SchemaText(u"actualinventory", 15),
    SchemaText(u"calculatedinventory", 15),
    SchemaText(u"onorderinventory", 15),
    SchemaText(u"minquantity", 15),
    SchemaText(u"maxquantity", 15),
    SchemaText(u"reorderlevel_aboveminimum", 15),
    SchemaText(u"taxable", 1),
    SchemaText(u"allowModifiers", 1),
    SchemaText(u"isDiscountable", 1),
    SchemaText(u"minimumPrice", 15),
    SchemaText(u"color", 20),
    SchemaText(u"doNotPrintToKitchen", 1),
    SchemaText(u"taborder", 10),
    SchemaText(u"iconbkcolor", 20),
    SchemaText(u"iconfgcolor", 20),
};
constexpr juxSchemaIndex kInventoryIndexes[] = {
    SchemaUniqueIndex(u"identityitemno"), SchemaIndex(u"identitydeptno"),
    SchemaIndex(u"identitycategoryno"),   SchemaUniqueIndex(u"scancode"),
    SchemaIndex(u"manufacturercode"),     SchemaIndex(u"vendorcode"),
};

// One row per part number received for a product, with the vendor it came from.
constexpr juxSchemaColumn kInventoryParts[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityitemno").Key(),
    SchemaInteger(u"identitysupplierno").Key(),
    SchemaText(u"partnumber", 30),
    SchemaText(u"purchasedate", 10),
    SchemaText(u"lastsolddate", 10),
    SchemaText(u"lastreturneddate", 10),
};

// One row per member item of a package; identitygroupno is the package's identityitemno.
constexpr juxSchemaColumn kInventoryGroups[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitygroupno").Key(),
    SchemaInteger(u"identityitemno").Key(),
    SchemaText(u"quantity", 15),
};

// Price tiers of a product from a whole quantity on.
constexpr juxSchemaColumn kVolumeDiscount[] = {
    SchemaText(u"CreatedDate", 10), SchemaInteger(u"identityitemno").Key(), SchemaInteger(u"fromqty"),
    SchemaText(u"unitprice", 15),   SchemaText(u"wholesaleprice", 15),
};

// The option groups a product offers.
constexpr juxSchemaColumn kProductOptions[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityitemno").Key(),
    SchemaInteger(u"identityoptionno").Key(),
};

// Option groups by category; used by nothing.
constexpr juxSchemaColumn kCategoryOptions[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitycategoryno").Key(),
    SchemaInteger(u"identityoptionno").Key(),
};

// The option groups; identityoptionno from the counter "IDENTITYOPTIONNO".
constexpr juxSchemaColumn kOptionList[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityoptionno").Key(),
    SchemaText(u"name", 50),
    SchemaText(u"ismultiselect", 1),
};

// The selections of an option group; identityselectionno from the counter
// "IDENTITYOPTIONSELECTIONNO". It lists no CreatedDate: the standard column serves.
constexpr juxSchemaColumn kOptionDetail[] = {
    SchemaInteger(u"identityselectionno").Key(),
    SchemaInteger(u"identityoptionno").Key(),
    SchemaText(u"name", 50),
    SchemaText(u"pricediff", 15),
    SchemaText(u"weightdiff", 15),
    SchemaText(u"quantity", 15),
    SchemaText(u"isdefaultselection", 1),
};

// The sales tax types; identitysalestaxno from the counter "IDENTITYSALESTAXNO", taxpercent in
// percent (7.5 means 7.5 %).
constexpr juxSchemaColumn kTaxCodes[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitysalestaxno").Key(),
    SchemaText(u"taxname", 50),
    SchemaText(u"taxpercent", 10),
};
constexpr juxSchemaIndex kTaxCodesIndexes[] = {
    SchemaUniqueIndex(u"identitysalestaxno"),
    SchemaUniqueIndex(u"taxname"),
};

// The vendors that supply a product, with their prices.
constexpr juxSchemaColumn kItemSuppliers[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityitemno").Key(),
    SchemaInteger(u"identitysupplierno").Key(),
    SchemaText(u"supplieritemname", 20),
    SchemaText(u"price", 10),
    SchemaText(u"discontinued", 1),
};

constexpr juxSchemaIndex kByItem[] = {SchemaIndex(u"identityitemno")};

constexpr juxSchemaTable kTables[] = {
    {u"inventory", kInventory, kInventoryIndexes},
    {u"inventory_parts", kInventoryParts, kByItem},
    {u"inventory_groups", kInventoryGroups, {}},
    {u"volumediscount", kVolumeDiscount, {}},
    {u"productoptions", kProductOptions, {}},
    {u"categoryoptions", kCategoryOptions, {}},
    {u"optionlist", kOptionList, {}},
    {u"optiondetail", kOptionDetail, {}},
    {u"taxcodes", kTaxCodes, kTaxCodesIndexes},
    {u"item_suppliers", kItemSuppliers, kByItem},
};

} // namespace

std::span<const juxSchemaTable> ProductTables() {
    return kTables;
}
