// The shell's own screens in the registered entries (core/juxRegisteredServices.h), so the dispatcher,
// the administration panel and the main window open them by name as they open the business modules'.
// The program calls this once at start, with the other modules' registration functions.
#pragma once

// Shared_ChangePassword, Shared_LanguageTableDialog and the lookup setups (juxRegisterLookupSetupEntries).
void juxRegisterShellEntries();
