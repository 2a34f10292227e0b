// The fixture of the inventory tests that need tables: the sales fixture's tables and database
// (tests/sales/SalesTablesFixture.h: a fresh database of the back-end given as the parameter behind a
// CountingDatabase) plus the history tables the stock code reads (inventory_groups, purchase_order,
// received_inventory, store_purchases, store_item_sales, returns, shippings), with the inventory
// module's own services installed over the sales stand-ins and the counter "IDENTITYITEMNO" at 500.
#pragma once

#include "inventory/juxInventoryServices.h"
#include "schema/ChargeReturnShipmentTables.h"
#include "schema/ProductTables.h"
#include "schema/StoreAssetGarageTables.h"
#include "schema/VendorPurchasingTables.h"
#include "tests/sales/SalesTablesFixture.h"

#include <span>
#include <string>
#include <vector>

class InventoryTablesTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        const char16_t* const wanted[] = {u"inventory_groups", u"purchase_order",   u"received_inventory",
                                          u"store_purchases",  u"store_item_sales", u"returns",
                                          u"shippings"};
        for (std::span<const juxSchemaTable> group :
             {ProductTables(), VendorPurchasingTables(), StoreAssetGarageTables(),
              ChargeReturnShipmentTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : wanted) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(*m_db, table);
                    }
                }
            }
        }
        AddRow(u"identitykeys",
               {{u"keyname", u"IDENTITYITEMNO"}, {u"keyvalue", u"500"}, {u"isActive", u"Y"}});
        juxInstallInventoryServices();
    }

    // An active product: its number and SKU, then further columns.
    void AddProduct(const juxString& number, const juxString& sku, std::vector<SalesColumnValue> more = {}) {
        more.insert(more.begin(),
                    {{u"identityitemno", number}, {u"scancode", sku}, {u"itemdescription", sku}});
        if (std::none_of(more.begin(), more.end(),
                         [](const SalesColumnValue& v) { return v.first == u"isActive"; })) {
            more.push_back({u"isActive", u"Y"});
        }
        AddRow(u"inventory", more);
    }
    // One member row of a package.
    void Member(const juxString& package, const juxString& item, const juxString& quantity,
                const juxString& active) {
        AddRow(u"inventory_groups", {{u"identitygroupno", package},
                                     {u"identityitemno", item},
                                     {u"quantity", quantity},
                                     {u"isActive", active}});
    }
    // actualinventory / calculatedinventory / onorderinventory of each product, "number:a/c/o".
    std::vector<std::string> Stock() {
        return Rows(u"inventory",
                    {u"identityitemno", u"actualinventory", u"calculatedinventory", u"onorderinventory"});
    }
};
