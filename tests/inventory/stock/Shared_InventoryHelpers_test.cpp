// The stock recount over the schema's history tables on every back-end: the four sums with their
// filters and whole-unit cuts, the two formulas, what is never recounted, and the rebuild of every
// product with its question, its one update and its closing box (an error box when the write fails).
#include "inventory/stock/Shared_InventoryHelpers.h"

#include "tests/inventory/InventoryTablesFixture.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SetUp writes one product per recount rule, so a wrong result points at the rule that broke. The
// tests share these rows, and a changed quantity shifts the expected texts of the recount test,
// the cache test and the final table of the rebuild test.
class InventoryRecountTest : public InventoryTablesTest {
  protected:
    void SetUp() override {
        InventoryTablesTest::SetUp();
        // Returning from the base SetUp does not stop this one, so a failed or skipped set-up has
        // to be checked before rows are added.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // 20: the worked product.
        AddProduct(u"20", u"W", {{u"initialinventory", u"10"}, {u"actualinventory", u"55.00"}});
        // Received is 3 here plus the store purchase of 2, so 5. Sold is 3 invoiced plus 1 store
        // sale, so 4. With 1 returned, the calculated stock is 10 + 5 - 4 + 1 = 12, and 8 ordered
        // less 5 received leaves 3 on order.
        History(u"received_inventory", u"20", u"3");
        History(u"store_purchases", u"20", u"2", {{u"isDepartment", u"N"}});
        History(u"invoice_detail", u"20", u"3", {{u"itemStatus", u""}});
        // Lines with status V or R and inactive lines are not sales: counting these three would
        // raise sold from 4 to 19.
        History(u"invoice_detail", u"20", u"5", {{u"itemStatus", u"V"}});
        History(u"invoice_detail", u"20", u"4", {{u"itemStatus", u"R"}});
        History(u"invoice_detail", u"20", u"6", {}, u"N");
        History(u"store_item_sales", u"20", u"1");
        History(u"returns", u"20", u"1");
        History(u"purchase_order", u"20", u"8");
        History(u"purchase_order", u"20", u"9", {}, u"N");
        // 21: more received than ordered.
        AddProduct(u"21", u"O");
        // 4 ordered less 6 received would be -2; the on-order stock is expected to stop at 0.
        History(u"purchase_order", u"21", u"4");
        History(u"received_inventory", u"21", u"6");
        // 22: fractional sums, cut toward zero.
        AddProduct(u"22", u"F");
        History(u"received_inventory", u"22", u"2");
        History(u"received_inventory", u"22", u"0.75");
        // The sign shows the direction of the cut: -1.5 becomes -1, where rounding down would give
        // -2. Received 2.75 becomes 2, so the calculated stock is 2 - 1 = 1.
        History(u"returns", u"22", u"-1.5");
        // 23: each table's sum cut before the tables are added.
        AddProduct(u"23", u"T");
        // 2.5 and 1.5 are cut to 2 and 1 and make 3; adding them first would give 4.
        History(u"received_inventory", u"23", u"2.5");
        History(u"store_purchases", u"23", u"1.5", {{u"isDepartment", u""}});
        // 24: a fractional initial stock.
        AddProduct(u"24", u"I", {{u"initialinventory", u"7.90"}});
        // 7: history under "007" and "7".
        AddProduct(u"7", u"Z");
        // Both spellings must land on one product: 1 + 2 sold with no initial stock gives -3, so
        // the calculated stock may go below zero.
        History(u"invoice_detail", u"007", u"1", {{u"itemStatus", u""}});
        History(u"store_item_sales", u"7", u"2");
        // 25: a store purchase booked to a department.
        AddProduct(u"25", u"D", {{u"initialinventory", u"1"}});
        History(u"store_purchases", u"25", u"5", {{u"isDepartment", u"Y"}});
        // 26: no history.
        AddProduct(
            u"26", u"N",
            {{u"initialinventory", u"4"}, {u"calculatedinventory", u"9"}, {u"onorderinventory", u"9"}});
        // 27, 28: never recounted.
        AddProduct(u"27", u"S", {{u"isService", u"Y"}, {u"calculatedinventory", u"x"}});
        // The blanks and lower case check that the flag is still read as a yes. The stored "x"
        // would be overwritten if the product were recounted.
        AddProduct(u"28", u"P", {{u"groupitem", u" y "}, {u"calculatedinventory", u"x"}});
        History(u"received_inventory", u"27", u"3");
        History(u"received_inventory", u"28", u"3");
        // 30: a package of 0.5 of 31 and 2 of 32, three sold and one returned; 33 an inactive package
        // holding 31 too, and an inactive membership of 32 in 30.
        AddProduct(u"30", u"PK", {{u"groupitem", u"Y"}});
        AddProduct(u"31", u"M1", {{u"initialinventory", u"5"}});
        AddProduct(u"32", u"M2", {{u"initialinventory", u"5"}});
        AddProduct(u"33", u"PX", {{u"groupitem", u"Y"}, {u"isActive", u"N"}});
        // Three packages sold take 3 x 0.5 = 1.5 of product 31, cut to 1; cutting each package
        // alone would give 0. The one returned gives 0.5, cut to 0, so 5 - 1 = 4 remain.
        Member(u"30", u"31", u"0.5", u"Y");
        Member(u"30", u"32", u"2", u"Y");
        // If this inactive membership counted, product 32 would show 9 sold instead of 3 x 2 = 6.
        // With 2 returned its stock is 5 - 6 + 2 = 1.
        Member(u"30", u"32", u"1", u"N");
        Member(u"33", u"31", u"1", u"Y");
        History(u"invoice_detail", u"30", u"3", {{u"itemStatus", u""}});
        History(u"returns", u"30", u"1");
        History(u"invoice_detail", u"33", u"4", {{u"itemStatus", u""}});
    }
    // The list is taken by value, so the common columns are added to a copy; callers pass only
    // what is special to the table, such as itemStatus or isDepartment.
    void History(const juxString& table, const juxString& item, const juxString& quantity,
                 std::vector<SalesColumnValue> more = {}, const juxString& active = u"Y") {
        more.push_back({u"identityitemno", item});
        more.push_back({u"quantity", quantity});
        more.push_back({u"isActive", active});
        AddRow(table, more);
    }
    // The stored texts of calculatedinventory / onorderinventory / actualinventory.
    std::string Stored(const juxString& item) {
        for (const std::string& row : Rows(u"inventory", {u"identityitemno", u"calculatedinventory",
                                                          u"onorderinventory", u"actualinventory"})) {
            // The bar belongs to the match, so that item 2 would not find the row of 20. The cut
            // by length relies on item numbers being plain digits, one byte per character.
            if (row.rfind(item.ToUtf8() + "|", 0) == 0) {
                return row.substr(item.GetLength() + 1);
            }
        }
        return "missing";
    }
};

TEST_P(InventoryRecountTest, ARecountSetsTheCountedAndOnOrderStockFromTheHistory) {
    struct Case {
        const char* name;
        const char16_t* item;
        bool recounted;
        const char* outputs; // sold|onOrder|received|returned|calculated
        const char* stored;  // calculated|on order|actual
    };
    const Case cases[] = {
        {"the worked product", u"20", true, "4|3|5|1|12", "12|3|55.00"},
        {"more received than ordered", u"21", true, "0|0|6|0|6", "6|0|"},
        {"fractional sums", u"22", true, "0|0|2|-1|1", "1|0|"},
        {"two tables' sums cut one by one", u"23", true, "0|0|3|0|3", "3|0|"},
        {"a fractional initial stock", u"24", true, "0|0|0|0|7", "7|0|"},
        {"007 and 7 are one product", u"7", true, "3|0|0|0|-3", "-3|0|"},
        {"a department's purchase", u"25", true, "0|0|0|0|1", "1|0|"},
        {"no history", u"26", true, "0|0|0|0|4", "4|0|"},
        {"a service", u"27", false, "-9|-9|-9|-9|-9", "x||"},
        {"a package", u"28", false, "-9|-9|-9|-9|-9", "x||"},
        {"an unknown product", u"99", false, "-9|-9|-9|-9|-9", "missing"},
        {"a package is never recounted itself", u"30", false, "-9|-9|-9|-9|-9", "||"},
        {"half of each of three packages, cut per package total", u"31", true, "1|0|0|0|4", "4|0|"},
        {"two of each package sold and returned", u"32", true, "6|0|0|2|1", "1|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No expected count is -9, so the refused cases prove that a recount returning false
        // leaves all five outputs untouched.
        int sold = -9;
        int onOrder = -9;
        int received = -9;
        int returned = -9;
        int calculated = -9;
        EXPECT_EQ(Shared_InventoryHelpers::RecountItem(c.item, sold, onOrder, received, returned, calculated),
                  c.recounted);
        EXPECT_EQ(std::to_string(sold) + "|" + std::to_string(onOrder) + "|" + std::to_string(received) +
                      "|" + std::to_string(returned) + "|" + std::to_string(calculated),
                  c.outputs);
        // Checks the written side as well: whole numbers without decimals, and an actual stock
        // that the recount leaves as it was, such as 55.00 for product 20.
        EXPECT_EQ(Stored(c.item), c.stored);
    }
}

TEST_P(InventoryRecountTest, TheCacheSharesOneEntryPerNumericItemNumberInOrder) {
    Shared_InventoryHelpers helpers;
    EXPECT_EQ(helpers.FindOrAddEntry(u""), -1);
    EXPECT_EQ(helpers.FindOrAddEntry(u"20"), 0);
    EXPECT_EQ(helpers.FindOrAddEntry(u"7"), 0);
    EXPECT_EQ(helpers.FindOrAddEntry(u"007"), 0);
    // Product 20 was added first at 0 but moved to 1 once 7 was sorted in before it, by number and
    // not as text. The lookup of 9 shifts it again to 2, so a position is good only until the next
    // new number.
    EXPECT_EQ(helpers.FindEntry(u"20"), 1);
    EXPECT_EQ(helpers.FindEntry(u"9"), 1);
    EXPECT_EQ(helpers.FindEntry(u"20"), 2);
    int out = -1;
    // An empty number has no entry, yet the output must still be set: it goes from -1 to 0.
    helpers.SumSoldQuantities(u"", out);
    EXPECT_EQ(out, 0);
    helpers.SumSoldQuantities(u"007", out);
    EXPECT_EQ(out, 3);
    helpers.SumReceivedQuantities(u"20", out);
    EXPECT_EQ(out, 5);
    // Loaded once: later history is not seen by this object.
    History(u"received_inventory", u"20", u"100");
    helpers.SumReceivedQuantities(u"20", out);
    EXPECT_EQ(out, 5);
    Shared_InventoryHelpers fresh;
    // A new object loads the history again and sees the added row: 5 + 100 = 105.
    fresh.SumReceivedQuantities(u"20", out);
    EXPECT_EQ(out, 105);
}

TEST_P(InventoryRecountTest, ARebuildAsksWritesEveryProductInOneUpdateAndSaysHowItWent) {
    struct Case {
        const char* name;
        int answer;
        bool failUpdate;
        const char* box;    // the box after the question, "" for none
        const char* worked; // product 20 afterwards
    };
    // The order matters because all cases run on the same rows: the refused and the failed rebuild
    // must leave product 20 blank, and only the last one fills it.
    const Case cases[] = {
        {"answered no", kAnswerNo, false, "", "||55.00"},
        {"the update fails", kAnswerYes, true,
         "Error|Database Error|The inventory could not be rebuilt: ", "||55.00"},
        {"answered yes", kAnswerYes, false, "Information|Done!|All items have been rebuilt successfully",
         "12|3|55.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxMessageBoxRecorder boxes;
        boxes.SetQuestionAnswer(c.answer);
        // The failure is armed for this one call and cleared straight after it, so it cannot reach
        // the next case.
        Counting().failUpdateTable = c.failUpdate ? juxString(u"inventory") : juxString();
        Counting().ResetCounts();
        Shared_InventoryHelpers::RebuildAllItems();
        Counting().failUpdateTable = juxString();
        // Fatal on purpose, since the first box is read by index right below.
        ASSERT_GE(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Question);
        EXPECT_EQ(boxes.boxes[0].title, u"Continue with rebuilding the inventory?");
        EXPECT_EQ(boxes.boxes[0].text,
                  u"All users must be logged off the software before proceeding. Proceed?");
        std::string after;
        if (boxes.boxes.size() > 1) {
            const juxRecordedBox& box = boxes.boxes[1];
            const char* kind = box.kind == juxMessageBoxKind::Error     ? "Error"
                               : box.kind == juxMessageBoxKind::Warning ? "Warning"
                                                                        : "Information";
            after = std::string(kind) + "|" +
                    box.title.ToUtf8() + "|" + box.text.ToUtf8();
        }
        // Only as much text as the case gives is compared, because the error box goes on after the
        // colon with details that are not fixed here.
        EXPECT_EQ(after.substr(0, std::string(c.box).size()), c.box);
        EXPECT_LE(boxes.boxes.size(), 2u);
        // The failing case also expects 1: the attempted update is counted even though it stores
        // nothing.
        EXPECT_EQ(Counting().updates, c.answer == kAnswerYes ? 1 : 0);
        // Grouped queries, the package rows and their members, one pass over inventory: never one
        // query per product.
        EXPECT_LE(Counting().opened, c.answer == kAnswerYes ? 9 : 0);
        EXPECT_EQ(Stored(u"20"), c.worked);
    }
    // State after the last, successful case. Services and packages keep their old texts, "x" or
    // blank, while every other product has both numbers, including 26, whose stale 9s became 4 and
    // 0.
    EXPECT_EQ(Rows(u"inventory", {u"identityitemno", u"calculatedinventory", u"onorderinventory"}),
              (std::vector<std::string>{"20|12|3", "21|6|0", "22|1|0", "23|3|0", "24|7|0", "7|-3|0", "25|1|0",
                                        "26|4|0", "27|x|", "28|x|", "30||", "31|4|0", "32|1|0", "33||"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, InventoryRecountTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
