// The MariaDB transport on the test server: what the SQL object reads from it beyond the common
// calls (the server's error numbers, the catalogue parsed from SHOW COLUMNS, the open transaction
// without BEGIN) and the failures of a query that gives no rows.
#include "db/sql/MariaDbSqlTransport.h"

#include "SqlTestDatabase.h"

#include <gtest/gtest.h>

namespace {

class MariaDbSqlTransportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!m_env.Start(u"MARIADB")) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        SqlTransport::Login login;
        login.server = m_env.Host();
        login.port = static_cast<unsigned>(m_env.Port());
        login.user = m_env.User();
        login.password = m_env.Password();
        ASSERT_TRUE(m_link.ConnectWithLogin(m_env.Connection(), login)) << m_link.GetError().ToUtf8();
    }
    void TearDown() override {
        m_link.Disconnect();
        m_env.Stop();
    }

    // The rows of one column of a query, through the transport.
    std::vector<juxString> Column(const juxString& sql) {
        std::vector<juxString> names;
        std::vector<juxString> values;
        if (m_link.OpenQuery(sql, names)) {
            while (m_link.FetchNext()) {
                values.push_back(m_link.GetField(0));
            }
        }
        m_link.CloseQuery();
        return values;
    }

    SqlTestDatabase m_env;
    MariaDbSqlTransport m_link;
};

TEST_F(MariaDbSqlTransportTest, KeepsTheServersErrorNumberUntilTheNextSuccess) {
    ASSERT_TRUE(m_link.Execute(u"CREATE TABLE t(k VARCHAR(5))"));
    EXPECT_EQ(m_link.GetErrorNumber(), 0u);
    EXPECT_FALSE(m_link.Execute(u"ALTER TABLE t add k VARCHAR(5)"));
    EXPECT_EQ(m_link.GetErrorNumber(), 1060u) << m_link.GetError().ToUtf8();
    EXPECT_FALSE(m_link.GetError().IsEmpty());
    EXPECT_TRUE(m_link.Execute(u"ALTER TABLE t add v VARCHAR(5)"));
    EXPECT_EQ(m_link.GetErrorNumber(), 0u);
    EXPECT_TRUE(m_link.GetError().IsEmpty());
}

TEST_F(MariaDbSqlTransportTest, ListsColumnsWithTheWidthsOfCharacterColumnsOnly) {
    ASSERT_TRUE(
        m_link.Execute(u"CREATE TABLE widths(a VARCHAR(30), b CHAR(8), c INT, d TEXT, e DECIMAL(10,2))"));
    std::vector<juxColumnRecord> columns;
    ASSERT_TRUE(m_link.ListColumns(u"widths", columns));
    ASSERT_EQ(columns.size(), 5u);
    const std::pair<const char16_t*, int> expected[] = {
        {u"a", 30}, {u"b", 8}, {u"c", 0}, {u"d", 0}, {u"e", 0}};
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].name, expected[i].first);
        EXPECT_EQ(columns[i].width, expected[i].second) << columns[i].name.ToUtf8();
    }
    std::vector<juxString> tables;
    ASSERT_TRUE(m_link.ListTables(tables));
    EXPECT_EQ(tables, std::vector<juxString>{juxString(u"widths")});
    EXPECT_FALSE(m_link.ListColumns(u"missing", columns));
    EXPECT_EQ(m_link.GetErrorNumber(), 1146u);
}

TEST_F(MariaDbSqlTransportTest, AlwaysInATransactionThatOnlyCommitEnds) {
    ASSERT_TRUE(m_link.Execute(u"CREATE TABLE t(k VARCHAR(5))"));
    ASSERT_TRUE(m_link.BeginTransaction());
    ASSERT_TRUE(m_link.Execute(u"INSERT INTO t VALUES('a')"));
    // Another BeginTransaction sends nothing, so it does not commit what ran before.
    ASSERT_TRUE(m_link.BeginTransaction());
    ASSERT_TRUE(m_link.RollbackTransaction());
    EXPECT_TRUE(Column(u"SELECT k FROM t").empty());
    ASSERT_TRUE(m_link.Execute(u"INSERT INTO t VALUES('b')"));
    ASSERT_TRUE(m_link.CommitTransaction());
    ASSERT_TRUE(m_link.RollbackTransaction());
    EXPECT_EQ(Column(u"SELECT k FROM t"), std::vector<juxString>{juxString(u"b")});
}

TEST_F(MariaDbSqlTransportTest, AQueryWithoutRowsFailsAndAStatementWithRowsLeavesNoneBehind) {
    std::vector<juxString> names;
    ASSERT_TRUE(m_link.Execute(u"CREATE TABLE t(k VARCHAR(5))"));
    EXPECT_FALSE(m_link.OpenQuery(u"INSERT INTO t VALUES('a')", names));
    EXPECT_EQ(m_link.GetError(), u"The statement gives no rows.");
    EXPECT_EQ(m_link.GetErrorNumber(), 0u);
    EXPECT_EQ(m_link.GetField(0), u"");
    // Rows that Execute's statement gives are dropped: the next statement runs.
    ASSERT_TRUE(m_link.Execute(u"SELECT k FROM t"));
    ASSERT_TRUE(m_link.Execute(u"INSERT INTO t VALUES('b')"));
    EXPECT_EQ(Column(u"SELECT k FROM t ORDER BY k"), (std::vector<juxString>{u"a", u"b"}));
}

} // namespace
