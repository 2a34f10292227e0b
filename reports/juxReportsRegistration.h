// The reports module's entries in the registered services (core/juxRegisteredServices.h): its report
// generators, registered by name so that the shell's menus and panels run them without including this
// module. The program calls this once at start, after the other modules.
#pragma once

void juxRegisterReportsEntries();
