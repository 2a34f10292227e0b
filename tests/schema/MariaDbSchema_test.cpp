// The schema on the MariaDB test server as it runs by default (utf8mb4, InnoDB's strict mode): the
// table of some seventy short text columns takes a row filled to every width, rebuilds and survives a
// dump loaded into a fresh database; a database made with another default character set still keeps
// text outside it.
#include "schema/CreateDatabaseTables.h"

#include "SchemaTestDatabase.h"
#include "schema/ShiftGiftPrepaidTables.h"
#include "support/juxRunTool.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs on the MariaDB server alone. WriteFullShiftRow returns what it wrote and ExpectShiftRow
// takes that list with any open database, so one row can be checked in its own database and in a
// loaded copy.
class MariaDbSchemaTest : public SchemaBackendTest {
  protected:
    // One end_of_shift row with every column but the row key filled to its width with ASCII text; the
    // values as written.
    std::vector<std::pair<juxString, juxString>> WriteFullShiftRow() {
        std::vector<std::pair<juxString, juxString>> values;
        int n = 0;
        for (const SchemaColumnSeen& column : m_env.Columns(u"end_of_shift")) {
            // Just these three standard columns are left out. lastupdatedate, locationid and
            // isactive are filled and compared like the listed columns.
            if (column.name == u"juxuid" || column.name == u"updatedatetime" ||
                column.name == u"CreatedDate") {
                continue;
            }
            // The running number sets neighbouring columns apart, so a value stored under the
            // wrong name shows. Third column, width 25: "3" grows by tens to 11, 21 and 31
            // characters and is cut to 25. A column of width 1 keeps one digit, so narrow columns
            // can hold equal values.
            juxString value = juxString::FromInt(++n);
            while (value.GetLength() < column.width) {
                value += u"abcdefghij";
            }
            values.emplace_back(column.name, value.Left(column.width));
        }
        uint32_t id = 0;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. A failed step is reported and the rest still
        // runs.
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        EXPECT_EQ(m_db->RecordsetOpen(id, u"end_of_shift"), 1);
        EXPECT_EQ(m_db->RecordsetAddRow(id, -1), 1);
        for (const auto& [column, value] : values) {
            EXPECT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1) << column.ToUtf8();
        }
        EXPECT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
        return values;
    }
    // Reads the first row only, so the table should hold just the row under test. A failed ASSERT
    // leaves this helper but not the test that called it.
    void ExpectShiftRow(juxDatabase& db, const std::vector<std::pair<juxString, juxString>>& values) {
        uint32_t id = 0;
        ASSERT_EQ(db.CreateRecordset(id), 1);
        ASSERT_EQ(db.RecordsetOpen(id, u"end_of_shift"), 1);
        ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
        for (const auto& [column, value] : values) {
            juxString read;
            db.RecordsetGetFieldValue(id, column, read);
            // Compared untrimmed: each value fills its column, so one lost character is a failure.
            EXPECT_EQ(read, value) << column.ToUtf8();
        }
        db.RecordsetClose(id);
    }
    // The client tools' common arguments; the password goes through the environment.
    std::vector<std::string> Client(const char* tool) const {
        const MariaDbServerFacts& facts = *m_env.Server().Facts();
        // The client tools accept --no-defaults only as the first option; it keeps the machine's
        // option files from changing the run. Callers append further options and then the database
        // name.
        return {tool, "--no-defaults", "--socket=" + facts.socket, "--user=" + facts.user,
                "--default-character-set=utf8mb4"};
    }
    juxToolRun ClientRun() const {
        return juxToolRun().Setting("MYSQL_PWD=" + m_env.Server().Facts()->password);
    }
};

TEST_P(MariaDbSchemaTest, ShiftTableTakesARowOfEveryWidthAndRebuilds) {
    m_env.ClearLog();
    // Called directly and not through m_env.CreateTables, which may copy a template, so that the
    // conversion really runs in this test.
    CreateSchemaTables(*m_db, ShiftGiftPrepaidTables());
    // The table was converted once so that its row fits; every column is there.
    const std::vector<std::string> log = m_env.LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                // LogLines has cut off the time stamp, so position 0 means that
                                // the message itself starts this way.
                                return line.find("AddColumn: end_of_shift converted to utf8mb3") == 0;
                            }),
              1)
        << ::testing::PrintToString(log);
    // The space before the 0 matters: without it "10 refused otherwise" would pass too.
    EXPECT_NE(log.back().find(" 0 refused otherwise"), std::string::npos) << log.back();
    // Expected widths come from Width: on SQL a text size up to 60 is tripled (25 gives 75), a
    // larger one stays (100 gives 100), and an integer column is 30 wide.
    EXPECT_EQ(m_env.Columns(u"end_of_shift"), ExpectedColumns(ExpectedTableNamed(u"end_of_shift")));
    // information_schema.tables lists a table's collation but not its character set, hence the
    // join. This checks the table's default, not each column.
    EXPECT_EQ(QueryValue(m_env.Sql(),
                         u"SELECT CCSA.character_set_name AS v FROM information_schema.tables T "
                         u"JOIN information_schema.collation_character_set_applicability CCSA ON "
                         u"CCSA.collation_name = T.table_collation WHERE T.table_schema = DATABASE() "
                         u"AND T.table_name = 'end_of_shift'"),
              u"utf8mb3");

    const auto values = WriteFullShiftRow();
    // Reopen closes and opens the same object, so m_db stays valid.
    ASSERT_TRUE(m_env.Reopen());
    ExpectShiftRow(*m_db, values);
    // FORCE rebuilds the table with its present definition, so the server has to accept that
    // definition again and carry the full row over.
    EXPECT_EQ(m_env.Sql().ExecuteSQL(u"ALTER TABLE end_of_shift FORCE", 0), 1);
    ExpectShiftRow(*m_db, values);
}

TEST_P(MariaDbSchemaTest, DumpLoadsIntoAFreshDatabaseWithEveryTableAndColumn) {
    ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
    // Written after the schema is made, so the template that other processes copy does not contain
    // this row.
    const auto values = WriteFullShiftRow();
    const std::string dump = m_env.Server().Folder().File("dump.sql");
    const std::string log = m_env.Server().Folder().File("client.log");
    std::vector<std::string> dumpArguments = Client("mariadb-dump");
    dumpArguments.push_back("--result-file=" + dump);
    // Named without --databases, so the dump has no CREATE DATABASE or USE statement and loads
    // into whichever database the client is given.
    dumpArguments.push_back(m_env.Server().Connection().ToUtf8());
    ASSERT_EQ(juxRunTool(dumpArguments, ClientRun().Into(log).WithErrors()), 0)
        << juxTestFolder::ReadAll(log);

    // The process id keeps tests that run at the same time on one server from sharing a database.
    const std::string copy = "juxdump_" + std::to_string(::getpid());
    ASSERT_TRUE(m_env.Server().Admin("CREATE DATABASE " + copy + " CHARACTER SET utf8mb4"));
    m_env.Server().DropAtEnd(copy);
    std::vector<std::string> loadArguments = Client("mariadb");
    loadArguments.push_back(copy);
    ASSERT_EQ(juxRunTool(loadArguments, ClientRun().From(dump).Into(log).WithErrors()), 0)
        << juxTestFolder::ReadAll(log);

    juxDbSQL loaded;
    loaded.SetDatabaseType(juxDatabase::TypeMariaDb);
    ASSERT_EQ(loaded.OpenDatabase(Utf8ToWide(copy), m_env.Server().Host(), m_env.Server().Port(),
                                  m_env.Server().User(), m_env.Server().Password()),
              1);
    // m_env.Columns reads only the fixture's own database, so the copy's columns are collected
    // here in the same form. Indexes are not compared.
    for (const ExpectedTable& table : ExpectedSchema()) {
        TableStructure structure;
        ASSERT_EQ(loaded.GetTableInfo(structure, table.name), 1) << table.name.ToUtf8();
        std::vector<SchemaColumnSeen> columns;
        for (int i = 0; i < structure.ColumnCount; ++i) {
            const auto slot = static_cast<size_t>(i);
            columns.push_back({GetStructureName(structure.ColumnNames[slot]), structure.ColumnSizes[slot]});
        }
        EXPECT_EQ(columns, ExpectedColumns(table)) << table.name.ToUtf8();
    }
    ExpectShiftRow(loaded, values);
    loaded.CloseDatabase();
}

// A database whose default is latin1: opening it says so, and a table the SQL object makes there keeps
// text outside latin1, and outside the Basic Multilingual Plane.
TEST_P(MariaDbSchemaTest, TableInALatinDatabaseKeepsEveryText) {
    const std::string latin = "juxlatin_" + std::to_string(::getpid());
    ASSERT_TRUE(m_env.Server().Admin("CREATE DATABASE " + latin + " CHARACTER SET latin1"));
    m_env.Server().DropAtEnd(latin);
    // Cleared before the open, since the open is what writes the line counted below.
    m_env.ClearLog();
    juxDbSQL db;
    db.SetDatabaseType(juxDatabase::TypeMariaDb);
    ASSERT_EQ(db.OpenDatabase(Utf8ToWide(latin), m_env.Server().Host(), m_env.Server().Port(),
                              m_env.Server().User(), m_env.Server().Password()),
              1);
    // Taken before the second open further down, which could log the same line again and spoil the
    // count of one.
    const std::vector<std::string> log = m_env.LogLines();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& line) {
                                return line.find("OpenDatabase: the database " + latin +
                                                 " has the default character set latin1") == 0;
                            }),
              1)
        << ::testing::PrintToString(log);

    constexpr juxSchemaColumn kColumns[] = {SchemaText(u"label", 20)};
    CreateSchemaTable(db, {u"charset_probe", kColumns, {}});
    // Sequences of two, three and four bytes; utf8mb3 stops at three, so the last one needs
    // utf8mb4.
    const juxString text = Utf8ToWide("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetOpen(id, u"charset_probe"), 1);
    ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
    ASSERT_EQ(db.RecordsetSetFieldValue(id, u"label", text, -1), 1);
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1);
    db.RecordsetClose(id);
    // Closed and opened again so that the text is read back over a new connection.
    db.CloseDatabase();
    ASSERT_EQ(db.OpenDatabase(Utf8ToWide(latin), m_env.Server().Host(), m_env.Server().Port(),
                              m_env.Server().User(), m_env.Server().Password()),
              1);
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetOpen(id, u"charset_probe"), 1);
    ASSERT_EQ(db.RecordsetMoveFirst(id), 1);
    juxString read;
    db.RecordsetGetFieldValue(id, u"label", read);
    EXPECT_EQ(read.Trim(), text);
    db.RecordsetClose(id);
    db.CloseDatabase();
}

// The other back-ends are left out because the tests need the server's client tools, character
// sets and ALTER TABLE ... FORCE.
INSTANTIATE_TEST_SUITE_P(Backends, MariaDbSchemaTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         SchemaBackendName);

} // namespace
