// The program: the registration of every module, and the entry point. The entry point opens the window
// layer, registers everything, runs start-up (shell/juxStartup.h) against the station root, runs the main
// window until it is gone, and shuts down. It takes no arguments (any given are ignored) and answers 0,
// also after a start-up that ended at the "Connection Error" box.
#include "shell/juxProgramRegistration.h"

#include "banking/juxBankingRegistration.h"
#include "banking/juxBankingServices.h"
#include "customers/juxCustomerRegistration.h"
#include "customers/juxCustomerServices.h"
#include "db/sql/juxDatabaseServices.h"
#include "employees/juxEmployeeRegistration.h"
#include "employees/juxEmployeeServices.h"
#include "inventory/juxInventoryRegistration.h"
#include "inventory/juxInventoryServices.h"
#include "output/juxOutputRegistration.h"
#include "output/print/juxPrinterRecordManager.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "reports/juxReportsRegistration.h"
#include "sales/juxSalesRegistration.h"
#include "shell/juxShellRegistration.h"
#include "shell/juxStartup.h"
#include "shell/mainFrame.h"
#include "station/juxStationRegistration.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxToolkit.h"

#include <cstdio>
#include <memory>
#include <string>

void juxRegisterProgram(platform::Platform& platform) {
    // Lowest layer first: each install call fills slots of the layers below it.
    juxInstallDatabaseServices();
    juxInstallPrinterServices();
    juxInstallToolkit(&platform);
    juxInstallStandardDialogs();
    // The modules' own, one line each.
    juxInstallEmployeeServices();
    juxInstallCustomerServices();
    juxInstallInventoryServices();
    juxInstallShellServices();
    juxInstallBankingServices();
    juxRegisterEmployeeEntries();
    juxRegisterShellEntries();
    juxRegisterOutputEntries();
    juxRegisterStationEntries();
    juxRegisterSalesEntries();
    juxRegisterBankingEntries();
    juxRegisterCustomerEntries();
    juxRegisterInventoryEntries();
    juxRegisterReportsEntries();
}

// The tests link this file for the registration function, without the entry point.
#ifndef JUX_PROGRAM_WITHOUT_MAIN

#include <filesystem>
#include <system_error>

namespace {

// The folder of the pictures and the help page the program ships: "share/juxgas" beside the
// executable as built, or the data folder of an installation (bin/../share/juxgas); empty when neither.
juxString ShippedFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return juxString();
    }
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "share" / "juxgas", folder.parent_path() / "share" / "juxgas"}) {
        if (std::filesystem::is_directory(candidate / "images", error)) {
            return Utf8ToWide(candidate.string());
        }
    }
    return juxString();
}

} // namespace

int main() {
    std::string error;
    std::unique_ptr<platform::SdlPlatform> screen = platform::SdlPlatform::Open(error);
    if (!screen) {
        // Nothing ran: without a screen there is no program to show.
        std::fprintf(stderr, "juxgas: %s\n", error.c_str());
        return 1;
    }
    juxRegisterProgram(*screen);
    if (juxStartUp(juxStationPaths::OfStationRoot(), ShippedFolder())) {
        mainFrame frame;
        frame.Run();
        // The database closes while the main window still stands; the window goes with this scope.
        juxShutDown();
    }
    juxInstallToolkit(nullptr);
    return 0;
}
#endif
