// What the tests of the schema's indexes share: the values of one column of a statement's rows (a plan,
// an answer), and a fixture holding the whole schema on SQLite or MariaDB with a statement runner.
#pragma once

#include "SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every value of one column of a statement's rows.
inline std::vector<std::string> ColumnValues(juxDbSQL& db, const juxString& sql, const char16_t* column) {
    juxRecordsetInfo recordset;
    recordset.columns.resize(1);
    recordset.columns[0].name = column;
    std::vector<std::string> values;
    EXPECT_EQ(db.CursorOpen(recordset, sql), 1) << sql.ToUtf8();
    while (db.CursorFetchNext()) {
        juxString value;
        db.CursorGetField(recordset, 0, value);
        values.push_back(value.ToUtf8());
    }
    db.CursorClose();
    return values;
}

// The whole schema on the back-end of the parameter (SQLite or MariaDB; MariaDB skips without its
// server).
class SqlPlanTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            if (juxString(GetParam()) == juxDatabase::TypeMariaDb) {
                JUX_REQUIRE_MARIADB(m_env.Server().Facts(), m_env.Reason());
            }
            FAIL() << m_env.Reason();
        }
        ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
    }
    void TearDown() override { m_env.Stop(); }
    // Runs a statement and, on MariaDB, commits it.
    void Exec(const juxString& sql) {
        juxDbSQL& db = m_env.Sql();
        ASSERT_EQ(db.ExecuteSQL(sql, 0), 1) << sql.ToUtf8();
        if (m_env.IsMariaDb()) {
            ASSERT_EQ(db.CommitTrans(0), 1);
        }
    }
    // The dialect's INSERT of 10,000 rows into columns of table: number i (0 to 9999) gives juxuid
    // "20240305" and i in nine digits, then the SQL values of each expression over i in turn.
    juxString TenThousandRows(const juxString& table, const juxString& columns,
                              const std::vector<juxString>& values) {
        juxString rest;
        for (const juxString& value : values) {
            rest += u", " + value;
        }
        if (m_env.IsMariaDb()) {
            return u"INSERT INTO " + table + u"(juxuid, " + columns +
                   u") WITH d(v) AS (SELECT 0 UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                   u"UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 "
                   u"UNION ALL SELECT 8 UNION ALL SELECT 9) SELECT CONCAT('20240305', LPAD(i, 9, '0'))" +
                   rest + u" FROM (SELECT a.v + 10 * b.v + 100 * c.v + 1000 * e.v AS i FROM d a, d b, d c, d e) n";
        }
        return u"INSERT INTO " + table + u"(juxuid, " + columns +
               u") WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
               u"SELECT printf('20240305%09d', i)" +
               rest + u" FROM n";
    }

    SchemaTestDatabase m_env;
};
