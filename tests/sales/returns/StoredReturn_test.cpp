// The stored side of a return on every back-end over the sale fixture: the numbers it draws, the rows
// it writes, the stock it gives back and the balance it lowers, a failed write that moves nothing and
// keeps its number, the bound of the original sale counted inside the save with the sale's number
// stored, the load of a saved return and its void.
#include "sales/invoices/Shared_InvoiceManager.h"
#include "sales/returns/ReturnLimit.h"
#include "sales/returns/ReturnRefund.h"
#include "sales/returns/StoredReturn.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "tests/sales/returns/ReturnTables.h"
#include "tests/sales/invoices/StoredInvoiceFixture.h"
#include "tests/sales/WorkedSaleInvoice.h"
#include "tests/support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one return line with the employee and the line date fixed. The date, 20260105, lies two
// days before the fixture's clock, so a check can tell the line's own date from the date of the
// return. Part number and description come from the sku: "1001" gives "P-1001" and "Item 1001".
// Tax and discount are percentages and default to 0.
RETURNLINE Line(const juxString& item, const juxString& sku, const juxString& quantity, const juxString& price,
                const juxString& tax = u"0", const juxString& discount = u"0") {
    RETURNLINE line;
    line.identityitemno = item;
    line.scancode = sku;
    line.partnumber = u"P-" + sku;
    line.itemdescription = u"Item " + sku;
    line.quantity = quantity;
    line.unitprice = price;
    line.optionsprice = u"0";
    line.taxrate = tax;
    line.discountpercent = discount;
    line.sdate = u"20260105";
    line.identityemployeeno = u"7";
    return line;
}

// Needs no database, so it is a plain TEST that runs once, while the TEST_P cases below run once
// per back-end.
TEST(ReturnExcessTextTest, NamesWhatIsLeftOrThatNothingIs) {
    const struct {
        const char16_t* description;
        double returnable;
        const char* text;
    } cases[] = {
        {u"Candy Bar", 2, "Only 2 of Candy Bar can still be returned against invoice# 1."},
        {u"Candy Bar", 0.5, "Only 0.5 of Candy Bar can still be returned against invoice# 1."},
        {u"Candy Bar", 0, "Nothing more of Candy Bar can be returned against invoice# 1."},
        // Quantities summed as doubles may leave a rounding step instead of 0.
        {u"Candy Bar", 1e-12, "Nothing more of Candy Bar can be returned against invoice# 1."},
        {u"", 3, "Only 3 of item 7 can still be returned against invoice# 1."},
        {u"", 0, "Nothing more of item 7 can be returned against invoice# 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Sale 1 and item 7 are the same in each case, so the rows with an empty description show
        // the fallback to the item number: "item 7" takes the place of the name.
        EXPECT_EQ(ReturnExcessText(ReturnExcess{u"1", u"7", c.description, c.returnable}).ToUtf8(), c.text);
    }
}

// Adds to the sale fixture what a return needs: an installed field key, the return tables and a
// clock held at one moment. It also gives the tests readers that turn rows into "a|b|c" texts and
// a switch that makes writes to one table fail.
class StoredReturnTest : public StoredInvoiceTest {
  protected:
    void SetUp() override {
        // The refund's reference is stored enciphered.
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        // A fatal failure or a skip inside the base SetUp leaves only that function, so its
        // outcome has to be asked for before m_db is dereferenced below.
        StoredInvoiceTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddReturnTables(*m_db);
        // The date part is what a return saved under this clock stores in its header: 20260107.
        ASSERT_TRUE(SetFixedClock(2026, 1, 7, 10, 30, 0));
    }
    // Undoes SetUp in reverse order. GoogleTest calls it even when SetUp returned early, so the
    // clock may be cleared here without having been set.
    void TearDown() override {
        ClearFixedClock();
        StoredInvoiceTest::TearDown();
        juxFieldKey::Uninstall();
    }

    // The balance of the first customer row, as text with two decimals. The index assumes that the
    // table holds at least one row; with none it would read past the end.
    std::string Balance() { return Rows(u"customers", {u"customerbalance"})[0]; }
    // One text per header with the columns in the order listed, such as "1001|7|5001|20260107|Y".
    // Voided headers are included, with N at the end.
    RowTexts Headers() {
        return Rows(u"returns_header",
                    {u"identityinvoiceno", u"identityemployeeno", u"identitycustomerno", u"sdate", u"isActive"});
    }
    // One text per stored line. Two of 10.00 at 8 % read
    // "1001|5001|101|1001|2|10.00|1.60|8.00|0.00|0.00|Y": the amount of the tax comes before its
    // rate, the rate of the discount before its amount.
    RowTexts ReturnRows() {
        return Rows(u"returns", {u"identityinvoiceno", u"identitycustomerno", u"identityitemno", u"scancode",
                                 u"quantity", u"unitprice", u"taxamount", u"taxrate", u"discountpercent",
                                 u"discountamount", u"isActive"});
    }

    // Writes of table (the statement given, "INSERT" or "UPDATE") refused from now on: on SQLite by a
    // trigger, elsewhere by the wrapper refusing every update of the table.
    void RefuseUpdates(const juxString& table, const juxString& statement = u"INSERT") {
        // The trigger has one fixed name, so a refusal must be lifted with AllowUpdates before the
        // next one is set up. The kind of statement matters on SQLite only; the other branch
        // passes on just the table.
        if (juxString(GetParam()) == juxDatabase::TypeSqlite) {
            ASSERT_EQ(m_env.Sql().ExecuteSQL(u"CREATE TRIGGER refused_save BEFORE " + statement + u" ON " + table +
                                                 u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END",
                                             0),
                      1);
        } else {
            Counting().failUpdateTable = table;
        }
    }
    // Must take the same branch as RefuseUpdates: it drops the trigger or empties the table name.
    // Without it the retry that follows in the tests would be refused as well.
    void AllowUpdates() {
        if (juxString(GetParam()) == juxDatabase::TypeSqlite) {
            ASSERT_EQ(m_env.Sql().ExecuteSQL(u"DROP TRIGGER refused_save", 0), 1);
        } else {
            Counting().failUpdateTable = juxString();
        }
    }
};

TEST_P(StoredReturnTest, ASaveRefusesWhatCannotBeStored) {
    struct Case {
        const char* name;
        const char16_t* customer;
        std::vector<RETURNLINE> lines;
        const char16_t* text;
        const char16_t* title;
    };
    // A return without lines is refused although its customer is valid, and a customer of "0" is
    // treated like an empty one.
    const Case cases[] = {
        {"no lines", u"5001", {}, u"Invoice does not contain any items.", u"Blank invoice cannot be saved."},
        {"customer 0",
         u"0",
         {Line(u"101", u"1001", u"1", u"10.00")},
         u"Unable to determine the selected customer.",
         u"Cannot save returns."},
        {"no customer",
         u"",
         {Line(u"101", u"1001", u"1", u"10.00")},
         u"Unable to determine the selected customer.",
         u"Cannot save returns."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxMessageBoxRecorder boxes;
        StoredReturn stored;
        stored.Start(c.customer);
        EXPECT_EQ(stored.Save(c.lines), StoredReturn::SaveResult::NotSaved);
        // An ASSERT, because the checks below index the first box; it also shows that one refusal
        // opens exactly one box.
        ASSERT_EQ(boxes.boxes.size(), 1U);
        EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Error);
        EXPECT_EQ(boxes.boxes[0].text, c.text);
        EXPECT_EQ(boxes.boxes[0].title, c.title);
        EXPECT_EQ(stored.Number(), juxString());
    }
    EXPECT_TRUE(Headers().empty());
    EXPECT_TRUE(ReturnRows().empty());
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    // Nothing was drawn from the counter either.
    juxString next;
    // Asking for a number draws one. Getting 1001, the first number of the counter, shows that
    // none of the three refused saves used one up.
    ASSERT_TRUE(NextReturnNumber(next));
    EXPECT_EQ(next, u"1001");
}

TEST_P(StoredReturnTest, AFirstSaveWritesTheRowsGivesTheStockBackAndLowersTheBalance) {
    struct Case {
        const char* name;
        const char16_t* customer;
        std::vector<RETURNLINE> lines;
        RowTexts rows;
        RowTexts stock;
        std::string total;
        std::string balance;
    };
    // The totals by hand: 2 x 10.00 is 20.00, plus 8 % tax of 1.60 makes 21.60; 1000.00 plus 8.875
    // % makes 1088.75; 3 x 6.00 less 1.80 discount is 16.20, plus 6.00 makes 22.20. The balance
    // falls by the total, except for the walk-in customer, where it stays 0.00. Two lines of one
    // item stay two rows, yet both count for the stock: 100 + 3 + 1 = 104.
    const Case cases[] = {
        {"two at 10.00 and 8 %, and a line of quantity 0",
         u"5001",
         {Line(u"101", u"1001", u"2", u"10", u"8"), Line(u"102", u"1002", u"0", u"1.99")},
         {"1001|5001|101|1001|2|10.00|1.60|8.00|0.00|0.00|Y", "1001|5001|102|1002|0|1.99|0.00|0.00|0.00|0.00|Y"},
         {"101|12", "102|100", "103|0"},
         "21.60",
         "-21.60"},
        {"one at 1000.00 and 8.875 %",
         u"5001",
         {Line(u"101", u"1001", u"1", u"1000.00", u"8.875")},
         {"1001|5001|101|1001|1|1000.00|88.75|8.875|0.00|0.00|Y"},
         {"101|11", "102|100", "103|0"},
         "1088.75",
         "-1088.75"},
        {"three at 6.00, discount 10 %, two lines of one item, walk-in",
         u"99999999",
         {Line(u"102", u"1002", u"3", u"6.00", u"0", u"10"), Line(u"102", u"1002", u"1", u"6.00")},
         {"1001|99999999|102|1002|3|6.00|0.00|0.00|10.00|1.80|Y", "1001|99999999|102|1002|1|6.00|0.00|0.00|0.00|0.00|Y"},
         {"101|10", "102|104", "103|0"},
         "22.20",
         "0.00"},
    };
    // Each case draws two numbers, one for the return and one for the sale at its end, so the
    // returns get 1001, 1003 and 1005.
    int number = 1001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's stock and balance, without earlier returns.
        SetColumn(u"inventory", {{u"identityitemno", u"101"}}, u"actualinventory", u"10");
        SetColumn(u"inventory", {{u"identityitemno", u"102"}}, u"actualinventory", u"100");
        SetColumn(u"inventory", {{u"identityitemno", u"103"}}, u"actualinventory", u"0");
        SetColumn(u"customers", {}, u"customerbalance", u"0.00");
        // The returns of earlier cases are only made inactive. Their rows stay in the tables,
        // which is why the checks below look at the last header and select the rows by number.
        SetColumn(u"returns_header", {}, u"isActive", u"N");
        SetColumn(u"returns", {}, u"isActive", u"N");
        // The bar belongs to the prefix, so that 1001 cannot match a longer number starting with
        // the same digits.
        const std::string prefix = std::to_string(number) + "|";
        StoredReturn stored;
        stored.Start(c.customer);
        ASSERT_EQ(stored.Save(c.lines), StoredReturn::SaveResult::Saved);
        EXPECT_TRUE(stored.FirstSave());
        EXPECT_EQ(stored.Number().ToUtf8(), std::to_string(number));
        EXPECT_EQ(juxString::FromDouble(stored.Total(), 2).ToUtf8(), c.total);
        EXPECT_EQ(Headers().back(), prefix + "7|" + juxString(c.customer).ToUtf8() + "|20260107|Y");
        RowTexts rows;
        for (const std::string& row : ReturnRows()) {
            if (row.rfind(prefix, 0) == 0) {
                // The number of the case is replaced by 1001, so the expected rows can be written
                // the same way whichever number the case drew.
                rows.push_back("1001|" + row.substr(prefix.size()));
            }
        }
        EXPECT_EQ(rows, c.rows);
        // The row keeps the date of the line, 20260105, while the header above carries the date of
        // the save, 20260107. The weight, which Line does not set, reads back empty.
        EXPECT_EQ(Rows(u"returns", {u"sdate", u"partnumber", u"itemdescription", u"weight"}).back(),
                  "20260105|P-" + c.lines.back().scancode.ToUtf8() + "|Item " + c.lines.back().scancode.ToUtf8() +
                      "|");
        EXPECT_EQ(Stock(), c.stock);
        EXPECT_EQ(Balance(), c.balance);
        // The return's number came from the sale invoices' counter: the next sale takes the one after.
        Shared_InvoiceManager sale;
        sale.NewInvoice();
        SetWorkedSaleHeader(sale);
        AddWorkedSaleLine(sale, {u"2001", u"1", u"40.00", 0, 0});
        // The sale is saved after the stock and the balance have been checked, so whatever it
        // moves cannot disturb them; the next case sets both anew.
        ASSERT_EQ(sale.SaveInvoice(), 1) << sale.GetLastErrorText().ToUtf8();
        EXPECT_EQ(sale.GetInvoiceNumber().ToUtf8(), std::to_string(number + 1));
        number += 2;
    }
}

TEST_P(StoredReturnTest, ALaterSaveMovesOnlyTheDifference) {
    StoredReturn stored;
    stored.Start(u"5001");
    ASSERT_EQ(stored.Save({Line(u"101", u"1001", u"2", u"10.00"), Line(u"102", u"1002", u"5", u"1.00")}),
              StoredReturn::SaveResult::Saved);
    ASSERT_EQ(Stock(), (RowTexts{"101|12", "102|105", "103|0"}));
    ASSERT_EQ(Balance(), "-25.00");
    // Item 101 goes from 2 to 3, so its stock rises by 1, from 12 to 13. Item 102 is no longer on
    // the return, so its 5 leave the stock again. The total grows from 25.00 to 30.00 and the
    // balance follows by -5.00.
    ASSERT_EQ(stored.Save({Line(u"101", u"1001", u"3", u"10.00")}), StoredReturn::SaveResult::Saved);
    EXPECT_FALSE(stored.FirstSave());
    EXPECT_EQ(stored.Number(), u"1001");
    EXPECT_EQ(Stock(), (RowTexts{"101|13", "102|100", "103|0"}));
    EXPECT_EQ(Balance(), "-30.00");
    EXPECT_EQ(Headers().size(), 1U);
    // The rows are read without regard to isActive, so a single one means that the row of 102 and
    // the former row of 101 are gone, not merely inactive.
    EXPECT_EQ(Rows(u"returns", {u"identityitemno", u"quantity"}), RowTexts{"101|3"});
}

TEST_P(StoredReturnTest, AFailedSaveMovesNothingAndTheRetryKeepsItsNumber) {
    const std::vector<RETURNLINE> lines = {Line(u"101", u"1001", u"2", u"10.00", u"8"),
                                           Line(u"102", u"1002", u"1", u"1.00")};
    StoredReturn stored;
    stored.Start(u"5001");
    // Only the line rows are refused. Anything else the save writes, such as header, stock or
    // balance, has to be undone together with them.
    RefuseUpdates(u"returns");
    EXPECT_EQ(stored.Save(lines), StoredReturn::SaveResult::NotSaved);
    AllowUpdates();
    // The object shows no number after a failed save, although it keeps the one it drew for the
    // next attempt.
    EXPECT_EQ(stored.Number(), juxString());
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    EXPECT_EQ(Balance(), "0.00");

    ASSERT_EQ(stored.Save(lines), StoredReturn::SaveResult::Saved);
    EXPECT_TRUE(stored.FirstSave());
    EXPECT_EQ(stored.Number(), u"1001");
    // One header only: the failed attempt left none behind.
    EXPECT_EQ(Headers(), RowTexts{"1001|7|5001|20260107|Y"});
    EXPECT_EQ(Rows(u"returns", {u"identityinvoiceno", u"identityitemno", u"isActive"}),
              (RowTexts{"1001|101|Y", "1001|102|Y"}));
    EXPECT_EQ(Stock(), (RowTexts{"101|12", "102|101", "103|0"}));
    // 21.60 for the two of item 101 with tax, and 1.00 for item 102, lowered once although the
    // save was tried twice.
    EXPECT_EQ(Balance(), "-22.60");

    // A new return drops the kept number.
    stored.Start(u"5001");
    RefuseUpdates(u"returns");
    EXPECT_EQ(stored.Save(lines), StoredReturn::SaveResult::NotSaved);
    AllowUpdates();
    stored.Start(u"5001");
    ASSERT_EQ(stored.Save(lines), StoredReturn::SaveResult::Saved);
    // The failed save drew 1002, and Start gave it up, so the new return draws 1003. A number
    // dropped this way leaves a gap.
    EXPECT_EQ(stored.Number(), u"1003");
}

TEST_P(StoredReturnTest, AReturnAgainstASaleTakesBackNoMoreThanTheSaleStillLetsGo) {
    // Sale 4001 counts 3 of item 101 (its voided line does not) and 2 of 102. Of the returns already
    // stored, only the active one that names the sale counts: 1 of 101.
    const struct {
        const char16_t* item;
        const char16_t* quantity;
        const char16_t* status;
    } sold[] = {{u"101", u"3", u""}, {u"101", u"4", u"V"}, {u"102", u"2", u""}};
    for (const auto& line : sold) {
        AddRow(u"invoice_detail", {{u"identityinvoiceno", u"4001"}, {u"identityitemno", line.item},
                                   {u"itemdescription", u"Sold " + juxString(line.item)}, {u"quantity", line.quantity},
                                   {u"itemStatus", line.status}, {u"isActive", u"Y"}});
    }
    const struct {
        const char16_t* number;
        const char16_t* sale;
        const char16_t* active;
    } earlier[] = {{u"900", u"4001", u"Y"}, {u"901", u"4001", u"N"}, {u"902", u"", u"Y"}, {u"903", u"0", u"Y"}};
    // A sale number that is empty or "0" both mean that the return names no sale. Return 901 names
    // the sale but is inactive, so only 900 counts and 3 - 1 = 2 of item 101 are left.
    for (const auto& row : earlier) {
        AddRow(u"returns", {{u"identityinvoiceno", row.number}, {u"salesinvoiceno", row.sale},
                            {u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"isActive", row.active}});
    }
    // The name is the description stored with the sale, "Sold 101", not the "Item 1001" of the
    // line being returned.
    const std::string refused = "Only 2 of Sold 101 can still be returned against invoice# 4001.";
    struct Case {
        const char* name;
        const char16_t* sale; // null: no original sale
        bool sameReturn;      // saved again by the object of the case before
        std::vector<RETURNLINE> lines;
        std::string box; // empty: saved
    };
    // The order matters, as the cases share the database. The third takes the last 2 of item 101,
    // the fourth saves that same return again, and only because of them does the fifth find
    // nothing left. In the second case neither line exceeds the limit alone, but 1 + 2 = 3 does.
    const Case cases[] = {
        {"more than is left", u"4001", false, {Line(u"101", u"1001", u"3", u"10.00")}, refused},
        {"two lines of one item together", u"4001", false,
         {Line(u"101", u"1001", u"1", u"10.00"), Line(u"101", u"1001", u"2", u"10.00")}, refused},
        {"what is left, an item not on the sale besides", u"4001", false,
         {Line(u"101", u"1001", u"2", u"10.00"), Line(u"103", u"2001", u"9", u"1.00")}, ""},
        {"saved again, its own rows not counted", u"4001", true, {Line(u"101", u"1001", u"2", u"10.00")}, ""},
        {"a later return finds nothing left", u"4001", false, {Line(u"101", u"1001", u"1", u"10.00")},
         "Nothing more of Sold 101 can be returned against invoice# 4001."},
        {"another item of the sale", u"4001", false, {Line(u"102", u"1002", u"2", u"1.00")}, ""},
        {"without an original sale no limit", nullptr, false, {Line(u"101", u"1001", u"9", u"10.00")}, ""},
    };
    // Lives outside the loop so that a case with sameReturn can save the return of the case before
    // again under its number.
    StoredReturn stored;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.sameReturn) {
            stored.Start(u"5001");
            // Set after Start in each new return; the case without a sale passes an empty number
            // explicitly.
            stored.SetOriginalInvoice(c.sale == nullptr ? juxString() : juxString(c.sale));
        }
        // Taken anew for each case, since the saves of earlier cases have already moved the stock
        // and added rows.
        const RowTexts stockBefore = Stock();
        const size_t rowsBefore = ReturnRows().size();
        juxMessageBoxRecorder boxes;
        const StoredReturn::SaveResult result = stored.Save(c.lines);
        if (!c.box.empty()) {
            EXPECT_EQ(result, StoredReturn::SaveResult::NotSaved);
            ASSERT_EQ(boxes.boxes.size(), 1U);
            EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Error);
            EXPECT_EQ(boxes.boxes[0].text.ToUtf8(), c.box);
            EXPECT_EQ(boxes.boxes[0].title, u"Return exceeds the sale");
            EXPECT_EQ(ReturnRows().size(), rowsBefore);
            EXPECT_EQ(Stock(), stockBefore);
            continue;
        }
        ASSERT_EQ(result, StoredReturn::SaveResult::Saved);
        EXPECT_TRUE(boxes.boxes.empty());
        RowTexts rows;
        for (const std::string& row :
             Rows(u"returns", {u"identityinvoiceno", u"salesinvoiceno", u"identityitemno", u"quantity", u"isActive"})) {
            if (row.rfind(stored.Number().ToUtf8() + "|", 0) == 0) {
                // Cuts off the number and the bar behind it. The length of the juxString serves as
                // a byte count here because the number consists of digits.
                rows.push_back(row.substr(stored.Number().GetLength() + 1));
            }
        }
        RowTexts expected;
        for (const RETURNLINE& line : c.lines) {
            // A return without an original sale stores "0" as its sale number, not an empty text.
            expected.push_back((c.sale == nullptr ? std::string("0") : juxString(c.sale).ToUtf8()) + "|" +
                               line.identityitemno.ToUtf8() + "|" + line.quantity.ToUtf8() + "|Y");
        }
        EXPECT_EQ(rows, expected);
    }
}

TEST_P(StoredReturnTest, ALoadShowsTheStoredReturnWithItsOwnDate) {
    StoredReturn saved;
    saved.Start(u"5001");
    // Against a sale that does not hold the item: the sale sets no limit, its number is still stored.
    saved.SetOriginalInvoice(u"4001");
    ASSERT_EQ(saved.Save({Line(u"101", u"1001", u"2", u"10.00", u"8.875", u"10")}),
              StoredReturn::SaveResult::Saved);
    ClearFixedClock();
    // The clock moves on to February before the load, so a date of 20260107 can only come from the
    // stored header.
    ASSERT_TRUE(SetFixedClock(2026, 2, 1));

    StoredReturn viewed;
    // Started for another customer on purpose: the load has to replace 5002 by the customer of the
    // stored return.
    viewed.Start(u"5002");
    ASSERT_TRUE(viewed.Load(u"1001"));
    EXPECT_EQ(viewed.Number(), u"1001");
    EXPECT_EQ(viewed.Customer(), u"5001");
    EXPECT_EQ(viewed.Date(), u"20260107");
    // Read back, so that a later save of the loaded return still counts it against its sale.
    EXPECT_EQ(viewed.OriginalInvoice(), u"4001");
    ASSERT_EQ(viewed.Lines().size(), 1U);
    const RETURNLINE& line = viewed.Lines()[0];
    EXPECT_EQ(line.identityitemno + u"|" + line.scancode + u"|" + line.partnumber + u"|" + line.quantity + u"|" +
                  line.unitprice + u"|" + line.taxrate + u"|" + line.discountpercent + u"|" + line.sdate + u"|" +
                  line.identityemployeeno,
              u"101|1001|P-1001|2|10.00|8.875|10.00|20260105|7");
    EXPECT_DOUBLE_EQ(viewed.Total(), saved.Total());

    // A header whose rows are all inactive: no lines, a total of 0.
    SetColumn(u"returns", {}, u"isActive", u"N");
    // The header is still active, so the load succeeds; whether a return is found depends on the
    // header and not on its lines.
    ASSERT_TRUE(viewed.Load(u"1001"));
    EXPECT_TRUE(viewed.Lines().empty());
    EXPECT_EQ(viewed.Total(), 0);

    // No such return: false, the customer kept, nothing else.
    EXPECT_FALSE(viewed.Load(u"4711"));
    EXPECT_EQ(viewed.Customer(), u"5001");
    EXPECT_EQ(viewed.Number(), juxString());
    EXPECT_TRUE(viewed.Lines().empty());
}

TEST_P(StoredReturnTest, AVoidTakesTheStockOutAgainAndRaisesTheBalanceBack) {
    StoredReturn stored;
    stored.Start(u"5001");
    ASSERT_EQ(stored.Save({Line(u"101", u"1001", u"2", u"10", u"8"), Line(u"102", u"1002", u"0", u"1.99")}),
              StoredReturn::SaveResult::Saved);
    ASSERT_EQ(Balance(), "-21.60");
    // The refund the screen may post stays: the void does not touch the balance it raised.
    ASSERT_TRUE(juxUpdateCustomerBalance(u"5001", 21.60));
    // -21.60 from the save plus 21.60 posted by hand.
    ASSERT_EQ(Balance(), "0.00");

    {
        SCOPED_TRACE("a refused write of the rows");
        // Refuses UPDATE and not INSERT, because a void marks the existing rows inactive instead
        // of writing new ones.
        RefuseUpdates(u"returns", u"UPDATE");
        EXPECT_FALSE(stored.Void());
        AllowUpdates();
        // The number survives a failed void, so the same object can try again, as it does below.
        EXPECT_EQ(stored.Number(), u"1001");
        EXPECT_EQ(Stock(), (RowTexts{"101|12", "102|100", "103|0"}));
        EXPECT_EQ(Balance(), "0.00");
        EXPECT_EQ(Rows(u"returns", {u"isActive"}), (RowTexts{"Y", "Y"}));
    }
    EXPECT_TRUE(stored.Void());
    EXPECT_EQ(stored.Number(), juxString());
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));
    // The void adds the full 21.60 of the return to a balance that the posted amount had already
    // brought back to 0.00.
    EXPECT_EQ(Balance(), "21.60");
    EXPECT_EQ(Rows(u"returns_header", {u"isActive"}), RowTexts{"N"});
    EXPECT_EQ(Rows(u"returns", {u"isActive"}), (RowTexts{"N", "N"}));
    // A voided return is no longer found. The failed load leaves the object without a number, so
    // the Void after it has nothing to work on and must not take the stock out a second time.
    EXPECT_FALSE(stored.Load(u"1001"));
    EXPECT_FALSE(stored.Void());
    EXPECT_EQ(Stock(), (RowTexts{"101|10", "102|100", "103|0"}));

    // A walk-in return is not voided.
    juxMessageBoxRecorder boxes;
    StoredReturn walkIn;
    walkIn.Start(u"99999999");
    ASSERT_EQ(walkIn.Save({Line(u"101", u"1001", u"1", u"10")}), StoredReturn::SaveResult::Saved);
    EXPECT_FALSE(walkIn.Void());
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_EQ(boxes.boxes[0].text, u"Walk-in customer returns cannot be voided");
    EXPECT_EQ(boxes.boxes[0].title, juxString());
    // The first header is the one voided above; the walk-in return stays active and its one piece
    // stays in stock, 10 + 1 = 11.
    EXPECT_EQ(Rows(u"returns_header", {u"isActive"}), (RowTexts{"N", "Y"}));
    EXPECT_EQ(Stock(), (RowTexts{"101|11", "102|100", "103|0"}));
}

TEST_P(StoredReturnTest, ARefundIsOfferedOnlyByTheFirstSaveAndTheBalanceFollowsTheRebuildRule) {
    struct Case {
        const char* name;
        std::vector<RETURNLINE> lines;
        int answer;
        bool asked;
        bool refunded;
        std::string balanceAfterSave;
        std::string balanceAfterVoid;
    };
    // A refund is offered from a total of 0.02; at 0.01 no question appears, even though the
    // recorder would answer yes. With a refund the balance goes 0.00, -21.60, 0.00 and after the
    // void 21.60. Without one it goes 0.00, -21.60 and back to 0.00.
    const Case cases[] = {
        {"21.60 refunded", {Line(u"101", u"1001", u"2", u"10.00", u"8")}, kAnswerYes, true, true, "0.00", "21.60"},
        {"21.60 not refunded", {Line(u"101", u"1001", u"2", u"10.00", u"8")}, kAnswerNo, true, false, "-21.60",
         "0.00"},
        {"a total of 0.01", {Line(u"102", u"1002", u"1", u"0.01")}, kAnswerYes, false, false, "-0.01", "0.00"},
        {"a total of 0.02", {Line(u"102", u"1002", u"1", u"0.02")}, kAnswerYes, true, true, "0.00", "0.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetColumn(u"customers", {}, u"customerbalance", u"0.00");
        // Refunds of earlier cases stay in the table, so the checks compare with this count and
        // look at the last row.
        const size_t refundsBefore = Rows(u"refunds", {u"amount"}).size();
        juxMessageBoxRecorder boxes;
        boxes.SetQuestionAnswer(c.answer);
        StoredReturn stored;
        stored.Start(u"5001");
        ASSERT_EQ(stored.Save(c.lines), StoredReturn::SaveResult::Saved);
        EXPECT_EQ(OfferReturnRefund(stored), c.refunded);
        EXPECT_EQ(Balance(), c.balanceAfterSave);
        // The question is one box and the notice of the posted refund a second, so the cases
        // expect 2, 1, 0 and 2. The count is asserted because the indexes below rely on it.
        ASSERT_EQ(boxes.boxes.size(), (c.asked ? 1U : 0U) + (c.refunded ? 1U : 0U));
        if (c.asked) {
            EXPECT_EQ(boxes.boxes[0].text, u"Are you issuing a refund to the customer immediately?");
            EXPECT_EQ(boxes.boxes[0].title, u"Would you like a refund transaction to be automatically posted?");
        }
        const RowTexts refunds = Rows(u"refunds", {u"identitycustomerno", u"amount", u"reason", u"paymentMethod"});
        ASSERT_EQ(refunds.size(), refundsBefore + (c.refunded ? 1U : 0U));
        if (c.refunded) {
            const std::string amount = juxString::FromDouble(stored.Total(), 2).ToUtf8();
            EXPECT_EQ(refunds.back(), "5001|" + amount + "|Refund for returns invoice# " + stored.Number().ToUtf8() +
                                          "|CASH");
            EXPECT_EQ(boxes.boxes[1].text, u"A refund transaction in the amount of " + juxString::FromDouble(stored.Total(), 2) +
                                               u" has been posted, please refund this amount to the customer");
            EXPECT_EQ(boxes.boxes[1].title, u"Refund posted");
        }
        // A later save offers nothing again.
        ASSERT_EQ(stored.Save(c.lines), StoredReturn::SaveResult::Saved);
        // The recorder still answers as before, so false here means that the second save ended the
        // offer, not that the question was declined.
        EXPECT_FALSE(OfferReturnRefund(stored));
        EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), refunds.size());
        // The void gives the balance back and leaves the refund.
        EXPECT_TRUE(stored.Void());
        EXPECT_EQ(Balance(), c.balanceAfterVoid);
        EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), refunds.size());
    }
}

// Runs each TEST_P of the fixture once for every back-end in the list; the fixture reads the
// current one through GetParam, as RefuseUpdates does. SalesBackendName supplies the suffix of the
// test names.
INSTANTIATE_TEST_SUITE_P(Backends, StoredReturnTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace
