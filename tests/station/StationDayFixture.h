// The station day: the fixture the station screens' tests share. Each test gets a database of the back-end
// given as the parameter (the record-file database, an SQLite file or the MariaDB test server) holding the
// day's tables of the schema (built once per test run, emptied before each test), handed to the
// application object through a CountingDatabase (so a test can make one table's open fail), with these
// rows of 2024-03-05 and its set-up:
//
//   fueltypes            regular starting inventory 3000, plus, super and diesel 0, plus not blended
//   fuelpumps            pumps 1 and 2
//   stickreading         20240229 regular 4000, super 0; 20240305 regular 5445, super 0
//   fuel_sales           pump 1 regular 300.7 gallons 1052.45 dollars; pump 2 250.4 gallons 876.40
//   propane_sales        one row, gallons and dollars empty
//   fuel_purchases       invoice 5001: regular gross 2010, net 2000, 2.85 a gallon, 5700.00
//   fuelcost             regular 2.80
//   department           10 "Grocery" (no products), 20 "Beverages"
//   inventory            101 "Coffee" (department 20, tax 1, category 5), 102 "Soda" (department 20, category
//   5) categories, taxcodes 5 "Drinks"; 1 "State Tax" 8 percent suppliers, customers 7 "Ice Co"; 55 "Smith"
//                        (the products' reader gives the tax code's percent, "0" without one)
//   assettypes           1 "Cash", 2 "Credit Cards"
//   store_item_sales     item 101: 3 at 1.50, 4.50, tax 1 at 8
//   store_department_sales  department 10: 40.00
//   store_purchases(_header) invoice 5002 of vendor 7: department 10 30.00; item 101 10 at 0.90, 9.00
//   price_adjustments    item 102: 7 sold, 2.00 a unit, 3 a package, 5.00 a package
//   paidouts             vendor 7 "Ice" 25.00
//   payments, customer_other_charges  customer 55: 100.00; 60.00
//   assets               type 1 1500, type 2 545.50
//   generalsetup         dates month/day/year, "Dollar", "$"
//
// Every row is active; a test may start from the set-up rows alone (StationRows::SetUpOnly). The clock
// stands at 2024-03-05 10:00 while the test runs. The record loaders of the modules still to come
// (products, departments, vendors, customers) are filled with readers of these tables, and
// ScriptedScreens stands in for their dialogs. A test adds rows of its own with AddRow.
#pragma once

#include "core/CUSTOMERINFO.h"
#include "core/DEPARTMENTINFO.h"
#include "core/GeneralSetupInfo.h"
#include "core/INVENTORYINFO.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxRegisteredServices.h"
#include "db/juxScopedRecordset.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/SharedTestDatabases.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <map>
#include <string>
#include <utility>
#include <vector>

using StationColumnValue = std::pair<juxString, juxString>;

inline constexpr const char16_t* kStationDay = u"20240305";

// The tables the station screens read and write, in creation order.
inline std::vector<juxSchemaTable> StationDayTables() {
    static const char16_t* const names[] = {
        u"generalsetup",
        u"identitykeys",
        u"department",
        u"categories",
        u"taxcodes",
        u"inventory",
        u"suppliers",
        u"customers",
        u"payments",
        u"refunds",
        u"credits",
        u"paidouts",
        u"customer_other_charges",
        u"fueltanks",
        u"fueltypes",
        u"fuelpumps",
        u"assettypes",
        u"fuel_prices",
        u"fuel_sales",
        u"propane_sales",
        u"stickreading",
        u"fuelcost",
        u"fuel_tax",
        u"fuel_purchases",
        u"fuel_purchases_taxes",
        u"store_item_sales",
        u"store_department_sales",
        u"store_purchases_header",
        u"store_purchases",
        u"assets",
        u"price_adjustments",
    };
    const std::vector<juxSchemaTable> all = DatabaseTables();
    std::vector<juxSchemaTable> tables;
    for (const juxSchemaTable& table : all) {
        for (const char16_t* name : names) {
            if (juxString(table.name).EqualsNoCase(name)) {
                tables.push_back(table);
            }
        }
    }
    EXPECT_EQ(tables.size(), std::size(names)) << "a station table is missing from the schema";
    return tables;
}

// Screen entries that stand in for dialogs of modules still to come: each registered name records the
// arguments it was opened with and answers the next scripted pick (empty once the script is used up).
class ScriptedScreens {
  public:
    ScriptedScreens() = default;
    ScriptedScreens(const ScriptedScreens&) = delete;
    ScriptedScreens& operator=(const ScriptedScreens&) = delete;
    ~ScriptedScreens() {
        for (const auto& [name, script] : m_scripts) {
            juxRegisterScreen(name, {});
        }
    }

    // Registers name; each open answers the next of picks.
    void Script(const juxString& name, std::vector<juxString> picks = {}) {
        m_scripts[name] = std::deque<juxString>(picks.begin(), picks.end());
        juxRegisterScreen(name, [this, name](juxComponent* parent, const juxScreenArguments& arguments) {
            opened.push_back({name, parent, arguments});
            juxScreenAnswer answer;
            std::deque<juxString>& script = m_scripts[name];
            if (!script.empty()) {
                answer.result = 1;
                answer.picked = script.front();
                script.pop_front();
            }
            return answer;
        });
    }

    struct Opened {
        juxString name;
        juxComponent* parent = nullptr;
        juxScreenArguments arguments;
    };
    std::vector<Opened> opened;

  private:
    std::map<juxString, std::deque<juxString>> m_scripts;
};

// One database per back-end for the whole test program (SharedTestDatabases.h) with the station tables.
struct StationDatabases {
    // The back-end's database with the station tables and no rows; null with why when it cannot start.
    // serverMissing: the MariaDB test server is not there (the test skips, or fails under CI=true).
    static SchemaTestDatabase* Emptied(const juxString& type, std::string& why, bool& serverMissing) {
        return SharedTestDatabases::Emptied("station " + type.ToUtf8(), type, StationDayTables(), why,
                                            serverMissing);
    }
};

// Which rows of the station day a database starts with.
enum class StationRows { WholeDay, SetUpOnly };

// The station day on one back-end, for any fixture (the parametrised StationDayTest below, or a test on a
// real screen that brings its own). Open fills the database and the application object; Close leaves
// the application object without a database and the clock on the system's again.
class StationDay {
  public:
    // False with why when the back-end cannot start (serverMissing: the MariaDB test server is not
    // there) or a row could not be written (the failure is reported already). With SetUpOnly the day
    // has none of its own rows yet: only the set-up, the products and the 20240229 reading are stored.
    bool Open(const juxString& type, std::string& why, bool& serverMissing,
              StationRows rows = StationRows::WholeDay) {
        m_env = StationDatabases::Emptied(type, why, serverMissing);
        if (m_env == nullptr) {
            return false;
        }
        m_db = m_env->Get();
        if (!SetFixedClock(2024, 3, 5, 10, 0, 0)) {
            why = "the clock could not be fixed";
            return false;
        }
        InstallRecordLoaders();
        WriteSetUpRows();
        if (rows == StationRows::WholeDay) {
            WriteDayRows();
        }
        if (::testing::Test::HasFatalFailure()) {
            why = "the station day could not be written";
            return false;
        }
        AttachCountingDatabase(*m_db, SettingsPath());
        if (g_theApp().GetDatabase() == nullptr) {
            why = "the application object took no database";
            return false;
        }
        GeneralSetupInfo setup;
        setup.dateformatpart1 = u"MONTH";
        setup.dateformatpart2 = u"DAY";
        setup.dateformatpart3 = u"YEAR";
        setup.currencyname = u"Dollar";
        setup.currencysymbol = u"$";
        g_theApp().ApplyGeneralSetup(setup);
        return true;
    }
    void Close() {
        g_theApp().CreateDatabaseObject(SettingsPath());
        ClearFixedClock();
        juxSetInventoryInfoLoader({});
        juxSetDepartmentInfoLoader({});
        juxSetSupplierInfoLoader({});
        juxSetCustomerInfoLoader({});
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }

    // Adds one row past the counting wrapper.
    void AddRow(const juxString& table, const std::vector<StationColumnValue>& values) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1) << table.ToUtf8();
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        for (const auto& [column, value] : values) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1)
                << table.ToUtf8() << "." << column.ToUtf8();
        }
        const int updated = m_db->RecordsetUpdate(id, -1);
        juxString error;
        m_db->GetLastErrorText(error);
        m_db->RecordsetClose(id);
        ASSERT_EQ(updated, 1) << table.ToUtf8() << ": " << error.ToUtf8();
    }
    // A row of the day (or of date) with isActive "Y" unless values say otherwise.
    void AddDayRow(const juxString& table, std::vector<StationColumnValue> values,
                   const juxString& date = kStationDay) {
        values.insert(values.begin(), {{u"sdate", date}, {u"isActive", u"Y"}});
        AddRow(table, values);
    }
    // Chosen columns of each row joined by "|", in stored order, read past the wrapper.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }

  protected:
    juxTestFolder m_folder;
    SchemaTestDatabase* m_env = nullptr;
    juxDatabase* m_db = nullptr;

  private:
    // The active row of table whose key column equals number, or false; the readers of the modules to
    // come answer the same way.
    static bool ReadActiveRow(const char16_t* table, const char16_t* keyColumn, const juxString& number,
                              const std::vector<std::pair<const char16_t*, juxString*>>& fields) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (database == nullptr || number.IsEmpty()) {
            return false;
        }
        juxScopedRecordset recordset(*database);
        if (!recordset.OpenActiveRows(juxString(table), juxString(keyColumn), number) ||
            database->RecordsetMoveFirst(recordset.Id()) != 1) {
            return false;
        }
        for (const auto& [column, field] : fields) {
            *field = recordset.GetFieldValue(juxString(column));
        }
        return true;
    }

    static void InstallRecordLoaders() {
        juxSetInventoryInfoLoader([](const juxString& number, INVENTORYINFO& record) {
            if (!ReadActiveRow(u"inventory", u"identityitemno", number,
                               {{u"identityitemno", &record.identityitemno},
                                {u"itemdescription", &record.itemdescription},
                                {u"identitydeptno", &record.identitydeptno},
                                {u"identitycategoryno", &record.identitycategoryno},
                                {u"identitysalestaxno", &record.identitysalestaxno},
                                {u"unitprice", &record.unitprice}})) {
                return false;
            }
            // The percent of the product's tax code, "0" without one.
            if (!ReadActiveRow(u"taxcodes", u"identitysalestaxno", record.identitysalestaxno,
                               {{u"taxpercent", &record.taxpercent}})) {
                record.taxpercent = u"0";
            }
            return true;
        });
        juxSetDepartmentInfoLoader([](const juxString& number, DEPARTMENTINFO& record) {
            return ReadActiveRow(
                u"department", u"identitydeptno", number,
                {{u"identitydeptno", &record.identitydeptno}, {u"deptdescription", &record.deptdescription}});
        });
        juxSetSupplierInfoLoader([](juxString number, SUPPLIERINFO& record) {
            return ReadActiveRow(u"suppliers", u"identitysupplierno", number,
                                 {{u"identitysupplierno", &record.identitysupplierno},
                                  {u"suppliername", &record.suppliername}});
        });
        juxSetCustomerInfoLoader([](const juxString& number, CUSTOMERINFO& record) {
            return ReadActiveRow(u"customers", u"identitycustomerno", number,
                                 {{u"identitycustomerno", &record.identitycustomerno},
                                  {u"customername", &record.customername}});
        });
    }

    // The rows a station has before its first day: the setup, the products and the last reading.
    void WriteSetUpRows() {
        AddRow(u"generalsetup", {{u"dateformatpart1", u"MONTH"},
                                 {u"dateformatpart2", u"DAY"},
                                 {u"dateformatpart3", u"YEAR"},
                                 {u"currencyname", u"Dollar"},
                                 {u"currencysymbol", u"$"},
                                 {u"isActive", u"Y"}});
        AddRow(u"fueltypes", {{u"reg_startinginventory", u"3000"},
                              {u"plus_startinginventory", u"0"},
                              {u"super_startinginventory", u"0"},
                              {u"diesel_startinginventory", u"0"},
                              {u"plus_is_blended", u"N"},
                              {u"isActive", u"Y"}});
        for (const char16_t* pump : {u"1", u"2"}) {
            AddRow(u"fuelpumps", {{u"pumpnumber", pump}, {u"isActive", u"Y"}});
        }
        AddDayRow(u"stickreading", {{u"regularstickreading", u"4000"}, {u"superstickreading", u"0"}},
                  u"20240229");
        AddRow(u"department", {{u"identitydeptno", u"10"},
                               {u"deptdescription", u"Grocery"},
                               {u"reportedseparately", u"N"},
                               {u"isActive", u"Y"}});
        AddRow(u"department", {{u"identitydeptno", u"20"},
                               {u"deptdescription", u"Beverages"},
                               {u"reportedseparately", u"N"},
                               {u"isActive", u"Y"}});
        AddRow(u"inventory", {{u"identityitemno", u"101"},
                              {u"scancode", u"101"},
                              {u"itemdescription", u"Coffee"},
                              {u"identitydeptno", u"20"},
                              {u"identitysalestaxno", u"1"},
                              {u"identitycategoryno", u"5"},
                              {u"isActive", u"Y"}});
        AddRow(u"inventory", {{u"identityitemno", u"102"},
                              {u"scancode", u"102"},
                              {u"itemdescription", u"Soda"},
                              {u"identitydeptno", u"20"},
                              {u"identitycategoryno", u"5"},
                              {u"isActive", u"Y"}});
        AddRow(u"categories",
               {{u"identitycategoryno", u"5"}, {u"categoryname", u"Drinks"}, {u"isActive", u"Y"}});
        AddRow(u"taxcodes", {{u"identitysalestaxno", u"1"},
                             {u"taxname", u"State Tax"},
                             {u"taxpercent", u"8"},
                             {u"isActive", u"Y"}});
        AddRow(u"suppliers",
               {{u"identitysupplierno", u"7"}, {u"suppliername", u"Ice Co"}, {u"isActive", u"Y"}});
        AddRow(u"customers",
               {{u"identitycustomerno", u"55"}, {u"customername", u"Smith"}, {u"isActive", u"Y"}});
        AddRow(u"assettypes", {{u"identityassetno", u"1"}, {u"assettype", u"Cash"}, {u"isActive", u"Y"}});
        AddRow(u"assettypes",
               {{u"identityassetno", u"2"}, {u"assettype", u"Credit Cards"}, {u"isActive", u"Y"}});
    }
    // The day's own rows, as the daily screens would have written them.
    void WriteDayRows() {
        AddDayRow(u"stickreading", {{u"regularstickreading", u"5445"}, {u"superstickreading", u"0"}});
        AddDayRow(
            u"fuel_sales",
            {{u"pumpnumber", u"1"}, {u"regulargallonssold", u"300.7"}, {u"regulardollarssold", u"1052.45"}});
        AddDayRow(
            u"fuel_sales",
            {{u"pumpnumber", u"2"}, {u"regulargallonssold", u"250.4"}, {u"regulardollarssold", u"876.40"}});
        AddDayRow(u"propane_sales", {{u"gallonssold", u""}, {u"dollarssold", u""}});
        AddDayRow(u"fuel_purchases", {{u"identityinvoiceno", u"5001"},
                                      {u"reggrossgallons", u"2010"},
                                      {u"regnetgallons", u"2000"},
                                      {u"regcostpergallon", u"2.85"},
                                      {u"regamount", u"5700.00"}});
        AddDayRow(u"fuelcost", {{u"regularcost", u"2.80"}});
        AddDayRow(u"store_item_sales", {{u"identityitemno", u"101"},
                                        {u"quantity", u"3"},
                                        {u"unitprice", u"1.50"},
                                        {u"amount", u"4.50"},
                                        {u"identitytaxno", u"1"},
                                        {u"taxrate", u"8"}});
        AddDayRow(u"store_department_sales", {{u"identitydeptno", u"10"}, {u"salesamount", u"40.00"}});
        AddDayRow(u"store_purchases_header",
                  {{u"identityinvoiceno", u"5002"}, {u"identitysupplierno", u"7"}});
        AddDayRow(u"store_purchases", {{u"identityinvoiceno", u"5002"},
                                       {u"identitydeptno", u"10"},
                                       {u"amount", u"30.00"},
                                       {u"isDepartment", u"Y"}});
        AddDayRow(u"store_purchases", {{u"identityinvoiceno", u"5002"},
                                       {u"identityitemno", u"101"},
                                       {u"quantity", u"10"},
                                       {u"unitprice", u"0.90"},
                                       {u"amount", u"9.00"},
                                       {u"isDepartment", u"N"}});
        AddDayRow(u"price_adjustments", {{u"identityitemno", u"102"},
                                         {u"soldunits", u"7"},
                                         {u"unitprice", u"2.00"},
                                         {u"unitsperpackage", u"3"},
                                         {u"packageprice", u"5.00"}});
        AddDayRow(u"paidouts",
                  {{u"identityvendorno", u"7"}, {u"description", u"Ice"}, {u"amount", u"25.00"}});
        AddDayRow(u"payments", {{u"identitycustomerno", u"55"}, {u"amount", u"100.00"}});
        AddDayRow(u"customer_other_charges", {{u"identitycustomerno", u"55"}, {u"amount", u"60.00"}});
        AddDayRow(u"assets", {{u"identityassetno", u"1"}, {u"amount", u"1500"}});
        AddDayRow(u"assets", {{u"identityassetno", u"2"}, {u"amount", u"545.50"}});
    }
};

class StationDayTest : public ::testing::TestWithParam<const char16_t*>, public StationDay {
  protected:
    void SetUp() override {
        std::string why;
        bool serverMissing = false;
        if (!Open(GetParam(), why, serverMissing, m_rows)) {
            JUX_REQUIRE_MARIADB(!serverMissing, why);
            FAIL() << why;
        }
    }
    void TearDown() override { Close(); }

    // A fixture's constructor may start from the set-up alone.
    StationRows m_rows = StationRows::WholeDay;
};

inline std::string StationBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_STATION_BACKENDS                                                                                 \
    ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb)
#define JUX_STATION_FILE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)
// A suite that only lays a screen out, reading nothing stored, runs on one back-end.
#define JUX_STATION_LAYOUT_BACKEND ::testing::Values(juxDatabase::TypeRecordFile)
