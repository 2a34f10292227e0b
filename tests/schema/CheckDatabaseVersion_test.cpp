// The version check on the application's database, with the toolkit's main frame on the headless
// backend and its boxes recorded: which stored versions count as outdated, newer or the same, under the
// C locale and a decimal-comma one, that the check writes nothing, and the upgrade road it starts.
#include "schema/CheckDatabaseVersion.h"

#include "DateIndexes.h"
#include "SchemaTestDatabase.h"
#include "TableRows.h"
#include "core/juxApplication.h"
#include "core/juxFieldKey.h"
#include "core/juxFile.h"
#include "core/juxUtilities.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/InsertDefaultRows.h"
#include "schema/StoreDatabaseVersion.h"
#include "tests/ui/window/WindowFixture.h"
#include "support/juxMessageBoxRecorder.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kProgramVersion = u"11.97";
// A path the application object takes for its settings file; no file is there, so nothing is read.
constexpr const char16_t* kSettingsPath = u"/nonexistent/juxgas/juxGas.ini";

// The database as g_theApp's, the toolkit on the headless backend (so the main frame's window owns the
// boxes shown on it), and every box recorded; questions are answered yes, as by the user confirming a
// rebuild.
class ApplicationScope {
  public:
    explicit ApplicationScope(juxDatabase& database) {
        juxInstallToolkit(&m_platform);
        m_recorder.SetQuestionAnswer(kAnswerYes);
        // Not owned: the test's database outlives the scope.
        juxApplication::SetDatabaseFactory([&database](const juxDatabaseRequest&) {
            return juxDatabaseOwner(&database, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(kSettingsPath);
    }
    ~ApplicationScope() {
        juxApplication::SetDatabaseFactory({});
        g_theApp().CreateDatabaseObject(kSettingsPath);
        juxInstallToolkit(nullptr);
    }
    ApplicationScope(const ApplicationScope&) = delete;
    ApplicationScope& operator=(const ApplicationScope&) = delete;

    std::vector<juxRecordedBox>& Boxes() { return m_recorder.boxes; }

  private:
    platform::HeadlessPlatform m_platform;
    juxMessageBoxRecorder m_recorder;
};

// The process's locale for the length of a scope.
class LocaleScope {
  public:
    explicit LocaleScope(const char* name) : m_name(name) {
        m_saved = std::setlocale(LC_ALL, nullptr);
        m_set = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleScope() { std::setlocale(LC_ALL, m_saved.c_str()); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    bool IsSet() const { return m_set; }

  private:
    std::string m_name;
    std::string m_saved;
    bool m_set = false;
};

enum class Box { None, Outdated, OlderSoftware };

struct StoredVersion {
    const char16_t* isactive;
    const char16_t* versionno;
};

struct VersionCase {
    const char* name;
    bool table;
    std::vector<StoredVersion> rows;
    int result;
    Box box;
    // Two active rows: the row that RecordsetMoveFirst gives decides, whichever it is.
    bool firstRowDecides = false;
};

const std::vector<VersionCase> kVersionCases = {
    {"the program's version", true, {{u"Y", u"11.97"}}, 1, Box::None},
    {"one step older", true, {{u"Y", u"11.96"}}, 0, Box::Outdated},
    {"one step newer", true, {{u"Y", u"11.98"}}, 1, Box::OlderSoftware},
    {"half a step newer", true, {{u"Y", u"11.975"}}, 1, Box::None},
    {"half a step older", true, {{u"Y", u"11.965"}}, 1, Box::None},
    {"an empty version", true, {{u"Y", u""}}, 0, Box::Outdated},
    {"a version that is no number", true, {{u"Y", u"abc"}}, 0, Box::Outdated},
    {"no row", true, {}, 0, Box::Outdated},
    {"no table", false, {}, 0, Box::Outdated},
    {"only an inactive row", true, {{u"N", u"11.97"}}, 0, Box::Outdated},
    {"two active rows", true, {{u"Y", u"11.90"}, {u"Y", u"11.97"}}, -1, Box::None, true},
};

void CreateVersionTable(juxDatabase& db) {
    for (const juxSchemaTable& table : DatabaseTables()) {
        if (juxString(table.name) == u"databaseversion") {
            CreateSchemaTable(db, table);
        }
    }
}

void ExpectBox(const std::vector<juxRecordedBox>& boxes, Box box, juxNativeWindow owner) {
    if (box == Box::None) {
        EXPECT_TRUE(boxes.empty()) << boxes.front().title.ToUtf8();
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    // A warning box carries an OK button only.
    EXPECT_EQ(boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(boxes[0].owner, owner);
    if (box == Box::Outdated) {
        EXPECT_EQ(boxes[0].title, u"Warning");
        EXPECT_EQ(boxes[0].text, u"Your database is outdated. Click OK to rebuild the database.");
    } else {
        EXPECT_EQ(boxes[0].title, u"You are running an older version of the software");
        EXPECT_EQ(boxes[0].text, juxString(u"You are using an older version of the software, please download "
                                           u"the latest update from\nour website at ") +
                                     kProductWebSite + u".");
    }
}

class CheckDatabaseVersionTest : public ::testing::TestWithParam<const char16_t*> {
  protected:
    void RunCases() {
        for (const VersionCase& c : kVersionCases) {
            SCOPED_TRACE(c.name);
            SchemaTestDatabase env;
            ASSERT_TRUE(env.Start(GetParam())) << env.Reason();
            juxDatabase& db = *env.Get();
            if (c.table) {
                CreateVersionTable(db);
            }
            for (const StoredVersion& row : c.rows) {
                AddRow(db, u"databaseversion", {{u"isactive", row.isactive}, {u"versionno", row.versionno}});
            }
            int expected = c.result;
            Box box = c.box;
            if (c.firstRowDecides) {
                const std::vector<std::string> rows = ReadRows(db, u"databaseversion", {u"versionno"});
                ASSERT_EQ(rows.size(), 2u);
                expected = rows.front() == "11.97" ? 1 : 0;
                box = expected == 1 ? Box::None : Box::Outdated;
            }
            const std::string fileBefore =
                env.IsSql() ? std::string() : juxTestFolder::ReadAll(env.DataFilePath().ToUtf8());
            {
                ApplicationScope app(db);
                TestFrame frame;
                EXPECT_EQ(CheckDatabaseVersion(kProgramVersion), expected);
                ExpectBox(app.Boxes(), box, frame.GetHandle());
            }
            if (!env.IsSql()) {
                EXPECT_EQ(juxTestFolder::ReadAll(env.DataFilePath().ToUtf8()), fileBefore)
                    << "the check wrote to the data file";
            }
            env.Stop();
        }
    }
};

TEST_P(CheckDatabaseVersionTest, StoredVersionDecidesTheResultAndTheBox) {
    RunCases();
}

// A locale-bound conversion would read "11.97" and "11.90" both as 11 here.
TEST_P(CheckDatabaseVersionTest, DecimalCommaLocaleChangesNothing) {
    LocaleScope locale("de_DE.UTF-8");
    ASSERT_TRUE(locale.IsSet()) << "the de_DE.UTF-8 locale is missing (scripts/install-deps)";
    ASSERT_EQ(std::strtod("11.97", nullptr), 11.0) << "the locale reads a decimal comma";
    RunCases();
}

TEST_P(CheckDatabaseVersionTest, WithoutAMainFrameTheBoxHasNoOwner) {
    SchemaTestDatabase env;
    ASSERT_TRUE(env.Start(GetParam())) << env.Reason();
    ApplicationScope app(*env.Get());
    EXPECT_EQ(CheckDatabaseVersion(kProgramVersion), 0);
    ExpectBox(app.Boxes(), Box::Outdated, 0);
    env.Stop();
}

// The road of an upgrade as the shell composes it: the check finds the database outdated, the rebuild
// brings the schema up to date, seeds what is missing, lets the database rebuild itself and stores the
// program version; every old row is kept and the next check is silent.
TEST_P(CheckDatabaseVersionTest, OutdatedDatabaseIsRebuiltAndTheNextCheckIsSilent) {
    SchemaTestDatabase env;
    ASSERT_TRUE(env.Start(GetParam())) << env.Reason();
    juxDatabase& db = *env.Get();
    juxFieldKey::Install(juxFieldKey({1, 4, 1, 4, 2, 1, 3, 5, 6, 2, 3, 7, 3, 0, 9, 5}));
    std::vector<juxSchemaTable> older;
    for (const juxSchemaTable& table : DatabaseTables()) {
        if (juxString(table.name) != u"prepaid_services") {
            older.push_back(table);
        }
    }
    CreateSchemaTables(db, older);
    AddRow(db, u"databaseversion", {{u"versionno", u"11.96"}});
    AddRow(db, u"states", {{u"abbreviation", u"ZZ"}, {u"statename", u"Nowhere"}});
    AddRow(db, u"customers", {{u"customerfirstname", u"Ada"}, {u"customerlastname", u"Lovelace"}});
    TableStructure structure;
    ASSERT_EQ(db.GetTableInfo(structure, u"prepaid_services"), 0);
    {
        ApplicationScope app(db);
        TestFrame frame;
        ASSERT_EQ(CheckDatabaseVersion(kProgramVersion), 0);
        ExpectBox(app.Boxes(), Box::Outdated, frame.GetHandle());

        CreateDatabaseTables(&db);
        InsertDefaultRows(&db);
        EXPECT_EQ(db.RebuildDatabase(), 1);
        EXPECT_EQ(StoreDatabaseVersion(&db, kProgramVersion), 1);
        app.Boxes().clear();
        EXPECT_EQ(CheckDatabaseVersion(kProgramVersion), 1);
        EXPECT_TRUE(app.Boxes().empty());
    }
    ASSERT_TRUE(env.Reopen());
    EXPECT_EQ(ReadRows(db, u"databaseversion", {u"versionno"}), std::vector<std::string>{"11.97"});
    EXPECT_EQ(db.GetTableInfo(structure, u"prepaid_services"), 1);
    EXPECT_EQ(ReadRows(db, u"states", {u"abbreviation", u"statename"}),
              std::vector<std::string>{"ZZ|Nowhere"});
    EXPECT_EQ(ReadRows(db, u"customers", {u"customerfirstname", u"customerlastname"}),
              std::vector<std::string>{"Ada|Lovelace"});
    EXPECT_EQ(ReadRows(db, u"currency_denominations", {u"denomination1"}), std::vector<std::string>{"100"});
    juxFieldKey::Uninstall();
    env.Stop();
}

// A data file cut short: the table records past the cut cannot be read. That is no outdated database:
// the box says the database could not be read and where the rebuild keeps its copy.
TEST(CheckDatabaseVersionDamage, ADataFileWhoseTablesCannotBeReadIsNotCalledOutdated) {
    SchemaTestDatabase env;
    ASSERT_TRUE(env.Start(juxDatabase::TypeRecordFile)) << env.Reason();
    juxDatabase& db = *env.Get();
    CreateDatabaseTables(&db);
    ASSERT_EQ(StoreDatabaseVersion(&db, kProgramVersion), 1);
    db.CloseDatabase();
    const std::string path = env.DataFilePath().ToUtf8();
    const std::string whole = juxTestFolder::ReadAll(path);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(whole.size() / 2)), 0);
    ASSERT_TRUE(env.Reopen());
    std::vector<juxString> tables;
    ASSERT_EQ(db.getTablesList(tables), 0) << "the cut must fall inside the table chain";
    {
        ApplicationScope app(db);
        EXPECT_EQ(CheckDatabaseVersion(kProgramVersion), 0) << "the rebuild is still the way out";
        ASSERT_EQ(app.Boxes().size(), 1u);
        const juxString& text = app.Boxes()[0].text;
        EXPECT_EQ(app.Boxes()[0].title, u"Warning");
        EXPECT_TRUE(text.StartsWith(u"Your database could not be read", 1)) << text.ToUtf8();
        EXPECT_FALSE(text.Contains(u"outdated", 0)) << text.ToUtf8();
        EXPECT_TRUE(text.Contains(juxDb::GetBackupFolder(), 1)) << text.ToUtf8();
        EXPECT_EQ(juxDb::GetBackupFolder(), juxFile::GetProgramsDrive() + u"QuillmarBackups/");
    }
    env.Stop();
}

// A database at the program's version, made before the date indexes and the key column's indexes, with
// rows in every dated table: the rebuild (the same steps as the login card's) adds the indexes, keeps
// every row and the stored version, and the version check stays silent, so no version step is needed.
class DateIndexRebuildTest : public ::testing::TestWithParam<const char16_t*> {};

TEST_P(DateIndexRebuildTest, RebuildAddsTheDateAndKeyIndexesAndKeepsRowsAndVersion) {
    SchemaTestDatabase env;
    if (!env.Start(GetParam())) {
        JUX_REQUIRE_MARIADB(env.Server().Facts(), env.Reason());
        FAIL() << env.Reason();
    }
    juxDatabase& db = *env.Get();
    juxFieldKey::Install(juxFieldKey({1, 4, 1, 4, 2, 1, 3, 5, 6, 2, 3, 7, 3, 0, 9, 5}));
    const SchemaWithoutDateIndexes older;
    ASSERT_EQ(older.Removed(), std::size(kDateIndexes));
    ASSERT_TRUE(env.CreateTables(older.Tables())) << env.Reason();
    ASSERT_EQ(StoreDatabaseVersion(&db, kProgramVersion), 1);
    std::vector<juxString> dated;
    int number = 0;
    for (const DateIndex& index : kDateIndexes) {
        if (std::find(dated.begin(), dated.end(), juxString(index.table)) != dated.end()) {
            continue;
        }
        dated.emplace_back(index.table);
        for (const char16_t* day : {u"20240305", u"20240306"}) {
            std::vector<std::pair<juxString, juxString>> values{{u"sdate", day}};
            // Numbers of their own in the columns of unique indexes.
            for (const juxSchemaTable& table : older.Tables()) {
                for (const juxSchemaIndex& unique : table.indexes) {
                    if (dated.back() == table.name && unique.unique) {
                        values.emplace_back(unique.column, juxString::FromInt(7000 + ++number));
                    }
                }
            }
            AddRow(db, index.table, values);
        }
    }
    for (const DateIndex& index : kDateIndexes) {
        ASSERT_EQ(env.Index(index.table, index.column), SchemaTestDatabase::IndexKind::Missing)
            << juxString(index.table).ToUtf8() << "." << juxString(index.column).ToUtf8();
    }
    for (const juxSchemaTable& table : older.Tables()) {
        const juxString name = juxString(table.name) + u"_juxuid";
        ASSERT_EQ(env.Sql().ExecuteSQL(u"DROP INDEX " + name +
                                           (env.IsMariaDb() ? u" ON " + juxString(table.name) : juxString()),
                                       0),
                  1)
            << name.ToUtf8();
        ASSERT_EQ(env.Index(table.name, u"juxuid"), SchemaTestDatabase::IndexKind::Missing);
    }
    {
        ApplicationScope app(db);
        TestFrame frame;
        ASSERT_EQ(CheckDatabaseVersion(kProgramVersion), 1) << "the same version asks for no rebuild";
        CreateDatabaseTables(&db);
        InsertDefaultRows(&db);
        EXPECT_EQ(db.RebuildDatabase(), 1);
        EXPECT_EQ(StoreDatabaseVersion(&db, kProgramVersion), 1);
        EXPECT_EQ(CheckDatabaseVersion(kProgramVersion), 1);
        EXPECT_TRUE(app.Boxes().empty());
    }
    ASSERT_TRUE(env.Reopen());
    for (const DateIndex& index : kDateIndexes) {
        EXPECT_EQ(env.Index(index.table, index.column), SchemaTestDatabase::IndexKind::Plain)
            << juxString(index.table).ToUtf8() << "." << juxString(index.column).ToUtf8();
    }
    for (const juxSchemaTable& table : older.Tables()) {
        EXPECT_EQ(env.Index(table.name, u"juxuid"), SchemaTestDatabase::IndexKind::Plain)
            << juxString(table.name).ToUtf8();
    }
    for (const juxString& table : dated) {
        EXPECT_EQ(ReadRows(db, table, {u"sdate"}), (std::vector<std::string>{"20240305", "20240306"}))
            << table.ToUtf8();
    }
    EXPECT_EQ(ReadRows(db, u"databaseversion", {u"versionno"}), std::vector<std::string>{"11.97"});
    juxFieldKey::Uninstall();
    env.Stop();
}

INSTANTIATE_TEST_SUITE_P(Backends, DateIndexRebuildTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb), SchemaBackendName);

INSTANTIATE_TEST_SUITE_P(Backends, CheckDatabaseVersionTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite),
                         SchemaBackendName);

} // namespace
