// The default rows on a database as the schema makes it: what a fresh database receives on every
// back-end, the numbers drawn afterwards, a second run that changes nothing, which partial states count
// as "missing", and the start-up road on an SQL object of its own.
#include "schema/InsertDefaultRows.h"

#include "SchemaTestDatabase.h"
#include "TableRows.h"
#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "db/sql/juxIdentityKeys.h"
#include "schema/CreateDatabaseTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The family-wide counters in the order they are added.
const std::vector<std::string> kCommonCounters = {
    "IDENTITYADDRESSNO",
    "IDENTITYSHIPCODENO",
    "IDENTITYFOBCODENO",
    "IDENTITYROLEID",
    "IDENTITYSHIPCOMPANYNO",
    "IDENTITYCATEGORYNO",
    "IDENTITYEMPLOYEENO",
    "IDENTITYACCOUNTNO",
    "IDENTITYSALESTAXNO",
    "IDENTITYPAYMENTNO",
    "IDENTITYREFUNDNO",
    "IDENTITYCREDITNO",
    "IDENTITYCUSTOMERNO",
    "IDENTITYINVOICENO",
    "IDENTITYORDERNO",
    "IDENTITYSUPPLIERNO",
    "IDENTITYPAYEENO",
    "IDENTITYITEMNO",
    "IDENTITYDEPTNO",
    "IDENTITYASSETNO",
    "IDENTITYRETURNNO",
    "IDENTITYCERTIFICATENO",
    "IDENTITYPAYMENTMETHODNO",
    "IDENTITYPAYROLLCODENO",
    "IDENTITYOPTIONNO",
    "IDENTITYOPTIONSELECTIONNO",
    "IDENTITYJOBTITLENO",
    "IDENTITYPREPAIDSERVICESNO",
    "IDENTITYBASICAPPOINTMENTNO",
    "IDENTITYCARRIERNO",
};
// Together with the 30 family-wide counters these three make the 33 rows that the tests below
// expect in identitykeys. Adding a counter to either list also means changing the literal counts
// 33 and 34.
const std::vector<std::string> kStationCounters = {"IDENTITYTANKNO", "IDENTITYFUELNO", "IDENTITYFUELTAXNO"};

// The order matters: the rows read from the table are compared with this list as a vector, not as
// a set. It holds 48 codes, the number the start-up test expects.
const std::vector<std::string> kStates = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND",
    "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY",
};

// The position gives the expected identitycarrierno, counted from 1, so "Boost Mobile" is 1 and
// "Metro PCS" is 13. The carrier counter is expected one above the number of carriers stored,
// hence the 14 in the fresh-database test.
const std::vector<std::string> kCarriers = {
    "Boost Mobile", "T-Mobile", "Virgin Mobile", "Cingular",        "Sprint Nextel", "Verizon",   "Nextel",
    "US Cellular",  "SunCom",   "Powertel",      "AT&T (Cingular)", "Alltel",        "Metro PCS",
};

// The columns are read in this order and must line up with kDefaultDenominations: the 0 there
// belongs to identityemployeeno, 100 to denomination1 and 0.01 to denomination12.
const std::vector<juxString> kDenominationColumns = {
    u"identityemployeeno", u"denomination1",  u"denomination2",  u"denomination3", u"denomination4",
    u"denomination5",      u"denomination6",  u"denomination7",  u"denomination8", u"denomination9",
    u"denomination10",     u"denomination11", u"denomination12",
};
const std::string kDefaultDenominations = "0|100|50|20|10|5|2|1|0.50|0.25|0.10|0.05|0.01";

// The one list of what is seeded. SeededTables() picks the schema by it, and the second-run check
// walks it by position to compare each table with its earlier copy.
const juxString kSeededTables[] = {u"identitykeys", u"states", u"smscarrier", u"generalsetup",
                                   u"currency_denominations"};

// The seeded tables as the schema makes them.
std::vector<juxSchemaTable> SeededTables() {
    // The result follows the order of DatabaseTables(), not that of kSeededTables. A name that
    // matches no schema table is passed over without an error, and the match is an exact
    // comparison.
    std::vector<juxSchemaTable> tables;
    for (const juxSchemaTable& table : DatabaseTables()) {
        if (std::find(std::begin(kSeededTables), std::end(kSeededTables), juxString(table.name)) !=
            std::end(kSeededTables)) {
            tables.push_back(table);
        }
    }
    return tables;
}

// The first list is taken by value and extended, so the shared constants passed in stay as they
// are.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Builds a row in the form ReadRows gives it. Empty values keep their separator: "10", "" and "1"
// become "10||1", so a value in the wrong column shows as a difference.
std::string Join(const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : "|") + values[i];
    }
    return text;
}

// A host name: dot-separated labels of letters, digits and inner hyphens, at least two labels.
bool IsHostName(const std::string& name) {
    // 253 characters for the whole name and 63 for a label are the limits DNS sets.
    if (name.empty() || name.size() > 253 || name.find('.') == std::string::npos) {
        return false;
    }
    // The bound is <= so that a trailing dot is caught. For "a." the second pass starts at 2, the
    // length of the name, and finds an empty label. For "a.b" the last label ends at 3, start
    // becomes 4 and the loop stops.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('.', start), name.size());
        const std::string label = name.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (char c : label) {
            // isalnum is undefined for negative values other than EOF, and a plain char above 127
            // can be negative, so the cast is needed.
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

// Gives the check copy a test expects in csm. It needs the field key to be installed, and the same
// key as when the rows were seeded, or the two texts differ. The cipher is handed a local copy, so
// the caller's text is not touched.
juxString Encrypted(const juxString& text) {
    juxString plain = text;
    juxString result;
    EncryptText(result, plain);
    return result;
}

// Runs each test against a back-end supplied by the base class and keeps a fixed field key
// installed for as long as the test runs. The seeding enciphers the carrier counter's check copy
// with that key, and Encrypted() uses it for the expected text.
class InsertDefaultRowsTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
    }
    void TearDown() override {
        // Undone in reverse order of SetUp: the key goes first, then the base class takes down its
        // part.
        juxFieldKey::Uninstall();
        SchemaBackendTest::TearDown();
    }
    juxString Next(const juxString& name) {
        // The start value is a marker. If the draw leaves it alone, the comparison in the test
        // shows "none" instead of a number that might pass by chance.
        juxString value = u"none";
        NextIdentityValue(*m_db, name, value);
        return value;
    }
};

// The seeded tables alone, as the schema makes them: the other groups play no part here, and the whole
// schema is built by the start-up road below.
TEST_P(InsertDefaultRowsTest, FreshDatabaseReceivesEveryDefaultRowOnce) {
    // Only the tables are made here. The rows come from InsertDefaultRows alone, so whatever is
    // read below was put there by it.
    CreateSchemaTables(*m_db, SeededTables());
    InsertDefaultRows(m_db);
    ASSERT_TRUE(m_env.Reopen());

    // identitykeys, compared by name: each counter once, with its start value and check copy.
    std::multiset<std::string> counters;
    // A multiset drops the row order but keeps repeated rows, so a counter added twice still fails
    // the comparison. A plain set would hide it.
    for (const std::string& row : ReadRows(*m_db, u"identitykeys", {u"keyname", u"keyvalue", u"csm"})) {
        counters.insert(row);
    }
    std::multiset<std::string> expected;
    for (const std::string& name : Concat(kCommonCounters, kStationCounters)) {
        // The employee counter starts at 1 and the carrier counter at 14, one above the 13 seeded
        // carriers. The others start at 0. Only the carrier counter has a check copy, so the other
        // rows end in an empty csm.
        if (name == "IDENTITYEMPLOYEENO") {
            expected.insert(name + "|1|");
        } else if (name == "IDENTITYCARRIERNO") {
            // The whole enciphered text: the column has room for it on every back-end.
            expected.insert(name + "|14|" + Encrypted(u"14").ToUtf8());
        } else {
            expected.insert(name + "|0|");
        }
    }
    EXPECT_EQ(counters, expected);

    std::vector<std::string> states;
    for (const std::string& code : kStates) {
        // Both columns are expected to hold the code, so a row reads "TX|TX".
        states.push_back(code + "|" + code);
    }
    EXPECT_EQ(ReadRows(*m_db, u"states", {u"abbreviation", u"statename"}), states);

    std::vector<std::string> carriers;
    for (const std::string& row :
         ReadRows(*m_db, u"smscarrier", {u"identitycarrierno", u"carriername", u"prefix", u"emaildomain"})) {
        // The domain is the last column, so the last separator splits it off. What stays is
        // number, name and prefix, for example "1|Boost Mobile|" with the prefix empty. The domain
        // is judged only by its form, so a changed domain does not fail the test.
        const size_t domain = row.rfind('|');
        EXPECT_TRUE(IsHostName(row.substr(domain + 1))) << row;
        carriers.push_back(row.substr(0, domain));
    }
    std::vector<std::string> expectedCarriers;
    for (size_t i = 0; i < kCarriers.size(); ++i) {
        expectedCarriers.push_back(std::to_string(i + 1) + "|" + kCarriers[i] + "|");
    }
    EXPECT_EQ(carriers, expectedCarriers);

    // generalsetup: the listed columns, CreatedDate aside (stamped by the database on every new row).
    std::vector<juxString> setupColumns;
    std::vector<std::string> setupValues;
    // The expected row is built from the schema's own column list. A column added to generalsetup
    // later is therefore read as well, and is expected to be empty unless one of the branches
    // below names it.
    for (const juxSchemaTable& table : DatabaseTables()) {
        if (juxString(table.name) != u"generalsetup") {
            continue;
        }
        for (const juxSchemaColumn& column : table.columns) {
            const juxString name = column.name;
            if (name == u"CreatedDate") {
                continue;
            }
            // Names and values are pushed in step, one of each per column. A branch that skipped
            // only one of them would shift all later values against their columns.
            setupColumns.push_back(name);
            std::string value;
            if (name.StartsWith(u"starthour", 1)) {
                value = "10";
            } else if (name.StartsWith(u"endhour", 1)) {
                value = "18";
            } else if (name.StartsWith(u"startminute", 1) || name.StartsWith(u"endminute", 1)) {
                value = "0";
            } else if (name == u"weeksPerSchedule") {
                value = "1";
            } else if (name == u"employeePasswordRequired") {
                value = "Y";
            }
            setupValues.push_back(value);
        }
    }
    // The expected vector has a single element, so a second setup row fails here as well as a
    // wrong value.
    EXPECT_EQ(ReadRows(*m_db, u"generalsetup", setupColumns), std::vector<std::string>{Join(setupValues)});

    EXPECT_EQ(ReadRows(*m_db, u"currency_denominations", kDenominationColumns),
              std::vector<std::string>{kDefaultDenominations});

    // A second run adds nothing and changes nothing.
    std::vector<std::vector<std::string>> before;
    // The copies must be taken before any number is drawn below, since a draw changes the stored
    // counter and would look like a change made by the second run.
    for (const juxString& table : kSeededTables) {
        before.push_back(ReadWholeTable(*m_db, table));
    }
    InsertDefaultRows(m_db);
    ASSERT_TRUE(m_env.Reopen());
    for (size_t i = 0; i < std::size(kSeededTables); ++i) {
        SCOPED_TRACE(kSeededTables[i].ToUtf8());
        EXPECT_EQ(ReadWholeTable(*m_db, kSeededTables[i]), before[i]);
    }

    // The first numbers drawn, the same on every back-end.
    EXPECT_EQ(Next(u"IDENTITYEMPLOYEENO"), u"2");
    EXPECT_EQ(Next(u"IDENTITYCARRIERNO"), u"15");
    for (const char16_t* name :
         {u"IDENTITYTANKNO", u"IDENTITYFUELNO", u"IDENTITYFUELTAXNO", u"IDENTITYINVOICENO"}) {
        EXPECT_EQ(Next(name), u"1") << juxString(name).ToUtf8();
    }
}

// A family-wide counter whose only row is inactive counts as missing. The record-file database takes a
// second row for it; on SQL the unique index on keyname refuses that row, and the counter goes on from
// its old row. Either way the number drawn next follows the old row, and every other counter is added.
TEST_P(InsertDefaultRowsTest, InactiveCommonCounterIsAddedAgainUnlessTheUniqueIndexRefusesIt) {
    CreateSchemaTables(*m_db, SeededTables());
    // The value 41 tells the two possible rows apart. The next number is 42 if it follows this
    // row, but would be 1 if it followed a newly added row that starts at 0.
    AddRow(*m_db, u"identitykeys",
           {{u"keyname", u"IDENTITYINVOICENO"}, {u"keyvalue", u"41"}, {u"isactive", u"N"}});
    InsertDefaultRows(m_db);
    ASSERT_TRUE(m_env.Reopen());

    std::multiset<std::string> names;
    for (const std::string& row : ReadRows(*m_db, u"identitykeys", {u"keyname"})) {
        names.insert(row);
    }
    EXPECT_EQ(names.count("IDENTITYINVOICENO"), m_env.IsSql() ? 1u : 2u);
    // 30 family-wide and 3 station counters make 33 rows. The record-file database has one more,
    // the second invoice row.
    EXPECT_EQ(names.size(), m_env.IsSql() ? 33u : 34u);
    for (const std::string& name : Concat(kCommonCounters, kStationCounters)) {
        // At least one, not exactly one, because the invoice counter may be there twice.
        EXPECT_GE(names.count(name), 1u) << name;
    }
    EXPECT_EQ(Next(u"IDENTITYINVOICENO"), u"42");
}

// Start-up's road: an SQL object of its own, opened on the application's database before that one is
// connected, builds the schema, seeds it and rebuilds; the application's database, opened afterwards,
// reads the rows.
TEST_P(InsertDefaultRowsTest, StartupObjectSeedsTheDatabaseTheApplicationOpensAfterwards) {
    // GTEST_SKIP leaves the test body, so nothing below runs on the record-file database.
    if (!m_env.IsSql()) {
        GTEST_SKIP() << "start-up seeds only SQL databases";
    }
    // The fixture has already opened its database, so it is closed here to reach the state before
    // the application connects. Reopen() below brings it back.
    m_db->CloseDatabase();
    {
        // The inner block ends the life of the start-up object before the application's database
        // is opened again.
        juxDbSQL startup;
        ASSERT_EQ(m_env.Server().Open(startup), 1);
        CreateDatabaseTables(&startup);
        // Closed and opened again between building and seeding, so the seeding works on a new
        // connection to tables that already exist.
        startup.CloseDatabase();
        ASSERT_EQ(m_env.Server().Open(startup), 1);
        InsertDefaultRows(&startup);
        EXPECT_EQ(startup.RebuildDatabase(), 1);
        startup.CloseDatabase();
    }
    ASSERT_TRUE(m_env.Reopen());
    // The counts come from the lists above: 30 + 3 counters, 48 states, 13 carriers, and one row
    // each for the setup and the denominations.
    const std::vector<std::pair<juxString, size_t>> counts = {{u"identitykeys", 33},
                                                              {u"states", 48},
                                                              {u"smscarrier", 13},
                                                              {u"generalsetup", 1},
                                                              {u"currency_denominations", 1}};
    for (const auto& [table, count] : counts) {
        // isactive is read only to have one short column per row. The number of rows is what
        // counts, not their content.
        EXPECT_EQ(ReadRows(*m_db, table, {u"isactive"}).size(), count) << table.ToUtf8();
    }
    EXPECT_EQ(ReadRows(*m_db, u"currency_denominations", kDenominationColumns),
              std::vector<std::string>{kDefaultDenominations});
}

// This covers the TEST_P tests only. The partial cases below are a plain TEST and bring their own
// record-file database.
INSTANTIATE_TEST_SUITE_P(Backends, InsertDefaultRowsTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

// ---- Partial states, on the record-file database --------------------------------------------------------

// The record-file database with one fault on demand: the n-th row added to smscarrier is refused, as a
// full data file would refuse it.
class CarrierFaultDb : public juxDb {
  public:
    // Counted from 1. At 0 no add is refused, because the running count is raised before it is
    // compared and so is at least 1.
    int failCarrierAdd = 0;

    int RecordsetOpen(uint32_t id, const juxString& table) override {
        const int opened = juxDb::RecordsetOpen(id, table);
        if (opened && table.EqualsNoCase(u"smscarrier")) {
            // Adding a row passes only the recordset's id, not its table, so the id is noted when
            // the table is opened. Opening smscarrier again replaces it.
            m_carrierRecordset = id;
        }
        return opened;
    }
    int RecordsetAddRow(uint32_t id, int tag) override {
        // The && keeps the count from moving for other recordsets. With failCarrierAdd at 3, the
        // third add returns 0 and the fourth goes through, so exactly one row is lost. The count
        // runs from the creation of the object and is not reset.
        if (id == m_carrierRecordset && ++m_carrierAdds == failCarrierAdd) {
            return 0;
        }
        return juxDb::RecordsetAddRow(id, tag);
    }

  private:
    uint32_t m_carrierRecordset = 0;
    int m_carrierAdds = 0;
};

// The five seeded tables, each as its rows' listed columns in stored order.
struct Seeded {
    std::vector<std::string> counters;      // keyname|keyvalue|csm|isactive
    std::vector<std::string> states;        // abbreviation|statename|isactive
    std::vector<std::string> carriers;      // identitycarrierno|carriername
    std::vector<std::string> setup;         // starthour|weeksPerSchedule|isactive
    std::vector<std::string> denominations; // the denominations columns, then isactive
};

Seeded ReadSeeded(juxDatabase& db) {
    std::vector<juxString> denominationColumns = kDenominationColumns;
    denominationColumns.push_back(u"isactive");
    // A table a case left out has no rows; every other one must open.
    std::vector<juxString> tables;
    // The tables are listed first because one case builds the schema without identitykeys. Its
    // counters then come back as an empty list instead of a failed read.
    db.getTablesList(tables);
    const auto read = [&](const char16_t* table, const std::vector<juxString>& columns) {
        const bool there = std::any_of(tables.begin(), tables.end(),
                                       [&](const juxString& name) { return name.EqualsNoCase(table); });
        return there ? ReadRows(db, table, columns) : std::vector<std::string>{};
    };
    // The values are assigned by position and all five members have the same type. A swapped pair
    // would still compile, so the order here must follow the fields of Seeded.
    return {read(u"identitykeys", {u"keyname", u"keyvalue", u"csm", u"isactive"}),
            read(u"states", {u"abbreviation", u"statename", u"isactive"}),
            read(u"smscarrier", {u"identitycarrierno", u"carriername"}),
            read(u"generalsetup", {u"starthour", u"weeksPerSchedule", u"isactive"}),
            read(u"currency_denominations", denominationColumns)};
}

// The rows after the first count ones (a new row goes to the end of the record-file table).
std::vector<std::string> Added(const std::vector<std::string>& after,
                               const std::vector<std::string>& before) {
    EXPECT_GE(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "a stored row changed";
    // Skips as many rows as were there before. With one row before and 33 after, the last 32 are
    // returned.
    return after.size() >= before.size()
               ? std::vector<std::string>(after.begin() + before.size(), after.end())
               : std::vector<std::string>{};
}

// Counter rows as added (keyname|keyvalue|csm|isactive); the carrier counter's value and check copy
// depend on the carriers, and MaskCarrierCounter masks them.
constexpr const char* kMaskedCarrierCounter = "IDENTITYCARRIERNO|<carriers>||";
// The trailing separators stand for an empty csm and an empty isactive, as in
// "IDENTITYTANKNO|0||". A seeded row carries no "Y", so an empty isactive has to count as active.
std::vector<std::string> NewCounters(const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    for (const std::string& name : names) {
        rows.push_back(name == "IDENTITYCARRIERNO" ? kMaskedCarrierCounter
                                                   : name + (name == "IDENTITYEMPLOYEENO" ? "|1||" : "|0||"));
    }
    return rows;
}

// One starting state and what seeding should make of it. The loop below builds the tables, runs
// before, takes a snapshot, arms the fault, seeds, and hands both snapshots to check.
struct PartialCase {
    const char* name;
    // Tables to leave out of the schema.
    std::vector<juxString> withoutTables;
    int failCarrierAdd = 0;
    std::function<void(juxDatabase&)> before;
    std::function<void(const Seeded& before, const Seeded& after)> check;
};

// The rows a fresh database's groups receive, for the cases that only change one group.
std::vector<std::string> AllStates() {
    std::vector<std::string> rows;
    for (const std::string& code : kStates) {
        // Unlike the fresh-database test, these rows also list isactive, which is empty, hence the
        // extra separator at the end.
        rows.push_back(code + "|" + code + "|");
    }
    return rows;
}
std::vector<std::string> Numbered(const std::vector<std::string>& names) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < names.size(); ++i) {
        // The numbers run without gaps over the names given. Leaving out a carrier moves the later
        // ones down by one.
        rows.push_back(std::to_string(i + 1) + "|" + names[i]);
    }
    return rows;
}
// Start hour 10, one week per schedule, and an empty isactive.
const std::vector<std::string> kDefaultSetup = {"10|1|"};
const std::vector<std::string> kDefaultDenominationRow = {kDefaultDenominations + "|"};

// The counter rows as added, the carrier counter's value and check copy masked.
std::vector<std::string> MaskCarrierCounter(std::vector<std::string> rows) {
    for (std::string& row : rows) {
        // rfind with position 0 can match only at the very start, so this tests for a prefix
        // without searching the rest of the row.
        if (row.rfind("IDENTITYCARRIERNO|", 0) == 0) {
            row = kMaskedCarrierCounter;
        }
    }
    return rows;
}

TEST(InsertDefaultRowsPartialTest, EachGroupIsAddedOnlyWhenItIsMissing) {
    const std::vector<PartialCase> cases = {
        {"only a padded lower-case fuel counter",
         {},
         0,
         [](juxDatabase& db) {
             // Spaces around the name and lower case must not hide the counter. It is found as
             // IDENTITYFUELNO, so only the tank and fuel tax counters are added after the
             // family-wide ones.
             AddRow(db, u"identitykeys", {{u"keyname", u" identityfuelno "}, {u"keyvalue", u"7"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_EQ(MaskCarrierCounter(Added(after.counters, before.counters)),
                       NewCounters(Concat(kCommonCounters, {"IDENTITYTANKNO", "IDENTITYFUELTAXNO"})));
         }},
        {"an inactive tank counter",
         {},
         0,
         [](juxDatabase& db) {
             // The station counters differ from the family-wide ones: an inactive row still counts
             // as present. No second tank counter is expected, whereas the inactive invoice
             // counter in the next case is added again.
             AddRow(db, u"identitykeys",
                    {{u"keyname", u"IDENTITYTANKNO"}, {u"keyvalue", u"3"}, {u"isactive", u"N"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_EQ(MaskCarrierCounter(Added(after.counters, before.counters)),
                       NewCounters(Concat(kCommonCounters, {"IDENTITYFUELNO", "IDENTITYFUELTAXNO"})));
         }},
        {"an inactive invoice counter",
         {},
         0,
         [](juxDatabase& db) {
             AddRow(db, u"identitykeys",
                    {{u"keyname", u"IDENTITYINVOICENO"}, {u"keyvalue", u"41"}, {u"isactive", u"N"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_EQ(MaskCarrierCounter(Added(after.counters, before.counters)),
                       NewCounters(Concat(kCommonCounters, kStationCounters)));
         }},
        {"one active state",
         {},
         0,
         [](juxDatabase& db) {
             // A single active row is enough for the whole group, even with a code that is not in
             // the list. The carriers are still added, so one filled group does not hold back
             // another.
             AddRow(db, u"states", {{u"abbreviation", u"ZZ"}, {u"statename", u"Nowhere"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_TRUE(Added(after.states, before.states).empty());
             EXPECT_EQ(after.carriers.size(), kCarriers.size());
         }},
        {"inactive states only",
         {},
         0,
         [](juxDatabase& db) {
             // Inactive rows do not count, so all 48 states are added behind them. AL is then
             // stored twice, once inactive and once as seeded.
             AddRow(db, u"states",
                    {{u"abbreviation", u"AL"}, {u"statename", u"Alabama"}, {u"isactive", u"N"}});
             AddRow(db, u"states",
                    {{u"abbreviation", u"ZZ"}, {u"statename", u"Nowhere"}, {u"isactive", u"N"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_EQ(Added(after.states, before.states), AllStates());
         }},
        {"one active carrier, carrier counter at 0",
         {},
         0,
         [](juxDatabase& db) {
             // With a carrier present, none are added and the existing counter is left at 0. It is
             // not raised to fit the carrier already stored.
             AddRow(db, u"smscarrier", {{u"identitycarrierno", u"1"}, {u"carriername", u"Local"}});
             AddRow(db, u"identitykeys", {{u"keyname", u"IDENTITYCARRIERNO"}, {u"keyvalue", u"0"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_TRUE(Added(after.carriers, before.carriers).empty());
             // The case stored this row before the seeding, and new rows go to the end, so it is
             // the first one.
             EXPECT_EQ(after.counters.front(), "IDENTITYCARRIERNO|0||");
         }},
        {"an active general setup row",
         {},
         0,
         [](juxDatabase& db) {
             // The row sets nothing but the start hour. One active row is enough, and its empty
             // columns are not a reason to add a default row.
             AddRow(db, u"generalsetup", {{u"starthour", u"8"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_TRUE(Added(after.setup, before.setup).empty());
         }},
        {"one active denominations row",
         {},
         0,
         [](juxDatabase& db) {
             AddRow(db, u"currency_denominations", {{u"denomination1", u"500"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_TRUE(Added(after.denominations, before.denominations).empty());
         }},
        {"inactive denominations rows only",
         {},
         0,
         [](juxDatabase& db) {
             // Two inactive rows still lead to exactly one default row.
             AddRow(db, u"currency_denominations", {{u"denomination1", u"500"}, {u"isactive", u"N"}});
             AddRow(db, u"currency_denominations", {{u"denomination1", u"200"}, {u"isactive", u"N"}});
         },
         [](const Seeded& before, const Seeded& after) {
             EXPECT_EQ(Added(after.denominations, before.denominations), kDefaultDenominationRow);
         }},
        {"no counter table",
         {u"identitykeys"},
         0,
         [](juxDatabase&) {},
         [](const Seeded&, const Seeded& after) {
             // Without the counter table the other four groups must still be complete. The
             // carriers are numbered from 1 here too, so their numbers cannot depend on a stored
             // counter.
             EXPECT_TRUE(after.counters.empty());
             EXPECT_EQ(after.states, AllStates());
             EXPECT_EQ(after.carriers, Numbered(kCarriers));
             EXPECT_EQ(after.setup, kDefaultSetup);
             EXPECT_EQ(after.denominations, kDefaultDenominationRow);
         }},
        {"the third carrier cannot be added",
         {},
         3,
         [](juxDatabase&) {},
         [](const Seeded&, const Seeded& after) {
             std::vector<std::string> carriers = kCarriers;
             // Index 2 is "Virgin Mobile". The refused row uses up no number: "Cingular" takes 3
             // and the last carrier gets 12.
             carriers.erase(carriers.begin() + 2);
             EXPECT_EQ(after.carriers, Numbered(carriers));
             const auto counter =
                 std::find_if(after.counters.begin(), after.counters.end(),
                              [](const std::string& row) { return row.rfind("IDENTITYCARRIERNO|", 0) == 0; });
             // Inside a lambda this leaves only the check, not the whole test. It keeps the next
             // line from reading through an end iterator.
             ASSERT_NE(counter, after.counters.end());
             // 12 carriers were stored, so the counter is 13. The check copy must be made from
             // that same number, not from the usual 14.
             EXPECT_EQ(*counter, "IDENTITYCARRIERNO|13|" + Encrypted(u"13").ToUtf8() + "|");
         }},
    };
    for (const PartialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own folder and database, so no rows carry over. The folder is declared
        // before the environment setting and the database, and so outlives both at the end of the
        // pass.
        juxTestFolder folder;
        juxScopedEnv root("JUXGAS_ROOT", folder.Path());
        juxSetApplicationLogPath(Utf8ToWide(folder.File("application.log")));
        // This test has no fixture, so it installs the key itself. The check copy of the carrier
        // counter depends on it.
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        const juxString path = Utf8ToWide(folder.File("station.jdb"));
        CarrierFaultDb db;
        ASSERT_EQ(db.CreateDatabase(path, u"", u"", -1, u"", u""), 1);
        ASSERT_EQ(db.OpenDatabase(path, u"", -1, u"", u""), 1);
        std::vector<juxSchemaTable> tables;
        for (const juxSchemaTable& table : SeededTables()) {
            // Leaves out the tables the case names. For the other cases the list is empty and all
            // five are made.
            if (std::find(c.withoutTables.begin(), c.withoutTables.end(), juxString(table.name)) ==
                c.withoutTables.end()) {
                tables.push_back(table);
            }
        }
        CreateSchemaTables(db, tables);
        c.before(db);
        // Taken after the case has stored its own rows, so these belong to the old state and
        // Added() returns only what the seeding put in.
        const Seeded before = ReadSeeded(db);
        // Set just before the seeding, so rows stored by the case itself are not refused.
        db.failCarrierAdd = c.failCarrierAdd;
        InsertDefaultRows(&db);
        c.check(before, ReadSeeded(db));
        db.CloseDatabase();
        juxFieldKey::Uninstall();
        // The log path points into this case's folder, which goes out of scope here, so it is set
        // back to empty.
        juxSetApplicationLogPath(juxString());
    }
}

} // namespace
