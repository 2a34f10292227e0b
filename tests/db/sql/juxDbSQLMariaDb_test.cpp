// The SQL object against the MariaDB test server only: the connect rules, automatic commit off,
// creating a database with its location table, and the client library's escaping and character set.
#include "db/sql/juxDbSQL.h"

#include "SqlTestDatabase.h"
#include "db/juxFilterColumn.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

juxString LastError(juxDbSQL& db) {
    juxString text;
    db.GetLastErrorText(text);
    return text;
}

// gtest builds a new fixture for each test, so each one starts with its own environment and an
// object that knows its type but has no connection yet; the tests connect or open it themselves.
class MariaDbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!m_env.Start(u"MARIADB")) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        m_db.SetDatabaseType(u"MARIADB");
    }
    void TearDown() override {
        // The connection goes before the environment it leads to. This also runs when an ASSERT
        // ended the test early, whether or not m_db was connected.
        m_db.CloseDatabase();
        m_env.Stop();
    }

    int Connect(juxDbSQL& db) {
        return db.Connect(m_env.Connection(), m_env.Host(), m_env.Port(), m_env.User(), m_env.Password());
    }

    SqlTestDatabase m_env;
    juxDbSQL m_db;
};

TEST_F(MariaDbTest, ConnectNeedsAUserAndTheRightCredentials) {
    EXPECT_EQ(m_db.Connect(m_env.Connection(), m_env.Host(), m_env.Port(), m_env.User(), u"wrong-password"),
              0);
    const juxString denied = LastError(m_db);
    EXPECT_TRUE(denied.StartsWith(u"Connect: Access denied", 1)) << denied.ToUtf8();
    EXPECT_EQ(m_db.IsConnected(), 0);

    // An empty user is refused without trying: the last error stays as it was.
    EXPECT_EQ(m_db.Connect(m_env.Connection(), m_env.Host(), m_env.Port(), u"", m_env.Password()), 0);
    EXPECT_EQ(LastError(m_db), denied);

    // The credentials are right here and only the database name is wrong, so the new text also
    // shows that a later failure replaces the kept one.
    EXPECT_EQ(m_db.Connect(u"no_such_database", m_env.Host(), m_env.Port(), m_env.User(), m_env.Password()),
              0);
    EXPECT_TRUE(LastError(m_db).Contains(u"Unknown database", 1)) << LastError(m_db).ToUtf8();

    ASSERT_EQ(Connect(m_db), 1);
    EXPECT_EQ(m_db.GetConnectedFlag(), 1);
    EXPECT_EQ(Connect(m_db), 0);
    EXPECT_EQ(m_db.ExecuteSQL(u"CREATE TABLE t(a VARCHAR(5))", 0), 1) << "the first connection stays usable";
    EXPECT_EQ(m_env.ReadLog().find(m_env.Password().ToUtf8()), std::string::npos);
}

TEST_F(MariaDbTest, ChangesWithoutCommitAreGoneAfterReconnect) {
    ASSERT_EQ(Connect(m_db), 1);
    // MariaDB commits a CREATE TABLE by itself, so the table outlives the reconnect and the count
    // of 0 below speaks of the row alone.
    ASSERT_EQ(m_db.ExecuteSQL(u"CREATE TABLE t(a VARCHAR(10))", 0), 1);
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('lost')", 0), 1);
    // BeginTrans only answers: the connection is always inside a transaction.
    EXPECT_EQ(m_db.BeginTrans(0), 1);
    // The connection sees its own uncommitted row. Without this 1, the later 0 could also mean
    // that the insert never took place.
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"1");
    m_db.Disconnect();
    ASSERT_EQ(Connect(m_db), 1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT COUNT(*) AS v FROM t"), u"0");

    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('kept')", 0), 1);
    ASSERT_EQ(m_db.CommitTrans(0), 1);
    m_db.Disconnect();
    ASSERT_EQ(Connect(m_db), 1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT a AS v FROM t"), u"kept");
}

TEST_F(MariaDbTest, CreateDatabaseMakesTheDatabaseWithItsLocationTable) {
    // A server's database names are plain (CreateDatabase refuses others); the statement still delimits
    // it.
    const std::string name = "juxc_" + std::to_string(::getpid());
    // Handed over before the database exists, so an ASSERT that ends the test early cannot skip
    // it. The backquotes are MariaDB's delimiters for an identifier.
    m_env.DropAtEnd("`" + name + "`");
    const juxString wide = Utf8ToWide(name);
    ASSERT_EQ(m_db.CreateDatabase(wide, wide, m_env.Host(), m_env.Port(), m_env.User(), m_env.Password()), 1)
        << LastError(m_db).ToUtf8();
    // Creating leaves the object unconnected, so the new database has to be opened before its
    // tables can be looked at.
    EXPECT_EQ(m_db.IsConnected(), 0);

    ASSERT_EQ(m_db.OpenDatabase(wide, m_env.Host(), m_env.Port(), m_env.User(), m_env.Password()), 1);
    std::vector<juxString> columns;
    m_db.getTableColumnsList(juxDbSQL::LocationTable, columns);
    ASSERT_EQ(columns.size(), 17u);
    EXPECT_EQ(columns.back(), u"companywebsite");
    std::vector<juxString> tables;
    ASSERT_EQ(m_db.ListTables(tables), 1);
    EXPECT_EQ(tables, std::vector<juxString>{juxString(juxDbSQL::LocationTable)});
    // DATABASE() names the database this connection is in. utf8mb4 is the MariaDB character set
    // that holds four-byte characters such as emoji.
    EXPECT_EQ(QueryValue(m_db, u"SELECT DEFAULT_CHARACTER_SET_NAME AS v FROM information_schema.SCHEMATA "
                               u"WHERE SCHEMA_NAME = DATABASE()"),
              u"utf8mb4");

    // The log covers creating and opening together; each text only has to occur somewhere, so
    // their order is not checked.
    const std::string log = m_env.ReadLog();
    for (const std::string& line :
         {std::string("Connecting to server using: mysql"), std::string("Connected"),
          "Creating database " + name, "Connected to the database using the connection string: " + name,
          std::string("Creating system tables")}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_EQ(log.find(m_env.Password().ToUtf8()), std::string::npos);
}

TEST_F(MariaDbTest, ClientLibraryEscapesQuotesBackslashAndNul) {
    ASSERT_EQ(Connect(m_db), 1);
    ASSERT_EQ(m_db.ExecuteSQL(u"CREATE TABLE t(k VARCHAR(5), v VARCHAR(40))", 0), 1);
    ASSERT_EQ(m_db.CommitTrans(0), 1);
    const juxString value = u"a'b\\c\"d";
    const juxString escaped = EscapeLiteral(value, u"MARIADB", m_db.GetLiteralEscaper());
    // Each of the three special characters gains one backslash: the 7 characters a'b\c"d become
    // the 10 of a\'b\\c\"d.
    EXPECT_EQ(escaped, u"a\\'b\\\\c\\\"d");
    // Without a connection the server's default escapes give the same text.
    juxDbSQL idle;
    EXPECT_EQ(EscapeLiteral(value, u"MARIADB", idle.GetLiteralEscaper()), escaped);
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('q', '" + escaped + u"')", 0), 1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT v FROM t WHERE k = 'q'"), value);

    // A text never holds NUL (it ends a juxString), but UTF-8 from elsewhere can: the client library
    // escapes it on the way to the server.
    const std::string bytes("a\0b'c\\d", 7);
    MariaDbConnection raw;
    ASSERT_TRUE(raw.Connect(m_env.Host().ToUtf8(), m_env.User().ToUtf8(), m_env.Password().ToUtf8(),
                            m_env.Connection().ToUtf8(), static_cast<unsigned>(m_env.Port())))
        << raw.GetError().ToUtf8();
    // The NUL becomes a backslash and the digit 0, so 7 bytes grow to 10. bytes was given its
    // length of 7 because a std::string made from the literal alone would end after the a.
    EXPECT_EQ(raw.Escape(bytes), std::string("a\\0b\\'c\\\\d"));
    ASSERT_TRUE(raw.Query("INSERT INTO t VALUES('nul', '" + raw.Escape(bytes) + "')"))
        << raw.GetError().ToUtf8();
    // The other connection committed it; a new transaction here sees it.
    ASSERT_EQ(m_db.CommitTrans(0), 1);
    // HEX makes the NUL readable in a juxString: 61 00 62 27 63 5C 64 are the seven bytes of a,
    // NUL, b, quote, c, backslash and d, as they were before escaping.
    EXPECT_EQ(QueryValue(m_db, u"SELECT HEX(v) AS v FROM t WHERE k = 'nul'"), u"61006227635C64");

    const juxString emoji = u"Zoë 😀";
    ASSERT_EQ(m_db.ExecuteSQL(u"INSERT INTO t VALUES('emoji', '" +
                                  EscapeLiteral(emoji, u"MARIADB", m_db.GetLiteralEscaper()) + u"')",
                              0),
              1);
    EXPECT_EQ(QueryValue(m_db, u"SELECT v FROM t WHERE k = 'emoji'"), emoji);
    // The ë takes two bytes in UTF-8 and the emoji four, so the text is 9 bytes but 5 characters.
    // Another count would mean that the server took the bytes for a different character set.
    EXPECT_EQ(QueryValue(m_db, u"SELECT CHAR_LENGTH(v) AS v FROM t WHERE k = 'emoji'"), u"5");
}

} // namespace
