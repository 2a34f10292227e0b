// The application object with the real database layers: the factory's choice of object, the start-up
// connection with its message, and the general setup cache over a database (corrections, the defaults
// kept when no row can be read, one read per run).
#include "db/sql/juxDatabaseFactory.h"

#include "SqlTestDatabase.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "db/juxApplicationDatabase.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A copy of one message box call, kept so that a test can check it after the call has returned.
struct ShownBox {
    juxMessageBoxKind kind;
    juxString text;
    juxString title;
};

// True when the object's recordsets are built (the back-end answers CreateRecordset).
bool AnswersRecordsets(juxDatabase& db) {
    uint32_t id = 0;
    if (!db.CreateRecordset(id)) {
        return false;
    }
    // Closing the recordset again keeps this check from leaving one open in the database the test
    // goes on to use.
    db.RecordsetClose(id);
    return true;
}

// Gives each test its own root folder with a settings file, and records message boxes instead of
// showing them. The hooks set here are static or global, so they outlive the fixture unless
// TearDown clears them.
class ApplicationDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before a test calls CreateDatabaseObject, which gets its object from the
        // registered factory.
        juxRegisterDatabaseFactory();
        // The handler captures this fixture and writes into m_boxes, so it must not stay installed
        // after the fixture is gone. Answering at once also keeps a test from waiting for a user.
        juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow, const juxString& text,
                                       const juxString& title, int) {
            m_boxes.push_back({kind, text, title});
            return kAnswerOk;
        });
        juxFile::CreateFolder(AppFolder() + u"/");
    }
    // Passing an empty function or path takes a hook out again. This also covers providers that
    // SetUp does not set itself, so that nothing installed during one test reaches the next.
    void TearDown() override {
        juxApplication::SetDatabaseFactory({});
        juxApplication::SetGeneralSetupReader({});
        juxDbSQL::SetSettingsPathProvider({});
        juxSetMessageBoxHandler({});
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        SetDateFormatPartsProvider({});
    }

    juxString Root() const { return Utf8ToWide(m_folder.Path()); }
    juxString AppFolder() const { return Root() + u"/juxGas"; }
    juxString SettingsPath() const { return AppFolder() + u"/juxGas.ini"; }
    // The path is relative to m_folder, which is also Root(), so this writes the very file that
    // SettingsPath() names.
    void WriteSettings(const std::string& text) const { m_folder.Write("juxGas/juxGas.ini", text); }

    juxTestFolder m_folder;
    // Declared after m_folder because its initializer needs the folder's path. Members are
    // destroyed in reverse order, so the variable is released before the folder goes.
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    std::vector<ShownBox> m_boxes;
};

TEST_F(ApplicationDatabaseTest, TheSqlDbSettingChoosesTheObject) {
    struct Case {
        const char* settings;
        int sql;
        const char16_t* type;
    };
    // Only the single letter y, in either case, chooses the SQL object. Yes does not count, so the
    // third row gives the record file object although a dialect is set, and so does a file without
    // the setting. SqlDb=Y without a dialect leaves the type empty.
    const Case cases[] = {
        {"[CONNECTIONTYPE]\r\nSqlDb=y\r\nSqlDialect=SQLITE\r\n", 1, u"SQLITE"},
        {"[CONNECTIONTYPE]\r\nSqlDb=Y\r\n", 1, u""},
        {"[CONNECTIONTYPE]\r\nSqlDb=Yes\r\nSqlDialect=MARIADB\r\n", 0, u"JUXDB"},
        {"[Connection]\r\nUserName=u\r\n", 0, u"JUXDB"},
    };
    // One application object serves all the cases, so each call after the first also replaces an
    // existing database object.
    juxApplication app;
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        app.CreateDatabaseObject(SettingsPath());
        // The pointer is fetched anew in each pass, since the one from the pass before belongs to
        // a replaced object.
        juxDatabase* db = app.GetDatabase();
        ASSERT_NE(db, nullptr) << c.settings;
        EXPECT_EQ(db->IsSqlDatabase(), c.sql) << c.settings;
        EXPECT_EQ(db->GetDatabaseType(), c.type) << c.settings;
    }
    // A changed setting replaces the object by one of the kind it now chooses. The replaced object is
    // destroyed: it lets go of the record file it had open (another open of it succeeds), and the leak
    // checker of the sanitizer build reports any object that stayed alive.
    ASSERT_EQ(app.GetDatabase()->CreateDatabase(AppFolder() + u"/juxGas.jdb", u"", u"", -1, u"", u""), 1);
    ASSERT_EQ(app.GetDatabase()->OpenDatabase(AppFolder() + u"/juxGas.jdb", u"", -1, u"", u""), 1);
    WriteSettings(cases[0].settings);
    app.CreateDatabaseObject(SettingsPath());
    // The cast checks the real class of the object, not just the type name it reports.
    ASSERT_NE(dynamic_cast<juxDbSQL*>(app.GetDatabase()), nullptr);
    EXPECT_EQ(app.GetDatabase()->GetDatabaseType(), juxDatabase::TypeSqlite);
    juxDb other;
    EXPECT_EQ(other.OpenDatabase(AppFolder() + u"/juxGas.jdb", u"", -1, u"", u""), 1)
        << "the replaced object still holds the file";
    other.CloseDatabase();
    // Now the other way round: these settings have no SqlDb entry, so the SQL object gives way to
    // a record file object.
    WriteSettings(cases[3].settings);
    app.CreateDatabaseObject(SettingsPath());
    ASSERT_NE(dynamic_cast<juxDb*>(app.GetDatabase()), nullptr);
    EXPECT_EQ(app.GetDatabase()->GetDatabaseType(), juxDatabase::TypeRecordFile);
}

TEST_F(ApplicationDatabaseTest, StartUpConnectsTheDefaultRecordFileDatabase) {
    {
        // The inner block destroys this object, so it no longer exists when the application opens
        // the same file.
        juxDb maker;
        ASSERT_EQ(maker.CreateDatabase(AppFolder() + u"/juxGas.jdb", u"", u"", -1, u"", u""), 1);
    }
    // The connection string is present but empty, so the connection falls back to the default
    // database, the juxGas.jdb made above.
    WriteSettings("[CONNECTIONTYPE]\r\nSqlDb=N\r\n[Connection]\r\nConnectionString=\r\n");
    juxApplication app;
    app.CreateDatabaseObject(SettingsPath());
    app.Init(u"GASSTATION", AppFolder(), AppFolder() + u"/images", SettingsPath());
    EXPECT_EQ(ConnectApplicationDatabase(app.GetDatabase(), SettingsPath()), 1);
    EXPECT_EQ(app.GetDatabase()->IsConnected(), 1);
    EXPECT_TRUE(m_boxes.empty());
    app.GetDatabase()->CloseDatabase();
    // Without a database object the function reports failure by returning 0.
    EXPECT_EQ(ConnectApplicationDatabase(nullptr, SettingsPath()), 0);
}

TEST_F(ApplicationDatabaseTest, AFailedConnectionNamesTheSettingsFile) {
    // Nothing creates this file, so opening it fails. With no SqlDb entry, the object is the
    // record file kind.
    WriteSettings("[Connection]\r\nConnectionString=" + m_folder.File("nowhere/missing.jdb") + "\r\n");
    juxApplication app;
    app.CreateDatabaseObject(SettingsPath());
    EXPECT_EQ(ConnectApplicationDatabase(app.GetDatabase(), SettingsPath()), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(m_boxes[0].title, u"Connection Error");
    // The object must still hold its error after the box was shown, because the expected text is
    // built from it: first the error, then a line naming the settings file.
    juxString error;
    app.GetDatabase()->GetLastErrorText(error);
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(m_boxes[0].text, error + u"\nMake sure the application settings file " + SettingsPath() +
                                   u" is configured with the correct database path/name");
}

TEST_F(ApplicationDatabaseTest, NoReadableRowKeepsTheDefaultsAndTriesAgain) {
    WriteSettings("[CONNECTIONTYPE]\r\nSqlDb=Y\r\nSqlDialect=SQLITE\r\n[Connection]\r\nConnectionString=" +
                  m_folder.File("station.db") + "\r\n");
    juxApplication app;
    app.CreateDatabaseObject(SettingsPath());
    ASSERT_EQ(ConnectApplicationDatabase(app.GetDatabase(), SettingsPath()), 1);
    // A back-end without recordsets skips the table. The expectations below are the same in both
    // cases, as no row can be read either way.
    if (AnswersRecordsets(*app.GetDatabase())) {
        // An empty table: the open succeeds and finds no row.
        ASSERT_EQ(app.GetDatabase()->CreateTable(kGeneralSetupTable), 1);
    }
    GeneralSetupInfo record;
    // A return of 0 means that no row was read, yet the record is still filled with usable
    // defaults.
    EXPECT_EQ(app.LoadGeneralSetup(record), 0);
    EXPECT_EQ(record.dateformatpart1, u"MONTH");
    EXPECT_EQ(record.telephoneformat, u"(###) ###-####");
    EXPECT_EQ(record.employeePasswordRequired, 1);
    juxString part1, part2, part3;
    // The date parts are answered with 1 even though the load failed, since the defaults are
    // enough for them.
    EXPECT_EQ(app.GetDateFormatParts(part1, part2, part3), 1);
    EXPECT_EQ(part1 + u"," + part2 + u"," + part3, u"MONTH,DAY,YEAR");
    // Still 0: the defaults handed out before are not taken for a loaded row.
    EXPECT_EQ(app.LoadGeneralSetup(record), 0);
    app.GetDatabase()->CloseDatabase();
}

TEST_F(ApplicationDatabaseTest, TheRowIsReadOnceAndCorrected) {
    WriteSettings("[CONNECTIONTYPE]\r\nSqlDb=Y\r\nSqlDialect=SQLITE\r\n[Connection]\r\nConnectionString=" +
                  m_folder.File("station.db") + "\r\n");
    juxApplication app;
    app.CreateDatabaseObject(SettingsPath());
    ASSERT_EQ(ConnectApplicationDatabase(app.GetDatabase(), SettingsPath()), 1);
    auto* db = dynamic_cast<juxDbSQL*>(app.GetDatabase());
    ASSERT_NE(db, nullptr);
    if (!AnswersRecordsets(*db)) {
        // GTEST_SKIP returns from the test at once, so the database is closed first.
        db->CloseDatabase();
        GTEST_SKIP() << "needs recordsets";
    }
    ASSERT_EQ(db->CreateTable(kGeneralSetupTable), 1);
    // The table must exist before columns can be added. The juxuid and isactive columns used by
    // the INSERT are not in this list because CreateTable already makes them.
    const char16_t* columns[] = {u"printsmallreceipts", u"autoshipinvoices",   u"invoicenote",
                                 u"dateformatpart1",    u"dateformatpart2",    u"dateformatpart3",
                                 u"telephoneformat",    u"currencyname",       u"weeksPerSchedule",
                                 u"printerMarginsTop",  u"printerMarginsLeft", u"starthourSunday"};
    for (const char16_t* column : columns) {
        ASSERT_EQ(
            db->AddColumn(kGeneralSetupTable, column, juxDatabase::ColumnText, 100, 50, 0, 0, 0, 0, 0, u""),
            1);
    }
    // The values mix good and bad ones to show which are corrected: a blank date part, a blank
    // telephone format, 0 weeks and a top margin of 25.
    ASSERT_EQ(
        db->ExecuteSQL(u"INSERT INTO generalsetup (juxuid, isactive, printsmallreceipts, autoshipinvoices, "
                       u"invoicenote, dateformatpart1, dateformatpart2, dateformatpart3, telephoneformat, "
                       u"currencyname, weeksPerSchedule, printerMarginsTop, printerMarginsLeft, "
                       u"starthourSunday) VALUES ('1', 'Y', 'y', 'Yes', 'Thanks', 'YEAR', '', 'DAY', '', "
                       u"'Euro', '0', '25', '12.5', '09')",
                       0),
        1);
    GeneralSetupInfo record;
    ASSERT_EQ(app.LoadGeneralSetup(record), 1);
    // As with the SqlDb setting, y reads as 1 while Yes reads as 0.
    EXPECT_EQ(record.printsmallreceipts, 1);
    EXPECT_EQ(record.autoshipinvoices, 0);
    EXPECT_EQ(record.invoicenote, u"Thanks");
    // One blank part resets all three: YEAR, blank, DAY becomes MONTH, DAY, YEAR rather than
    // having only the gap filled.
    EXPECT_EQ(record.dateformatpart1 + u"," + record.dateformatpart2 + u"," + record.dateformatpart3,
              u"MONTH,DAY,YEAR");
    EXPECT_EQ(record.telephoneformat, u"(###) ###-####");
    EXPECT_EQ(record.currencyname, u"Euro");
    // The test table has no column for the symbol, so the default remains.
    EXPECT_EQ(record.currencysymbol, u"$");
    EXPECT_EQ(record.weeksPerSchedule, u"1");
    // A top margin of 25 is cut to 20, while the left margin of 12.5 keeps its exact text.
    EXPECT_EQ(record.printerMarginsTop, u"20");
    EXPECT_EQ(record.printerMarginsLeft, u"12.5");
    EXPECT_EQ(record.starthourSunday, u"09");

    // A change by another workstation is not seen during this run.
    ASSERT_EQ(db->ExecuteSQL(u"UPDATE generalsetup SET currencyname = 'Pound'", 0), 1);
    // A fresh record shows that the second load fills in the values itself, rather than leaving
    // those of the first.
    GeneralSetupInfo again;
    ASSERT_EQ(app.LoadGeneralSetup(again), 1);
    EXPECT_EQ(again.currencyname, u"Euro");
    db->CloseDatabase();
}

TEST_F(ApplicationDatabaseTest, AppliedGeneralSetupIsCorrectedAndServedFromTheCache) {
    struct Case {
        const char16_t* weeks;
        const char16_t* margin;
        const char16_t* part2;
        const char16_t* expectedWeeks;
        const char16_t* expectedMargin;
        const char16_t* expectedPart1;
    };
    // Weeks of 0, below 0 or blank become 1. Margins are held between 0 and 20, so 25 gives 20 and
    // -1 gives 0, but text that is no number, such as abc, passes unchanged. Only the blank date
    // part in the third row brings back the default order; the others keep YEAR in front.
    const Case cases[] = {
        {u"0", u"25", u"DAY", u"1", u"20", u"YEAR"},
        {u"-3", u"-1", u"DAY", u"1", u"0", u"YEAR"},
        {u"", u"12.5", u"", u"1", u"12.5", u"MONTH"},
        {u"2", u"abc", u"MONTH", u"2", u"abc", u"YEAR"},
    };
    for (const Case& c : cases) {
        // A new application for each case, so that the setup cached by one case cannot answer for
        // the next.
        juxApplication app;
        // A database object that is never opened: the applied cache is answered without reading it.
        app.CreateDatabaseObject(SettingsPath());
        ASSERT_NE(app.GetDatabase(), nullptr);
        GeneralSetupInfo record;
        record.weeksPerSchedule = c.weeks;
        record.printerMarginsTop = c.margin;
        record.dateformatpart1 = u"YEAR";
        record.dateformatpart2 = c.part2;
        record.dateformatpart3 = u"DAY";
        record.appointmentincrement = u"30";
        record.printsmallreceipts = 1;
        record.autoshipinvoices = 1;
        record.invoicenote = u"Thank you";
        app.ApplyGeneralSetup(record);

        GeneralSetupInfo loaded;
        EXPECT_EQ(app.LoadGeneralSetup(loaded), 1);
        EXPECT_EQ(loaded.weeksPerSchedule, c.expectedWeeks);
        EXPECT_EQ(loaded.printerMarginsTop, c.expectedMargin);
        EXPECT_EQ(loaded.dateformatpart1, c.expectedPart1);
        // The applied increment of 30 comes back as 15, so the correction also covers fields that
        // do not vary between the cases.
        EXPECT_EQ(loaded.appointmentincrement, u"15");
        // The applied 1 comes back as 0 here, while autoshipinvoices keeps its 1. In the row test
        // above, printsmallreceipts stayed 1 with autoshipinvoices at 0.
        EXPECT_EQ(loaded.printsmallreceipts, 0);
        EXPECT_EQ(loaded.autoshipinvoices, 1);
        EXPECT_EQ(loaded.invoicenote, u"Thank you");
        // The test never sets these three fields, so the defaults are expected.
        EXPECT_EQ(loaded.telephoneformat, u"(###) ###-####");
        EXPECT_EQ(loaded.currencyname, u"Dollar");
        EXPECT_EQ(loaded.currencysymbol, u"$");
    }
}

TEST_F(ApplicationDatabaseTest, ShownDatesFollowTheGlobalApplicationsSetup) {
    // This local object is only initialised. The setup goes to g_theApp(), and that is the one the
    // date formatting must follow.
    juxApplication app;
    app.Init(u"GASSTATION", AppFolder(), AppFolder() + u"/images", SettingsPath());
    g_theApp().CreateDatabaseObject(SettingsPath());
    GeneralSetupInfo record;
    record.dateformatpart1 = u"DAY";
    record.dateformatpart2 = u"MONTH";
    record.dateformatpart3 = u"YEAR";
    g_theApp().ApplyGeneralSetup(record);
    // The stored form is year, month, day, so 20161231 shown as DAY, MONTH, YEAR gives 31/12/2016.
    // Day 31 cannot be a month, so a swapped order would be plain to see.
    EXPECT_EQ(FormatStoredDate(u"20161231"), u"31/12/2016");
}

} // namespace
