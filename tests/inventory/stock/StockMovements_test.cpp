// The stock movements over the schema's tables on every back-end: sales, voids and returns move the two
// stock columns by the signed quantity with two decimals, a package moves its active members and never
// its own row, receiving lowers the on-order quantity by the size of the quantity, the failures
// answer false as a caller observes them, and a product without an active row fails no sale's unit.
#include "inventory/stock/StockMovements.h"

#include "tests/inventory/InventoryTablesFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StockMovementsTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddProduct(
            u"10", u"A",
            {{u"actualinventory", u"10"}, {u"calculatedinventory", u""}, {u"onorderinventory", u"3.00"}});
        AddProduct(u"11", u"B", {{u"actualinventory", u"0"}, {u"calculatedinventory", u"0"}});
        AddProduct(u"12", u"S",
                   {{u"isService", u"Y"}, {u"actualinventory", u"1"}, {u"calculatedinventory", u"1"}});
        AddProduct(u"9", u"P",
                   {{u"groupitem", u"Y"}, {u"actualinventory", u"5"}, {u"calculatedinventory", u"5"}});
        AddProduct(u"13", u"Q", {{u"groupitem", u"y"}});
        AddProduct(u"14", u"GONE", {{u"actualinventory", u"4"}, {u"isActive", u"N"}});
        Member(u"9", u"10", u"2", u"Y");
        Member(u"9", u"11", u"0.5", u"Y");
        Member(u"9", u"14", u"1", u"Y");
        Member(u"9", u"99", u"1", u"Y");
        Member(u"13", u"10", u"1", u"N");
    }
    // Every column of the package rows, as stored.
    std::vector<std::string> PackageRows() {
        std::vector<std::string> rows;
        for (const std::string& row : ReadWholeTable(*m_db, u"inventory")) {
            if (row.find("scancode=P|") != std::string::npos ||
                row.find("scancode=Q|") != std::string::npos) {
                rows.push_back(row);
            }
        }
        return rows;
    }
};

TEST_P(StockMovementsTest, EachMovementChangesExactlyTheStockItShould) {
    struct Step {
        const char* name;
        bool receive;
        const char16_t* item;
        int quantity;
        bool result;
        std::vector<std::string> stock; // products 10, 11, 12 (the others never move)
    };
    const std::vector<std::string> start = {"10|10||3.00", "11|0|0|", "12|1|1|"};
    const Step steps[] = {
        {"nothing to move", false, u"10", 0, true, start},
        {"three sold", false, u"10", -3, true, {"10|7.00|-3.00|3.00", "11|0|0|", "12|1|1|"}},
        {"two packages sold", false, u"9", -2, true, {"10|3.00|-7.00|3.00", "11|-1.00|-1.00|", "12|1|1|"}},
        {"the package sale voided", false, u"9", 2, true, {"10|7.00|-3.00|3.00", "11|0.00|0.00|", "12|1|1|"}},
        {"a package without active members",
         false,
         u"13",
         -4,
         true,
         {"10|7.00|-3.00|3.00", "11|0.00|0.00|", "12|1|1|"}},
        {"a service moves too",
         false,
         u"12",
         -1,
         true,
         {"10|7.00|-3.00|3.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"a deleted product",
         false,
         u"14",
         1,
         false,
         {"10|7.00|-3.00|3.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"an unknown product",
         false,
         u"98",
         1,
         false,
         {"10|7.00|-3.00|3.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"receiving nothing", true, u"10", 0, true, {"10|7.00|-3.00|3.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"five received", true, u"10", 5, true, {"10|12.00|2.00|0.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"the received line deleted",
         true,
         u"10",
         -5,
         true,
         {"10|7.00|-3.00|0.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"received into a package",
         true,
         u"9",
         3,
         false,
         {"10|7.00|-3.00|0.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"received into a deleted product",
         true,
         u"14",
         3,
         false,
         {"10|7.00|-3.00|0.00", "11|0.00|0.00|", "12|0.00|0.00|"}},
        {"one received into a product without on-order",
         true,
         u"11",
         1,
         true,
         {"10|7.00|-3.00|0.00", "11|1.00|1.00|0.00", "12|0.00|0.00|"}},
    };
    const std::vector<std::string> packages = PackageRows();
    ASSERT_EQ(packages.size(), 2u);
    juxMessageBoxRecorder boxes;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Counting().ResetCounts();
        const bool result = step.receive ? ReceiveInventoryQuantity(step.item, step.quantity)
                                         : AdjustInventoryQuantity(step.item, step.quantity);
        EXPECT_EQ(result, step.result);
        std::vector<std::string> stock = Stock();
        stock.resize(3);
        EXPECT_EQ(stock, step.stock);
        if (step.quantity == 0) {
            EXPECT_EQ(Counting().created, 0);
        }
    }
    EXPECT_EQ(PackageRows(), packages);
    EXPECT_EQ(Rows(u"inventory", {u"scancode", u"actualinventory"})[5], "GONE|4");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_P(StockMovementsTest, AMemberListThatCannotBeOpenedFailsTheMoveWithoutAWindow) {
    // The move runs inside a sale's unit of work: its failure fails the sale, and no window may open
    // while the unit's transaction is.
    const std::vector<std::string> before = Stock();
    juxMessageBoxRecorder boxes;
    Counting().failOpenTable = u"inventory_groups";
    EXPECT_FALSE(AdjustInventoryQuantity(u"9", -1));
    Counting().failOpenTable = juxString();
    EXPECT_EQ(Stock(), before);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_P(StockMovementsTest, AFailedWriteAnswersFalseAndKeepsTheRow) {
    const std::vector<std::string> before = Stock();
    Counting().failUpdateTable = u"inventory";
    EXPECT_FALSE(AdjustInventoryQuantity(u"10", -1));
    EXPECT_FALSE(ReceiveInventoryQuantity(u"10", 1));
    Counting().failUpdateTable = juxString();
    EXPECT_EQ(Stock(), before);
}

TEST_P(StockMovementsTest, AProductWithoutAnActiveRowLeavesTheSalesUnitToBeStored) {
    // The application talks to the database itself, so that the moves join the unit as a sale's do.
    juxDatabase* itself = m_db;
    juxApplication::SetDatabaseFactory(
        [itself](const juxDatabaseRequest&) { return juxDatabaseOwner(itself, [](juxDatabase*) {}); });
    g_theApp().CreateDatabaseObject(SettingsPath());
    juxApplication::SetDatabaseFactory({});
    // A line of a deleted product and one of a product never stocked, then one of a stocked product.
    EXPECT_EQ(m_db->RunUnitOfWork(u"the sale",
                                  [] {
                                      EXPECT_FALSE(AdjustInventoryQuantity(u"14", -1));
                                      EXPECT_FALSE(AdjustInventoryQuantity(u"98", -1));
                                      return AdjustInventoryQuantity(u"10", -3) ? 1 : 0;
                                  }),
              1);
    std::vector<std::string> stock = Stock();
    stock.resize(1);
    EXPECT_EQ(stock, std::vector<std::string>{"10|7.00|-3.00|3.00"});
    EXPECT_EQ(Rows(u"inventory", {u"scancode", u"actualinventory"})[5], "GONE|4");
}

INSTANTIATE_TEST_SUITE_P(Backends, StockMovementsTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
