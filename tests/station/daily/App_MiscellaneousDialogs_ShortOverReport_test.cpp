// The short/over computation over the station day on real databases: the fixture day, then one table
// of days that each change what one section counts (department lines, price adjustments, assets,
// rounding, tables that cannot be opened), each case on a freshly written station day.
#include "station/daily/App_MiscellaneousDialogs_ShortOverReport.h"

#include "db/juxScopedRecordset.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/daily/ShortOverView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cases on this date rely on the fixture having no rows for it, so their totals come only from
// the rows they add.
constexpr const char16_t* kEmptyDay = u"20240401";

using ShortOverDayTest = StationDayTest;

TEST_P(ShortOverDayTest, TheFixtureDayThenADayWithoutRowsOnTheSamePanel) {
    App_MiscellaneousDialogs_ShortOverReport panel;
    // Before the first computation even the totals are empty text; 0.00 appears only once a
    // computation has run.
    EXPECT_EQ(ViewOf(panel), (ShortOverView{{}, {}, "", "", ""})) << "constructed empty";
    panel.ComputeShortOver(kStationDay);
    EXPECT_EQ(ViewOf(panel), FixtureDayShortOver());
    EXPECT_EQ(panel.GetDate(), juxString(kStationDay));
    EXPECT_EQ(panel.GetDateLabel().GetText(), u"03/05/2024");

    // The same panel computes again, so lines left over from the first date would show up in this
    // comparison.
    panel.ComputeShortOver(kEmptyDay);
    EXPECT_EQ(ViewOf(panel), EmptyDayShortOver()) << "only the second date's lines remain";
    EXPECT_EQ(panel.GetDateLabel().GetText(), u"04/01/2024");
}

TEST_P(ShortOverDayTest, WithoutADatabaseNothingIsCountedAndNoLineIsWritten) {
    App_MiscellaneousDialogs_ShortOverReport panel;
    // Fills the panel first, so that the run without a database has lines to remove and totals to
    // put back to 0.00.
    panel.ComputeShortOver(kStationDay);
    g_theApp().CreateDatabaseObject(SettingsPath());
    ASSERT_EQ(g_theApp().GetDatabase(), nullptr);
    panel.ComputeShortOver(kStationDay);
    EXPECT_EQ(ViewOf(panel), (ShortOverView{{}, {}, "0.00", "0.00", "0.00"}));
}

// One entry is one row: a table that needs two rows appears twice in the list, as fuel_sales does
// for pumps 1 and 2.
struct DayRows {
    const char16_t* table;
    std::vector<StationColumnValue> values;
};

// One stored value of the set-up changed: the row of table whose keyColumn is key.
struct StoredChange {
    const char16_t* table;
    const char16_t* keyColumn;
    const char16_t* key;
    const char16_t* column;
    const char16_t* value;
};

// RunCase applies the parts in its own order, not in the order of the fields: setupRows, dayRows,
// changes, then failOpenTable just before the computation.
struct ShortOverCase {
    const char* name;
    const char16_t* date;
    // Written on the case's date, active unless the values say otherwise.
    std::vector<DayRows> dayRows;
    // Written as they are.
    std::vector<DayRows> setupRows;
    // Applied after both row lists, so a change can reach the rows of the fixture as well as those
    // the case added.
    std::vector<StoredChange> changes;
    // Not empty: every open of this table fails.
    const char16_t* failOpenTable;
    ShortOverView expected;
};

// The fixture day's view with the department section's lines replaced.
ShortOverView FixtureDayWithDepartmentLines(std::vector<std::string> departmentLines) {
    ShortOverView view = FixtureDayShortOver();
    // Position 2 is the general department line. The new lines go in at the same place, so with
    // two of them the money-out line moves from 3 to 4. The totals stay, because the same sales
    // are only split over more lines.
    view.shouldHave.erase(view.shouldHave.begin() + 2);
    view.shouldHave.insert(view.shouldHave.begin() + 2, departmentLines.begin(), departmentLines.end());
    return view;
}

// An empty day's view with some lines replaced (by position) and the three totals.
ShortOverView EmptyDayWith(std::vector<std::pair<size_t, std::string>> lines, std::vector<std::string> have,
                           std::string shouldHave, std::string haveTotal, std::string shortOver) {
    ShortOverView view = EmptyDayShortOver();
    for (const auto& [index, line] : lines) {
        // at() throws for a position the view does not have, so a wrong index fails the test
        // instead of writing past the lines.
        view.shouldHave.at(index) = line;
    }
    // The asset lines are replaced as a whole. The totals are written out by each case and not
    // added up here, so they check the panel's arithmetic independently.
    view.have = std::move(have);
    view.shouldHaveTotal = std::move(shouldHave);
    view.haveTotal = std::move(haveTotal);
    view.shortOver = std::move(shortOver);
    return view;
}

class ShortOverCasesTest : public StationDayTest {
  protected:
    void Change(const StoredChange& change) {
        juxScopedRecordset recordset(*m_db);
        m_db->RecordsetAddFilterColumn(recordset.Id(), change.keyColumn, u"=", change.key, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(recordset.Id(), change.table), 1);
        // Fails when no row has the key, so a mistyped change cannot pass as a case without one.
        ASSERT_EQ(m_db->RecordsetMoveFirst(recordset.Id()), 1);
        ASSERT_EQ(m_db->RecordsetSetFieldValue(recordset.Id(), change.column, change.value, -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(recordset.Id(), -1), 1);
    }
    void RunCase(const ShortOverCase& entry) {
        // Every case starts from a newly opened station day, so the rows and changes of one case
        // do not reach the next and the cases can stand in any order.
        Close();
        std::string why;
        bool serverMissing = false;
        ASSERT_TRUE(Open(GetParam(), why, serverMissing)) << why;
        for (const DayRows& rows : entry.setupRows) {
            AddRow(rows.table, rows.values);
        }
        for (const DayRows& rows : entry.dayRows) {
            AddDayRow(rows.table, rows.values, entry.date);
        }
        for (const StoredChange& change : entry.changes) {
            Change(change);
        }
        // Set only after the set-up is written, because Change opens tables too: the last case
        // changes department and then has that same table fail. Set earlier, it would stop the
        // case's own set-up.
        Counting().failOpenTable = entry.failOpenTable;
        App_MiscellaneousDialogs_ShortOverReport panel;
        panel.ComputeShortOver(entry.date);
        Counting().failOpenTable = juxString();
        EXPECT_EQ(ViewOf(panel), entry.expected);
    }
};

// Short/over is what the day has minus what it should have, rounded after the subtraction. With
// sales of 1.004 and an asset of 0.006 the totals show 1.00 and 0.01, yet the result is 0.006 -
// 1.004 = -0.998, shown as -1.00 and not as -0.99.
TEST_P(ShortOverCasesTest, EachDayShowsItsLinesAndTotals) {
    // A price adjustment is the number of whole packages times the package price less the price of
    // its units. 10 units in packages of 5 at 1.50, or 6.00 a package, give 2 x (6.00 - 7.50) =
    // -3.00; 7 units in threes at 2.00, or 5.00 a package, give 2 x (5.00 - 6.00) = -2.00,
    // together -5.00. The seventh unit keeps the unit price and adjusts nothing. A row whose
    // package size is empty, zero or negative is skipped.
    const ShortOverCase cases[] = {
        {"rows of other days and inactive rows never count",
         kEmptyDay,
         {{u"fuel_sales", {{u"pumpnumber", u"1"}, {u"regulardollarssold", u"100"}, {u"isActive", u"N"}}},
          {u"assets", {{u"identityassetno", u"1"}, {u"amount", u"50"}, {u"isActive", u"n"}}}},
         {},
         {},
         u"",
         EmptyDayShortOver()},
        {"propane stays out of the fuel sales",
         kStationDay,
         {{u"propane_sales", {{u"gallonssold", u"8"}, {u"dollarssold", u"20.00"}}}},
         {},
         {},
         u"",
         FixtureDayShortOver()},
        {"every pump's row and every grade count",
         kEmptyDay,
         {{u"fuel_sales",
           {{u"pumpnumber", u"1"}, {u"plusdollarssold", u"10"}, {u"superdollarssold", u"2.5"}}},
          {u"fuel_sales",
           {{u"pumpnumber", u"2"}, {u"dieseldollarssold", u"7"}, {u"regulardollarssold", u""}}}},
         {},
         {},
         u"",
         EmptyDayWith({{0, "Fuel Sales|19.50"}}, {}, "19.50", "0.00", "-19.50")},
        {"a separately reported department without products gets its own line",
         kStationDay,
         {},
         {},
         {{u"department", u"identitydeptno", u"10", u"reportedseparately", u"y"}},
         u"",
         FixtureDayWithDepartmentLines({"Store Sales By Department|0.00", "Grocery|40.00"})},
        {"a separately reported department with an active product stays in the general line",
         kEmptyDay,
         {{u"store_department_sales", {{u"identitydeptno", u"20"}, {u"salesamount", u"7"}}}},
         {},
         {{u"department", u"identitydeptno", u"20", u"reportedseparately", u"Y"}},
         u"",
         EmptyDayWith({{2, "Store Sales By Department|7.00"}}, {}, "7.00", "0.00", "-7.00")},
        {"sales of a department without a department row count in the general line",
         kEmptyDay,
         {{u"store_department_sales", {{u"identitydeptno", u"99"}, {u"salesamount", u"5.25"}}}},
         {},
         {},
         u"",
         EmptyDayWith({{2, "Store Sales By Department|5.25"}}, {}, "5.25", "0.00", "-5.25")},
        {"two separately reported departments in the department table's order",
         kEmptyDay,
         {{u"store_department_sales", {{u"identitydeptno", u"30"}, {u"salesamount", u"3"}}},
          {u"store_department_sales", {{u"identitydeptno", u"40"}, {u"salesamount", u"4"}}},
          {u"store_department_sales", {{u"identitydeptno", u"10"}, {u"salesamount", u"1"}}},
          {u"store_department_sales", {{u"identitydeptno", u"40"}, {u"salesamount", u"0.5"}}}},
         {{u"department",
           {{u"identitydeptno", u"40"},
            {u"deptdescription", u"Tobacco"},
            {u"reportedseparately", u"Y"},
            {u"isActive", u"Y"}}},
          {u"department",
           {{u"identitydeptno", u"30"},
            {u"deptdescription", u"Lottery"},
            {u"reportedseparately", u"Y"},
            {u"isActive", u"Y"}}}},
         {},
         u"",
         [] {
             // 8.50 is 1.00 + 4.50 + 3.00: department 40 sums its two rows, 4 and 0.5, and
             // department 10, which is not reported separately, stays in the general line.
             ShortOverView view = EmptyDayWith({}, {}, "8.50", "0.00", "-8.50");
             view.shouldHave.at(2) = "Store Sales By Department|1.00";
             // Tobacco comes first because department 40 was added to the table before 30,
             // although 30 has the smaller number and the earlier sale.
             view.shouldHave.insert(view.shouldHave.begin() + 3, {"Tobacco|4.50", "Lottery|3.00"});
             return view;
         }()},
        {"a package dearer than its units shows the adjustment without a doubled sign",
         kEmptyDay,
         {{u"price_adjustments",
           {{u"soldunits", u"3"},
            {u"unitsperpackage", u"3"},
            {u"unitprice", u"1.00"},
            {u"packageprice", u"4.00"}}}},
         {},
         {},
         u"",
         EmptyDayWith({{4, "PRICE ADJUSTMENTS|1.00"}}, {}, "1.00", "0.00", "-1.00")},
        {"adjustments count whole packages and the leftover units",
         kEmptyDay,
         {{u"price_adjustments",
           {{u"soldunits", u"10"},
            {u"unitsperpackage", u"5"},
            {u"unitprice", u"1.50"},
            {u"packageprice", u"6.00"}}},
          {u"price_adjustments",
           {{u"soldunits", u"7"},
            {u"unitsperpackage", u"3"},
            {u"unitprice", u"2.00"},
            {u"packageprice", u"5.00"}}}},
         {},
         {},
         u"",
         EmptyDayWith({{4, "PRICE ADJUSTMENTS|-5.00"}}, {}, "-5.00", "0.00", "5.00")},
        {"rows without a positive package size add nothing",
         kEmptyDay,
         {{u"price_adjustments",
           {{u"soldunits", u"7"}, {u"unitsperpackage", u""}, {u"unitprice", u"2"}, {u"packageprice", u"5"}}},
          {u"price_adjustments",
           {{u"soldunits", u"7"}, {u"unitsperpackage", u"0"}, {u"unitprice", u"2"}, {u"packageprice", u"5"}}},
          {u"price_adjustments",
           {{u"soldunits", u"7"},
            {u"unitsperpackage", u"-1"},
            {u"unitprice", u"2"},
            {u"packageprice", u"5"}}}},
         {},
         {},
         u"",
         EmptyDayShortOver()},
        {"payments and refunds of every kind count",
         kEmptyDay,
         {{u"payments", {{u"identitycustomerno", u"55"}, {u"amount", u"10"}, {u"paymenttype", u"Check"}}},
          {u"payments", {{u"identitycustomerno", u"56"}, {u"amount", u"2.5"}}},
          {u"refunds", {{u"identitycustomerno", u"55"}, {u"amount", u"4"}}}},
         {},
         {},
         u"",
         EmptyDayWith({{5, "Customer Payments|12.50"}, {6, "Customer Refunds|-4.00"}}, {}, "8.50", "0.00",
                      "-8.50")},
        {"an asset without an active type shows its number, its amount as stored, and counts",
         kEmptyDay,
         {{u"assets", {{u"identityassetno", u"3"}, {u"amount", u"150"}}},
          {u"assets", {{u"identityassetno", u"9"}, {u"amount", u"0.5"}}}},
         {{u"assettypes", {{u"identityassetno", u"3"}, {u"assettype", u"Checks"}, {u"isActive", u"N"}}}},
         {},
         u"",
         EmptyDayWith({}, {"3|150", "9|0.5"}, "0.00", "150.50", "150.50")},
        {"short/over is rounded once from the unrounded totals",
         kEmptyDay,
         {{u"store_item_sales", {{u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"unitprice", u"1.004"}}},
          {u"assets", {{u"identityassetno", u"1"}, {u"amount", u"0.006"}}}},
         {},
         {},
         u"",
         EmptyDayWith({{1, "Store Sales By Item|1.00"}}, {"Cash|0.006"}, "1.00", "0.01", "-1.00")},
        {"a table that cannot be opened shows a zero line",
         kStationDay,
         {},
         {},
         {},
         u"paidouts",
         [] {
             ShortOverView view = FixtureDayShortOver();
             // The amount is shown negated, so a zero sum reads -0.00.
             view.shouldHave.at(3) = "MONEY OUT|-0.00";
             // Without the paid-outs nothing is taken off for them from what the day should have.
             // The have total is left as in the fixture, so it has to be 2071.35 - 25.85 =
             // 2045.50.
             view.shouldHaveTotal = "2071.35";
             view.shortOver = "-25.85";
             return view;
         }()},
        {"without the department table only the general line is written",
         kStationDay,
         {},
         {},
         {{u"department", u"identitydeptno", u"10", u"reportedseparately", u"Y"}},
         u"department",
         FixtureDayShortOver()},
    };
    for (const ShortOverCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A failed ASSERT inside RunCase ends only that case; the loop goes on with the next.
        RunCase(entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ShortOverDayTest, JUX_STATION_FILE_BACKENDS, StationBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, ShortOverCasesTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

} // namespace
