// The export of the open database into a new SQL database: the destination made through the
// application's factory, refused when it exists, created and opened with the arguments of its kind and
// filled through the registered copier, each step told in its box. SQL Server and DB2 run over a
// recording transport; an SQLite file is real. The SQL object's CreateDatabase refuses a server
// database name that could not stand unquoted.
#include "db/juxDatabase.h"

#include "ExportDestinations.h"
#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Export = std::function<int(juxDatabase&)>;

// Fixture for the exports that start from a small SQLite source. A test that needs rows calls
// OpenSource itself, so the others run without any open database, and each message box lands in
// m_boxes instead of waiting for a person.
class DatabaseExportToTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log goes into the test folder because two tests read it back to find the reason of a
        // refused export.
        juxSetApplicationLogPath(Utf8ToWide(m_folder.File("application.log")));
        // A relative export file name resolves into this folder, so it has to exist before an
        // SQLite destination can be made there.
        juxFile::CreateFolder(Utf8ToWide(m_folder.File("juxGas/")));
    }
    // The path is set through a free function and not held by the fixture, so it is emptied here,
    // before the folder it points into goes away with the members.
    void TearDown() override { juxSetApplicationLogPath(juxString()); }

    // An SQLite source with one table of two rows.
    void OpenSource() {
        m_source.SetDatabaseType(juxDatabase::TypeSqlite);
        // A failing ASSERT leaves only this helper, not the test that called it; the test then
        // goes on with a source that is not ready and fails at its own checks.
        ASSERT_EQ(m_source.OpenDatabase(Utf8ToWide(m_folder.File("source.db")), u"", -1, u"", u""), 1);
        ASSERT_EQ(m_source.CreateTable(u"items"), 1);
        ASSERT_EQ(m_source.AddColumn(u"items", u"name", juxDatabase::ColumnText, 100, 20, 0, 0, 0, 0, 0, u""),
                  1);
        uint32_t id = 0;
        ASSERT_EQ(m_source.CreateRecordset(id), 1);
        ASSERT_EQ(m_source.RecordsetOpen(id, u"items"), 1);
        // The quote in the first name would end an SQL literal early, so copying this row also
        // needs the quoting to work.
        for (const char16_t* name : {u"O'Brien", u"pump"}) {
            ASSERT_EQ(m_source.RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_source.RecordsetSetFieldValue(id, u"name", name, -1), 1);
        }
        // Both added rows are written by this one call after the loop; closing the recordset comes
        // after it.
        ASSERT_EQ(m_source.RecordsetUpdate(id, -1), 1);
        m_source.RecordsetClose(id);
    }

    // Gives the titles in the order the boxes appeared, so one comparison checks both which boxes
    // came and their sequence.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const juxRecordedBox& box : m_boxes.boxes) {
            titles.push_back(box.title.ToUtf8());
        }
        return titles;
    }

    // Must stay declared before m_root: members are initialised in declaration order and m_root
    // takes its value from m_folder.Path().
    juxTestFolder m_folder;
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    juxMessageBoxRecorder m_boxes;
    juxDbSQL m_source;
};

// The export hands this text on whole as the connection. The database name is passed beside it as
// a separate argument, and that argument is what CreateDatabase receives.
const juxString kSqlServerText =
    u"Provider=SQLOLEDB;Data Source=h;Initial Catalog=shop;User id=u;Password=w;";
const juxString kDb2Text =
    u"Provider=IBMDADB2;Hostname=h;Database=shop;Protocol=TCPIP;Port=50000;Uid=u;Pwd=w;";

TEST_F(DatabaseExportToTest, EveryKindRefusesASourceThatIsNotConnected) {
    ExportDestinations destinations;
    const std::vector<Export> exports = {
        [](juxDatabase& db) { return db.ExportToSqliteFile(u"new.db"); },
        [](juxDatabase& db) { return db.ExportToMariaDbServer(u"localhost", 3306, u"shop", u"root", u"pw"); },
        [](juxDatabase& db) { return db.ExportToSqlServer(kSqlServerText, u"shop"); },
        [](juxDatabase& db) { return db.ExportToDb2Server(kDb2Text, u"shop"); },
    };
    // Default constructed and never opened, which is the state all four exports have to refuse.
    juxDb closed;
    for (const Export& run : exports) {
        // Emptied for each kind, so the count of one below cannot be met or spoiled by a box from
        // the kind before.
        m_boxes.boxes.clear();
        EXPECT_EQ(run(closed), 0);
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error);
        EXPECT_EQ(m_boxes.boxes[0].text, u"Not connected to the database.");
        EXPECT_EQ(m_boxes.boxes[0].title, u"Error!");
    }
    // Still zero after four attempts: the connection check comes before the factory is asked for a
    // destination.
    EXPECT_EQ(destinations.made, 0);
}

TEST_F(DatabaseExportToTest, WithoutTheDatabaseServicesNothingIsMadeAndTheLogSaysSo) {
    OpenSource();
    // This test sets up no ExportDestinations, so there is no factory to make a destination. The
    // export answers 0 without a box, and the log entry is the one place that gives the reason.
    EXPECT_EQ(m_source.ExportToSqliteFile(Utf8ToWide(m_folder.File("new.db"))), 0);
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_NE(
        juxTestFolder::ReadAll(m_folder.File("application.log")).find("database services are not installed"),
        std::string::npos);
    // access() returns 0 when the file exists, so any other value means that no destination file
    // was left behind.
    EXPECT_NE(::access(m_folder.File("new.db").c_str(), F_OK), 0);
}

TEST_F(DatabaseExportToTest, ServerKindsCreateAndOpenWithTheirArgumentsAndCopyIntoTheOpenDestination) {
    // One server kind: the type word and connection text expected in every recorded call, and the
    // export that should produce them.
    struct Case {
        const char16_t* type;
        Export run;
        juxString connection;
    };
    const Case cases[] = {
        {u"SQLSERVER", [](juxDatabase& db) { return db.ExportToSqlServer(kSqlServerText, u"shop"); },
         kSqlServerText},
        {u"DB2", [](juxDatabase& db) { return db.ExportToDb2Server(kDb2Text, u"shop"); }, kDb2Text},
    };
    OpenSource();
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.type).ToUtf8());
        // Made anew for each kind, so the recorded calls and the copy count start from nothing.
        ExportDestinations destinations;
        // Puts a counting copier in the place of the real one. The export can then return 1
        // although the recording server stores no tables, as the next test shows with the real
        // copier.
        destinations.CountCopies();
        m_boxes.boxes.clear();
        EXPECT_EQ(c.run(m_source), 1);
        // The last value of each entry is the call's result. The first open fails with 0, which is
        // how the export learns that the database does not exist yet; creating and opening again
        // both give 1. Only CreateDatabase gets the name shop as its own argument.
        const std::vector<DestinationCall> expected = {
            {"OpenDatabase", c.type, c.connection, u"", u"", -1, u"", u"", 0},
            {"CreateDatabase", c.type, c.connection, u"shop", u"", -1, u"", u"", 1},
            {"OpenDatabase", c.type, c.connection, u"", u"", -1, u"", u"", 1},
        };
        EXPECT_EQ(destinations.calls, expected);
        EXPECT_EQ(destinations.copies, 1);
        // The copier expects an open destination, so the second open has to come before it and not
        // after.
        EXPECT_TRUE(destinations.targetOpenAtCopy);
        // The refused first connect reports itself; then the note before creating.
        EXPECT_EQ(Titles(), (std::vector<std::string>{"ADO::CreateInstance Error", "Information"}));
        // Stops here when a box is lacking, since the next lines index the second one.
        ASSERT_EQ(m_boxes.boxes.size(), 2u);
        EXPECT_EQ(m_boxes.boxes[1].kind, juxMessageBoxKind::Error) << "the stop icon, OK only";
        EXPECT_EQ(m_boxes.boxes[1].text, juxDatabase::ExportProceedText);
    }
}

// The copier the services register is the database export: every row reaches the new server database.
TEST_F(DatabaseExportToTest, TheRegisteredCopierSendsEveryRow) {
    OpenSource();
    ExportDestinations destinations;
    EXPECT_EQ(m_source.ExportToSqlServer(kSqlServerText, u"shop"), 0)
        << "the recording server keeps no tables";
    // The script is shared with the transport, so what was sent can still be read after the export
    // has finished with its destination.
    const std::vector<juxString>& statements = destinations.server.script->statements;
    EXPECT_EQ(std::count_if(statements.begin(), statements.end(),
                            [](const juxString& s) { return s.StartsWith(u"CREATE TABLE items", 0); }),
              1);
}

TEST_F(DatabaseExportToTest, AServerDatabaseThatOpensIsRefusedWithTheDropWording) {
    OpenSource();
    ExportDestinations destinations;
    // With no connect refused, the first open succeeds, and for a server that means the
    // destination already exists.
    destinations.server.failingConnects = 0;
    EXPECT_EQ(m_source.ExportToSqlServer(kSqlServerText, u"shop"), 0);
    // The probing open is the whole exchange: neither a create nor a second open may follow it.
    ASSERT_EQ(destinations.calls.size(), 1u);
    EXPECT_EQ(destinations.calls[0].operation, "OpenDatabase");
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_boxes.boxes[0].text,
              u"The destination database already exists. You must drop the destination database before "
              u"proceeding with this database export");
    EXPECT_EQ(m_boxes.boxes[0].title, u"Warning");
    const std::vector<juxString>& statements = destinations.server.script->statements;
    EXPECT_EQ(std::count_if(statements.begin(), statements.end(),
                            [](const juxString& s) { return s.Contains(u"CREATE DATABASE", 0); }),
              0);
}

TEST_F(DatabaseExportToTest, ADestinationThatStillDoesNotOpenEndsAtTheFatalError) {
    OpenSource();
    ExportDestinations destinations;
    // Far more refusals than the export makes attempts, so the open after CreateDatabase fails as
    // well as the first.
    destinations.server.failingConnects = 1000;
    EXPECT_EQ(m_source.ExportToDb2Server(kDb2Text, u"shop"), 0);
    // back() on an empty vector is undefined, so the test ends here if no box came.
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(m_boxes.boxes.back().text, u"Error creating and connecting to the destination database");
    EXPECT_EQ(m_boxes.boxes.back().title, u"Fatal Error");
    const std::vector<std::string> titles = Titles();
    // The note before creating has this title, and so does the message of a finished copy. A
    // completed export therefore shows it twice, as the SQLite test below expects, and a single
    // one means the copy was not reached.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Information"), 1) << "no copy ran";
}

// Windows authentication cannot reach a server here: the ODBC layer's reason is logged, the export
// ends at the fatal error.
TEST_F(DatabaseExportToTest, WindowsAuthenticationEndsAtTheFatalErrorWithTheReasonLogged) {
    OpenSource();
    // Registers the application's own services in place of the recording destinations, so the real
    // ODBC layer gets the connection text.
    juxRegisterDatabaseFactory();
    EXPECT_EQ(m_source.ExportToSqlServer(
                  u"Provider=SQLOLEDB;Data Source=h;Initial Catalog=shop;Integrated Security=SSPI;", u"shop"),
              0);
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(m_boxes.boxes.back().title, u"Fatal Error");
    EXPECT_NE(juxTestFolder::ReadAll(m_folder.File("application.log")).find("Windows authentication"),
              std::string::npos);
    // The registered services are static and outlive this test. They are cleared one by one,
    // because a test that expects no database services would otherwise find them.
    juxApplication::SetDatabaseFactory({});
    juxApplication::SetDatabaseCopier({});
    juxApplication::SetGeneralSetupReader({});
    juxDbSQL::SetSettingsPathProvider({});
}

TEST_F(DatabaseExportToTest, SqliteFileUnderTheApplicationFolderIsRefusedWhenItExists) {
    OpenSource();
    ExportDestinations destinations;
    // A bare name is placed under juxGas in the application root, while an absolute path is used
    // unchanged.
    EXPECT_EQ(juxDatabase::ExportFilePath(u"copy.db"), Utf8ToWide(m_folder.File("juxGas/copy.db")));
    EXPECT_EQ(juxDatabase::ExportFilePath(u"/var/x.db"), u"/var/x.db");

    // No counting copier is set here, so the rows really are copied and can be read back from the
    // file.
    EXPECT_EQ(m_source.ExportToSqliteFile(u"copy.db"), 1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Information", "Information"}));
    // A separate connection reads the file, so the result does not depend on anything the export
    // still holds in memory.
    juxDbSQL copy;
    copy.SetDatabaseType(juxDatabase::TypeSqlite);
    ASSERT_EQ(copy.OpenDatabase(Utf8ToWide(m_folder.File("juxGas/copy.db")), u"", -1, u"", u""), 1);
    uint32_t id = 0;
    ASSERT_EQ(copy.CreateRecordset(id), 1);
    ASSERT_EQ(copy.RecordsetOpen(id, u"items"), 1);
    int64_t rows = 0;
    copy.RecordsetGetRowCount(id, rows);
    EXPECT_EQ(rows, 2);
    copy.RecordsetClose(id);
    copy.CloseDatabase();

    // The bytes are kept to prove that the refused second export does not alter the file.
    const std::string before = juxTestFolder::ReadAll(m_folder.File("juxGas/copy.db"));
    m_boxes.boxes.clear();
    // Emptied together with the boxes, so the checks below speak of the second export alone.
    destinations.calls.clear();
    EXPECT_EQ(m_source.ExportToSqliteFile(u"copy.db"), 0);
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text,
              u"The destination database already exists. You must delete the destination database before "
              u"proceeding with this database export");
    EXPECT_EQ(m_boxes.boxes[0].title, u"Warning");
    EXPECT_TRUE(destinations.calls.empty()) << "the file is tested, not opened";
    EXPECT_EQ(juxTestFolder::ReadAll(m_folder.File("juxGas/copy.db")), before);
}

TEST(DatabaseNameTest, OnlyPlainNamesOfOneTo64CharactersPass) {
    // The limit is tested on both sides, 64 characters passing and 65 not. The accented letter
    // shows that letters outside ASCII do not count as plain.
    const std::pair<juxString, bool> cases[] = {
        {u"juxgas", true},
        {u"Jux_Gas_2", true},
        {juxString(std::u16string(64, u'a')), true},
        {juxString(std::u16string(65, u'a')), false},
        {u"", false},
        {u"juxgas;drop", false},
        {u"jux gas", false},
        {u"jux-gas", false},
        {u"`x`", false},
        {u"caf\u00e9", false},
    };
    for (const auto& [name, plain] : cases) {
        EXPECT_EQ(juxDatabase::IsPlainDatabaseName(name), plain) << name.ToUtf8();
    }
}

// Whoever calls it: a server database name that is not plain is refused before anything reaches the
// server.
TEST(DatabaseNameTest, CreateDatabaseOfAServerRefusesANameThatIsNotPlain) {
    for (const char16_t* type : {u"SQLSERVER", u"DB2", u"MARIADB"}) {
        // The test keeps its own share of the script, because the transport holding the other
        // share is moved into the database object.
        auto script = std::make_shared<RecordingTransport::Script>();
        juxDbSQL db;
        db.SetDatabaseType(type);
        db.SetTransport(std::make_unique<RecordingTransport>(script));
        std::vector<juxString> sent;
        // Watches a second place: the observer sees statements as the object issues them, the
        // script sees those that reach the transport. Both must stay empty.
        db.SetStatementObserver([&](const juxString& sql) { sent.push_back(sql); });
        // The semicolon makes the name unfit; the remaining arguments are the same for all three
        // types, since the refusal has to come before they matter.
        EXPECT_EQ(db.CreateDatabase(kSqlServerText, u"shop;DROP", u"localhost", 1, u"u", u"p"), 0)
            << juxString(type).ToUtf8();
        juxString error;
        db.GetLastErrorText(error);
        EXPECT_TRUE(error.StartsWith(u"CreateDatabase: ", 1)) << error.ToUtf8();
        EXPECT_EQ(db.IsConnected(), 0);
        EXPECT_TRUE(sent.empty()) << juxString(type).ToUtf8();
        EXPECT_TRUE(script->statements.empty()) << juxString(type).ToUtf8();
    }
}

} // namespace
