// The two launch operations beside the menus: opening a document or web address with the desktop's
// program for it, and starting the calculator. Failures are silent to the user and written to the
// application log.
//
// The calculator is the program named by the setting "Calculator" of the section "Programs" in the
// settings file; without one, the first of gnome-calculator, galculator and xcalc found on PATH.
#pragma once

#include "core/juxString.h"

// Opens the document or address with the desktop's program (xdg-open, started without a shell). The
// toolkit installs it as core's shell opener (core/juxShellOpen.h), through which juxOpenWithShell
// reaches the desktop. False when the program could not be started (written to the log).
bool juxOpenOnDesktop(const juxString& pathOrAddress);
// Starts the calculator.
void juxRunCalculator();
// The calculator program the setting names in the settings file at that path; empty when none is set.
juxString juxCalculatorSetting(const juxString& settingsPath);
