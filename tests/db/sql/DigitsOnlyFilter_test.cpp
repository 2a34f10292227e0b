// A text comparison whose value is digits only selects the same rows with the bare column as with the
// UPPER() term the builder writes for every other text filter, on SQLite and on the MariaDB test server:
// letters of either case, a space inside, an empty text, NULL, a longer stamp and a non-ASCII letter.
#include "db/juxFilterColumn.h"

#include "SqlTestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DigitsOnlyFilterTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void SetUp() override {
        if (!m_env.Start(GetParam())) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        ASSERT_EQ(m_env.Open(m_db), 1);
    }
    void TearDown() override {
        m_db.CloseDatabase();
        m_env.Stop();
    }
    void Exec(const juxString& sql) {
        ASSERT_EQ(m_db.ExecuteSQL(sql, 0), 1) << sql.ToUtf8();
        if (m_env.IsMariaDb()) {
            ASSERT_EQ(m_db.CommitTrans(0), 1);
        }
    }
    // The marks of the rows a condition selects, in mark order.
    std::vector<std::string> Marks(const juxString& condition) {
        juxRecordsetInfo recordset;
        recordset.columns.resize(1);
        recordset.columns[0].name = u"mark";
        std::vector<std::string> marks;
        EXPECT_EQ(m_db.CursorOpen(recordset, u"SELECT mark FROM t WHERE " + condition + u" ORDER BY mark"), 1)
            << condition.ToUtf8();
        while (m_db.CursorFetchNext()) {
            juxString value;
            m_db.CursorGetField(recordset, 0, value);
            marks.push_back(value.ToUtf8());
        }
        m_db.CursorClose();
        return marks;
    }

    SqlTestDatabase m_env;
    juxDbSQL m_db;
};

INSTANTIATE_TEST_SUITE_P(Backends, DigitsOnlyFilterTest, ::testing::Values(u"SQLITE", u"MARIADB"),
                         [](const ::testing::TestParamInfo<const char16_t*>& info) {
                             return juxString(info.param).ToUtf8();
                         });

TEST_P(DigitsOnlyFilterTest, BareColumnAndUpperTermSelectTheSameRows) {
    // The character column the schema gives every column of this build.
    Exec(u"CREATE TABLE t(mark VARCHAR(4), v VARCHAR(40))");
    const char16_t* const values[] = {u"'20240305'", u"'2024030a'", u"'2024030A'", u"'2024 0305'",
                                      u"''",         u"NULL",       u"'9'",        u"'20240305000000000x'",
                                      u"'é2024'",    u"'00000000'"};
    int mark = 10;
    for (const char16_t* value : values) {
        Exec(u"INSERT INTO t VALUES('" + juxString::FromInt(mark++) + u"', " + value + u")");
    }
    const juxString dialect = m_env.IsMariaDb() ? u"MARIADB" : u"SQLITE";
    size_t selectedSomewhere = 0;
    for (const char16_t* op : {u"=", u"<>", u"<", u"<=", u">", u">="}) {
        for (const char16_t* value : {u"20240305", u"9", u"0"}) {
            SCOPED_TRACE(juxString(op).ToUtf8() + " " + juxString(value).ToUtf8());
            const juxFilterColumn filter(u"v", op, value, 0);
            ASSERT_TRUE(IsDigitsOnlyTextFilter(filter));
            juxString bare;
            ASSERT_TRUE(BuildWhereClause({filter}, 1, dialect, bare));
            ASSERT_FALSE(bare.Contains(u"UPPER(", 1)) << bare.ToUtf8();
            juxString folded(bare);
            folded.Replace(u"v" + juxString(op), u"UPPER(v)" + juxString(op));
            ASSERT_TRUE(folded.Contains(u"UPPER(v)", 1)) << folded.ToUtf8();
            const std::vector<std::string> rows = Marks(bare);
            EXPECT_EQ(rows, Marks(folded)) << bare.ToUtf8() << " / " << folded.ToUtf8();
            selectedSomewhere += rows.size();
        }
    }
    EXPECT_GT(selectedSomewhere, 0u);
}

} // namespace
