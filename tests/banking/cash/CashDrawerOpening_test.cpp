// The drawer's opening over the record-file database and an SQLite file: the codes reaching a
// pseudo-terminal byte for byte with its settings unchanged, each failure of the port path (its box, its
// application-log line, no drawer-log line, nothing created or changed), the receipt-printer page on the
// file printer and its failures, the missing settings file, and the drawer log's lines.
#include "banking/cash/CashDrawerOpening.h"

#include "banking/juxBankingServices.h"
#include "core/juxRegisteredServices.h"
#include "tests/banking/cash/CashDrawerFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Triggers the drawer opening and checks what it leaves behind: the boxes shown, the bytes at the
// terminal's master end, the drawer log and the application log. A typical test stores a settings
// file, calls the trigger and then reads those places, while two tests go straight to the log
// writer or through the sale screen's slots. Boxes and log lines pile up within a test, so the
// loops either clear them before a case or compare against a running total.
constexpr const char* kPortBox = "Invalid port.: Unable to connect to the cash drawer port.";
// The exact bytes of one log line under the fixed clock and user, CRLF included. Its length also
// serves to count lines in the log.
constexpr const char* kLoggedLine =
    "12/15/2026-09:41:05: Cash Drawer opened by User  jsmith   (User#  12)\r\n";

// Compares member by member, because a raw memory compare would also look at padding. The c_cc
// array is compared whole, so a changed read minimum or timeout is noticed too.
bool SameTerminal(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && cfgetospeed(&a) == cfgetospeed(&b) &&
           std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

class DrawerOpeningTest : public CashDrawerTest {
  protected:
    // Opens the drawer as the sale screen does; the terminal's settings are the same afterwards.
    void ExpectOpeningKeepsTheTerminal() {
        termios before{};
        // A fatal assertion leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_EQ(tcgetattr(m_slave, &before), 0);
        TriggerCashDrawer(juxString(), juxString());
        termios after{};
        ASSERT_EQ(tcgetattr(m_slave, &after), 0);
        EXPECT_TRUE(SameTerminal(before, after));
    }
};

TEST_P(DrawerOpeningTest, TheCodesReachThePortAsRawBytes) {
    struct Case {
        const char16_t* codes;
        std::string bytes;
    };
    // An empty part between commas is skipped, yet a leading one gives a zero byte. Numbers keep
    // their low eight bits: 300 - 256 = 44 = 0x2C, and -1 becomes 0xFF; text without digits gives
    // 0. Strings holding a zero byte need an explicit length, or they would end at it. The case
    // 10,13 catches newline translation, which would put an extra 0x0D before the 0x0A.
    const Case cases[] = {
        {u"27,112,231", "\x1B\x70\xE7"},
        {u"27, 112,,48", "\x1B\x70\x30"},
        {u",27", std::string("\x00\x1B", 2)},
        {u"300,-1,abc", std::string("\x2C\xFF\x00", 3)},
        {u"10,13", "\x0A\x0D"},
        {u"", ""},
    };
    // The drawer log is not cleared between cases, so after the third case it must hold three line
    // lengths. An empty code list counts as an opening too and adds its line.
    size_t logged = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.codes).ToUtf8());
        StoreSettings(PortSettings(u"COM1", c.codes));
        ExpectOpeningKeepsTheTerminal();
        // Received also collects what arrives beyond the expected count, so a surplus byte fails
        // the comparison.
        EXPECT_EQ(Received(c.bytes.size()), c.bytes);
        EXPECT_TRUE(Boxes().empty());
        ++logged;
        EXPECT_EQ(DrawerLog().size(), logged * std::string(kLoggedLine).size());
    }
    EXPECT_TRUE(PortLogLines().empty());
}

TEST_P(DrawerOpeningTest, EveryFailureOfThePortShowsTheBoxAndLogsOnlyTheReason) {
    const std::string missing = m_folder.File("no-such-device");
    const std::string regular = m_folder.Write("regular", "keep me");
    const std::string link = m_folder.File("link-to-regular");
    std::filesystem::create_symlink(regular, link);
    // The test folder may itself lie under /dev/ (a scratch folder in /dev/shm): a file there passes the
    // folder check and is refused as no character device.
    const bool folderUnderDev = std::filesystem::canonical(regular).string().rfind("/dev/", 0) == 0;
    const char* regularRefusal = folderUnderDev ? "not a character device" : "outside /dev/";
    struct Case {
        const char* name;
        const char16_t* port;
        std::string mapping;
        const char* reason;
    };
    // In the last three cases COM1 maps to the working terminal, so the refusal can only come from
    // the port name in the settings.
    const Case cases[] = {
        {"a missing path", u"COM1", missing, "no-such-device"},
        {"a regular file", u"COM1", regular, regularRefusal},
        {"a link to a regular file", u"COM1", link, regularRefusal},
        {"a relative path", u"COM1", "dev/ttyS0", "not an absolute path"},
        {"COM7", u"COM7", m_slavePath, "not a known port"},
        {"PRN", u"PRN", m_slavePath, "not a known port"},
        {"no port", u"", m_slavePath, "not a known port"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewrites the same COM1 key each round, which replaces the mapping left by the previous
        // case.
        MapPort(u"COM1", Utf8ToWide(c.mapping));
        StoreSettings(PortSettings(c.port, u"27,112"));
        Boxes().clear();
        ClearApplicationLog();
        TriggerCashDrawer(juxString(), juxString());
        EXPECT_EQ(BoxLines(), std::vector<std::string>{kPortBox});
        const std::vector<std::string> lines = PortLogLines();
        // Must stop the test here, since the next line reads the first element.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_TRUE(DrawerLog().empty());
        EXPECT_TRUE(Received().empty());
    }
    // Opening with a create flag would have made this file, and writing through the link would
    // have changed the regular one.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(ReadFile(regular), "keep me");
    // A port name used as a plain file name would leave a file in the working folder or the
    // application folder.
    for (const char* name : {"COM7", "PRN", "COM1"}) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(g_theApp().GetApplicationFolder().ToUtf8() + "/" + name))
            << name;
    }
}

TEST_P(DrawerOpeningTest, ASuspendedPortRunsOutOfTimeAndReturns) {
    MapPort(u"TimeoutMs", u"100");
    StoreSettings(PortSettings(u"COM1", u"27,112,231"));
    // Suspends the terminal's output, so the bytes cannot drain and the opening has to give up
    // after the 100 ms set above.
    ASSERT_EQ(tcflow(m_slave, TCOOFF), 0);
    // The terminal's settings must also be back in place when the opening fails by timeout.
    ExpectOpeningKeepsTheTerminal();
    EXPECT_EQ(BoxLines(), std::vector<std::string>{kPortBox});
    const std::vector<std::string> lines = PortLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(m_slavePath), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("100 ms ran out"), std::string::npos) << lines[0];
    EXPECT_TRUE(DrawerLog().empty());
}

TEST_P(DrawerOpeningTest, TheReceiptPrinterPrintsOneLineAndOnlyAHandedOverJobIsLogged) {
    // PRN is refused on the port path and these codes are no numbers, so a successful opening
    // shows that neither matters once the receipt printer is chosen.
    CASHDRAWERSETTINGS settings = PortSettings(u"PRN", u"not,looked,at");
    settings.connectedToReceiptPrinter = 1;
    StoreSettings(settings);
    const PrinterRecord printer = FilePrinter();
    UseStationPrinter(&printer);
    TriggerCashDrawer(juxString(), juxString());
    EXPECT_TRUE(Boxes().empty());
    const std::vector<std::string> files = Printed();
    ASSERT_EQ(files.size(), 1u);
    const PdfReadBack pdf = ReadPdf(files[0]);
    ASSERT_TRUE(pdf.ok);
    EXPECT_EQ(pdf.pages.size(), 1u);
    std::string text;
    for (const PdfWord& word : pdf.words) {
        text += (text.empty() ? "" : " ") + word.text;
    }
    // A prefix test: rfind starting at position 0 can match only at the beginning. The words were
    // joined with single spaces above.
    EXPECT_EQ(text.rfind("Cash Drawer Opened at 12/15/2026-09:41:05", 0), 0u) << text;
    EXPECT_EQ(DrawerLog(), kLoggedLine);

    // No station printer and the print dialog cancelled.
    UseStationPrinter(nullptr);
    PrintDialog::SetProvider([](const PrintDialog::Request&, PrintDialog::Answer&) { return false; });
    TriggerCashDrawer(juxString(), juxString());
    EXPECT_EQ(BoxLines(), std::vector<std::string>{".: Unable to obtain a handle to the receipt printer."});

    // The file printer's folder is a regular file: the job cannot be handed over at its end.
    Boxes().clear();
    UseStationPrinter(&printer);
    // The folder has to go first, because a regular file cannot be written under the name of an
    // existing directory.
    std::filesystem::remove_all(PrintedFolder());
    m_folder.Write("printed", "not a folder");
    TriggerCashDrawer(juxString(), juxString());
    EXPECT_EQ(BoxLines(), std::vector<std::string>{".: Error connecting to the receipt printer."});
    EXPECT_NE(ReadFile(juxGetApplicationLogPath().ToUtf8()).find("the receipt printer's job failed"),
              std::string::npos)
        << "the job failed at its end";
    // Still the one line from the first job; neither failure added another.
    EXPECT_EQ(DrawerLog(), kLoggedLine);
    EXPECT_EQ(ReadFile(m_folder.File("printed")), "not a folder");
}

TEST_P(DrawerOpeningTest, WithoutASettingsFileNothingOpens) {
    std::filesystem::remove(SettingsFile());
    TriggerCashDrawer(juxString(), juxString());
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Database Error.: Unable to retrieve Cash Drawer settings, please "
                                       "make sure the cash drawer has been setup."});
    EXPECT_TRUE(Received().empty());
    // Stricter than an empty log: the file must not even have been created.
    EXPECT_FALSE(std::filesystem::exists(CashDrawerLogPath().ToUtf8()));
}

TEST_P(DrawerOpeningTest, TheLogLinesNameTheUserTheTimeAndTheReason) {
    LogCashDrawerOpening(juxString(), juxString());
    EXPECT_EQ(DrawerLog(), kLoggedLine);
    // Exactly 0640. The mask drops the set-id and sticky bits before the comparison.
    EXPECT_EQ(std::filesystem::status(CashDrawerLogPath().ToUtf8()).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    struct Case {
        const char16_t* openedBy;
        const char16_t* reason;
        const char* line;
    };
    // The name is trimmed, and a blank one falls back to the current user with the number. The
    // reason is not trimmed: three blanks still count as a reason, giving four spaces after the
    // colon. Names are written as UTF-8.
    const Case cases[] = {
        {u" Bob ", u"", "12/15/2026-09:41:05: Cash Drawer opened by User  Bob\r\n"},
        {u"   ", u"   ",
         "12/15/2026-09:41:05: Cash Drawer opened by User  jsmith   (User#  12)   REASON:    \r\n"},
        {u"Zo\u00EB", u"change",
         "12/15/2026-09:41:05: Cash Drawer opened by User  Zo\xC3\xAB   REASON: change\r\n"},
    };
    // Grows with each case and is compared with the whole file, so an append that damaged earlier
    // lines would show.
    std::string expected = kLoggedLine;
    for (const Case& c : cases) {
        LogCashDrawerOpening(c.openedBy, c.reason);
        expected += c.line;
        EXPECT_EQ(DrawerLog(), expected);
    }
    UseDateOrder(u"DAY", u"MONTH", u"YEAR");
    LogCashDrawerOpening(juxString(), juxString());
    const std::string log = DrawerLog();
    // Cuts off the lines already checked, leaving the new one with the day first.
    EXPECT_EQ(log.substr(expected.size()),
              "15/12/2026-09:41:05: Cash Drawer opened by User  jsmith   (User#  12)\r\n");
}

// The sale screen's two slots, filled by the module's install call, read this file and open this drawer.
TEST_P(DrawerOpeningTest, TheInstalledSlotsReadTheFileAndOpenTheDrawer) {
    CASHDRAWERSETTINGS stored = PortSettings(u"COM1", u"27,112,231");
    stored.openOnInvoiceSave = 1;
    StoreSettings(stored);
    juxInstallBankingServices();
    CASHDRAWERSETTINGS settings;
    const bool read = juxLoadCashDrawerSettings(settings);
    const bool triggered = juxTriggerCashDrawer(juxString(), juxString());
    // The slots outlive this test, so they are emptied once the results are held in locals.
    juxSetCashDrawerSettingsLoader({});
    juxSetCashDrawerTrigger({});
    EXPECT_TRUE(read);
    EXPECT_EQ(settings.openingCodes, u"27,112,231");
    EXPECT_EQ(settings.openOnInvoiceSave, 1);
    // Not set in the stored record, so this is the value a fresh record carries through the file.
    EXPECT_EQ(settings.requireFullPayment, 0);
    EXPECT_TRUE(triggered);
    EXPECT_EQ(Received(3), "\x1B\x70\xE7");
    EXPECT_EQ(DrawerLog(), kLoggedLine);
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawerOpeningTest, JUX_EMPLOYEE_FILE_BACKENDS, CashBackendName);

} // namespace
