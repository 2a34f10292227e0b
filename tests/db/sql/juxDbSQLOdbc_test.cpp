// The SQL object as "SQLSERVER" for real over its ODBC transport, with the MariaDB ODBC driver and the
// SQLite ODBC driver standing in for SQL Server's: opening, the cursor read by position, field values
// as text, failures with their box and log lines, transactions and the catalogue rules. What only SQL
// Server itself would run (row-lock hints, the harmless answers of its schema statements) is tested by
// its texts through the recording transport at the end; DB2's catalogue queries run on an SQLite file
// that holds a syscat schema of its own.
#include "db/sql/juxDbSQL.h"

#include "BoxRecorder.h"
#include "OdbcStandInDatabase.h"
#include "RecordingTransport.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "db/sql/OdbcSqlTransport.h"
#include "db/sql/SqlStatementText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

void SetColumns(juxRecordsetInfo& recordset, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        juxColumnRecord column;
        column.name = name;
        recordset.columns.push_back(column);
    }
}

juxString LastError(juxDatabase& db) {
    juxString text;
    db.GetLastErrorText(text);
    return text;
}

class OdbcBackendTest : public ::testing::TestWithParam<OdbcStandIn> {
  protected:
    void SetUp() override {
        JUX_REQUIRE_ODBC_STAND_IN(m_database.Start(GetParam()), m_database);
        ASSERT_EQ(m_database.Open(m_db), 1) << LastError(m_db).ToUtf8();
    }
    void TearDown() override {
        m_db.CloseDatabase();
        m_second.CloseDatabase();
        m_database.Stop();
    }
    // Outside a transaction every statement commits by itself.
    void Exec(const juxString& sql) {
        // ASSERT leaves only this helper. The calling test goes on after a failed statement, and
        // its later checks may then fail as a consequence.
        ASSERT_EQ(m_db.ExecuteSQL(sql, 0), 1) << sql.ToUtf8() << ": " << LastError(m_db).ToUtf8();
    }
    std::string ReadLog() { return m_database.Env().ReadLog(); }

    OdbcStandInDatabase m_database;
    juxDbSQLProbe m_db;
    juxDbSQLProbe m_second;
};

INSTANTIATE_TEST_SUITE_P(Drivers, OdbcBackendTest,
                         ::testing::Values(OdbcStandIn::MariaDb, OdbcStandIn::Sqlite),
                         [](const ::testing::TestParamInfo<OdbcStandIn>& info) {
                             return std::string(OdbcStandInName(info.param));
                         });

TEST_P(OdbcBackendTest, OpenPreparesTheDatabaseThroughTheDriver) {
    EXPECT_EQ(m_db.IsConnected(), 1);
    // The location table has no rows after opening, as the count of 0 in the failure test shows,
    // so this 1 is not read from a stored location.
    EXPECT_EQ(m_db.m_locationRecord.LocationId, u"1");
    std::vector<juxString> columns;
    ASSERT_EQ(m_db.getTableColumnsList(juxDbSQL::LocationTable, columns), 1);
    EXPECT_EQ(columns.size(), 17u);
    EXPECT_EQ(columns.front(), u"juxuid");
    EXPECT_EQ(columns.back(), u"companywebsite");

    EXPECT_EQ(m_db.Connect(m_database.Connection(), u"", -1, u"", u""), 0) << "connected already";
    // Opening a complete database runs no failing statement.
    m_database.Env().ClearLog();
    ASSERT_EQ(m_database.Open(m_second), 1);
    EXPECT_EQ(ReadLog(), "");
    EXPECT_EQ(m_second.CloseDatabase(), 1);
    EXPECT_EQ(m_second.IsConnected(), 0);
    // The object reconnects with a transport of its own again.
    ASSERT_EQ(m_database.Open(m_second), 1);
}

TEST_P(OdbcBackendTest, CursorReadsByPositionUntrimmedAndFieldsByTheirOwnName) {
    Exec(u"CREATE TABLE t(a VARCHAR(20), b VARCHAR(20), c VARCHAR(20))");
    Exec(u"INSERT INTO t VALUES('1', '  abc ', NULL)");
    Exec(u"INSERT INTO t VALUES('2', 'x', 'y')");

    juxRecordsetInfo recordset;
    // The names are out of step with the fields a, b, c: the record named C gets field a, the
    // unmatched one gets c, and extra has no fourth field to take.
    SetColumns(recordset, {u"C", u"b", u"unmatched", u"extra"});
    // An old value makes it visible that CursorGetRow empties a record without a field instead of
    // leaving it alone.
    recordset.columns[3].value = u"stale";
    ASSERT_EQ(m_db.CursorOpen(recordset, u"SELECT a, b, c FROM t ORDER BY a"), 1) << LastError(m_db).ToUtf8();
    EXPECT_EQ(m_db.CursorGetRow(recordset), 0) << "nothing before the first fetch";
    ASSERT_EQ(m_db.CursorFetchNext(), 1);
    ASSERT_EQ(m_db.CursorGetRow(recordset), 1);
    EXPECT_EQ(recordset.columns[0].value, u"1");
    EXPECT_EQ(recordset.columns[1].value, u"  abc ");
    // Field c is NULL in this row and arrives as an empty text, not to be told from a stored empty
    // one.
    EXPECT_EQ(recordset.columns[2].value, u"");
    EXPECT_EQ(recordset.columns[3].value, u"") << "beyond the last field";
    juxString value;
    EXPECT_EQ(m_db.CursorGetFieldByName(recordset, u"B", value), 1);
    EXPECT_EQ(value, u"  abc ");
    EXPECT_EQ(m_db.CursorGetFieldByName(recordset, u"A", value), 1) << "no record names it; the field does";
    EXPECT_EQ(value, u"1");
    EXPECT_EQ(m_db.CursorGetFieldByName(recordset, u"extra", value), 0);
    // value still held 1 from the call before, so a failed lookup also empties its output.
    EXPECT_EQ(value, u"");

    // Statements run while the cursor is open.
    Exec(u"INSERT INTO t VALUES('3', 'z', 'z')");
    ASSERT_EQ(m_db.CursorFetchNext(), 1);
    ASSERT_EQ(m_db.CursorGetRow(recordset), 1);
    EXPECT_EQ(recordset.columns[2].value, u"y");
    EXPECT_EQ(m_db.CursorFetchNext(), 0) << "the rows are those of the open";
    EXPECT_EQ(m_db.CursorGetRow(recordset), 0);
    EXPECT_EQ(m_db.CursorClose(), 1);
    // The third row was stored, so its absence from the cursor is due to the time of opening and
    // not to a failed insert.
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"3");
}

TEST_P(OdbcBackendTest, FieldValuesBecomeTextWithoutTheLocale) {
    Exec(u"CREATE TABLE v(k VARCHAR(5), d DECIMAL(10,2), r DOUBLE PRECISION, dt DATE, big BIGINT)");
    // 9007199254740993 is 2 to the power of 53 plus 1, which a double cannot hold: passing through
    // one would change the last digit. 1.1 is stored as a double whose 17 digits are
    // 1.1000000000000001, and is expected back in its short form.
    Exec(u"INSERT INTO v VALUES('a', 0.5, 1.1, '2024-03-05', 9007199254740993)");
    juxRecordsetInfo recordset;
    SetColumns(recordset, {u"k", u"d", u"r", u"dt", u"big"});
    // Reads the single row anew with each call. A step that fails ends the chain and gives an
    // empty vector, and the cursor is closed either way, so the next call can open it again.
    auto row = [&]() {
        std::vector<juxString> values;
        if (m_db.CursorOpen(recordset, u"SELECT k, d, r, dt, big FROM v") && m_db.CursorFetchNext() &&
            m_db.CursorGetRow(recordset)) {
            for (const juxColumnRecord& column : recordset.columns) {
                values.push_back(column.value);
            }
        }
        m_db.CursorClose();
        return values;
    };
    // SQLite keeps 0.5 as a real number: no scale of its own.
    const juxString decimal = m_database.IsMariaDb() ? u"0.50" : u"0.5";
    EXPECT_EQ(row(), (std::vector<juxString>{u"a", decimal, u"1.1", u"03/05/2024", u"9007199254740993"}));
    SetDateFormatPartsProvider([](juxString& a, juxString& b, juxString& c) {
        a = u"DAY";
        b = u"MONTH";
        c = u"YEAR";
    });
    EXPECT_EQ(row()[3], u"05/03/2024");
    // The provider is set through a free function and outlasts this test's objects. Other tests
    // expect dates with the month first, so it has to be taken away here.
    SetDateFormatPartsProvider({});
}

TEST_P(OdbcBackendTest, FailuresShowTheirBoxAndLogWithoutValues) {
    BoxRecorder recorder;
    juxRecordsetInfo recordset;
    SetColumns(recordset, {u"a"});
    m_database.Env().ClearLog();
    EXPECT_EQ(m_db.CursorOpen(recordset, u"SELECT a FROM missing_table WHERE a = 'secret-value'"), 0);
    const juxString error = LastError(m_db);
    EXPECT_TRUE(error.StartsWith(u"CursorOpen: ", 1)) << error.ToUtf8();
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].first, "Database Error");
    EXPECT_EQ(recorder.boxes[0].second, error.ToUtf8());
    std::string log = ReadLog();
    // The log line keeps the kind of statement and its table: the selected column is dropped, and
    // the value from the WHERE clause must not appear either.
    EXPECT_NE(log.find("CursorOpen: SELECT FROM missing_table"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret-value"), std::string::npos) << log;
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM " + juxString(juxDbSQL::LocationTable)), u"0")
        << "no cursor was left open";

    Exec(u"CREATE TABLE t(a VARCHAR(20))");
    // With 1 as its last argument the index refuses duplicates, which is what makes the second
    // insert of the same value fail.
    ASSERT_EQ(m_db.CreateIndex(u"t", u"a", 1), 1);
    Exec(u"INSERT INTO t VALUES('secret-value')");
    m_database.Env().ClearLog();
    EXPECT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('secret-value')", 0), 0);
    EXPECT_TRUE(LastError(m_db).StartsWith(u"ExecuteSQL: ", 1)) << LastError(m_db).ToUtf8();
    log = ReadLog();
    EXPECT_NE(log.find("ExecuteSQL: INSERT INTO t: "), std::string::npos) << log;
    // MariaDB quotes the value in its duplicate-key message, so copying the driver's answer into
    // the log unchanged would fail here.
    EXPECT_EQ(log.find("secret-value"), std::string::npos) << log;
    EXPECT_EQ(recorder.boxes.size(), 1u) << "a statement shows no box";
}

TEST_P(OdbcBackendTest, TransactionsCommitRollBackAndDoNotNest) {
    Exec(u"CREATE TABLE t(a VARCHAR(20))");
    ASSERT_EQ(m_db.BeginTransaction(0), 1);
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('gone')", 0), 1);
    m_database.Env().ClearLog();
    // The refused second begin leaves the first transaction active: the rollback after it still
    // answers 1 and takes the row away.
    EXPECT_EQ(m_db.BeginTransaction(0), 0);
    EXPECT_TRUE(LastError(m_db).StartsWith(u"BeginTrans: ", 1)) << LastError(m_db).ToUtf8();
    EXPECT_NE(ReadLog().find("BeginTrans: "), std::string::npos);
    ASSERT_EQ(m_db.RollbackTransaction(0), 1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"0");

    ASSERT_EQ(m_db.BeginTransaction(0), 1);
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('kept')", 0), 1);
    ASSERT_EQ(m_db.CommitTransaction(0), 1);
    EXPECT_EQ(m_db.CommitTransaction(0), 0) << "no transaction is active";
    // A second connection sees only committed rows, so it is the one to ask whether the commit
    // took effect; m_db would see its own row in any case.
    ASSERT_EQ(m_database.Open(m_second), 1);
    EXPECT_EQ(QueryValue(m_second, u"SELECT a AS v FROM t"), u"kept");
    // Outside a transaction a statement commits by itself.
    Exec(u"INSERT INTO t VALUES('more')");
    EXPECT_EQ(QueryValue(m_second, u"SELECT COUNT(*) AS v FROM t"), u"2");
}

// Columns named with 2 characters or fewer, or 32 or more, are not listed; sized columns keep their
// size, long ones get 255 and those without a size 50; views are no tables.
TEST_P(OdbcBackendTest, CatalogueListsFollowTheSqlServerRules) {
    const juxString longName(u"a_column_name_of_32_characters__");
    // The name has to sit exactly on the limit: with 31 characters it would be listed, and the
    // expected columns below would be wrong.
    ASSERT_EQ(longName.GetLength(), 32);
    // id has 2 characters and falls out as too short, longName as too long. code, qty and note
    // remain: a small size, a size over 255 that is kept, and a long text type.
    Exec(u"CREATE TABLE cat_items(id VARCHAR(10), code VARCHAR(60), " + longName +
         u" VARCHAR(5), qty VARCHAR(3000), note TEXT)");
    Exec(u"CREATE VIEW cat_view AS SELECT code FROM cat_items");
    std::vector<juxColumnRecord> columns;
    ASSERT_EQ(m_db.ListColumns(u"cat_items", columns), 1) << LastError(m_db).ToUtf8();
    std::vector<std::pair<std::string, int>> seen;
    for (const juxColumnRecord& column : columns) {
        seen.emplace_back(column.name.ToUtf8(), column.width);
    }
    // The SQLite driver gives a TEXT column no size at all.
    const int noteWidth = m_database.IsMariaDb() ? 255 : OdbcSqlTransport::DefaultColumnWidth;
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, int>>{{"code", 60}, {"qty", 3000}, {"note", noteWidth}}));
    EXPECT_EQ(m_db.ListColumns(u"no_such_table", columns), 0);

    std::vector<juxString> tables;
    ASSERT_EQ(m_db.ListTables(tables), 1) << LastError(m_db).ToUtf8();
    auto listed = [&](const char16_t* name) {
        return std::find(tables.begin(), tables.end(), juxString(name)) != tables.end();
    };
    EXPECT_TRUE(listed(u"cat_items"));
    EXPECT_TRUE(listed(juxDbSQL::LocationTable));
    EXPECT_FALSE(listed(u"cat_view"));
    Exec(u"DROP VIEW cat_view");
}

// ---- DB2's catalogue queries, on an SQLite file with a syscat schema of its own ---------------------

class Db2CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JUX_REQUIRE_ODBC_STAND_IN(m_database.Start(OdbcStandIn::Sqlite), m_database);
        ASSERT_TRUE(m_transport.Connect(m_database.Connection())) << m_transport.GetError().ToUtf8();
        // This table is known to the driver but never entered in syscat, so its presence in a list
        // tells which catalogue was read.
        ASSERT_TRUE(m_transport.Execute(u"CREATE TABLE plain_table(x VARCHAR(4))"));
    }
    void TearDown() override {
        m_transport.Disconnect();
        m_database.Stop();
    }
    // SQLite gives an attached file the schema name that follows AS, so a query written for DB2's
    // syscat.tables finds a table here. SetUp does not call this, because the second test needs
    // syscat to be missing.
    void AttachSyscat() {
        const juxString file = Utf8ToWide(m_database.Env().Folder().File("syscat.db"));
        ASSERT_TRUE(m_transport.Execute(u"ATTACH DATABASE '" + file + u"' AS syscat"))
            << m_transport.GetError().ToUtf8();
        for (const char16_t* sql :
             {u"CREATE TABLE syscat.tables(tabName VARCHAR(128), tabSchema VARCHAR(128), owner VARCHAR(128))",
              u"CREATE TABLE syscat.columns(colname VARCHAR(128), typename VARCHAR(18), length INTEGER, "
              u"scale INTEGER, tabname VARCHAR(128), colno INTEGER)"}) {
            ASSERT_TRUE(m_transport.Execute(sql)) << m_transport.GetError().ToUtf8();
        }
    }

    OdbcStandInDatabase m_database;
    // The server kind picks the catalogue queries and is independent of the driver, which is how
    // DB2's queries come to run on SQLite.
    OdbcSqlTransport m_transport{OdbcSqlTransport::Server::Db2};
};

TEST_F(Db2CatalogueTest, TablesAndColumnsComeFromSyscat) {
    AttachSyscat();
    // Two of the tables belong to the system, one with its owner in small letters. The columns are
    // entered out of colno order, and one belongs to another table.
    for (const char16_t* sql : {
             u"INSERT INTO syscat.tables VALUES('ORDERS', 'SHOP', 'CLERK')",
             u"INSERT INTO syscat.tables VALUES('SYSCOLUMNS', 'SYSIBM', 'SYSIBM')",
             u"INSERT INTO syscat.tables VALUES('TABLES', 'SYSCAT', 'sysibm')",
             u"INSERT INTO syscat.columns VALUES('NOTE', 'CLOB', 0, 0, 'ORDERS', 2)",
             u"INSERT INTO syscat.columns VALUES('JUXUID', 'VARCHAR', 30, 0, 'ORDERS', 0)",
             u"INSERT INTO syscat.columns VALUES('TOTAL', 'VARCHAR', 30, 0, 'ORDERS', 1)",
             u"INSERT INTO syscat.columns VALUES('OTHER', 'VARCHAR', 9, 0, 'ITEMS', 0)",
         }) {
        ASSERT_TRUE(m_transport.Execute(sql)) << m_transport.GetError().ToUtf8();
    }
    std::vector<juxString> tables;
    ASSERT_TRUE(m_transport.ListTables(tables)) << m_transport.GetError().ToUtf8();
    // Neither the system's tables nor plain_table appear: once syscat can be read, the driver's
    // own catalogue is not added to it.
    EXPECT_EQ(tables, (std::vector<juxString>{u"ORDERS"}));
    std::vector<juxColumnRecord> columns;
    // orders in small letters finds ORDERS, and the records follow colno 0, 1, 2 although NOTE was
    // entered first. Its length of 0 becomes the width 50 given to columns without a size.
    ASSERT_TRUE(m_transport.ListColumns(u"orders", columns)) << m_transport.GetError().ToUtf8();
    std::vector<std::pair<std::string, int>> seen;
    for (const juxColumnRecord& column : columns) {
        seen.emplace_back(column.name.ToUtf8(), column.width);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"JUXUID", 30}, {"TOTAL", 30}, {"NOTE", 50}}));
    // A quote in the name stays inside its literal.
    EXPECT_TRUE(m_transport.ListColumns(u"x') OR ('1'='1", columns));
    // Taken as SQL, the OR would match all four column rows. The three records of the previous
    // call are gone too, so the list is replaced, not extended.
    EXPECT_TRUE(columns.empty());
}

TEST_F(Db2CatalogueTest, WithoutSyscatTablesComeFromTheDriversCatalogue) {
    std::vector<juxString> tables;
    ASSERT_TRUE(m_transport.ListTables(tables));
    EXPECT_EQ(tables, (std::vector<juxString>{u"plain_table"}));
    std::vector<juxColumnRecord> columns;
    // Only the table list has the driver's catalogue to fall back on; the columns need syscat, and
    // the error names it.
    EXPECT_FALSE(m_transport.ListColumns(u"plain_table", columns));
    EXPECT_TRUE(m_transport.GetError().Contains(u"syscat", 0)) << m_transport.GetError().ToUtf8();
}

// ---- Field texts and what only the real servers run --------------------------------------------------

TEST(OdbcFieldTextTest, ValuesBecomeTextByTheirKind) {
    // driver is the text the driver delivers, text what a field becomes. A Decimal keeps its
    // digits and only gains a missing leading zero, .50 to 0.50; a Real is rewritten in a plain
    // short form, -2.5E-3 to -0.0025, and passes unchanged when it is no number.
    struct Case {
        OdbcFieldKind kind;
        const char16_t* driver;
        const char16_t* text;
    } cases[] = {
        {OdbcFieldKind::Text, u"  padded  ", u"  padded  "},
        {OdbcFieldKind::Decimal, u".50", u"0.50"},
        {OdbcFieldKind::Decimal, u"-.5", u"-0.5"},
        {OdbcFieldKind::Decimal, u"12.25", u"12.25"},
        {OdbcFieldKind::Real, u"1.1000000000000001", u"1.1"},
        {OdbcFieldKind::Real, u"100.0", u"100"},
        {OdbcFieldKind::Real, u"-2.5E-3", u"-0.0025"},
        {OdbcFieldKind::Real, u"not a number", u"not a number"},
        {OdbcFieldKind::BigInteger, u"-9223372036854775808", u"-9223372036854775808"},
        {OdbcFieldKind::Integer, u"42", u"42"},
        {OdbcFieldKind::Boolean, u"1", u"1"},
        {OdbcFieldKind::Date, u"2024-03-05", u"03/05/2024"},
        {OdbcFieldKind::Timestamp, u"1899-12-30 13:45:00.000", u"12/30/1899"},
        {OdbcFieldKind::Timestamp, u"2024-03-05T07:00:00", u"03/05/2024"},
        {OdbcFieldKind::Date, u"2024-3-5", u"2024-3-5"},
        {OdbcFieldKind::Time, u"13:45:00", u"13:45:00"},
        {OdbcFieldKind::Binary, u"DEADBEEF", u""},
        {OdbcFieldKind::Date, u"", u""},
    };
    // Dates come out with the month first, so no date format provider may be set here. A Timestamp
    // loses its time, 2024-03-05T07:00:00 becoming 03/05/2024; 2024-3-5 lacks the two-digit parts
    // and stays as it is, and a Binary value becomes empty.
    for (const Case& c : cases) {
        EXPECT_EQ(OdbcFieldText(c.kind, c.driver), c.text) << juxString(c.driver).ToUtf8();
    }
}

TEST(SqlStatementTextTest, LockedSelectsPerDialect) {
    struct Case {
        const char16_t* dialect;
        const char16_t* select;
        const char16_t* locked;
    } cases[] = {
        {u"SQLSERVER", u"SELECT v FROM keys WHERE k = 'A'",
         u"SELECT v FROM keys WITH (UPDLOCK, ROWLOCK) WHERE k = 'A'"},
        {u"sqlserver", u"select v from keys", u"select v from keys WITH (UPDLOCK, ROWLOCK)"},
        {u"SQLSERVER", u"SELECT 'x from y' AS v, from_date FROM keys;",
         u"SELECT 'x from y' AS v, from_date FROM keys WITH (UPDLOCK, ROWLOCK);"},
        {u"SQLSERVER", u"SELECT 1", u"SELECT 1"},
        {u"DB2", u"SELECT v FROM keys", u"SELECT v FROM keys FOR UPDATE"},
        {u"MARIADB", u"SELECT v FROM keys", u"SELECT v FROM keys FOR UPDATE"},
        {u"ORACLE", u"SELECT v FROM keys", u""},
    };
    // The hint goes behind the table name, before a WHERE or a closing semicolon. A from inside a
    // literal or at the head of from_date does not count as the keyword, and a SELECT without a
    // FROM stays unchanged for SQLSERVER. An empty answer, as for ORACLE, means that no locking
    // form is known.
    for (const Case& c : cases) {
        EXPECT_EQ(SqlStatementText::LockedSelect(c.select, c.dialect), c.locked)
            << juxString(c.select).ToUtf8();
    }
}

class RecordedDialectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_env.Start(u"SQLITE"));
        m_script->tables[u"identitykeys"] = {{{u"keyname", {}, 40}, {u"keyvalue", {}, 20}},
                                             {{u"IDENTITYINVOICENO", u"41"}}};
    }
    void TearDown() override { m_env.Stop(); }
    void Open(juxDbSQL& db, const char16_t* type) {
        db.SetDatabaseType(type);
        // The transport is put in place before OpenDatabase, so that opening already runs on it.
        // db owns this transport, while the script is shared with the fixture and stays readable
        // through it.
        db.SetTransport(std::make_unique<RecordingTransport>(m_script));
        ASSERT_EQ(db.OpenDatabase(u"Provider=SQLOLEDB;Data Source={h}", u"", -1, u"", u""), 1);
        // Opening can leave its own entries in the script; clearing them lets each test count from
        // zero.
        m_script->statements.clear();
        m_script->commits = 0;
        m_script->rollbacks = 0;
    }

    SqlTestDatabase m_env;
    std::shared_ptr<RecordingTransport::Script> m_script = std::make_shared<RecordingTransport::Script>();
};

TEST_F(RecordedDialectTest, RunLockedLocksTheRowsItReadsAndEndsItsTransaction) {
    const juxString select = u"SELECT keyvalue FROM identitykeys WHERE keyname = 'IDENTITYINVOICENO'";
    struct Case {
        const char16_t* type;
        const char16_t* locked;
    } cases[] = {
        {u"SQLSERVER",
         u"SELECT keyvalue FROM identitykeys WITH (UPDLOCK, ROWLOCK) WHERE keyname = 'IDENTITYINVOICENO'"},
        {u"DB2", u"SELECT keyvalue FROM identitykeys WHERE keyname = 'IDENTITYINVOICENO' FOR UPDATE"},
    };
    // Each pass has a new object but the same script, and Open resets the counters, so the numbers
    // below hold for both types.
    for (const Case& c : cases) {
        juxDbSQL db;
        Open(db, c.type);
        juxString value;
        ASSERT_EQ(db.RunLocked([&]() {
            value = QueryValue(db, select);
            db.ExecuteSQL(u"UPDATE identitykeys SET keyvalue = '42'", 0);
            return db.CommitTrans(0);
        }),
                  1);
        ASSERT_EQ(m_script->statements.size(), 2u);
        EXPECT_EQ(m_script->statements[0], c.locked);
        EXPECT_EQ(m_script->commits, 1) << "the commit asked for inside waits for the end";
        EXPECT_EQ(db.RunLocked([&]() { return 0; }), 0);
        EXPECT_EQ(m_script->rollbacks, 1);
        // A unit of work is the same transaction, and the locked step inside it joins it.
        m_script->statements.clear();
        ASSERT_EQ(db.RunUnitOfWork(u"invoice 5", [&]() {
            return db.RunLocked([&]() {
                QueryValue(db, select);
                return 1;
            });
        }),
                  1);
        ASSERT_EQ(m_script->statements.size(), 1u);
        EXPECT_EQ(m_script->statements[0], c.locked);
        // One commit from the first RunLocked and one from the unit of work; the nested RunLocked
        // adds none of its own.
        EXPECT_EQ(m_script->commits, 2);
        // Outside it a SELECT takes no locks.
        m_script->statements.clear();
        QueryValue(db, select);
        EXPECT_EQ(m_script->statements[0], select);
    }
    juxDbSQL other;
    Open(other, u"ORACLE");
    // The step itself would answer 1, so the 0 comes from RunLocked, which has no locking SELECT
    // for this type.
    EXPECT_EQ(other.RunLocked([]() { return 1; }), 0);
    EXPECT_TRUE(LastError(other).StartsWith(u"RunLocked: ", 1));
    EXPECT_EQ(other.RunUnitOfWork(u"invoice 5", []() { return 1; }), 0);
    EXPECT_TRUE(LastError(other).StartsWith(u"RunUnitOfWork: invoice 5 was not stored: No way is known", 1))
        << LastError(other).ToUtf8();
    EXPECT_EQ(m_script->commits, 0);
}

TEST_F(RecordedDialectTest, SchemaAnswersAboutWhatExistsAreNotLogged) {
    juxDbSQL db;
    Open(db, u"SQLSERVER");
    // logged tells whether the answer leaves a line in the log. A column or an index that is
    // already there does not; a missing table does.
    struct Case {
        const char16_t* statement;
        const char16_t* answer;
        bool logged;
    } cases[] = {
        {u"ALTER TABLE t add x NCHAR(3)",
         u"Column names in each table must be unique. Column name 'x' in table 't' is specified more than "
         u"once.",
         false},
        {u"CREATE INDEX t_x ON t(x)",
         u"The operation failed because an index or statistics with name 't_x' already exists on table 't'.",
         false},
        {u"ALTER TABLE missing add x NCHAR(3)", u"Cannot find the object \"missing\".", true},
    };
    for (const Case& c : cases) {
        m_env.ClearLog();
        m_script->refuse = c.statement;
        m_script->refusal = c.answer;
        EXPECT_EQ(db.ExecuteSQL(c.statement, 0), 0);
        // Staying out of the log hides nothing from the caller: each of the three gets 0 and the
        // full answer as its last error.
        EXPECT_EQ(LastError(db), u"ExecuteSQL: " + juxString(c.answer));
        EXPECT_EQ(m_env.ReadLog().find("ExecuteSQL: ") != std::string::npos, c.logged) << m_env.ReadLog();
    }
}

} // namespace
