// The report fixture: the rows every report test starts from, written through the database interface
// into a database that the schema procedure made (the record-file database, an SQLite file or the
// MariaDB test server), with the clock fixed at each row's moment before the row is written, so the
// interface stamps its updatedatetime (D1 10:00 is 20240305100000000). D1 = 20240305, D2 = 20240306.
// Every row is active unless said otherwise; unnamed columns are empty. Rows are written in the order
// below, which is the order every back-end returns them in.
//
//   inventory        1 A1 "Soda" 2.00 / wholesale 1.20, cost 1.00, calculated 3, initial 10, min 5,
//                    category 10; 2 B2 "Chips" 1.50 / 0.90, cost 0.50, actual 0, calculated 10,
//                    initial 4, min 2, category 10; 3 S1 "Oil change" 30.00, a service of category 20
//   categories       10 "Snacks" STOCK; 20 "Labor" SERVICE
//   employee         5 Ann Lee (on commission, 10.00 / 15.00); 7 Bob Ray (12.00 / 18.00)
//   customers        42 "Acme Co" of Springfield, IL; 43 "Old Co" inactive (walk-in 99999999: no row)
//   suppliers        3 "Fizz Dist"; 4 "Crunch Inc"
//   company profile  "Corner Fuel & Food", "10 Route 9", Springfield, IL 62701, "(217) 555-0100"
//   invoice_header   100 walk-in, Ann, D1, 5.51 paid 5.51, D1 10:00; 101 Acme, Bob, D1, 34.70 paid
//                    20.00, tip 3.00 paid to 7, D1 11:00; 102 Acme, Ann, D2, 4.86, voided (inactive) D2
//                    09:00
//   invoice_detail   L1-L6 (kLines below), with the amounts the sale's line rule stores
//   payments         1: 100 CASH 5.51; 2: 101 "cash" 10.00 and 3: CR 10.00
//   refunds, customer_other_charges, returns, received_inventory, gift_certificate, PunchCards: as
//                    written in WriteRows
//   credits, latefees, paidouts, store_purchases, store_item_sales: no rows; no prepaidunits table
//
// The general setup shows dates month/day/year. While a test runs a report the clock reads 2024-03-07
// 09:00:00, so an empty date shows "03/07/2024".
#pragma once

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "db/CompanyProfileRecord.h"
#include "db/juxCompanyProfile.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/SharedTestDatabases.h"
#include "tests/schema/TableRows.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using ReportColumnValue = std::pair<juxString, juxString>;

// Dates are stored as eight digits, year, month, day, and AddRowAt cuts them at those fixed
// positions to set the clock, so a new date constant must keep this shape.
inline constexpr const char16_t* kD1 = u"20240305";
inline constexpr const char16_t* kD2 = u"20240306";

// The tables of the fixture, in creation order.
inline const std::vector<juxString>& ReportFixtureTableNames() {
    // Built on the first call and shared by reference afterwards. A table that WriteRows fills has
    // to be listed here: Has looks at the omitted tables alone, so a name missing from this list
    // would still be written to.
    static const std::vector<juxString> names = {
        u"generalsetup",     u"identitykeys",       u"inventory",        u"categories",
        u"employee",         u"customers",          u"suppliers",        u"invoice_header",
        u"invoice_detail",   u"payments",           u"refunds",          u"customer_other_charges",
        u"returns",          u"received_inventory", u"gift_certificate", u"PunchCards",
        u"credits",          u"latefees",           u"paidouts",         u"store_purchases",
        u"store_item_sales",
    };
    return names;
}

// The schema's tables of the fixture, less the omitted ones.
inline std::vector<juxSchemaTable> ReportFixtureTables(const std::vector<juxString>& omitted) {
    std::vector<juxSchemaTable> tables;
    // The outer loop runs over the fixture's names, so the result follows their order and not the
    // schema's. A name the schema does not know adds nothing to the result.
    const std::vector<juxSchemaTable> all = DatabaseTables();
    for (const juxString& name : ReportFixtureTableNames()) {
        // True once the name matches an omitted table, in whatever case it was given; no schema
        // table is then added for it.
        bool left = false;
        for (const juxString& omit : omitted) {
            left = left || omit.EqualsNoCase(name);
        }
        for (const juxSchemaTable& table : all) {
            if (!left && name.EqualsNoCase(table.name)) {
                tables.push_back(table);
            }
        }
    }
    return tables;
}

// The fixture's database of a back-end and a set of omitted tables, emptied (SharedTestDatabases.h).
inline SchemaTestDatabase* EmptiedReportDatabase(const juxString& type, const std::vector<juxString>& omitted,
                                                 std::string& why, bool& serverMissing) {
    // Back-end and omitted tables together name the database, so a test that lacks a table does
    // not share one with a test that has it. Omitting credits and latefees, for example, ends the
    // key in " -credits -latefees". The same tables in another order or case make another key,
    // though the table set is equal.
    std::string key = "report fixture " + type.ToUtf8();
    for (const juxString& omit : omitted) {
        key += " -" + omit.ToUtf8();
    }
    return SharedTestDatabases::Emptied(key, type, ReportFixtureTables(omitted), why, serverMissing);
}

// One line of invoice_detail as the fixture writes it.
struct ReportFixtureLine {
    // Every value is text, exactly as it goes into the column, so an empty string and "0.00" stay
    // different. WriteRows derives the row's customer, date, status and service flag from invoice
    // and item.
    const char16_t* invoice;
    const char16_t* item;
    const char16_t* sku;
    const char16_t* description;
    const char16_t* quantity;
    const char16_t* unitprice;
    const char16_t* taxrate;
    const char16_t* discountpercent;
    // The amount taken off the whole line, whichever way it was given: the first line has 10.00
    // percent of 4.00, so 0.40, while the Chips line of invoice 101 has 0.50 with a percentage of
    // 0.00.
    const char16_t* discountamount;
    const char16_t* taxamount;
    // The cost kept with the sale, which may differ from the item's present one: the first Soda
    // line has 0.80 while the inventory row says 1.00. A report that reads the wrong table
    // therefore shows a different figure.
    const char16_t* lastcost;
    const char16_t* commissionamount;
    const char16_t* employee;
};

// Which variant of the fixture a test starts from.
struct ReportFixtureOptions {
    // Tables the database lacks.
    std::vector<juxString> omittedTables;
    // Changes to the rows before they are written: table, the row's key value, column values.
    struct Change {
        // Compared by plain equality, unlike the column names in values, so write it as WriteRows
        // does.
        juxString table;
        // The value in the table's key column as listed in KeyColumn, for example "42" for Acme
        // Co. A change to a table without an entry there, such as payments or invoice_detail, has
        // no effect.
        juxString key;
        std::vector<ReportColumnValue> values;
    };
    std::vector<Change> changes;
    // Rows written after the fixture's own (at D2 12:00).
    std::vector<std::pair<juxString, std::vector<ReportColumnValue>>> extraRows;
};

// The report fixture on one back-end. Open fills the database and hands it to the application object
// through a CountingDatabase; Close leaves the application object without a database, the clock on the
// system's and no field key installed.
class ReportFixture {
  public:
    // The order of the steps matters: options and field key come first because writing the rows
    // depends on them, the application object gets its database after the rows are stored, and the
    // clock moves to the reports' day last. On false, a failure after the database was obtained
    // can leave the field key installed and the clock fixed, and Close undoes both.
    bool Open(const juxString& type, std::string& why, bool& serverMissing,
              const ReportFixtureOptions& options = {}) {
        m_env = EmptiedReportDatabase(type, options.omittedTables, why, serverMissing);
        if (m_env == nullptr) {
            return false;
        }
        m_db = m_env->Get();
        // Copied before WriteRows, since Has and ApplyChanges read the omitted tables and the
        // changes from the member.
        m_options = options;
        // In place before the first row is written, so that writing the rows and running the
        // reports happen under one key.
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        WriteRows();
        // These go straight to AddRowAt, past the check for omitted tables, so an extra row must
        // name a table the database has. The variant's changes apply to them as well.
        for (const auto& [table, values] : options.extraRows) {
            AddRowAt(table, values, kD2, 12, 0);
        }
        // A fatal assertion in AddRowAt leaves just that helper, and WriteRows goes on with the
        // next row. This one check after all the writing catches a failure in any of them.
        if (::testing::Test::HasFatalFailure()) {
            why = "the report fixture could not be written";
            return false;
        }
        // The rows above were written through m_db directly, before the wrapper existed, so the
        // counts a test reads do not include the fixture's own writes.
        AttachCountingDatabase(*m_db, SettingsPath());
        if (g_theApp().GetDatabase() == nullptr) {
            why = "the application object took no database";
            return false;
        }
        // The application object is given the date format directly. It repeats the three parts of
        // the generalsetup row in WriteRows, so change both together.
        GeneralSetupInfo setup;
        setup.dateformatpart1 = u"MONTH";
        setup.dateformatpart2 = u"DAY";
        setup.dateformatpart3 = u"YEAR";
        g_theApp().ApplyGeneralSetup(setup);
        // Writing left the clock at the moment of the last row. This sets it to the day after D2,
        // later than every row of the fixture.
        if (!SetFixedClock(2024, 3, 7, 9, 0, 0)) {
            why = "the clock could not be fixed";
            return false;
        }
        return true;
    }
    // The database itself is not closed or deleted here: it belongs to SharedTestDatabases, which
    // empties it when it is next asked for. m_env and m_db keep pointing to it.
    void Close() {
        g_theApp().CreateDatabaseObject(SettingsPath());
        ClearFixedClock();
        juxFieldKey::Uninstall();
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }
    // Valid between a successful Open and Close. The cast is unchecked and relies on
    // AttachCountingDatabase having given the application object its wrapper.
    CountingDatabase& Counting() { return static_cast<CountingDatabase&>(*g_theApp().GetDatabase()); }
    // The database past the counting wrapper.
    juxDatabase& Stored() { return *m_db; }
    SchemaTestDatabase& Env() { return *m_env; }
    // Chosen columns of each row joined by "|", in stored order, read past the wrapper.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }

    // Writes one row with the clock at date hour:minute, isActive "Y" unless values say otherwise.
    void AddRowAt(const juxString& table, std::vector<ReportColumnValue> values, const juxString& date,
                  int hour, int minute) {
        // Cuts the date by position: "20240306" gives 2024, 3 and 6. The clock is set anew for
        // each row, so rows need not be written in order of time.
        ASSERT_TRUE(SetFixedClock(date.Left(4).ToInt(), date.Mid(4, 2).ToInt(), date.Mid(6, 2).ToInt(), hour,
                                  minute, 0));
        // Put first so that a row's own isActive, which comes later in the list, is set after it
        // and wins: customer 43 gets "Y" and then "N". ApplyChanges runs after the insertion, so a
        // variant can change the default too.
        values.insert(values.begin(), {u"isActive", u"Y"});
        ApplyChanges(table, values);
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1) << table.ToUtf8();
        ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        for (const auto& [column, value] : values) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1)
                << table.ToUtf8() << "." << column.ToUtf8();
        }
        // The result and the error text are taken before the recordset is closed, and the
        // assertion comes after, so a failed update still closes the recordset and reports its
        // reason.
        const int updated = m_db->RecordsetUpdate(id, -1);
        juxString error;
        m_db->GetLastErrorText(error);
        m_db->RecordsetClose(id);
        ASSERT_EQ(updated, 1) << table.ToUtf8() << ": " << error.ToUtf8();
    }

    // The invoice lines L1 to L6.
    static const std::vector<ReportFixtureLine>& Lines() {
        // The tax is taken on the discounted amount and rounded to cents. First line: 2 x 2.00 =
        // 4.00, less 0.40 is 3.60, and 8 percent of that is 0.288, stored as 0.29. Fifth line: 2 x
        // 1.50 = 3.00, less 0.50 is 2.50, tax 0.20. The header totals in WriteRows are sums of
        // these lines, so a changed line needs its header changed too.
        static const std::vector<ReportFixtureLine> lines = {
            {u"100", u"1", u"A1", u"Soda", u"2", u"2.00", u"8.00", u"10.00", u"0.40", u"0.29", u"0.80",
             u"0.20", u"5"},
            {u"100", u"2", u"B2", u"Chips", u"1", u"1.50", u"8.00", u"0.00", u"0.00", u"0.12", u"0.50",
             u"0.00", u"5"},
            {u"101", u"1", u"A1", u"Soda", u"1", u"2.00", u"0.00", u"0.00", u"0.00", u"0.00", u"1.00",
             u"0.10", u"7"},
            {u"101", u"3", u"S1", u"Oil change", u"1", u"30.00", u"0.00", u"0.00", u"0.00", u"0.00", u"",
             u"3.00", u"7"},
            {u"101", u"2", u"B2", u"Chips", u"2", u"1.50", u"8.00", u"0.00", u"0.50", u"0.20", u"0.50",
             u"0.00", u"7"},
            {u"102", u"2", u"B2", u"Chips", u"3", u"1.50", u"8.00", u"0.00", u"0.00", u"0.36", u"0.50",
             u"0.00", u"5"},
        };
        return lines;
    }

  private:
    // The key column of each table a variant may change, read from the row's own values.
    static const char16_t* KeyColumn(const juxString& table) {
        // The tables a variant can change. Each entry names a column that identifies one row; to
        // make another table changeable, add it here.
        static const std::map<juxString, const char16_t*> keys = {
            {u"inventory", u"identityitemno"},        {u"categories", u"identitycategoryno"},
            {u"employee", u"identityemployeeno"},     {u"customers", u"identitycustomerno"},
            {u"suppliers", u"identitysupplierno"},    {u"invoice_header", u"identityinvoiceno"},
            {u"gift_certificate", u"identitycertno"},
        };
        const auto found = keys.find(table);
        return found == keys.end() ? nullptr : found->second;
    }
    // The variant's changes to a row of the fixture, matched by its key column.
    void ApplyChanges(const juxString& table, std::vector<ReportColumnValue>& values) const {
        const char16_t* key = KeyColumn(table);
        if (key == nullptr) {
            return;
        }
        // Read once, before any change is applied, so a change that overwrites the key column does
        // not affect which later changes match.
        juxString keyValue;
        for (const auto& [column, value] : values) {
            if (column == key) {
                keyValue = value;
            }
        }
        // Changes apply in the order they are listed, so when two of them set the same column of a
        // row, the later one stays.
        for (const ReportFixtureOptions::Change& change : m_options.changes) {
            if (change.table != table || change.key != keyValue) {
                continue;
            }
            for (const auto& [column, value] : change.values) {
                // A column the row already has is overwritten and any other is appended. A
                // wholesaleprice for item 1 replaces "1.20"; for item 3, whose row has none, it is
                // added. The loop does not stop at the first match, so both isActive entries of
                // customer 43 would take the new value.
                bool replaced = false;
                for (auto& [existing, old] : values) {
                    if (existing.EqualsNoCase(column)) {
                        old = value;
                        replaced = true;
                    }
                }
                if (!replaced) {
                    values.emplace_back(column, value);
                }
            }
        }
    }

    bool Has(const juxString& table) const {
        for (const juxString& omit : m_options.omittedTables) {
            if (omit.EqualsNoCase(table)) {
                return false;
            }
        }
        return true;
    }
    void Add(const juxString& table, const std::vector<ReportColumnValue>& values, const juxString& date,
             int hour, int minute) {
        // Lets WriteRows list every row whatever the variant: rows of an omitted table are skipped
        // without a failure.
        if (Has(table)) {
            AddRowAt(table, values, date, hour, minute);
        }
    }

    // Tests see the rows in the order of these calls, which is not the order of their times:
    // invoice 102 of D2 is written before the payments of D1. Moving a call changes the stored
    // order that reports and expected rows rest on.
    void WriteRows() {
        Add(u"generalsetup",
            {{u"dateformatpart1", u"MONTH"}, {u"dateformatpart2", u"DAY"}, {u"dateformatpart3", u"YEAR"}},
            kD1, 7, 0);
        // The two stock items differ in ways a report can show. This one has an empty
        // actualinventory and a calculated 3 below its minimum of 5; item 2 has an actual count of
        // "0" and a calculated 10 above its minimum of 2.
        Add(u"inventory",
            {{u"identityitemno", u"1"},
             {u"scancode", u"A1"},
             {u"manufacturercode", u"M-A1"},
             {u"itemdescription", u"Soda"},
             {u"unitprice", u"2.00"},
             {u"wholesaleprice", u"1.20"},
             {u"lastcost", u"1.00"},
             {u"actualinventory", u""},
             {u"calculatedinventory", u"3"},
             {u"initialinventory", u"10"},
             {u"minquantity", u"5"},
             {u"identitycategoryno", u"10"},
             {u"isService", u"N"},
             {u"groupitem", u"N"}},
            kD1, 7, 0);
        Add(u"inventory",
            {{u"identityitemno", u"2"},
             {u"scancode", u"B2"},
             {u"manufacturercode", u"M-B2"},
             {u"itemdescription", u"Chips"},
             {u"unitprice", u"1.50"},
             {u"wholesaleprice", u"0.90"},
             {u"lastcost", u"0.50"},
             {u"actualinventory", u"0"},
             {u"calculatedinventory", u"10"},
             {u"initialinventory", u"4"},
             {u"minquantity", u"2"},
             {u"identitycategoryno", u"10"},
             {u"isService", u"N"},
             {u"groupitem", u"N"}},
            kD1, 7, 0);
        Add(u"inventory",
            {{u"identityitemno", u"3"},
             {u"scancode", u"S1"},
             {u"itemdescription", u"Oil change"},
             {u"unitprice", u"30.00"},
             {u"lastcost", u"0.00"},
             {u"identitycategoryno", u"20"},
             {u"isService", u"Y"},
             {u"groupitem", u"N"}},
            kD1, 7, 0);
        Add(u"categories",
            {{u"identitycategoryno", u"10"}, {u"categoryname", u"Snacks"}, {u"categorytype", u"STOCK"}}, kD1,
            7, 0);
        Add(u"categories",
            {{u"identitycategoryno", u"20"}, {u"categoryname", u"Labor"}, {u"categorytype", u"SERVICE"}}, kD1,
            7, 0);
        Add(u"employee",
            {{u"identityemployeeno", u"5"},
             {u"firstname", u"Ann"},
             {u"lastname", u"Lee"},
             {u"worksoncommission", u"Y"},
             {u"payrate", u"10.00"},
             {u"overtime_payrate", u"15.00"}},
            kD1, 7, 0);
        Add(u"employee",
            {{u"identityemployeeno", u"7"},
             {u"firstname", u"Bob"},
             {u"lastname", u"Ray"},
             {u"worksoncommission", u"N"},
             {u"payrate", u"12.00"},
             {u"overtime_payrate", u"18.00"}},
            kD1, 7, 0);
        Add(u"customers",
            {{u"identitycustomerno", u"42"},
             {u"customername", u"Acme Co"},
             {u"customeraddress", u"1 Main St"},
             {u"customercity", u"Springfield"},
             {u"customerstate", u"IL"},
             {u"customerzipcode", u"62701"},
             {u"isinternationaladdress", u"N"}},
            kD1, 7, 0);
        Add(u"customers", {{u"identitycustomerno", u"43"}, {u"customername", u"Old Co"}, {u"isActive", u"N"}},
            kD1, 7, 0);
        Add(u"suppliers", {{u"identitysupplierno", u"3"}, {u"suppliername", u"Fizz Dist"}}, kD1, 7, 0);
        Add(u"suppliers", {{u"identitysupplierno", u"4"}, {u"suppliername", u"Crunch Inc"}}, kD1, 7, 0);
        WriteCompanyProfile();

        // The total is that of its two lines: 3.60 + 0.29 for Soda and 1.50 + 0.12 for Chips make
        // 5.51, paid in full by payment 1.
        Add(u"invoice_header",
            {{u"identityinvoiceno", u"100"},
             {u"identitycustomerno", u"99999999"},
             {u"identityemployeeno", u"5"},
             {u"sdate", kD1},
             {u"invoiceTotal", u"5.51"},
             {u"paymentTotal", u"5.51"}},
            kD1, 10, 0);
        // 2.00 for Soda, 30.00 for the service and 2.50 + 0.20 for Chips make 34.70; the tip of
        // 3.00 is not part of it. Payments 2 and 3 bring 20.00, which leaves 14.70 open. With
        // invoice 100 the revenue of D1 is 40.21.
        Add(u"invoice_header",
            {{u"identityinvoiceno", u"101"},
             {u"identitycustomerno", u"42"},
             {u"identityemployeeno", u"7"},
             {u"sdate", kD1},
             {u"invoiceTotal", u"34.70"},
             {u"paymentTotal", u"20.00"},
             {u"tipAmountCalculated", u"3.00"},
             {u"tipPaidToEmployeeNo", u"7"}},
            kD1, 11, 0);
        // The voided invoice keeps its total, 3 x 1.50 + 0.36 = 4.86, so a report that fails to
        // leave out inactive rows shows 4.86 too much on D2.
        Add(u"invoice_header",
            {{u"identityinvoiceno", u"102"},
             {u"identitycustomerno", u"42"},
             {u"identityemployeeno", u"5"},
             {u"sdate", kD2},
             {u"invoiceTotal", u"4.86"},
             {u"paymentTotal", u"0.00"},
             {u"isActive", u"N"},
             {u"voideddate", kD2},
             {u"voidedbyemployee", u"5"}},
            kD2, 9, 0);
        for (const ReportFixtureLine& line : Lines()) {
            // Decides the line's status, isActive, date and hour together, so that the lines of
            // invoice 102 agree with its voided header.
            const bool voided = juxString(line.invoice) == u"102";
            std::vector<ReportColumnValue> values = {
                {u"identityinvoiceno", line.invoice},
                {u"identitycustomerno", juxString(line.invoice) == u"100" ? u"99999999" : u"42"},
                {u"identityemployeeno", line.employee},
                {u"identityitemno", line.item},
                {u"scancode", line.sku},
                {u"itemdescription", line.description},
                {u"quantity", line.quantity},
                {u"unitprice", line.unitprice},
                {u"taxrate", line.taxrate},
                {u"discountpercent", line.discountpercent},
                {u"discountamount", line.discountamount},
                {u"taxamount", line.taxamount},
                {u"lastcost", line.lastcost},
                {u"commissionamount", line.commissionamount},
                {u"isService", juxString(line.item) == u"3" ? u"Y" : u"N"},
                {u"itemStatus", voided ? u"V" : u""},
                {u"sdate", voided ? kD2 : kD1},
            };
            if (voided) {
                values.emplace_back(u"isActive", u"N");
            }
            // The hours of the three headers: 9 for invoice 102, 10 for 100 and 11 for 101. A line
            // of a new invoice would fall under 11 unless this is extended.
            const int hour = voided ? 9 : juxString(line.invoice) == u"100" ? 10 : 11;
            Add(u"invoice_detail", values, voided ? kD2 : kD1, hour, 0);
        }
        Add(u"payments",
            {{u"identitypaymentno", u"1"},
             {u"identityinvoiceno", u"100"},
             {u"identitycustomerno", u"99999999"},
             {u"identityemployeeno", u"5"},
             {u"paymenttype", u"CASH"},
             {u"amount", u"5.51"},
             {u"sdate", kD1}},
            kD1, 10, 1);
        // The type is in lower case here and in capitals in payment 1. A report that groups by
        // type without ignoring case would show two kinds of cash, 5.51 and 10.00, in place of one
        // with 15.51.
        Add(u"payments",
            {{u"identitypaymentno", u"2"},
             {u"identityinvoiceno", u"101"},
             {u"identitycustomerno", u"42"},
             {u"identityemployeeno", u"7"},
             {u"paymenttype", u"cash"},
             {u"amount", u"10.00"},
             {u"sdate", kD1}},
            kD1, 11, 1);
        Add(u"payments",
            {{u"identitypaymentno", u"3"},
             {u"identityinvoiceno", u"101"},
             {u"identitycustomerno", u"42"},
             {u"identityemployeeno", u"7"},
             {u"paymenttype", u"CR"},
             {u"amount", u"10.00"},
             {u"sdate", kD1}},
            kD1, 11, 2);
        Add(u"refunds",
            {{u"identitycustomerno", u"42"},
             {u"identityemployeeno", u"7"},
             {u"amount", u"2.00"},
             {u"paymentMethod", u""},
             {u"sdate", kD1}},
            kD1, 12, 0);
        Add(u"customer_other_charges",
            {{u"identitycustomerno", u"42"},
             {u"itemdescription", u"Account sale"},
             {u"amount", u"5.00"},
             {u"sdate", kD1}},
            kD1, 13, 0);
        // Invoice 200 has no invoice_header row, so a report that looks up the header of a return
        // finds none.
        Add(u"returns",
            {{u"identityinvoiceno", u"200"},
             {u"identitycustomerno", u"42"},
             {u"identityemployeeno", u"7"},
             {u"identityitemno", u"1"},
             {u"scancode", u"A1"},
             {u"itemdescription", u"Soda"},
             {u"quantity", u"1"},
             {u"unitprice", u"2.00"},
             {u"taxrate", u"0.00"},
             {u"discountpercent", u"0.00"},
             {u"discountamount", u"0.00"},
             {u"taxamount", u"0.00"},
             {u"sdate", kD1}},
            kD1, 12, 0);
        // Both deliveries are of item 1 from supplier 3, one on each day: 12 x 0.95 = 11.40 on D1
        // and 6 x 0.90 = 5.40 on D2, together 16.80. Supplier 4 has none.
        Add(u"received_inventory",
            {{u"identitysupplierno", u"3"},
             {u"identityitemno", u"1"},
             {u"scancode", u"A1"},
             {u"partnumber", u"M-A1"},
             {u"itemdescription", u"Soda"},
             {u"quantity", u"12"},
             {u"unitprice", u"0.95"},
             {u"sdate", kD1}},
            kD1, 8, 0);
        Add(u"received_inventory",
            {{u"identitysupplierno", u"3"},
             {u"identityitemno", u"1"},
             {u"scancode", u"A1"},
             {u"partnumber", u"M-A1"},
             {u"itemdescription", u"Soda"},
             {u"quantity", u"6"},
             {u"unitprice", u"0.90"},
             {u"sdate", kD2}},
            kD2, 8, 0);
        // Partly redeemed: 25.00 less 10.00 leaves 15.00. Certificate 901 has an empty
        // redeemedvalue and no first name, which gives reports the empty case of both.
        Add(u"gift_certificate",
            {{u"identitycertno", u"900"},
             {u"buyerfirstname", u"Jo"},
             {u"buyerlastname", u"Doe"},
             {u"note", u"Birthday"},
             {u"purchasevalue", u"25.00"},
             {u"redemptionvalue", u"25.00"},
             {u"redeemedvalue", u"10.00"},
             {u"sdate", kD1}},
            kD1, 14, 0);
        Add(u"gift_certificate",
            {{u"identitycertno", u"901"},
             {u"buyerfirstname", u""},
             {u"buyerlastname", u"Roe"},
             {u"note", u""},
             {u"purchasevalue", u"10.00"},
             {u"redemptionvalue", u"10.00"},
             {u"redeemedvalue", u""},
             {u"sdate", kD2}},
            kD2, 10, 0);
        // Times are four digits, hours and minutes. Ann works 4:00 and 4:45 on D1, together 8:45;
        // Bob works 5:40 and 3:40 on D2, together 9:20.
        for (const auto& [employee, date, in, out] :
             std::vector<std::tuple<const char16_t*, const char16_t*, const char16_t*, const char16_t*>>{
                 {u"5", kD1, u"0800", u"1200"},
                 {u"5", kD1, u"1230", u"1715"},
                 {u"7", kD2, u"0700", u"1240"},
                 {u"7", kD2, u"1300", u"1640"},
             }) {
            // The row is written with the clock at the punch out, so "1715" is split into hour 17
            // and minute 15.
            Add(u"PunchCards",
                {{u"identityemployeeno", employee},
                 {u"sdate", date},
                 {u"punchInTime", in},
                 {u"punchOutTime", out}},
                date, juxString(out).Left(2).ToInt(), juxString(out).Mid(2, 2).ToInt());
        }
    }

    // The profile goes through SaveCompanyProfile and not through Add, so it sets the clock
    // itself, to the same D1 07:00 as the rows around it. Neither the omitted tables nor the
    // variant's changes are consulted here.
    void WriteCompanyProfile() {
        ASSERT_TRUE(SetFixedClock(2024, 3, 5, 7, 0, 0));
        CompanyProfileRecord profile;
        // The record is a local variable, so it is cleared before the texts are set and the fields
        // not named below hold no leftover values.
        ClearLocationRecord(&profile);
        SetProfileText(profile.companyName, u"Corner Fuel & Food");
        SetProfileText(profile.address, u"10 Route 9");
        SetProfileText(profile.city, u"Springfield");
        SetProfileText(profile.state, u"IL");
        SetProfileText(profile.zipCode, u"62701");
        SetProfileText(profile.telephone, u"(217) 555-0100");
        ASSERT_NE(SaveCompanyProfile(m_db, &profile), 0) << "the company profile";
    }

    // Holds the settings file's path for as long as the fixture lives, since Open and Close both
    // pass it to the application object.
    juxTestFolder m_folder;
    // Not owned: the database comes from SharedTestDatabases. Null until Open succeeds in getting
    // one, so Env, Stored and Rows must not be called before that.
    SchemaTestDatabase* m_env = nullptr;
    juxDatabase* m_db = nullptr;
    ReportFixtureOptions m_options;
};
