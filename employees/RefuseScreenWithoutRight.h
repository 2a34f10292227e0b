// The right test of the employee module's guarded screens: without the current user's right (the rights
// gate, core/juxRightsGate.h) the error "No access allowed" titled "Permission denied" is shown on the
// main frame and the dialog is cancelled from its Build, so it never shows.
#pragma once

#include "core/UserRights.h"

class juxDialog;

// From the dialog's Build. True when the dialog was refused.
bool RefuseScreenWithoutRight(juxDialog& dialog, int UserRights::*right);
