// The setup screens of the shell in the registered entries (core/juxRegisteredServices.h), so the
// command dispatcher, the administration panel and the other modules open them by name: the tax types,
// the global settings, the connection, mail and printer setups, the states and SMS carriers setups and
// the company profile. The shell's registration calls this once at start.
#pragma once

void juxRegisterShellSetupEntries();
