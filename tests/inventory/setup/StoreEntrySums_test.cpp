// The sums of the store's daily entries for the department and item tree, over fixture rows of the three
// store tables on the record-file database, an SQLite file and the MariaDB test server.
#include "inventory/setup/StoreEntrySums.h"

#include "InventorySetupFixture.h"
#include "schema/StoreAssetGarageTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test starts from these store tables alone and fills them through the three helpers. Every
// row carries the same date, so only key, flag, active mark and numbers decide what is summed.
class StoreEntrySumsTest : public InventorySetupTest {
  protected:
    void SetUp() override {
        InventorySetupTest::SetUp();
        // A fatal failure or skip in the base SetUp ends only that function, so without this check
        // the tables would be created on a fixture that was never made ready.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const juxSchemaTable& table : StoreAssetGarageTables()) {
            const juxString name(table.name);
            if (name == u"store_item_sales" || name == u"store_department_sales" || name == u"store_purchases") {
                CreateSchemaTable(*m_db, table);
            }
        }
    }
    // One table holds both kinds of line: a department line is summed by amount, an item line by
    // quantity. The tests therefore give both values, and the flag decides which one counts.
    void Purchase(const juxString& dept, const juxString& item, const juxString& flag, const juxString& amount,
                  const juxString& quantity, const juxString& active = u"Y") {
        AddRow(u"store_purchases", {{u"sdate", u"2026-01-02"}, {u"identitydeptno", dept}, {u"identityitemno", item},
                                    {u"isDepartment", flag}, {u"amount", amount}, {u"quantity", quantity},
                                    {u"isActive", active}});
    }
    void DepartmentSale(const juxString& dept, const juxString& amount, const juxString& active = u"Y") {
        AddRow(u"store_department_sales",
               {{u"sdate", u"2026-01-02"}, {u"identitydeptno", dept}, {u"salesamount", amount}, {u"isActive", active}});
    }
    void ItemSale(const juxString& item, const juxString& quantity, const juxString& active = u"Y") {
        AddRow(u"store_item_sales",
               {{u"sdate", u"2026-01-02"}, {u"identityitemno", item}, {u"quantity", quantity}, {u"isActive", active}});
    }
};

TEST_P(StoreEntrySumsTest, DepartmentLinesAndItemLinesAreToldApartByTheFlag) {
    // Department 1: purchases 60 + 40 ("Y" and "y"), sales 100.25 + 50.25; item lines, inactive rows and
    // another department's rows never count.
    Purchase(u"1", u"0", u"Y", u"60.00", u"1");
    Purchase(u"1", u"0", u"y", u"40.00", u"1");
    // Serves two cases: its 999 must stay out of department 1's purchases, while its quantity 5 is
    // the first part of item 7's purchases.
    Purchase(u"1", u"7", u"", u"999", u"5");
    Purchase(u"1", u"0", u"Y", u"500", u"1", u"N");
    Purchase(u"2", u"0", u"Y", u"77", u"1");
    DepartmentSale(u"1", u"100.25");
    DepartmentSale(u"1", u"50.25");
    DepartmentSale(u"1", u"1000", u"N");
    DepartmentSale(u"2", u"3");
    // Item 7: purchased 5 (empty flag) + 2.9 (counts 2, "N" flag); the "y" line is the department's;
    // sold 3.9 (counts 3) + 1.
    Purchase(u"3", u"7", u"y", u"10", u"4");
    // With the 5 above, the uncut total would be 7.9; the expected 7 shows that the fraction is
    // dropped. Its amount of 10 must not reach department 3, whose active lines would otherwise
    // come to 30 instead of 10.
    Purchase(u"3", u"7", u"N", u"10", u"2.9");
    Purchase(u"3", u"7", u"", u"10", u"8", u"N");
    Purchase(u"3", u"8", u"", u"10", u"8");
    ItemSale(u"7", u"3.9");
    ItemSale(u"7", u"1");
    ItemSale(u"7", u"6", u"N");
    ItemSale(u"8", u"6");
    const struct {
        const char* name;
        bool department;
        const char16_t* key;
        double first;  // sales / sold
        double second; // purchases / purchased
    } cases[] = {
        {"department 1", true, u"1", 150.50, 100.00},
        {"department 3, only a lower-case department line", true, u"3", 0, 10},
        {"a department without rows", true, u"9", 0, 0},
        {"item 7", false, u"7", 4, 7},
        {"item 8", false, u"8", 6, 8},
        {"an item without rows", false, u"99", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -1, so a function that leaves an output unset when there are no rows
        // fails instead of passing as 0.
        double first = -1;
        double second = -1;
        if (c.department) {
            SumDepartmentSalesAndPurchases(c.key, first, second);
        } else {
            SumItemSalesAndPurchases(c.key, first, second);
        }
        EXPECT_DOUBLE_EQ(first, c.first);
        EXPECT_DOUBLE_EQ(second, c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreEntrySumsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
