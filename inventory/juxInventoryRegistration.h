// The inventory module's entries in the registered services (core/juxRegisteredServices.h): its screens,
// registered by name so that the shell opens them without including this module. The program calls
// this once at start.
#pragma once

void juxRegisterInventoryEntries();
