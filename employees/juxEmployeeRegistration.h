// The employees module's entries in the registered services (core/juxRegisteredServices.h): its
// screens, registered by name so that the shell's menus and panel open them without including this
// module. The program calls this once at start, after juxInstallEmployeeServices.
#pragma once

void juxRegisterEmployeeEntries();
