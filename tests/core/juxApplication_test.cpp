// The application object: construction defaults, the connection settings reader and the rebuild flag,
// start-up (log, field key, colour scheme), the general setup corrections, the log line form, the
// slots of the layers above. The database factory and everything that needs a real database object are
// tested with the database layers (tests/db/sql/juxApplicationDatabase_test.cpp).
#include "core/juxApplication.h"

#include "core/juxDateTime.h"
#include "core/juxFieldCipher.h"
#include "core/juxFieldKey.h"
#include "core/juxFile.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <regex>
#include <utility>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// A station root of the test's own with its application folder, and every box shown meanwhile.
class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override { juxFile::CreateFolder(AppFolder() + u"/"); }
    // The setters are static, so what one test registers would reach the next. Some callbacks
    // capture local variables of a test by reference and would dangle, and the log path points
    // into a folder that is about to go. TearDown runs even when an ASSERT ended the test early.
    void TearDown() override {
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        SetDateFormatPartsProvider({});
        juxApplication::SetColorSchemeSelector({});
        juxApplication::SetCloseAllWindowsHandler({});
        juxApplication::SetPrinterRecordLoader({});
        juxApplication::SetPrinterLister({});
    }

    juxString Root() const { return Utf8ToWide(m_folder.Path()); }
    juxString AppFolder() const { return Root() + u"/juxGas"; }
    juxString SettingsPath() const { return AppFolder() + u"/juxGas.ini"; }
    void WriteSettings(const std::string& text) const { m_folder.Write("juxGas/juxGas.ini", text); }
    std::string ReadAppFile(const std::string& name) const {
        return juxTestFolder::ReadAll(m_folder.File("juxGas/" + name));
    }
    // Beyond storing the four paths, Init sets up the log, installs the field key and picks the
    // colour scheme, so it can write into the application folder.
    void InitApp(juxApplication& app) const {
        app.Init(u"GASSTATION", AppFolder(), AppFolder() + u"/images", SettingsPath());
    }

    juxTestFolder m_folder;
    // Order matters: the variable takes its value from m_folder, so m_folder must be constructed
    // before it and outlive it.
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    juxMessageBoxRecorder m_recorder;
    std::vector<juxRecordedBox>& m_boxes = m_recorder.boxes;
};

// No Init here: these values must hold for an object that was merely constructed, with no
// database, frame or platform.
TEST_F(ApplicationTest, ConstructionGivesTheDocumentedDefaults) {
    juxApplication app;
    EXPECT_EQ(app.GetDatabase(), nullptr);
    EXPECT_EQ(app.GetMainFrame(), nullptr);
    EXPECT_EQ(app.GetPlatform(), nullptr);
    EXPECT_TRUE(app.GetApplicationFolder().IsEmpty());
    EXPECT_TRUE(app.GetLoginDate().IsEmpty());
    EXPECT_EQ(app.GetFocusedComponentId(), -1);
    EXPECT_EQ(app.GetOnScreenKeyboard(), 1);
    EXPECT_EQ(app.GetScreenHeight(), 800);
    EXPECT_EQ(app.GetScreenWidth(), 600);
    EXPECT_EQ(app.GetRowHeight(), 25);
    EXPECT_EQ(app.GetUserRights().IsAdministrator, 0);
    EXPECT_EQ(app.GetUserRights().DiscountLimit, 100.0);
    // Component ids start at 1 and go up by one, so the -1 of the focused component above matches
    // none of them.
    EXPECT_EQ(app.NextComponentId(), 1);
    EXPECT_EQ(app.NextComponentId(), 2);

    juxString text;
    juxApplication::GetDefaultFontName(text);
    EXPECT_EQ(text, u"Arial");
    EXPECT_EQ(juxApplication::GetDefaultFontSize(), 9);
    EXPECT_EQ(juxApplication::GetHighlightBackgroundColor(), juxColor(231, 231, 169));
    EXPECT_EQ(juxApplication::GetDefaultCustomerId(text), 1);
    EXPECT_EQ(text, u"99999999");
}

TEST(ApplicationPaymentTypesTest, TheSixCodesComeAsNewTextsAndCompareIgnoringCase) {
    const std::pair<juxString (*)(), const char16_t*> codes[] = {
        {juxApplication::GetPaymentTypeCash, u"CASH"},
        {juxApplication::GetPaymentTypeCheck, u"CHK"},
        {juxApplication::GetPaymentTypeCreditCard, u"CR"},
        {juxApplication::GetPaymentTypeWire, u"WIRE"},
        {juxApplication::GetPaymentTypeGiftCertificate, u"GCERT"},
        {juxApplication::GetPaymentTypeOther, u"OTHER"},
    };
    for (const auto& [getter, code] : codes) {
        juxString text = getter();
        EXPECT_EQ(text, code);
        // A new text each time: changing one leaves the next as it was.
        text.MakeLower();
        EXPECT_EQ(getter(), code);
    }
    EXPECT_TRUE(juxString(u"cr").EqualsNoCase(juxApplication::GetPaymentTypeCreditCard()));
    EXPECT_FALSE(juxString(u"cr").EqualsNoCase(juxApplication::GetPaymentTypeCheck()));
}

// This file does not exist, but the next test shows that a missing juxGas.ini is accepted, so it
// is the path that is refused here. The result is false, with one error box titled with the path
// and the settings as they were.
TEST_F(ApplicationTest, SettingsPathWithoutTheProgramsNameIsRefusedWithABox) {
    juxConnectionSettings settings;
    settings.userName = u"kept";
    EXPECT_FALSE(juxApplication::ReadConnectionSettings(Root() + u"/other/station.ini", settings));
    EXPECT_EQ(settings.userName, u"kept");
    EXPECT_TRUE(settings.connectionString.IsEmpty());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(m_boxes[0].text, u"Configuration file not found!");
    EXPECT_EQ(m_boxes[0].title, Root() + u"/other/station.ini");
}

// A missing file under the expected name counts as success, so a caller cannot use the result to
// learn whether settings were found.
TEST_F(ApplicationTest, MissingSettingsFileLeavesEverythingAsItWas) {
    juxConnectionSettings settings;
    EXPECT_TRUE(juxApplication::ReadConnectionSettings(SettingsPath(), settings));
    EXPECT_TRUE(settings.connectionString.IsEmpty());
    EXPECT_TRUE(settings.serverAddress.IsEmpty());
    EXPECT_EQ(settings.sqlDb, 0);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ApplicationTest, EveryKeyIsReadWithItsDefaults) {
    // The values probe the edges: lower-case y counts as yes, Multiuser=Yes reads as 0 because the
    // whole word is not taken for the letter, and the empty connection string and address are
    // replaced by their defaults.
    WriteSettings(
        "[CONNECTIONTYPE]\r\nSqlDb=y\r\nSqlDialect=MARIADB\r\nMultiuser=Yes\r\nRebuildDatabase=Y\r\n"
        "[Connection]\r\nConnectionString=\r\nServerIPAddress=\r\nServerPort=3307\r\n"
        "UserName=cashier\r\nPassword=s3cret\r\n");
    juxConnectionSettings settings;
    ASSERT_TRUE(juxApplication::ReadConnectionSettings(SettingsPath(), settings));
    EXPECT_EQ(settings.sqlDb, 1);
    EXPECT_EQ(settings.sqlDialect, u"MARIADB");
    EXPECT_EQ(settings.multiUser, 0);
    EXPECT_EQ(settings.rebuildDatabase, 1);
    EXPECT_EQ(settings.connectionString, Root() + u"/juxGas/juxGas.jdb");
    EXPECT_EQ(settings.serverAddress, u"127.0.0.1");
    EXPECT_EQ(settings.serverPort, u"3307");
    EXPECT_EQ(settings.userName, u"cashier");
    EXPECT_EQ(settings.password, u"s3cret");

    WriteSettings("[Connection]\r\nConnectionString=db.example:juxgas\r\nServerIPAddress=10.0.0.5\r\n");
    // A fresh object, so nothing from the first read can pass for a value of the second.
    juxConnectionSettings second;
    ASSERT_TRUE(juxApplication::ReadConnectionSettings(SettingsPath(), second));
    EXPECT_EQ(second.connectionString, u"db.example:juxgas");
    EXPECT_EQ(second.serverAddress, u"10.0.0.5");
    EXPECT_EQ(second.sqlDb, 0);
}

// A database file's path stored by a desktop of drive letters lies under the station root; a server's
// connection text keeps its backslashes.
TEST_F(ApplicationTest, AStoredWindowsPathOfADatabaseFileIsTranslated) {
    struct Case {
        const char* type;
        const char* stored;
        juxString read;
    };
    // The drive letter is dropped and the backslashes turned, so D:\data\station.db becomes
    // data/station.db under the root. SqlDb=Y alone does not decide: with sqlite the text is a
    // file and is translated, with SQLSERVER "srv\shop" stays. A path that already starts with a
    // slash is not put under the root again.
    const Case cases[] = {
        {"SqlDb=N", "C:\\juxGas\\juxGas.jdb", Root() + u"/juxGas/juxGas.jdb"},
        {"SqlDb=Y\r\nSqlDialect=sqlite", "D:\\data\\station.db", Root() + u"/data/station.db"},
        {"SqlDb=Y\r\nSqlDialect=SQLSERVER", "Provider=SQLOLEDB;Data Source=srv\\shop;",
         u"Provider=SQLOLEDB;Data Source=srv\\shop;"},
        {"SqlDb=N", "/srv/juxGas/juxGas.jdb", u"/srv/juxGas/juxGas.jdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSettings(std::string("[CONNECTIONTYPE]\r\n") + c.type +
                      "\r\n[Connection]\r\nConnectionString=" + c.stored + "\r\n");
        juxConnectionSettings settings;
        ASSERT_TRUE(juxApplication::ReadConnectionSettings(SettingsPath(), settings));
        EXPECT_EQ(settings.connectionString, c.read);
    }
}

TEST_F(ApplicationTest, RebuildFlagIsAddedToItsSectionOrLeftAloneWithoutAFile) {
    WriteSettings("[CONNECTIONTYPE]\r\nSqlDb=Y\r\n[Connection]\r\nUserName=u\r\n");
    juxApplication::WriteRebuildDatabaseFlag(SettingsPath(), false);
    juxIniFile file;
    ASSERT_TRUE(file.Load(SettingsPath()));
    EXPECT_EQ(file.GetValue(u"CONNECTIONTYPE", u"RebuildDatabase"), u"N");
    const std::string text = ReadAppFile("juxGas.ini");
    // The key must land in its own section, before the next heading. A missing key fails as well,
    // since find then gives npos, the largest value.
    EXPECT_LT(text.find("RebuildDatabase=N"), text.find("[Connection]"));

    juxApplication::WriteRebuildDatabaseFlag(SettingsPath(), true);
    ASSERT_TRUE(file.Load(SettingsPath()));
    EXPECT_EQ(file.GetValue(u"CONNECTIONTYPE", u"RebuildDatabase"), u"Y");

    // The folder of this path does not exist either. Writing the flag must not create the file,
    // and ReadAll gives empty text for one that is not there.
    const juxString missing = AppFolder() + u"/missing/juxGas.ini";
    juxApplication::WriteRebuildDatabaseFlag(missing, true);
    EXPECT_TRUE(juxTestFolder::ReadAll(missing.ToUtf8()).empty());
}

TEST_F(ApplicationTest, WithoutAFactoryNoDatabaseObjectIsMade) {
    juxApplication app;
    // Depends on no database factory being registered; the pointer then stays null and the call
    // returns normally.
    app.CreateDatabaseObject(SettingsPath());
    EXPECT_EQ(app.GetDatabase(), nullptr);
}

TEST_F(ApplicationTest, InitStoresThePathsAndTheLogStartsAnewOnlyWhenAsked) {
    const std::string lastRun = "20000101000000: from the last run\r\n";
    m_folder.Write("juxGas/juxApplicationLog.txt", lastRun);
    juxApplication app;
    InitApp(app);
    juxString product, application, images, settings;
    app.GetPaths(product, application, images, settings);
    EXPECT_EQ(product, u"GASSTATION");
    EXPECT_EQ(application, AppFolder());
    EXPECT_EQ(images, AppFolder() + u"/images");
    EXPECT_EQ(settings, SettingsPath());
    EXPECT_EQ(ReadAppFile("juxApplicationLog.txt"), lastRun) << "another copy may be writing it";

    // Surrounding spaces and line breaks are trimmed, so this gives one line. The three texts
    // after it are blank once trimmed and add nothing.
    juxApplication::Log(u"  disk full\r\n");
    juxApplication::Log(u"\r\n");
    juxApplication::Log(u"   ");
    juxApplication::Log(u"");
    std::string log = ReadAppFile("juxApplicationLog.txt");
    // regex_match must cover the whole text, so an extra line fails. A line is 14 digits, a colon,
    // a space, the trimmed text and CR LF.
    EXPECT_TRUE(std::regex_match(log, std::regex("20000101000000: from the last run\r\n[0-9]{14}: disk full\r\n")))
        << log;
    // Holding the database: the earlier runs' lines go, this run's stay.
    app.StartNewLog();
    log = ReadAppFile("juxApplicationLog.txt");
    EXPECT_TRUE(std::regex_match(log, std::regex("[0-9]{14}: disk full\r\n"))) << log;
}

TEST_F(ApplicationTest, InitInstallsTheKeyOfTheApplicationFolder) {
    juxApplication app;
    InitApp(app);
    ASSERT_NE(juxFieldKey::GetInstalled(), nullptr);
    // The folder started without a key file, so the first Init made it; it holds Size bytes and
    // nothing more.
    EXPECT_EQ(ReadAppFile("juxFieldKey.dat").size(), juxFieldKey::Size);
    juxString plain = u"57";
    juxString enciphered;
    ASSERT_TRUE(EncryptText(enciphered, plain));
    // Removes the key from memory, so that the decryption below depends on the second Init reading
    // it back from the file.
    juxFieldKey::Uninstall();

    // A second start reads the same key back, so stored values stay readable.
    juxApplication again;
    InitApp(again);
    juxString result;
    ASSERT_TRUE(DecryptText(result, enciphered));
    EXPECT_EQ(result, u"57");
}

TEST_F(ApplicationTest, TheSkinFileChoosesTheColourScheme) {
    struct Case {
        const char* content;
        int32_t skin;
    };
    // A null content means no file. A leading space and a trailing line break are ignored, "10" is
    // read as a whole number and not as 1, and a missing, empty or non-numeric file gives 0.
    const Case cases[] = {{nullptr, 0}, {"", 0}, {"4", 4}, {" 4", 4}, {"10", 10}, {"abc", 0}, {"7\r\n", 7}};
    for (const Case& c : cases) {
        ::unlink(m_folder.File("juxGas/skin.txt").c_str());
        if (c.content) {
            m_folder.Write("juxGas/skin.txt", c.content);
        }
        std::vector<int32_t> selected;
        // Registered before Init, which makes the call. The callback refers to this round's
        // vector, so each round registers its own.
        juxApplication::SetColorSchemeSelector([&](int32_t skin) { selected.push_back(skin); });
        juxApplication app;
        InitApp(app);
        // Scheme 0 is reported too: the selector is called once per Init, also without a file.
        ASSERT_EQ(selected.size(), 1u) << (c.content ? c.content : "(no file)");
        EXPECT_EQ(selected[0], c.skin) << (c.content ? c.content : "(no file)");
    }
}

TEST_F(ApplicationTest, WithoutADatabaseGeneralSetupGivesTheDefaults) {
    juxApplication app;
    GeneralSetupInfo record;
    record.currencyname = u"kept";
    // The result 0 says that nothing was loaded, yet the record is usable: fields with a default
    // are filled in, while currencyname keeps what the caller had.
    EXPECT_EQ(app.LoadGeneralSetup(record), 0);
    EXPECT_EQ(record.dateformatpart1, u"MONTH");
    EXPECT_EQ(record.dateformatpart2, u"DAY");
    EXPECT_EQ(record.dateformatpart3, u"YEAR");
    EXPECT_EQ(record.telephoneformat, u"(###) ###-####");
    EXPECT_EQ(record.printerMarginsTop, u"0");
    EXPECT_EQ(record.allowpaymentdeletion, 0);
    EXPECT_EQ(record.employeePasswordRequired, 1);
    EXPECT_EQ(record.currencyname, u"kept");
    juxString mask;
    // Unlike LoadGeneralSetup this returns 1 without a database, with the default mask as its
    // answer.
    EXPECT_EQ(app.GetTelephoneFormat(mask), 1);
    EXPECT_EQ(mask, u"(###) ###-####");
}

TEST_F(ApplicationTest, PrinterRecordsComeFromTheRegisteredLoader) {
    // The loader offers a report printer and no station printer, so one getter misses and the
    // other hits.
    juxApplication::SetPrinterRecordLoader([](const juxString&, std::vector<PrinterRecord>& records) {
        PrinterRecord report;
        report.printerName = u"Office";
        report.printerType = PrinterRecord::kReportPrinter;
        report.leftMargin = 7.5;
        records.push_back(report);
        return true;
    });
    PrinterRecord record;
    record.printerName = u"before";
    record.leftMargin = 1.0;
    // A miss keeps the name but still resets the margins: 1.0 becomes the default 5.0. A caller
    // cannot rely on its own margins surviving a false result.
    EXPECT_FALSE(juxApplication::GetStationPrinter(record));
    EXPECT_EQ(record.printerName, u"before");
    EXPECT_EQ(record.leftMargin, 5.0);
    EXPECT_EQ(record.topMargin, 5.0);
    EXPECT_EQ(record.rightMargin, 5.0);
    EXPECT_EQ(record.bottomMargin, 5.0);
    ASSERT_TRUE(juxApplication::GetReportPrinter(record));
    EXPECT_EQ(record.printerName, u"Office");
    EXPECT_EQ(record.leftMargin, 7.5);

    juxApplication::SetPrinterRecordLoader({});
    EXPECT_FALSE(juxApplication::GetReportPrinter(record));
    // With no lister registered the list is still emptied, so old names do not linger.
    std::vector<juxString> names{u"stale"};
    juxApplication::ReloadPrinterList(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(ApplicationTest, ClosingAllWindowsNeedsAMainFrame) {
    std::vector<juxFrame*> closed;
    juxApplication::SetCloseAllWindowsHandler([&](juxFrame* frame) { closed.push_back(frame); });
    juxApplication app;
    // The handler is registered but must not run yet, as there is no frame to pass it.
    app.CloseAllWindows();
    EXPECT_TRUE(closed.empty());
    // Only the pointer's identity matters to the application object; it never dereferences it.
    alignas(16) unsigned char frameStorage[16]{};
    juxFrame* frame = reinterpret_cast<juxFrame*>(frameStorage);
    app.SetMainFrame(frame);
    app.CloseAllWindows();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], frame);
}

} // namespace
