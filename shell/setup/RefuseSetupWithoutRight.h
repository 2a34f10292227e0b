// The right test of the lookup setups (states, SMS carriers): without the current user's OtherSetups
// right the error "No access allowed" / "Permission denied" is shown on the main frame and the dialog
// is cancelled from its Build, so it never shows.
#pragma once

class juxDialog;

// From the dialog's Build. True when the dialog was refused.
bool RefuseSetupWithoutRight(juxDialog& dialog);
