// The program's registration function, run as the program runs it: every screen and report that the
// menu dispatcher, the administration panel and the main window open is registered, except the names
// still to come (NamesStillToCome.txt), and none of those is registered already, so the list shrinks as
// the modules come and cannot go stale.
#include "shell/juxProgramRegistration.h"

#include "core/juxApplication.h"
#include "core/juxDriveChooser.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "platform/files/Win32File.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "support/juxTestFolder.h"
#include "tests/shell/ProgramEntryNames.h"
#include "tests/shell/ProgramRegisteredNames.h"
#include "tests/support/juxTestFolder.h"
#include "ui/controls/juxStringInput.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Compares the names the menus open with the names juxRegisterProgram registers on a headless
// platform, then calls through the registered services. The fixture clears and refills the
// registry before each test and empties the slots afterwards, so no test builds on another. The
// name test merges the menus' screen and report names into sets and wants each name either
// registered or listed in the text file read here, never both. The service tests point the
// application log at a temporary file and search it for the message an unfilled slot writes.
std::vector<std::string> NamesStillToCome() {
    std::ifstream in(std::string(JUX_TEST_DATA_DIR) + "/../shell/NamesStillToCome.txt");
    EXPECT_TRUE(in.good()) << "tests/shell/NamesStillToCome.txt is missing";
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        // The empty check comes first because front() is undefined on an empty string. File order
        // and repeated names are kept, since the name test checks both.
        if (!line.empty() && line.front() != '#') {
            names.push_back(line);
        }
    }
    return names;
}

// UTF-8 lets registered names be compared with the lines of the list file and printed in failure
// messages.
std::set<std::string> Utf8Set(const std::vector<juxString>& names) {
    std::set<std::string> set;
    for (const juxString& name : names) {
        set.insert(name.ToUtf8());
    }
    return set;
}

// Adds to the set it is given, so several menus' lists can be merged and a name opened from two
// places counts once.
void AddAll(std::set<std::string>& set, const std::vector<const char16_t*>& names) {
    for (const char16_t* name : names) {
        set.insert(juxString(name).ToUtf8());
    }
}

class ProgramRegistrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Entries left by an earlier test in the same process would otherwise count as registered
        // by this run.
        juxClearRegisteredEntries();
        juxRegisterProgram(m_platform);
    }
    void TearDown() override {
        // The slots the registration filled below the modules, emptied again for the next test.
        EmptyProgramRegistration();
    }

    // The toolkit holds this object's address, as a later test checks, so it is a member: built
    // before SetUp and destroyed after TearDown.
    platform::HeadlessPlatform m_platform{platform::Size{1280, 1024}};
};

TEST_F(ProgramRegistrationTest, EveryNameTheMenusOpenIsRegisteredOrListedAsStillToCome) {
    std::set<std::string> screens;
    AddAll(screens, DispatcherScreenNames());
    AddAll(screens, PanelAndMainWindowScreenNames());
    std::set<std::string> reports;
    AddAll(reports, DispatcherReportNames());
    AddAll(reports, PanelReportNames());
    const std::set<std::string> registeredScreens = Utf8Set(juxRegisteredScreenNames());
    const std::set<std::string> registeredReports = Utf8Set(juxRegisteredReportNames());
    const std::vector<std::string> listed = NamesStillToCome();
    const std::set<std::string> stillToCome(listed.begin(), listed.end());

    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << "keep NamesStillToCome.txt sorted";
    // The set drops repeats, so three lines with one name twice give 2 against 3.
    EXPECT_EQ(stillToCome.size(), listed.size()) << "a name is listed twice";
    for (const std::string& name : listed) {
        // Each count is 0 or 1. A sum of 0 means a stale or misspelled line, a sum of 2 a name
        // opened both as a screen and as a report.
        EXPECT_TRUE(screens.count(name) + reports.count(name) == 1)
            << name << " is listed as still to come but no menu opens it";
    }
    const auto check = [&](const std::set<std::string>& names, const std::set<std::string>& registered) {
        for (const std::string& name : names) {
            const bool isRegistered = registered.count(name) == 1;
            const bool isListed = stillToCome.count(name) == 1;
            EXPECT_FALSE(isRegistered && isListed)
                << name << " is registered now: remove it from tests/shell/NamesStillToCome.txt";
            EXPECT_TRUE(isRegistered || isListed)
                << name << " is opened by the menus but the program registers no entry for it";
        }
    };
    check(screens, registeredScreens);
    check(reports, registeredReports);
    // A report registered as a screen (or the other way round) would still show "Not available".
    for (const std::string& name : reports) {
        EXPECT_EQ(registeredScreens.count(name), 0u) << name << " is a report, registered as a screen";
    }
    for (const std::string& name : screens) {
        EXPECT_EQ(registeredReports.count(name), 0u) << name << " is a screen, registered as a report";
    }
}

// The customer and payment services answer from their modules, not as slots nobody filled (which say
// so in the log).
TEST_F(ProgramRegistrationTest, TheCustomerAndPaymentServicesAreFilled) {
    juxTestFolder folder;
    const juxString log = Utf8ToWide(folder.File("log.txt"));
    juxSetApplicationLogPath(log);
    CUSTOMERINFO customer;
    // Starts at -1 so that the 0.0 expected below can only come from the call.
    double total = -1;
    juxLoadCustomerInfo(u"5001", customer);
    juxUpdateCustomerBalance(u"5001", 1.0);
    EXPECT_TRUE(juxLoadPayments(u"0", u"1234", total));
    EXPECT_EQ(total, 0.0);
    juxUpdateInvoicePaymentTotal(u"1234");
    // The log path is set back before the text is read, so later log lines do not go to this
    // test's file.
    juxSetApplicationLogPath(juxString());
    std::ifstream in(folder.File("log.txt"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("no service is registered"), std::string::npos) << text;
}

TEST_F(ProgramRegistrationTest, TheShellsOwnScreensAndTheToolkitAreInPlace) {
    EXPECT_TRUE(juxIsScreenRegistered(juxString(u"Shared_ChangePassword")));
    EXPECT_TRUE(juxIsScreenRegistered(juxString(u"Shared_LanguageTableDialog")));
    EXPECT_EQ(g_theApp().GetPlatform(), &m_platform) << "the toolkit runs on the window layer given";
}

TEST_F(ProgramRegistrationTest, TheCashDrawerSlotsReachTheBankingModule) {
    juxTestFolder folder;
    // The path in force is kept and put back right after the call, so only this call's lines can
    // reach the temporary log.
    const juxString previous = juxGetApplicationLogPath();
    juxSetApplicationLogPath(Utf8ToWide(folder.File("log.txt")));
    CASHDRAWERSETTINGS settings;
    juxLoadCashDrawerSettings(settings);
    juxSetApplicationLogPath(previous);
    EXPECT_EQ(juxTestFolder::ReadAll(folder.File("log.txt")).find("no service is registered"),
              std::string::npos);
}

} // namespace
