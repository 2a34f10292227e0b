// The whole schema procedure on every back-end against the expected tables of tests/data/schema: each
// table with its standard columns, then its own columns in order with the widths the database reports,
// its indexes (SQL back-ends), nothing else, in the order of creation (the record-file database lists
// its tables newest first), and a log without a refusal; the tables the screens name in other letter
// case; the unique indexes; the columns this system adds. Then a second run that changes nothing and
// logs only its summary, and an older database that receives exactly what it lacks.
#include "schema/CreateDatabaseTables.h"

#include "SchemaTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<juxString> ExpectedNames() {
    std::vector<juxString> names;
    for (const ExpectedTable& table : ExpectedSchema()) {
        names.push_back(table.name);
    }
    return names;
}

bool IsStandardColumn(const juxString& name) {
    for (const char16_t* standard :
         {u"juxuid", u"lastupdatedate", u"updatedatetime", u"locationid", u"isactive", u"CreatedDate"}) {
        if (name.EqualsNoCase(standard)) {
            return true;
        }
    }
    return false;
}

// The summary line a run over an empty database writes: every call (on a database that keeps indexes
// one more per table, the key column's index), and as "already there" the listed columns a table has by
// then (its standard columns, a column asked for twice) and, on a database that keeps no indexes, every
// index call.
std::string EmptyDatabaseSummary(bool keepsIndexes) {
    int calls = 0;
    int alreadyThere = 0;
    for (const ExpectedTable& table : ExpectedSchema()) {
        calls += 1 + static_cast<int>(table.columns.size() + table.indexes.size()) + (keepsIndexes ? 1 : 0);
        std::vector<juxString> seen;
        for (const ExpectedColumn& column : table.columns) {
            const bool twice = std::any_of(seen.begin(), seen.end(), [&](const juxString& name) {
                return name.EqualsNoCase(column.name);
            });
            alreadyThere += IsStandardColumn(column.name) || twice ? 1 : 0;
            seen.push_back(column.name);
        }
        alreadyThere += keepsIndexes ? 0 : static_cast<int>(table.indexes.size());
    }
    return "Schema: " + std::to_string(calls) + " calls, " + std::to_string(alreadyThere) +
           " refused as already there, 0 refused otherwise";
}

// Numbers no other row of a test uses, for the columns of unique indexes.
juxString FreshNumber() {
    static int next = 700000;
    return juxString::FromInt(++next);
}

// Helpers on a fixture's database.
class SchemaRows {
  public:
    explicit SchemaRows(juxDatabase*& db) : m_db(db) {}

    // Adds one row of column values to the table (opened by the name given); the update's result.
    int Add(const juxString& table, const std::vector<std::pair<juxString, juxString>>& values) {
        uint32_t id = 0;
        if (m_db->CreateRecordset(id) != 1) {
            return -1;
        }
        int result = -1;
        if (m_db->RecordsetOpen(id, table) == 1 && m_db->RecordsetAddRow(id, -1) == 1) {
            result = 1;
            for (const auto& [column, value] : values) {
                if (m_db->RecordsetSetFieldValue(id, column, value, -1) != 1) {
                    result = -1;
                }
            }
            if (result == 1) {
                result = m_db->RecordsetUpdate(id, -1);
            }
        }
        m_db->RecordsetClose(id);
        return result;
    }
    // The trimmed values of a column, row by row, of the rows whose filter column equals the value (all
    // rows with an empty filter column).
    std::vector<juxString> Values(const juxString& table, const juxString& column,
                                  const juxString& filterColumn = juxString(),
                                  const juxString& value = juxString()) {
        std::vector<juxString> values;
        uint32_t id = 0;
        if (m_db->CreateRecordset(id) != 1) {
            return values;
        }
        if (!filterColumn.IsEmpty()) {
            m_db->RecordsetAddFilterColumn(id, filterColumn, u"=", value, 0, 0, 0);
        }
        if (m_db->RecordsetOpen(id, table) == 1) {
            for (int ok = m_db->RecordsetMoveFirst(id); ok == 1; ok = m_db->RecordsetMoveNext(id)) {
                juxString read;
                m_db->RecordsetGetFieldValue(id, column, read);
                values.push_back(read.Trim());
            }
        }
        m_db->RecordsetClose(id);
        return values;
    }

  private:
    juxDatabase*& m_db;
};

// The tables of the database but the company location table that every SQL database keeps.
std::vector<juxString> TablesOf(juxDatabase& db) {
    std::vector<juxString> tables;
    EXPECT_EQ(db.getTablesList(tables), 1);
    std::erase_if(tables, [](const juxString& name) { return name.EqualsNoCase(juxDbSQL::LocationTable); });
    return tables;
}

// ---- One schema built per back-end and run, for the checks that only add rows of their own ----------

struct SharedSchema {
    std::unique_ptr<SchemaTestDatabase> env = std::make_unique<SchemaTestDatabase>();
    bool tried = false;
    bool unavailable = false;
    // The application log of the build.
    std::vector<std::string> buildLog;
};

std::map<std::u16string, SharedSchema>& SharedSchemas() {
    static std::map<std::u16string, SharedSchema> schemas;
    return schemas;
}

class BuiltSchemaTest : public SchemaBackendTest {
  protected:
    BuiltSchemaTest() : SchemaBackendTest(*SharedSchemas()[GetParam()].env) {}

    void SetUp() override {
        SharedSchema& shared = SharedSchemas()[GetParam()];
        if (shared.tried) {
            if (shared.unavailable) {
                GTEST_SKIP() << "the back-end is not there";
            }
            m_db = m_env.Get();
            return;
        }
        shared.tried = true;
        shared.unavailable = true;
        SchemaBackendTest::SetUp();
        if (HasFailure() || IsSkipped()) {
            return;
        }
        // Built by the first test of the run on this back-end, copied from that build by the others.
        ASSERT_TRUE(m_env.CreateWholeSchema(&shared.buildLog)) << m_env.Reason();
        m_db = m_env.Get();
        shared.unavailable = false;
    }
    void TearDown() override {}
    static void TearDownTestSuite() {
        for (auto& [type, shared] : SharedSchemas()) {
            shared.env->Stop();
        }
        SharedSchemas().clear();
    }

    const std::vector<std::string>& BuildLog() { return SharedSchemas()[GetParam()].buildLog; }

    SchemaRows m_rows{m_db};
};

TEST_P(BuiltSchemaTest, EveryTableColumnAndIndexInCreationOrderWithoutARefusal) {
    ExpectWholeSchema();

    std::vector<juxString> names = ExpectedNames();
    std::vector<juxString> tables = TablesOf(*m_db);
    if (m_env.IsSql()) {
        // The SQL catalogue has its own order: only the set is compared.
        auto byName = [](const juxString& a, const juxString& b) { return a.ToUtf8() < b.ToUtf8(); };
        std::sort(tables.begin(), tables.end(), byName);
        std::sort(names.begin(), names.end(), byName);
    } else {
        std::reverse(tables.begin(), tables.end());
    }
    EXPECT_EQ(tables, names);

    // The summary, and on MariaDB the line of a table converted so that its row fits; nothing else.
    std::vector<std::string> log = BuildLog();
    std::erase_if(log, [&](const std::string& line) {
        return m_env.IsMariaDb() && line.find("converted to utf8mb3") != std::string::npos;
    });
    EXPECT_EQ(log, std::vector<std::string>{EmptyDatabaseSummary(m_env.IsSql())});
}

// The bank screens open bank and bank_transactions; the schema makes Bank and Bank_Transactions.
TEST_P(BuiltSchemaTest, BankTablesAnswerToTheNamesTheScreensUse) {
    struct Case {
        const char16_t* table;
        const char16_t* screenName;
        const char16_t* column;
    };
    for (const Case& c : {Case{u"Bank", u"bank", u"accountno"},
                          Case{u"Bank_Transactions", u"bank_transactions", u"transno"}}) {
        SCOPED_TRACE(juxString(c.table).ToUtf8());
        ASSERT_EQ(m_rows.Add(c.table, {{c.column, u"by-schema-name"}, {u"identityaccountno", FreshNumber()}}),
                  1);
        ASSERT_EQ(
            m_rows.Add(c.screenName, {{c.column, u"by-screen-name"}, {u"identityaccountno", FreshNumber()}}),
            1);
        const std::vector<juxString> both{u"by-schema-name", u"by-screen-name"};
        EXPECT_EQ(m_rows.Values(c.screenName, c.column), both);
        EXPECT_EQ(m_rows.Values(c.table, c.column), both);
    }
    // No second table came of the other spelling.
    EXPECT_EQ(TablesOf(*m_db).size(), ExpectedSchema().size());
}

// Two rows with one value in an indexed column: a unique index refuses the second on SQL, any other index
// takes it (returns_header against returns, for one). The record-file database makes no index and takes
// both. The other unique columns of the table get numbers of their own. An index over several columns
// gets the value in its first one.
TEST_P(BuiltSchemaTest, UniqueIndexesRefuseASecondEqualValueOtherIndexesTakeIt) {
    for (const ExpectedTable& table : ExpectedSchema()) {
        for (const ExpectedIndex& index : table.indexes) {
            SCOPED_TRACE(table.name.ToUtf8() + "." + index.column.ToUtf8());
            const int comma = index.column.Find(u",", 0, 1);
            const juxString column = comma < 0 ? index.column : index.column.Left(comma);
            const juxString value = FreshNumber();
            int results[2] = {-1, -1};
            for (int& result : results) {
                std::vector<std::pair<juxString, juxString>> values{{column, value}};
                for (const ExpectedIndex& other : table.indexes) {
                    if (other.unique && other.column != index.column) {
                        values.emplace_back(other.column, FreshNumber());
                    }
                }
                result = m_rows.Add(table.name, values);
            }
            EXPECT_EQ(results[0], 1);
            EXPECT_EQ(results[1], m_env.IsSql() && index.unique ? 0 : 1);
        }
    }
}

// paymentType of paidouts and the void columns of purchase_order_header come last and keep what the
// screens write.
TEST_P(BuiltSchemaTest, AddedColumnsComeLastAndKeepWhatIsWritten) {
    const std::vector<SchemaColumnSeen> paidouts = m_env.Columns(u"paidouts");
    ASSERT_FALSE(paidouts.empty());
    EXPECT_EQ(paidouts.back().name, u"paymentType");
    const std::vector<SchemaColumnSeen> orders = m_env.Columns(u"purchase_order_header");
    ASSERT_GE(orders.size(), 3u);
    EXPECT_EQ((std::vector<juxString>{orders[orders.size() - 3].name, orders[orders.size() - 2].name,
                                      orders.back().name}),
              (std::vector<juxString>{u"note", u"voideddate", u"voidedbyemployee"}));

    ASSERT_EQ(m_rows.Add(u"paidouts", {{u"referenceno", u"INV-77"}, {u"paymentType", u"VENDORINVOICE"}}), 1);
    EXPECT_EQ(m_rows.Values(u"paidouts", u"paymentType", u"referenceno", u"INV-77"),
              std::vector<juxString>{u"VENDORINVOICE"});
    const juxString order = FreshNumber();
    ASSERT_EQ(m_rows.Add(u"purchase_order_header", {{u"identityorderno", order},
                                                    {u"note", u"Ordered twice by mistake"},
                                                    {u"voideddate", u"20260105"},
                                                    {u"voidedbyemployee", u"12"}}),
              1);
    for (const auto& [column, value] :
         {std::pair{u"note", u"Ordered twice by mistake"}, std::pair{u"voideddate", u"20260105"},
          std::pair{u"voidedbyemployee", u"12"}}) {
        EXPECT_EQ(m_rows.Values(u"purchase_order_header", column, u"identityorderno", order),
                  std::vector<juxString>{value});
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BuiltSchemaTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

// ---- A fresh database per test -----------------------------------------------------------------------

class CreateDatabaseTablesTest : public SchemaBackendTest {
  protected:
    // The first listed text column of the table that is not a standard one; the table's name, cut to its
    // width, is the row mark.
    static const ExpectedColumn& MarkColumn(const ExpectedTable& table) {
        for (const ExpectedColumn& column : table.columns) {
            if (!column.integer && !IsStandardColumn(column.name)) {
                return column;
            }
        }
        return table.columns.front();
    }
    static juxString RowMark(const ExpectedTable& table) {
        const ExpectedColumn& column = MarkColumn(table);
        return column.integer ? juxString(u"1") : table.name.Left(column.size);
    }
    // One row per table, its unique columns holding numbers of their own.
    void AddRowToEveryTable() {
        for (const ExpectedTable& table : ExpectedSchema()) {
            std::vector<std::pair<juxString, juxString>> values{{MarkColumn(table).name, RowMark(table)}};
            for (const ExpectedIndex& index : table.indexes) {
                if (index.unique && index.column != MarkColumn(table).name) {
                    values.emplace_back(index.column, FreshNumber());
                }
            }
            ASSERT_EQ(m_rows.Add(table.name, values), 1) << table.name.ToUtf8();
        }
    }
    std::vector<juxString> Marks(const ExpectedTable& table) {
        return m_rows.Values(table.name, MarkColumn(table).name);
    }

    SchemaRows m_rows{m_db};
};

TEST_P(CreateDatabaseTablesTest, SecondRunChangesNothingKeepsEveryRowAndLogsOnlyItsSummary) {
    CreateDatabaseTables(m_db);
    AddRowToEveryTable();
    m_env.ClearLog();
    CreateDatabaseTables(m_db);
    const std::vector<std::string> log = m_env.LogLines();
    ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
    EXPECT_NE(log[0].find(" 0 refused otherwise"), std::string::npos) << log[0];
    EXPECT_EQ(log[0].find("Schema: "), 0u) << log[0];

    ASSERT_TRUE(m_env.Reopen());
    ExpectWholeSchema();
    EXPECT_EQ(TablesOf(*m_db).size(), ExpectedSchema().size());
    for (const ExpectedTable& table : ExpectedSchema()) {
        EXPECT_EQ(Marks(table), std::vector<juxString>{RowMark(table)}) << table.name.ToUtf8();
    }
}

// An older program's database: without prepaid_services, without the last column of Bank_Transactions,
// without the unique index of returns_header and without the columns this system adds, rows in the tables
// that change. The run adds exactly those and keeps every row.
TEST_P(CreateDatabaseTablesTest, OlderDatabaseGainsExactlyWhatItLacksAndKeepsItsRows) {
    std::vector<juxSchemaTable> older;
    std::vector<std::vector<juxSchemaColumn>> columns;
    columns.reserve(ExpectedSchema().size());
    for (juxSchemaTable table : DatabaseTables()) {
        const juxString name(table.name);
        if (name == u"prepaid_services") {
            continue;
        }
        columns.emplace_back();
        for (const juxSchemaColumn& column : table.columns) {
            if (!column.added) {
                columns.back().push_back(column);
            }
        }
        if (name == u"Bank_Transactions") {
            ASSERT_EQ(juxString(columns.back().back().name), u"posted");
            columns.back().pop_back();
        }
        table.columns = columns.back();
        if (name == u"returns_header") {
            ASSERT_EQ(juxString(table.indexes.back().column), u"identityinvoiceno");
            table.indexes = table.indexes.first(table.indexes.size() - 1);
        }
        older.push_back(table);
    }
    CreateSchemaTables(*m_db, older);
    for (const char16_t* table :
         {u"Bank_Transactions", u"returns_header", u"paidouts", u"purchase_order_header"}) {
        for (const char16_t* mark : {u"kept", u"kept too"}) {
            std::vector<std::pair<juxString, juxString>> values{
                {MarkColumn(ExpectedTableNamed(table)).name, mark}};
            // Distinct numbers, so that the unique index made later takes the rows.
            for (const ExpectedIndex& index : ExpectedTableNamed(table).indexes) {
                if (index.unique) {
                    values.emplace_back(index.column, FreshNumber());
                }
            }
            ASSERT_EQ(m_rows.Add(table, values), 1);
        }
    }
    ASSERT_TRUE(m_env.Columns(u"prepaid_services").empty());
    ASSERT_EQ(m_env.Columns(u"paidouts").size() + 1, ExpectedColumns(ExpectedTableNamed(u"paidouts")).size());
    if (m_env.IsSql()) {
        ASSERT_EQ(m_env.Index(u"returns_header", u"identityinvoiceno"),
                  SchemaTestDatabase::IndexKind::Missing);
    }
    m_env.ClearLog();

    CreateDatabaseTables(m_db);
    const std::vector<std::string> log = m_env.LogLines();
    ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
    EXPECT_NE(log[0].find(" 0 refused otherwise"), std::string::npos) << log[0];
    ASSERT_TRUE(m_env.Reopen());
    ExpectWholeSchema();
    for (const char16_t* table :
         {u"Bank_Transactions", u"returns_header", u"paidouts", u"purchase_order_header"}) {
        EXPECT_EQ(Marks(ExpectedTableNamed(table)), (std::vector<juxString>{u"kept", u"kept too"})) << juxString(table).ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CreateDatabaseTablesTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

} // namespace
