// The setup screens of the shell in the registered entries (core/juxRegisteredServices.h), so the
// command dispatcher and the other modules open them by name. The program calls this once at start.
#pragma once

void juxRegisterShellSetupEntries();
