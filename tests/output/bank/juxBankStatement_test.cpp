// The bank statement's rows and totals, local and bound to a recordset of an SQLite file: the one type
// rule of the totals and the transaction reads, adds (pending while bound) and the cell edits and deletes
// that write through, binding, the current row after a delete, and the category cache.
#include "output/bank/juxBankStatement.h"

#include "tests/output/bank/BankStatementFixture.h"
#include "tests/ui/controls/ControlInFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Column = juxBankStatement::Column;

// The actual balance is deposits minus withdrawals over all rows, while the posted balance takes
// the posted rows only. Deposits of 100 posted with withdrawals of 30 unposted and 20 posted give
// 100, 50, 50 and 80.
struct Totals {
    double deposits;
    double withdrawals;
    double actual;
    double posted;
};

void ExpectTotals(const juxBankStatement& statement, const Totals& expected) {
    EXPECT_DOUBLE_EQ(statement.GetTotalDeposits(), expected.deposits);
    EXPECT_DOUBLE_EQ(statement.GetTotalWithdrawals(), expected.withdrawals);
    EXPECT_DOUBLE_EQ(statement.GetActualBalance(), expected.actual);
    EXPECT_DOUBLE_EQ(statement.GetPostedBalance(), expected.posted);
}

// The -1 defaults lie outside the 0 and 1 that a read delivers, so a test can tell that a failed
// read left the flags alone.
struct CurrentTransaction {
    int deposit = -1;
    juxString number, date, paidTo, description, amount, category;
    int posted = -1;
};

// Reads the current row and checks the answer in the same step; pass 0 where no current row is
// expected. The values come back either way, so the caller can look at what a refused read left in
// them.
CurrentTransaction ReadCurrent(juxBankStatement& statement, int expectedResult = 1) {
    CurrentTransaction t;
    EXPECT_EQ(statement.GetCurrentTransaction(t.deposit, t.number, t.date, t.paidTo, t.description, t.amount,
                                              t.category, t.posted),
              expectedResult);
    return t;
}

TEST(juxBankStatementTest, BalancesFollowOneTypeRuleOnLocalRowsAndOnABoundRecordset) {
    struct Case {
        const char* name;
        std::vector<BankRow> rows;
        Totals totals;
    };
    // Type and posted flag are compared without regard to case or surrounding blanks, and any type
    // other than W counts as a deposit. In the third case 1 + 2 + 4 gives deposits of 7, of which
    // only the X row is posted, hence a posted balance of 2.
    const Case cases[] = {
        {"deposit posted, withdrawals posted and not",
         {{u"D", u"100", u"Y"}, {u"W", u"30", u"N"}, {u"W", u"20", u"Y"}},
         {100, 50, 50, 80}},
        {"w and W with blanks withdraw, y is posted",
         {{u"w", u"10", u"y"}, {u" W ", u"5", u" Y "}},
         {0, 15, -15, -15}},
        {"d, X and the empty type deposit", {{u"d", u"1"}, {u"X", u"2", u"Y"}, {u"", u"4"}}, {7, 0, 7, 2}},
        {"an empty amount counts 0", {{u"D", u""}, {u"W", u"", u"Y"}, {u"D", u"2.5"}}, {2.5, 0, 2.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxBankStatement local;
        AddLocalRows(local, c.rows);
        ExpectTotals(local, c.totals);

        BankDatabase database;
        database.StoreRows(c.rows);
        juxBankStatement bound;
        NameColumns(bound);
        // The amount of 1000 is far from every expected total, so a local row that survived the
        // binding could not go unnoticed.
        bound.AddDeposit(u"", u"20170101", u"dropped when bound", u"1000", u"", 1);
        ASSERT_EQ(bound.SetRecordset(database.OpenTransactions()), 1);
        EXPECT_EQ(bound.GetNumRows(), static_cast<int>(c.rows.size())) << "the local rows are gone";
        ExpectTotals(bound, c.totals);
    }
}

TEST(juxBankStatementTest, TheDepositFlagAndTheSavedTypeFollowTheTotalsRule) {
    // The edit form reads a row and saves it back unchanged: the totals must not move.
    juxBankStatement statement;
    // Neither type is in its plain form: X must read as deposit flag 1 and " w " as 0, and both
    // posted flags as 1. Saving with a flag that disagreed with the totals would move 40 or 15 to
    // the other side.
    AddLocalRows(statement, {{u"X", u"40", u" y "}, {u" w ", u"15", u"Y"}});
    const Totals before{40, 15, 25, 25};
    ExpectTotals(statement, before);
    for (const int row : {0, 1}) {
        SCOPED_TRACE(row);
        // Choosing the first visible row also makes it the current row, which the read and the
        // save below work on.
        statement.SetFirstVisibleRow(row);
        const CurrentTransaction t = ReadCurrent(statement);
        EXPECT_EQ(t.deposit, row == 0 ? 1 : 0);
        EXPECT_EQ(t.posted, 1);
        ASSERT_EQ(statement.SetCurrentTransaction(t.deposit, t.number, t.date, t.paidTo, t.description,
                                                  t.amount, t.category, t.posted),
                  1);
        ExpectTotals(statement, before);
    }
    juxString type;
    // The cell held X before. The save writes the type from the flag, so the text changes while
    // the totals stay.
    statement.GetCellText(0, Column::kTypeColumn, type);
    EXPECT_EQ(type, u"D") << "saved back as a deposit";
}

TEST(juxBankStatementTest, AddingToAnEmptyLocalStatementMakesTheNewRowCurrent) {
    juxBankStatement statement;
    // With no rows the read answers 0 and leaves its outputs untouched, so the -1 default is still
    // there.
    EXPECT_EQ(ReadCurrent(statement, 0).deposit, -1) << "no current row yet";
    ASSERT_EQ(statement.AddDeposit(u"17", u"20170215", u"Cash", u"125.50", u"3", 0), 1);
    EXPECT_EQ(statement.GetNumRows(), 1);
    EXPECT_EQ(statement.GetCurrentRow(), 0);
    const CurrentTransaction t = ReadCurrent(statement);
    EXPECT_EQ(t.deposit, 1);
    EXPECT_EQ(t.posted, 0);
    EXPECT_EQ(t.number, u"17");
    EXPECT_EQ(t.date, u"20170215");
    EXPECT_EQ(t.amount, u"125.50");
    EXPECT_EQ(t.category, u"3");
    juxString text;
    statement.GetCellText(0, Column::kTypeColumn, text);
    EXPECT_EQ(text, u"D");
    statement.GetCellText(0, Column::kPostedColumn, text);
    EXPECT_EQ(text, u"N");
    // The deposit is not posted, so it counts in the actual balance and leaves the posted one at
    // 0.
    ExpectTotals(statement, {125.5, 0, 125.5, 0});

    ASSERT_EQ(statement.AddWithdrawal(u"18", u"20170216", u"Fuel Co", u"Diesel", u"25.50", u"3", 1), 1);
    EXPECT_EQ(statement.GetCurrentRow(), 1);
    EXPECT_EQ(ReadCurrent(statement).paidTo, u"Fuel Co");
    // The withdrawal is posted and the deposit is not, so the posted balance goes below zero:
    // 125.50 - 25.50 gives 100 actual, and 0 - 25.50 gives -25.50 posted.
    ExpectTotals(statement, {125.5, 25.5, 100, -25.5});
}

TEST(juxBankStatementTest, BoundAddsWaitForTheScreenWhileCellEditsAndDeletesWriteThrough) {
    BankDatabase database;
    database.StoreRows({{u"D", u"100", u"Y", u"", u"A1"}, {u"W", u"30", u"N", u"", u"A2"}});
    juxBankStatement statement;
    NameColumns(statement);
    const uint32_t id = database.OpenTransactions();
    statement.SetRecordset(id);

    // The new row counts at once, before it is saved: withdrawals 30 + 12 = 42, actual 100 - 42 =
    // 58, posted 100 - 12 = 88.
    ASSERT_EQ(statement.AddWithdrawal(u"A3", u"20170310", u"Garage", u"Repair", u"12", u"4", 1), 1);
    EXPECT_EQ(statement.GetNumRows(), 3);
    EXPECT_EQ(statement.GetCurrentRow(), 2);
    ExpectTotals(statement, {100, 42, 58, 88});
    // Stored reads the table and not the statement, so it shows two rows while the statement
    // already has three.
    EXPECT_EQ(database.Stored(u"transno"), (std::vector<juxString>{u"A1", u"A2"})) << "pending";
    // The update goes through the database with the same recordset id, so whoever owns the
    // recordset decides when added rows are written.
    ASSERT_EQ(database.Get().RecordsetUpdate(id, -1), 1) << "the screen saves";
    EXPECT_EQ(database.Stored(u"transno"), (std::vector<juxString>{u"A1", u"A2", u"A3"}));
    EXPECT_EQ(database.Stored(u"paidto"), (std::vector<juxString>{u"", u"", u"Garage"}));
    EXPECT_EQ(database.Stored(u"posted"), (std::vector<juxString>{u"Y", u"N", u"Y"}));

    // Changes A2 from 30 to 45, which makes withdrawals 57 and the actual balance 43. A2 is not
    // posted, so 88 stays.
    ASSERT_EQ(statement.SetCellText(1, Column::kAmountColumn, u"45"), 1);
    ExpectTotals(statement, {100, 57, 43, 88});
    ASSERT_EQ(statement.SetCellText(0, Column::kDescriptionColumn, u"Opening"), 1);
    EXPECT_EQ(database.Stored(u"transamount"), (std::vector<juxString>{u"100", u"45", u"12"}));
    EXPECT_EQ(database.Stored(u"description"), (std::vector<juxString>{u"Opening", u"", u"Repair"}));

    statement.SetFirstVisibleRow(0);
    // Removes A1, the only deposit, from the table without a separate update. What remains is 45
    // unposted and 12 posted, both withdrawals.
    ASSERT_EQ(statement.DeleteCurrentTransaction(), 1);
    EXPECT_EQ(database.Stored(u"transno"), (std::vector<juxString>{u"A2", u"A3"}));
    ExpectTotals(statement, {0, 57, -57, -12});

    statement.SetFirstVisibleRow(1);
    // Row 1 is A3 after the delete. Its posted withdrawal of 12 becomes an unposted deposit of 5,
    // so withdrawals drop to 45 and the posted balance to 0. Like an add, and unlike a cell edit,
    // the change waits for the update, so the table still shows A3.
    ASSERT_EQ(statement.SetCurrentTransaction(1, u"A9", u"20170311", u"", u"Refund", u"5", u"", 0), 1);
    ExpectTotals(statement, {5, 45, -40, 0});
    EXPECT_EQ(database.Stored(u"transno"), (std::vector<juxString>{u"A2", u"A3"})) << "pending";
}

TEST(juxBankStatementTest, BindingStartsAtRowZeroAndDeletesKeepTheCurrentRowOnTheRows) {
    BankDatabase database;
    database.StoreRows(
        {{u"D", u"1", u"N", u"", u"B1"}, {u"D", u"2", u"N", u"", u"B2"}, {u"D", u"3", u"N", u"", u"B3"}});
    juxBankStatement statement;
    NameColumns(statement);
    statement.AddDeposit(u"L1", u"", u"", u"9", u"", 0);
    statement.AddDeposit(u"L2", u"", u"", u"9", u"", 0);
    // The number of visible rows depends on the painted area. More than three must fit, so that
    // all the bound rows are on screen together.
    PaintAt(statement, juxRect(1, 1, 700, 400));
    ASSERT_GT(statement.GetNumVisibleRows(), 3);
    // Moves away from row 0 first, otherwise the reset by the binding could not be seen.
    statement.SetFirstVisibleRow(1);
    ASSERT_EQ(statement.SetRecordset(database.OpenTransactions()), 1);
    EXPECT_EQ(statement.GetCurrentRow(), 0);
    EXPECT_EQ(statement.GetFirstVisibleRow(), 0);
    EXPECT_EQ(ReadCurrent(statement).number, u"B1");

    statement.SetFirstVisibleRow(0);
    statement.GoToLastRow(1);
    ASSERT_EQ(statement.GetCurrentRow(), 2);
    // Deletes B3 at row 2. Index 2 would now lie past the two rows left, so the current row has to
    // step back to 1.
    ASSERT_EQ(statement.DeleteCurrentTransaction(), 1);
    EXPECT_EQ(statement.GetCurrentRow(), 1) << "the new last row";
    EXPECT_EQ(ReadCurrent(statement).number, u"B2");

    juxBankStatement empty;
    EXPECT_EQ(empty.DeleteCurrentTransaction(), 0);
    // The same rule without a painted area: U2 was added last and is current, so it goes first and
    // U1 takes its place. The second delete empties the statement and the third has nothing to
    // remove.
    juxBankStatement unpainted;
    unpainted.AddDeposit(u"U1", u"", u"", u"1", u"", 0);
    unpainted.AddDeposit(u"U2", u"", u"", u"1", u"", 0);
    ASSERT_EQ(unpainted.DeleteCurrentTransaction(), 1);
    EXPECT_EQ(ReadCurrent(unpainted).number, u"U1") << "before any paint too";
    ASSERT_EQ(unpainted.DeleteCurrentTransaction(), 1);
    EXPECT_EQ(unpainted.DeleteCurrentTransaction(), 0);
    ExpectTotals(unpainted, {0, 0, 0, 0});
}

TEST(juxBankStatementTest, CellsRefuseRowsAndColumnsOutsideTheStatement) {
    juxBankStatement statement;
    statement.AddDeposit(u"1", u"20170101", u"", u"5", u"", 0);
    juxString text = u"untouched";
    // One pair just outside each edge: the statement has one row and seven columns, so row 1 and
    // column 7 are the first invalid ones.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{-1, 0}, {1, 0}, {0, -1}, {0, 7}}) {
        EXPECT_EQ(statement.GetCellText(row, column, text), 0);
        EXPECT_EQ(statement.SetCellText(row, column, u"x"), 0);
        int editable = 0;
        int type = 0;
        juxString mask;
        EXPECT_EQ(statement.GetCellEditInfo(row, column, editable, type, mask), 0);
    }
    EXPECT_EQ(text, u"untouched");
    struct Editor {
        int type;
        const char16_t* mask;
    };
    // Indexed by column number, so the order must follow the Column values, and a new column needs
    // an entry here because the loop runs to kColumnCount.
    const Editor editors[] = {{3, u"##/##/####"}, {1, u""}, {4, u""}, {2, u""}, {1, u""}, {2, u""}, {6, u""}};
    for (int column = 0; column < juxBankStatement::kColumnCount; ++column) {
        int editable = 0;
        int type = 0;
        juxString mask;
        ASSERT_EQ(statement.GetCellEditInfo(0, column, editable, type, mask), 1);
        EXPECT_EQ(editable, 1);
        EXPECT_EQ(type, editors[column].type) << column;
        EXPECT_EQ(mask, editors[column].mask);
    }
}

TEST(juxBankStatementTest, TheCategoryCacheFillsOnFirstNeedAndAnEmptyOneIsReadEachTime) {
    BankDatabase database;
    juxBankStatement statement;
    juxString name = u"before";
    // The table is still empty, so the lookup fails and leaves the name as it was.
    EXPECT_EQ(statement.FindCategoryName(u"1", name), 0);
    EXPECT_EQ(name, u"before");
    database.StoreCategory(u"1", u"Fuel sales");
    database.StoreCategory(u"5", u"Supplies", u"INVENTORY");
    database.StoreCategory(u"6", u"Closed", u"BANK", u"N");
    EXPECT_EQ(statement.FindCategoryName(u"1", name), 1) << "the empty cache read the table again";
    EXPECT_EQ(name, u"Fuel sales");
    // Categories 5 and 6 were in the table when the cache was filled, so their absence comes from
    // the filter on type and active flag, not from an outdated cache.
    EXPECT_EQ(statement.FindCategoryName(u"5", name), 0) << "not a bank category";
    EXPECT_EQ(statement.FindCategoryName(u"6", name), 0) << "not active";

    database.StoreCategory(u"2", u"Fees");
    // The cache now holds one entry and is no longer read again on a miss, so a category stored
    // later stays unknown until LoadCategories is called.
    EXPECT_EQ(statement.FindCategoryName(u"2", name), 0) << "unseen until reloaded";
    std::vector<juxProperty> choices;
    ASSERT_EQ(statement.GetCellChoices(0, juxBankStatement::kCategoryColumn, choices), 1);
    ASSERT_EQ(choices.size(), 1u);
    statement.LoadCategories();
    ASSERT_EQ(statement.GetCellChoices(0, juxBankStatement::kCategoryColumn, choices), 1);
    ASSERT_EQ(choices.size(), 2u);
    // The choice's name is the category number that goes into the cell, and its value is the text
    // that belongs to it.
    EXPECT_EQ(choices[1].name, u"2");
    EXPECT_EQ(choices[1].value, u"Fees");

    // The type choices do not depend on the category table. The vector still holds two categories
    // here, so a count of 2 with these names shows that it was replaced and not added to.
    ASSERT_EQ(statement.GetCellChoices(0, juxBankStatement::kTypeColumn, choices), 1);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].name, u"W");
    EXPECT_EQ(choices[0].value, u"DEBIT");
    EXPECT_EQ(choices[1].name, u"D");
    EXPECT_EQ(choices[1].value, u"DEPOSIT");
    // A column without choices answers 0 and also empties the vector, so no choices of the column
    // asked before remain.
    EXPECT_EQ(statement.GetCellChoices(0, juxBankStatement::kDescriptionColumn, choices), 0);
    EXPECT_TRUE(choices.empty());
}

} // namespace
