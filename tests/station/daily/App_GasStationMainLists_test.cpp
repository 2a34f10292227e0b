// The dashboard's seven loaders over the station day on real databases: the fixture day and an empty day,
// the grouping and naming cases of each list, tables that cannot be opened, no database at all, and the
// record loaders of modules that are not there.
#include "station/daily/App_GasStationMain.h"

#include "support/juxMessageBoxRecorder.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/StationDayFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Writes station rows for chosen days, has the dashboard load them and compares the resulting rows
// and totals, as text, with expected views. Building a dashboard already loads the day its
// calendar opens on; ReloadLists or a single loader then loads a named day. What the loaders can
// reach is therefore arranged before the dashboard is built or before the next load: the rows, the
// table that fails to open, the record loaders, the application's database object. The enumerators
// index the lists as DashboardLists and the seven-element views order them, so their order must
// match.
enum ListIndex { FuelSales, FuelPurchases, StoreSales, StorePurchases, PriceAdjustments, Paidouts, Assets };

using DashboardListsTest = StationDayTest;
// The fixture day on every back-end, the MariaDB test server too.
using DashboardDayTest = StationDayTest;

// Goes from a filled day to an empty one and back on the same dashboard. Rows left over from the
// previous load would show in the second check, and totals that kept adding up would show in the
// third.
TEST_P(DashboardDayTest, TheFixtureDayAndADayWithoutRows) {
    App_GasStationMain dashboard;
    EXPECT_EQ(dashboard.GetChosenDate(), juxString(kStationDay)) << "the calendar opens on the clock's day";
    EXPECT_EQ(ViewOf(dashboard), FixtureDayView()) << "built on today, the lists show it at once";

    dashboard.ReloadLists(u"20240306");
    EXPECT_EQ(ViewOf(dashboard), EmptyDayView());
    dashboard.ReloadLists(kStationDay);
    EXPECT_EQ(ViewOf(dashboard), FixtureDayView()) << "a reload starts every list and total again";
}

// Rows of one table: (table, values); each case writes its rows on a day of its own.
struct DayRows {
    // The key of the AddRow or AddDayRow call that writes the row.
    const char16_t* table;
    // Column and value pairs without the day: for dayRows the date is passed separately, so a case
    // can be written without knowing which day it gets.
    std::vector<StationColumnValue> values;
};

// One grouping or naming rule: the rows to write, the one list to look at and what it must show.
struct LoaderCase {
    const char* name;
    // Their order matters where the expected rows follow first appearance: paid-outs to vendors 8,
    // 7 and 8 give the line for 8 first, with 3.25 + 1.75 = 5.00.
    std::vector<DayRows> dayRows;
    // Set-up rows, written as they are.
    std::vector<DayRows> setupRows;
    // Only this list is compared; whatever the case's rows do to the other six goes unchecked.
    ListIndex list;
    // Rows with their cells joined by "|", then the total. An empty cell stays visible: "30||5.00"
    // is a department sale with no quantity, while a department purchase shows 0.00 there.
    DashboardListView expected;
};

// Runs all cases in one database and one dashboard, so each case also relies on the reload
// clearing what the case before it showed.
TEST_P(DashboardListsTest, GroupsSumsAndNames) {
    // An adjustment counts whole packages only: 11 units at 5 per package make 2 packages, 2 ×
    // 6.00 = 12.00 against 10 × 1.50 = 15.00, so -3.00, and the odd unit adds nothing. Package
    // sizes that are empty, zero, negative or below one give 0.00 but keep the line. Text that is
    // no number counts as zero: in the fuel sales case 10.10 + 2 + 0.45 + 1 = 13.55 despite the
    // "x". Keys differing only in case share a line under the first spelling, here "a7".
    const LoaderCase cases[] = {
        {"two rows of one item",
         {{u"store_item_sales", {{u"identityitemno", u"101"}, {u"quantity", u"2"}, {u"unitprice", u"1.50"}}},
          {u"store_item_sales", {{u"identityitemno", u"101"}, {u"quantity", u"3"}, {u"unitprice", u"1.50"}}}},
         {},
         StoreSales,
         {{"Coffee|5.00|7.50"}, "7.50"}},
        {"item keys differing in case are one item",
         {{u"store_item_sales", {{u"identityitemno", u"a7"}, {u"quantity", u"1"}, {u"unitprice", u"2"}}},
          {u"store_item_sales", {{u"identityitemno", u"A7"}, {u"quantity", u"1"}, {u"unitprice", u"3"}}}},
         {},
         StoreSales,
         {{"a7|2.00|5.00"}, "5.00"}},
        {"an item and a department without an active row show their numbers",
         {{u"store_item_sales", {{u"identityitemno", u"103"}, {u"quantity", u"1"}, {u"unitprice", u"4"}}},
          {u"store_item_sales", {{u"identityitemno", u"999"}, {u"quantity", u"1"}, {u"unitprice", u"1"}}},
          {u"store_department_sales", {{u"identitydeptno", u"30"}, {u"salesamount", u"5"}}}},
         {{u"inventory",
           {{u"identityitemno", u"103"},
            {u"scancode", u"103"},
            {u"itemdescription", u"Tea"},
            {u"isActive", u"N"}}},
          {u"department", {{u"identitydeptno", u"30"}, {u"deptdescription", u"Old"}, {u"isActive", u"N"}}}},
         StoreSales,
         {{"103|1.00|4.00", "999|1.00|1.00", "30||5.00"}, "10.00"}},
        {"a vendor without an active row shows its number",
         {{u"paidouts", {{u"identityvendorno", u"8"}, {u"amount", u"3.25"}}},
          {u"paidouts", {{u"identityvendorno", u"7"}, {u"amount", u"1"}}},
          {u"paidouts", {{u"identityvendorno", u"8"}, {u"amount", u"1.75"}}}},
         {{u"suppliers", {{u"identitysupplierno", u"8"}, {u"suppliername", u"Gone"}, {u"isActive", u"N"}}}},
         Paidouts,
         {{"8|5.00", "Ice Co|1.00"}, "6.00"}},
        {"an asset type without an active row shows its number",
         {{u"assets", {{u"identityassetno", u"9"}, {u"amount", u"12"}}},
          {u"assets", {{u"identityassetno", u"3"}, {u"amount", u"1"}}}},
         {{u"assettypes", {{u"identityassetno", u"3"}, {u"assettype", u"Checks"}, {u"isActive", u"N"}}}},
         Assets,
         {{"9|12.00", "3|1.00"}, "13.00"}},
        {"a department purchase counts its amount, never its quantity",
         {{u"store_purchases",
           {{u"identitydeptno", u"10"}, {u"amount", u"40"}, {u"quantity", u"3"}, {u"isDepartment", u"y"}}}},
         {},
         StorePurchases,
         {{"Grocery|0.00|40.00"}, "40.00"}},
        {"a product purchase counts quantity times unit price, never its amount",
         {{u"store_purchases",
           {{u"identityitemno", u"101"},
            {u"quantity", u"3"},
            {u"unitprice", u"2"},
            {u"amount", u"99"},
            {u"isDepartment", u"N"}}}},
         {},
         StorePurchases,
         {{"Coffee|3.00|6.00"}, "6.00"}},
        {"department 10 and product 10 are two lines",
         {{u"store_purchases", {{u"identitydeptno", u"10"}, {u"amount", u"30"}, {u"isDepartment", u"Y"}}},
          {u"store_purchases",
           {{u"identityitemno", u"10"}, {u"quantity", u"1"}, {u"unitprice", u"2"}, {u"isDepartment", u"N"}}},
          {u"store_purchases", {{u"identitydeptno", u"10"}, {u"amount", u"5"}, {u"isDepartment", u"Y"}}}},
         {{u"inventory",
           {{u"identityitemno", u"10"},
            {u"scancode", u"10"},
            {u"itemdescription", u"Milk"},
            {u"isActive", u"Y"}}}},
         StorePurchases,
         {{"Grocery|0.00|35.00", "Milk|1.00|2.00"}, "37.00"}},
        {"an adjustment in whole packages",
         {{u"price_adjustments",
           {{u"identityitemno", u"101"},
            {u"soldunits", u"11"},
            {u"unitsperpackage", u"5"},
            {u"packageprice", u"6.00"},
            {u"unitprice", u"1.50"}}}},
         {},
         PriceAdjustments,
         {{"Coffee|-3.00"}, "-3.00"}},
        {"no package size gives no adjustment and keeps the item",
         {{u"price_adjustments",
           {{u"identityitemno", u"102"},
            {u"soldunits", u"7"},
            {u"unitsperpackage", u""},
            {u"packageprice", u"5"},
            {u"unitprice", u"2"}}},
          {u"price_adjustments",
           {{u"identityitemno", u"101"},
            {u"soldunits", u"7"},
            {u"unitsperpackage", u"0"},
            {u"packageprice", u"5"},
            {u"unitprice", u"2"}}},
          {u"price_adjustments",
           {{u"identityitemno", u"998"},
            {u"soldunits", u"7"},
            {u"unitsperpackage", u"-2"},
            {u"packageprice", u"5"},
            {u"unitprice", u"2"}}},
          {u"price_adjustments",
           {{u"identityitemno", u"997"},
            {u"soldunits", u"7"},
            {u"unitsperpackage", u"0.5"},
            {u"packageprice", u"5"},
            {u"unitprice", u"2"}}}},
         {},
         PriceAdjustments,
         {{"Soda|0.00", "Coffee|0.00", "998|0.00", "997|0.00"}, "0.00"}},
        {"fuel sales add the four grades of every pump",
         {{u"fuel_sales",
           {{u"regulardollarssold", u"10.10"},
            {u"plusdollarssold", u"2"},
            {u"superdollarssold", u"x"},
            {u"dieseldollarssold", u"0.45"}}},
          {u"fuel_sales", {{u"dieseldollarssold", u"1"}}},
          {u"propane_sales", {{u"dollarssold", u"7.5"}}}},
         {},
         FuelSales,
         {{"FUEL|13.55", "PROPANE|7.50"}, "21.05"}},
        {"fuel purchases per grade",
         {{u"fuel_purchases",
           {{u"supernetgallons", u"100.5"},
            {u"superamount", u"300"},
            {u"propanenetgallons", u"20"},
            {u"propaneamount", u"40.25"}}},
          {u"fuel_purchases", {{u"supernetgallons", u"0.5"}, {u"superamount", u"1"}}}},
         {},
         FuelPurchases,
         {{"Regular|0.00|0.00", "Plus|0.00|0.00", "Super|101.00|301.00", "Diesel|0.00|0.00",
           "Propane|20.00|40.25"},
          "121.00 / 341.25"}},
    };
    App_GasStationMain dashboard;
    // Starts at 10 because the number is appended to "202404" without padding; a single digit
    // would give a seven-character date. The twelve cases take the 10th to the 21st, and the
    // scheme holds up to the 30th.
    int day = 10;
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const juxString date = u"202404" + juxString::FromInt(day++);
        // These rows belong to no day and stay for the cases that follow, so a new case must not
        // reuse a key that an earlier one set up with another meaning. Item 10, for example, is
        // "Milk" from its case onwards.
        for (const DayRows& rows : c.setupRows) {
            AddRow(rows.table, rows.values);
        }
        for (const DayRows& rows : c.dayRows) {
            AddDayRow(rows.table, rows.values, date);
        }
        dashboard.ReloadLists(date);
        EXPECT_EQ(ViewOf(*DashboardLists(dashboard)[c.list]), c.expected);
    }
}

// Covers every table the lists read for their amounts, including propane and department sales,
// which share a list with another table.
TEST_P(DashboardListsTest, InactiveRowsAndRowsOfOtherDaysNeverCount) {
    const std::vector<DayRows> rows = {
        {u"fuel_sales", {{u"regulardollarssold", u"5"}}},
        {u"propane_sales", {{u"dollarssold", u"5"}}},
        {u"fuel_purchases", {{u"regnetgallons", u"5"}, {u"regamount", u"5"}}},
        {u"store_item_sales", {{u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"unitprice", u"5"}}},
        {u"store_department_sales", {{u"identitydeptno", u"10"}, {u"salesamount", u"5"}}},
        {u"store_purchases", {{u"identitydeptno", u"10"}, {u"amount", u"5"}, {u"isDepartment", u"Y"}}},
        {u"price_adjustments",
         {{u"identityitemno", u"102"},
          {u"soldunits", u"7"},
          {u"unitsperpackage", u"3"},
          {u"packageprice", u"5"},
          {u"unitprice", u"2"}}},
        {u"paidouts", {{u"identityvendorno", u"7"}, {u"amount", u"5"}}},
        {u"assets", {{u"identityassetno", u"1"}, {u"amount", u"5"}}},
    };
    for (const DayRows& row : rows) {
        // A copy, since the unmarked values are needed again for the active row on the next day.
        std::vector<StationColumnValue> inactive = row.values;
        inactive.push_back({u"isActive", u"N"});
        // The 7th holds inactive rows only, so it must look exactly like a day without rows. The
        // active twins on the 8th would show up there, or on the fixture day, if a loader let
        // other dates through.
        AddDayRow(row.table, inactive, u"20240307");
        AddDayRow(row.table, row.values, u"20240308");
    }
    App_GasStationMain dashboard;
    dashboard.ReloadLists(u"20240307");
    EXPECT_EQ(ViewOf(dashboard), EmptyDayView());
    dashboard.ReloadLists(kStationDay);
    EXPECT_EQ(ViewOf(dashboard), FixtureDayView()) << "neighbouring days add nothing to the fixture day";
}

TEST_P(DashboardListsTest, ATableThatCannotBeOpenedWritesNoRowsOfItsOwn) {
    std::vector<juxRecordedBox> boxes;
    juxMessageBoxRecorder recorder([&](const juxRecordedBox& box) { boxes.push_back(box); });
    // Built before any failure is set, so the lists already show the fixture day. The checks below
    // therefore also prove that a failed load removes the old rows and totals.
    App_GasStationMain dashboard;

    Counting().failOpenTable = u"fuel_sales";
    dashboard.LoadFuelSales(kStationDay);
    EXPECT_EQ(ViewOf(dashboard.GetFuelSalesList()), (DashboardListView{{"PROPANE|0.00"}, "0.00"}))
        << "the propane row still loads";

    // The setting holds one table name, so this lets fuel_sales open again, which the fuel sales
    // check after the reload confirms.
    Counting().failOpenTable = u"assets";
    dashboard.ReloadLists(kStationDay);
    EXPECT_EQ(ViewOf(dashboard.GetAssetsList()), (DashboardListView{{}, "0.00"}));
    EXPECT_EQ(ViewOf(dashboard.GetFuelSalesList()), FixtureDayView()[FuelSales]);

    // Differs from a day without purchases: when the table opens, grades with nothing bought still
    // get their 0.00 lines, but a table that cannot be opened gives no lines at all.
    Counting().failOpenTable = u"fuel_purchases";
    dashboard.LoadFuelPurchases(kStationDay);
    EXPECT_EQ(ViewOf(dashboard.GetFuelPurchasesList()), (DashboardListView{{}, "0.00 / 0.00"}))
        << "no zero rows either";
    EXPECT_TRUE(boxes.empty());
}

// The loaders are emptied before the dashboard is built because its constructor already fills the
// lists. Only the names fall back to keys; quantities and amounts come from the day's own rows and
// stay the same.
TEST_P(DashboardListsTest, WithoutTheRecordLoadersTheListsShowNumbers) {
    juxSetInventoryInfoLoader({});
    juxSetDepartmentInfoLoader({});
    juxSetSupplierInfoLoader({});
    App_GasStationMain dashboard;
    EXPECT_EQ(ViewOf(dashboard.GetStoreSalesList()).rows,
              (std::vector<std::string>{"101|3.00|4.50", "10||40.00"}));
    EXPECT_EQ(ViewOf(dashboard.GetStorePurchasesList()).rows,
              (std::vector<std::string>{"10|0.00|30.00", "101|10.00|9.00"}));
    EXPECT_EQ(ViewOf(dashboard.GetPriceAdjustmentsList()).rows, std::vector<std::string>{"102|-2.00"});
    EXPECT_EQ(ViewOf(dashboard.GetPaidoutsList()).rows, std::vector<std::string>{"7|25.00"});
}

TEST_P(DashboardListsTest, NoDatabaseOrAClosedOneLeavesTheListsEmptyWithoutAMessage) {
    // Declared before the recorder, whose callback refers to it, so it is destroyed after the
    // recorder.
    std::vector<juxRecordedBox> boxes;
    juxMessageBoxRecorder recorder([&](const juxRecordedBox& box) { boxes.push_back(box); });
    const std::vector<DashboardListView> nothing(7, DashboardListView{{}, "0.00"});
    std::vector<DashboardListView> expected = nothing;
    // Fuel purchases total both gallons and amount, so its empty total has two figures.
    expected[FuelPurchases].totals = "0.00 / 0.00";

    // First state: the application still has a database object, but its connection is closed.
    m_db->CloseDatabase();
    {
        // Scoped so that this dashboard is gone before the application's database object is
        // replaced below.
        App_GasStationMain dashboard;
        EXPECT_EQ(ViewOf(dashboard), expected) << "a database that is not connected";
    }
    g_theApp().CreateDatabaseObject(SettingsPath());
    // Without this check the second dashboard could silently repeat the closed-database case
    // instead of testing a null object.
    ASSERT_EQ(g_theApp().GetDatabase(), nullptr);
    App_GasStationMain dashboard;
    EXPECT_EQ(ViewOf(dashboard), expected) << "no database object";
    EXPECT_TRUE(boxes.empty());
}

// The suites share one fixture class but are instantiated by name, which lets the fixture day run
// on more back-ends than the detailed cases.
INSTANTIATE_TEST_SUITE_P(Backends, DashboardDayTest, JUX_STATION_BACKENDS, StationBackendName);
INSTANTIATE_TEST_SUITE_P(Backends, DashboardListsTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

// A database that lacks the station's tables but one: each loader skips what is missing.
class DashboardMissingTablesTest : public SchemaBackendTest {
  protected:
    // Replaces the application's database object, which the test attached over m_db, before the
    // base class does its own teardown.
    void TearDown() override {
        g_theApp().CreateDatabaseObject(Utf8ToWide(m_folder.File("juxGas.ini")));
        SchemaBackendTest::TearDown();
    }
    // A member rather than a local of the test, because TearDown still needs the path of the
    // settings file in it.
    juxTestFolder m_folder;
};

TEST_P(DashboardMissingTablesTest, OnlyTheTablesThereAreRead) {
    // Taken from the full station schema, so the one table has its real columns.
    std::vector<juxSchemaTable> propane;
    for (const juxSchemaTable& table : StationDayTables()) {
        if (juxString(table.name) == u"propane_sales") {
            propane.push_back(table);
        }
    }
    CreateSchemaTables(*m_db, propane);
    AddRow(*m_db, u"propane_sales", {{u"sdate", u"20240305"}, {u"dollarssold", u"12.5"}});
    AttachCountingDatabase(*m_db, Utf8ToWide(m_folder.File("juxGas.ini")));

    App_GasStationMain dashboard;
    // The day is named outright, so the result does not depend on the day the calendar opens on.
    dashboard.ReloadLists(u"20240305");
    std::vector<DashboardListView> expected(7, DashboardListView{{}, "0.00"});
    // There is no FUEL line, not even one of 0.00, because fuel_sales does not exist here; the
    // total is propane's alone.
    expected[FuelSales] = {{"PROPANE|12.50"}, "12.50"};
    expected[FuelPurchases].totals = "0.00 / 0.00";
    EXPECT_EQ(ViewOf(dashboard), expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, DashboardMissingTablesTest, JUX_STATION_FILE_BACKENDS, StationBackendName);

} // namespace
