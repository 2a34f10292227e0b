// The station module's entries in the registered services (core/juxRegisteredServices.h): its screens,
// reports and the dashboard's component factory, registered by name so that the shell opens them
// without including this module. The program calls this once at start.
#pragma once

void juxRegisterStationEntries();
