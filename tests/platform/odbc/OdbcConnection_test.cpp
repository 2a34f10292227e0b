// The ODBC connections for real: the same cases against the private MariaDB server that
// scripts/services/mariadb.sh starts (through the MariaDB ODBC driver) and against an SQLite file
// (through the SQLite ODBC driver). Cursor reads by position and name, wide text and NULL,
// transactions, the catalogue lists, driver errors and failed connections.
//
// Without the server or a driver the cases skip with the reason; under CI=true they fail instead,
// because there everything they need is installed and started.
#include "platform/odbc/OdbcConnection.h"
#include "platform/odbc/OdbcConnectionText.h"
#include "platform/odbc/OdbcError.h"
#include "tests/support/juxNeedService.h"
#include "tests/support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

std::u16string Wide(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// A driver library as its Debian package installs it: /usr/lib/<multiarch>/odbc/<file>.
std::optional<fs::path> FindDriver(const std::string& file) {
    std::error_code error;
    for (const fs::path& base : {fs::path("/usr/lib"), fs::path("/usr/local/lib")}) {
        if (fs::exists(base / "odbc" / file, error)) {
            return base / "odbc" / file;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(base, error)) {
            fs::path candidate = entry.path() / "odbc" / file;
            if (fs::exists(candidate, error)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

// The connection facts the server script writes: KEY=value lines.
std::map<std::string, std::string> ReadServerFacts(std::string& why) {
    fs::path file;
    if (const char* given = std::getenv("JUX_MARIADB_ENV")) {
        file = given;
    } else {
        file = fs::path(JUX_TEST_DATA_DIR).parent_path().parent_path() / "build" / "services" / "mariadb.env";
    }
    std::ifstream in(file);
    std::map<std::string, std::string> facts;
    if (!in) {
        why = "no MariaDB test server: " + file.string() + " is missing (scripts/services/mariadb.sh start)";
        return facts;
    }
    std::string line;
    while (std::getline(in, line)) {
        size_t equals = line.find('=');
        if (equals != std::string::npos) {
            facts[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return facts;
}

// One database reached through its ODBC driver: how to connect, and a fresh place for the tables.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* GetName() const = 0;
    // The connection string, or nullopt with the reason when this backend is not available.
    virtual std::optional<std::u16string> ConnectionString(std::string& why) = 0;
    // A connection string whose connect is refused by the driver.
    virtual std::u16string RefusedConnectionString() = 0;
};

class MariaDbBackend : public Backend {
  public:
    const char* GetName() const override { return "MariaDB"; }

    std::optional<std::u16string> ConnectionString(std::string& why) override {
        std::optional<fs::path> driver = FindDriver("libmaodbc.so");
        if (!driver) {
            why = "the MariaDB ODBC driver (odbc-mariadb) is not installed";
            return std::nullopt;
        }
        std::map<std::string, std::string> facts = ReadServerFacts(why);
        if (facts.empty()) {
            return std::nullopt;
        }
        m_facts = facts;
        m_driver = *driver;
        return Build(facts["JUX_MARIADB_PASSWORD"]);
    }

    std::u16string RefusedConnectionString() override { return Build("not-the-password"); }

    // Another user (one with no rights on the test database) connects without a database.
    std::u16string Build(const std::string& password, const std::string& otherUser = {}) {
        std::u16string text = OdbcQuotedEntry(u"Driver", Wide(m_driver.string())) + u";" +
                              OdbcQuotedEntry(u"Server", Wide(m_facts["JUX_MARIADB_HOST"])) + u";" +
                              OdbcQuotedEntry(u"Port", Wide(m_facts["JUX_MARIADB_PORT"])) + u";";
        if (otherUser.empty()) {
            text += OdbcQuotedEntry(u"Database", Wide(m_facts["JUX_MARIADB_DATABASE"])) + u";" +
                    OdbcQuotedEntry(u"UID", Wide(m_facts["JUX_MARIADB_USER"]));
        } else {
            text += OdbcQuotedEntry(u"UID", Wide(otherUser));
        }
        return text + u";" + OdbcQuotedEntry(u"PWD", Wide(password));
    }

  private:
    std::map<std::string, std::string> m_facts;
    fs::path m_driver;
};

class SqliteBackend : public Backend {
  public:
    const char* GetName() const override { return "SQLite"; }

    std::optional<std::u16string> ConnectionString(std::string& why) override {
        std::optional<fs::path> driver = FindDriver("libsqlite3odbc.so");
        if (!driver) {
            why = "the SQLite ODBC driver (libsqliteodbc) is not installed";
            return std::nullopt;
        }
        m_driver = *driver;
        m_folder = std::make_unique<juxTestFolder>();
        return Build(m_folder->File("test.db"));
    }

    // A database file in a folder that does not exist cannot be created.
    std::u16string RefusedConnectionString() override { return Build(m_folder->File("missing/test.db")); }

  private:
    // This driver takes its values as written, braces included; the temporary path holds no ";".
    std::u16string Build(const fs::path& file) {
        return OdbcQuotedEntry(u"Driver", Wide(m_driver.string())) + u";Database=" + Wide(file.string());
    }

  private:
    fs::path m_driver;
    std::unique_ptr<juxTestFolder> m_folder;
};

enum class BackendKind { MariaDb, Sqlite };

class OdbcConnectionTest : public testing::TestWithParam<BackendKind> {
  protected:
    void SetUp() override {
        if (GetParam() == BackendKind::MariaDb) {
            m_backend = std::make_unique<MariaDbBackend>();
        } else {
            m_backend = std::make_unique<SqliteBackend>();
        }
        std::string why;
        std::optional<std::u16string> text = m_backend->ConnectionString(why);
        JUX_NEED_SERVICE(text.has_value(), m_backend->GetName() + std::string(": ") + why);
        m_connectionString = *text;
        // Tests run in parallel against one MariaDB database: each names its tables by itself.
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        name = name.substr(0, name.find('/'));
        m_table = u"odbc_" + Wide(name) + u"_" + Wide(std::to_string(getpid()));
        for (char16_t& c : m_table) {
            if (c >= u'A' && c <= u'Z') {
                c = static_cast<char16_t>(c + 32);
            }
        }
        m_connection.Open(m_connectionString);
    }

    void TearDown() override {
        if (m_connection.GetState() == OdbcObjectState::Open) {
            for (const std::u16string& table : m_created) {
                m_connection.Execute(u"DROP TABLE IF EXISTS " + table);
            }
        }
    }

    void CreateTable(const std::u16string& name, const std::u16string& columns) {
        m_connection.Execute(u"DROP TABLE IF EXISTS " + name);
        m_connection.Execute(u"CREATE TABLE " + name + u" (" + columns + u")");
        m_created.push_back(name);
    }

    std::u16string CountRows(OdbcConnection& connection) {
        OdbcRecordset rows = connection.OpenRecordset(u"SELECT COUNT(*) FROM " + m_table);
        return rows.GetValue(0);
    }

    std::unique_ptr<Backend> m_backend;
    std::u16string m_connectionString;
    std::u16string m_table;
    std::vector<std::u16string> m_created;
    OdbcConnection m_connection;
};

TEST_P(OdbcConnectionTest, ReadsRowsByPositionAndNameWithWideTextAndNull) {
    CreateTable(m_table, u"id INTEGER, name VARCHAR(100), note TEXT");
    // The SQLite driver has no wide entry points: the driver manager converts for it through UCS-2,
    // which has no surrogate pairs, so characters beyond the first plane go to the MariaDB driver only.
    const bool wideDriver = GetParam() == BackendKind::MariaDb;
    const std::u16string wide = std::u16string(u"Crème brûlée – Ünïcødé ☕") + (wideDriver ? u" 𝄞" : u"");
    // Longer than one piece of a field read, with characters outside ASCII across the piece borders.
    std::u16string longText;
    while (longText.size() < 10000) {
        longText += wideDriver ? u"é€𝄞x" : u"é€x";
    }
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (1, 'plain', 'first')");
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (2, '" + wide + u"', NULL)");
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (3, '', '" + longText + u"')");

    OdbcRecordset rows =
        m_connection.OpenRecordset(u"SELECT id, name, note FROM " + m_table + u" ORDER BY id");
    ASSERT_EQ(rows.GetState(), OdbcObjectState::Open);
    ASSERT_EQ(rows.GetFieldCount(), 3);
    EXPECT_EQ(rows.GetFieldName(0), u"id");
    EXPECT_EQ(rows.GetFieldName(2), u"note");
    EXPECT_EQ(rows.GetFieldKind(0), OdbcFieldKind::Integer);
    EXPECT_EQ(rows.GetFieldKind(1), OdbcFieldKind::Text);

    ASSERT_FALSE(rows.IsEof());
    rows.MoveFirst(); // still on the first row: allowed on a forward-only recordset
    EXPECT_EQ(rows.GetValue(0), u"1");
    EXPECT_EQ(rows.GetValue(u"NAME"), u"plain");
    EXPECT_EQ(rows.GetValue(u"note"), u"first");
    EXPECT_FALSE(rows.IsNull(2));

    rows.MoveNext();
    ASSERT_FALSE(rows.IsEof());
    EXPECT_EQ(rows.GetValue(u"name"), wide);
    EXPECT_TRUE(rows.IsNull(u"note"));
    EXPECT_EQ(rows.GetValue(2), u"");
    // Fields read in any order, again and again.
    EXPECT_EQ(rows.GetValue(0), u"2");
    EXPECT_EQ(rows.GetValue(1), wide);

    rows.MoveNext();
    ASSERT_FALSE(rows.IsEof());
    EXPECT_EQ(rows.GetValue(1), u"");
    EXPECT_FALSE(rows.IsNull(1)); // an empty text is not NULL
    EXPECT_EQ(rows.GetValue(2), longText);

    rows.MoveNext();
    EXPECT_TRUE(rows.IsEof());
    EXPECT_EQ(rows.GetFieldCount(), 3);
    EXPECT_THROW(rows.GetValue(0), OdbcError);
    EXPECT_THROW(rows.MoveNext(), OdbcError);
    EXPECT_THROW(rows.MoveFirst(), OdbcError);
    EXPECT_THROW(rows.GetValue(u"nonexistent"), OdbcError);
    EXPECT_THROW(rows.GetFieldName(3), OdbcError);
}

TEST_P(OdbcConnectionTest, EmptyResultsAndStatementsWithoutRows) {
    CreateTable(m_table, u"id INTEGER, name VARCHAR(20)");
    OdbcRecordset none = m_connection.OpenRecordset(u"SELECT id, name FROM " + m_table);
    EXPECT_EQ(none.GetState(), OdbcObjectState::Open);
    EXPECT_TRUE(none.IsEof());
    EXPECT_EQ(none.GetFieldCount(), 2);
    EXPECT_THROW(none.GetValue(0), OdbcError);

    // A statement that makes no result gives a closed recordset; its change is made all the same.
    OdbcRecordset closed = m_connection.OpenRecordset(u"INSERT INTO " + m_table + u" VALUES (7, 'seven')");
    EXPECT_EQ(closed.GetState(), OdbcObjectState::Closed);
    EXPECT_THROW(closed.IsEof(), OdbcError);
    EXPECT_EQ(CountRows(m_connection), u"1");

    // An UPDATE that matches nothing is no fault.
    EXPECT_NO_THROW(m_connection.Execute(u"UPDATE " + m_table + u" SET name = 'x' WHERE id = 99"));
}

TEST_P(OdbcConnectionTest, RollbackDiscardsAndCommitKeeps) {
    CreateTable(m_table, u"id INTEGER");
    m_connection.BeginTrans();
    EXPECT_TRUE(m_connection.IsInTransaction());
    EXPECT_THROW(m_connection.BeginTrans(), OdbcError); // one level only
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (1)");
    EXPECT_EQ(CountRows(m_connection), u"1");
    m_connection.RollbackTrans();
    EXPECT_FALSE(m_connection.IsInTransaction());
    EXPECT_EQ(CountRows(m_connection), u"0");
    EXPECT_THROW(m_connection.RollbackTrans(), OdbcError);
    EXPECT_THROW(m_connection.CommitTrans(), OdbcError);

    m_connection.BeginTrans();
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (2)");
    m_connection.CommitTrans();
    // Outside a transaction each statement commits by itself again.
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (3)");

    OdbcConnection other;
    other.Open(m_connectionString);
    EXPECT_EQ(CountRows(other), u"2");
    other.Close();

    // Closing with a transaction pending discards it.
    m_connection.BeginTrans();
    m_connection.Execute(u"INSERT INTO " + m_table + u" VALUES (4)");
    m_connection.Close();
    m_connection.Open(m_connectionString);
    EXPECT_EQ(CountRows(m_connection), u"2");
}

TEST_P(OdbcConnectionTest, ListsTablesAndColumnsWithTheirSizes) {
    // "_" matches any character in a catalogue pattern: the look-alike table must not leak in.
    const std::u16string table = m_table + u"_a_b";
    const std::u16string lookAlike = m_table + u"xaxb";
    CreateTable(table, u"code VARCHAR(60), stamp VARCHAR(17), amount VARCHAR(30)");
    CreateTable(lookAlike, u"other VARCHAR(5)");

    std::vector<OdbcTableInfo> tables = m_connection.ListTables();
    int found = 0;
    for (const OdbcTableInfo& info : tables) {
        if (info.name == table || info.name == lookAlike) {
            EXPECT_EQ(info.type, u"TABLE");
            ++found;
        }
    }
    EXPECT_EQ(found, 2);

    std::vector<OdbcColumnInfo> columns = m_connection.ListColumns(table);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].name, u"code");
    EXPECT_EQ(columns[0].size, 60);
    EXPECT_EQ(columns[1].name, u"stamp");
    EXPECT_EQ(columns[1].size, 17);
    EXPECT_EQ(columns[2].name, u"amount");
    EXPECT_EQ(columns[2].size, 30);

    EXPECT_TRUE(m_connection.ListColumns(m_table + u"_missing").empty());
}

TEST_P(OdbcConnectionTest, DriverErrorsCarryTheDriversDescription) {
    try {
        m_connection.Execute(u"INSERT INTO " + m_table + u"_nowhere VALUES (1)");
        ADD_FAILURE() << "no error";
    } catch (const OdbcError& error) {
        EXPECT_NE(error.GetDescription().find(m_table + u"_nowhere"), std::u16string::npos) << error.what();
        EXPECT_EQ(error.GetSqlState().size(), 5u) << error.what();
    }
    EXPECT_THROW(m_connection.OpenRecordset(u"SELEKT 1"), OdbcError);
    // The connection is still good after a refused statement.
    OdbcRecordset one = m_connection.OpenRecordset(u"SELECT 1");
    EXPECT_EQ(one.GetValue(0), u"1");
}

TEST_P(OdbcConnectionTest, RefusedConnectThrowsAndStaysClosed) {
    OdbcConnection refused;
    try {
        refused.Open(m_backend->RefusedConnectionString());
        ADD_FAILURE() << "connected";
    } catch (const OdbcError& error) {
        EXPECT_FALSE(error.GetDescription().empty());
        EXPECT_EQ(error.GetDescription().find(u"not-the-password"), std::u16string::npos) << error.what();
    }
    EXPECT_EQ(refused.GetState(), OdbcObjectState::Closed);
    EXPECT_THROW(refused.Execute(u"SELECT 1"), OdbcError);
}

TEST_P(OdbcConnectionTest, ClosingTheConnectionClosesItsRecordsets) {
    EXPECT_EQ(m_connection.GetState(), OdbcObjectState::Open);
    EXPECT_THROW(m_connection.Open(m_connectionString), OdbcError);
    EXPECT_EQ(m_connection.GetState(), OdbcObjectState::Open); // the first connection is untouched

    OdbcRecordset rows = m_connection.OpenRecordset(u"SELECT 1");
    ASSERT_EQ(rows.GetState(), OdbcObjectState::Open);
    m_connection.Close();
    EXPECT_EQ(m_connection.GetState(), OdbcObjectState::Closed);
    EXPECT_EQ(rows.GetState(), OdbcObjectState::Closed);
    EXPECT_THROW(rows.GetValue(0), OdbcError);
    EXPECT_NO_THROW(m_connection.Close());
    EXPECT_THROW(m_connection.OpenRecordset(u"SELECT 1"), OdbcError);

    // A recordset may outlive its connection object.
    OdbcRecordset kept;
    {
        OdbcConnection shortLived;
        shortLived.Open(m_connectionString);
        kept = shortLived.OpenRecordset(u"SELECT 2");
        EXPECT_EQ(kept.GetValue(0), u"2");
    }
    EXPECT_EQ(kept.GetState(), OdbcObjectState::Closed);
}

INSTANTIATE_TEST_SUITE_P(Drivers, OdbcConnectionTest,
                         testing::Values(BackendKind::MariaDb, BackendKind::Sqlite),
                         [](const testing::TestParamInfo<BackendKind>& info) {
                             return info.param == BackendKind::MariaDb ? std::string("MariaDB")
                                                                       : std::string("SQLite");
                         });

// A password full of the connection string's own characters reaches the driver whole.
TEST_P(OdbcConnectionTest, BraceQuotedValuesReachTheDriverWhole) {
    if (GetParam() != BackendKind::MariaDb) {
        GTEST_SKIP() << "the SQLite driver has no logins";
    }
    const std::string user = "odbc_quoted_" + std::to_string(getpid());
    const std::string password = "p;w}d{x=y}}";
    m_connection.Execute(u"CREATE USER '" + Wide(user) + u"'@'127.0.0.1' IDENTIFIED BY '" + Wide(password) +
                         u"'");
    // The login is tried and the user dropped before anything is asserted; a login that fails leaves
    // no current user and fails the test.
    std::u16string loggedInAs;
    std::string refusal;
    {
        OdbcConnection quoted;
        try {
            quoted.Open(static_cast<MariaDbBackend&>(*m_backend).Build(password, user));
            loggedInAs = quoted.OpenRecordset(u"SELECT CURRENT_USER()").GetValue(0);
        } catch (const OdbcError& error) {
            refusal = error.what();
        }
    }
    m_connection.Execute(u"DROP USER '" + Wide(user) + u"'@'127.0.0.1'");
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(loggedInAs, Wide(user) + u"@127.0.0.1");
}

TEST(OdbcConnection, MissingDriverThrowsTheDriverManagersText) {
    OdbcConnection connection;
    try {
        connection.Open(u"Driver={/nonexistent/libnothing.so};Database={x}");
        ADD_FAILURE() << "connected";
    } catch (const OdbcError& error) {
        EXPECT_NE(error.GetDescription().find(u"libnothing.so"), std::u16string::npos) << error.what();
    }
    EXPECT_EQ(connection.GetState(), OdbcObjectState::Closed);
}

// A translated SQL Server text reaches FreeTDS whole: the driver takes the host and port from it and
// tries that address (port 1 of the loopback, where nothing listens).
TEST(OdbcConnection, TranslatedSqlServerTextReachesFreeTds) {
    std::optional<fs::path> driver = FindDriver("libtdsodbc.so");
    JUX_NEED_SERVICE(driver.has_value(), "the FreeTDS ODBC driver (tdsodbc) is not installed");
    OdbcDriverNames drivers;
    drivers.sqlServer = Wide(driver->string());
    OdbcConnectionText text =
        OdbcConnectionText::FromProviderText(u"Provider=SQLOLEDB;Data Source=127.0.0.1,1;Initial "
                                             u"Catalog=shop;User id=sa;Password=p;Connect Timeout=5",
                                             drivers);
    OdbcConnection connection;
    try {
        connection.Open(text);
        ADD_FAILURE() << "connected";
    } catch (const OdbcError& error) {
        EXPECT_EQ(error.GetSqlState(), "08S01") << error.what();
        EXPECT_NE(error.GetDescription().find(u"Unable to connect"), std::u16string::npos) << error.what();
    }
    EXPECT_EQ(connection.GetState(), OdbcObjectState::Closed);
}

} // namespace
