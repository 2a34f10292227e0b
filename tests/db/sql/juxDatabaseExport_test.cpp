// The export of a whole database: copied into SQLite and into the MariaDB test server, and written as a
// script that the real sqlite3 and mariadb clients load. The source rows hold the values that break
// naive SQL (quotes, backslashes, comment marks, non-ASCII text, empty values); every table, column and
// row must arrive, keys and time stamps included. Failures are counted and make the export fail.
#include "db/sql/juxDatabaseExport.h"

#include "RecordingTransport.h"
#include "SqlTestDatabase.h"
#include "core/juxMessageBox.h"
#include "db/TableStructure.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxRunTool.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A column as AddColumn is asked for it. The size is the requested one, not the stored width: the
// SQL object stores a text column of 10 as 30 but one of 61 as 61.
struct ColumnSpec {
    const char16_t* name;
    int type;
    int size;
};

// What a test checks of a message box. The parent window and the last argument of the handler are
// not kept.
struct Box {
    juxMessageBoxKind kind;
    juxString text;
    juxString title;
};

// Values that end a literal early, start comments or need more than one byte.
const std::vector<juxString> kHostile = {
    u"O'Brien's",
    u"C:\\temp\\new",
    u"ends with \\",
    u"\\'; DROP TABLE items; --",
    u"Z\u00fcrich \u2013 \u65e5\u672c \u20ac \U0001F600",
    u"",
    u"line one\nline two",
    u"/* not a comment */ -- nor this",
    u"\\\\",
    u"''",
};

// The sizes fall on both sides of the widening: 10 is stored as 30 and 40 as 120, while 100 stays
// 100. An export that mistakes a stored width for a requested size shows up in code or name.
const std::vector<ColumnSpec> kItemColumns = {
    {u"code", juxDatabase::ColumnText, 10},
    {u"name", juxDatabase::ColumnText, 40},
    {u"note", juxDatabase::ColumnText, 100},
};

// An integer column is asked for with size 0, since its stored width does not come from the size.
const std::vector<ColumnSpec> kPriceColumns = {
    {u"code", juxDatabase::ColumnText, 10},
    {u"amount", juxDatabase::ColumnInteger, 0},
};

// Returns the text by value so that it can be streamed into an assertion. The streamed part is
// evaluated only when the assertion fails, so the error is the one current at that moment.
juxString LastError(juxDatabase& db) {
    juxString text;
    db.GetLastErrorText(text);
    return text;
}

// Creates the table with the columns and adds the rows through a recordset.
void Fill(juxDatabase& db, const juxString& table, const std::vector<ColumnSpec>& columns,
          const std::vector<std::vector<juxString>>& rows) {
    db.CreateTable(table);
    for (const ColumnSpec& column : columns) {
        // A failed ASSERT returns from this helper only. Tests that depend on the filled tables
        // therefore check HasFailure() after calling it.
        ASSERT_EQ(db.AddColumn(table, column.name, column.type, 100, column.size, 0, 0, 0, 0, 0, juxString()),
                  1)
            << LastError(db).ToUtf8();
    }
    // Without rows the table keeps its structure and no recordset is opened.
    if (rows.empty()) {
        return;
    }
    uint32_t id = 0;
    ASSERT_EQ(db.CreateRecordset(id), 1);
    ASSERT_EQ(db.RecordsetOpen(id, table), 1) << LastError(db).ToUtf8();
    for (const auto& row : rows) {
        ASSERT_EQ(db.RecordsetAddRow(id, -1), 1);
        // Values are matched to columns by position, so each row needs at least as many values as
        // there are columns; a shorter one would be read past its end.
        for (size_t i = 0; i < columns.size(); ++i) {
            ASSERT_EQ(db.RecordsetSetFieldValue(id, columns[i].name, row[i], -1), 1)
                << LastError(db).ToUtf8();
        }
    }
    // One update after the loop writes all the added rows.
    ASSERT_EQ(db.RecordsetUpdate(id, -1), 1) << LastError(db).ToUtf8();
    db.RecordsetClose(id);
}

// The items rows: each hostile value once in every column, and a row of empty values.
std::vector<std::vector<juxString>> ItemRows() {
    std::vector<std::vector<juxString>> rows;
    for (size_t i = 0; i < kHostile.size(); ++i) {
        // The note joins the value three places on, wrapping at the end, with the row's own value.
        // Row 8 gets value (8 + 3) % 10 = 1, the path with backslashes, followed by its own two
        // backslashes, so special characters also meet in the middle of a literal.
        rows.push_back({juxString::FromInt(static_cast<int>(i)), kHostile[i],
                        kHostile[(i + 3) % kHostile.size()] + kHostile[i]});
    }
    // Together with the ten hostile values this makes 11 rows, a number the outcome checks build
    // on.
    rows.push_back({u"", u"", u""});
    return rows;
}

// Three tables with rows and one without, besides the company location table every database has.
void FillSource(juxDatabase& db) {
    Fill(db, u"items", kItemColumns, ItemRows());
    // The first code is plain and the second holds a quote. The empty amount checks that an
    // integer column without a value arrives empty and not as 0.
    Fill(db, u"prices", kPriceColumns, {{u"A1", u"1250"}, {u"B'2", u""}});
    Fill(db, u"empties", {{u"x", juxDatabase::ColumnText, 5}}, {});
}

// Gives the column names in the table's order, less the one named, compared without regard to
// case. The default empty name leaves the list as it is.
std::vector<juxString> Columns(juxDatabase& db, const juxString& table,
                               const juxString& without = juxString()) {
    std::vector<juxString> columns;
    EXPECT_EQ(db.getTableColumnsList(table, columns), 1) << table.ToUtf8();
    columns.erase(std::remove_if(columns.begin(), columns.end(),
                                 [&](const juxString& name) { return name.EqualsNoCase(without); }),
                  columns.end());
    return columns;
}

// Every row of the table, the values of the columns in their order, sorted.
Rows ReadRows(juxDatabase& db, const juxString& table, const std::vector<juxString>& columns) {
    Rows rows;
    uint32_t id = 0;
    EXPECT_EQ(db.CreateRecordset(id), 1);
    EXPECT_EQ(db.RecordsetOpen(id, table), 1) << table.ToUtf8() << ": " << LastError(db).ToUtf8();
    // MoveFirst answers 0 for a table without rows, so the loop body is skipped and the result is
    // empty; MoveNext answers 0 after the last row.
    for (int more = db.RecordsetMoveFirst(id); more; more = db.RecordsetMoveNext(id)) {
        std::vector<std::string> row;
        // Values are fetched by column name, so two tables with their columns in different orders
        // still give comparable rows.
        for (const juxString& column : columns) {
            juxString value;
            EXPECT_EQ(db.RecordsetGetFieldValue(id, column, value), 1) << column.ToUtf8();
            row.push_back(value.ToUtf8());
        }
        rows.push_back(row);
    }
    db.RecordsetClose(id);
    // Sorted because two databases need not return their rows in the same order; the comparison is
    // of contents, duplicates included.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<juxString> Tables(juxDatabase& db) {
    std::vector<juxString> tables;
    EXPECT_EQ(db.getTablesList(tables), 1) << LastError(db).ToUtf8();
    return tables;
}

// Every table of the source is in the target with the same rows in the source's columns (less one).
void ExpectSameRows(juxDatabase& source, juxDatabase& target, const juxString& without = juxString()) {
    // The source decides what is compared. Additional tables or columns in the target do not fail
    // the check, but a table or column lacking there does, when it is read.
    for (const juxString& table : Tables(source)) {
        SCOPED_TRACE(table.ToUtf8());
        const std::vector<juxString> columns = Columns(source, table, without);
        const Rows expected = ReadRows(source, table, columns);
        EXPECT_EQ(ReadRows(target, table, columns), expected);
    }
}

// Gives the stored width of the column. The answer is -1 when the structure cannot be read, and
// also for a column the table does not have, which one test below relies on.
int Width(juxDatabase& db, const juxString& table, const juxString& column) {
    TableStructure structure;
    if (!db.GetTableInfo(structure, table)) {
        return -1;
    }
    int size = -1;
    int offset = 0;
    db.GetColumnOffset(structure, column, size, offset);
    return size;
}

// Joins each pair of bytes, low byte first: AC 20 becomes 0x20AC, the euro sign. The casts to
// unsigned char matter, because a signed AC would be extended with ones and spoil the high byte. A
// single byte left at the end is dropped, and surrogate pairs stay two units.
std::u16string DecodeUtf16Le(const std::string& bytes) {
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    }
    return text;
}

class DatabaseExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handler captures this fixture, so it must be taken away again before the fixture is
        // destroyed. It answers OK at once, which lets an export go on without a person.
        juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow, const juxString& text,
                                       const juxString& title, int) {
            m_boxes.push_back({kind, text, title});
            return kAnswerOk;
        });
    }
    void TearDown() override {
        // Both connections are closed before the environment stops, because the databases they use
        // belong to it.
        m_source.CloseDatabase();
        m_target.CloseDatabase();
        m_env.Stop();
        juxSetMessageBoxHandler({});
    }

    // The target environment of the type and an SQLite source in its folder.
    bool Start(const juxString& targetType) {
        // False means that the environment for this type is not available; the caller decides what
        // follows. The source is SQLite whatever the target type is.
        if (!m_env.Start(targetType)) {
            return false;
        }
        m_source.SetDatabaseType(u"SQLITE");
        EXPECT_EQ(m_source.OpenDatabase(Utf8ToWide(m_env.Folder().File("source.db")), u"", -1, u"", u""), 1);
        return true;
    }
    // Kept apart from Start, since the script tests need no target and some tests first prepare
    // the source or the target's own tables.
    int OpenTarget() { return m_env.Open(m_target); }
    juxString ScriptPath() { return Utf8ToWide(m_env.Folder().File("export.sql")); }

    // Converts the script to UTF-8 with iconv, as a user would before loading it.
    std::string ScriptAsUtf8() {
        const std::string utf8 = m_env.Folder().File("export.utf8.sql");
        const std::string log = m_env.Folder().File("iconv.log");
        // The byte order is named outright because the script begins without a byte-order mark
        // from which iconv could find it.
        EXPECT_EQ(juxRunTool({"iconv", "-f", "UTF-16LE", "-t", "UTF-8", ScriptPath().ToUtf8()},
                             juxToolRun().Into(utf8).WithErrors()),
                  0)
            << juxTestFolder::ReadAll(log);
        return utf8;
    }

    // Loads the script into a new database of the type with the real client and opens it in loaded.
    void LoadScript(const juxString& type, juxDbSQL& loaded) {
        // The assertions in here end only this method, so a caller has to check HasFailure()
        // before it uses the loaded database.
        const std::string script = ScriptAsUtf8();
        const std::string log = m_env.Folder().File("client.log");
        loaded.SetDatabaseType(type);
        if (type == u"SQLITE") {
            const std::string file = m_env.Folder().File("loaded.db");
            // With -bail the client stops at the first failing statement and exits with an error,
            // so a bad line cannot be passed over and show up later as a puzzling difference in
            // rows.
            ASSERT_EQ(
                juxRunTool({"sqlite3", "-bail", file}, juxToolRun().From(script).Into(log).WithErrors()), 0)
                << juxTestFolder::ReadAll(log);
            ASSERT_EQ(loaded.OpenDatabase(Utf8ToWide(file), u"", -1, u"", u""), 1);
            return;
        }
        // The process number keeps test runs that share one server from using the same database
        // name.
        const std::string database = "juxload_" + std::to_string(::getpid());
        // utf8mb4 is needed because the source holds a character beyond the basic plane, which
        // takes four bytes in UTF-8.
        ASSERT_TRUE(m_env.Admin("CREATE DATABASE " + database + " CHARACTER SET utf8mb4"));
        // Registered straight after creation, so the database is dropped even when one of the
        // assertions below ends this method early.
        m_env.DropAtEnd(database);
        const MariaDbServerFacts& facts = *m_env.Facts();
        // The password goes through the environment, never on a command line.
        ASSERT_EQ(juxRunTool({"mariadb", "--no-defaults", "--socket=" + facts.socket, "--user=" + facts.user,
                              "--default-character-set=utf8mb4", database},
                             juxToolRun().From(script).Into(log).WithErrors().Setting("MYSQL_PWD=" +
                                                                                      facts.password)),
                  0)
            << juxTestFolder::ReadAll(log);
        ASSERT_EQ(loaded.OpenDatabase(Utf8ToWide(database), m_env.Host(), m_env.Port(), m_env.User(),
                                      m_env.Password()),
                  1);
    }

    SqlTestDatabase m_env;
    juxDbSQL m_source;
    juxDbSQL m_target;
    std::vector<Box> m_boxes;
};

// ---- Into another database, and as a script loaded by the real clients: per target dialect ---------

class DatabaseExportDialectTest : public DatabaseExportTest,
                                  public ::testing::WithParamInterface<const char16_t*> {
  protected:
    // The base comes first so that the message box handler is in place before an environment is
    // started. The parameter then chooses the target type, and later also the client that loads
    // the script.
    void SetUp() override {
        DatabaseExportTest::SetUp();
        if (!Start(GetParam())) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
    }
};

TEST_P(DatabaseExportDialectTest, CopyCarriesEveryTableColumnAndRowWithKeysAndStamps) {
    FillSource(m_source);
    // Catches a failed assertion inside the fill helpers, which on its own would not stop this
    // test.
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(OpenTarget(), 1);
    juxDatabaseExport exporter(m_source);
    ASSERT_EQ(exporter.ExportDatabase(m_target), 1) << exporter.GetOutcome().firstFailure.ToUtf8();
    // 11 rows of items and 2 of prices make 13. The empty table and the location table add nothing
    // to the count.
    EXPECT_EQ(exporter.GetOutcome().rows, static_cast<int64_t>(ItemRows().size() + 2));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Information);
    EXPECT_EQ(m_boxes[0].text, juxDatabaseExport::CopySuccessText);
    EXPECT_EQ(m_boxes[0].title, juxDatabaseExport::CopySuccessTitle);

    // Every column, the key and the time stamps included.
    ExpectSameRows(m_source, m_target);
    // Stored widths come through as they are, neither tripled again nor cut.
    for (const juxString& table : Tables(m_source)) {
        for (const juxString& column : Columns(m_source, table)) {
            EXPECT_EQ(Width(m_target, table, column), Width(m_source, table, column))
                << table.ToUtf8() << "." << column.ToUtf8();
        }
    }
    // Code was asked for with 10 and is stored as 30. Asking the target for 30 would widen it
    // again to 90, so the exporter has to turn the stored width back into a size first.
    EXPECT_EQ(Width(m_target, u"items", u"code"), 30);
    // A size of 100 is not widened, so here the stored width is itself the right size to ask for.
    EXPECT_EQ(Width(m_target, u"items", u"note"), 100);
}

TEST_P(DatabaseExportDialectTest, ScriptLoadsIntoTheRealClientWithTheSameRows) {
    FillSource(m_source);
    ASSERT_FALSE(HasFailure());
    juxDatabaseExport exporter(m_source);
    // The script is written from the source alone; no target database is open in this test.
    ASSERT_EQ(exporter.ExportToSqlScript(ScriptPath()), 1) << exporter.GetOutcome().firstFailure.ToUtf8();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Information);
    EXPECT_EQ(m_boxes[0].text, u"Database exported to " + ScriptPath());
    EXPECT_EQ(m_boxes[0].title, juxDatabaseExport::ScriptSuccessTitle);

    juxDbSQL loaded;
    LoadScript(GetParam(), loaded);
    ASSERT_FALSE(HasFailure());
    // The rows arrive whole, their time stamps included.
    ExpectSameRows(m_source, loaded);
    EXPECT_EQ(ReadRows(loaded, u"items", {u"updatedatetime"}),
              ReadRows(m_source, u"items", {u"updatedatetime"}));
    // The requested 40 stored as 120, now read from the column the real client declared from the
    // script's text.
    EXPECT_EQ(Width(loaded, u"items", u"name"), 120);
    loaded.CloseDatabase();
}

// The last argument turns the parameter into the test's name, giving endings such as /SQLITE, so
// that one dialect can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Targets, DatabaseExportDialectTest, ::testing::Values(u"SQLITE", u"MARIADB"),
                         [](const auto& info) { return juxString(info.param).ToUtf8(); });

// ---- The script's text ---------------------------------------------------------------------------------

TEST_F(DatabaseExportTest, ScriptIsUtf16LittleEndianStatementsOfTheFixedForms) {
    ASSERT_TRUE(Start(u"SQLITE"));
    // Two widths on either side of the widening: 10 appears in the script as 30 and 61 stays 61.
    // The value has a quote and ends with a backslash, the two characters that could close the
    // literal in the wrong place.
    Fill(m_source, u"t", {{u"a", juxDatabase::ColumnText, 10}, {u"b", juxDatabase::ColumnText, 61}},
         {{u"O'Brien \\", u""}});
    Fill(m_source, u"u", {{u"c", juxDatabase::ColumnText, 1}}, {});
    ASSERT_FALSE(HasFailure());
    // The key and the time stamps are made when the row is added, so they are read back and put
    // into the expected text below.
    const Rows row = ReadRows(m_source, u"t", {u"juxuid", u"CreatedDate", u"updatedatetime"});
    ASSERT_EQ(row.size(), 1u);

    juxDatabaseExport exporter(m_source);
    ASSERT_EQ(exporter.ExportToSqlScript(ScriptPath()), 1);
    const std::string bytes = juxTestFolder::ReadAll(ScriptPath().ToUtf8());
    ASSERT_GE(bytes.size(), 2u);
    // The explicit length of 2 is needed because the string would otherwise end at the zero byte.
    // A hyphen followed by zero is the first unit of the opening comment, low byte first.
    EXPECT_EQ(bytes.substr(0, 2), std::string("-\0", 2)) << "no byte-order mark, low byte first";
    const juxString text(DecodeUtf16Le(bytes));
    EXPECT_FALSE(text.Contains(u"\r", 1));

    std::vector<juxString> lines;
    text.Split(lines, u"\n");
    // The fixed positions below are indexed directly, so the test ends here when there are too few
    // lines.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(lines[0].StartsWith(
        u"-- SQL script of the tables and rows of a SQLITE database; dialect: STANDARD", 1))
        << lines[0].ToUtf8();
    // SQLite reads this line as a comment, while MariaDB executes it, and from then on a backslash
    // in a literal is an ordinary character, as in SQLite. NULLIF turns an empty mode into NULL,
    // which CONCAT_WS leaves out, so the result has no leading comma; an existing mode is kept in
    // front.
    EXPECT_EQ(
        lines[3],
        u"/*!40101 SET SESSION sql_mode=CONCAT_WS(',',NULLIF(@@sql_mode,''),'NO_BACKSLASH_ESCAPES') */;");
    EXPECT_TRUE(lines.back().IsEmpty()) << "the last statement ends with a line feed";
    // Starts after the four opening lines and stops before the empty piece that follows the last
    // line feed. One statement per line holds here because the values contain no line feed
    // themselves.
    for (size_t i = 4; i + 1 < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].EndsWith(u";", 1)) << lines[i].ToUtf8();
    }

    // The table is created with one column and the others are added one at a time. The INSERT
    // names its columns in another order than the ALTER lines, so its values follow that list: the
    // key, then the time stamp from row[0][2], then the creation date from row[0][1]. Fields
    // without a value are written as empty literals, not NULL.
    const juxString t =
        juxString(u"CREATE TABLE t(updatedatetime VARCHAR(50));\n"
                  u"ALTER TABLE t add juxuid VARCHAR(30);\n"
                  u"ALTER TABLE t add lastupdatedate VARCHAR(8);\n"
                  u"ALTER TABLE t add locationid VARCHAR(20);\n"
                  u"ALTER TABLE t add isactive VARCHAR(1);\n"
                  u"ALTER TABLE t add CreatedDate VARCHAR(10);\n"
                  u"ALTER TABLE t add a VARCHAR(30);\n"
                  u"ALTER TABLE t add b VARCHAR(61);\n"
                  u"INSERT INTO t(juxuid,lastupdatedate,updatedatetime,locationid,isactive,CreatedDate,a,b) "
                  u"VALUES('") +
        Utf8ToWide(row[0][0]) + u"','','" + Utf8ToWide(row[0][2]) + u"','','','" + Utf8ToWide(row[0][1]) +
        u"','O''Brien \\','');\n";
    EXPECT_TRUE(text.Contains(t, 1)) << text.ToUtf8();
    // A table without rows gives its structure only.
    const juxString u =
        juxString(u"CREATE TABLE u(updatedatetime VARCHAR(50));\n") +
        u"ALTER TABLE u add juxuid VARCHAR(30);\nALTER TABLE u add lastupdatedate VARCHAR(8);\n"
        u"ALTER TABLE u add locationid VARCHAR(20);\nALTER TABLE u add isactive VARCHAR(1);\n"
        u"ALTER TABLE u add CreatedDate VARCHAR(10);\nALTER TABLE u add c VARCHAR(3);\n";
    // Checked at the very end of the text, so an INSERT after the structure of the empty table
    // would make this fail.
    EXPECT_TRUE(text.EndsWith(u, 1)) << text.ToUtf8();
}

TEST_F(DatabaseExportTest, ScriptOfASqlServerDatabaseDeclaresNcharColumns) {
    ASSERT_TRUE(Start(u"SQLITE"));
    // Here the script acts as the server's contents: the tables set in it are what the recording
    // transport answers with when the exporter reads the source.
    auto script = std::make_shared<RecordingTransport::Script>();
    auto column = [](const char16_t* name, int width) {
        juxColumnRecord record;
        record.name = name;
        record.width = width;
        return record;
    };
    // The list has just three columns, so the expected text shows that the script declares what
    // the source has and does not add the other standard columns.
    script->tables[u"items"].columns = {column(u"juxuid", 30), column(u"updatedatetime", 17),
                                        column(u"name", 20)};
    script->tables[u"items"].rows = {{u"k1", u"20250101120000000", u"it's"}};
    juxDbSQL source;
    // The type word is compared without regard to case.
    source.SetDatabaseType(u"SqlServer");
    // The transport must be in place before OpenDatabase, which would otherwise look for a real
    // server.
    source.SetTransport(std::make_unique<RecordingTransport>(script));
    ASSERT_EQ(source.OpenDatabase(u"Provider=SQLOLEDB;Data Source=h", u"", -1, u"", u""), 1);

    juxDatabaseExport exporter(source);
    ASSERT_EQ(exporter.ExportToSqlScript(ScriptPath()), 1) << exporter.GetOutcome().firstFailure.ToUtf8();
    const juxString text(DecodeUtf16Le(juxTestFolder::ReadAll(ScriptPath().ToUtf8())));
    EXPECT_TRUE(text.Contains(u"dialect: SQLSERVER", 1)) << text.ToUtf8();
    // The time stamp column is part of CREATE TABLE with its fixed width of 50, not the 17 of the
    // source, and so gets no ALTER line. The other widths are written as they are stored, 30 and
    // 20, with no widening or narrowing.
    EXPECT_TRUE(text.Contains(u"CREATE TABLE items(updatedatetime VARCHAR(50));\n"
                              u"ALTER TABLE items add juxuid NCHAR(30);\n"
                              u"ALTER TABLE items add name NCHAR(20);\n"
                              u"INSERT INTO items(juxuid,updatedatetime,name) "
                              u"VALUES('k1','20250101120000000','it''s');\n",
                              1))
        << text.ToUtf8();
    source.CloseDatabase();
}

TEST_F(DatabaseExportTest, ExistingScriptFileIsLeftUntouched) {
    ASSERT_TRUE(Start(u"SQLITE"));
    FillSource(m_source);
    // Written under the same name that ScriptPath() gives, so the exporter meets a file at its own
    // destination.
    const std::string path = m_env.Folder().Write("export.sql", "keep me");
    juxDatabaseExport exporter(m_source);
    EXPECT_EQ(exporter.ExportToSqlScript(ScriptPath()), 0);
    EXPECT_EQ(juxTestFolder::ReadAll(path), "keep me");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_boxes[0].text, u"Error creating the output file " + ScriptPath());
    EXPECT_EQ(m_boxes[0].title, juxDatabaseExport::FileErrorTitle);
}

// ---- Failures ------------------------------------------------------------------------------------------

TEST_F(DatabaseExportTest, RowsTheTargetRefusesMakeTheCopyFailAndTheRestArrives) {
    ASSERT_TRUE(Start(u"SQLITE"));
    FillSource(m_source);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(OpenTarget(), 1);
    // The target's own table refuses one of the rows.
    ASSERT_EQ(m_target.ExecuteSQL(u"CREATE TABLE items(juxuid VARCHAR(30), name VARCHAR(120) "
                                  u"CHECK(name NOT LIKE '%Brien%'))",
                                  0),
              1);
    juxDatabaseExport exporter(m_source);
    EXPECT_EQ(exporter.ExportDatabase(m_target), 0);
    const juxDatabaseExport::Outcome& outcome = exporter.GetOutcome();
    EXPECT_EQ(outcome.failedTables, 1);
    EXPECT_EQ(outcome.failedRows, 1);
    // 13 rows in the source less the refused one give 12, written here as 11 + 1.
    EXPECT_EQ(outcome.rows, static_cast<int64_t>(ItemRows().size() + 1));
    EXPECT_TRUE(outcome.firstFailure.StartsWith(u"items: ", 1)) << outcome.firstFailure.ToUtf8();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_boxes[0].title, juxDatabaseExport::ExportErrorTitle);
    // The four tables are items, prices, empties and the location table. A table with one refused
    // row counts as failed although its other rows arrived.
    EXPECT_TRUE(m_boxes[0].text.Contains(u"1 of 4 tables", 1)) << m_boxes[0].text.ToUtf8();
    EXPECT_TRUE(m_boxes[0].text.Contains(u"1 rows", 1)) << m_boxes[0].text.ToUtf8();

    const std::vector<juxString> priceColumns = Columns(m_source, u"prices");
    EXPECT_EQ(ReadRows(m_target, u"prices", priceColumns), ReadRows(m_source, u"prices", priceColumns));
    // Ten of the eleven rows: the refusal of one row does not stop or undo the others.
    EXPECT_EQ(ReadRows(m_target, u"items", {u"code"}).size(), ItemRows().size() - 1);
}

TEST_F(DatabaseExportTest, TablesThatCannotBeCopiedAreFailuresAndTheOthersArrive) {
    ASSERT_TRUE(Start(u"SQLITE"));
    FillSource(m_source);
    // A name that would change what a statement does, and a target column that takes no text.
    ASSERT_EQ(m_source.ExecuteSQL(u"CREATE TABLE \"odd name\"(juxuid VARCHAR(30))", 0), 1);
    ASSERT_EQ(OpenTarget(), 1);
    // The table exists beforehand with amount as INTEGER, so the exporter finds a column it cannot
    // use for the text it writes.
    ASSERT_EQ(m_target.ExecuteSQL(u"CREATE TABLE prices(juxuid VARCHAR(30), amount INTEGER)", 0), 1);

    juxDatabaseExport exporter(m_source);
    EXPECT_EQ(exporter.ExportDatabase(m_target), 0);
    EXPECT_EQ(exporter.GetOutcome().failedTables, 2);
    // Tables are handled in name order, so odd name fails before prices and is the failure that is
    // kept.
    EXPECT_TRUE(exporter.GetOutcome().firstFailure.StartsWith(u"odd name: ", 1));
    // The unsuitable column is found before any row is written, so prices stays empty instead of
    // half filled.
    EXPECT_TRUE(ReadRows(m_target, u"prices", {u"juxuid"}).empty());
    const std::vector<juxString> itemColumns = Columns(m_source, u"items");
    EXPECT_EQ(ReadRows(m_target, u"items", itemColumns), ReadRows(m_source, u"items", itemColumns));

    // The script is all or nothing: no partial file stays.
    m_boxes.clear();
    // The same source, with its odd table name, now goes to a script, where a single table that
    // cannot be written fails the whole file.
    EXPECT_EQ(exporter.ExportToSqlScript(ScriptPath()), 0);
    EXPECT_EQ(::access(ScriptPath().ToUtf8().c_str(), F_OK), -1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, juxDatabaseExport::ExportErrorText);
    EXPECT_EQ(m_boxes[0].title, juxDatabaseExport::ExportErrorTitle);
}

// A source whose structure of one table cannot be read, as a damaged catalogue gives.
class UnreadableTableSource : public juxDbSQL {
  public:
    // Fails for prices alone and passes other tables to the real method, so the tables before it
    // copy normally and the stop can be placed exactly.
    int GetTableInfo(TableStructure& structure, const juxString& table) override {
        return table == u"prices" ? 0 : juxDbSQL::GetTableInfo(structure, table);
    }
};

TEST_F(DatabaseExportTest, UnreadableStructureStopsTheCopyAtThatTable) {
    ASSERT_TRUE(Start(u"SQLITE"));
    UnreadableTableSource source;
    source.SetDatabaseType(u"SQLITE");
    ASSERT_EQ(source.OpenDatabase(Utf8ToWide(m_env.Folder().File("unreadable.db")), u"", -1, u"", u""), 1);
    FillSource(source);
    ASSERT_EQ(OpenTarget(), 1);

    juxDatabaseExport exporter(source);
    EXPECT_EQ(exporter.ExportDatabase(m_target), 0);
    // A single box, the fatal one: the copy ends there without the summary that refused rows give.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_boxes[0].text, u"Error retrieving the schema of table: prices");
    EXPECT_EQ(m_boxes[0].title, u"FATAL ERROR");
    // Tables come in name order: those before it were copied, those after it not.
    const std::vector<juxString> itemColumns = Columns(source, u"items");
    EXPECT_EQ(ReadRows(m_target, u"items", itemColumns), ReadRows(source, u"items", itemColumns));
    // The table was made before its structure was asked for, and never got its own columns.
    EXPECT_EQ(Width(m_target, u"prices", u"code"), -1);
    source.CloseDatabase();
}

// ---- A record-file source ------------------------------------------------------------------------------

class RecordFileExportTest : public DatabaseExportTest {
  protected:
    // Creates the record file and opens it. A test that needs just table structures passes false;
    // with true the method also tries out recordsets and skips the test when the engine does not
    // offer them. GTEST_SKIP leaves only this method, but when it is called during SetUp the test
    // body is not run.
    void OpenRecordFile(bool needRecordsets) {
        const juxString path = Utf8ToWide(m_env.Folder().File("station.jdb"));
        ASSERT_EQ(m_records.CreateDatabase(path, u"", u"", -1, u"", u""), 1);
        ASSERT_EQ(m_records.OpenDatabase(path, u"", -1, u"", u""), 1);
        if (!needRecordsets) {
            return;
        }
        uint32_t id = 0;
        m_records.CreateRecordset(id);
        // The location table is used for the trial because a new database already has it.
        if (!m_records.RecordsetOpen(id, u"system_locations_table1234")) {
            GTEST_SKIP() << "record-file recordsets not available";
        }
        // The export moves through the rows; until the engine's navigation exists it answers so.
        const int moved = m_records.RecordsetMoveFirst(id);
        juxString reason;
        // The reason is fetched straight after the move, before closing the recordset can touch
        // the error text.
        m_records.GetLastErrorText(reason);
        m_records.RecordsetClose(id);
        // A move also answers 0 when the table has no rows, so the error text must confirm that
        // navigation is lacking before the test is skipped.
        if (!moved && reason.Contains(u"Not available", 0)) {
            GTEST_SKIP() << "record-file navigation not available";
        }
    }
    // The record file lies in the environment's folder, so it is closed before the base class
    // stops the environment.
    void TearDown() override {
        m_records.CloseDatabase();
        DatabaseExportTest::TearDown();
    }

    juxDb m_records;
};

// The record-file engine stores 3 x size for text, 15 for an integer and digits + decimals + 1 for a
// number: the target is asked for sizes that give those widths back, not for the stored widths.
TEST_F(RecordFileExportTest, ColumnsKeepTheirStoredWidthsInEveryTarget) {
    ASSERT_TRUE(Start(u"SQLITE"));
    OpenRecordFile(false);
    m_records.CreateTable(u"parts");
    ASSERT_EQ(m_records.AddColumn(u"parts", u"code", juxDatabase::ColumnText, 100, 10, 0, 0, 0, 0, 0, u""),
              1);
    // The record-file engine triples this size as well and stores 300, where the SQL object would
    // keep 100. The exporter therefore needs a different size for each kind of target to reach the
    // same width.
    ASSERT_EQ(m_records.AddColumn(u"parts", u"note", juxDatabase::ColumnText, 100, 100, 0, 0, 0, 0, 0, u""),
              1);
    ASSERT_EQ(m_records.AddColumn(u"parts", u"count", juxDatabase::ColumnInteger, 100, 0, 0, 0, 1, 0, 0, u""),
              1);
    // 8 digits and 2 decimals give a stored width of 8 + 2 + 1 = 11.
    ASSERT_EQ(m_records.AddColumn(u"parts", u"price", juxDatabase::ColumnNumber, 100, 0, 8, 2, 1, 0, 0, u""),
              1);
    ASSERT_EQ(OpenTarget(), 1);
    // A second record file as target: the same source is copied to both kinds, so the size
    // conversion is checked for each engine's own rule.
    juxDb records;
    const juxString recordPath = Utf8ToWide(m_env.Folder().File("copy.jdb"));
    ASSERT_EQ(records.CreateDatabase(recordPath, u"", u"", -1, u"", u""), 1);
    ASSERT_EQ(records.OpenDatabase(recordPath, u"", -1, u"", u""), 1);

    juxDatabaseExport exporter(m_records);
    exporter.ExportDatabase(m_target);
    exporter.ExportDatabase(records);
    // The text columns keep 30 and 300 in both kinds. The numeric ones keep 15 and 11 in a record
    // file but become 30 in SQL, where the type and not the source's width decides.
    const struct {
        const char16_t* column;
        int recordFile;
        int sql;
    } cases[] = {{u"code", 30, 30}, {u"note", 300, 300}, {u"count", 15, 30}, {u"price", 11, 30}};
    for (const auto& entry : cases) {
        // The source's own width is checked too, so a change in how the engine stores columns can
        // be told from a change in the export.
        EXPECT_EQ(Width(m_records, u"parts", entry.column), entry.recordFile)
            << juxString(entry.column).ToUtf8();
        EXPECT_EQ(Width(records, u"parts", entry.column), entry.recordFile)
            << juxString(entry.column).ToUtf8();
        EXPECT_EQ(Width(m_target, u"parts", entry.column), entry.sql) << juxString(entry.column).ToUtf8();
    }
    records.CloseDatabase();
}

class RecordFileDialectTest : public RecordFileExportTest,
                              public ::testing::WithParamInterface<const char16_t*> {
  protected:
    void SetUp() override {
        // The order matters: the base installs the box handler, Start then provides the folder,
        // and OpenRecordFile creates its file in that folder.
        RecordFileExportTest::SetUp();
        if (!Start(GetParam())) {
            JUX_REQUIRE_MARIADB(m_env.Facts(), m_env.Reason());
        }
        OpenRecordFile(true);
    }
};

TEST_P(RecordFileDialectTest, RecordFileDatabaseArrivesWholeAndLoadsFromItsScript) {
    // The record file takes the place of the SQLite source, filled with the same tables, so its
    // rows must pass the same comparisons.
    FillSource(m_records);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(OpenTarget(), 1);
    juxDatabaseExport exporter(m_records);
    ASSERT_EQ(exporter.ExportDatabase(m_target), 1) << exporter.GetOutcome().firstFailure.ToUtf8();
    ExpectSameRows(m_records, m_target);
    // Record-file rows are known by their place; in SQL each gets its own key.
    std::vector<std::string> keys;
    // The keys are read from the target, where they are given out during the copy; each is
    // expected to be 22 characters long.
    for (const auto& row : ReadRows(m_target, u"items", {u"juxuid"})) {
        EXPECT_EQ(row[0].size(), 22u);
        keys.push_back(row[0]);
    }
    std::sort(keys.begin(), keys.end());
    // After sorting, equal keys would stand side by side, so finding no equal neighbours proves
    // that all keys differ.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());

    // The same exporter writes the script after the copy, so its outcome has to describe this
    // second run when the assertion prints it.
    ASSERT_EQ(exporter.ExportToSqlScript(ScriptPath()), 1) << exporter.GetOutcome().firstFailure.ToUtf8();
    juxDbSQL loaded;
    LoadScript(GetParam(), loaded);
    ASSERT_FALSE(HasFailure());
    // The update stamp is left out of this comparison on both sides; the other columns of the
    // loaded rows must equal the record file's.
    ExpectSameRows(m_records, loaded, u"updatedatetime");
    loaded.CloseDatabase();
}

INSTANTIATE_TEST_SUITE_P(Targets, RecordFileDialectTest, ::testing::Values(u"SQLITE", u"MARIADB"),
                         [](const auto& info) { return juxString(info.param).ToUtf8(); });

} // namespace
