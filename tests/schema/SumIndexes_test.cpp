// The indexes over several columns that serve the stock figures' grouped sums (Shared_InventoryHelpers):
// a schema index given as a comma list becomes one index over those columns in that order on SQLite and
// MariaDB (the record-file database counts it as already there); a list with a name that is not plain,
// or whose index name would pass 64 characters, is refused and logged; each sum's grouped statement, as
// the recordset open writes it, reads its table from its index alone; and a database made before these
// indexes gets them from the rebuild's schema run.
#include "SqlPlanTest.h"
#include "db/juxFilterColumn.h"
#include "db/sql/SqlStatementText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The index's columns in index order, as the catalogue has them.
std::vector<std::string> IndexColumns(SchemaTestDatabase& env, const juxString& table,
                                      const juxString& columns) {
    const juxString name = juxDbSQL::IndexName(table, columns);
    return ColumnValues(env.Sql(),
                        env.IsMariaDb()
                            ? u"SELECT column_name AS v FROM information_schema.statistics WHERE "
                              u"table_schema = DATABASE() AND index_name = '" +
                                  name + u"' ORDER BY seq_in_index"
                            : u"SELECT name AS v FROM pragma_index_info('" + name + u"') ORDER BY seqno",
                        u"v");
}

constexpr juxSchemaColumn kProbeColumns[] = {
    SchemaInteger(u"item"),
    SchemaText(u"status", 5),
    SchemaText(u"quantity", 15),
};
constexpr juxSchemaIndex kProbeIndexes[] = {SchemaIndex(u"item,isactive,status,quantity")};
constexpr juxSchemaTable kProbe{u"sum_probe", kProbeColumns, kProbeIndexes};

class SumIndexTableTest : public SchemaBackendTest {};

TEST_P(SumIndexTableTest, CommaListMakesOneIndexOverTheColumnsInOrder) {
    m_env.ClearLog();
    CreateSchemaTable(*m_db, kProbe);
    // The record-file database keeps no indexes: its answer is counted, not logged.
    EXPECT_EQ(m_env.LogLines(),
              std::vector<std::string>{
                  m_env.IsSql() ? "Schema: 6 calls, 0 refused as already there, 0 refused otherwise"
                                : "Schema: 5 calls, 1 refused as already there, 0 refused otherwise"});
    if (!m_env.IsSql()) {
        return;
    }
    ASSERT_TRUE(m_env.Reopen());
    const juxString columns = u"item,isactive,status,quantity";
    EXPECT_EQ(juxDbSQL::IndexName(u"sum_probe", columns), u"sum_probe_item_isactive_status_quantity");
    EXPECT_EQ(m_env.Index(u"sum_probe", columns), SchemaTestDatabase::IndexKind::Plain);
    EXPECT_EQ(IndexColumns(m_env, u"sum_probe", columns),
              (std::vector<std::string>{"item", "isactive", "status", "quantity"}));
    // A second run finds it there.
    m_env.ClearLog();
    CreateSchemaTable(*m_db, kProbe);
    EXPECT_EQ(m_env.LogLines(),
              std::vector<std::string>{"Schema: 6 calls, 5 refused as already there, 0 refused otherwise"});
}

TEST_P(SumIndexTableTest, ListWithABadNameOrATooLongIndexNameIsRefused) {
    if (!m_env.IsSql()) {
        GTEST_SKIP() << "the record-file database makes no indexes";
    }
    CreateSchemaTable(*m_db, kProbe);
    struct Case {
        const char16_t* columns;
        const char* error;
    };
    const Case cases[] = {
        {u"item,status;DROP TABLE sum_probe", "CreateIndex: Not a plain table or column name."},
        {u"item,,quantity", "CreateIndex: Not a plain table or column name."},
        {u"item,", "CreateIndex: Not a plain table or column name."},
        // 70 characters: the table's own columns, but more than MariaDB lets an index be named.
        {u"item,isactive,status,quantity,CreatedDate,updatedatetime",
         "CreateIndex: The index name sum_probe_item_isactive_status_quantity_CreatedDate_updatedatetime is "
         "longer than 64 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.columns).ToUtf8());
        EXPECT_EQ(m_env.Sql().CreateIndex(u"sum_probe", c.columns, 0), 0);
        juxString error;
        m_env.Sql().GetLastErrorText(error);
        EXPECT_EQ(error.ToUtf8(), c.error);
    }
    // The run logs such a refusal with the database's text.
    const juxSchemaIndex tooLong[] = {SchemaIndex(cases[3].columns)};
    m_env.ClearLog();
    CreateSchemaTable(*m_db, juxSchemaTable{u"sum_probe", kProbeColumns, tooLong});
    const std::vector<std::string> log = m_env.LogLines();
    ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log);
    EXPECT_EQ(
        log[0],
        "Schema: CreateIndex sum_probe.item,isactive,status,quantity,CreatedDate,updatedatetime refused: " +
            std::string(cases[3].error));
}

INSTANTIATE_TEST_SUITE_P(Backends, SumIndexTableTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

// One grouped sum of the stock figures: its table, the filters besides isActive <> "N", and the index
// that serves it.
struct SumSource {
    const char16_t* table;
    std::vector<juxFilterColumn> filters;
    const char16_t* index;
};

const std::vector<SumSource>& Sources() {
    static const std::vector<SumSource> sources = {
        {u"invoice_detail",
         {{u"itemStatus", u"<>", u"V", 0}, {u"itemStatus", u"<>", u"R", 0}},
         u"identityitemno,isactive,itemStatus,quantity"},
        {u"store_item_sales", {}, u"identityitemno,isactive,quantity"},
        {u"returns", {}, u"identityitemno,isactive,quantity"},
        {u"received_inventory", {}, u"identityitemno,isactive,quantity"},
        {u"store_purchases",
         {{u"isDepartment", u"<>", u"Y", 0}},
         u"identityitemno,isactive,isDepartment,quantity"},
        {u"purchase_order", {}, u"identityitemno,isactive,quantity"},
    };
    return sources;
}

// The statement the recordset open sends for the source's grouped sum.
juxString GroupedSum(const SumSource& source, const juxString& dialect) {
    std::vector<juxFilterColumn> filters{{u"isActive", u"<>", u"N", 0}};
    filters.insert(filters.end(), source.filters.begin(), source.filters.end());
    juxString condition;
    EXPECT_TRUE(BuildWhereClause(filters, 1, dialect, condition));
    return u"SELECT identityItemNo," + SqlStatementText::AggregateItem(u"SUM", u"quantity", dialect) +
           u" FROM " + source.table + u" WHERE " + condition + u" GROUP BY identityItemNo";
}

class SumIndexSchemaTest : public SqlPlanTest {};

INSTANTIATE_TEST_SUITE_P(Backends, SumIndexSchemaTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb),
                         SchemaBackendName);

TEST_P(SumIndexSchemaTest, EverySumIsReadFromItsIndexAlone) {
    const bool mariaDb = m_env.IsMariaDb();
    const juxString dialect = mariaDb ? u"MARIADB" : u"SQLITE";
    for (const SumSource& source : Sources()) {
        SCOPED_TRACE(juxString(source.table).ToUtf8());
        // 10,000 active rows over 400 products, one unit each.
        const juxString table(source.table);
        Exec(mariaDb
                 ? u"INSERT INTO " + table +
                       u"(juxuid, identityitemno, isactive, quantity) "
                       u"WITH d(v) AS (SELECT 0 UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 "
                       u"UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 "
                       u"UNION ALL SELECT 8 UNION ALL SELECT 9) SELECT CONCAT('u', i), 1 + i MOD 400, 'Y', "
                       u"'1' "
                       u"FROM (SELECT a.v + 10 * b.v + 100 * c.v + 1000 * e.v AS i FROM d a, d b, d c, d e) n"
                 : u"INSERT INTO " + table +
                       u"(juxuid, identityitemno, isactive, quantity) "
                       u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 9999) "
                       u"SELECT 'u' || i, 1 + i % 400, 'Y', '1' FROM n");
        Exec(mariaDb ? u"ANALYZE TABLE " + table : u"ANALYZE " + table);
        const juxString sum = GroupedSum(source, dialect);
        const juxString index = juxDbSQL::IndexName(table, source.index);
        if (mariaDb) {
            EXPECT_EQ(ColumnValues(m_env.Sql(), u"EXPLAIN " + sum, u"key"),
                      std::vector<std::string>{index.ToUtf8()});
            const std::vector<std::string> extra = ColumnValues(m_env.Sql(), u"EXPLAIN " + sum, u"Extra");
            ASSERT_EQ(extra.size(), 1u);
            EXPECT_NE(extra[0].find("Using index"), std::string::npos) << extra[0];
        } else {
            // One step: no table rows read and no sort for the grouping.
            const std::vector<std::string> plan =
                ColumnValues(m_env.Sql(), u"EXPLAIN QUERY PLAN " + sum, u"detail");
            ASSERT_EQ(plan.size(), 1u) << ::testing::PrintToString(plan);
            EXPECT_EQ(plan[0], "SCAN " + table.ToUtf8() + " USING COVERING INDEX " + index.ToUtf8());
        }
        // Each product's 25 units.
        const std::vector<std::string> totals = ColumnValues(m_env.Sql(), sum, u"quantity");
        ASSERT_EQ(totals.size(), 400u);
        EXPECT_EQ(std::stod(totals.front()), 25.0);
    }
}

// Made before these indexes: the schema run of Rebuild Database (or of the version check's rebuild) adds
// them, and the rows stay.
TEST_P(SumIndexSchemaTest, RebuildAddsTheSumIndexesToAnOlderDatabase) {
    for (const SumSource& source : Sources()) {
        const juxString table(source.table);
        const juxString name = juxDbSQL::IndexName(table, source.index);
        Exec(u"DROP INDEX " + name + (m_env.IsMariaDb() ? u" ON " + table : juxString()));
        Exec(u"INSERT INTO " + table +
             u"(juxuid, identityitemno, isactive, quantity) VALUES ('k1', 7, 'Y', '2')");
        ASSERT_EQ(m_env.Index(table, source.index), SchemaTestDatabase::IndexKind::Missing) << name.ToUtf8();
    }
    m_env.ClearLog();
    CreateDatabaseTables(m_env.Get());
    for (const std::string& line : m_env.LogLines()) {
        EXPECT_NE(line.find(" calls, "), std::string::npos) << "no refusal is logged: " << line;
    }
    ASSERT_TRUE(m_env.Reopen());
    for (const SumSource& source : Sources()) {
        const juxString table(source.table);
        EXPECT_EQ(m_env.Index(table, source.index), SchemaTestDatabase::IndexKind::Plain) << table.ToUtf8();
        EXPECT_EQ(ColumnValues(m_env.Sql(), u"SELECT quantity FROM " + table + u" WHERE juxuid = 'k1'",
                               u"quantity"),
                  std::vector<std::string>{"2"})
            << table.ToUtf8();
    }
}

} // namespace
