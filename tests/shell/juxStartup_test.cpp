// Start-up as a new user meets it and as a station's settings steer it, each test on a private station
// root: the new installation (settings file, record-file database with the whole schema, the default
// rows and the version, the shipped pictures and help page), a second start that changes nothing, the
// one-time schema upgrade of an SQL database, the connection failures that end start-up without a
// window, the stored Windows path, the three ways to the root, the shutdown and ExitApplication, and the
// administrator's punches on a new installation.
#include "shell/juxStartup.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "core/juxFile.h"
#include "core/juxGlobals.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "core/juxRegisteredServices.h"
#include "db/juxApplicationDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDatabaseFactory.h"
#include "db/sql/juxDbSQL.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "schema/CheckDatabaseVersion.h"
#include "schema/CreateDatabaseTables.h"
#include "employees/juxEmployeeServices.h"
#include "employees/timeclock/Shared_PunchCardDialog.h"
#include "employees/juxEmployeeRegistration.h"
#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "shell/juxShellRegistration.h"
#include "shell/mainFrame.h"
#include "core/juxRightsGate.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <set>

namespace {

// Runs juxStartUp on a temporary station root with a headless platform and checks what it leaves
// on disk, in the database and in the recorded message boxes. The fixture points JUXGAS_ROOT at
// its own folder and fills the process-wide hooks; Start then makes the files and the connection,
// which the tests reach through g_theApp, and TearDown shuts down and empties the hooks. Tests
// that open a window queue their steps with Then before they call Run, which plays them. Where one
// process starts again, juxShutDown comes first, because a running start holds the database.
std::string ShippedFolder() {
    return std::string(JUX_TEST_DATA_DIR) + "/../../assets";
}

// The mask drops the file type and keeps the permission bits: a folder with st_mode 040700 gives
// 0700. A path that cannot be read gives -1, which equals no mode a test expects.
int ModeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

// F_OK asks only whether the path resolves, not whether it can be read or written.
bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// Loads the file anew at each call, so it shows what start-up has written to disk and not what the
// application holds in memory.
juxString Setting(const juxString& path, const char16_t* section, const char16_t* key) {
    juxIniFile file;
    file.Load(path);
    return file.GetValue(section, key);
}

// The first row's value of a column; empty when the table or row is missing.
juxString FirstValue(juxDatabase& db, const char16_t* table, const char16_t* column) {
    uint32_t id = 0;
    juxString value;
    // The chain stops at the first call that fails, so the value is read only when the recordset
    // stands on a row.
    if (db.CreateRecordset(id) && db.RecordsetOpen(id, table) && db.RecordsetMoveFirst(id)) {
        db.RecordsetGetFieldValue(id, column, value);
    }
    // Reached on every path, also when the open failed or the table has no rows.
    db.RecordsetClose(id);
    return value;
}

// Collects the trimmed key names, so padding in the column does not matter to a lookup. Being a
// set, its size counts distinct names and not rows.
std::set<std::string> KeyNames(juxDatabase& db) {
    std::set<std::string> names;
    uint32_t id = 0;
    if (db.CreateRecordset(id) && db.RecordsetOpen(id, u"identitykeys") && db.RecordsetMoveFirst(id)) {
        // MoveFirst already stands on the first row, so the row is read before MoveNext is asked
        // for another.
        do {
            juxString name;
            db.RecordsetGetFieldValue(id, u"keyname", name);
            names.insert(name.Trim().ToUtf8());
        } while (db.RecordsetMoveNext(id));
    }
    db.RecordsetClose(id);
    return names;
}

// Every table of the schema is there (names compared ignoring case).
void ExpectWholeSchema(juxDatabase& db) {
    std::vector<juxString> tables;
    db.getTablesList(tables);
    std::set<std::string> present;
    for (juxString& table : tables) {
        table.MakeLower();
        present.insert(table.ToUtf8());
    }
    // Checked in one direction only: a table in the database that the schema does not name passes.
    // The name is copied because the schema's own entry is const and MakeLower changes the string
    // in place.
    for (const juxSchemaTable& table : DatabaseTables()) {
        juxString name = table.name;
        name.MakeLower();
        EXPECT_TRUE(present.count(name.ToUtf8())) << name.ToUtf8();
    }
}

// A loopback port where nothing listens: bound, never listening, so a connect is refused.
class ClosedPort {
  public:
    ClosedPort() {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The braces leave sin_port at 0, which asks the system for any free port. getsockname
        // below reads back the one it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        // The port comes back in network byte order, so it is converted before it is written as
        // text into a connection setting.
        m_port = ntohs(address.sin_port);
    }
    // The socket stays open until here, since closing it would free the port for another program
    // that might listen on it. The object must therefore outlive each connect that should be
    // refused.
    ~ClosedPort() { ::close(m_socket); }
    int Port() const { return m_port; }

  private:
    int m_socket = -1;
    int m_port = 0;
};

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        juxRegisterDatabaseFactory();
        // A stall the headless platform reports becomes a test failure that carries its
        // description.
        m_platform.SetStallHandler([](const std::string& description) { ADD_FAILURE() << description; });
        juxInstallToolkit(&m_platform);
    }
    void TearDown() override {
        // Comes first, while the hooks, the toolkit and the platform are still in place. Some
        // tests have shut down already, so juxShutDown must bear being called twice.
        juxShutDown();
        juxApplication::SetDatabaseFactory({});
        juxApplication::SetDatabaseCopier({});
        juxApplication::SetGeneralSetupReader({});
        juxDbSQL::SetSettingsPathProvider({});
        // Made again after the factory is emptied, so the application does not go on with the
        // database object this test used.
        g_theApp().CreateDatabaseObject(Paths().settingsPath);
        // The toolkit must let go of the platform here, because m_platform is destroyed soon after
        // TearDown returns.
        juxInstallToolkit(nullptr);
        juxSetPaintEnvironment(juxPaintEnvironment());
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        SetDateFormatPartsProvider({});
    }

    // Worked out at each call and not stored, so it follows the environment variables in force.
    // The tests that set another root depend on this.
    juxStationPaths Paths() const { return juxStationPaths::OfStationRoot(); }
    // App() is the juxGas folder and App("images") the folder inside it. It builds on the
    // fixture's own folder and not on the environment, so tests that move the root spell out their
    // paths themselves.
    std::string App(const std::string& name = "") const {
        return m_folder.Path() + "/juxGas" + (name.empty() ? "" : "/" + name);
    }
    // Puts a settings file in place before the start, so that Start meets an existing station
    // instead of a new one.
    void WriteSettings(const std::string& text) const {
        std::filesystem::create_directories(App());
        m_folder.Write("juxGas/juxGas.ini", text);
    }
    bool Start() { return juxStartUp(Paths(), Utf8ToWide(ShippedFolder())); }

    juxTestFolder m_folder;
    // Must stay below m_folder: members are built in the order of declaration, and this one needs
    // the folder's path. They are destroyed in reverse, so the variable's guard ends before the
    // folder object does.
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    platform::HeadlessPlatform m_platform{platform::Size{1280, 1024}};
    juxMessageBoxRecorder m_boxes;
};

TEST_F(StartupTest, AnEmptyRootGetsItsSettingsDatabaseAndPicturesAndASecondStartChangesNothing) {
    ASSERT_TRUE(Start());
    // The text after << is evaluated only when the check fails, that is when there is a box, so
    // front() is valid there.
    EXPECT_TRUE(m_boxes.boxes.empty()) << m_boxes.boxes.front().title.ToUtf8();
    EXPECT_EQ(ModeOf(App()), 0700);
    EXPECT_EQ(ModeOf(App("images")), 0700);
    EXPECT_EQ(ModeOf(App("juxGas.ini")), 0600);
    EXPECT_EQ(Setting(Paths().settingsPath, u"SECURITY", u"InitialAdminPassword"), u"admin");
    // Goes by the shipped folder's contents and not by a fixed list, so a picture added later is
    // checked too.
    for (const auto& entry : std::filesystem::directory_iterator(ShippedFolder() + "/images")) {
        EXPECT_TRUE(Exists(App("images/" + entry.path().filename().string()))) << entry.path();
    }
    EXPECT_TRUE(Exists(App("juxgas.html")));
    EXPECT_EQ(juxGetImagePath(u"ok.gif").ToUtf8(), App("images/ok.gif"))
        << "the screens' pictures come from there";

    juxDatabase* database = g_theApp().GetDatabase();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->IsConnected(), 1);
    EXPECT_EQ(database->GetDatabaseType(), juxDatabase::TypeRecordFile);
    ExpectWholeSchema(*database);
    EXPECT_EQ(FirstValue(*database, u"databaseversion", u"versionno"), g_versionString());
    const std::set<std::string> keys = KeyNames(*database);
    for (const char* counter :
         {"IDENTITYINVOICENO", "IDENTITYTANKNO", "IDENTITYFUELNO", "IDENTITYFUELTAXNO"}) {
        EXPECT_TRUE(keys.count(counter)) << counter;
    }
    EXPECT_EQ(FirstValue(*database, u"currency_denominations", u"denomination1"), u"100");
    // The main window's check then finds the database current: no "outdated" box.
    EXPECT_EQ(CheckDatabaseVersion(g_versionString()), 1);
    EXPECT_TRUE(m_boxes.boxes.empty());
    // Kept for comparison with the second start, which must end with the same number of key names.
    const size_t counters = keys.size();
    juxShutDown();

    // Read after the shutdown, so that the comparison after the second start covers only what that
    // start does.
    const std::string settings = juxTestFolder::ReadAll(App("juxGas.ini"));
    // Two cases for the second start: a picture the station has changed must stay as it is, and
    // the one deleted on the next line must come back.
    m_folder.Write("juxGas/images/ok.gif", "the station's own picture");
    ::unlink(App("images/cancel.gif").c_str());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_EQ(juxTestFolder::ReadAll(App("juxGas.ini")), settings);
    EXPECT_EQ(juxTestFolder::ReadAll(App("images/ok.gif")), "the station's own picture");
    EXPECT_TRUE(Exists(App("images/cancel.gif"))) << "a missing picture comes back";
    EXPECT_EQ(KeyNames(*g_theApp().GetDatabase()).size(), counters) << "nothing was seeded again";
}

// A root named for the first time need not exist: the start makes it and every folder above it, each
// owner-only, and so are the folders made later for the program's work files.
TEST_F(StartupTest, ARootThatIsNotThereYetIsMadeOwnerOnlyAndTheStartGoesOn) {
    const std::string root = m_folder.Path() + "/new/station";
    // Overrides the fixture's root for this test only. App() still names the old place, so the
    // paths below are built from root.
    juxScopedEnv newRoot("JUXGAS_ROOT", root);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_boxes.boxes.empty()) << m_boxes.boxes.front().text.ToUtf8();
    for (const std::string& folder : {m_folder.Path() + "/new", root, root + "/juxGas", root + "/juxGas/images"}) {
        EXPECT_EQ(ModeOf(folder), 0700) << folder;
    }
    EXPECT_TRUE(Exists(root + "/juxGas/juxGas.jdb"));
    EXPECT_EQ(g_theApp().GetDatabase()->IsConnected(), 1);
    const std::string work = juxFile::GetTempFolder().ToUtf8();
    // rfind with position 0 can match only at the very start, so this tests that the work folder
    // lies below root/temp/.
    EXPECT_EQ(work.rfind(root + "/temp/", 0), 0u) << work;
    EXPECT_EQ(ModeOf(root + "/temp"), 0700);
}

// Without a settings file the database tried, and named in the box, is the default one, never ".jdb"
// in the current folder.
TEST_F(StartupTest, WithoutASettingsFileTheDefaultDatabaseIsTheOneTried) {
    juxDb database;
    // Called directly and not through Start, because Start would write a settings file on this
    // empty root before connecting.
    EXPECT_EQ(ConnectApplicationDatabase(&database, Paths().settingsPath), 0);
    EXPECT_EQ(database.GetDataFilePath(), Paths().defaultDatabasePath);
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_TRUE(m_boxes.boxes[0].text.StartsWith(u"Error opening the database file: " + Paths().defaultDatabasePath + u"\n", 1))
        << m_boxes.boxes[0].text.ToUtf8();
}

// The new user's first start: the login card names ADMIN, no warning comes (the database is current),
// and the initial password opens the "Main" card.
TEST_F(StartupTest, OnAFreshRootTheLoginCardOpensAndAdminLogsInWithTheInitialPassword) {
    juxInstallEmployeeServices();
    juxInstallShellServices();
    ASSERT_TRUE(Start());
    {
        // The block ends the frame's life before the services and loaders are emptied below.
        mainFrame frame;
        Shared_LoginPanel& card = frame.GetLoginCard();
        // Then only queues a step; the steps run in order inside frame.Run(). They capture by
        // reference, so the frame and the card must live until Run has returned.
        m_platform.Then([&] {
            EXPECT_EQ(frame.GetCards().GetCurrentCard(), mainFrame::LoginCard);
            EXPECT_EQ(card.GetUserNameField().GetText(), u"ADMIN");
            card.GetPasswordField().SetText(u"admin");
        });
        m_platform.Then([&] {
            // The click goes to the middle of the button: with x 100 and width 80 it lands at 140.
            // The bounds are read inside the step, when the window is already up.
            const juxRect bounds = card.GetLoginButton().GetBounds();
            m_platform.Advance(600);
            m_platform.Click(frame.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        });
        m_platform.Then([&] {
            EXPECT_EQ(frame.GetCards().GetCurrentCard(), mainFrame::MainCard);
            EXPECT_EQ(frame.IsLoggedIn(), 1);
            // The last step asks the frame to close, which lets Run return.
            m_platform.RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        juxShutDown();
    }
    // Only the first-run questions after the login (the tax rates, the employees); no warning.
    for (const juxRecordedBox& box : m_boxes.boxes) {
        EXPECT_EQ(box.kind, juxMessageBoxKind::Question) << box.title.ToUtf8() << ": " << box.text.ToUtf8();
    }
    // The login, the loaders and the rights belong to the whole process and not to the fixture, so
    // they are emptied here or the next test would start with ADMIN logged in.
    juxSetUserLoggedIn(0);
    juxSetUserLoginValidator({});
    juxSetEmployeeInfoLoader({});
    juxSetEmployeeByUserNameLoader({});
    juxSetUserPermissionsLoader({});
    juxSetDatabaseExportShortcut({});
    g_theApp().SetUserRights(UserRights());
    g_theApp().SetCurrentUser(juxString(), juxString());
}

// The punch clock as the program runs it on a new installation: logged in as ADMIN, the tool bar's Punch
// In twice and Punch Out twice, each typed as ADMIN with the initial password and Enter. The punch under
// number "0" is stored and found again: the second punch in is refused, the punch out closes the shift,
// the second one finds none open.
TEST_F(StartupTest, OnAFreshRootTheAdministratorPunchesInAndOut) {
    juxInstallEmployeeServices();
    juxInstallShellServices();
    juxRegisterEmployeeEntries();
    ASSERT_TRUE(Start());
    {
        mainFrame frame;
        Shared_LoginPanel& card = frame.GetLoginCard();
        // Only the password is filled in, because the card already names ADMIN.
        m_platform.Then([&] { card.GetPasswordField().SetText(u"admin"); });
        m_platform.Then([&] {
            const juxRect bounds = card.GetLoginButton().GetBounds();
            m_platform.Advance(600);
            m_platform.Click(frame.GetHandle(), bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        });
        // Each round queues six steps: the command, a click and the typing for each of two fields,
        // and Enter. Four rounds make 24, and with two for the login and one for the close the
        // script has 27.
        for (const int command : {mainFrame::kPunchInCommand, mainFrame::kPunchInCommand,
                                  mainFrame::kPunchOutCommand, mainFrame::kPunchOutCommand}) {
            // The command is captured by value, because the loop variable is gone by the time the
            // step runs. The same holds for field below.
            m_platform.Then([&, command] {
                ActionEvent event;
                event.SetId(command);
                frame.HandleAction(&event);
            });
            for (const int field : {0, 1}) {
                m_platform.Then([&, field] {
                    // Looked up in the step itself, since the dialog does not exist yet when the
                    // steps are queued.
                    auto* dialog = FindOpenDialog<Shared_PunchCardDialog>(m_platform);
                    // Inside a lambda this assertion leaves only the step, so the rest of the
                    // script still runs after a failure.
                    ASSERT_NE(dialog, nullptr);
                    juxTextField& control =
                        field == 0 ? dialog->GetUserNameField() : dialog->GetPasswordField();
                    const juxRect bounds = control.GetBounds();
                    m_platform.Advance(600);
                    m_platform.Click(dialog->GetHandle(), bounds.x + bounds.width / 2,
                                     bounds.y + bounds.height / 2);
                });
                // TypeText names no target, so the click queued before it decides which field gets
                // the text.
                m_platform.Then([&, field] { m_platform.TypeText(field == 0 ? u"ADMIN" : u"admin"); });
            }
            m_platform.Then([&] { m_platform.Key(platform::vk::Return); });
        }
        m_platform.Then([&] { m_platform.RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        // Nothing may be left in the queue; steps left over would mean that the frame closed
        // before the script was through.
        EXPECT_EQ(m_platform.GetScriptLength(), 0u);
    }
    std::vector<std::string> lines;
    for (const juxRecordedBox& box : m_boxes.boxes) {
        // Questions are left out because the first-run questions after the login are expected. Any
        // other box becomes a line, and the whole list must match in number, order and wording.
        if (box.kind != juxMessageBoxKind::Question) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Cannot punch in again: This user is already punched in.",
                                               "Cannot punch out user: This user is not punched in."}));
    juxString today;
    GetTodayDate(today);
    juxDatabase& database = *g_theApp().GetDatabase();
    uint32_t recordset = 0;
    ASSERT_TRUE(database.CreateRecordset(recordset));
    ASSERT_TRUE(database.RecordsetOpen(recordset, u"PunchCards"));
    std::vector<std::string> rows;
    // MoveFirst gives 0 on an empty table, so the loop then does not run and the row count below
    // fails.
    for (int found = database.RecordsetMoveFirst(recordset); found != 0;
         found = database.RecordsetMoveNext(recordset)) {
        std::string row;
        for (const char16_t* column :
             {u"CreatedDate", u"identityemployeeno", u"punchInTime", u"punchOutTime"}) {
            juxString value;
            database.RecordsetGetFieldValue(recordset, column, value);
            // The separator goes in only once the row has text, so a shift reads like
            // date|0|0815|0816.
            row += (row.empty() ? "" : "|") + value.Trim().ToUtf8();
        }
        rows.push_back(row);
    }
    database.RecordsetClose(recordset);
    ASSERT_EQ(rows.size(), 1u);
    // regex_match must cover the whole row, so a shift still open, with no end time, does not
    // pass.
    EXPECT_TRUE(std::regex_match(rows[0], std::regex(today.ToUtf8() + "\\|0\\|[0-9]{4}\\|[0-9]{4}")))
        << rows[0] << ": today's shift under 0 with its start and its end";
    // Called only after the rows are read, because the reference taken above is to the
    // application's own database.
    juxShutDown();
    juxSetUserLoggedIn(0);
    juxSetUserLoginValidator({});
    juxSetEmployeeInfoLoader({});
    juxSetEmployeeByUserNameLoader({});
    juxSetUserPermissionsLoader({});
    juxSetDatabaseExportShortcut({});
    juxClearRegisteredEntries();
    g_theApp().SetUserRights(UserRights());
    g_theApp().SetCurrentUser(juxString(), juxString());
}

TEST_F(StartupTest, TheSettingsDecideWhatIsMadeUpgradedAndConnected) {
    // Held for the whole test, so the port written into the MariaDB case stays refused.
    ClosedPort closed;
    const std::string port = std::to_string(closed.Port());
    // Lies beside the juxGas folder and not in it, so the loop has to remove it separately.
    const std::string sqlite = m_folder.File("station.db");
    const std::string elsewhere = m_folder.File("share/juxGas.jdb");
    struct Case {
        const char* name;
        std::string settings;
        bool connects;
        // The flag expected in the file afterwards. It stays Y when no SQL database is set, turns
        // to N once the upgrade was tried, even if the server could not be reached, and is empty
        // where the settings never had it.
        const char* rebuildAfter;
        std::string databaseFile; // made by the start; empty: none is made
    };
    const Case cases[] = {
        {"the rebuild flag without an SQL database", "[CONNECTIONTYPE]\r\nSqlDb=N\r\nRebuildDatabase=Y\r\n",
         true, "Y", App("juxGas.jdb")},
        {"an SQLite file to build",
         "[CONNECTIONTYPE]\r\nSqlDb=Y\r\nSqlDialect=SQLITE\r\nRebuildDatabase=Y\r\n"
         "[Connection]\r\nConnectionString=" +
             sqlite + "\r\n",
         true, "N", sqlite},
        {"a MariaDB server that is not there",
         "[CONNECTIONTYPE]\r\nSqlDb=Y\r\nSqlDialect=MARIADB\r\nRebuildDatabase=Y\r\n[Connection]\r\n"
         "ConnectionString=juxgas\r\nServerIPAddress=127.0.0.1\r\nServerPort=" +
             port + "\r\nUserName=u\r\nPassword=p\r\n",
         false, "N", ""},
        {"a record-file database elsewhere that is missing",
         "[CONNECTIONTYPE]\r\nSqlDb=N\r\n[Connection]\r\nConnectionString=" + elsewhere + "\r\n", false, "",
         ""},
        {"a stored Windows path of the default database",
         "[CONNECTIONTYPE]\r\nSqlDb=N\r\n[Connection]\r\nConnectionString=C:\\juxGas\\juxGas.jdb\r\n", true,
         "", App("juxGas.jdb")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one root. The database is let go first, then the files and boxes of the
        // case before are removed, so each case sees only its own settings.
        juxShutDown();
        std::filesystem::remove_all(App());
        std::filesystem::remove(sqlite);
        WriteSettings(c.settings);
        m_boxes.boxes.clear();

        EXPECT_EQ(Start(), c.connects);
        EXPECT_EQ(Setting(Paths().settingsPath, u"CONNECTIONTYPE", u"RebuildDatabase").ToUtf8(),
                  c.rebuildAfter);
        // A missing database at a path the settings name is reported, not created.
        EXPECT_FALSE(Exists(elsewhere));
        // Compares two truth values, so the default database must exist exactly where the case
        // names it. In the SQLite case, as in the failing ones, it must be absent.
        EXPECT_EQ(Exists(App("juxGas.jdb")), c.databaseFile == App("juxGas.jdb"));
        if (!c.connects) {
            ASSERT_EQ(m_boxes.boxes.size(), 1u);
            const juxRecordedBox& box = m_boxes.boxes[0];
            EXPECT_EQ(box.title, u"Connection Error");
            // No window exists yet when the connection fails, so the box has no owner.
            EXPECT_EQ(box.owner, 0u);
            juxString error;
            // The box must carry the database's own last error, so the expected text is built from
            // it and not written out for each case.
            g_theApp().GetDatabase()->GetLastErrorText(error);
            EXPECT_FALSE(error.IsEmpty());
            EXPECT_EQ(box.text, error + u"\nMake sure the application settings file " + Paths().settingsPath +
                                    u" is configured with the correct database path/name");
            continue;
        }
        EXPECT_TRUE(m_boxes.boxes.empty()) << m_boxes.boxes.front().text.ToUtf8();
        juxDatabase& database = *g_theApp().GetDatabase();
        EXPECT_EQ(database.IsConnected(), 1);
        if (c.databaseFile == sqlite) {
            // Upgraded before the connection: the tables and rows are there, the version is not, so the
            // main window's check will rebuild.
            EXPECT_EQ(database.GetDatabaseType(), juxDatabase::TypeSqlite);
            ExpectWholeSchema(database);
            EXPECT_TRUE(KeyNames(database).count("IDENTITYTANKNO"));
            EXPECT_EQ(FirstValue(database, u"databaseversion", u"versionno"), u"");
        } else {
            // A record-file database made by the start gets its version at once, so here it is
            // already current.
            EXPECT_EQ(FirstValue(database, u"databaseversion", u"versionno"), g_versionString());
        }
    }
}

TEST_F(StartupTest, EveryFileLiesUnderTheStationRootItsVariablesName) {
    struct Case {
        const char* name;
        // An empty optional stands for a variable that is not set, which is how the cases fall
        // through to the next choice.
        std::optional<std::string> juxgasRoot;
        std::optional<std::string> dataHome;
        std::string root;
    };
    const std::string base = m_folder.Path();
    const Case cases[] = {
        {"JUXGAS_ROOT", base + "/station", base + "/data", base + "/station"},
        {"XDG_DATA_HOME", std::nullopt, base + "/data", base + "/data"},
        {"neither: the home's data folder", std::nullopt, std::nullopt, base + "/home/.local/share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxShutDown();
        // These guards last for one round, and Start reads them through Paths(). HOME is set in
        // each case, so that the last one lands in the test's folder and not in the real home.
        juxScopedEnv root("JUXGAS_ROOT", c.juxgasRoot);
        juxScopedEnv data("XDG_DATA_HOME", c.dataHome);
        juxScopedEnv home("HOME", base + "/home");
        std::filesystem::create_directories(c.root);
        ASSERT_TRUE(Start());
        for (const char* file : {"juxGas.ini", "juxGas.jdb", "juxApplicationLog.txt", "images/ok.gif"}) {
            EXPECT_TRUE(Exists(c.root + "/juxGas/" + file)) << file;
        }
        EXPECT_EQ(g_theApp().GetSettingsPath().ToUtf8(), c.root + "/juxGas/juxGas.ini");
    }
}

TEST_F(StartupTest, AfterShutdownAnotherProcessCanOpenTheDatabase) {
    ASSERT_TRUE(Start());
    const juxString path = Paths().defaultDatabasePath;
    {
        juxDb other;
        // The database is still held by the application's own object, so a second object is
        // refused even within one process.
        EXPECT_EQ(other.OpenDatabase(path, u"", -1, u"", u""), 0) << "held while the program runs";
        // A second copy of the program is told that, not that its settings are wrong.
        EXPECT_EQ(ConnectApplicationDatabase(&other, Paths().settingsPath), 0);
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].title, u"Connection Error");
        EXPECT_EQ(m_boxes.boxes[0].text, u"Error opening the database file: " + path + kDatabaseInUseLine);
        m_boxes.boxes.clear();
    }
    juxShutDown();
    // A fresh object, so that the result depends only on the shutdown and not on the refused
    // attempt above.
    juxDb other;
    EXPECT_EQ(other.OpenDatabase(path, u"", -1, u"", u""), 1);
    other.CloseDatabase();
}

TEST_F(StartupTest, ASecondCopyThatFindsTheDatabaseInUseLeavesTheRunningCopysLog) {
    // The second copy is a process of its own, forked before the first holds the database, so its open
    // is refused as another program's would be.
    int go[2];
    // The pipe sets the order: the child waits on it until the parent has the database open and
    // its log line written.
    ASSERT_EQ(::pipe(go), 0);
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    // The child ends with _exit, so it runs neither TearDown nor the destructors of a fixture
    // whose folder it shares with the parent.
    if (second == 0) {
        ::close(go[1]);
        char byte = 0;
        // read blocks until the parent sends its byte. If the parent ends without sending, read
        // gives 0 and Start is not tried; that needs the child's own write end closed, as done
        // above.
        const bool started = ::read(go[0], &byte, 1) == 1 && Start();
        ::_exit(started ? 1 : 0);
    }
    ::close(go[0]);
    ASSERT_TRUE(Start());
    juxApplication::Log(u"the running copy's line");
    // Sent only after the line is logged, so the child's start meets both a held database and a
    // log with something to lose.
    ASSERT_EQ(::write(go[1], "x", 1), 1);
    ::close(go[1]);
    int status = 0;
    // Waits for the child to end, so the log is read after all it could have done to it.
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second copy must not start";

    const std::string log = juxTestFolder::ReadAll(App("juxApplicationLog.txt"));
    // A start that emptied the log before finding the database in use would have lost this line.
    EXPECT_NE(log.find("the running copy's line"), std::string::npos) << log;
}

TEST_F(StartupTest, ExitApplicationFromAModalDialogClosesTheDialogAndTheFrame) {
    TestFrame frame;
    TestDialog dialog;
    // Starts at -1, so the 1 expected below shows that Show has returned.
    int dialogResult = -1;
    // Show does not return until the dialog closes, so the next step runs inside the dialog's own
    // loop, with this step still unfinished.
    m_platform.Then([&] { dialogResult = dialog.Show(&frame); });
    m_platform.Then([] { ExitApplication(); });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(dialogResult, 1);
    // A handle of 0 shows that the dialog's window is gone, not merely hidden.
    EXPECT_EQ(dialog.GetHandle(), 0u);
    EXPECT_EQ(frame.closed, 1);
}

} // namespace
