// The database connection dialog driven on the headless window layer: what it shows for each stored
// choice, the ports its SQL types fill, the connection texts of SQL Server and DB2 as the ODBC layer
// receives them (through a transport that records them), the checks and the failed test that keep it
// open with the file untouched, the local and SQLite choices, the settings file's creation, refusal and
// mode, and a real MariaDB connection on the test server that the next start uses.
#include "shell/setup/Shared_ConnectionDialog.h"

#include "core/juxIniFile.h"
#include "db/sql/MariaDbTestServer.h"
#include "db/sql/RecordingTransport.h"
#include "db/sql/juxDbSQL.h"
#include "platform/odbc/OdbcConnectionText.h"
#include "platform/odbc/OdbcError.h"
#include "shell/juxStartup.h"
#include "tests/shell/export/ExportDialogFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace {

using Dialog = Shared_ConnectionDialog;

bool Exists(const std::string& path) {
    // F_OK asks only whether the path exists, so a file with restricted permissions still counts
    // as present.
    return ::access(path.c_str(), F_OK) == 0;
}

// What the test connection of the driver-layer types reached: each connection text, and the ODBC
// connection string the ODBC layer made of it.
struct Probe {
    // Recorded before the text is translated, so a text the ODBC layer rejects is listed here but
    // has no partner in odbc. Tests therefore check both sizes before indexing.
    std::vector<juxString> texts;
    std::vector<std::u16string> odbc;
    // The answer a connection attempt gets once its text has been translated. False plays a server
    // that refuses.
    bool accept = true;
};

// Stands in for the driver: Connect notes what it was given and answers from the probe, so no
// server is contacted. The base class gets an empty script of its own for each transport.
class ProbeTransport : public RecordingTransport {
  public:
    explicit ProbeTransport(Probe& probe)
        : RecordingTransport(std::make_shared<RecordingTransport::Script>()), m_probe(probe) {}
    bool Connect(const juxString& text) override {
        m_probe.texts.push_back(text);
        try {
            m_probe.odbc.push_back(OdbcConnectionText::FromProviderText(text.Str()).GetConnectionString());
        } catch (const OdbcError&) {
            // A text that cannot be translated counts as a failed connection, so the dialog sees a
            // plain refusal and no exception leaves the transport.
            return false;
        }
        return m_probe.accept;
    }

  private:
    // A reference, because the dialog's test database owns the transport while the test reads the
    // records after the dialog is done. The probe must outlive both.
    Probe& m_probe;
};

// Differs from the real dialog in one point, the transport of the test database. The entry checks,
// the connection text and the writing of the settings are the dialog's own.
class ProbedDialog : public Dialog {
  public:
    explicit ProbedDialog(Probe& probe) : m_probe(probe) {}

  protected:
    std::unique_ptr<juxDbSQL> MakeTestDatabase(const juxString& type) override {
        std::unique_ptr<juxDbSQL> database = Dialog::MakeTestDatabase(type);
        // The type arrives under its stored name, "SQLSERVER", not as the list shows it, "SQL
        // SERVER". MariaDB and SQLite keep the transport the base gave them. The replacement is
        // made before the database is handed back, so the dialog's first connection attempt
        // already meets the probe.
        if (type == u"SQLSERVER" || type == u"DB2") {
            database->SetTransport(std::make_unique<ProbeTransport>(m_probe));
        }
        return database;
    }

  private:
    Probe& m_probe;
};

// Tests write the settings file first, then call Run, because Init is given the file's path before
// the window opens. Inside Run they queue choices, typing and clicks, and afterwards they compare
// boxes, result and file.
class ConnectionDialogTest : public ExportDialogTest {
  protected:
    // Builds the dialog on the station's settings, runs steps inside it, then (unless a step closed it)
    // cancels it.
    void Run(Dialog& dialog, const std::function<void()>& steps, const juxString& databaseName = u"juxgas") {
        dialog.Init(SettingsPath(), databaseName);
        RunDialog(dialog, [&] {
            steps();
            m_platform.Then([&] {
                // The handle is looked at when the step runs, not when it is queued. It is 0 if OK
                // or Cancel has already closed the dialog; otherwise the dialog is closed here,
                // which leaves its result at 0.
                if (dialog.GetHandle() != 0) {
                    dialog.Close();
                }
            });
        });
    }
    // Picks an item of a list as the user's choice in it does.
    void Choose(juxComboBox& list, const char16_t* text) {
        // Fails at once when the list has no such item, instead of letting a later check on ports
        // or settings fail for an unclear reason. The text is captured as a pointer, so callers
        // pass literals or constants.
        m_platform.Then([&list, text] { ASSERT_EQ(list.SelectByText(text), 1) << juxString(text).ToUtf8(); });
    }
    void PressOk(Dialog& dialog) {
        // Queued so that the click comes after the choices queued before it.
        m_platform.Then([&] { ClickCaption(dialog, u"OK"); });
    }
    juxString Stored(const char16_t* section, const char16_t* key) const {
        // The file is loaded anew for each question, so the answer is what is on the disk and not
        // what the dialog holds in memory.
        juxIniFile file;
        file.Load(SettingsPath());
        return file.GetValue(section, key);
    }
    static std::vector<std::string> Items(juxComboBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            juxString text;
            juxString value;
            list.GetItem(i, text, value);
            // Text and value are joined so that one comparison covers the order of the items,
            // their texts and the numbers behind them, as in "DB2=1".
            items.push_back(text.ToUtf8() + "=" + value.ToUtf8());
        }
        return items;
    }

    // Filled by the dialogs of one test. Tests that loop over cases assign a new Probe each round,
    // since the records would otherwise add up.
    Probe m_probe;
};

TEST_F(ConnectionDialogTest, ShowsTheStoredChoiceOrTheDefaults) {
    const std::string longPassword(60, 'p');
    struct Case {
        const char* name;
        // No value means that no settings file exists at all, which is a different case from an
        // empty file.
        std::optional<std::string> settings;
        const char* kind;
        const char* sqlType;
        bool fieldsEnabled;
        bool typeListEnabled;
        // In the order of the field loop below: port, host, user, password.
        std::vector<std::string> port_host_user_password;
        bool sqliteOffered;
    };
    // Absent entries show as 1433, "(local)" and "sa", and the local case takes its password from
    // the DatabaseExport section. SqlDb=Y is enough for "Network Connection" even with
    // Multiuser=N. The stored name SQLSERVER matches no list text, since the item is called "SQL
    // SERVER", so that list shows no selection.
    const Case cases[] = {
        {"DB2 on the network",
         "[CONNECTIONTYPE]\r\nMultiUser=Y\r\nSqlDialect=DB2\r\n[Connection]\r\nServerPort=50001\r\n"
         "ServerIPAddress=db\r\nUserName=u\r\nPassword=w\r\n",
         "Network Connection",
         "DB2",
         true,
         true,
         {"50001", "db", "u", "w"},
         false},
        {"local",
         "[CONNECTIONTYPE]\r\nMultiuser=N\r\nSqlDb=N\r\n[DatabaseExport]\r\nSqlServerPassword=dflt\r\n",
         "Local Connection",
         "",
         false,
         false,
         {"1433", "(local)", "sa", "dflt"},
         false},
        {"no settings file",
         std::nullopt,
         "Local Connection",
         "",
         false,
         false,
         {"1433", "(local)", "sa", ""},
         false},
        {"MariaDB, stored as SQL without the network flag",
         "[CONNECTIONTYPE]\r\nMultiuser=N\r\nSqlDb=Y\r\nSqlDialect=MARIADB\r\n[Connection]\r\nServerPort="
         "3307\r\n",
         "Network Connection",
         "MARIADB",
         true,
         true,
         {"3307", "(local)", "sa", ""},
         false},
        {"SQL Server as stored: no item of that text",
         "[CONNECTIONTYPE]\r\nMultiuser=Y\r\nSqlDialect=SQLSERVER\r\n",
         "Network Connection",
         "",
         true,
         true,
         {"1433", "(local)", "sa", ""},
         false},
        {"SQLite as it is",
         "[CONNECTIONTYPE]\r\nMultiuser=N\r\nSqlDb=Y\r\nSqlDialect=SQLITE\r\n",
         "Network Connection",
         "SQLITE",
         false,
         true,
         {"1433", "(local)", "sa", ""},
         true},
        {"a stored password longer than 49 characters",
         "[CONNECTIONTYPE]\r\nMultiuser=Y\r\n[Connection]\r\nPassword=" + longPassword + "\r\n",
         "Network Connection",
         "",
         true,
         true,
         {"1433", "(local)", "sa", longPassword},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(SettingsFile().c_str());
        // A case without settings must find no file, so nothing is written after the removal
        // above.
        if (c.settings) {
            WriteSettings(*c.settings);
        }
        const std::string before = c.settings ? ReadSettings() : std::string();
        Dialog dialog;
        Run(dialog, [&] {
            m_platform.Then([&] {
                EXPECT_EQ(dialog.GetTitle(), Dialog::Title);
                EXPECT_EQ(dialog.GetConnectionTypeList().GetSelectedText().ToUtf8(), c.kind);
                EXPECT_EQ(dialog.GetSqlTypeList().GetSelectedText().ToUtf8(), c.sqlType);
                // Compared apart from the four fields because SQLite differs: its type can still
                // be changed, but port, host, user and password are disabled.
                EXPECT_EQ(dialog.GetSqlTypeList().IsEnabled(), c.typeListEnabled ? 1 : 0);
                std::vector<std::string> texts;
                for (juxTextField* field : {&dialog.GetPortField(), &dialog.GetHostField(),
                                            &dialog.GetUserField(), &dialog.GetPasswordField()}) {
                    texts.push_back(field->GetText().ToUtf8());
                    EXPECT_EQ(field->IsEnabled(), c.fieldsEnabled ? 1 : 0);
                }
                EXPECT_EQ(texts, c.port_host_user_password);
                EXPECT_EQ(dialog.GetImageFolderField().IsEnabled(), 1);
                std::vector<std::string> items = {"DB2=1", "MARIADB=2", "SQL SERVER=0"};
                // SQLite is in the list only if the station already uses it. The other stations
                // cannot pick it here.
                if (c.sqliteOffered) {
                    items.push_back("SQLITE=3");
                }
                EXPECT_EQ(Items(dialog.GetSqlTypeList()), items);
                EXPECT_EQ(Items(dialog.GetConnectionTypeList()),
                          (std::vector<std::string>{"Local Connection=0", "Network Connection=1"}));
            });
        });
        EXPECT_TRUE(m_boxes.boxes.empty());
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(c.settings ? ReadSettings() : std::string(), before) << "building writes nothing";
        // Opening and cancelling the dialog must neither create a missing file nor remove an
        // existing one.
        EXPECT_EQ(Exists(SettingsFile()), c.settings.has_value());
    }
}

TEST_F(ConnectionDialogTest, TheListsSwitchTheFieldsAndFillTheTypesPort) {
    Dialog dialog;
    Run(dialog, [&] {
        Choose(dialog.GetConnectionTypeList(), Dialog::NetworkConnectionText);
        m_platform.Then([&] {
            EXPECT_EQ(dialog.GetConnectionKind(), Dialog::Network);
            EXPECT_EQ(dialog.GetHostField().IsEnabled(), 1);
            EXPECT_EQ(dialog.GetSqlTypeList().IsEnabled(), 1);
        });
        for (const auto& [type, port] : {std::pair{u"DB2", u"50000"}, std::pair{u"SQL SERVER", u"1433"},
                                         std::pair{u"MARIADB", u"3306"}}) {
            // A wrong port is typed before each choice, so the expected number can only come from
            // the choice itself. Otherwise a 1433 that was already in the field would pass for SQL
            // Server.
            Type(dialog, u"Server Port:", u"9");
            Choose(dialog.GetSqlTypeList(), type);
            // The port is copied into the step by an initialised capture. The step is queued, and
            // the loop's own variables may be gone by the time it runs.
            m_platform.Then([&dialog, port = port] { EXPECT_EQ(dialog.GetPortField().GetText(), port); });
        }
        Choose(dialog.GetConnectionTypeList(), Dialog::LocalConnectionText);
        m_platform.Then([&] {
            EXPECT_EQ(dialog.GetConnectionKind(), Dialog::Local);
            EXPECT_EQ(dialog.GetHostField().IsEnabled(), 0);
            EXPECT_EQ(dialog.GetPasswordField().IsEnabled(), 0);
            EXPECT_EQ(dialog.GetSqlTypeList().IsEnabled(), 0);
        });
    });
}

TEST_F(ConnectionDialogTest, ANetworkChoiceIsTestedThroughTheOdbcLayerThenWritten) {
    struct Case {
        const char* name;
        const char16_t* type;
        std::vector<std::pair<juxString, juxString>> typed;
        std::u16string text;
        // Only this piece is looked for in the ODBC string, because the password is where the two
        // notations differ: braces in the ODBC string, quotes in the provider text where it needs
        // them.
        std::u16string odbcPassword;
        const char* dialect;
        const char* host;
    };
    // A record-file database is opened as the running program's connection, so that the checks at
    // the end can show that testing and saving a new choice left it alone.
    juxDatabase& running = OpenApplicationDatabase();
    // The DB2 case types no port, so the 50000 in its text comes from choosing the type. With port
    // 1433 the SQL Server text names the host alone. The password a;b"c is quoted with its inner
    // quote doubled, "a;b""c", and reaches the ODBC string as {a;b"c}. The blanks around the host
    // are dropped in the text and in the stored entry.
    const Case cases[] = {
        {"SQL Server",
         u"SQL SERVER",
         {{u"Host Name:", u"db1"},
          {u"Server Port:", u"1433"},
          {u"User Name:", u"app"},
          {u"Password:", u"pw"}},
         u"Provider=SQLOLEDB;Data Source=db1;Initial Catalog=juxgas;User id=app;Password=pw;",
         u"PWD={pw}",
         "SQLSERVER",
         "db1"},
        {"DB2",
         u"DB2",
         {{u"Host Name:", u"h"}, {u"User Name:", u"u"}, {u"Password:", u"w"}},
         u"Provider=IBMDADB2;Database=juxgas;Hostname=h;Protocol=TCPIP;Port=50000;Uid=u;Pwd=w;",
         u"Pwd={w}",
         "DB2",
         "h"},
        {"a password that would end its entry, a host typed with blanks",
         u"SQL SERVER",
         {{u"Host Name:", u"  db1  "}, {u"User Name:", u"app"}, {u"Password:", u"a;b\"c"}},
         u"Provider=SQLOLEDB;Data Source=db1;Initial Catalog=juxgas;User id=app;Password=\"a;b\"\"c\";",
         u"PWD={a;b\"c}",
         "SQLSERVER",
         "db1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RebuildDatabase and AllowPlainLogin are not entries of the dialog. They are written here
        // to see that saving keeps what it does not own.
        WriteSettings("[CONNECTIONTYPE]\r\nMultiuser=N\r\nSqlDb=N\r\nRebuildDatabase=Y\r\n[EMAIL]"
                      "\r\nAllowPlainLogin=Y\r\n");
        ::chmod(SettingsFile().c_str(), 0644);
        m_probe = Probe();
        m_boxes.boxes.clear();
        ProbedDialog dialog(m_probe);
        Run(dialog, [&] {
            Choose(dialog.GetConnectionTypeList(), Dialog::NetworkConnectionText);
            // The type is chosen before the fields are typed, because the choice fills in the port
            // and would overwrite a typed one.
            Choose(dialog.GetSqlTypeList(), c.type);
            for (const auto& [label, text] : c.typed) {
                Type(dialog, label, text);
            }
            PressOk(dialog);
        });
        // Exactly one attempt: pressing OK tests the connection once, and the check also guards
        // the index below.
        ASSERT_EQ(m_probe.texts.size(), 1u);
        EXPECT_EQ(m_probe.texts[0].Str(), c.text);
        ASSERT_EQ(m_probe.odbc.size(), 1u);
        EXPECT_NE(m_probe.odbc[0].find(c.odbcPassword), std::u16string::npos)
            << juxString(m_probe.odbc[0]).ToUtf8();
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Warning);
        EXPECT_EQ(m_boxes.boxes[0].text, Dialog::RestartText);
        EXPECT_EQ(m_boxes.boxes[0].title, u"");
        EXPECT_EQ(dialog.GetResult(), 1);
        // The dialog closed itself after the box, so the last step of Run had nothing left to
        // close.
        EXPECT_EQ(dialog.GetHandle(), 0u);
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"MultiUser"), u"Y");
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDb"), u"Y");
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDialect").ToUtf8(), c.dialect);
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"RebuildDatabase"), u"Y") << "a key the dialog does not write";
        EXPECT_EQ(Stored(u"EMAIL", u"AllowPlainLogin"), u"Y");
        // The text written is the very text that was tested, with the real password in it.
        EXPECT_EQ(Stored(u"Connection", u"ConnectionString").Str(), c.text);
        EXPECT_EQ(Stored(u"Connection", u"ServerIPAddress").ToUtf8(), c.host);
        // The file was set to 0644 before the dialog opened, so saving must also narrow the mode
        // of an existing file, which now holds the password.
        EXPECT_EQ(SettingsMode(), 0600);
        // Compares addresses: the application still holds the same database object, not an equal
        // one made anew.
        EXPECT_EQ(g_theApp().GetDatabase(), &running) << "the running program's connection is untouched";
        EXPECT_EQ(running.IsConnected(), 1);
        EXPECT_EQ(running.GetDatabaseType(), juxDatabase::TypeRecordFile);
    }
}

TEST_F(ConnectionDialogTest, AnEmptyEntryOrAFailedTestKeepsTheDialogOpenAndTheFileAsItWas) {
    // The settings name no SQL type. The expected text of the refused case shows that such a
    // choice is tested as SQL Server.
    WriteSettings(
        "[CONNECTIONTYPE]\r\nMultiuser=Y\r\n[Connection]\r\nServerPort=1433\r\nServerIPAddress=db1\r\n"
        "UserName=app\r\nPassword=secret\r\n");
    const std::string before = ReadSettings();
    struct Case {
        const char16_t* emptied; // null: nothing emptied, the server refuses
        const char16_t* text;
    };
    const Case cases[] = {
        {u"Server Port:", Dialog::NoPortText},
        {u"Host Name:", Dialog::NoHostText},
        {u"User Name:", Dialog::NoUserText},
        {u"Password:", Dialog::NoPasswordText},
        {nullptr, u"Provider=SQLOLEDB;Data Source=db1;Initial Catalog=juxgas;User id=app;Password=******;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptied ? juxString(c.emptied).ToUtf8() : "refused");
        m_probe = Probe();
        // The probe refuses only in the last case. In the others it would accept, so a dialog that
        // skipped the entry check would be caught by a box with the wrong text.
        m_probe.accept = c.emptied != nullptr;
        m_boxes.boxes.clear();
        ProbedDialog dialog(m_probe);
        Run(dialog, [&] {
            if (c.emptied) {
                // The fields after it are emptied too: the first empty one in the order is reported.
                Type(dialog, c.emptied, u"");
                Type(dialog, u"Password:", u"");
            }
            PressOk(dialog);
            m_platform.Then([&] { EXPECT_NE(dialog.GetHandle(), 0u) << "still open"; });
        });
        // An empty entry must stop the dialog before any connection is tried, while the refused
        // case needs exactly one attempt.
        EXPECT_EQ(m_probe.texts.size(), c.emptied ? 0u : 1u) << "nothing tested after a refused entry";
        ASSERT_FALSE(m_boxes.boxes.empty());
        EXPECT_EQ(m_boxes.boxes.back().kind, juxMessageBoxKind::Error);
        // For the refused case the box shows the connection text with the password replaced by
        // asterisks, so "secret" does not appear on the screen.
        EXPECT_EQ(m_boxes.boxes.back().text, c.text);
        // The two kinds of error are told apart by the title: a refused entry has none, a failed
        // test has its own.
        EXPECT_EQ(m_boxes.boxes.back().title, c.emptied ? juxString() : juxString(Dialog::TestFailedTitle));
        EXPECT_EQ(dialog.GetResult(), 0);
        EXPECT_EQ(ReadSettings(), before);
    }
}

TEST_F(ConnectionDialogTest, ALocalChoiceWritesTheDatabaseBesideTheSettingsAndKeepsTheServerKeys) {
    // Starts from a complete DB2 setup, so that each server entry has a value which could get lost
    // when the choice turns local.
    WriteSettings("[CONNECTIONTYPE]\r\nMultiuser=Y\r\nSqlDb=Y\r\nSqlDialect=DB2\r\n[Connection]\r\n"
                  "ConnectionString=Provider=IBMDADB2;Database=x\r\nServerPort=50000\r\nServerIPAddress=h\r\n"
                  "UserName=u\r\nPassword=w\r\n");
    Dialog dialog;
    Run(dialog, [&] {
        Choose(dialog.GetConnectionTypeList(), Dialog::LocalConnectionText);
        Type(dialog, u"Image Directory:", u"/srv/pictures");
        PressOk(dialog);
    });
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"MultiUser"), u"N");
    EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDb"), u"N");
    // The type stays DB2 although SqlDb is now N. Together with the four server entries it is
    // still there if the station goes back to the network.
    EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDialect"), u"DB2");
    // The path is formed from the settings file: the same folder and base name with the extension
    // .jdb.
    EXPECT_EQ(Stored(u"Connection", u"ConnectionString"), AppFolder() + u"/juxGas.jdb");
    EXPECT_EQ(Stored(u"Connection", u"ServerPort"), u"50000");
    EXPECT_EQ(Stored(u"Connection", u"ServerIPAddress"), u"h");
    EXPECT_EQ(Stored(u"Connection", u"UserName"), u"u");
    EXPECT_EQ(Stored(u"Connection", u"Password"), u"w");
    EXPECT_EQ(Stored(u"IMAGES", u"ImageFolder"), u"/srv/pictures");

    // Only the settings file's own extension is replaced, never a folder's.
    EXPECT_EQ(Dialog::LocalDatabasePath(u"/tmp/x.INI.d/juxGas/juxGas.ini"),
              u"/tmp/x.INI.d/juxGas/juxGas.jdb");
    // An upper-case extension is replaced as well, while the ".INI" inside the folder name stays.
    EXPECT_EQ(Dialog::LocalDatabasePath(u"/srv/Station.INI.d/juxGas/juxGas.INI"),
              u"/srv/Station.INI.d/juxGas/juxGas.jdb");
    // A name without an extension gets .jdb appended.
    EXPECT_EQ(Dialog::LocalDatabasePath(u"/srv/juxGas/settings"), u"/srv/juxGas/settings.jdb");
}

TEST_F(ConnectionDialogTest, TheSettingsFileIsCreatedWhenMissingAndARefusedOneIsReported) {
    struct Case {
        const char* name;
        bool present;
        int mode;
        const char* title;
    };
    const Case cases[] = {
        {"no settings file", false, 0, ""},
        {"a file its owner made read-only", true, 0400, "Connection not changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(SettingsFile().c_str());
        if (c.present) {
            // The content is written before the mode is changed, since the file could not be
            // written through its owner permission afterwards.
            WriteSettings("[CONNECTIONTYPE]\r\nMultiuser=Y\r\n");
            ::chmod(SettingsFile().c_str(), static_cast<mode_t>(c.mode));
        }
        const std::string before = c.present ? ReadSettings() : std::string();
        m_boxes.boxes.clear();
        Dialog dialog;
        Run(dialog, [&] {
            Choose(dialog.GetConnectionTypeList(), Dialog::LocalConnectionText);
            PressOk(dialog);
        });
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].title.ToUtf8(), c.title);
        if (c.present) {
            // A refused write must leave everything as it was: the box names the file, content and
            // mode are unchanged, and the result stays 0 as after Cancel.
            EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error);
            EXPECT_EQ(m_boxes.boxes[0].text, Dialog::NotChangedText + SettingsPath());
            EXPECT_EQ(ReadSettings(), before);
            EXPECT_EQ(SettingsMode(), c.mode);
            EXPECT_EQ(dialog.GetResult(), 0);
            continue;
        }
        EXPECT_EQ(m_boxes.boxes[0].text, Dialog::RestartText);
        // A file the dialog creates gets the same narrow mode as one it rewrites.
        EXPECT_EQ(SettingsMode(), 0600);
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDb"), u"N");
        // A new file is more than the dialog's own entries: it also holds the keys a new
        // installation starts with, so the next start finds complete settings.
        EXPECT_EQ(Stored(u"SECURITY", u"InitialAdminPassword"), u"admin") << "the new installation's keys";
        EXPECT_EQ(Stored(u"Connection", u"ConnectionString"), AppFolder() + u"/juxGas.jdb");
    }
}

TEST_F(ConnectionDialogTest, AStoredPasswordOfSixtyCharactersIsWrittenBackWhole) {
    // Longer than the 49 characters named in the first test. The password is not touched in the
    // dialog, so a field that cut it would silently store a wrong one.
    const std::string password(60, 'k');
    WriteSettings(
        "[CONNECTIONTYPE]\r\nMultiuser=Y\r\n[Connection]\r\nServerPort=1433\r\nServerIPAddress=db1\r\n"
        "UserName=app\r\nPassword=" +
        password + "\r\n");
    ProbedDialog dialog(m_probe);
    Run(dialog, [&] { PressOk(dialog); });
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(Stored(u"Connection", u"Password").ToUtf8(), password);
    ASSERT_EQ(m_probe.texts.size(), 1u);
    // The tested text must carry the whole password as well. If only one of the two were cut, the
    // test and the stored entry would disagree.
    EXPECT_TRUE(m_probe.texts[0].EndsWith(Utf8ToWide("Password=" + password + ";"), 1));
}

TEST_F(ConnectionDialogTest, AnSqliteInstallationKeepsItsFileAndAMissingOneIsRefused) {
    const std::string file = m_folder.File("station.db");
    const std::string settings = "[CONNECTIONTYPE]\r\nMultiuser=N\r\nSqlDb=Y\r\nSqlDialect=SQLITE\r\n"
                                 "RebuildDatabase=N\r\n[Connection]\r\nConnectionString=" +
                                 file + "\r\nServerPort=3306\r\n";
    // The order matters: the missing file comes first, since the second round creates it and it
    // stays in the folder.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "the file is there" : "the file is missing");
        WriteSettings(settings);
        if (present) {
            // Opening a path through juxDbSQL creates the SQLite file here. It is closed again
            // before the dialog opens the same file for its own test.
            juxDbSQL maker;
            maker.SetDatabaseType(juxDatabase::TypeSqlite);
            ASSERT_EQ(maker.OpenDatabase(Utf8ToWide(file), u"", -1, u"", u""), 1);
            maker.CloseDatabase();
        }
        const std::string before = ReadSettings();
        m_boxes.boxes.clear();
        Dialog dialog;
        Run(dialog, [&] {
            Type(dialog, u"Image Directory:", u"pics");
            PressOk(dialog);
        });
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        if (!present) {
            EXPECT_EQ(m_boxes.boxes[0].title, Dialog::TestFailedTitle);
            // For SQLite the box shows the file's path, as there is no password to hide.
            EXPECT_EQ(m_boxes.boxes[0].text.ToUtf8(), file);
            EXPECT_FALSE(Exists(file)) << "a missing SQLite file is not created";
            EXPECT_EQ(ReadSettings(), before);
            continue;
        }
        EXPECT_EQ(m_boxes.boxes[0].text, Dialog::RestartText);
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDb"), u"Y");
        // MultiUser stays N although the dialog shows an SQLite station as "Network Connection".
        // The kind shown must not be written back as a network flag.
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"MultiUser"), u"N");
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDialect"), u"SQLITE");
        EXPECT_EQ(Stored(u"Connection", u"ConnectionString").ToUtf8(), file);
        // The server port is kept although SQLite does not use it and its field was disabled.
        EXPECT_EQ(Stored(u"Connection", u"ServerPort"), u"3306");
        EXPECT_EQ(Stored(u"IMAGES", u"ImageFolder"), u"pics");
    }
}

TEST_F(ConnectionDialogTest, CancelWritesNothing) {
    WriteSettings("[CONNECTIONTYPE]\r\nMultiuser=N\r\n");
    const std::string before = ReadSettings();
    Dialog dialog;
    Run(dialog, [&] {
        Choose(dialog.GetConnectionTypeList(), Dialog::NetworkConnectionText);
        Type(dialog, u"Host Name:", u"elsewhere");
        m_platform.Then([&] { ClickCaption(dialog, u"Cancel"); });
    });
    // Cancel closed the window itself, so the closing step of Run was skipped and the result of 0
    // comes from the button.
    EXPECT_EQ(dialog.GetHandle(), 0u);
    EXPECT_EQ(dialog.GetResult(), 0);
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_EQ(ReadSettings(), before);
}

TEST_F(ConnectionDialogTest, AMariaDbChoiceOnTheTestServerIsWrittenAndTheNextStartConnects) {
    std::string reason;
    const std::optional<MariaDbServerFacts> server = LoadMariaDbServer(reason);
    // The server's facts are read through the optional from here on, so the test must not get past
    // this line without them.
    JUX_REQUIRE_MARIADB(server, reason);
    // The wrong password comes first, to show that a failed test leaves the file alone. The second
    // round then leaves behind the settings that the start below reads.
    for (const bool rightPassword : {false, true}) {
        SCOPED_TRACE(rightPassword ? "the right password" : "a wrong password");
        WriteSettings("[CONNECTIONTYPE]\r\nMultiuser=N\r\nSqlDb=N\r\n");
        const std::string before = ReadSettings();
        m_boxes.boxes.clear();
        Dialog dialog;
        Run(
            dialog,
            [&] {
                Choose(dialog.GetConnectionTypeList(), Dialog::NetworkConnectionText);
                Choose(dialog.GetSqlTypeList(), u"MARIADB");
                // Typed after the type is chosen, because choosing MARIADB puts 3306 into the
                // field and the test server may listen elsewhere.
                Type(dialog, u"Server Port:", Utf8ToWide(std::to_string(server->port)));
                Type(dialog, u"Host Name:", Utf8ToWide(server->host));
                Type(dialog, u"User Name:", Utf8ToWide(server->user));
                Type(dialog, u"Password:",
                     Utf8ToWide(rightPassword ? server->password : server->password + "x"));
                PressOk(dialog);
            },
            Utf8ToWide(server->database));
        ASSERT_FALSE(m_boxes.boxes.empty());
        if (!rightPassword) {
            EXPECT_EQ(m_boxes.boxes.back().title, Dialog::TestFailedTitle);
            // For MariaDB the box shows only the database name, so neither user nor password is
            // displayed.
            EXPECT_EQ(m_boxes.boxes.back().text.ToUtf8(), server->database);
            EXPECT_EQ(ReadSettings(), before);
            continue;
        }
        EXPECT_EQ(m_boxes.boxes.back().text, Dialog::RestartText);
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"MultiUser"), u"Y");
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDb"), u"Y");
        EXPECT_EQ(Stored(u"CONNECTIONTYPE", u"SqlDialect"), u"MARIADB");
        // Unlike SQL Server and DB2, MariaDB stores only the database name here. Host, port, user
        // and password are found in their own entries.
        EXPECT_EQ(Stored(u"Connection", u"ConnectionString").ToUtf8(), server->database);
        EXPECT_EQ(Stored(u"Connection", u"ServerPort").ToUtf8(), std::to_string(server->port));
        EXPECT_EQ(Stored(u"Connection", u"ServerIPAddress").ToUtf8(), server->host);
        EXPECT_EQ(Stored(u"Connection", u"UserName").ToUtf8(), server->user);
        EXPECT_EQ(Stored(u"Connection", u"Password").ToUtf8(), server->password);
    }
    m_boxes.boxes.clear();
    // A real start from the settings just written. It shows that the entries fit together for the
    // code that reads them, which the single comparisons above cannot.
    ASSERT_TRUE(juxStartUp(juxStationPaths::OfStationRoot(), juxString()));
    EXPECT_TRUE(m_boxes.boxes.empty());
    ASSERT_NE(g_theApp().GetDatabase(), nullptr);
    EXPECT_EQ(g_theApp().GetDatabase()->GetDatabaseType(), juxDatabase::TypeMariaDb);
    EXPECT_EQ(g_theApp().GetDatabase()->IsConnected(), 1);
    // Ends what the start set up, so that the connection to the server is not still open when the
    // fixture is torn down.
    juxShutDown();
}

} // namespace
