// The SQL object on both native back-ends: the same connection, cursor, statement, transaction and
// locking tests run on an SQLite file and on the MariaDB test server. The tests of one back-end or of
// no back-end follow.
#include "db/sql/juxDbSQL.h"
#include "core/juxMessageBox.h"

#include "BoxRecorder.h"
#include "SqlTestDatabase.h"
#include "core/juxIniFile.h"
#include "db/SqliteDatabase.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlDiagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const juxString kLocationTable(juxDbSQL::LocationTable);

std::vector<juxString> Columns(juxDbSQL& db, const juxString& table) {
    std::vector<juxString> names;
    db.getTableColumnsList(table, names);
    return names;
}

void SetColumns(juxRecordsetInfo& recordset, std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) {
        juxColumnRecord column;
        column.name = name;
        recordset.columns.push_back(column);
    }
}

class SqlBackendTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        ASSERT_EQ(m_env.Open(m_db), 1) << m_db.GetDatabaseType().ToUtf8();
    }
    void TearDown() override {
        m_db.CloseDatabase();
        m_second.CloseDatabase();
        m_env.Stop();
    }

    bool IsMariaDb() const { return m_env.IsMariaDb(); }
    // Runs a statement and commits it (SQLite commits it by itself outside a transaction).
    void Exec(const juxString& sql) {
        ASSERT_EQ(m_db.ExecuteSQL(sql, 0), 1) << sql.ToUtf8() << ": " << LastError(m_db).ToUtf8();
        if (IsMariaDb()) {
            ASSERT_EQ(m_db.CommitTrans(0), 1);
        }
    }
    static juxString LastError(juxDbSQL& db) {
        juxString text;
        db.GetLastErrorText(text);
        return text;
    }

    SqlTestDatabase m_env;
    juxDbSQLProbe m_db;
    juxDbSQLProbe m_second;
};

INSTANTIATE_TEST_SUITE_P(Backends, SqlBackendTest, ::testing::Values(u"SQLITE", u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return juxString(info.param).ToUtf8();
                         });

TEST_P(SqlBackendTest, OpenPreparesTheDatabaseAndConnectRulesHold) {
    EXPECT_EQ(m_db.IsConnected(), 1);
    EXPECT_EQ(m_db.IsSqlDatabase(), 1);
    EXPECT_EQ(m_db.m_attachedToSql, 1);
    EXPECT_EQ(m_db.m_locationRecord.LocationId, u"1");
    // The location table with the standard columns and the company columns.
    const std::vector<juxString> expected = {
        u"juxuid",       u"lastupdatedate", u"updatedatetime", u"locationid",       u"isactive",
        u"CreatedDate",  u"locationname",   u"companyname",    u"companyaddress",   u"companyaddress2",
        u"companycity",  u"companystate",   u"companyzipcode", u"companytelephone", u"companyfax",
        u"companyemail", u"companywebsite"};
    EXPECT_EQ(Columns(m_db, kLocationTable), expected);
    // Table definitions are kept in memory: no cache file is shared through the work folder.
    const std::string cache = m_env.Folder().File("juxdb/tables.dat");
    EXPECT_FALSE(std::filesystem::exists(cache));

    // A second connect is refused and the first connection stays usable; a second open does nothing.
    EXPECT_EQ(m_db.Connect(m_env.Connection(), m_env.Host(), m_env.Port(), m_env.User(), m_env.Password()),
              0);
    EXPECT_EQ(m_db.OpenDatabase(u"elsewhere", m_env.Host(), m_env.Port(), m_env.User(), m_env.Password()), 1);
    Exec(u"CREATE TABLE t(a VARCHAR(10))");
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"0");

    // Opening a complete database runs no failing statement.
    m_env.ClearLog();
    ASSERT_EQ(m_env.Open(m_second), 1);
    EXPECT_EQ(m_env.ReadLog(), "");

    // Close disconnects; closing again is harmless.
    EXPECT_EQ(m_db.CloseDatabase(), 1);
    EXPECT_EQ(m_db.IsConnected(), 0);
    EXPECT_EQ(m_db.CloseDatabase(), 1);
}

TEST_P(SqlBackendTest, CursorMapsColumnsTrimsRowsAndReadsNullAsEmpty) {
    Exec(u"CREATE TABLE t(a VARCHAR(20), b VARCHAR(20), c VARCHAR(20))");
    Exec(u"INSERT INTO t VALUES('1', '  abc ', NULL)");
    Exec(u"INSERT INTO t VALUES('2', 'x', 'y')");

    juxRecordsetInfo recordset;
    SetColumns(recordset, {u"C", u"b", u"unmatched"});
    recordset.columns[2].value = u"kept";
    recordset.columns[2].resultIndex = 7; // a stale index from an earlier query
    ASSERT_EQ(m_db.CursorOpen(recordset, u"SELECT a, b, c FROM t ORDER BY a"), 1);
    EXPECT_EQ(recordset.columns[0].resultIndex, 2);
    EXPECT_EQ(recordset.columns[1].resultIndex, 1);
    EXPECT_EQ(recordset.columns[2].resultIndex, -1);
    EXPECT_EQ(m_db.m_cursorPosition, -1);

    // Nothing to read before the first fetch.
    EXPECT_EQ(m_db.CursorGetRow(recordset), 0);

    ASSERT_EQ(m_db.CursorFetchNext(), 1);
    EXPECT_EQ(m_db.m_cursorPosition, 0);
    ASSERT_EQ(m_db.CursorGetRow(recordset), 1);
    EXPECT_EQ(recordset.columns[0].value, u"");
    EXPECT_EQ(recordset.columns[1].value, u"abc");
    EXPECT_EQ(recordset.columns[2].value, u"kept");
    juxString value = u"stale";
    EXPECT_EQ(m_db.CursorGetField(recordset, 1, value), 1);
    EXPECT_EQ(value, u"  abc ");
    EXPECT_EQ(m_db.CursorGetFieldByName(recordset, u"B", value), 1);
    EXPECT_EQ(value, u"  abc ");
    EXPECT_EQ(m_db.CursorGetField(recordset, 2, value), 0) << "a record no result column names";
    EXPECT_EQ(value, u"");
    EXPECT_EQ(m_db.CursorGetField(recordset, 3, value), 0);
    EXPECT_EQ(m_db.CursorGetField(recordset, -1, value), 0);
    EXPECT_EQ(m_db.CursorGetFieldByName(recordset, u"a", value), 0) << "no record of that name";

    ASSERT_EQ(m_db.CursorFetchNext(), 1);
    ASSERT_EQ(m_db.CursorGetRow(recordset), 1);
    EXPECT_EQ(recordset.columns[0].value, u"y");
    EXPECT_EQ(recordset.columns[1].value, u"x");
    EXPECT_EQ(m_db.CursorFetchNext(), 0);
    EXPECT_EQ(m_db.CursorGetRow(recordset), 0) << "past the last row";
    EXPECT_EQ(m_db.CursorClose(), 1);

    // A closed cursor gives nothing and empties the output.
    value = u"stale";
    EXPECT_EQ(m_db.CursorFetchNext(), 0);
    EXPECT_EQ(m_db.CursorGetRow(recordset), 0);
    EXPECT_EQ(m_db.CursorGetField(recordset, 1, value), 0);
    EXPECT_EQ(value, u"");
    EXPECT_EQ(m_db.CursorClose(), 1);
}

TEST_P(SqlBackendTest, OneCursorAtATimeAndRejectedQueriesFail) {
    Exec(u"CREATE TABLE t(a VARCHAR(20))");
    Exec(u"INSERT INTO t VALUES('one')");
    Exec(u"INSERT INTO t VALUES('two')");
    juxRecordsetInfo first;
    SetColumns(first, {u"a"});
    juxRecordsetInfo second;
    SetColumns(second, {u"a"});
    ASSERT_EQ(m_db.CursorOpen(first, u"SELECT a FROM t ORDER BY a"), 1);
    ASSERT_EQ(m_db.CursorFetchNext(), 1);
    EXPECT_EQ(m_db.CursorOpen(second, u"SELECT a FROM t"), 0);
    EXPECT_EQ(LastError(m_db), u"CursorOpen: A cursor is open already.");
    // The first cursor goes on where it was.
    ASSERT_EQ(m_db.CursorFetchNext(), 1);
    ASSERT_EQ(m_db.CursorGetRow(first), 1);
    EXPECT_EQ(first.columns[0].value, u"two");
    // Statements run while a cursor is open.
    Exec(u"INSERT INTO t VALUES('three')");
    m_db.CursorClose();

    m_env.ClearLog();
    EXPECT_EQ(m_db.CursorOpen(second, u"SELECT a FROM missing_table WHERE a = 'secret-value'"), 0);
    EXPECT_TRUE(LastError(m_db).StartsWith(u"CursorOpen: ", 1)) << LastError(m_db).ToUtf8();
    const std::string log = m_env.ReadLog();
    EXPECT_NE(log.find("CursorOpen: SELECT FROM missing_table"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret-value"), std::string::npos) << log;
    // The failed open left no cursor behind.
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"3");
}

TEST_P(SqlBackendTest, FailedStatementsAreLoggedWithoutTheirValues) {
    Exec(u"CREATE TABLE t(a VARCHAR(20))");
    ASSERT_EQ(m_db.CreateIndex(u"t", u"a", 1), 1);
    Exec(u"INSERT INTO t VALUES('secret-value')");
    m_env.ClearLog();
    EXPECT_EQ(m_db.ExecuteSQL(u"  INSERT INTO t VALUES('secret-value')  ", 0), 0);
    const juxString error = LastError(m_db);
    EXPECT_TRUE(error.StartsWith(u"ExecuteSQL: ", 1)) << error.ToUtf8();
    const std::string log = m_env.ReadLog();
    EXPECT_EQ(log.find("secret-value"), std::string::npos) << log;
    if (IsMariaDb()) {
        EXPECT_NE(log.find("ExecuteSQL: INSERT INTO t: Duplicate entry '...'"), std::string::npos) << log;
    } else {
        EXPECT_NE(log.find("UNIQUE constraint failed"), std::string::npos) << log;
    }
}

TEST_P(SqlBackendTest, TransactionsCommitAndRollBack) {
    Exec(u"CREATE TABLE t(a VARCHAR(20))");
    ASSERT_EQ(m_db.BeginTransaction(0), 1);
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('gone')", 0), 1);
    ASSERT_EQ(m_db.RollbackTransaction(0), 1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"0");

    ASSERT_EQ(m_db.BeginTransaction(0), 1);
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('kept')", 0), 1);
    ASSERT_EQ(m_db.CommitTransaction(0), 1);
    ASSERT_EQ(m_env.Open(m_second), 1);
    EXPECT_EQ(QueryValue(m_second, u"SELECT a AS v FROM t"), u"kept");

    // The skip flag does nothing and answers 1.
    EXPECT_EQ(m_db.BeginTrans(1), 1);
    EXPECT_EQ(m_db.CommitTrans(1), 1);
    EXPECT_EQ(m_db.RollbackTrans(1), 1);
}

// Counters read, increase and write back their number while no other connection can take it.
TEST_P(SqlBackendTest, RunLockedHoldsTheCounterRowUntilItCommits) {
    Exec(u"CREATE TABLE identitykeys(keyname VARCHAR(40), keyvalue VARCHAR(20))");
    Exec(u"INSERT INTO identitykeys VALUES('IDENTITYINVOICENO', '41')");
    ASSERT_EQ(m_env.Open(m_second), 1);
    if (!IsMariaDb()) {
        // Fail at once instead of waiting for the lock.
        ASSERT_EQ(m_second.ExecuteSQL(u"PRAGMA busy_timeout = 0", 0), 1);
    }
    const juxString select = u"SELECT keyvalue AS v FROM identitykeys WHERE keyname = 'IDENTITYINVOICENO'";
    auto secondConnectionCanLock = [&]() {
        if (IsMariaDb()) {
            juxRecordsetInfo recordset;
            SetColumns(recordset, {u"v"});
            const int opened = m_second.CursorOpen(recordset, select + u" FOR UPDATE NOWAIT");
            m_second.CursorClose();
            m_second.RollbackTrans(0);
            return opened == 1;
        }
        const int begun = m_second.ExecuteSQL(u"BEGIN IMMEDIATE TRANSACTION", 0);
        if (begun) {
            m_second.ExecuteSQL(u"ROLLBACK", 0);
        }
        return begun == 1;
    };

    bool lockedMeanwhile = false;
    auto increment = [&]() {
        const juxString value = QueryValue(m_db, select);
        if (!m_db.ExecuteSQL(u"UPDATE identitykeys SET keyvalue = '" + juxString::FromInt(value.ToInt() + 1) +
                                 u"' WHERE keyname = 'IDENTITYINVOICENO'",
                             0)) {
            return 0;
        }
        // A commit asked for inside is left to the end of RunLocked.
        if (!m_db.CommitTrans(0)) {
            return 0;
        }
        lockedMeanwhile = !secondConnectionCanLock();
        return 1;
    };
    ASSERT_EQ(m_db.RunLocked(increment), 1) << LastError(m_db).ToUtf8();
    EXPECT_TRUE(lockedMeanwhile);
    EXPECT_TRUE(secondConnectionCanLock());
    EXPECT_EQ(QueryValue(m_second, select), u"42");
    m_second.RollbackTrans(0);

    // Work that fails, or asks for a rollback, changes nothing.
    EXPECT_EQ(m_db.RunLocked([&]() {
        m_db.ExecuteSQL(u"UPDATE identitykeys SET keyvalue = '99'", 0);
        return 0;
    }),
              0);
    EXPECT_EQ(m_db.RunLocked([&]() {
        m_db.ExecuteSQL(u"UPDATE identitykeys SET keyvalue = '98'", 0);
        m_db.RollbackTrans(0);
        return 1;
    }),
              0);
    EXPECT_EQ(QueryValue(m_db, select), u"42");
    // Nested, it joins the running transaction (juxDbSQLUnitOfWork_test.cpp has the rest).
    EXPECT_EQ(m_db.RunLocked([&]() { return m_db.RunLocked([] { return 1; }); }), 1);
}

TEST_P(SqlBackendTest, EscapedLiteralsRoundTrip) {
    Exec(u"CREATE TABLE t(k VARCHAR(10), v VARCHAR(100))");
    const juxString values[] = {u"O'Brien",  u"back\\slash",           u"\\'; DROP TABLE t; --",
                                u"quote\"d", u"Grüße, ñandú, € and 😀", u"line\r\nbreak"};
    const juxLiteralEscaper escaper = m_db.GetLiteralEscaper();
    int key = 0;
    for (const juxString& value : values) {
        const juxString k = juxString::FromInt(++key);
        Exec(u"INSERT INTO t VALUES('" + k + u"', '" + EscapeLiteral(value, m_db.GetDatabaseType(), escaper) +
             u"')");
        EXPECT_EQ(QueryValue(m_db, u"SELECT v FROM t WHERE k = '" + k + u"'"), value) << value.ToUtf8();
    }
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), juxString::FromInt(key));
}

// Totals of text columns read back with "." as the decimal point, empty and NULL counting as 0.
TEST_P(SqlBackendTest, NumbersComeBackAsDotDecimalText) {
    Exec(u"CREATE TABLE t(amount VARCHAR(20))");
    for (const char16_t* amount : {u"'1.5'", u"''", u"NULL", u"'2.25'"}) {
        Exec(u"INSERT INTO t VALUES(" + juxString(amount) + u")");
    }
    const juxString total =
        QueryValue(m_db, u"SELECT SUM(CAST(IFNULL(NULLIF(amount,''),0) as decimal(18,2))) AS v FROM t");
    EXPECT_EQ(total, u"3.75");
    EXPECT_EQ(total.ToDouble(), 3.75);
}

TEST_P(SqlBackendTest, SchemaOperationsMakeCharacterColumns) {
    ASSERT_EQ(m_db.CreateTable(u"orders"), 1);
    struct Case {
        const char16_t* column;
        int type;
        int size;
        int result;
        int width;
    } cases[] = {
        {u"sixty", 4, 60, 1, 180},   {u"sixtyone", 4, 61, 1, 61}, {u"flag", 4, 1, 1, 3},
        {u"counter", 3, 500, 1, 30}, {u"amount", 1, 0, 1, 30},    {u"empty", 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_db.AddColumn(u"orders", c.column, c.type, 100, c.size, 0, 0, 0, 0, 0, u""), c.result)
            << juxString(c.column).ToUtf8();
    }
    std::vector<juxColumnRecord> columns;
    ASSERT_EQ(m_db.ListColumns(u"orders", columns), 1);
    ASSERT_EQ(columns.size(), 11u);
    EXPECT_EQ(columns[0].name, u"juxuid");
    EXPECT_EQ(columns[0].width, 30);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(columns[6 + i].name, cases[i].column);
        EXPECT_EQ(columns[6 + i].width, cases[i].width) << juxString(cases[i].column).ToUtf8();
    }
    // An existing column is kept and reported as a failure.
    EXPECT_EQ(m_db.AddColumn(u"orders", u"sixty", 4, 100, 10, 0, 0, 0, 0, 0, u""), 0);

    // An existing table: 1, its missing standard columns added back.
    Exec(u"CREATE TABLE legacy(juxuid VARCHAR(30), name VARCHAR(20))");
    ASSERT_EQ(m_db.CreateTable(u"legacy"), 1);
    EXPECT_EQ(LastError(m_db), u"Table already exists!");
    EXPECT_EQ(Columns(m_db, u"legacy"),
              (std::vector<juxString>{u"juxuid", u"name", u"locationid", u"isactive", u"CreatedDate",
                                      u"lastupdatedate", u"updatedatetime"}));

    ASSERT_EQ(m_db.CreateIndex(u"orders", u"sixty", 0), 1);
    EXPECT_EQ(m_db.CreateIndex(u"orders", u"sixty", 0), 0) << "the index exists";
    // Names reach the statements unquoted, so only plain names pass.
    EXPECT_EQ(m_db.CreateTable(u"x(a int); DROP TABLE orders; --"), 0);
    EXPECT_EQ(m_db.AddColumn(u"orders", u"c varchar(5), DROP juxuid", 4, 100, 5, 0, 0, 0, 0, 0, u""), 0);
    EXPECT_EQ(Columns(m_db, u"orders").size(), 11u);

    std::vector<juxString> tables;
    ASSERT_EQ(m_db.getTablesList(tables), 1);
    for (const char16_t* name : {u"orders", u"legacy", juxDbSQL::LocationTable}) {
        EXPECT_NE(std::find(tables.begin(), tables.end(), juxString(name)), tables.end())
            << juxString(name).ToUtf8();
    }
    std::vector<juxColumnRecord> none;
    EXPECT_EQ(m_db.ListColumns(u"no_such_table", none), 0);
    EXPECT_TRUE(none.empty());
}

TEST_P(SqlBackendTest, FixedAnswersAndTheLocationRecord) {
    EXPECT_EQ(m_db.RebuildDatabase(), 1);
    EXPECT_EQ(m_db.BackupDatabase(u"/media/usb"), 1);
    EXPECT_EQ(m_db.RestoreDatabase(u"/media/usb"), 1);
    EXPECT_EQ(m_db.RecordsetIsModified(5), 1);
    EXPECT_EQ(m_db.RecordsetFilterByColumn(5, u"a", u"b"), 0);
    EXPECT_EQ(m_db.RecordsetMoveToFirstSelectedRow(5), 0);
    EXPECT_EQ(m_db.RecordsetMoveToLastSelectedRow(5), 0);
    EXPECT_EQ(m_db.RecordsetLockCurrentRecord(5), 1);
    EXPECT_EQ(m_db.RecordsetUnlockAll(5), 1);
    EXPECT_EQ(m_db.IsValidColumnValue(u"anything", 4), 1);
    EXPECT_EQ(m_db.Reserved93(u"x"), 0);
    EXPECT_EQ(m_db.Reserved96(u"x"), 1);

    // An empty location table reads as an empty record; a stored one reads back.
    LocationRecord record;
    record.CompanyName = u"stale";
    EXPECT_EQ(m_db.GetLocationInfo(record), 1);
    EXPECT_EQ(record.CompanyName, u"");
    record.CompanyName = u"Corner Fuel";
    record.City = u"Springfield";
    record.State = u"IL";
    record.ZipCode = u"62701";
    ASSERT_EQ(m_db.SetLocationInfo(record), 1) << LastError(m_db).ToUtf8();
    LocationRecord back;
    ASSERT_EQ(m_db.GetLocationInfo(back), 1);
    EXPECT_EQ(back.CompanyName, u"Corner Fuel");
    EXPECT_EQ(back.Address2, u"Springfield, IL 62701");
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM " + kLocationTable), u"1");

    m_db.CloseDatabase();
    EXPECT_EQ(m_db.RecordsetLockCurrentRecord(5), 0);
    EXPECT_EQ(m_db.IsValidColumnValue(u"anything", 4), 0);
    EXPECT_EQ(m_db.BeginTransaction(0), 0);
    EXPECT_EQ(m_db.CommitTransaction(0), 0);
    EXPECT_EQ(m_db.ExecuteSQL(u"SELECT 1", 0), 0);
    std::vector<juxString> tables;
    EXPECT_EQ(m_db.getTablesList(tables), 0);
    EXPECT_EQ(LastError(m_db), u"getTablesList: Not connected to the database");
}

// ---- One back-end or none -------------------------------------------------------------------------

class SqlObjectTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_env.Start(u"SQLITE")); }
    void TearDown() override { m_env.Stop(); }

    SqlTestDatabase m_env;
};

TEST_F(SqlObjectTest, NewObjectIsMariaDbAndIdle) {
    juxDbSQL db;
    EXPECT_EQ(db.GetDatabaseType(), u"MARIADB");
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_EQ(db.GetConnectedFlag(), 0);
    EXPECT_EQ(db.Disconnect(), 1);
    EXPECT_EQ(db.CursorClose(), 1);
    EXPECT_EQ(db.CloseDatabase(), 1);
}

TEST_F(SqlObjectTest, SqliteCreateDatabaseMakesTheFileWithItsLocationTable) {
    const juxString path = Utf8ToWide(m_env.Folder().File("new.db"));
    juxDbSQL db;
    db.SetDatabaseType(u"sqlite");
    ASSERT_EQ(db.CreateDatabase(path, u"new", u"", -1, u"", u""), 1);
    EXPECT_EQ(db.IsConnected(), 0);
    EXPECT_TRUE(std::filesystem::exists(path.ToUtf8()));
    ASSERT_EQ(db.OpenDatabase(path, u"", -1, u"", u""), 1);
    EXPECT_EQ(Columns(db, kLocationTable).size(), 17u);
    // The file is the database: nothing to create on a server.
    EXPECT_EQ(db.CreateServerDatabase(u"other"), 0);
    const std::string log = m_env.ReadLog();
    EXPECT_NE(log.find("Creating system tables"), std::string::npos) << log;
    EXPECT_EQ(db.CreateDatabase(path, u"new", u"", -1, u"", u""), 0) << "refused while connected";
}

TEST_F(SqlObjectTest, GroupingSettingSwitchesGroupingOff) {
    const std::string settings = m_env.Folder().File("juxGas.ini");
    juxDbSQL::SetSettingsPathProvider([settings] { return Utf8ToWide(settings); });
    struct Case {
        const char* value;
        int grouping;
    } cases[] = {{"N", 0}, {"false", 0}, {"FALSE", 0}, {"Y", 1}, {"0", 1}, {"N", 0}, {"no", 1}, {nullptr, 1}};
    // One object connected again after each change follows the setting of its latest connection.
    juxDbSQLProbe db;
    for (const Case& c : cases) {
        std::string text = "[Connection]\r\nSqlDb=Y\r\n";
        if (c.value) {
            text += std::string("GroupingEnabled=") + c.value + "\r\n";
        }
        m_env.Folder().Write("juxGas.ini", text);
        ASSERT_EQ(m_env.Open(db), 1);
        EXPECT_EQ(db.IsGroupingEnabled(), c.grouping) << (c.value ? c.value : "(missing)");
        db.CloseDatabase();
    }
    juxDbSQL::SetSettingsPathProvider({});
}

TEST_F(SqlObjectTest, UnservedTypesFailAndDriverTypesConnectThroughOdbc) {
    for (const char16_t* type : {u"FIREBIRD", u"postgres"}) {
        juxDbSQL db;
        db.SetDatabaseType(type);
        EXPECT_EQ(db.OpenDatabase(m_env.Connection(), u"", -1, u"u", u"p"), 0);
        EXPECT_EQ(db.CreateDatabase(m_env.Connection(), u"x", u"", -1, u"u", u"p"), 0);
        EXPECT_EQ(db.IsConnected(), 0);
        EXPECT_EQ(db.Disconnect(), 1);
    }
    auto recorder = std::make_unique<BoxRecorder>();
    std::vector<std::pair<std::string, std::string>>& boxes = recorder->boxes;
    // Each refusal comes from the ODBC layer: the translation of the text, the driver manager, or the
    // driver trying the server (port 1 of the loopback, where nothing listens).
    struct Case {
        const char16_t* type;
        const char16_t* connection;
        const char* reason;
    } cases[] = {
        {u"SQLSERVER",
         u"Provider=SQLOLEDB;Data Source=127.0.0.1,1;Initial Catalog=shop;User id=sa;Password={pw-secret};"
         u"Connect Timeout=5",
         "Unable to connect"},
        {u"SQLSERVER", u"Provider=SQLOLEDB;Data Source={h};Initial Catalog={shop};Integrated Security=SSPI",
         "Windows authentication"},
        {u"DB2",
         u"Provider=IBMDADB2;Database={shop};Hostname={h};Protocol=TCPIP;Port={50000};Uid={u};Pwd={pw-"
         u"secret}",
         "IBM DB2 ODBC DRIVER"},
        {u"ORACLE", u"Provider=OraOLEDB.Oracle;Data Source={h};User Id={u};Password={pw-secret}", "provider"},
    };
    for (const Case& c : cases) {
        juxDbSQL db;
        db.SetDatabaseType(c.type);
        boxes.clear();
        EXPECT_EQ(db.OpenDatabase(c.connection, u"", -1, u"", u""), 0);
        juxString error;
        db.GetLastErrorText(error);
        EXPECT_TRUE(error.StartsWith(u"Connect: ", 1)) << error.ToUtf8();
        EXPECT_NE(error.ToUtf8().find(c.reason), std::string::npos) << error.ToUtf8();
        EXPECT_EQ(error.ToUtf8().find("pw-secret"), std::string::npos) << error.ToUtf8();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first, "ADO::CreateInstance Error");
        EXPECT_EQ(boxes[0].second, error.ToUtf8());
        EXPECT_EQ(db.IsConnected(), 0);
    }
    recorder.reset();
    // Without a registered box the text goes to the log, without the connection text.
    juxDbSQL db;
    db.SetDatabaseType(u"SQLSERVER");
    EXPECT_EQ(
        db.Connect(u"Provider=SQLOLEDB;Data Source=127.0.0.1,1;Password={pw-secret}", u"", -1, u"", u""), 0);
    const std::string log = m_env.ReadLog();
    EXPECT_NE(log.find("ADO::CreateInstance Error: Connect: "), std::string::npos) << log;
    EXPECT_EQ(log.find("pw-secret"), std::string::npos) << log;
    // Another word has no server of its own to create a database on.
    db.SetDatabaseType(u"ORACLE");
    EXPECT_EQ(db.CreateDatabase(u"Provider=OraOLEDB.Oracle", u"shop", u"", -1, u"", u""), 0);
}

// Rows that SQLite stops giving before their end are no answer: the recordset's open fails with
// SQLite's reason rather than hold too few rows, the cursor says its fetch failed, and a fetch after it
// never starts the rows again. Two real stops: another connection holding the file's exclusive lock
// past the busy timeout (SQLITE_BUSY at the first step), and a row that fails after two were given.
TEST_F(SqlObjectTest, SqliteRowsCutShortAreAFailureNeverAShortAnswer) {
    juxDbSQL db;
    ASSERT_EQ(m_env.Open(db), 1);
    ASSERT_EQ(db.ExecuteSQL(u"CREATE TABLE payments(k INTEGER, amount VARCHAR(15))", 0), 1);
    for (int k = 1; k <= 5; ++k) {
        ASSERT_EQ(db.ExecuteSQL(u"INSERT INTO payments VALUES(" + juxString::FromInt(k) + u", '1.00')", 0), 1);
    }
    const auto lastError = [&db] {
        juxString text;
        db.GetLastErrorText(text);
        return text.ToUtf8();
    };
    const auto openedRows = [&db](int64_t& rows) {
        uint32_t id = 0;
        EXPECT_EQ(db.CreateRecordset(id), 1);
        const int opened = db.RecordsetOpen(id, u"payments");
        rows = -1;
        if (opened == 1) {
            db.RecordsetGetRowCount(id, rows);
        }
        db.RecordsetClose(id);
        return opened;
    };

    // The table's columns are known from here on, so only the read of its rows meets the lock.
    int64_t rows = 0;
    ASSERT_EQ(openedRows(rows), 1) << lastError();

    SqliteDatabase other;
    ASSERT_TRUE(other.Open(m_env.Connection()));
    ASSERT_TRUE(other.Execute(u"BEGIN EXCLUSIVE"));
    // The lock is held throughout, so a short wait ends as the default one would.
    ASSERT_EQ(db.ExecuteSQL(u"PRAGMA busy_timeout = 50", 0), 1);
    EXPECT_EQ(openedRows(rows), 0) << "a busy file answered " << rows << " rows";
    EXPECT_NE(lastError().find("RecordsetOpen: SQLite stopped before the end of the rows: database is locked"),
              std::string::npos)
        << lastError();
    ASSERT_TRUE(other.Execute(u"ROLLBACK"));
    EXPECT_EQ(openedRows(rows), 1) << lastError();
    EXPECT_EQ(rows, 5);

    juxRecordsetInfo recordset;
    SetColumns(recordset, {u"v"});
    // abs() of the smallest integer fails with an overflow, at the third row in rowid order (an
    // expression of the row, and no sort: either would be worked out before the first row is given).
    ASSERT_EQ(db.CursorOpen(recordset, u"SELECT CASE WHEN k < 3 THEN k ELSE abs(-9223372036854775805 - k) "
                                       u"END AS v FROM payments"),
              1);
    std::vector<std::string> values;
    while (db.CursorFetchNext() == 1) {
        juxString value;
        db.CursorGetField(recordset, 0, value);
        values.push_back(value.ToUtf8());
    }
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(db.CursorFetchFailed(), 1);
    EXPECT_NE(lastError().find("CursorFetchNext: SQLite stopped before the end of the rows: integer overflow"),
              std::string::npos)
        << lastError();
    EXPECT_EQ(db.CursorFetchNext(), 0) << "the rows started again";
    EXPECT_EQ(db.CursorClose(), 1);
    ASSERT_EQ(db.CursorOpen(recordset, u"SELECT k AS v FROM payments"), 1);
    int fetched = 0;
    while (db.CursorFetchNext() == 1) {
        ++fetched;
    }
    EXPECT_EQ(fetched, 5);
    EXPECT_EQ(db.CursorFetchFailed(), 0);
    db.CursorClose();
    db.CloseDatabase();
}

TEST_F(SqlObjectTest, SqliteRefusesAFileItCannotOpen) {
    juxDbSQL db;
    db.SetDatabaseType(u"SQLITE");
    EXPECT_EQ(db.OpenDatabase(u"/nonexistent-folder/x/y.db", u"", -1, u"", u""), 0);
    EXPECT_EQ(db.IsConnected(), 0);
    juxString error;
    db.GetLastErrorText(error);
    EXPECT_EQ(error, u"Connect: The database file could not be opened.");
    EXPECT_EQ(db.OpenDatabase(u"", u"", -1, u"", u""), 0);
}

} // namespace
