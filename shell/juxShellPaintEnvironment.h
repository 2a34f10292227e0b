// The shell's one registration of what the toolkit's painting takes from above it
// (ui/window/juxPaintEnvironment.h): captions translated through the language settings, their reading
// direction, the label menu that edits a caption's translations (juxLabelTranslationMenu.h), and the
// application's images folder. The program calls it at start-up, after the application object knows its
// folders; tests call it to paint as the program does.
#pragma once

// Replaces the toolkit's paint environment with the shell's. The label functions read the language
// settings at each call, so switching the language needs no new registration.
void juxInstallShellPaintEnvironment();
