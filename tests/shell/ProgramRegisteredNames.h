// What the walks over the program's tiles, menus and tool bar compare with: the names the program's
// registration function registers (run once, as the program runs it, on a window layer of its own, every
// slot it filled emptied again), the names listed as still to come (NamesStillToCome.txt beside this
// file), and the names that the "not part of this build yet" box was shown for (its log lines).
#pragma once

#include "core/juxApplication.h"
#include "core/juxDriveChooser.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "db/sql/juxDbSQL.h"
#include "platform/files/Win32File.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/headless/HeadlessPlatform.h"
#include "shell/juxProgramRegistration.h"
#include "ui/controls/juxStringInput.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

inline constexpr const char* kNotAvailableBoxLine = "Not available: This screen is not part of this build yet.";

struct ProgramRegisteredNames {
    std::set<std::string> screens;
    std::set<std::string> reports;
};

// Every slot the program's registration function filled below the modules, and its entries, emptied.
inline void EmptyProgramRegistration() {
    juxInstallToolkit(nullptr);
    juxSetMessageBoxHandler({});
    PrintDialog::SetProvider({});
    Win32File::SetOpenDialogProvider({});
    juxSetDriveChooser({});
    juxSetStringInputDialog({});
    juxSetEmployeeInfoLoader({});
    juxSetEmployeeByUserNameLoader({});
    juxSetUserPermissionsLoader({});
    juxSetSupplierInfoLoader({});
    juxSetCustomerInfoLoader({});
    juxSetCustomerBalanceUpdater({});
    juxSetPaymentsLoader({});
    juxSetInvoicePaymentTotalUpdater({});
    juxSetCashDrawerSettingsLoader({});
    juxSetCashDrawerTrigger({});
    juxSetUserLoginValidator({});
    juxSetDatabaseExportShortcut({});
    juxApplication::SetDatabaseFactory({});
    juxApplication::SetDatabaseCopier({});
    juxApplication::SetGeneralSetupReader({});
    juxDbSQL::SetSettingsPathProvider({});
    juxClearRegisteredEntries();
}

inline ProgramRegisteredNames ReadProgramRegistration() {
    platform::HeadlessPlatform scratch{platform::Size{1280, 1024}};
    juxClearRegisteredEntries();
    juxRegisterProgram(scratch);
    ProgramRegisteredNames names;
    for (const juxString& name : juxRegisteredScreenNames()) {
        names.screens.insert(name.ToUtf8());
    }
    for (const juxString& name : juxRegisteredReportNames()) {
        names.reports.insert(name.ToUtf8());
    }
    EmptyProgramRegistration();
    return names;
}

inline std::set<std::string> ReadNamesStillToCome() {
    std::ifstream in(std::string(JUX_TEST_DATA_DIR) + "/../shell/NamesStillToCome.txt");
    EXPECT_TRUE(in.good()) << "tests/shell/NamesStillToCome.txt is missing";
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != '#') {
            names.insert(line);
        }
    }
    return names;
}

// The names of the "Screen not registered: " and "Report not registered: " lines of a log text.
inline std::vector<std::string> NotRegisteredNames(const std::string& log) {
    std::vector<std::string> names;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        for (const std::string marker : {"Screen not registered: ", "Report not registered: "}) {
            const size_t at = line.find(marker);
            if (at != std::string::npos) {
                names.push_back(line.substr(at + marker.size()));
            }
        }
    }
    return names;
}

// One press checked: the names the log gained during it (those of the boxes), the box lines recorded and
// the names the recording entries were reached for. Every box names a name nobody registered, which is
// listed as still to come; no name reached is listed.
inline void ExpectOnlyNamesStillToComeShowTheBox(const std::vector<std::string>& namesWithoutEntry,
                                                 const std::vector<std::string>& boxLines,
                                                 const std::vector<std::string>& namesReached,
                                                 const std::set<std::string>& stillToCome) {
    size_t notAvailable = 0;
    for (const std::string& line : boxLines) {
        notAvailable += line == kNotAvailableBoxLine ? 1 : 0;
    }
    EXPECT_EQ(notAvailable, namesWithoutEntry.size()) << "each box names a screen nobody registered";
    for (const std::string& name : namesWithoutEntry) {
        EXPECT_EQ(stillToCome.count(name), 1u)
            << name << " is opened here but neither registered nor listed in NamesStillToCome.txt";
    }
    for (const std::string& name : namesReached) {
        EXPECT_EQ(stillToCome.count(name), 0u)
            << name << " is registered now: remove it from tests/shell/NamesStillToCome.txt";
    }
}
