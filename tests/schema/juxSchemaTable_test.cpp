// The builder's three calls on every back-end: a new table receives the standard columns, then the
// listed ones in order, then its indexes; a second run changes nothing and keeps the rows; an older
// table receives exactly what it lacks at its end; refused calls (a closed database, a unique index
// over duplicate values) leave the rest of the run going and are logged, the "already there" ones only
// counted in the run's summary line.
#include "schema/juxSchemaTable.h"

#include "SchemaTestDatabase.h"
#include "schema/CreateDatabaseTables.h"

#include <gtest/gtest.h>

namespace {

constexpr juxSchemaColumn kProbeColumns[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"name", 20),
    SchemaInteger(u"quantity", 80),
    SchemaText(u"note", 100, 150).Key(),
};
constexpr juxSchemaIndex kProbeIndexes[] = {SchemaUniqueIndex(u"name"), SchemaIndex(u"quantity")};
constexpr juxSchemaTable kProbe{u"schema_probe", kProbeColumns, kProbeIndexes};
// The same table as an older program made it: two columns fewer and no indexes.
constexpr juxSchemaTable kOlderProbe{u"schema_probe", std::span(kProbeColumns).first(2), {}};

class SchemaTableTest : public SchemaBackendTest {
  protected:
    std::vector<SchemaColumnSeen> ProbeColumns() const {
        std::vector<SchemaColumnSeen> columns = StandardColumns();
        columns.push_back({u"name", Width(false, 20)});
        columns.push_back({u"quantity", Width(true, 0)});
        columns.push_back({u"note", Width(false, 100)});
        return columns;
    }
    void AddRows(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"schema_probe"), 1);
        for (const auto& [name, quantity] : rows) {
            ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"name", name, -1), 1);
            if (quantity != nullptr) {
                ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"quantity", quantity, -1), 1);
            }
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    // "name=quantity" per row, in stored order.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        uint32_t id = 0;
        if (!m_db->CreateRecordset(id)) {
            return rows;
        }
        if (m_db->RecordsetOpen(id, u"schema_probe")) {
            for (int ok = m_db->RecordsetMoveFirst(id); ok == 1; ok = m_db->RecordsetMoveNext(id)) {
                juxString name;
                juxString quantity;
                m_db->RecordsetGetFieldValue(id, u"name", name);
                m_db->RecordsetGetFieldValue(id, u"quantity", quantity);
                rows.push_back(name.Trim().ToUtf8() + "=" + quantity.Trim().ToUtf8());
            }
        }
        m_db->RecordsetClose(id);
        return rows;
    }
};

TEST_P(SchemaTableTest, NewTableHasStandardColumnsThenListedColumnsAndIndexes) {
    CreateSchemaTable(*m_db, kProbe);
    ASSERT_TRUE(m_env.Reopen());
    // The explicit CreatedDate is the standard column already: it is not made twice.
    EXPECT_EQ(m_env.Columns(u"schema_probe"), ProbeColumns());
    if (m_env.IsSql()) {
        EXPECT_EQ(m_env.Index(u"schema_probe", u"name"), SchemaTestDatabase::IndexKind::Unique);
        EXPECT_EQ(m_env.Index(u"schema_probe", u"quantity"), SchemaTestDatabase::IndexKind::Plain);
        // Not listed: every SQL table gets it.
        EXPECT_EQ(m_env.Index(u"schema_probe", u"juxuid"), SchemaTestDatabase::IndexKind::Plain);
    }
}

TEST_P(SchemaTableTest, SecondRunChangesNothingAndKeepsRows) {
    CreateSchemaTable(*m_db, kProbe);
    AddRows({{u"diesel", u"4"}, {u"regular", u"7"}});
    m_env.ClearLog();
    CreateSchemaTable(*m_db, kProbe);
    // Every call finds its object; the SQL object answers an existing table with success.
    EXPECT_EQ(m_env.LogLines(),
              std::vector<std::string>{
                  m_env.IsSql() ? "Schema: 8 calls, 7 refused as already there, 0 refused otherwise"
                                : "Schema: 7 calls, 7 refused as already there, 0 refused otherwise"});
    ASSERT_TRUE(m_env.Reopen());
    EXPECT_EQ(m_env.Columns(u"schema_probe"), ProbeColumns());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"diesel=4", "regular=7"}));
    std::vector<juxString> tables;
    ASSERT_EQ(m_db->getTablesList(tables), 1);
    EXPECT_EQ(std::count_if(tables.begin(), tables.end(),
                            [](const juxString& name) { return name.EqualsNoCase(u"schema_probe"); }),
              1);
}

TEST_P(SchemaTableTest, OlderTableReceivesWhatItLacksAtItsEnd) {
    CreateSchemaTable(*m_db, kOlderProbe);
    AddRows({{u"propane", nullptr}});
    CreateSchemaTable(*m_db, kProbe);
    ASSERT_TRUE(m_env.Reopen());
    EXPECT_EQ(m_env.Columns(u"schema_probe"), ProbeColumns());
    EXPECT_EQ(Rows(), std::vector<std::string>{"propane="});
    if (m_env.IsSql()) {
        EXPECT_EQ(m_env.Index(u"schema_probe", u"name"), SchemaTestDatabase::IndexKind::Unique);
    }
}

TEST_P(SchemaTableTest, UniqueIndexOverDuplicatesIsRefusedAndTheRunGoesOn) {
    if (!m_env.IsSql()) {
        GTEST_SKIP() << "the record-file database makes no indexes";
    }
    CreateSchemaTable(*m_db, kOlderProbe);
    AddRows({{u"plus", nullptr}, {u"plus", nullptr}});
    m_env.ClearLog();
    CreateSchemaTable(*m_db, kProbe);
    // One line names the index and the server's answer; the summary counts it.
    std::vector<std::string> refusals;
    for (const std::string& line : m_env.LogLines()) {
        if (line.find("Schema: ") == 0 && line.find(" calls, ") == std::string::npos) {
            refusals.push_back(line);
        }
    }
    ASSERT_EQ(refusals.size(), 1u) << ::testing::PrintToString(m_env.LogLines());
    EXPECT_EQ(refusals[0].find("Schema: CreateIndex (unique) schema_probe.name refused: ExecuteSQL: "), 0u)
        << refusals[0];
    EXPECT_NE(refusals[0].find(m_env.IsMariaDb() ? "Duplicate entry" : "UNIQUE constraint failed"),
              std::string::npos)
        << refusals[0];
    EXPECT_EQ(m_env.LogLines().back(), "Schema: 8 calls, 3 refused as already there, 1 refused otherwise");
    EXPECT_EQ(m_env.Index(u"schema_probe", u"name"), SchemaTestDatabase::IndexKind::Missing);
    EXPECT_EQ(m_env.Index(u"schema_probe", u"quantity"), SchemaTestDatabase::IndexKind::Plain);
    EXPECT_EQ(m_env.Columns(u"schema_probe"), ProbeColumns());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"plus=", "plus="}));
}

TEST_P(SchemaTableTest, TableWithoutStandardColumnsRegainsThem) {
    if (!m_env.IsSql()) {
        GTEST_SKIP() << "the record-file database gives every table its standard columns when it makes it";
    }
    ASSERT_EQ(m_env.Sql().ExecuteSQL(u"CREATE TABLE schema_probe (name VARCHAR(60))", 0), 1);
    CreateSchemaTable(*m_db, kProbe);
    ASSERT_TRUE(m_env.Reopen());
    // Added to an existing table, the standard columns are text columns of the interface's width;
    // juxuid belongs to tables the SQL object makes itself.
    const std::vector<SchemaColumnSeen> expected{
        {u"name", 60},
        {u"locationid", Width(false, 20)},
        {u"isactive", Width(false, 1)},
        {u"CreatedDate", Width(false, 10)},
        {u"lastupdatedate", Width(false, 8)},
        {u"updatedatetime", Width(false, 17)},
        {u"quantity", Width(true, 0)},
        {u"note", Width(false, 100)},
    };
    EXPECT_EQ(m_env.Columns(u"schema_probe"), expected);
}

TEST_P(SchemaTableTest, ClosedOrMissingDatabaseMakesNothing) {
    m_db->CloseDatabase();
    m_env.ClearLog();
    CreateSchemaTable(*m_db, kProbe);
    // Every call is refused and logged, the index calls of a database without indexes too.
    // An SQL object asks for the key column's index too.
    const std::vector<std::string> log = m_env.LogLines();
    const size_t calls = m_env.IsSql() ? 8 : 7;
    ASSERT_EQ(log.size(), calls + 1) << ::testing::PrintToString(log);
    EXPECT_EQ(log[0], "Schema: CreateTable schema_probe refused: " +
                          juxString(juxDatabase::ReasonNotConnected).ToUtf8());
    EXPECT_EQ(log[6].find("Schema: CreateIndex schema_probe.quantity refused: "), 0u) << log[6];
    if (m_env.IsSql()) {
        EXPECT_EQ(log[7].find("Schema: CreateIndex schema_probe.juxuid refused: "), 0u) << log[7];
    }
    EXPECT_EQ(log[calls], "Schema: " + std::to_string(calls) + " calls, 0 refused as already there, " +
                              std::to_string(calls) + " refused otherwise");
    CreateDatabaseTables(nullptr);
    CreateCommonTables(nullptr);
    CreatePayrollTables(nullptr);
    ASSERT_TRUE(m_env.Reopen());
    EXPECT_TRUE(m_env.Columns(u"schema_probe").empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaTableTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

} // namespace
