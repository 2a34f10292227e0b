// The program's registration function. It stands in the program's own source (shell/main.cpp), above
// every module, so the shell library itself includes none of the business modules: every install call
// and every module's registration function is called from there, in the order the layers need.
#pragma once

namespace platform {
class Platform;
}

// Run once at start, after the window layer is open: the database and printer services, the toolkit on
// that window layer (not owned; it must outlive every window) and the standard dialogs, then the
// modules' own install calls and registration functions (employees, shell, station).
void juxRegisterProgram(platform::Platform& platform);
