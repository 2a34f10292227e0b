// The date indexes serve the reports' filters as the recordset open writes them: on a generated month of
// invoice lines SQLite's query plan searches invoice_detail_sdate for a day's sales and
// invoice_detail_updatedatetime for a one-day period; over 100,000 generated lines MariaDB's plan uses the
// updatedatetime index for a one-day period. A record-file database built with the date indexes has the
// same data file, byte for byte, as one built without them. The write-back of a row by its key, and the
// read of a payment by its number, use their columns' indexes on both servers.
#include "DateIndexes.h"
#include "SqlPlanTest.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlStatementText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The statement the recordset open sends for the filters of a table (invoice_detail unless named).
juxString DetailQuery(const std::vector<juxFilterColumn>& filters, const juxString& dialect,
                      const juxString& table = u"invoice_detail") {
    juxString condition;
    EXPECT_TRUE(BuildWhereClause(filters, 1, dialect, condition));
    return u"SELECT * FROM " + table + u" WHERE " + condition;
}

const std::vector<juxFilterColumn> kDaySales = {{u"sdate", u"=", u"20240305", 0},
                                                {u"isActive", u"<>", u"N", 0}};
const std::vector<juxFilterColumn> kOneDayPeriod = {{u"updatedatetime", u">=", u"20240305000000000", 0},
                                                    {u"updatedatetime", u"<", u"20240306000000000", 0},
                                                    {u"isActive", u"<>", u"N", 0}};

class DateIndexPlanTest : public SqlPlanTest {};

INSTANTIATE_TEST_SUITE_P(Backends, DateIndexPlanTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb), SchemaBackendName);

TEST_P(DateIndexPlanTest, DayAndPeriodFiltersUseTheirIndexes) {
    if (!m_env.IsMariaDb()) {
        // 31 days of 300 lines, stamped through the day.
        Exec(u"INSERT INTO invoice_detail(juxuid, sdate, updatedatetime, isactive, quantity) "
             u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9299) "
             u"SELECT 'u' || i, printf('202403%02d', i / 300 + 1), "
             u"printf('202403%02d%02d%02d00000', i / 300 + 1, 6 + (i % 300) / 20, i % 60), 'Y', '1' FROM n");
        Exec(u"ANALYZE");
        const std::vector<std::string> day =
            ColumnValues(m_env.Sql(), u"EXPLAIN QUERY PLAN " + DetailQuery(kDaySales, u"SQLITE"), u"detail");
        ASSERT_EQ(day.size(), 1u);
        EXPECT_NE(day[0].find("USING INDEX invoice_detail_sdate "), std::string::npos) << day[0];
        const std::vector<std::string> period = ColumnValues(
            m_env.Sql(), u"EXPLAIN QUERY PLAN " + DetailQuery(kOneDayPeriod, u"SQLITE"), u"detail");
        ASSERT_EQ(period.size(), 1u);
        EXPECT_NE(period[0].find("USING INDEX invoice_detail_updatedatetime "), std::string::npos) << period[0];
        // The indexed statements still select the day: 300 lines each.
        EXPECT_EQ(ColumnValues(m_env.Sql(), DetailQuery(kDaySales, u"SQLITE"), u"juxuid").size(), 300u);
        EXPECT_EQ(ColumnValues(m_env.Sql(), DetailQuery(kOneDayPeriod, u"SQLITE"), u"juxuid").size(), 300u);
        return;
    }
    // 100 days of 1,000 lines (the server's recursion limit may be low, so the numbers come from a join).
    Exec(u"INSERT INTO invoice_detail(juxuid, sdate, updatedatetime, isactive, quantity) "
         u"WITH d(v) AS (SELECT 0 UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 "
         u"UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) "
         u"SELECT CONCAT('u', i), DATE_FORMAT(DATE_ADD('2024-01-01', INTERVAL i DIV 1000 DAY), '%Y%m%d'), "
         u"CONCAT(DATE_FORMAT(DATE_ADD('2024-01-01', INTERVAL i DIV 1000 DAY), '%Y%m%d'), "
         u"LPAD(6 + (i MOD 1000) DIV 70, 2, '0'), LPAD(i MOD 60, 2, '0'), '00000'), 'Y', '1' "
         u"FROM (SELECT a.v + 10 * b.v + 100 * c.v + 1000 * e.v + 10000 * f.v AS i FROM d a, d b, d c, d e, d f) n");
    Exec(u"ANALYZE TABLE invoice_detail");
    const std::vector<std::string> keys =
        ColumnValues(m_env.Sql(), u"EXPLAIN " + DetailQuery(kOneDayPeriod, u"MARIADB"), u"key");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0], "invoice_detail_updatedatetime");
    EXPECT_EQ(ColumnValues(m_env.Sql(), DetailQuery(kOneDayPeriod, u"MARIADB"), u"juxuid").size(), 1000u);
}

// The write-back's UPDATE of one row (SqlStatementText's text, as the recordsets send it) finds the row
// through the key column's index instead of reading, and on MariaDB locking, every row of the table.
TEST_P(DateIndexPlanTest, TheWriteBackOfARowUsesTheKeyIndex) {
    const bool mariaDb = m_env.IsMariaDb();
    Exec(TenThousandRows(u"invoice_detail", u"isactive, quantity", {u"'Y'", u"'1'"}));
    Exec(mariaDb ? u"ANALYZE TABLE invoice_detail" : u"ANALYZE");
    const juxString update =
        SqlStatementText::Update(u"invoice_detail", {u"quantity"}, {u"'2'"}, u"juxuid", u"20240305000004711");
    if (mariaDb) {
        EXPECT_EQ(ColumnValues(m_env.Sql(), u"EXPLAIN " + update, u"key"),
                  std::vector<std::string>{"invoice_detail_juxuid"});
    } else {
        const std::vector<std::string> plan = ColumnValues(m_env.Sql(), u"EXPLAIN QUERY PLAN " + update, u"detail");
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_NE(plan[0].find("USING INDEX invoice_detail_juxuid "), std::string::npos) << plan[0];
    }
    Exec(update);
    EXPECT_EQ(ColumnValues(m_env.Sql(), u"SELECT juxuid FROM invoice_detail WHERE quantity = '2'", u"juxuid"),
              std::vector<std::string>{"20240305000004711"});
}

// Reads by a document's number inside a unit of work, which read locks what it scans: a posting opens the
// payments under its new number to add its row and a void the one it voids; a return's save opens the
// earlier returns against its original sale. Without the number's index each would read, and on MariaDB
// lock, every row of every workstation until the unit ends.
TEST_P(DateIndexPlanTest, RowsReadByADocumentsNumberUseItsIndex) {
    struct Read {
        const char16_t* table;
        const char16_t* number;
        const char16_t* value; // the column filled beside the number
    };
    const bool mariaDb = m_env.IsMariaDb();
    for (const Read& read : {Read{u"payments", u"identitypaymentno", u"amount"},
                             Read{u"returns", u"salesinvoiceno", u"quantity"}}) {
        const juxString table(read.table);
        const juxString number(read.number);
        SCOPED_TRACE(table.ToUtf8());
        Exec(TenThousandRows(table, u"isactive, " + number + u", " + juxString(read.value),
                             {u"'Y'", u"i + 1", u"'5.00'"}));
        Exec(mariaDb ? u"ANALYZE TABLE " + table : juxString(u"ANALYZE"));
        const std::vector<juxFilterColumn> byNumber = {{number, u"=", u"4711", 0},
                                                       {u"isActive", u"<>", u"N", 0}};
        const juxString query = DetailQuery(byNumber, mariaDb ? u"MARIADB" : u"SQLITE", table);
        const std::string index = (table + u"_" + number).ToUtf8();
        if (mariaDb) {
            EXPECT_EQ(ColumnValues(m_env.Sql(), u"EXPLAIN " + query + u" FOR UPDATE", u"key"),
                      std::vector<std::string>{index});
        } else {
            const std::vector<std::string> plan =
                ColumnValues(m_env.Sql(), u"EXPLAIN QUERY PLAN " + query, u"detail");
            ASSERT_EQ(plan.size(), 1u);
            EXPECT_NE(plan[0].find("USING INDEX " + index + " "), std::string::npos) << plan[0];
        }
        EXPECT_EQ(ColumnValues(m_env.Sql(), query, u"juxuid"),
                  std::vector<std::string>{"20240305000004710"});
    }
}

// The record-file database keeps no SQL indexes: the date index calls are refusals and the data file is
// the one the schema made before them.
TEST(DateIndexRecordFile, DataFileIsByteIdenticalWithAndWithoutTheDateIndexes) {
    std::vector<std::string> files;
    const SchemaWithoutDateIndexes older;
    for (bool withDateIndexes : {false, true}) {
        SchemaTestDatabase env;
        ASSERT_TRUE(env.Start(juxDatabase::TypeRecordFile)) << env.Reason();
        CreateSchemaTables(*env.Get(), withDateIndexes ? DatabaseTables() : older.Tables());
        env.Get()->CloseDatabase();
        files.push_back(juxTestFolder::ReadAll(env.DataFilePath().ToUtf8()));
        env.Stop();
    }
    ASSERT_FALSE(files[0].empty());
    EXPECT_TRUE(files[0] == files[1]) << "the data files differ (" << files[0].size() << " and "
                                      << files[1].size() << " bytes)";
}

} // namespace
