// The program: the registration of every module, and the entry point. The start-up proper (settings,
// database connection, main window and its loop) joins the entry point later; for now it opens the window
// layer, registers everything and ends.
#include "shell/juxProgramRegistration.h"

#include "db/sql/juxDatabaseServices.h"
#include "employees/juxEmployeeServices.h"
#include "inventory/juxInventoryServices.h"
#include "output/print/juxPrinterRecordManager.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "shell/juxShellRegistration.h"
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
    juxInstallInventoryServices();
    juxInstallShellServices();
    juxRegisterShellEntries();
    juxRegisterStationEntries();
}

// The tests link this file for the registration function, without the entry point.
#ifndef JUX_PROGRAM_WITHOUT_MAIN
int main() {
    std::string error;
    std::unique_ptr<platform::SdlPlatform> screen = platform::SdlPlatform::Open(error);
    if (!screen) {
        std::fprintf(stderr, "juxgas: %s\n", error.c_str());
        return 1;
    }
    juxRegisterProgram(*screen);
    juxInstallToolkit(nullptr);
    return 0;
}
#endif
