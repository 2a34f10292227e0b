// The shell's own screens in the registered entries (core/juxRegisteredServices.h), so the dispatcher,
// the administration panel and the main window open them by name as they open the business modules'.
// The program calls this once at start, with the other modules' registration functions.
#pragma once

// Shared_ChangePassword, Shared_LanguageTableDialog and the setup screens (juxRegisterShellSetupEntries).
void juxRegisterShellEntries();

// What the shell serves below and beside it: the login check of the registered services
// (ValidateUserLogin, which the time clock uses too) and the window layer's Ctrl+Shift+F12, open only
// while a logged-in user holds IsAdministrator (the rights gate). The program calls it once at start.
void juxInstallShellServices();
