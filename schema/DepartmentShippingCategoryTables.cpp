// Columns and indexes of the department, shipping-code and category tables.
#include "schema/DepartmentShippingCategoryTables.h"

namespace {

// One row per store department; identitydeptno from the counter "IDENTITYDEPTNO".
constexpr juxSchemaColumn kDepartment[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitydeptno").Key(),
    SchemaText(u"deptdescription", 40),
    SchemaText(u"reportedseparately", 1),
    SchemaText(u"manager", 50),
    SchemaText(u"location", 60),
    SchemaText(u"description", 100),
    SchemaText(u"amount", 15),
};
constexpr juxSchemaIndex kDepartmentIndexes[] = {
    SchemaUniqueIndex(u"identitydeptno"),
};

// Read and written by no screen; kept in every database.
constexpr juxSchemaColumn kFobcodes[] = {
    SchemaText(u"sdate", 10), SchemaText(u"CreatedDate", 10), SchemaInteger(u"identityfobcodeno").Key(),
    SchemaText(u"code", 20),  SchemaText(u"description", 40),
};
constexpr juxSchemaIndex kFobcodesIndexes[] = {
    SchemaUniqueIndex(u"identityfobcodeno"),
};

// Written by no screen; loading a saved invoice reads the code of its shipping company.
constexpr juxSchemaColumn kShipcodes[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityshipcodeno").Key(),
    SchemaInteger(u"identityshipcompanyno").Key(),
    SchemaText(u"shippingcompanyname", 40),
    SchemaText(u"code", 20),
    SchemaText(u"description", 40),
};

// Written by no screen; loading a saved invoice reads its shipping company.
constexpr juxSchemaColumn kShipcompany[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityshipcompanyno").Key(),
    SchemaText(u"name", 40),
    SchemaText(u"address", 60),
    SchemaText(u"addressLine2", 60),
    SchemaText(u"city", 35),
    SchemaText(u"state", 20),
    SchemaText(u"zipcode", 15),
    SchemaText(u"isinternationaladdress", 1),
    SchemaText(u"telephone", 14),
    SchemaText(u"fax", 14),
    SchemaText(u"email", 80),
    SchemaText(u"accountno", 50),
};
constexpr juxSchemaIndex kShipcompanyIndexes[] = {
    SchemaUniqueIndex(u"identityshipcompanyno"),
};

// One row per category, categorytype "STOCK", "BANK" or "PAIDOUT"; identitycategoryno from the
// counter "IDENTITYCATEGORYNO".
constexpr juxSchemaColumn kCategories[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identitycategoryno").Key(),
    SchemaText(u"categorytype", 20),
    SchemaText(u"reportedseparately", 1),
    SchemaInteger(u"categorynumber"),
    SchemaText(u"categoryname", 20),
    SchemaText(u"categorydescription", 50, 200),
    SchemaText(u"picturefilename", 50),
    SchemaText(u"iconbkcolor", 20),
    SchemaText(u"iconfgcolor", 20),
    SchemaText(u"taborder", 10),
};
constexpr juxSchemaIndex kCategoriesIndexes[] = {
    SchemaUniqueIndex(u"identitycategoryno"),
    SchemaIndex(u"categoryname"),
};

constexpr juxSchemaTable kTables[] = {
    {u"department", kDepartment, kDepartmentIndexes},
    {u"fobcodes", kFobcodes, kFobcodesIndexes},
    {u"shipcodes", kShipcodes, {}},
    {u"shipcompany", kShipcompany, kShipcompanyIndexes},
    {u"categories", kCategories, kCategoriesIndexes},
};

} // namespace

std::span<const juxSchemaTable> DepartmentShippingCategoryTables() {
    return kTables;
}
